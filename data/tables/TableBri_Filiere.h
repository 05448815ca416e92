#pragma once
// The streams of the ministry's statistics and surveys: forty built-in ones known by their ministry labels, and the
// streams a school adds.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreFiliere.h"
#include <array>
#include <vector>

namespace kol {

// clang-format off
KOL_ENUMERATION(TypeOrigineCreationFiliere, uint8_t, (OCF_Utilisateur)(OCF_Pre_College_6eme)(OCF_Pre_College_5eme)(OCF_Pre_College_4eme)(OCF_Pre_College_3eme)(OCF_Pre_College_Autres)(OCF_Pre_College_Segpa)(OCF_Pre_Lycee_2ndDetermination)(OCF_Pre_Lycee_Autres2nd)(OCF_Pre_Lycee_1ereS)(OCF_Pre_Lycee_1ereL)(OCF_Pre_Lycee_1ereES)(OCF_Pre_Lycee_1ereSTI)(OCF_Pre_Lycee_1ereSTL)(OCF_Pre_Lycee_1ereSMS)(OCF_Pre_Lycee_1ereSTT)(OCF_Pre_Lycee_Autres1ereTechno)(OCF_Pre_Lycee_1ereAdaptation)(OCF_Pre_Lycee_TerS)(OCF_Pre_Lycee_TerL)(OCF_Pre_Lycee_TerES)(OCF_Pre_Lycee_TerSTI)(OCF_Pre_Lycee_TerSTL)(OCF_Pre_Lycee_TerSMS)(OCF_Pre_Lycee_TerSTT)(OCF_Pre_Lycee_AutresTerTechno)(OCF_Pre_Pro_CAP1Production)(OCF_Pre_Pro_CAP1Services)(OCF_Pre_Pro_CAP2Production)(OCF_Pre_Pro_CAP2Services)(OCF_Pre_Pro_2ndProBEPProduction)(OCF_Pre_Pro_2ndProBEPServices)(OCF_Pre_Pro_TerProBEPProduction)(OCF_Pre_Pro_TerProBEPServices)(OCF_Pre_Pro_1ereProBacProduction)(OCF_Pre_Pro_1ereProBacServices)(OCF_Pre_Pro_TerProBacProproduction)(OCF_Pre_Pro_TerProBacServices)(OCF_Pre_Pro_4emeTechno)(OCF_Pre_Pro_3emeTechno)(OCF_Pre_Pro_AutresPro))
// clang-format on

struct TypeFiliere {
  uint32_t Ident = 0;
  TypeOrigineCreationFiliere OrigineCreation = TypeOrigineCreationFiliere::OCF_Utilisateur;
  TypeGenreFiliere Genre = TypeGenreFiliere::College;
  QString LibelleCourt;
  QString LibelleLong;
  bool Visible = false; // offered in lists
};
KOL_DECRIRE_ENREGISTREMENT(TypeFiliere, (Ident)(OrigineCreation)(Genre)(LibelleCourt)(LibelleLong)(Visible))
KOL_TABLE_BRI_EXTERNE(TypeFiliere)

// The ministry label of each built-in stream, by origin 1 to 40.
const std::array<const char16_t*, 40>& LibellesMinisterielsFilieres();

class TXiFiliere_Base : public TXiBri<TypeFiliere> {
  KOL_CLASSE(TXiFiliere_Base, TXiClientServeur_)
  TXiFiliere_Base();
  TIndexComparaison<TypeFiliere>* TriGenreLibelle;
};

class TXiFiliere : public TXiFiliere_Base {
  KOL_CLASSE(TXiFiliere, TXiFiliere_Base)
  void InitialiserEnregistrementType(TypeFiliere& AEnregistrement) override;
  // Only a live stream of the user's origin.
  bool ArticleModifiable(uint32_t ANumero) override { return ArticleSupprimable(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override;

  void FilieresDuGenre(TypeGenreFiliere AGenre, std::vector<uint32_t>& AListe);
  QString LibelleCourtDeFiliere(uint32_t AFiliere) const;
  // Blanks and control characters at both ends left out, compared ignoring case; OCF_Utilisateur when none.
  static TypeOrigineCreationFiliere OrigineDeLibelleMinisteriel(const QString& ALibelle);
};

// Finds or (on a new base) creates the forty built-in streams, under their ministry labels.
class TGestionnaireArticlesInitiauxFiliere : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxFiliere, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxFiliere(TXiFiliere* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiFiliere* FTable;
};

} // namespace kol
