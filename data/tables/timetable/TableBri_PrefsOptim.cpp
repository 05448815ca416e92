#include "data/tables/timetable/TableBri_PrefsOptim.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Professeur.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePrefsOptim)

TXiPrefsOptim_Base::TXiPrefsOptim_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs)
    : FClasses(AClasses), FProfesseurs(AProfesseurs)
{
  TriRessource = DeclarerIndex(true, {"GenreRessource", "NumeroRessource"});
}

void TXiPrefsOptim_Base::DeclarerReferencements()
{
  DeclarerReferenceParGenre<TypeGenreRessource>(false, false, "GenreRessource", "NumeroRessource");
}

void TXiPrefsOptim::InitialiserEnregistrementType(TypePrefsOptim& AEnregistrement)
{
  TXiPrefsOptim_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.Preference = TypePrefAmenagementOptim::paoAucune;
  AEnregistrement.NbTrous = 2;
}

std::vector<uint32_t> TXiPrefsOptim::PrefsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre) const
{
  TypePrefsOptim clef;
  clef.GenreRessource = AGenre;
  clef.NumeroRessource = ARessource;
  return TriRessource->ListeNumerosCle(clef, 2);
}

} // namespace kol
