#include "data/tables/assessment/TableBri_RelationElevePilierDeCompetence.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_PilierDeCompetence.h"
#include "data/tables/assessment/TableBri_NiveauDAcquisition.h"
#include "data/tables/assessment/TableBri_Palier.h"
#include "data/tables/assessment/TableBri_Service.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationElevePilierDeCompetence)

namespace {

using TRelationPilierEleve = TypeRelationElevePilierDeCompetence;

void AjouterSiAbsentPilierEleve(std::vector<uint32_t>& AListe, uint32_t AValeur)
{
  if (std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}

void AjouterListePilierEleve(std::vector<uint32_t>& AListe, const std::vector<uint32_t>& AAutre)
{
  AListe.insert(AListe.end(), AAutre.begin(), AAutre.end());
}

} // namespace

TXiRelationElevePilierDeCompetence_Base::TXiRelationElevePilierDeCompetence_Base(TXiEleve* AEleves,
                                                                                 TXiNiveauDAcquisition* ANiveaux,
                                                                                 TXiPalier* APaliers,
                                                                                 TXiPilierDeCompetence* APiliers,
                                                                                 TXiService* AServices)
    : FEleves(AEleves), FNiveaux(ANiveaux), FPaliers(APaliers), FPiliers(APiliers), FServices(AServices)
{
  TriElevePilierPalierService =
      DeclarerIndex(true, {"NumeroEleve", "NumeroPilierDeCompetence", "NumeroPalier", "NumeroService"});
  TriPilierPalierEleve = DeclarerIndex(false, {"NumeroPilierDeCompetence", "NumeroPalier", "NumeroEleve"});
  TriService = DeclarerIndex(false, {"NumeroService"});
  TriNiveauDAcquisition = DeclarerIndex(false, {"NumeroNiveauDAcquisition"});
  TriPalier = DeclarerIndex(false, {"NumeroPalier"});
}

void TXiRelationElevePilierDeCompetence_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroNiveauDAcquisition", FNiveaux, true);
  DeclarerReference("NumeroPalier", FPaliers, false);
  DeclarerReference("NumeroPilierDeCompetence", FPiliers, false);
  DeclarerReference("NumeroService", FServices, true);
}

uint32_t TXiRelationElevePilierDeCompetence::NumeroRelation(uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                                                            uint32_t AService) const
{
  TRelationPilierEleve clef;
  clef.NumeroEleve = AEleve;
  clef.NumeroPilierDeCompetence = APilier;
  clef.NumeroPalier = APalier;
  clef.NumeroService = AService;
  return TriElevePilierPalierService->Chercher(clef);
}

uint32_t TXiRelationElevePilierDeCompetence::NumeroRelationLVEA2(uint32_t AEleve, uint32_t APalier,
                                                                 uint32_t AService) const
{
  return NumeroRelation(AEleve, FPiliers->NumeroPilierLVEA2(), APalier, AService);
}

uint32_t TXiRelationElevePilierDeCompetence::NumeroRelationLVEA2Palier3(uint32_t AEleve, uint32_t AService) const
{
  return NumeroRelationLVEA2(AEleve, FPaliers->NumeroPalier3(), AService);
}

