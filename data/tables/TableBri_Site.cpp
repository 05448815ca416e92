#include "data/tables/TableBri_Site.h"

namespace kol {

KOL_RS(NetTableBri_Site_RS_SiteParDefaut, u"Principal");

KOL_TABLE_BRI_INSTANCIEE(TypeSite)

TXiSite_Base::TXiSite_Base()
{
  TriNom = DeclarerIndex(true, {"Nom"});
  DeclarerOrigineCreation();
}

void TGestionnaireArticlesInitiauxSite::GererArticlesFixes(bool ASansCreation)
{
  uint32_t numero = FTable->ArticleDOrigine(TypeOrigineCreationSite::OCS_Pre_Principal);
  if (numero == 0 && !ASansCreation) {
    TypeSite s;
    FTable->InitialiserEnregistrementType(s);
    s.Nom = ChargerChaineRessource(NetTableBri_Site_RS_SiteParDefaut);
    s.Couleur = TXiSite::cCouleurParDefaut;
    s.OrigineCreation = TypeOrigineCreationSite::OCS_Pre_Principal;
    try {
      numero = FTable->CreerArticle(s);
    } catch (const Exception&) {
      // a user's site holds the name: no main site
    }
  }
  FTable->FixerSitePrincipal(numero);
}

} // namespace kol
