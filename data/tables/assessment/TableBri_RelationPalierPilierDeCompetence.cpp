#include "data/tables/assessment/TableBri_RelationPalierPilierDeCompetence.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_PilierDeCompetence.h"
#include "data/tables/assessment/TableBri_Palier.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationPalierPilierDeCompetence)

using TRelationPalierPilierCompetence = TypeRelationPalierPilierDeCompetence;

namespace {

TypeModeIndexation FiltreIdLPCRelationPalierPilier(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiRelationPalierPilierDeCompetence_Base*>(ATable)->FiltreIdLPC(
             *static_cast<const TRelationPalierPilierCompetence*>(AEnregistrement))
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}

} // namespace

TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base(TXiPalier* APaliers,
                                                                                   TXiPilierDeCompetence* APiliers)
    : FPaliers(APaliers), FPiliers(APiliers)
{
  TriPalierPilier = DeclarerIndex(true, {"NumeroPalier", "NumeroPilierDeCompetence"});
  TriPilierPalier = DeclarerIndex(false, {"NumeroPilierDeCompetence", "NumeroPalier"});
  TriPalierOrdre = DeclarerIndex(true, {"NumeroPalier", "OrdreDansPalier"});
  TriIdLPC = DeclarerIndexFiltre({"IdLPC"}, TFiltreIndex{&FiltreIdLPCRelationPalierPilier, this}, nullptr);
}

void TXiRelationPalierPilierDeCompetence_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroPalier", FPaliers, false);
  DeclarerReference("NumeroPilierDeCompetence", FPiliers, false);
}

uint32_t TXiRelationPalierPilierDeCompetence::NumeroRelation(uint32_t APalier, uint32_t APilier) const
{
  TRelationPalierPilierCompetence clef;
  clef.NumeroPalier = APalier;
  clef.NumeroPilierDeCompetence = APilier;
  return TriPalierPilier->Chercher(clef, 2);
}

uint32_t TXiRelationPalierPilierDeCompetence::NumeroParPalierEtOrdre(uint32_t APalier, int32_t AOrdre) const
{
  TRelationPalierPilierCompetence clef;
  clef.NumeroPalier = APalier;
  clef.OrdreDansPalier = AOrdre;
  return TriPalierOrdre->Chercher(clef, 2);
}

uint32_t TXiRelationPalierPilierDeCompetence::NumeroParIdLPC(const QString& AIdLPC) const
{
  if (AIdLPC.isEmpty()) return 0;
  TRelationPalierPilierCompetence clef;
  clef.IdLPC = AIdLPC;
  return TriIdLPC->Chercher(clef, 1);
}

