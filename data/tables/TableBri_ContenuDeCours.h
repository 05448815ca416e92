#pragma once
// The course contents of the workbook: a title and a text, in a category.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiCategorieCahierDeTexte;

struct TypeContenuDeCours {
  uint32_t Ident = 0;
  uint32_t NumeroCategorie = 0; // 0: none
  QString Titre;
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeContenuDeCours, (Ident)(NumeroCategorie)(Titre)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeContenuDeCours)

class TXiContenuDeCours : public TXiBri<TypeContenuDeCours> {
  KOL_CLASSE(TXiContenuDeCours, TXiClientServeur_)
  explicit TXiContenuDeCours(TXiCategorieCahierDeTexte* ACategories);
  void DeclarerReferencements() override;

  void ContenusDeLaCategorie(uint32_t ACategorie, std::vector<uint32_t>& ANumeros);
  // 0 when not live.
  uint32_t CategorieDuContenu(uint32_t ANumero) const;

  TIndexComparaison<TypeContenuDeCours>* TriCategorie;

private:
  TXiCategorieCahierDeTexte* FCategories;
};

} // namespace kol
