#include "data/tables/TableBri_AutorisationProfesseur.h"
#include "core/object/Format.h"
#include "core/values/Comparateurs.h"

namespace kol {

KOL_RS(TableBri_AutorisationProfesseur_RS_Profil1, u"Profil 1");
KOL_RS(TableBri_AutorisationProfesseur_RS_Profil2, u"Profil 2");
KOL_RS(TableBri_AutorisationProfesseur_RS_ProfilNonConverti_SS,
       u"Le profil d'autorisation \"%s\" d'une version précédente n'a pas pu être converti : %s");
KOL_RS(TableBri_AutorisationProfesseur_RS_BlocZrtInvalide_D, u"le bloc des droits d'emploi du temps compte %d octets.");

KOL_TABLE_BRI_INSTANCIEE(TypeAutorisationProfesseur)

namespace {

using enum TypeOrigineCreationAutorisationProfesseur;

bool EstPredefini(TypeOrigineCreationAutorisationProfesseur AOrigine)
{
  return AOrigine == OCAPr_Pre_Profil1 || AOrigine == OCAPr_Pre_Profil2;
}

// What a new profile grants in both teacher-mode records.
void InitialiserModeEnseignant(TypeAutorisationModeEnseignant& AMode)
{
  AMode.SaisieNotes = true;
  AMode.AccesAssistantSaisie = true;
  AMode.AutCahierDeTexte.SaisieCahierDeTexte = true;
  AMode.AutCahierDeTexte.JoindreDocument = true;
  AMode.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  AMode.AccesNotesEtDevoirs = true;
  AMode.ModifierFicheService = true;
  TypeAutorisationCompetence& c = AMode.AutCompetence;
  for (bool* saisie : {&c.SaisirCompetences, &c.SaisirPilier1, &c.SaisirNiveauA2, &c.SaisirPilier3, &c.SaisirPilier4,
                       &c.SaisirPilier5, &c.SaisirPilier6, &c.SaisirPilier7, &c.SaisirPilierPerso})
    *saisie = true;
  c.SaisirEvaluations = true;
}

} // namespace

TXiAutorisationProfesseur_Base::TXiAutorisationProfesseur_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
}

void TXiAutorisationProfesseur::InitialiserEnregistrementType(TypeAutorisationProfesseur& AEnregistrement)
{
  TXiAutorisationProfesseur_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.OrigineCreation = OCAPr_Utilisateur;
  TypeAutorisationMarvik& marvik = AEnregistrement.AutMarvik;
  marvik.SaisieNotes = true;
  marvik.CreationSousService = true;
  marvik.AccesAssistantSaisie = true;
  marvik.AccesCorrecteurOrthographique = true;
  TypeAutorisationModeEnseignant& mode = AEnregistrement.AutModeEnseignant;
  InitialiserModeEnseignant(mode);
  mode.CreationSousService = true;
  mode.AccesPhotoEleve = true;
  mode.AccesCorrecteurOrthographique = true;
  mode.AutProfPrincipal.ModifPhotoEleve = true;
  InitialiserModeEnseignant(AEnregistrement.AutInternet);
  AEnregistrement.DeconnexionAuto = true;
  AEnregistrement.DelaiDeconnexion = cDelaiDeconnexionParDefaut;
}

bool TXiAutorisationProfesseur::ArticleModifiable(uint32_t ANumero)
{
  const TypeAutorisationProfesseur* p = EnregistrementType(ANumero);
  return p && !EstPredefini(p->OrigineCreation);
}

bool TXiAutorisationProfesseur::ArticleSupprimable(uint32_t ANumero)
{
  return ArticleModifiable(ANumero);
}

uint32_t TXiAutorisationProfesseur::NumeroParLibelle(const QString& ALibelle)
{
  TypeAutorisationProfesseur clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef);
}

