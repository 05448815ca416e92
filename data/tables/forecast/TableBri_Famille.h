#pragma once
// The families of the school's own classification of its resources: each applies to some kinds of element and has
// sub-families into which elements are filed.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreFamille.h"
#include <vector>

namespace kol {

struct TypeFamille {
  uint32_t Ident = 0;
  QString Nom;
  TypeGenresFamille GenresFamille;
};
KOL_DECRIRE_ENREGISTREMENT(TypeFamille, (Ident)(Nom)(GenresFamille))
KOL_TABLE_BRI_EXTERNE(TypeFamille)

class TXiFamille : public TXiBri<TypeFamille> {
  KOL_CLASSE(TXiFamille, TXiClientServeur_)
  TXiFamille();
  // 0 when none.
  uint32_t NumeroParNom(const QString& ANom);
  // {FAM_Aucun} when ANumero is not a live family.
  TypeGenresFamille GenresDeLaFamille(uint32_t ANumero) const;
  bool FamilleAppliqueeAuGenre(uint32_t ANumero, TypeGenreFamille AGenre) const;
  // In name order.
  std::vector<uint32_t> FamillesDuGenre(TypeGenreFamille AGenre) const;

  TIndexComparaison<TypeFamille>* TriNom;
};

} // namespace kol