uint32_t TXiRelationPalierPilierDeCompetence::NumeroParCodeNOTANET(const QString& ACode) const
{
  for (uint32_t n : ListeNumeros())
    if (EnregistrementType(n)->CodeNOTANET == ACode) return n;
  return 0;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::RelationsDuPalier(uint32_t APalier) const
{
  return ListeNumerosChamp(TriPalierOrdre, &TRelationPalierPilierCompetence::NumeroPalier, APalier);
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::RelationsDuPilier(uint32_t APilier) const
{
  return ListeNumerosChamp(TriPilierPalier, &TRelationPalierPilierCompetence::NumeroPilierDeCompetence, APilier);
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::PiliersDuPalier(uint32_t APalier) const
{
  TListe piliers;
  for (uint32_t n : ListeNumerosChamp(TriPalierPilier, &TRelationPalierPilierCompetence::NumeroPalier, APalier))
    piliers.push_back(EnregistrementType(n)->NumeroPilierDeCompetence);
  return piliers;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::PiliersDuPalierParOrdre(uint32_t APalier) const
{
  TListe piliers;
  for (uint32_t n : RelationsDuPalier(APalier))
    if (const uint32_t p = EnregistrementType(n)->NumeroPilierDeCompetence) piliers.push_back(p);
  return piliers;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::PiliersEnLectureSeuleDuPalier(uint32_t APalier) const
{
  TListe piliers;
  for (uint32_t n : RelationsDuPalier(APalier)) {
    const TRelationPalierPilierCompetence* r = EnregistrementType(n);
    if (r->LectureSeule) piliers.push_back(r->NumeroPilierDeCompetence);
  }
  return piliers;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::PaliersDuPilier(uint32_t APilier) const
{
  TListe paliers;
  for (uint32_t n : RelationsDuPilier(APilier)) paliers.push_back(EnregistrementType(n)->NumeroPalier);
  return paliers;
}

std::vector<uint32_t> TXiRelationPalierPilierDeCompetence::PaliersDuPilierParOrdre(uint32_t APilier) const
{
  return TrierNumerosSelonIndex(FPaliers->TriOrdre, PaliersDuPilier(APilier), false);
}

bool TXiRelationPalierPilierDeCompetence::AvecSousItemsDeLaRelation(uint32_t ARelation) const
{
  const TRelationPalierPilierCompetence* r = EnregistrementType(ARelation);
  return r && r->AvecSousItems;
}

bool TXiRelationPalierPilierDeCompetence::AvecValidationDomaineDeLaRelation(uint32_t ARelation) const
{
  const TRelationPalierPilierCompetence* r = EnregistrementType(ARelation);
  return r && r->AvecValidationDomaine;
}

int32_t TXiRelationPalierPilierDeCompetence::OrdreDansPalierDe(uint32_t ARelation) const
{
  const TRelationPalierPilierCompetence* r = EnregistrementType(ARelation);
  return r ? r->OrdreDansPalier : -1;
}

int32_t TXiRelationPalierPilierDeCompetence::ProchainOrdreDansPalier(uint32_t APalier) const
{
  const TListe relations = RelationsDuPalier(APalier);
  return relations.empty() ? 1 : EnregistrementType(relations.back())->OrdreDansPalier + 1;
}

bool TXiRelationPalierPilierDeCompetence::EstEnLectureSeule(uint32_t APalier, uint32_t APilier) const
{
  const TRelationPalierPilierCompetence* r = Relation(APalier, APilier);
  return r && r->LectureSeule;
}

TypeEnsembleCardinal TXiRelationPalierPilierDeCompetence::RelationsPalier3DuSocle() const
{
  TypeEnsembleCardinal relations;
  const uint32_t p3 = FPaliers->NumeroPalier3();
  for (uint32_t pilier : {FPiliers->NumeroPilierLANGFRANC(), FPiliers->NumeroPilierLVEA2(),
                          FPiliers->NumeroPilierMATH(), FPiliers->NumeroPilierINFCOM(), FPiliers->NumeroPilierHUMAN(),
                          FPiliers->NumeroPilierCIVIQ(), FPiliers->NumeroPilierAUTOINI()})
    if (const uint32_t r = pilier ? NumeroRelation(p3, pilier) : 0) relations.Ajouter(r);
  return relations;
}

TypeEnsembleCardinal TXiRelationPalierPilierDeCompetence::RelationsPalier4EtLVEA2Palier5() const
{
  TypeEnsembleCardinal relations;
  const uint32_t lve = FPiliers->NumeroPilierLVEA2();
  const std::pair<uint32_t, uint32_t> couples[] = {{FPaliers->NumeroPalier4(), FPiliers->NumeroPilierINFCOM()},
                                                   {FPaliers->NumeroPalier4(), lve},
                                                   {FPaliers->NumeroPalier5(), lve}};
  for (const auto& [palier, pilier] : couples)
    if (const uint32_t r = palier && pilier ? NumeroRelation(palier, pilier) : 0) relations.Ajouter(r);
  return relations;
}

TypeEnsembleCardinal TXiRelationPalierPilierDeCompetence::RelationsLectureSeuleDepuisXML() const
{
  TypeEnsembleCardinal relations;
  for (uint32_t n : ListeNumeros()) {
    const TRelationPalierPilierCompetence* r = EnregistrementType(n);
    if (r->LectureSeule && r->DepuisXML) relations.Ajouter(n);
  }
  return relations;
}

} // namespace kol
