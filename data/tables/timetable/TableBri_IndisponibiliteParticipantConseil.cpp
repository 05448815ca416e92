#include "data/tables/timetable/TableBri_IndisponibiliteParticipantConseil.h"
#include "data/tables/assessment/TableBri_SessionConseil.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeIndisponibiliteParticipantConseil)

TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base(TXiEleve* AEleves,
                                                                                     TXiSessionConseil* ASessions,
                                                                                     TXiResponsable* AResponsables,
                                                                                     TXiProfesseur* AProfesseurs,
                                                                                     TXiPersonnel* APersonnels)
    : FEleves(AEleves), FSessions(ASessions), FResponsables(AResponsables), FProfesseurs(AProfesseurs),
      FPersonnels(APersonnels)
{
  TriSessionParticipantPlaceFin =
      DeclarerIndex(false, {"NumeroSession", "GenreParticipant", "NumeroParticipant", "PlaceFin"});
  TriParticipant = DeclarerIndex(false, {"GenreParticipant", "NumeroParticipant"});
}

void TXiIndisponibiliteParticipantConseil_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroSession", FSessions, false);
  DeclarerReferenceParGenre<TypeParticipantConseil>(false, false, "GenreParticipant", "NumeroParticipant");
}

std::vector<uint32_t> TXiIndisponibiliteParticipantConseil::IndisponibilitesDeLaSession(uint32_t ASession) const
{
  TypeIndisponibiliteParticipantConseil clef;
  clef.NumeroSession = ASession;
  return TriSessionParticipantPlaceFin->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t>
TXiIndisponibiliteParticipantConseil::IndisponibilitesDuParticipant(uint32_t AParticipant,
                                                                    TypeParticipantConseil AGenre) const
{
  TypeIndisponibiliteParticipantConseil clef;
  clef.GenreParticipant = AGenre;
  clef.NumeroParticipant = AParticipant;
  return TriParticipant->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiIndisponibiliteParticipantConseil::IndisponibilitesDuParticipantDansLaSession(
    uint32_t AParticipant, TypeParticipantConseil AGenre, uint32_t ASession) const
{
  std::vector<uint32_t> r = IndisponibilitesDuParticipant(AParticipant, AGenre);
  if (ASession != 0) std::erase_if(r, [&](uint32_t n) { return EnregistrementType(n)->NumeroSession != ASession; });
  return r;
}

} // namespace kol
