#pragma once
// The places where the events of pupil files happen; a new base receives nine examples.
#include "core/object/Ressources.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"

namespace kol {

KOL_ENUMERATION(TypeGenreLieuDossier, uint8_t, (LD_Stage)(LD_VieScolaire))

KOL_ENUMERATION(
    TypeOrigineCreationLieuDossier, uint8_t,
    (OCLD_Utilisateur)(OCLD_Expl_VieScolaire_Etablissement)(OCLD_Expl_VieScolaire_CoursRecreation)(OCLD_Expl_VieScolaire_SalleClasse)(OCLD_Expl_VieScolaire_Gymnase)(OCLD_Expl_VieScolaire_SalleRetenue)(OCLD_Expl_VieScolaire_Maison)(OCLD_Expl_Stage_College)(OCLD_Expl_Stage_Lycee)(OCLD_Expl_Stage_Entreprise))

struct TypeLieuDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationLieuDossier OrigineCreation = TypeOrigineCreationLieuDossier::OCLD_Utilisateur;
  TypeGenreLieuDossier GenreLieu = TypeGenreLieuDossier::LD_Stage;
  QString Nom;
};
KOL_DECRIRE_ENREGISTREMENT(TypeLieuDossier, (Ident)(OrigineCreation)(GenreLieu)(Nom))
KOL_TABLE_BRI_EXTERNE(TypeLieuDossier)

class TXiLieuDossier : public TXiBri<TypeLieuDossier> {
  KOL_CLASSE(TXiLieuDossier, TXiClientServeur_)
  TXiLieuDossier();
  // The examples are the user's to change like any other place.
  bool ArticleModifiable(uint32_t) override { return true; }
  bool ArticleSupprimable(uint32_t) override { return true; }
  TIndexComparaison<TypeLieuDossier>* TriGenreNom;
};

// On a table that was empty, makes sure of the example places (found by origin, else by kind and name).
class TGestionnaireArticlesInitiauxLieuDossier : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxLieuDossier, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxLieuDossier(TXiLieuDossier* ATable) : FTable(ATable) {}
  void CreerArticlesSiTableVide(int32_t ANombreArticles) override;

private:
  TXiLieuDossier* FTable;
};

} // namespace kol
