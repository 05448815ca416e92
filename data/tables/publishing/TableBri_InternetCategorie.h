#pragma once
// The categories of the web space's news items: those of users, and four predefined ones (each at most once) that
// can be neither changed nor deleted.
#include "data/tables/TableBri.h"

namespace kol {

class TXiFichierExterne;

KOL_ENUMERATION(
    TypeOrigineCreationInternetCategorie, uint8_t,
    (OCIC_Utilisateur)(OCIC_Pre_Sorties)(OCIC_Pre_EvenementsSportifs)(OCIC_Pre_EvenementsArtistiques)(OCIC_Pre_Divers))

struct TypeInternetCategorie {
  uint32_t Ident = 0;
  TypeOrigineCreationInternetCategorie OrigineCreation = TypeOrigineCreationInternetCategorie::OCIC_Utilisateur;
  QString Nom;
  bool AvecReponse = false; // its items ask for answers
  bool Publiee = false;
  uint32_t NumeroFichierExterne = 0; // the category's picture; 0 for none
};
KOL_DECRIRE_ENREGISTREMENT(TypeInternetCategorie,
                           (Ident)(OrigineCreation)(Nom)(AvecReponse)(Publiee)(NumeroFichierExterne))
KOL_TABLE_BRI_EXTERNE(TypeInternetCategorie)

class TXiInternetCategorie_Base : public TXiBri<TypeInternetCategorie> {
  KOL_CLASSE(TXiInternetCategorie_Base, TXiClientServeur_)
  explicit TXiInternetCategorie_Base(TXiFichierExterne* AFichiersExternes);
  void DeclarerReferencements() override;
  // The filter of the origin index: only the predefined categories.
  virtual bool EstCategoriePredefinie(const TypeInternetCategorie& ACategorie) const = 0;
  TIndexComparaison<TypeInternetCategorie>* TriNom;
  TIndexComparaison<TypeInternetCategorie>* TriFichierExterne;

protected:
  TXiFichierExterne* FFichiersExternes;
};

class TXiInternetCategorie : public TXiInternetCategorie_Base {
  KOL_CLASSE(TXiInternetCategorie, TXiInternetCategorie_Base)
  using TXiInternetCategorie_Base::TXiInternetCategorie_Base;
  bool EstCategoriePredefinie(const TypeInternetCategorie& ACategorie) const override;
  // Only a live category of a user.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;
  void InitialiserEnregistrementType(TypeInternetCategorie& AEnregistrement) override;
};

} // namespace kol
