#pragma once
// The times at which the places of a council session's day begin and end.
#include "data/tables/TableBri.h"
#include "core/object/DateTime.h"
#include "data/parameters/ParametresLibelle.h"
#include <array>

namespace kol {

class TXiSessionConseil;

using TBooleanArraySortie = std::array<bool, 2>; // by TypeSortie

struct TypeHoraireSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t PlaceDansJour = 0;
  TypePositionPlage PositionPlage = TypePositionPlage::H_Debut;
  TDateTime Horaire; // fraction of a day
  TBooleanArraySortie AffichageHeure{};
};
KOL_DECRIRE_ENREGISTREMENT(TypeHoraireSession,
                           (Ident)(NumeroSession)(PlaceDansJour)(PositionPlage)(Horaire)(AffichageHeure))
KOL_TABLE_BRI_EXTERNE(TypeHoraireSession)

class TXiHoraireSession_Base : public TXiBri<TypeHoraireSession> {
  KOL_CLASSE(TXiHoraireSession_Base, TXiClientServeur_)
  explicit TXiHoraireSession_Base(TXiSessionConseil* ASessions);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeHoraireSession>* TriSessionPlacePosition;

protected:
  TXiSessionConseil* FSessions;
};

class TXiHoraireSession : public TXiHoraireSession_Base {
  KOL_CLASSE(TXiHoraireSession, TXiHoraireSession_Base)
  using TXiHoraireSession_Base::TXiHoraireSession_Base;
  void InitialiserEnregistrementType(TypeHoraireSession& AEnregistrement) override;
  // By place, the beginning before the end.
  std::vector<uint32_t> HorairesDeLaSession(uint32_t ASession) const;
};

} // namespace kol