uint32_t TXiRelationElevePilierDeCompetence::NumeroRelationINFCOMPalier3(uint32_t AEleve) const
{
  return NumeroRelation(AEleve, FPiliers->NumeroPilierINFCOM(), FPaliers->NumeroPalier3(), 0);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsINFCOMPalier3(const TListe& AEleves) const
{
  TListe liste;
  for (uint32_t eleve : AEleves)
    if (const uint32_t r = NumeroRelationINFCOMPalier3(eleve)) liste.push_back(r);
  return liste;
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsDeLEleve(uint32_t AEleve) const
{
  TRelationPilierEleve clef;
  clef.NumeroEleve = AEleve;
  return TriElevePilierPalierService->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsDeLEleveEtPilier(uint32_t AEleve,
                                                                                    uint32_t APilier) const
{
  TRelationPilierEleve clef;
  clef.NumeroEleve = AEleve;
  clef.NumeroPilierDeCompetence = APilier;
  return TriElevePilierPalierService->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsDeLEleveEtPilierEtPalier(uint32_t AEleve,
                                                                                            uint32_t APilier,
                                                                                            uint32_t APalier) const
{
  TRelationPilierEleve clef;
  clef.NumeroEleve = AEleve;
  clef.NumeroPilierDeCompetence = APilier;
  clef.NumeroPalier = APalier;
  return TriElevePilierPalierService->ListeNumerosCle(clef, 3);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsDesElevesEtPilierEtPalier(const TListe& AEleves,
                                                                                             uint32_t APilier,
                                                                                             uint32_t APalier) const
{
  TListe liste;
  for (uint32_t eleve : AEleves)
    AjouterListePilierEleve(liste, RelationsDeLEleveEtPilierEtPalier(eleve, APilier, APalier));
  return liste;
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsDeLEleveLVEA2(uint32_t AEleve) const
{
  return RelationsDeLEleveEtPilier(AEleve, FPiliers->NumeroPilierLVEA2());
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsDeLEleveLVEA2EtPalier(uint32_t AEleve,
                                                                                         uint32_t APalier) const
{
  return RelationsDeLEleveEtPilierEtPalier(AEleve, FPiliers->NumeroPilierLVEA2(), APalier);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsDuPilier(uint32_t APilier) const
{
  TRelationPilierEleve clef;
  clef.NumeroPilierDeCompetence = APilier;
  return TriPilierPalierEleve->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsDuPilierEtPalier(uint32_t APilier,
                                                                                    uint32_t APalier) const
{
  TRelationPilierEleve clef;
  clef.NumeroPilierDeCompetence = APilier;
  clef.NumeroPalier = APalier;
  return TriPilierPalierEleve->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsDuService(uint32_t AService) const
{
  TRelationPilierEleve clef;
  clef.NumeroService = AService;
  return TriService->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsDuNiveauDAcquisition(uint32_t ANiveau) const
{
  TRelationPilierEleve clef;
  clef.NumeroNiveauDAcquisition = ANiveau;
  return TriNiveauDAcquisition->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsDuPalier(uint32_t APalier) const
{
  TRelationPilierEleve clef;
  clef.NumeroPalier = APalier;
  return TriPalier->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsDeLEleveAuNiveau(uint32_t AEleve,
                                                                                    uint32_t ANiveau) const
{
  TListe liste;
  for (uint32_t r : RelationsDeLEleve(AEleve))
    if (NiveauDAcquisitionDeLaRelation(r) == ANiveau) liste.push_back(r);
  return liste;
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::RelationsDeLEleveEtDuPalier(uint32_t AEleve,
                                                                                      uint32_t APalier) const
{
  TListe liste;
  if (AEleve == 0 || APalier == 0) return liste;
  for (uint32_t pilier : PiliersDeLEleve(AEleve)) {
    TRelationPilierEleve clef;
    clef.NumeroPilierDeCompetence = pilier;
    clef.NumeroPalier = APalier;
    clef.NumeroEleve = AEleve;
    if (const uint32_t r = TriPilierPalierEleve->Chercher(clef)) liste.push_back(r);
  }
  return liste;
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ToutesRelationsDeLEleveEtDuPalier(uint32_t AEleve,
                                                                                            uint32_t APalier) const
{
  TListe liste;
  if (AEleve == 0 || APalier == 0) return liste;
  for (uint32_t pilier : PiliersDeLEleve(AEleve)) {
    TRelationPilierEleve clef;
    clef.NumeroPilierDeCompetence = pilier;
    clef.NumeroPalier = APalier;
    clef.NumeroEleve = AEleve;
    AjouterListePilierEleve(liste, TriPilierPalierEleve->ListeNumerosCle(clef));
  }
  return liste;
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::PiliersDeLEleve(uint32_t AEleve) const
{
  TListe liste;
  for (uint32_t r : RelationsDeLEleve(AEleve))
    if (const TRelationPilierEleve* e = EnregistrementType(r))
      AjouterSiAbsentPilierEleve(liste, e->NumeroPilierDeCompetence);
  return liste;
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ElevesDuPilier(uint32_t APilier) const
{
  TListe liste;
  for (uint32_t r : RelationsDuPilier(APilier))
    if (const TRelationPilierEleve* e = EnregistrementType(r)) liste.push_back(e->NumeroEleve);
  std::sort(liste.begin(), liste.end());
  liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
  return liste;
}

bool TXiRelationElevePilierDeCompetence::EstRenseignee(uint32_t ARelation) const
{
  const TRelationPilierEleve* e = EnregistrementType(ARelation);
  return e && (e->NumeroNiveauDAcquisition != 0 || !e->Observation.isEmpty());
}

uint32_t TXiRelationElevePilierDeCompetence::NiveauDAcquisitionDeLaRelation(uint32_t ARelation) const
{
  const TRelationPilierEleve* e = EnregistrementType(ARelation);
  return e ? e->NumeroNiveauDAcquisition : 0;
}

uint32_t TXiRelationElevePilierDeCompetence::PalierDeLaRelation(uint32_t ARelation) const
{
  const TRelationPilierEleve* e = EnregistrementType(ARelation);
  return e ? e->NumeroPalier : 0;
}

TDateTime TXiRelationElevePilierDeCompetence::DateDeLaRelation(uint32_t ARelation) const
{
  const TRelationPilierEleve* e = EnregistrementType(ARelation);
  return e ? e->Date : TDateTime{};
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ServicesAvecClasse(const TListe& ARelations) const
{
  TListe liste;
  for (uint32_t r : ARelations) {
    const TRelationPilierEleve* e = EnregistrementType(r);
    if (e && e->NumeroService != 0 && FServices->ClasseDuService(e->NumeroService) != 0)
      AjouterSiAbsentPilierEleve(liste, e->NumeroService);
  }
  return liste;
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ServicesLVEA2DeLEleve(uint32_t AEleve) const
{
  return AEleve ? ServicesAvecClasse(RelationsDeLEleveLVEA2(AEleve)) : TListe{};
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ServicesLVEA2DeLEleveEtPalier(uint32_t AEleve,
                                                                                        uint32_t APalier) const
{
  return AEleve ? ServicesAvecClasse(RelationsDeLEleveLVEA2EtPalier(AEleve, APalier)) : TListe{};
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ServicesLVEA2Palier3DeLEleve(uint32_t AEleve) const
{
  return ServicesLVEA2DeLEleveEtPalier(AEleve, FPaliers->NumeroPalier3());
}

std::vector<uint32_t> TXiRelationElevePilierDeCompetence::ServicesLVEA2CommunsAuxEleves(const TListe& AEleves) const
{
  TListe communs;
  for (size_t i = 0; i < AEleves.size(); ++i) {
    TListe services = ServicesLVEA2DeLEleve(AEleves[i]);
    std::sort(services.begin(), services.end());
    if (i == 0) {
      communs = std::move(services);
    } else {
      TListe inter;
      std::set_intersection(communs.begin(), communs.end(), services.begin(), services.end(),
                            std::back_inserter(inter));
      communs = std::move(inter);
    }
    if (communs.empty()) break;
  }
  return communs;
}

} // namespace kol
