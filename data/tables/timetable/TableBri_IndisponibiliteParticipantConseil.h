#pragma once
// The places of a council session at which a teacher, pupil, guardian or staff member cannot attend a council.
#include "data/tables/TableBri.h"
#include "data/values/Type_ParticipantConseil.h"

namespace kol {

class TXiEleve;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
class TXiSessionConseil;

struct TypeIndisponibiliteParticipantConseil {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  TypeParticipantConseil GenreParticipant = TypeParticipantConseil::PC_Professeur;
  uint32_t NumeroParticipant = 0; // in the table the base associates with GenreParticipant
};
KOL_DECRIRE_ENREGISTREMENT(TypeIndisponibiliteParticipantConseil,
                           (Ident)(NumeroSession)(PlaceDebut)(PlaceFin)(GenreParticipant)(NumeroParticipant))
KOL_TABLE_BRI_EXTERNE(TypeIndisponibiliteParticipantConseil)

class TXiIndisponibiliteParticipantConseil_Base : public TXiBri<TypeIndisponibiliteParticipantConseil> {
  KOL_CLASSE(TXiIndisponibiliteParticipantConseil_Base, TXiClientServeur_)
  TXiIndisponibiliteParticipantConseil_Base(TXiEleve* AEleves, TXiSessionConseil* ASessions,
                                            TXiResponsable* AResponsables, TXiProfesseur* AProfesseurs,
                                            TXiPersonnel* APersonnels);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeIndisponibiliteParticipantConseil>* TriSessionParticipantPlaceFin;
  TIndexComparaison<TypeIndisponibiliteParticipantConseil>* TriParticipant;

protected:
  TXiEleve* FEleves;
  TXiSessionConseil* FSessions;
  TXiResponsable* FResponsables;
  TXiProfesseur* FProfesseurs;
  TXiPersonnel* FPersonnels;
};

class TXiIndisponibiliteParticipantConseil : public TXiIndisponibiliteParticipantConseil_Base {
  KOL_CLASSE(TXiIndisponibiliteParticipantConseil, TXiIndisponibiliteParticipantConseil_Base)
  using TXiIndisponibiliteParticipantConseil_Base::TXiIndisponibiliteParticipantConseil_Base;
  // By participant kind, participant, then last place.
  std::vector<uint32_t> IndisponibilitesDeLaSession(uint32_t ASession) const;
  std::vector<uint32_t> IndisponibilitesDuParticipant(uint32_t AParticipant, TypeParticipantConseil AGenre) const;
  // All of the participant's when ASession is 0.
  std::vector<uint32_t> IndisponibilitesDuParticipantDansLaSession(uint32_t AParticipant, TypeParticipantConseil AGenre,
                                                                   uint32_t ASession) const;
};

} // namespace kol
