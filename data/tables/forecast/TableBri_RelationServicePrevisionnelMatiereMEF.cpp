#include "data/tables/forecast/TableBri_RelationServicePrevisionnelMatiereMEF.h"
#include "core/values/EnsembleCardinal.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/forecast/TableBri_RelationMatiereMEF.h"
#include "data/tables/forecast/TableBri_ServicePrevisionnel.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationServicePrevisionnelMatiereMEF)

namespace {

bool MemesDureesEnregistrements(const TypeServicePrevisionnel& AService, const TypeRelationMatiereMEF& ARelation)
{
  return AService.DureeClasse == ARelation.DureeClasseEtablissement &&
         AService.DureeDedoublee == ARelation.DureeDedoubleeEtablissement &&
         AService.DureeReduite == ARelation.DureeReduiteEtablissement;
}

} // namespace

TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base(
    TXiRelationMatiereMEF* ARelationsMatiereMEF, TXiServicePrevisionnel* AServices)
    : FRelationsMatiereMEF(ARelationsMatiereMEF), FServices(AServices)
{
  TriServiceRelation = DeclarerIndex(true, {"NumeroServicePrev", "NumeroRelationMatiereMEF"});
  TriRelationService = DeclarerIndex(false, {"NumeroRelationMatiereMEF", "NumeroServicePrev"});
}

void TXiRelationServicePrevisionnelMatiereMEF_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroRelationMatiereMEF", FRelationsMatiereMEF, false);
  DeclarerReference("NumeroServicePrev", FServices, false);
}

std::vector<uint32_t> TXiRelationServicePrevisionnelMatiereMEF_Base::RelationsDuService(uint32_t AService) const
{
  return ListeNumerosChamp(TriServiceRelation, &TypeRelationServicePrevisionnelMatiereMEF::NumeroServicePrev, AService);
}

std::vector<uint32_t>
TXiRelationServicePrevisionnelMatiereMEF_Base::RelationsMatiereMEFDuService(uint32_t AService) const
{
  std::vector<uint32_t> r = RelationsDuService(AService);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroRelationMatiereMEF;
  return r;
}

std::vector<uint32_t>
TXiRelationServicePrevisionnelMatiereMEF_Base::ServicesDeLaRelation(uint32_t ARelationMatiereMEF) const
{
  std::vector<uint32_t> r = ListeNumerosChamp(
      TriRelationService, &TypeRelationServicePrevisionnelMatiereMEF::NumeroRelationMatiereMEF, ARelationMatiereMEF);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroServicePrev;
  return r;
}

TypeEnsembleCardinal TXiRelationServicePrevisionnelMatiereMEF_Base::MEFDuService(uint32_t AService) const
{
  TypeEnsembleCardinal r;
  for (uint32_t n : RelationsMatiereMEFDuService(AService))
    if (const TypeRelationMatiereMEF* rel = FRelationsMatiereMEF->EnregistrementType(n)) r.Ajouter(rel->NumeroMEF);
  return r;
}

bool TXiRelationServicePrevisionnelMatiereMEF_Base::MemesDurees(uint32_t ARelationMatiereMEF, uint32_t AService) const
{
  const TypeRelationMatiereMEF* r = FRelationsMatiereMEF->EnregistrementType(ARelationMatiereMEF);
  const TypeServicePrevisionnel* s = FServices->EnregistrementType(AService);
  return r && s && MemesDureesEnregistrements(*s, *r);
}

bool TXiRelationServicePrevisionnelMatiereMEF_Base::ServiceConformeALaRelation(uint32_t AService,
                                                                               uint32_t ARelationMatiereMEF) const
{
  const TypeRelationMatiereMEF* r = FRelationsMatiereMEF->EnregistrementType(ARelationMatiereMEF);
  const TypeServicePrevisionnel* s = FServices->EnregistrementType(AService);
  return r && s && s->EstPere && !s->EstRegroupement && s->NumeroMatiere == r->NumeroMatiere &&
         s->NumeroDiscipline == r->NumeroDiscipline && s->NumeroPonderation == r->NumeroPonderation &&
         MemesDureesEnregistrements(*s, *r);
}

std::vector<uint32_t>
TXiRelationServicePrevisionnelMatiereMEF_Base::ServicesConformes(uint32_t ARelationMatiereMEF) const
{
  std::vector<uint32_t> r = ServicesDeLaRelation(ARelationMatiereMEF);
  std::erase_if(r, [&](uint32_t n) { return !ServiceConformeALaRelation(n, ARelationMatiereMEF); });
  return r;
}

bool TXiRelationServicePrevisionnelMatiereMEF_Base::EstServiceRacine(uint32_t AService) const
{
  return FServices->EstRacine(AService);
}

bool TXiRelationServicePrevisionnelMatiereMEF_Base::ServiceCorrespondALaRelation(uint32_t AService,
                                                                                 uint32_t ARelationMatiereMEF) const
{
  const TypeRelationMatiereMEF* r = FRelationsMatiereMEF->EnregistrementType(ARelationMatiereMEF);
  const TypeServicePrevisionnel* s = FServices->EnregistrementType(AService);
  return r && s && EstServiceRacine(AService) && s->NumeroMatiere == r->NumeroMatiere &&
         s->ModaliteDElection == r->ModaliteDElection && s->NumeroPonderation == r->NumeroPonderation &&
         s->NumeroDiscipline == r->NumeroDiscipline && MemesDureesEnregistrements(*s, *r);
}

uint32_t TXiRelationServicePrevisionnelMatiereMEF::NumeroRelation(uint32_t AService, uint32_t ARelationMatiereMEF) const
{
  TypeRelationServicePrevisionnelMatiereMEF clef;
  clef.NumeroServicePrev = AService;
  clef.NumeroRelationMatiereMEF = ARelationMatiereMEF;
  return TriServiceRelation->Chercher(clef, 2);
}

uint32_t TXiRelationServicePrevisionnelMatiereMEF::ServicePourLaRelation(uint32_t AClassePrev,
                                                                         uint32_t ARelationMatiereMEF) const
{
  TypeRelationMatiereMEF r;
  FRelationsMatiereMEF->LireArticle(ARelationMatiereMEF, r);
  TypeEnsembleCardinal candidats;
  for (uint32_t s : FServices->ServicesDeLaClassePrev(AClassePrev))
    if (ServiceCorrespondALaRelation(s, ARelationMatiereMEF)) candidats.Ajouter(s);
  for (uint32_t s : candidats)
    if (NumeroRelation(s, r.NumeroRelationMere) != 0) return s;
  for (uint32_t s : candidats)
    if (!MEFDuService(s).Contient(r.NumeroMEF)) return s;
  return 0;
}

} // namespace kol
