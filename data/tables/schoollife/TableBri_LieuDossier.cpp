#include "data/tables/schoollife/TableBri_LieuDossier.h"

namespace kol {

KOL_RS(TableBri_LieuDossier_RS_Etablissement, u"L'établissement");
KOL_RS(TableBri_LieuDossier_RS_CoursRecreation, u"Cours de récréation");
KOL_RS(TableBri_LieuDossier_RS_SalleClasse, u"Salle de classe");
KOL_RS(TableBri_LieuDossier_RS_Gymnase, u"Gymnase");
KOL_RS(TableBri_LieuDossier_RS_SalleRetenue, u"Salle de retenue");
KOL_RS(TableBri_LieuDossier_RS_Maison, u"Maison");
KOL_RS(TableBri_LieuDossier_RS_College, u"Au collège");
KOL_RS(TableBri_LieuDossier_RS_Lycee, u"Au lycée");
KOL_RS(TableBri_LieuDossier_RS_Entreprise, u"En entreprise");

KOL_TABLE_BRI_INSTANCIEE(TypeLieuDossier)

TXiLieuDossier::TXiLieuDossier()
{
  TriGenreNom = DeclarerIndex(true, {"GenreLieu", "Nom"});
  DeclarerOrigineCreation();
}

void TGestionnaireArticlesInitiauxLieuDossier::CreerArticlesSiTableVide(int32_t ANombreArticles)
{
  if (ANombreArticles != 0) return;
  using enum TypeOrigineCreationLieuDossier;
  using enum TypeGenreLieuDossier;
  struct Exemple {
    TypeOrigineCreationLieuDossier Origine;
    TypeGenreLieuDossier Genre;
    const TChaineRessource& Nom;
  };
  const Exemple exemples[] = {
      {OCLD_Expl_VieScolaire_Etablissement, LD_VieScolaire, TableBri_LieuDossier_RS_Etablissement},
      {OCLD_Expl_VieScolaire_CoursRecreation, LD_VieScolaire, TableBri_LieuDossier_RS_CoursRecreation},
      {OCLD_Expl_VieScolaire_SalleClasse, LD_VieScolaire, TableBri_LieuDossier_RS_SalleClasse},
      {OCLD_Expl_VieScolaire_Gymnase, LD_VieScolaire, TableBri_LieuDossier_RS_Gymnase},
      {OCLD_Expl_VieScolaire_SalleRetenue, LD_VieScolaire, TableBri_LieuDossier_RS_SalleRetenue},
      {OCLD_Expl_VieScolaire_Maison, LD_VieScolaire, TableBri_LieuDossier_RS_Maison},
      {OCLD_Expl_Stage_College, LD_Stage, TableBri_LieuDossier_RS_College},
      {OCLD_Expl_Stage_Lycee, LD_Stage, TableBri_LieuDossier_RS_Lycee},
      {OCLD_Expl_Stage_Entreprise, LD_Stage, TableBri_LieuDossier_RS_Entreprise}};
  for (const Exemple& e : exemples) {
    if (FTable->ArticleDOrigine(e.Origine) != 0) continue;
    TypeLieuDossier l;
    FTable->InitialiserEnregistrementType(l);
    l.GenreLieu = e.Genre;
    l.Nom = ChargerChaineRessource(e.Nom);
    const uint32_t existant = FTable->TriGenreNom->Chercher(l);
    l.OrigineCreation = e.Origine;
    try {
      if (existant != 0) {
        l.Ident = FTable->EnregistrementType(existant)->Ident;
        FTable->ModifierArticle(existant, l);
      } else
        FTable->CreerArticle(l);
    } catch (const Exception&) {
      // the next examples are still made
    }
  }
}

} // namespace kol
