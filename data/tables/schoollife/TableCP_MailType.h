#pragma once
// The e-mail templates as the suite's products share them: a subject and a text with a label and a category,
// enumerations stored as Integers.
#include "data/tables/TableBri.h"
#include "data/values/Type_ProduitMessage.h"
#include <vector>

namespace kol {

struct TypeMailTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;
  int32_t _Categorie = 0; // TypeCategorieModeleMail
  QString Libelle;
  QString Objet;
  QString Texte;
  TypeProduitsMessage ProduitsUtilisateurs;
  uint32_t _OptionsVisibilite = 0; // mask of TypeOptionsVisibiliteMessage
};
KOL_DECRIRE_ENREGISTREMENT(TypeMailTypeCP, (Ident)(_OrigineCreation)(_Categorie)(Libelle)(Objet)(Texte)(
                                               ProduitsUtilisateurs)(_OptionsVisibilite))
KOL_TABLE_BRI_EXTERNE(TypeMailTypeCP)

class TXiMailTypeCP_Base : public TXiBri<TypeMailTypeCP> {
  KOL_CLASSE(TXiMailTypeCP_Base, TXiClientServeur_)
  TXiMailTypeCP_Base();
  TIndexComparaison<TypeMailTypeCP>* TriCategorieLibelle;

  // In label order; empty when none.
  std::vector<uint32_t> NumerosMailsParCategorie(int32_t ACategorie);
};

class TXiMailTypeCP : public TXiMailTypeCP_Base {
  KOL_CLASSE(TXiMailTypeCP, TXiMailTypeCP_Base)
};

} // namespace kol
