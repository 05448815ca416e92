#pragma once
// The actors of pupil files (victims and witnesses); a new base receives three examples.
#include "core/object/Ressources.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"

namespace kol {

KOL_RS_DECLARER(TableBri_ActeurDossier_RS_LEleve);
KOL_RS_DECLARER(TableBri_ActeurDossier_RS_UnProfesseur);
KOL_RS_DECLARER(TableBri_ActeurDossier_RS_UnAutreEleve);

KOL_ENUMERATION(TypeOrigineCreationActeurDossier, uint8_t,
                (OCAD_Utilisateur)(OCAD_Expl_LEleve)(OCAD_Expl_UnProfesseur)(OCAD_Expl_UnAutreEleve))

struct TypeActeurDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationActeurDossier OrigineCreation = TypeOrigineCreationActeurDossier::OCAD_Utilisateur;
  QString Nom;
};
KOL_DECRIRE_ENREGISTREMENT(TypeActeurDossier, (Ident)(OrigineCreation)(Nom))
KOL_TABLE_BRI_EXTERNE(TypeActeurDossier)

class TXiActeurDossier : public TXiBri<TypeActeurDossier> {
  KOL_CLASSE(TXiActeurDossier, TXiClientServeur_)
  TXiActeurDossier();
  // The examples are the user's to change like any other actor.
  bool ArticleModifiable(uint32_t) override { return true; }
  bool ArticleSupprimable(uint32_t) override { return true; }
  TIndexComparaison<TypeActeurDossier>* TriNom;
};

// On a table that was empty, makes sure of the three example actors (found by origin, else by name).
class TGestionnaireArticlesInitiauxActeurDossier : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxActeurDossier, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxActeurDossier(TXiActeurDossier* ATable) : FTable(ATable) {}
  void CreerArticlesSiTableVide(int32_t ANombreArticles) override;

private:
  TXiActeurDossier* FTable;
};

} // namespace kol
