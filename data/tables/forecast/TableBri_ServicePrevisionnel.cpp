#include "data/tables/forecast/TableBri_ServicePrevisionnel.h"
#include "core/values/EnsembleCardinal.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Discipline.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Ponderation.h"
#include "data/tables/forecast/TableBri_AlignementMatierePrevisionnel.h"
#include "data/tables/forecast/TableBri_ClassePrev.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeServicePrevisionnel)

TypeDuree DureeTotale(const TypeServicePrevisionnel& AService)
{
  return AService.DureeClasse + AService.DureeDedoublee + AService.DureeReduite;
}

bool EstPereActifAvecDuree(const TypeServicePrevisionnel& AService)
{
  return AService.EstPere && !AService.EstRegroupement && !AService.Desactive && DureeTotale(AService) > 0.0;
}

bool EstFilsAvecDuree(const TypeServicePrevisionnel& AService)
{
  return !AService.EstPere && DureeTotale(AService) > 0.0;
}

bool EstFilsActifAvecDuree(const TypeServicePrevisionnel& AService)
{
  return EstFilsAvecDuree(AService) && !AService.Desactive;
}

TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatieres,
                                                         TXiClassePrev* AClasses, TXiDiscipline* ADisciplines,
                                                         TXiMatiere* AMatieres, TXiPonderation* APonderations)
    : FAlignementsMatieres(AAlignementsMatieres), FClasses(AClasses), FDisciplines(ADisciplines), FMatieres(AMatieres),
      FPonderations(APonderations)
{
  TriPereClasseMatiereModalite =
      DeclarerIndex(false, {"!EstPere", "NumeroClassePrev", "NumeroMatiere", "ModaliteDElection"});
  TriDisciplineClasseDuree = DeclarerIndex(false, {"NumeroDiscipline", "NumeroClassePrev", "!DureeClasse"});
  TriClasseMatiere = DeclarerIndex(false, {"NumeroClassePrev", "NumeroMatiere"});
  TriDisciplineClasseMatiere = DeclarerIndex(false, {"NumeroDiscipline", "NumeroClassePrev", "NumeroMatiere"});
  TriMatiereClasseDesactive = DeclarerIndex(false, {"NumeroMatiere", "NumeroClassePrev", "Desactive"});
  TriAlignementMatiere = DeclarerIndex(false, {"NumeroAlignementMatiere"});
  TriRegroupementPereClasseMatiereModalite =
      DeclarerIndex(false, {"!EstRegroupement", "!EstPere", "NumeroClassePrev", "NumeroMatiere", "ModaliteDElection"});
  TriPonderation = DeclarerIndex(false, {"NumeroPonderation"});
  TriServicePere = DeclarerIndex(false, {"NumeroServicePere"});
}

void TXiServicePrevisionnel_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAlignementMatiere", FAlignementsMatieres, true);
  DeclarerReference("NumeroClassePrev", FClasses, false);
  DeclarerReference("NumeroDiscipline", FDisciplines, true);
  DeclarerReference("NumeroMatiere", FMatieres, false);
  DeclarerReference("NumeroPonderation", FPonderations, true);
  DeclarerReference("NumeroServicePere", this, true);
}

void TXiServicePrevisionnel::InitialiserEnregistrementType(TypeServicePrevisionnel& AEnregistrement)
{
  AEnregistrement = TypeServicePrevisionnel{};
  AEnregistrement.NumeroPonderation = FPonderations ? FPonderations->PonderationNeutre() : 0;
}

std::vector<uint32_t> TXiServicePrevisionnel_Base::ServicesDeLAlignementMatiere(uint32_t AAlignementMatiere) const
{
  return ListeNumerosChamp(TriAlignementMatiere, &TypeServicePrevisionnel::NumeroAlignementMatiere, AAlignementMatiere);
}

std::vector<uint32_t> TXiServicePrevisionnel_Base::ServicesDeLaClassePrev(uint32_t AClasse) const
{
  return ListeNumerosChamp(TriClasseMatiere, &TypeServicePrevisionnel::NumeroClassePrev, AClasse);
}

TypeDuree TXiServicePrevisionnel_Base::DureeTotaleDuService(uint32_t ANumero) const
{
  const TypeServicePrevisionnel* s = EnregistrementType(ANumero);
  return s ? DureeTotale(*s) : TypeDuree{};
}

bool TXiServicePrevisionnel_Base::EstServicePereActifAvecDuree(uint32_t ANumero) const
{
  const TypeServicePrevisionnel* s = EnregistrementType(ANumero);
  return s && EstPereActifAvecDuree(*s);
}