uint32_t TXiAutorisationProfesseur::ProfilPredefini(TypeOrigineCreationAutorisationProfesseur AOrigine) const
{
  return EstPredefini(AOrigine) ? ArticleDOrigine(AOrigine) : 0;
}

void TXiAutorisationProfesseur::EffacerSaisiesPiliers(TypeAutorisationCompetence& ACompetence)
{
  TypeAutorisationCompetence& c = ACompetence;
  for (bool* saisie : {&c.SaisirCompetences, &c.SaisirPilier1, &c.SaisirNiveauA2, &c.SaisirPilier3, &c.SaisirPilier4,
                       &c.SaisirPilier5, &c.SaisirPilier6, &c.SaisirPilier7, &c.SaisirPilierPerso})
    *saisie = false;
}

TypeOrigineCreationAutorisationProfesseur TXiAutorisationProfesseur::OrigineDepuisLibelle(const QString& ALibelle)
{
  int32_t r = 0;
  if (!ComparerTextes(ALibelle, QStringLiteral("Profil 1"), r)) return OCAPr_Pre_Profil1;
  if (!ComparerTextes(ALibelle, QStringLiteral("Profil 2"), r)) return OCAPr_Pre_Profil2;
  return OCAPr_Utilisateur;
}

void TXiAutorisationProfesseur::TerminerProfilAncien(const TypeProfilProfesseurAncien& AProfil,
                                                     TypeAutorisationProfesseur& AProfilConverti)
{
  // a block of another size would be read past its end by the timetable rights' migration
  const qsizetype taille = AProfil.AutZrt.size();
  if (taille != 0 && taille != cTailleBlocZrt)
    throw EExceptionProfilNonConverti(
        Format(TableBri_AutorisationProfesseur_RS_ProfilNonConverti_SS,
               {AProfil.Libelle, Format(TableBri_AutorisationProfesseur_RS_BlocZrtInvalide_D, {int32_t(taille)})}));
  AProfilConverti.Libelle = AProfil.Libelle;
  AProfilConverti.OrigineCreation = OrigineDepuisLibelle(AProfil.Libelle);
  ConvertirAutorisationMarvik(AProfil.AutMarvik, AProfilConverti.AutMarvik);
  AProfilConverti.AutZrt.assign(AProfil.AutZrt.begin(), AProfil.AutZrt.end());
  AProfilConverti.DeconnexionAuto = AProfil.DeconnexionAuto.value_or(true);
  AProfilConverti.DelaiDeconnexion = AProfil.DelaiDeconnexion.value_or(cDelaiDeconnexionParDefaut);
  AProfilConverti.OngletsPublies = {};
}

void TGestionnaireArticlesInitiauxAutorisationProfesseur::GererArticlesFixes(bool ARechercheSeule)
{
  if (ARechercheSeule) return;
  struct Integre {
    TypeOrigineCreationAutorisationProfesseur Origine;
    const TChaineRessource& Libelle;
  };
  const Integre integres[] = {{OCAPr_Pre_Profil1, TableBri_AutorisationProfesseur_RS_Profil1},
                              {OCAPr_Pre_Profil2, TableBri_AutorisationProfesseur_RS_Profil2}};
  for (const Integre& i : integres) {
    if (FTable->ProfilPredefini(i.Origine) != 0) continue;
    const QString libelle = ChargerChaineRessource(i.Libelle);
    try {
      TypeAutorisationProfesseur p;
      if (const uint32_t homonyme = FTable->NumeroParLibelle(libelle)) {
        FTable->LireArticle(homonyme, p);
        p.OrigineCreation = i.Origine;
        FTable->ModifierArticle(homonyme, p);
      } else {
        FTable->InitialiserEnregistrementType(p);
        p.OrigineCreation = i.Origine;
        p.Libelle = libelle;
        FTable->CreerArticle(p);
      }
    } catch (const Exception&) {
      // the other profile is still made
    }
  }
}

} // namespace kol
