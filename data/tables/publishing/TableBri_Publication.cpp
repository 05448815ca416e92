#include "data/tables/publishing/TableBri_Publication.h"
#include "data/tables/TableBri_Calendrier.h"
#include "data/tables/ListeParChamp.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePublication)

TXiPublication_Base::TXiPublication_Base(TXiCalendrier* ACalendriers, TXiClasse* AClasses, TXiEleve* AEleves,
                                         TXiGroupe* AGroupes, TXiPartieDeClasse* AParties, TXiPersonnel* APersonnels,
                                         TXiProfesseur* AProfesseurs, TXiResponsable* AResponsables, TXiSalle* ASalles)
    : FCalendriers(ACalendriers), FClasses(AClasses), FEleves(AEleves), FGroupes(AGroupes), FParties(AParties),
      FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FResponsables(AResponsables), FSalles(ASalles)
{
  TriGenreRessourceCalendrier =
      DeclarerIndex(true, {"GenrePublication", "GenreRessourceEx", "NumeroRessource", "NumeroCalendrier"});
  TriRessource = DeclarerIndex(false, {"NumeroRessource", "GenreRessourceEx"});
  TriCalendrier = DeclarerIndex(false, {"NumeroCalendrier"});
}

void TXiPublication_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCalendrier", FCalendriers, true);
  DeclarerReferenceParGenre<TypeGenreRessourceEx>(false, false, "GenreRessourceEx", "NumeroRessource");
}

std::vector<uint32_t> TXiPublication::PublicationsDuCalendrier(uint32_t ANumeroCalendrier) const
{
  return ListeNumerosChamp(TriCalendrier, &TypePublication::NumeroCalendrier, ANumeroCalendrier);
}

std::vector<uint32_t> TXiPublication::PublicationsDeLaRessource(uint32_t ANumeroRessource,
                                                                TypeGenreRessourceEx AGenreRessourceEx) const
{
  TypePublication clef;
  clef.NumeroRessource = ANumeroRessource;
  clef.GenreRessourceEx = AGenreRessourceEx;
  return TriRessource->ListeNumerosCle(clef, 2);
}

} // namespace kol
