#pragma once
// Class councils: a timetable course of the council kind placed in a session, one council per course.
#include "data/tables/TableBri.h"
#include "core/object/DateTime.h"

namespace kol {

class TXiCours;
class TXiSessionConseil;

struct TypeConseilDeClasse {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t NumeroCours = 0;
  TDateTime ClotureNotes;
  int32_t CouleurConseil = 0;
  bool EstExtrait = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeConseilDeClasse,
                           (Ident)(NumeroSession)(NumeroCours)(ClotureNotes)(CouleurConseil)(EstExtrait))
KOL_TABLE_BRI_EXTERNE(TypeConseilDeClasse)

class TXiConseilDeClasse_Base : public TXiBri<TypeConseilDeClasse> {
  KOL_CLASSE(TXiConseilDeClasse_Base, TXiClientServeur_)
  TXiConseilDeClasse_Base(TXiCours* ACours, TXiSessionConseil* ASessions);
  void DeclarerReferencements() override;
  // 0 when the course holds no council.
  uint32_t NumeroConseilDuCours(uint32_t ACours) const;
  TIndexComparaison<TypeConseilDeClasse>* TriSessionCours;
  TIndexComparaison<TypeConseilDeClasse>* TriCours;
  TIndexComparaison<TypeConseilDeClasse>* TriSessionExtrait;

protected:
  TXiCours* FCours;
  TXiSessionConseil* FSessions;
};

class TXiConseilDeClasse : public TXiConseilDeClasse_Base {
  KOL_CLASSE(TXiConseilDeClasse, TXiConseilDeClasse_Base)
  using TXiConseilDeClasse_Base::TXiConseilDeClasse_Base;
  // The system colour of button faces.
  static constexpr int32_t cCouleurParDefaut = int32_t(0xFF00000Fu);
  void InitialiserEnregistrementType(TypeConseilDeClasse& AEnregistrement) override;
  // Extracted councils first, then by article number.
  std::vector<uint32_t> ConseilsDeLaSession(uint32_t ASession) const;
  // 0 when the council does not exist.
  uint32_t SessionDuConseil(uint32_t AConseil) const;
  void AffecterEstExtraitATous(bool AValeur);
};

} // namespace kol
