#include "data/tables/forecast/TableBri_ServiceGEP.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_DisciplineGEP.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_GroupeGEP.h"
#include "data/tables/TableBri_ModaliteGEP.h"
#include "data/tables/TableBri_ProfesseurGEP.h"
#include "data/tables/forecast/TableBri_MatiereGEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeServiceGEP)

TXiServiceGEP_Base::TXiServiceGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissements,
                                       TXiGroupeGEP* AGroupes, TXiMatiereGEP* AMatieres, TXiModaliteGEP* AModalites,
                                       TXiProfesseurGEP* AProfesseurs)
    : FDisciplines(ADisciplines), FEtablissements(AEtablissements), FGroupes(AGroupes), FMatieres(AMatieres),
      FModalites(AModalites), FProfesseurs(AProfesseurs)
{
  TriMatiereGenreGroupe = DeclarerIndex(false, {"NumeroMatiere", "GenreGroupe", "NumeroGroupe"});
  TriCle = DeclarerIndex(true, {"NumeroEtablissement", "NumeroProfesseur", "GenreGroupe", "NumeroGroupe",
                                "NumeroMatiere", "NumeroModalite", "ModaliteDElection"});
  TriEtablissementMatricule = DeclarerIndex(true, {"NumeroEtablissement", "Matricule"});
  TriMatiereModaliteGenreGroupe =
      DeclarerIndex(false, {"NumeroMatiere", "NumeroModalite", "GenreGroupe", "NumeroGroupe", "ModaliteDElection"});
  TriDiscipline = DeclarerIndex(false, {"NumeroDiscipline"});
  TriGenreGroupe = DeclarerIndex(false, {"GenreGroupe", "NumeroGroupe"});
  TriModalite = DeclarerIndex(false, {"NumeroModalite"});
  TriProfesseur = DeclarerIndex(false, {"NumeroProfesseur"});
}

void TXiServiceGEP_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDiscipline", FDisciplines, true);
  DeclarerReference("NumeroEtablissement", FEtablissements, false);
  DeclarerReference("NumeroMatiere", FMatieres, false);
  DeclarerReference("NumeroModalite", FModalites, false);
  DeclarerReference("NumeroProfesseur", FProfesseurs, true);
  DeclarerReferenceParGenre<TypeGenreGroupeServiceGEP>(false, false, "GenreGroupe", "NumeroGroupe");
}

std::vector<uint32_t> TXiServiceGEP::ServicesDeLaMatiere(uint32_t AMatiere) const
{
  return ListeNumerosChamp(TriMatiereModaliteGenreGroupe, &TypeServiceGEP::NumeroMatiere, AMatiere);
}

std::vector<uint32_t> TXiServiceGEP::ServicesDeLaModalite(uint32_t AModalite) const
{
  return ListeNumerosChamp(TriModalite, &TypeServiceGEP::NumeroModalite, AModalite);
}

std::vector<uint32_t> TXiServiceGEP::ServicesDuProfesseur(uint32_t AProfesseur) const
{
  return ListeNumerosChamp(TriProfesseur, &TypeServiceGEP::NumeroProfesseur, AProfesseur);
}

std::vector<uint32_t> TXiServiceGEP::ServicesDuGroupe(uint32_t AGroupe) const
{
  std::vector<uint32_t> r = ListeNumeros();
  std::erase_if(r, [&](uint32_t n) {
    const TypeServiceGEP* s = EnregistrementType(n);
    return !EstUnGroupe(*s) || s->NumeroGroupe != AGroupe;
  });
  return r;
}

std::vector<uint32_t> TXiServiceGEP::ServicesDeLaDivision(uint32_t ADivision) const
{
  std::vector<uint32_t> r = ListeNumeros();
  std::erase_if(r, [&](uint32_t n) {
    const TypeServiceGEP* s = EnregistrementType(n);
    return EstUnGroupe(*s) || s->NumeroGroupe != ADivision;
  });
  return r;
}

uint32_t TXiServiceGEP::DisciplineDeLaMatiere(uint32_t AMatiere) const
{
  const std::vector<uint32_t> s = ListeNumerosChamp(TriMatiereGenreGroupe, &TypeServiceGEP::NumeroMatiere, AMatiere);
  return s.empty() ? 0 : EnregistrementType(s.front())->NumeroDiscipline;
}

} // namespace kol
