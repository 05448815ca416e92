#pragma once
// The teachers who left the base but still sign past records, by their names.
#include "data/tables/TableBri.h"

namespace kol {

class TXiCivilite;

struct TypeProfesseurHistorique {
  uint32_t Ident = 0;
  QString Nom;
  QString Prenom;
  uint32_t NumeroCivilite = 0; // 0 when none
};
KOL_DECRIRE_ENREGISTREMENT(TypeProfesseurHistorique, (Ident)(Nom)(Prenom)(NumeroCivilite))
KOL_TABLE_BRI_EXTERNE(TypeProfesseurHistorique)

class TXiProfesseurHistorique_Base : public TXiBri<TypeProfesseurHistorique> {
  KOL_CLASSE(TXiProfesseurHistorique_Base, TXiClientServeur_)
  explicit TXiProfesseurHistorique_Base(TXiCivilite* ACivilites);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeProfesseurHistorique>* TriNomPrenom;
  TIndexComparaison<TypeProfesseurHistorique>* TriCivilite;

protected:
  TXiCivilite* FCivilites;
};

class TXiProfesseurHistorique : public TXiProfesseurHistorique_Base {
  KOL_CLASSE(TXiProfesseurHistorique, TXiProfesseurHistorique_Base)
  using TXiProfesseurHistorique_Base::TXiProfesseurHistorique_Base;

  // 0 when none.
  uint32_t NumeroParNomEtPrenom(const QString& ANom, const QString& APrenom) const;
  // With AApproche, the names' accent-free forms find the place, and the teacher there must carry both names
  // ignoring case and accents (blanks count); 0 otherwise.
  uint32_t NumeroParNomEtPrenomApproche(const QString& ANom, const QString& APrenom, bool AApproche) const;
};

} // namespace kol
