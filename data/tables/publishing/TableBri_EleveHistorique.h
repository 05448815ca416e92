#pragma once
// Pupils kept in the school's history once they have left the base, known by name, first name and birth date.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"

namespace kol {

struct TypeEleveHistorique {
  uint32_t Ident = 0;
  QString Nom;
  QString Prenom;
  TDateTime DateDeNaissance;
  QString NumeroNational;
};
KOL_DECRIRE_ENREGISTREMENT(TypeEleveHistorique, (Ident)(Nom)(Prenom)(DateDeNaissance)(NumeroNational))
KOL_TABLE_BRI_EXTERNE(TypeEleveHistorique)

class TXiEleveHistorique_Base : public TXiBri<TypeEleveHistorique> {
  KOL_CLASSE(TXiEleveHistorique_Base, TXiClientServeur_)
  TXiEleveHistorique_Base();
  TIndexComparaison<TypeEleveHistorique>* TriIdentite;
};

class TXiEleveHistorique : public TXiEleveHistorique_Base {
  KOL_CLASSE(TXiEleveHistorique, TXiEleveHistorique_Base)
  // 0 when none.
  uint32_t NumeroParIdentite(const QString& ANom, const QString& APrenom, TDateTime ADateDeNaissance) const;
};

} // namespace kol
