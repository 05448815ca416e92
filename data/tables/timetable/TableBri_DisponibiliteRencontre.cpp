#include "data/tables/timetable/TableBri_DisponibiliteRencontre.h"
#include "data/tables/timetable/TableBri_SessionRencontre.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDisponibiliteRencontre)

TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base(TXiProfesseur* AProfesseurs,
                                                               TXiSessionRencontre* ASessions,
                                                               TXiResponsable* AResponsables, TXiRencontre* ARencontres)
    : FProfesseurs(AProfesseurs), FSessions(ASessions), FResponsables(AResponsables), FRencontres(ARencontres)
{
  TriSessionElement = DeclarerIndex(true, {"NumeroSessionRencontre", "GenreElement", "NumeroElement"});
  TriElementSession = DeclarerIndex(false, {"GenreElement", "NumeroElement", "NumeroSessionRencontre"});
}

void TXiDisponibiliteRencontre_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroSessionRencontre", FSessions, false);
  DeclarerReferenceParGenre<TypeGenreRencontre>(false, false, "GenreElement", "NumeroElement");
}

uint32_t TXiDisponibiliteRencontre::NumeroDisponibilite(uint32_t ASession, TypeGenreRencontre AGenre,
                                                        uint32_t AElement) const
{
  TypeDisponibiliteRencontre clef;
  clef.NumeroSessionRencontre = ASession;
  clef.GenreElement = AGenre;
  clef.NumeroElement = AElement;
  return TriSessionElement->Chercher(clef, 3);
}

std::vector<uint32_t> TXiDisponibiliteRencontre::DisponibilitesDeLaSession(uint32_t ASession) const
{
  TypeDisponibiliteRencontre clef;
  clef.NumeroSessionRencontre = ASession;
  return TriSessionElement->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiDisponibiliteRencontre::DisponibilitesDeLElement(uint32_t AElement,
                                                                          TypeGenreRencontre AGenre) const
{
  TypeDisponibiliteRencontre clef;
  clef.GenreElement = AGenre;
  clef.NumeroElement = AElement;
  return TriElementSession->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiDisponibiliteRencontre::DisponibilitesDuNumeroElement(uint32_t AElement) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : ListeNumeros())
    if (EnregistrementType(n)->NumeroElement == AElement) r.push_back(n);
  return r;
}

} // namespace kol
