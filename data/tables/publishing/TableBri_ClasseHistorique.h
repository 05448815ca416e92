#pragma once
// Classes of past years that no longer exist in the base; the marks history still points to them.
#include "data/tables/TableBri.h"

namespace kol {

class TXiNiveau;

struct TypeClasseHistorique {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t NumeroNiveau = 0; // never 0
};
KOL_DECRIRE_ENREGISTREMENT(TypeClasseHistorique, (Ident)(Nom)(NumeroNiveau))
KOL_TABLE_BRI_EXTERNE(TypeClasseHistorique)

class TXiClasseHistorique_Base : public TXiBri<TypeClasseHistorique> {
  KOL_CLASSE(TXiClasseHistorique_Base, TXiClientServeur_)
  explicit TXiClasseHistorique_Base(TXiNiveau* ANiveaux);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeClasseHistorique>* TriNom;
  TIndexComparaison<TypeClasseHistorique>* TriNiveau;

protected:
  TXiNiveau* FNiveaux;
};

class TXiClasseHistorique : public TXiClasseHistorique_Base {
  KOL_CLASSE(TXiClasseHistorique, TXiClasseHistorique_Base)
  using TXiClasseHistorique_Base::TXiClasseHistorique_Base;
  // AApproche: the one class at the place of the name's ASCII form, kept when its name equals the given one ignoring
  // case and accents. 0 when none.
  uint32_t NumeroParNom(const QString& ANom, bool AApproche) const;
  std::vector<uint32_t> ClassesDuNiveau(uint32_t ANiveau) const;
};

} // namespace kol
