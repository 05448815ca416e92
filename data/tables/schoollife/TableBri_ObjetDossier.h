#pragma once
// The objects of pupil files, filed by category; they are also the reasons given for punishments and sanctions.
// The built-in internship object "Envoi courrier" cannot be changed; a new base also receives eighteen examples.
#include "core/object/Ressources.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreCategorieDossier.h"

namespace kol {

KOL_RS_DECLARER(TableBri_ObjetDossier_RS_EnvoiCourrier);

KOL_ENUMERATION(TypeOrigineCreationObjetDossier, uint8_t,
                (
                    OCOD_Utilisateur)(OCOD_Pre_Stage_EnvoieCourrier)(OCOD_Expl_Stage_EnvoiFax)(OCOD_Expl_Stage_VisiteEntreprise)(OCOD_Expl_Stage_AppelTel)(OCOD_Expl_Stage_Autres)(OCOD_Expl_Social_AccidentParent)(OCOD_Expl_Social_DecesFratrie)(OCOD_Expl_Social_DecesPArent)(OCOD_Expl_Social_Demenagement)(OCOD_Expl_Social_Divorce)(OCOD_Expl_Social_MaladieParent)(OCOD_Expl_Sante_Accident)(OCOD_Expl_Sante_Maladie)(OCOD_Expl_Sante_Hospitalisation)(OCOD_Expl_Comportement_ViolencePhysique)(OCOD_Expl_Comportement_Insulte)(OCOD_Expl_Comportement_Degradation)(OCOD_Expl_Comportement_Incivisme)(OCOD_Expl_Comportement_Dissipation))

struct TypeObjetDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationObjetDossier OrigineCreation = TypeOrigineCreationObjetDossier::OCOD_Utilisateur;
  TypeGenreCategorieDossier GenreCategorieDossier = TypeGenreCategorieDossier::CD_Comportement;
  QString Libelle;                 // unique within the category
  bool DossierObligatoire = false; // a punishment or sanction for this reason needs a pupil file
  int32_t Couleur = 0;             // 0x00BBGGRR
};
KOL_DECRIRE_ENREGISTREMENT(TypeObjetDossier,
                           (Ident)(OrigineCreation)(GenreCategorieDossier)(Libelle)(DossierObligatoire)(Couleur))
KOL_TABLE_BRI_EXTERNE(TypeObjetDossier)

class TXiObjetDossier : public TXiBri<TypeObjetDossier> {
  KOL_CLASSE(TXiObjetDossier, TXiClientServeur_)
  static constexpr int32_t cCouleurParDefaut = 0xFFFFFF;

  TXiObjetDossier();
  // White, at the user's origin.
  void InitialiserEnregistrementType(TypeObjetDossier& AEnregistrement) override;
  // Only the built-in "Envoi courrier" is kept from changes.
  bool ArticleModifiable(uint32_t ANumero) override { return ANumero != NumeroObjetEnvoiCourrier(); }
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != NumeroObjetEnvoiCourrier(); }

  // Kept by the initial-articles manager; 0 when none (and after Vider).
  uint32_t NumeroObjetEnvoiCourrier() const { return ArticleReserve(); }
  void SetNumeroObjetEnvoiCourrier(uint32_t ANumero) { RetenirArticle(ANumero); }

  bool DossierObligatoire(uint32_t ANumero) const;
  // AApproximatif: the article at the place of the label's ASCII fold, kept when its label equals the given one
  // (both trimmed) ignoring case and accents; its category is not compared again.
  uint32_t NumeroParCategorieEtLibelle(TypeGenreCategorieDossier ACategorie, const QString& ALibelle,
                                       bool AApproximatif);

  TIndexComparaison<TypeObjetDossier>* TriCategorieLibelle;
};

// Makes sure of the built-in "Envoi courrier" (kept by the table), and on a table that was empty of the examples.
class TGestionnaireArticlesInitiauxObjetDossier : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxObjetDossier, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxObjetDossier(TXiObjetDossier* ATable) : FTable(ATable) {}
  void GererArticlesStandards(bool ARechercheSeule) override;
  void CreerArticlesSiTableVide(int32_t ANombreArticles) override;

private:
  // Found by origin, else by category and label; made when missing unless ARechercheSeule.
  uint32_t AssurerObjet(const TypeObjetDossier& AModele, bool ARechercheSeule);
  TXiObjetDossier* FTable;
};

} // namespace kol