std::vector<uint32_t> TXiServicePrevisionnel::ServicesDeLaDiscipline(uint32_t ADiscipline) const
{
  return ListeNumerosChamp(TriDisciplineClasseMatiere, &TypeServicePrevisionnel::NumeroDiscipline, ADiscipline);
}

std::vector<uint32_t> TXiServicePrevisionnel::ServicesDeLaMatiere(uint32_t AMatiere) const
{
  return ListeNumerosChamp(TriMatiereClasseDesactive, &TypeServicePrevisionnel::NumeroMatiere, AMatiere);
}

std::vector<uint32_t> TXiServicePrevisionnel::ServicesDeLaPonderation(uint32_t APonderation) const
{
  return ListeNumerosChamp(TriPonderation, &TypeServicePrevisionnel::NumeroPonderation, APonderation);
}

std::vector<uint32_t> TXiServicePrevisionnel::ServicesDeLaClasse(uint32_t AClasse, bool ARacinesSeulement) const
{
  std::vector<uint32_t> r = ServicesDeLaClassePrev(AClasse);
  if (ARacinesSeulement)
    std::erase_if(r, [this](uint32_t n) {
      const TypeServicePrevisionnel* s = EnregistrementType(n);
      return !s->EstPere || s->NumeroServicePere != n;
    });
  return r;
}

uint32_t TXiServicePrevisionnel::RacineDuService(uint32_t ANumero) const
{
  const TypeServicePrevisionnel* s = EnregistrementType(ANumero);
  // a chain longer than the table has come back on itself
  for (uint32_t pas = 0; s && pas <= NombreArticles(); ++pas) {
    const uint32_t pere = s->NumeroServicePere;
    const TypeServicePrevisionnel* p = EnregistrementType(pere);
    if (!p) return 0;
    if (p->NumeroServicePere == pere) return pere;
    s = p;
  }
  return 0;
}

uint32_t TXiServicePrevisionnel::AlignementDuService(uint32_t ANumero) const
{
  const TypeServicePrevisionnel* s = EnregistrementType(ANumero);
  if (!s || s->NumeroAlignementMatiere == 0) return 0;
  const TypeAlignementMatierePrevisionnel* a = FAlignementsMatieres->EnregistrementType(s->NumeroAlignementMatiere);
  return a ? a->NumeroAlignementPrev : 0;
}

TypeEnsembleCardinal TXiServicePrevisionnel::ServicesDeLAlignement(uint32_t AAlignement) const
{
  TypeEnsembleCardinal r;
  for (uint32_t am : FAlignementsMatieres->RelationsDeLAlignement(AAlignement))
    r.UnionTableau(ServicesDeLAlignementMatiere(am));
  return r;
}

int32_t TXiServicePrevisionnel::NombreDeServicesDeLAlignement(uint32_t AAlignement) const
{
  return ServicesDeLAlignement(AAlignement).Count();
}

int32_t TXiServicePrevisionnel::NombreDeServicesDeLAlignementMatiere(uint32_t AAlignementMatiere) const
{
  return int32_t(ServicesDeLAlignementMatiere(AAlignementMatiere).size());
}

TypeEnsembleCardinal TXiServicePrevisionnel::ServicesAlignesDuRecord(const TypeServicePrevisionnel& AService) const
{
  const TypeAlignementMatierePrevisionnel* a =
      FAlignementsMatieres->EnregistrementType(AService.NumeroAlignementMatiere);
  return a ? ServicesDeLAlignement(a->NumeroAlignementPrev) : TypeEnsembleCardinal{};
}

TypeEnsembleCardinal TXiServicePrevisionnel::ServicesAlignes(uint32_t ANumero) const
{
  const TypeServicePrevisionnel* s = EnregistrementType(ANumero);
  if (!s) return {};
  TypeEnsembleCardinal r = ServicesAlignesDuRecord(*s);
  if (r.EstVide()) r.Ajouter(ANumero);
  return r;
}

int32_t TXiServicePrevisionnel::NombreDeServicesAlignes(uint32_t ANumero) const
{
  return ServicesAlignes(ANumero).Count();
}

TypeDuree TXiServicePrevisionnel::DureeDuService(TypeGenreDureePrev AGenre, uint32_t ANumero) const
{
  const TypeServicePrevisionnel* s = EnregistrementType(ANumero);
  if (!s) return {};
  switch (AGenre) {
  case TypeGenreDureePrev::gdpClasse: return s->DureeClasse;
  case TypeGenreDureePrev::gdpDedoublee: return s->DureeDedoublee;
  case TypeGenreDureePrev::gdpReduite: return s->DureeReduite;
  }
  return {};
}

} // namespace kol
