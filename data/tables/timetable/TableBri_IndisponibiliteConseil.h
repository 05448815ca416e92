#pragma once
// Spans of a council session's places during which a class council cannot be held.
#include "data/tables/TableBri.h"

namespace kol {

class TXiConseilDeClasse;

struct TypeIndisponibiliteConseil {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeIndisponibiliteConseil, (Ident)(NumeroConseil)(PlaceDebut)(PlaceFin))
KOL_TABLE_BRI_EXTERNE(TypeIndisponibiliteConseil)

class TXiIndisponibiliteConseil_Base : public TXiBri<TypeIndisponibiliteConseil> {
  KOL_CLASSE(TXiIndisponibiliteConseil_Base, TXiClientServeur_)
  explicit TXiIndisponibiliteConseil_Base(TXiConseilDeClasse* AConseils);
  void DeclarerReferencements() override;
  // By last place, then article number.
  std::vector<uint32_t> IndisponibilitesDuConseil(uint32_t AConseil) const;
  TIndexComparaison<TypeIndisponibiliteConseil>* TriConseilPlaceFin;

protected:
  TXiConseilDeClasse* FConseils;
};

class TXiIndisponibiliteConseil : public TXiIndisponibiliteConseil_Base {
  KOL_CLASSE(TXiIndisponibiliteConseil, TXiIndisponibiliteConseil_Base)
  using TXiIndisponibiliteConseil_Base::TXiIndisponibiliteConseil_Base;
  // Ascending.
  std::vector<uint32_t> IndisponibilitesDeLaSession(uint32_t ASession) const;
};

} // namespace kol
