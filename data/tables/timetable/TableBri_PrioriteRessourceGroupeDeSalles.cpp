#include "data/tables/timetable/TableBri_PrioriteRessourceGroupeDeSalles.h"
#include "data/tables/assessment/TableBri_Salle.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePrioriteRessourceGroupeDeSalles)

TXiPrioriteRessourceGroupeDeSalles_Base::TXiPrioriteRessourceGroupeDeSalles_Base(TXiClasse* AClasses, TXiSalle* ASalles,
                                                                                 TXiProfesseur* AProfesseurs,
                                                                                 TXiPartieDeClasse* AParties,
                                                                                 TXiGroupe* AGroupes)
    : FClasses(AClasses), FSalles(ASalles), FProfesseurs(AProfesseurs), FParties(AParties), FGroupes(AGroupes)
{
  TriGroupeRessource = DeclarerIndex(true, {"NumeroGroupeDeSalles", "GenreRessource", "NumeroRessource"});
  TriGroupePriorite = DeclarerIndex(false, {"NumeroGroupeDeSalles", "GenreRessource", "PrioriteRessource"});
  TriRessource = DeclarerIndex(false, {"GenreRessource", "NumeroRessource"});
}

void TXiPrioriteRessourceGroupeDeSalles_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroGroupeDeSalles", FSalles, false);
  DeclarerReferenceParGenre<TypeGenreRessource>(false, false, "GenreRessource", "NumeroRessource");
}

void TXiPrioriteRessourceGroupeDeSalles_Base::DeclarerValeursInterdites()
{
  if (const uint32_t initiale = FSalles->NumeroSalleInitiale())
    DeclarerValeurInterdite("NumeroGroupeDeSalles", initiale);
}

void TXiPrioriteRessourceGroupeDeSalles::InitialiserEnregistrementType(
    TypePrioriteRessourceGroupeDeSalles& AEnregistrement)
{
  TXiPrioriteRessourceGroupeDeSalles_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.GenreRessource = TypeGenreRessource::Classe;
}

std::vector<uint32_t> TXiPrioriteRessourceGroupeDeSalles::PrioritesDeLaRessource(uint32_t ARessource,
                                                                                 TypeGenreRessource AGenre) const
{
  TypePrioriteRessourceGroupeDeSalles clef;
  clef.GenreRessource = AGenre;
  clef.NumeroRessource = ARessource;
  return TriRessource->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiPrioriteRessourceGroupeDeSalles::PrioritesDuGroupeDeSalles(uint32_t AGroupe) const
{
  TypePrioriteRessourceGroupeDeSalles clef;
  clef.NumeroGroupeDeSalles = AGroupe;
  return TriGroupePriorite->ListeNumerosCle(clef, 1);
}

} // namespace kol
