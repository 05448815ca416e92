#include "data/tables/schoollife/TableBri_ObjetDossier.h"
#include "core/text/Utilitaires.h"

namespace kol {

KOL_RS(TableBri_ObjetDossier_RS_EnvoiCourrier, u"Envoi courrier");
KOL_RS(TableBri_ObjetDossier_RS_AccidentParent, u"Accident d'un parent");
KOL_RS(TableBri_ObjetDossier_RS_DecesFratrie, u"Décès dans la fratrie");
KOL_RS(TableBri_ObjetDossier_RS_DecesParent, u"Décès d'un parent");
KOL_RS(TableBri_ObjetDossier_RS_Demenagement, u"Déménagement");
KOL_RS(TableBri_ObjetDossier_RS_Divorce, u"Divorce/Séparation");
KOL_RS(TableBri_ObjetDossier_RS_MaladieParent, u"Maladie d'un parent");
KOL_RS(TableBri_ObjetDossier_RS_Accident, u"Accident");
KOL_RS(TableBri_ObjetDossier_RS_LongueMaladie, u"Longue maladie");
KOL_RS(TableBri_ObjetDossier_RS_Hospitalisation, u"Hospitalisation");
KOL_RS(TableBri_ObjetDossier_RS_ViolencePhysique, u"Violence physique");
KOL_RS(TableBri_ObjetDossier_RS_Insulte, u"Insulte");
KOL_RS(TableBri_ObjetDossier_RS_Degradation, u"Dégradation");
KOL_RS(TableBri_ObjetDossier_RS_Incivisme, u"Incivisme");
KOL_RS(TableBri_ObjetDossier_RS_Dissipation, u"Dissipation");
KOL_RS(TableBri_ObjetDossier_RS_EnvoiFax, u"Envoi fax");
KOL_RS(TableBri_ObjetDossier_RS_VisiteEntreprise, u"Visite entreprise");
KOL_RS(TableBri_ObjetDossier_RS_AppelTelephonique, u"Appel téléphonique");
KOL_RS(TableBri_ObjetDossier_RS_Autres, u"Autres");

KOL_TABLE_BRI_INSTANCIEE(TypeObjetDossier)

TXiObjetDossier::TXiObjetDossier()
{
  TriCategorieLibelle = DeclarerIndex(true, {"GenreCategorieDossier", "Libelle"});
  DeclarerOrigineCreation();
}

void TXiObjetDossier::InitialiserEnregistrementType(TypeObjetDossier& AEnregistrement)
{
  AEnregistrement = TypeObjetDossier{};
  AEnregistrement.Couleur = cCouleurParDefaut;
}

bool TXiObjetDossier::DossierObligatoire(uint32_t ANumero) const
{
  const TypeObjetDossier* o = EnregistrementType(ANumero);
  return o && o->DossierObligatoire;
}

uint32_t TXiObjetDossier::NumeroParCategorieEtLibelle(TypeGenreCategorieDossier ACategorie, const QString& ALibelle,
                                                      bool AApproximatif)
{
  TypeObjetDossier clef;
  clef.GenreCategorieDossier = ACategorie;
  if (!AApproximatif) {
    clef.Libelle = ALibelle;
    return TriCategorieLibelle->Chercher(clef, 2);
  }
  clef.Libelle = ReplierAscii(ALibelle);
  const uint32_t numero = TriCategorieLibelle->NumeroALaPlace(clef, 2);
  const TypeObjetDossier* o = EnregistrementType(numero);
  return o && MemesSansAccents(o->Libelle, ALibelle, TypeRognage::Rogner) ? numero : 0;
}

uint32_t TGestionnaireArticlesInitiauxObjetDossier::AssurerObjet(const TypeObjetDossier& AModele, bool ARechercheSeule)
{
  uint32_t numero = FTable->ArticleDOrigine(AModele.OrigineCreation);
  if (numero == 0) numero = FTable->TriCategorieLibelle->Chercher(AModele, 2);
  if (numero == 0 && !ARechercheSeule) {
    TypeObjetDossier o = AModele;
    try {
      numero = FTable->CreerArticle(o);
    } catch (const Exception&) {
      // the other objects are still made
    }
  }
  return numero;
}

void TGestionnaireArticlesInitiauxObjetDossier::GererArticlesStandards(bool ARechercheSeule)
{
  TypeObjetDossier o;
  FTable->InitialiserEnregistrementType(o);
  o.OrigineCreation = TypeOrigineCreationObjetDossier::OCOD_Pre_Stage_EnvoieCourrier;
  o.GenreCategorieDossier = TypeGenreCategorieDossier::CD_Stage;
  o.Libelle = ChargerChaineRessource(TableBri_ObjetDossier_RS_EnvoiCourrier);
  o.Couleur = 0x808000;
  FTable->SetNumeroObjetEnvoiCourrier(AssurerObjet(o, ARechercheSeule));
}

void TGestionnaireArticlesInitiauxObjetDossier::CreerArticlesSiTableVide(int32_t ANombreArticles)
{
  if (ANombreArticles != 0) return;
  using enum TypeOrigineCreationObjetDossier;
  using enum TypeGenreCategorieDossier;
  struct Exemple {
    TypeOrigineCreationObjetDossier Origine;
    const TChaineRessource& Libelle;
    TypeGenreCategorieDossier Categorie;
    int32_t Couleur;
    bool Obligatoire;
  };
  const Exemple exemples[] = {
      {OCOD_Expl_Social_AccidentParent, TableBri_ObjetDossier_RS_AccidentParent, CD_Social, 0xFFFFFF, false},
      {OCOD_Expl_Social_DecesFratrie, TableBri_ObjetDossier_RS_DecesFratrie, CD_Social, 0xFFFFFF, false},
      {OCOD_Expl_Social_DecesPArent, TableBri_ObjetDossier_RS_DecesParent, CD_Social, 0xFFFFFF, false},
      {OCOD_Expl_Social_Demenagement, TableBri_ObjetDossier_RS_Demenagement, CD_Social, 0xFFFFFF, false},
      {OCOD_Expl_Social_Divorce, TableBri_ObjetDossier_RS_Divorce, CD_Social, 0xFFFFFF, false},
      {OCOD_Expl_Social_MaladieParent, TableBri_ObjetDossier_RS_MaladieParent, CD_Social, 0xFFFFFF, false},
      {OCOD_Expl_Sante_Accident, TableBri_ObjetDossier_RS_Accident, CD_Sante, 0xFFFFFF, false},
      {OCOD_Expl_Sante_Maladie, TableBri_ObjetDossier_RS_LongueMaladie, CD_Sante, 0xFFFFFF, false},
      {OCOD_Expl_Sante_Hospitalisation, TableBri_ObjetDossier_RS_Hospitalisation, CD_Sante, 0xFFFFFF, false},
      {OCOD_Expl_Comportement_ViolencePhysique, TableBri_ObjetDossier_RS_ViolencePhysique, CD_Comportement, 0x0000FF,
       true},
      {OCOD_Expl_Comportement_Insulte, TableBri_ObjetDossier_RS_Insulte, CD_Comportement, 0xFF0000, true},
      {OCOD_Expl_Comportement_Degradation, TableBri_ObjetDossier_RS_Degradation, CD_Comportement, 0x00FFFF, true},
      {OCOD_Expl_Comportement_Incivisme, TableBri_ObjetDossier_RS_Incivisme, CD_Comportement, 0x008000, false},
      {OCOD_Expl_Comportement_Dissipation, TableBri_ObjetDossier_RS_Dissipation, CD_Comportement, 0x808000, false},
      {OCOD_Expl_Stage_EnvoiFax, TableBri_ObjetDossier_RS_EnvoiFax, CD_Stage, 0x808000, false},
      {OCOD_Expl_Stage_VisiteEntreprise, TableBri_ObjetDossier_RS_VisiteEntreprise, CD_Stage, 0x808000, false},
      {OCOD_Expl_Stage_AppelTel, TableBri_ObjetDossier_RS_AppelTelephonique, CD_Stage, 0x808000, false},
      {OCOD_Expl_Stage_Autres, TableBri_ObjetDossier_RS_Autres, CD_Stage, 0x808000, false}};
  for (const Exemple& e : exemples) {
    TypeObjetDossier o;
    FTable->InitialiserEnregistrementType(o);
    o.OrigineCreation = e.Origine;
    o.GenreCategorieDossier = e.Categorie;
    o.Libelle = ChargerChaineRessource(e.Libelle);
    o.Couleur = e.Couleur;
    o.DossierObligatoire = e.Obligatoire;
    AssurerObjet(o, false);
  }
}

} // namespace kol
