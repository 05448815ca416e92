#pragma once
// The sites a school teaches on; the main one is remembered and may not be deleted.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"

namespace kol {

KOL_RS_DECLARER(NetTableBri_Site_RS_SiteParDefaut);

KOL_ENUMERATION(TypeOrigineCreationSite, uint8_t, (OCS_Utilisateur)(OCS_Pre_Principal))

struct TypeSite {
  uint32_t Ident = 0;
  TypeOrigineCreationSite OrigineCreation = TypeOrigineCreationSite::OCS_Utilisateur;
  QString Nom;         // unique
  int32_t Couleur = 0; // 0x00BBGGRR
};
KOL_DECRIRE_ENREGISTREMENT(TypeSite, (Ident)(OrigineCreation)(Nom)(Couleur))
KOL_TABLE_BRI_EXTERNE(TypeSite)

class TXiSite_Base : public TXiBri<TypeSite> {
  KOL_CLASSE(TXiSite_Base, TXiClientServeur_)
  TXiSite_Base();
  TIndexComparaison<TypeSite>* TriNom;
};

class TXiSite : public TXiSite_Base {
  KOL_CLASSE(TXiSite, TXiSite_Base)
  static constexpr int32_t cCouleurParDefaut = 0x00C0C0C0; // light grey

  // Every site may be renamed; the main one may not be deleted.
  bool ArticleModifiable(uint32_t) override { return true; }
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero == 0 || ANumero != SitePrincipal(); }

  uint32_t SitePrincipal() const { return ArticleReserve(); }
  void FixerSitePrincipal(uint32_t ANumero) { RetenirArticle(ANumero); }
};

// Finds, or on a new base makes, the main site "Principal", and remembers it.
class TGestionnaireArticlesInitiauxSite : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxSite, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxSite(TXiSite* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiSite* FTable;
};

} // namespace kol
