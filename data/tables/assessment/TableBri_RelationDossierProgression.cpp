#include "data/tables/assessment/TableBri_RelationDossierProgression.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_DossierProgression.h"
#include <unordered_set>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationDossierProgression)

TXiRelationDossierProgression_Base::TXiRelationDossierProgression_Base(TXiDossierProgression* ADossiers)
    : FDossiers(ADossiers)
{
  TriPereFils = DeclarerIndex(true, {"NumeroPere", "NumeroFils"});
  TriFils = DeclarerIndex(true, {"NumeroFils"});
  TriPereOrdre = DeclarerIndex(false, {"NumeroPere", "Ordre"});
}

void TXiRelationDossierProgression_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroFils", FDossiers, false);
  DeclarerReference("NumeroPere", FDossiers, false);
}

uint32_t TXiRelationDossierProgression::ChercherRelation(uint32_t APere, uint32_t AFils)
{
  TypeRelationDossierProgression clef;
  clef.NumeroPere = APere;
  clef.NumeroFils = AFils;
  return TriPereFils->Chercher(clef, 2);
}

uint32_t TXiRelationDossierProgression::RelationDuFils(uint32_t AFils)
{
  TypeRelationDossierProgression clef;
  clef.NumeroFils = AFils;
  return TriFils->Chercher(clef, 1);
}

std::vector<uint32_t> TXiRelationDossierProgression::RelationsDuFils(uint32_t AFils)
{
  return ListeNumerosChamp(TriFils, &TypeRelationDossierProgression::NumeroFils, AFils);
}

std::vector<uint32_t> TXiRelationDossierProgression::RelationsDuPere(uint32_t APere)
{
  return ListeNumerosChamp(TriPereOrdre, &TypeRelationDossierProgression::NumeroPere, APere);
}

std::vector<uint32_t> TXiRelationDossierProgression::FilsDuPere(uint32_t APere)
{
  std::vector<uint32_t> r = ListeNumerosChamp(TriPereFils, &TypeRelationDossierProgression::NumeroPere, APere);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroFils;
  return r;
}

std::vector<uint32_t> TXiRelationDossierProgression::FilsDuPereParOrdre(uint32_t APere)
{
  std::vector<uint32_t> r = RelationsDuPere(APere);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroFils;
  return r;
}

std::vector<uint32_t> TXiRelationDossierProgression::RelationsDuPereAPartirDe(uint32_t APere, int32_t AOrdre)
{
  std::vector<uint32_t> r;
  for (const uint32_t n : RelationsDuPere(APere))
    if (EnregistrementType(n)->Ordre >= AOrdre) r.push_back(n);
  return r;
}

uint32_t TXiRelationDossierProgression::FilsDeLaRelation(uint32_t ARelation) const
{
  const TypeRelationDossierProgression* r = EnregistrementType(ARelation);
  return r ? r->NumeroFils : 0;
}

uint32_t TXiRelationDossierProgression::PereDeLaRelation(uint32_t ARelation) const
{
  const TypeRelationDossierProgression* r = EnregistrementType(ARelation);
  return r ? r->NumeroPere : 0;
}

int32_t TXiRelationDossierProgression::OrdreDeLaRelation(uint32_t ARelation) const
{
  const TypeRelationDossierProgression* r = EnregistrementType(ARelation);
  return r ? r->Ordre : 0;
}

int32_t TXiRelationDossierProgression::OrdreMaxDesFils(uint32_t APere)
{
  const std::vector<uint32_t> liens = RelationsDuPere(APere);
  return liens.empty() ? 0 : EnregistrementType(liens.back())->Ordre;
}

bool TXiRelationDossierProgression::EstRacine(uint32_t ADossier)
{
  return RelationDuFils(ADossier) == 0;
}

uint32_t TXiRelationDossierProgression::PereDuDossier(uint32_t ADossier)
{
  return PereDeLaRelation(RelationDuFils(ADossier));
}

bool TXiRelationDossierProgression::EstDansLeDossier(uint32_t ADossier, uint32_t AAncetre)
{
  if (ADossier == 0 || AAncetre == 0) return false;
  std::unordered_set<uint32_t> vus;
  for (uint32_t dossier = ADossier; dossier != 0 && vus.insert(dossier).second; dossier = PereDuDossier(dossier))
    if (ChercherRelation(AAncetre, dossier) != 0) return true;
  return false;
}

} // namespace kol
