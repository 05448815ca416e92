#include "data/tables/timetable/TableBri_ModificationRessource.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeModificationRessource)

TXiModificationRessource_Base::TXiModificationRessource_Base(TXiClasse* AClasses, TXiSalle* ASalles,
                                                             TXiResponsable* AResponsables, TXiProfesseur* AProfesseurs,
                                                             TXiPersonnel* APersonnels, TXiPartieDeClasse* AParties,
                                                             TXiGroupe* AGroupes, TXiEleve* AEleves)
    : FClasses(AClasses), FSalles(ASalles), FResponsables(AResponsables), FProfesseurs(AProfesseurs),
      FPersonnels(APersonnels), FParties(AParties), FGroupes(AGroupes), FEleves(AEleves)
{
  TriRessourceModification = DeclarerIndex(true, {"GenreRessourceEx", "NumeroRessource", "GenreModification"});
}

void TXiModificationRessource_Base::DeclarerReferencements()
{
  DeclarerReferenceParGenre<TypeGenreRessourceEx>(false, false, "GenreRessourceEx", "NumeroRessource");
}

uint32_t TXiModificationRessource::NumeroParRessourceEtGenre(TypeGenreRessourceEx AGenreRessource, uint32_t ARessource,
                                                             TypeGenreModificationRessource AGenreModification) const
{
  TypeModificationRessource clef;
  clef.GenreRessourceEx = AGenreRessource;
  clef.NumeroRessource = ARessource;
  clef.GenreModification = AGenreModification;
  return TriRessourceModification->Chercher(clef, 3);
}

std::vector<uint32_t> TXiModificationRessource::ModificationsDeLaRessource(uint32_t ARessource,
                                                                           TypeGenreRessourceEx AGenre) const
{
  TypeModificationRessource clef;
  clef.GenreRessourceEx = AGenre;
  clef.NumeroRessource = ARessource;
  return TriRessourceModification->ListeNumerosCle(clef, 2);
}

TypeGenreRessourceEx GenreRessourceVersGenreRessourceEx(TypeGenreRessource AGenre)
{
  using enum TypeGenreRessourceEx;
  switch (uint8_t(AGenre) & 0x7F) {
  case uint8_t(TypeGenreRessource::Professeur): return ProfesseurEx;
  case uint8_t(TypeGenreRessource::Groupe): return GroupeEx;
  case uint8_t(TypeGenreRessource::Classe): return ClasseEx;
  case uint8_t(TypeGenreRessource::PartieDivision): return PartieEx;
  case uint8_t(TypeGenreRessource::Salle): return SalleEx;
  default: return InvalideEx;
  }
}

TypeGenreRessource GenreRessourceExVersGenreRessource(TypeGenreRessourceEx AGenre)
{
  using enum TypeGenreRessource;
  switch (uint8_t(AGenre) & 0x7F) {
  case uint8_t(TypeGenreRessourceEx::GroupeEx): return Groupe;
  case uint8_t(TypeGenreRessourceEx::ClasseEx): return Classe;
  case uint8_t(TypeGenreRessourceEx::PartieEx): return PartieDivision;
  case uint8_t(TypeGenreRessourceEx::SalleEx): return Salle;
  default: return Professeur;
  }
}

} // namespace kol
