#pragma once
// The previous school years known to the base, with their first and last days.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"

namespace kol {

struct TypeAnneePrecedente {
  uint32_t Ident = 0;
  QString Libelle;
  TDateTime PremiereDate;
  TDateTime DerniereDate;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAnneePrecedente, (Ident)(Libelle)(PremiereDate)(DerniereDate))
KOL_TABLE_BRI_EXTERNE(TypeAnneePrecedente)

class TXiAnneePrecedente : public TXiBri<TypeAnneePrecedente> {
  KOL_CLASSE(TXiAnneePrecedente, TXiClientServeur_)
  TXiAnneePrecedente();
  // 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle) const;
  // Every year, in caption order.
  std::vector<uint32_t> NumerosParLibelle() const;
  // The dates of the first year in caption order; both 0 when there is none.
  void DatesPremiereAnnee(TDateTime& APremiereDate, TDateTime& ADerniereDate) const;

  TIndexComparaison<TypeAnneePrecedente>* TriLibelle;
};

} // namespace kol
