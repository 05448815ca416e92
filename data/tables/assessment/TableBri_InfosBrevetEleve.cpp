#include "data/tables/assessment/TableBri_InfosBrevetEleve.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/assessment/TableBri_AvisChefDEtablissement.h"
#include "data/tables/assessment/TableBri_NiveauDAcquisition.h"
#include "data/tables/assessment/TableBri_Palier.h"
#include "data/tables/assessment/TableBri_RelationElevePilierDeCompetence.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInfosBrevetEleve)

using TInfosBrevet = TypeInfosBrevetEleve;

TXiInfosBrevetEleve_Base::TXiInfosBrevetEleve_Base(TXiAvisChefDEtablissement* AAvis, TXiEleve* AEleves,
                                                   TXiNiveauDAcquisition* ANiveaux, TXiPalier* APaliers,
                                                   TXiRelationElevePilierDeCompetence* ARelationsPilier)
    : FAvis(AAvis), FEleves(AEleves), FNiveaux(ANiveaux), FPaliers(APaliers), FRelationsPilier(ARelationsPilier)
{
  TriElevePalier = DeclarerIndex(true, {"NumeroEleve", "NumeroPalier"});
  TriAvis = DeclarerIndex(false, {"NumeroAvisChefDEtablissement"});
  TriNiveauSocle = DeclarerIndex(false, {"NumeroNiveauDAcquisitionSocle"});
  TriPalier = DeclarerIndex(false, {"NumeroPalier"});
  TriRelationPilier = DeclarerIndex(false, {"NumeroRelationElevePilier"});
}

void TXiInfosBrevetEleve_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAvisChefDEtablissement", FAvis, true);
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroNiveauDAcquisitionSocle", FNiveaux, true);
  DeclarerReference("NumeroPalier", FPaliers, false);
  DeclarerReference("NumeroRelationElevePilier", FRelationsPilier, true);
}

uint32_t TXiInfosBrevetEleve::NumeroInfos(uint32_t AEleve, uint32_t APalier) const
{
  TInfosBrevet clef;
  clef.NumeroEleve = AEleve;
  clef.NumeroPalier = APalier;
  return TriElevePalier->Chercher(clef);
}

uint32_t TXiInfosBrevetEleve::NumeroInfosBrevetPalier3(uint32_t AEleve) const
{
  return NumeroInfos(AEleve, FPaliers->NumeroPalier3());
}

