#include "data/tables/schoollife/TableBri_ActeurDossier.h"

namespace kol {

KOL_RS(TableBri_ActeurDossier_RS_LEleve, u"L'élève");
KOL_RS(TableBri_ActeurDossier_RS_UnProfesseur, u"Un professeur");
KOL_RS(TableBri_ActeurDossier_RS_UnAutreEleve, u"Un autre élève");

KOL_TABLE_BRI_INSTANCIEE(TypeActeurDossier)

TXiActeurDossier::TXiActeurDossier()
{
  TriNom = DeclarerIndex(true, {"Nom"});
  DeclarerOrigineCreation();
}

void TGestionnaireArticlesInitiauxActeurDossier::CreerArticlesSiTableVide(int32_t ANombreArticles)
{
  if (ANombreArticles != 0) return;
  using enum TypeOrigineCreationActeurDossier;
  const std::pair<TypeOrigineCreationActeurDossier, const TChaineRessource*> exemples[] = {
      {OCAD_Expl_LEleve, &TableBri_ActeurDossier_RS_LEleve},
      {OCAD_Expl_UnProfesseur, &TableBri_ActeurDossier_RS_UnProfesseur},
      {OCAD_Expl_UnAutreEleve, &TableBri_ActeurDossier_RS_UnAutreEleve}};
  for (const auto& [origine, nom] : exemples) {
    if (FTable->ArticleDOrigine(origine) != 0) continue;
    TypeActeurDossier a;
    FTable->InitialiserEnregistrementType(a);
    a.Nom = ChargerChaineRessource(*nom);
    const uint32_t existant = FTable->TriNom->Chercher(a);
    a.OrigineCreation = origine;
    try {
      if (existant != 0) {
        a.Ident = FTable->EnregistrementType(existant)->Ident;
        FTable->ModifierArticle(existant, a);
      } else
        FTable->CreerArticle(a);
    } catch (const Exception&) {
      // the next examples are still made
    }
  }
}

} // namespace kol
