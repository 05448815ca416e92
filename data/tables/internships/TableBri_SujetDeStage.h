#pragma once
// The subjects of internships: a plain list of labels.
#include "data/tables/TableBri.h"

namespace kol {

struct TypeSujetDeStage {
  uint32_t Ident = 0;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSujetDeStage, (Ident)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeSujetDeStage)

class TXiSujetDeStage_Base : public TXiBri<TypeSujetDeStage> {
  KOL_CLASSE(TXiSujetDeStage_Base, TXiClientServeur_)
  TXiSujetDeStage_Base();
  TIndexComparaison<TypeSujetDeStage>* TriLibelle;
};

class TXiSujetDeStage : public TXiSujetDeStage_Base {
  KOL_CLASSE(TXiSujetDeStage, TXiSujetDeStage_Base)
  // AReplier: found through the text's ASCII best fit, kept only when its label equals the given one (both
  // trimmed) ignoring case and accents.
  uint32_t NumeroParLibelle(const QString& ATexte, bool AReplier) const;
};

} // namespace kol