std::vector<uint32_t> TXiInfosBrevetEleve::InfosDeLEleve(uint32_t AEleve) const
{
  TInfosBrevet clef;
  clef.NumeroEleve = AEleve;
  return TriElevePalier->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiInfosBrevetEleve::InfosDeLAvis(uint32_t AAvis) const
{
  TInfosBrevet clef;
  clef.NumeroAvisChefDEtablissement = AAvis;
  return TriAvis->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiInfosBrevetEleve::InfosDuNiveauSocle(uint32_t ANiveau) const
{
  TInfosBrevet clef;
  clef.NumeroNiveauDAcquisitionSocle = ANiveau;
  return TriNiveauSocle->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiInfosBrevetEleve::InfosDuPalier(uint32_t APalier) const
{
  TInfosBrevet clef;
  clef.NumeroPalier = APalier;
  return TriPalier->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiInfosBrevetEleve::InfosDeLaRelationPilier(uint32_t ARelation) const
{
  TInfosBrevet clef;
  clef.NumeroRelationElevePilier = ARelation;
  return TriRelationPilier->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiInfosBrevetEleve::InfosDuPalierAuNiveauSocle(uint32_t APalier, uint32_t ANiveau) const
{
  TListe liste;
  for (uint32_t n : InfosDuPalier(APalier))
    if (NiveauSocleDe(n) == ANiveau) liste.push_back(n);
  return liste;
}

uint32_t TXiInfosBrevetEleve::RelationPilierDeLEleve(uint32_t AEleve, uint32_t APalier) const
{
  if (AEleve == 0 || APalier == 0) return 0;
  const TInfosBrevet* i = EnregistrementType(NumeroInfos(AEleve, APalier));
  return i ? i->NumeroRelationElevePilier : 0;
}

uint32_t TXiInfosBrevetEleve::ServiceDeLaRelationPilier(uint32_t AEleve, uint32_t APalier) const
{
  const auto* r = FRelationsPilier->EnregistrementType(RelationPilierDeLEleve(AEleve, APalier));
  return r ? r->NumeroService : 0;
}

uint32_t TXiInfosBrevetEleve::RelationPilierPalier3DeLEleve(uint32_t AEleve) const
{
  return RelationPilierDeLEleve(AEleve, FPaliers->NumeroPalier3());
}

uint32_t TXiInfosBrevetEleve::ServiceRelationPilierPalier3(uint32_t AEleve) const
{
  return ServiceDeLaRelationPilier(AEleve, FPaliers->NumeroPalier3());
}

std::vector<uint32_t> TXiInfosBrevetEleve::RelationsPilierPalier3DesEleves(const TListe& AEleves) const
{
  TListe liste;
  for (uint32_t eleve : AEleves)
    if (const uint32_t r = RelationPilierPalier3DeLEleve(eleve)) liste.push_back(r);
  return liste;
}

const TypeInfosBrevetEleve* TXiInfosBrevetEleve::InfosPalier3(uint32_t AEleve) const
{
  return AEleve ? EnregistrementType(NumeroInfosBrevetPalier3(AEleve)) : nullptr;
}

uint32_t TXiInfosBrevetEleve::AvisChefDEtablissementPalier3(uint32_t AEleve) const
{
  const TInfosBrevet* i = InfosPalier3(AEleve);
  return i ? i->NumeroAvisChefDEtablissement : 0;
}

std::vector<uint32_t> TXiInfosBrevetEleve::AvisDesElevesPalier3(const TListe& AEleves) const
{
  TListe liste;
  for (uint32_t eleve : AEleves)
    if (const TInfosBrevet* i = InfosPalier3(eleve)) liste.push_back(i->NumeroAvisChefDEtablissement);
  return liste;
}

uint32_t TXiInfosBrevetEleve::EvaluationA2LangueRegionalePalier3(uint32_t AEleve) const
{
  const TInfosBrevet* i = InfosPalier3(AEleve);
  return i ? i->EvaluationA2LangueRegionale : 0;
}

std::vector<uint32_t> TXiInfosBrevetEleve::EvaluationsA2LangueRegionaleDesEleves(const TListe& AEleves) const
{
  TListe liste;
  for (uint32_t eleve : AEleves) {
    const uint32_t e = EvaluationA2LangueRegionalePalier3(eleve);
    if (std::find(liste.begin(), liste.end(), e) == liste.end()) liste.push_back(e);
  }
  return liste;
}

TDateTime TXiInfosBrevetEleve::DateAttestationSoclePalier3(uint32_t AEleve) const
{
  const TInfosBrevet* i = InfosPalier3(AEleve);
  return i ? i->DateAttestationSocle : TDateTime{};
}

TDateTime TXiInfosBrevetEleve::DateAttestationSocleDe(uint32_t AInfos) const
{
  const TInfosBrevet* i = EnregistrementType(AInfos);
  return i ? i->DateAttestationSocle : TDateTime{};
}

uint32_t TXiInfosBrevetEleve::NiveauSocleDe(uint32_t AInfos) const
{
  const TInfosBrevet* i = EnregistrementType(AInfos);
  return i ? i->NumeroNiveauDAcquisitionSocle : 0;
}

bool TXiInfosBrevetEleve::RelationPilierAAttestationSocle(uint32_t ARelation) const
{
  for (uint32_t n : InfosDeLaRelationPilier(ARelation))
    if (const TInfosBrevet* i = EnregistrementType(n);
        i && i->NumeroNiveauDAcquisitionSocle != 0 && i->DateAttestationSocle > TDateTime{})
      return true;
  return false;
}

} // namespace kol
