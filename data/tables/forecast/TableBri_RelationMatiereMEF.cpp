#include "data/tables/forecast/TableBri_RelationMatiereMEF.h"
#include "data/parameters/ParametresPrevisionnel.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Discipline.h"
#include "data/tables/TableBri_MEF.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Ponderation.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationMatiereMEF)

TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base(TParametresPrevisionnel* AParametres,
                                                       TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiMEF* AMEF,
                                                       TXiPonderation* APonderations)
    : FParametres(AParametres), FDisciplines(ADisciplines), FMatieres(AMatieres), FMEF(AMEF),
      FPonderations(APonderations)
{
  TriMEFMatiereModaliteMere =
      DeclarerIndex(false, {"NumeroMEF", "NumeroMatiere", "ModaliteDElection", "NumeroRelationMere"});
  TriMatiereMEFModaliteMere =
      DeclarerIndex(false, {"NumeroMatiere", "NumeroMEF", "ModaliteDElection", "NumeroRelationMere"});
  TriMEFMatiereModalite = DeclarerIndex(false, {"NumeroMEF", "NumeroMatiere", "ModaliteDElection"});
  TriMEFMatiereModalitePonderationDurees =
      DeclarerIndex(false, {"NumeroMEF", "NumeroMatiere", "ModaliteDElection", "NumeroPonderation",
                            "DureeClasseEtablissement", "DureeDedoubleeEtablissement", "DureeReduiteEtablissement"});
  TriDiscipline = DeclarerIndex(false, {"NumeroDiscipline"});
  TriPonderation = DeclarerIndex(false, {"NumeroPonderation"});
  TriRelationMere = DeclarerIndex(false, {"NumeroRelationMere"});
}

void TXiRelationMatiereMEF_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDiscipline", FDisciplines, true);
  DeclarerReference("NumeroMatiere", FMatieres, false);
  DeclarerReference("NumeroMEF", FMEF, false);
  DeclarerReference("NumeroPonderation", FPonderations, false);
  DeclarerReference("NumeroRelationMere", this, true);
}

void TXiRelationMatiereMEF_Base::DeclarerValeursInterdites()
{
  if (const uint32_t vide = FMatieres->MatiereVide()) DeclarerValeurInterdite("NumeroMatiere", vide);
}

void TXiRelationMatiereMEF::InitialiserEnregistrementType(TypeRelationMatiereMEF& AEnregistrement)
{
  AEnregistrement = TypeRelationMatiereMEF{};
  AEnregistrement.NumeroPonderation = FPonderations ? FPonderations->PonderationNeutre() : 0;
  AEnregistrement.EffectifParGroupe = FParametres ? FParametres->NombreElevesParGroupeParDefaut() : 15;
}

std::vector<uint32_t> TXiRelationMatiereMEF::RelationsDeLaDiscipline(uint32_t ADiscipline) const
{
  return ListeNumerosChamp(TriDiscipline, &TypeRelationMatiereMEF::NumeroDiscipline, ADiscipline);
}

std::vector<uint32_t> TXiRelationMatiereMEF::RelationsDeLaMatiere(uint32_t AMatiere) const
{
  return ListeNumerosChamp(TriMatiereMEFModaliteMere, &TypeRelationMatiereMEF::NumeroMatiere, AMatiere);
}

std::vector<uint32_t> TXiRelationMatiereMEF::RelationsDuMEF(uint32_t AMEF) const
{
  return ListeNumerosChamp(TriMEFMatiereModalitePonderationDurees, &TypeRelationMatiereMEF::NumeroMEF, AMEF);
}

std::vector<uint32_t> TXiRelationMatiereMEF::RelationsDeLaPonderation(uint32_t APonderation) const
{
  return ListeNumerosChamp(TriPonderation, &TypeRelationMatiereMEF::NumeroPonderation, APonderation);
}

std::vector<uint32_t> TXiRelationMatiereMEF::RelationsDuMEFAvecEffectif(uint32_t AMEF, uint32_t AEffectif) const
{
  std::vector<uint32_t> r = RelationsDuMEF(AMEF);
  std::erase_if(r, [&](uint32_t n) { return EnregistrementType(n)->Effectif != AEffectif; });
  return r;
}

std::vector<uint32_t>
TXiRelationMatiereMEF::RelationsDeLaMatiereAvecEffectifParGroupe(uint32_t AMatiere, uint32_t AEffectifParGroupe) const
{
  std::vector<uint32_t> r = RelationsDeLaMatiere(AMatiere);
  std::erase_if(r, [&](uint32_t n) { return EnregistrementType(n)->EffectifParGroupe != AEffectifParGroupe; });
  return r;
}

std::vector<uint32_t> TXiRelationMatiereMEF::RelationsDeLaMatiereDeLaDiscipline(uint32_t AMatiere,
                                                                                uint32_t ADiscipline) const
{
  std::vector<uint32_t> r = RelationsDeLaMatiere(AMatiere);
  std::erase_if(r, [&](uint32_t n) { return EnregistrementType(n)->NumeroDiscipline != ADiscipline; });
  return r;
}

std::vector<uint32_t> TXiRelationMatiereMEF::MEFDeLaMatiere(uint32_t AMatiere) const
{
  std::vector<uint32_t> r = RelationsDeLaMatiere(AMatiere);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroMEF;
  return r;
}

void TXiRelationMatiereMEF::MatieresDeLaRelation(uint32_t ARelation, uint32_t& AMatiereMere, uint32_t& AMatiere) const
{
  AMatiereMere = AMatiere = 0;
  const TypeRelationMatiereMEF* r = EnregistrementType(ARelation);
  if (!r) return;
  AMatiere = r->NumeroMatiere;
  const TypeRelationMatiereMEF* mere = EnregistrementType(r->NumeroRelationMere);
  AMatiereMere = mere ? mere->NumeroMatiere : r->NumeroMatiere;
}

} // namespace kol
