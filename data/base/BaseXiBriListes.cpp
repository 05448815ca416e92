#include "data/base/BaseXiBriListes.h"
#include "data/tables/TableBri_Calendrier.h"
#include "data/tables/TableBri_JourFerie.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableCP_ReriRuz.h"
#include "data/tables/GestionnairesArticlesInitiaux_Structure.h"
#include "data/tables/TableBri_Contrat.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/TableBri_DisciplineGEP.h"
#include "data/tables/TableBri_Discipline.h"
#include "data/tables/TableBri_DivisionGEP.h"
#include "data/tables/TableBri_MEFGEP.h"
#include "data/tables/TableBri_MEFStat4GEP.h"
#include "data/tables/TableBri_ProfesseurGEP.h"
#include "data/tables/TableBri_CoordonneesMemoire.h"
#include "data/tables/TableBri_Departement.h"
#include "data/tables/TableBri_Entete.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_GenreEtablissement.h"
#include "data/tables/TableBri_MaquetteReleve.h"
#include "data/tables/TableBri_Pays.h"
#include "data/tables/TableBri_Ville.h"
#include "data/tables/TableBri_Zone.h"
#include "data/tables/TableBri_AutorisationProfesseur.h"
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_InspecteurPedagogique.h"
#include "data/tables/TableBri_CompagnieAssurance.h"
#include "data/tables/TableBri_ContraintesClasse.h"
#include "data/tables/TableBri_ContraintesProfesseur.h"
#include "data/tables/TableBri_DossierMedical.h"
#include "data/tables/TableBri_ExamenScolaire.h"
#include "data/tables/TableBri_Filiere.h"
#include "data/tables/TableBri_FonctionProf.h"
#include "data/tables/TableBri_Grade.h"
#include "data/tables/TableBri_ModaliteAffectation.h"
#include "data/tables/TableBri_ModaliteService.h"
#include "data/tables/TableBri_MotifDeSortie.h"
#include "data/tables/TableBri_NatureSupport.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_PilierDeCompetence.h"
#include "data/tables/TableBri_MetaMatiere.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/GestionnairesArticlesInitiaux_Matieres.h"
#include "data/tables/TableBri_Provenance.h"
#include "data/tables/TableBri_RegimeEleve.h"
#include "data/tables/TableBri_RegimeSortie.h"
#include "data/tables/TableBri_Statut.h"
#include "data/tables/TableBri_StatutEleve.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_GroupeGEP.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_Partition.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/TableBri_RelationGroupeComposante.h"
#include "data/tables/TableBri_TravailAFaire.h"
#include "data/tables/TableBri_ModeleTravailAFaire.h"
#include "data/tables/TableCP_FichierExterne.h"
#include "data/tables/TableBri_DocumentJoint.h"
#include "data/values/Type_GenreGenerationAutomatiquePartie.h"
#include "data/tables/TableBri_Alternance.h"
#include "data/tables/TableBri_LibelleCours.h"
#include "data/tables/TableBri_ModaliteGEP.h"
#include "data/tables/TableBri_Modalite.h"
#include "data/tables/TableBri_Ponderation.h"
#include "data/tables/TableBri_Site.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_AutorisationPersonnel.h"
#include "data/tables/TableBri_CopieUtilisateur.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_EleveGEP.h"
#include "data/tables/TableBri_FonctionPersonnel.h"
#include "data/tables/TableBri_MEF.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_RelationPersonnelRessource.h"
#include "data/tables/TableBri_RelationRessourceEleve.h"
#include "data/tables/TableBri_Progression.h"
#include "data/tables/TableBri_DossierProgression.h"
#include "data/tables/TableBri_RelationDossierProgressionElement.h"
#include "data/tables/TableBri_CategorieCahierDeTexte.h"
#include "data/tables/TableBri_ContenuDeCours.h"
#include "data/tables/TableBri_CahierDeTexte.h"
#include "data/tables/TableBri_RelationCahierDeTexteElement.h"
#include "data/tables/TableBri_VisaCahierDeTexte.h"
#include "data/tables/schoollife/TableBri_AbsenceEleve.h"
#include "data/tables/schoollife/TableBri_AbsenceInternat.h"
#include "data/tables/schoollife/TableBri_AbsenceRepas.h"
#include "data/tables/schoollife/TableBri_ControleDemiPension.h"
#include "data/tables/schoollife/TableBri_MotifAbsenceEleve.h"
#include "data/tables/schoollife/TableBri_MotifRetard.h"
#include "data/tables/schoollife/TableBri_Retard.h"
#include "data/tables/schoollife/TableBri_SuiviAbsenceRetard.h"
#include "data/tables/assessment/TableBri_Bulletin.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include "data/tables/assessment/TableBri_PeriodeCalendrier.h"
#include "data/tables/assessment/TableBri_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "data/tables/publishing/TableBri_AnneePrecedente.h"
#include "data/tables/publishing/TableBri_InformationBase.h"
#include "data/tables/publishing/TableBri_AppreciationGenerique.h"
#include "data/tables/publishing/TableBri_BasesProfesseurs.h"
#include "data/tables/publishing/TableBri_ClasseHistorique.h"
#include "data/tables/publishing/TableBri_EleveHistorique.h"
#include "data/tables/publishing/TableBri_FamilleGenerique.h"
#include "data/tables/publishing/TableBri_Historique.h"
#include "data/tables/publishing/TableBri_RelationMatiereEleve.h"
#include "data/tables/assessment/TableBri_SalleGEP.h"
#include "data/tables/assessment/TableBri_Salle.h"
#include "data/tables/assessment/TableBri_RelationSalles.h"
#include "data/tables/assessment/TableBri_Disponibilite.h"
#include "data/tables/assessment/TableBri_RelationPartiesDeClasse.h"
#include "data/tables/assessment/TableBri_RelationCoursRessource.h"
#include "data/tables/assessment/TableBri_Palier.h"
#include "data/tables/assessment/TableBri_ElementPilierDeCompetence.h"
#include "data/tables/assessment/TableBri_Competence.h"
#include "data/tables/assessment/TableBri_AvisChefDEtablissement.h"
#include "data/tables/assessment/TableBri_NiveauDAcquisition.h"
#include "data/tables/assessment/TableBri_ProfesseurHistorique.h"
#include "data/tables/assessment/TableBri_RelationElevePilierDeCompetence.h"
#include "data/tables/assessment/TableBri_RelationEleveCompetence.h"
#include "data/tables/assessment/TableBri_RelationEleveElementPilier.h"
#include "data/tables/assessment/TableBri_InfosBrevetEleve.h"
#include "data/tables/assessment/TableBri_SousItem.h"
#include "data/tables/assessment/TableBri_RelationEleveSousItem.h"
#include "data/tables/assessment/TableBri_RelationPalierPilierDeCompetence.h"
#include "data/tables/assessment/TableBri_RelationClassePilierDeCompetence.h"
#include "data/tables/assessment/TableBri_Evaluation.h"
#include "data/tables/assessment/TableBri_EvaluationHistorique.h"
#include "data/tables/assessment/TableBri_RelationEvaluationSousItem.h"
#include "data/tables/assessment/TableBri_RelationEvaluationEleve.h"
#include "data/values/Type_GenreEvaluation.h"
#include "data/tables/schoollife/TableBri_ActeurDossier.h"
#include "data/tables/schoollife/TableBri_Dossier.h"
#include "data/tables/schoollife/TableBri_ElementDossier.h"
#include "data/tables/schoollife/TableBri_LienParente.h"
#include "data/tables/schoollife/TableBri_LieuDossier.h"
#include "data/tables/schoollife/TableBri_ObjetDossier.h"
#include "data/tables/schoollife/TableBri_Profession.h"
#include "data/tables/schoollife/TableBri_RelationEleveResponsable.h"
#include "data/tables/schoollife/TableBri_Responsable.h"
#include "data/tables/schoollife/TableBri_Situation.h"
#include "data/tables/care/TableBri_ActeMedical.h"
#include "data/tables/care/TableBri_InfoMedicale.h"
#include "data/tables/care/TableBri_PassageInfirmerie.h"
#include "data/tables/care/TableBri_SymptomeMedical.h"
#include "data/tables/assessment/TableBri_ConseilDeClasse.h"
#include "data/tables/assessment/TableBri_ConvocationConseil.h"
#include "data/tables/assessment/TableBri_CoursGenantSession.h"
#include "data/tables/assessment/TableBri_HoraireSession.h"
#include "data/tables/assessment/TableBri_SessionConseil.h"
#include "data/tables/timetable/TableBri_ContrainteMatiereClasse.h"
#include "data/tables/timetable/TableBri_IndisponibiliteConseil.h"
#include "data/tables/timetable/TableBri_IndisponibiliteParticipantConseil.h"
#include "data/tables/timetable/TableBri_PoleDisciplinaire.h"
#include "data/tables/timetable/TableBri_PrefsOptim.h"
#include "data/tables/timetable/TableBri_PrioriteRessourceGroupeDeSalles.h"
#include "data/tables/timetable/TableBri_RelationRencontreResponsable.h"
#include "data/tables/timetable/TableBri_Rencontre.h"
#include "data/tables/timetable/TableBri_SessionRencontre.h"
#include "data/tables/timetable/TableBri_DisponibiliteRencontre.h"
#include "data/tables/timetable/TableBri_ModificationRessource.h"
#include "data/tables/publishing/TableBri_Publication.h"
#include "data/tables/timetable/TableBri_PrecisionDroit.h"
#include "data/values/Type_GenreIndividu.h"
#include "data/parameters/ParametresGrille.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresLibelle.h"
#include "data/parameters/ParametresNotation.h"
#include "data/parameters/ParametresPrevisionnel.h"
#include "data/parameters/ParametresRessources.h"
#include "data/parameters/ParametresContact.h"
#include "data/parameters/ParametresConfiguration.h"
#include "data/parameters/ParametresMonoposte.h"
#include "data/parameters/ParametresMarvik.h"
#include "data/parameters/ParametresPropriete.h"
#include "data/parameters/ParametresSite.h"
#include "data/parameters/ParametresTachesAuto.h"
#include "data/parameters/ParametresAbsenceEleve.h"
#include "data/parameters/ParametresBrevet.h"
#include "data/parameters/ParametresDEP.h"
#include "data/parameters/ParametresExportNotanet.h"
#include "data/parameters/ParametresGEP.h"
#include "data/parameters/ParametresCalculateur.h"
#include "data/parameters/ParametresIdentite.h"
#include "data/parameters/ParametresImpression.h"
#include "data/parameters/ParametresStatistiques.h"
#include "data/tables/assessment/TableBri_Service.h"
#include "data/tables/assessment/TableBri_SousMatiere.h"
#include "data/tables/schoollife/TableBri_Communication.h"
#include "data/tables/schoollife/TableBri_LettreEnvoyee.h"
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableBri_MailType.h"
#include "data/tables/schoollife/TableBri_Media.h"
#include "data/tables/schoollife/TableBri_SMSType.h"
#include "data/values/Type_GenreIndividuMessage.h"
#include "data/tables/assessment/TableBri_SurMatiere.h"
#include "data/tables/assessment/TableBri_CoefficientGeneral.h"
#include "data/tables/assessment/TableBri_JeuCoefficient.h"
#include "data/tables/assessment/TableBri_RelationEleveService.h"
#include "data/tables/assessment/TableBri_RelationNiveauMetaMatiere.h"
#include "data/tables/assessment/TableBri_RelationProfMetaMatiere.h"
#include "data/tables/assessment/TableBri_Simulation.h"
#include "data/tables/publishing/TableBri_Appreciation.h"
#include "data/tables/publishing/TableBri_AppreciationAnnuelle.h"
#include "data/tables/publishing/TableBri_ECTSEleve.h"
#include "data/tables/publishing/TableBri_LV1.h"
#include "data/tables/publishing/TableBri_Mention.h"
#include "data/tables/publishing/TableBri_NoteExamen.h"
#include "data/tables/schoollife/TableBri_AbsenceRessource.h"
#include "data/tables/schoollife/TableBri_AnnulationCours.h"
#include "data/tables/schoollife/TableBri_Dispense.h"
#include "data/tables/schoollife/TableBri_EtiquetteCours.h"
#include "data/tables/schoollife/TableBri_InfosDemandeRemplacement.h"
#include "data/tables/schoollife/TableBri_MotifAbsenceRessource.h"
#include "data/tables/schoollife/TableBri_NaturePunition.h"
#include "data/tables/schoollife/TableBri_NatureSanction.h"
#include "data/tables/schoollife/TableBri_ProgrammationPunition.h"
#include "data/tables/schoollife/TableBri_Punition.h"
#include "data/tables/schoollife/TableBri_RelationAbsenceRessourceProf.h"
#include "data/tables/schoollife/TableBri_RelationCoursEtiquette.h"
#include "data/tables/schoollife/TableBri_RelationCoursSubstitut.h"
#include "data/tables/schoollife/TableBri_ReportPunition.h"
#include "data/tables/schoollife/TableBri_Sanction.h"
#include "data/tables/assessment/TableBri_Devoir.h"
#include "data/tables/assessment/TableBri_NoteDEleve.h"
#include "data/tables/assessment/TableBri_RelationDevoirService.h"
#include "data/tables/assessment/TableBri_RelationNiveauPeriodeNotation.h"
#include "data/tables/assessment/TableBri_RelationPeriodeNotationClasse.h"
#include "data/tables/assessment/TableBri_RelationPeriodeNotationService.h"
#include "data/tables/internships/TableBri_DomaineProfessionnel.h"
#include "data/tables/internships/TableBri_FonctionEntreprise.h"
#include "data/tables/internships/TableBri_SiegeSocial.h"
#include "data/tables/internships/TableBri_Entreprise.h"
#include "data/tables/internships/TableBri_SujetDeStage.h"
#include "data/tables/internships/TableBri_TypeDeStage.h"
#include "data/tables/internships/TableBri_SessionDeStage.h"
#include "data/tables/internships/TableBri_DatesSession.h"
#include "data/tables/internships/TableBri_Metier.h"
#include "data/tables/internships/TableBri_MaitreDeStage.h"
#include "data/tables/internships/TableBri_OffreDeStage.h"
#include "data/tables/internships/TableBri_RelationEntrepriseMetier.h"
#include "data/tables/internships/TableBri_RelationSessionDeStageRessource.h"
#include "data/tables/internships/TableBri_Stage.h"
#include "data/tables/internships/TableBri_DatesStage.h"
#include "data/tables/internships/TableBri_RelationStageMaitreDeStage.h"
#include "data/tables/internships/TableBri_RelationStageProfesseur.h"
#include "data/tables/forecast/TableBri_AvisOrientation.h"
#include "data/tables/forecast/TableBri_CommentaireOrientation.h"
#include "data/tables/forecast/TableBri_ModeleOrientation.h"
#include "data/tables/forecast/TableBri_Nature.h"
#include "data/tables/forecast/TableBri_Option.h"
#include "data/tables/forecast/TableBri_Orientation.h"
#include "data/tables/forecast/TableCP_RapportDImport.h"
#include "data/tables/forecast/TableBri_SecteurDActivite.h"
#include "data/tables/forecast/TableBri_Specialite.h"
#include "data/tables/forecast/TableBri_OrientationEleve.h"
#include "data/tables/forecast/TableBri_Famille.h"
#include "data/base/ImportOrientations.h"
#include "data/tables/forecast/TableBri_SousFamille.h"
#include "data/tables/forecast/TableBri_RelationFamille.h"
#include "data/tables/forecast/TableBri_Correspondance.h"
#include "data/tables/forecast/TableBri_CorrespondanceENT.h"
#include "data/tables/assessment/TableBri_RelationDocumentJointTAF.h"
#include "data/tables/assessment/TableBri_RelationDossierProgression.h"
#include "data/tables/assessment/TableBri_RelationProgressionProfesseur.h"
#include "data/tables/forecast/TableBri_ClassePrev.h"
#include "data/tables/forecast/TableBri_AlignementPrevisionnel.h"
#include "data/tables/forecast/TableBri_AlignementMatierePrevisionnel.h"
#include "data/tables/forecast/TableBri_AHE.h"
#include "data/tables/forecast/TableBri_AlternanceGEP.h"
#include "data/tables/forecast/TableBri_ConstanteGEP.h"
#include "data/tables/forecast/TableBri_RelationClassePrevMEF.h"
#include "data/tables/forecast/TableBri_RelationMatiereMEF.h"
#include "data/tables/forecast/TableBri_RelationRelationsMatiereMEF.h"
#include "data/tables/forecast/TableBri_ServicePrevisionnel.h"
#include "data/tables/forecast/TableBri_CoursPrevisionnel.h"
#include "data/tables/forecast/TableBri_RelationServicePrevisionnelMatiereMEF.h"
#include "data/tables/forecast/TableBri_StructureClassePrev.h"
#include "data/tables/forecast/TableBri_RelationStructureServiceClassePrev.h"
#include "data/tables/forecast/TableBri_StructurePRV.h"
#include "data/tables/forecast/TableBri_RelationStructureMatiereMEF.h"
#include "data/tables/forecast/TableBri_MatiereGEP.h"
#include "data/tables/forecast/TableBri_ProfesseurPrevisionnel.h"
#include "data/tables/forecast/TableBri_RelationProfesseurPrevisionnel.h"
#include "data/tables/forecast/TableBri_RelationGroupeDivisionGEP.h"
#include "data/tables/forecast/TableBri_RelationGroupeEleveGEP.h"
#include "data/tables/forecast/TableBri_ServiceGEP.h"
#include "data/tables/forecast/TableBri_RelationCoursServiceGEP.h"
#include "data/tables/forecast/TableBri_AbsenceFormatGEP.h"
#include "data/values/Type_GenreAbsence.h"
#include "data/values/Type_GenreGroupeServiceGEP.h"
#include "data/values/Type_GenreRelationRessourceGEP.h"
#include <type_traits>

#include "data/tables/publishing/TableBri_DocJointEtablissement.h"
#include "data/tables/publishing/TableBri_InternetAliment.h"
#include "data/tables/publishing/TableBri_InternetCategorie.h"
#include "data/tables/publishing/TableBri_InternetEnumere.h"
#include "data/tables/publishing/TableBri_InternetEvenement.h"
#include "data/tables/publishing/TableBri_InternetInfosDiverses.h"
#include "data/tables/publishing/TableBri_InternetListeReponse.h"
#include "data/tables/publishing/TableBri_InternetRelationActualiteDocJointEtablissement.h"
#include "data/tables/publishing/TableBri_InternetRelationActualitePublic.h"
#include "data/tables/publishing/TableBri_InternetRelationEvenementDocJointEtablissement.h"
#include "data/tables/publishing/TableBri_InternetRelationEvenementPublic.h"
#include "data/tables/publishing/TableBri_InternetRelationRepasAliment.h"
#include "data/tables/publishing/TableBri_InternetRepas.h"
#include "data/tables/publishing/TableBri_InternetReponseQuest.h"
#include "data/tables/publishing/TableBri_PublicationSurInternet.h"
#include "data/tables/publishing/TableBri_StatsUtilisateurInternet.h"
namespace kol::basexibri {

namespace {

// The object of class A that the lists made earlier.
template <class A>
A* Objet(TBaseXiBri& ABase)
{
  A* o;
  if constexpr (std::is_base_of_v<TXiClientServeur_, A>)
    o = ABase.Table<A>();
  else if constexpr (std::is_base_of_v<TParametresBase, A>)
    o = static_cast<A*>(ABase.ParametresParNom(A::Classe()->Nom));
  else
    o = static_cast<A*>(ABase.RequetesParNom(A::Classe()->Nom));
  // an object made later in the lists, or whose row is not given its function yet
  KOL_ASSERT(o);
  return o;
}

// Rows: the class made, the base's member that keeps it, then the classes of its constructor's arguments.
template <class T, auto Membre, class... A>
void Table(TBaseXiBri& ABase)
{
  ABase.*Membre = ABase.AjouterTable(new T(Objet<A>(ABase)...));
}
// The same for a table whose manager of initial articles (G, given the table) the base runs after reading it.
template <class T, auto Membre, class G, class... A>
void TableEtArticlesInitiaux(TBaseXiBri& ABase)
{
  Table<T, Membre, A...>(ABase);
  ABase.DeclarerGestionnaireArticlesInitiaux(T::Classe(),
                                             NouvelleInterface<IGestionnaireArticlesInitiaux, G>(ABase.*Membre));
}
// The same for a manager that also reads a settings block made earlier (P).
template <class T, auto Membre, class G, class P>
void TableEtArticlesInitiauxParametres(TBaseXiBri& ABase)
{
  Table<T, Membre>(ABase);
  ABase.DeclarerGestionnaireArticlesInitiaux(
      T::Classe(), NouvelleInterface<IGestionnaireArticlesInitiaux, G>(ABase.*Membre, Objet<P>(ABase)));
}
// The orientations, whose manager reads the library file into several tables of the base.
void TableOrientation(TBaseXiBri& ABase)
{
  Table<TXiOrientation, &TBaseXiBri::XiOrientation>(ABase);
  ABase.DeclarerGestionnaireArticlesInitiaux(
      TXiOrientation::Classe(),
      NouvelleInterface<IGestionnaireArticlesInitiaux, TGestionnaireArticlesInitiauxOrientation>(&ABase));
}
template <class T, auto Membre, class... A>
void Parametres(TBaseXiBri& ABase)
{
  auto* p = new T(Objet<A>(ABase)...);
  ABase.AjouterParametres(p);
  ABase.*Membre = p;
}
template <class T, auto Membre, class... A>
void Requetes(TBaseXiBri& ABase)
{
  auto* r = new T(Objet<A>(ABase)...);
  ABase.AjouterRequetes(r);
  ABase.*Membre = r;
}

void InitialiserSite(TBaseXiBri& ABase, TParametresBase& AParametres)
{
  const TParametresGrille* grille = ABase.ParametresGrille;
  static_cast<TParametresSite&>(AParametres)
      .InitialiserSelonPlaces(grille ? grille->PlacesParSequence() * grille->SequencesParJour() : 0);
}

void RequetesEleve(TBaseXiBri& ABase)
{
  ABase.NoterEtape(QStringLiteral("CreerRequetesEleve"));
  ABase.CreerRequetesEleve();
}
void RequetesGroupe(TBaseXiBri& ABase)
{
  ABase.NoterEtape(QStringLiteral("CreerRequetesGroupe"));
  ABase.CreerRequetesGroupe();
}

// One row a line, as the lists read.
// clang-format off
const TypeLigneCreation cParametres[] = {
    {"TParametresAbsenceEleve", Parametres<TParametresAbsenceEleve, &TBaseXiBri::ParametresAbsenceEleve>},
    {"TParametresBrevet", Parametres<TParametresBrevet, &TBaseXiBri::ParametresBrevet>},
    {"TParametresContact", Parametres<TParametresContact, &TBaseXiBri::ParametresContact>},
    {"TParametresDEP", Parametres<TParametresDEP, &TBaseXiBri::ParametresDEP>},
    {"TParametresExportNotanet", Parametres<TParametresExportNotanet, &TBaseXiBri::ParametresExportNotanet>},
    {"TParametresGEP", Parametres<TParametresGEP, &TBaseXiBri::ParametresGEP>},
    {"TParametresGrille", Parametres<TParametresGrille, &TBaseXiBri::ParametresGrille>},
    {"TParametresAnnee", Parametres<TParametresAnnee, &TBaseXiBri::ParametresAnnee, TParametresGrille>},
    {"TParametresCalculateur", Parametres<TParametresCalculateur, &TBaseXiBri::ParametresCalculateur, TParametresGrille>},
    {"TParametresConfiguration", Parametres<TParametresConfiguration, &TBaseXiBri::ParametresConfiguration, TParametresAnnee>},
    {"TParametresIdentite", Parametres<TParametresIdentite, &TBaseXiBri::ParametresIdentite>},
    {"TParametresImpression", Parametres<TParametresImpression, &TBaseXiBri::ParametresImpression>},
    {"TParametresLibelle", Parametres<TParametresLibelle, &TBaseXiBri::ParametresLibelle, TParametresGrille>},
    {"TParametresMonoposte", Parametres<TParametresMonoposte, &TBaseXiBri::ParametresMonoposte>},
    {"TParametresNotation", Parametres<TParametresNotation, &TBaseXiBri::ParametresNotation>},
    {"TParametresPrevisionnel", Parametres<TParametresPrevisionnel, &TBaseXiBri::ParametresPrevisionnel>},
    {"TParametresMarvik", Parametres<TParametresMarvik, &TBaseXiBri::ParametresMarvik>},
    {"TParametresPropriete", Parametres<TParametresPropriete, &TBaseXiBri::ParametresPropriete>},
    {"TParametresRessources", Parametres<TParametresRessources, &TBaseXiBri::ParametresRessources>},
    {"TParametresSite", Parametres<TParametresSite, &TBaseXiBri::ParametresSite>},
    {"TParametresStatistiques", Parametres<TParametresStatistiques, &TBaseXiBri::ParametresStatistiques>},
    {"TParametresTachesAuto", Parametres<TParametresTachesAuto, &TBaseXiBri::ParametresTachesAuto>},
};

const TypeLigneCreation cTables[] = {
    {"TXiActeMedical", Table<TXiActeMedical, &TBaseXiBri::XiActeMedical>},
    {"TXiActeurDossier", TableEtArticlesInitiaux<TXiActeurDossier, &TBaseXiBri::XiActeurDossier, TGestionnaireArticlesInitiauxActeurDossier>},
    {"TXiAHE", Table<TXiAHE, &TBaseXiBri::XiAHE>},
    {"TXiAlternance", TableEtArticlesInitiauxParametres<TXiAlternance, &TBaseXiBri::XiAlternance, TGestionnaireArticlesInitiauxAlternance, TParametresAnnee>},
    {"TXiAlternanceGEP", Table<TXiAlternanceGEP, &TBaseXiBri::XiAlternanceGEP>},
    {"TXiAnneePrecedente", Table<TXiAnneePrecedente, &TBaseXiBri::XiAnneePrecedente>},
    {"TXiAuthentifiant", Table<TXiAuthentifiant, &TBaseXiBri::XiAuthentifiant>},
    {"TXiAutorisationPersonnel", TableEtArticlesInitiaux<TXiAutorisationPersonnel, &TBaseXiBri::XiAutorisationPersonnel, TGestionnaireArticlesInitiauxAutorisationPersonnel>},
    {"TXiAutorisationProfesseur", TableEtArticlesInitiaux<TXiAutorisationProfesseur, &TBaseXiBri::XiAutorisationProfesseur, TGestionnaireArticlesInitiauxAutorisationProfesseur>},
    {"TXiAvisChefDEtablissement",
     TableEtArticlesInitiaux<TXiAvisChefDEtablissement, &TBaseXiBri::XiAvisChefDEtablissement,
                             TGestionnaireArticlesInitiauxAvisChefDEtablissement>},
    {"TXiAvisOrientation", Table<TXiAvisOrientation, &TBaseXiBri::XiAvisOrientation>},
    {"TXiCalendrier", Table<TXiCalendrier, &TBaseXiBri::XiCalendrier>},
    {"TXiCategorieCahierDeTexte", Table<TXiCategorieCahierDeTexte, &TBaseXiBri::XiCategorieCahierDeTexte>},
    {"TXiCivilite", TableEtArticlesInitiaux<TXiCivilite, &TBaseXiBri::XiCivilite, TGestionnaireArticlesInitiauxCivilite>},
    {"TXiCommentaireOrientation", Table<TXiCommentaireOrientation, &TBaseXiBri::XiCommentaireOrientation>},
    {"TXiCompagnieAssurance", Table<TXiCompagnieAssurance, &TBaseXiBri::XiCompagnieAssurance>},
    {"TXiConstanteGEP", Table<TXiConstanteGEP, &TBaseXiBri::XiConstanteGEP>},
    {"TXiContenuDeCours", Table<TXiContenuDeCours, &TBaseXiBri::XiContenuDeCours, TXiCategorieCahierDeTexte>},
    {"TXiContraintesClasse", Table<TXiContraintesClasse, &TBaseXiBri::XiContraintesClasse, TParametresGrille>},
    {"TXiContraintesProfesseur", Table<TXiContraintesProfesseur, &TBaseXiBri::XiContraintesProfesseur, TParametresGrille>},
    {"TXiContrat", TableEtArticlesInitiaux<TXiContrat, &TBaseXiBri::XiContrat, TGestionnaireArticlesInitiauxContrat>},
    {"TXiControleDemiPension", Table<TXiControleDemiPension, &TBaseXiBri::XiControleDemiPension>},
    {"TXiCopieGroupeUtilisateur", Table<TXiCopieGroupeUtilisateur, &TBaseXiBri::XiCopieGroupeUtilisateur>},
    {"TXiCopieUtilisateur", Table<TXiCopieUtilisateur, &TBaseXiBri::XiCopieUtilisateur, TXiCopieGroupeUtilisateur>},
    {"TXiCorrespondanceENT", Table<TXiCorrespondanceENT, &TBaseXiBri::XiCorrespondanceENT>},
    {"TXiDepartement", Table<TXiDepartement, &TBaseXiBri::XiDepartement>},
    {"TXiDisciplineGEP", Table<TXiDisciplineGEP, &TBaseXiBri::XiDisciplineGEP>},
    {"TXiDiscipline", Table<TXiDiscipline, &TBaseXiBri::XiDiscipline, TXiDisciplineGEP>},
    {"TXiDomaineProfessionnel", Table<TXiDomaineProfessionnel, &TBaseXiBri::XiDomaineProfessionnel>},
    {"TXiDossierMedical", Table<TXiDossierMedical, &TBaseXiBri::XiDossierMedical>},
    {"TXiEleveHistorique", Table<TXiEleveHistorique, &TBaseXiBri::XiEleveHistorique>},
    {"TXiEntete", TableEtArticlesInitiaux<TXiEntete, &TBaseXiBri::XiEntete, TGestionnaireArticlesInitiauxEntete>},
    {"TXiBulletin", TableEtArticlesInitiaux<TXiBulletin, &TBaseXiBri::XiBulletin, TGestionnaireArticlesInitiauxBulletin, TXiEntete>},
    {"TXiEtiquetteCours", TableEtArticlesInitiaux<TXiEtiquetteCours, &TBaseXiBri::XiEtiquetteCours, TGestionnaireArticlesInitiauxEtiquetteCours>},
    {"TXiExamenScolaire", TableEtArticlesInitiaux<TXiExamenScolaire, &TBaseXiBri::XiExamenScolaire, TGestionnaireArticlesInitiauxExamenScolaire>},
    {"TXiFamille", Table<TXiFamille, &TBaseXiBri::XiFamille>},
    {"TXiFichierExterne", Table<TXiFichierExterne, &TBaseXiBri::XiFichierExterne>},
    {"TXiDocJointEtablissement", Table<TXiDocJointEtablissement, &TBaseXiBri::XiDocJointEtablissement, TXiFichierExterne>},
    {"TXiFiliere", TableEtArticlesInitiaux<TXiFiliere, &TBaseXiBri::XiFiliere, TGestionnaireArticlesInitiauxFiliere>},
    {"TXiFonctionEntreprise", Table<TXiFonctionEntreprise, &TBaseXiBri::XiFonctionEntreprise>},
    {"TXiFonctionPersonnel", TableEtArticlesInitiaux<TXiFonctionPersonnel, &TBaseXiBri::XiFonctionPersonnel, TGestionnaireArticlesInitiauxFonctionPersonnel>},
    {"TXiFonctionProf", TableEtArticlesInitiaux<TXiFonctionProf, &TBaseXiBri::XiFonctionProf, TGestionnaireArticlesInitiauxFonctionProf>},
    {"TXiGenreEtablissement", TableEtArticlesInitiaux<TXiGenreEtablissement, &TBaseXiBri::XiGenreEtablissement, TGestionnaireArticlesInitiauxGenreEtablissement>},
    {"TXiGrade", Table<TXiGrade, &TBaseXiBri::XiGrade>},
    {"TXiInfoMedicale", TableEtArticlesInitiaux<TXiInfoMedicale, &TBaseXiBri::XiInfoMedicale, TGestionnaireArticlesInitiauxInfoMedicale>},
    {"TXiInformationBase", Table<TXiInformationBase, &TBaseXiBri::XiInformationBase>},
    {"TXiInternetAliment", Table<TXiInternetAliment, &TBaseXiBri::XiInternetAliment>},
    {"TXiInternetCategorie", Table<TXiInternetCategorie, &TBaseXiBri::XiInternetCategorie, TXiFichierExterne>},
    {"TXiInternetEnumere", Table<TXiInternetEnumere, &TBaseXiBri::XiInternetEnumere>},
    {"TXiInternetListeReponse", Table<TXiInternetListeReponse, &TBaseXiBri::XiInternetListeReponse, TXiInternetEnumere>},
    {"TXiInternetRepas", Table<TXiInternetRepas, &TBaseXiBri::XiInternetRepas>},
    {"TXiInternetRelationRepasAliment", Table<TXiInternetRelationRepasAliment, &TBaseXiBri::XiInternetRelationRepasAliment, TXiInternetAliment, TXiInternetRepas>},
    {"TXiJourFerie", Table<TXiJourFerie, &TBaseXiBri::XiJourFerie>},
    {"TXiLibelleCours", TableEtArticlesInitiaux<TXiLibelleCours, &TBaseXiBri::XiLibelleCours, TGestionnaireArticlesInitiauxLibelleCours>},
    {"TXiLienParente", Table<TXiLienParente, &TBaseXiBri::XiLienParente>},
    {"TXiLieuDossier", TableEtArticlesInitiaux<TXiLieuDossier, &TBaseXiBri::XiLieuDossier, TGestionnaireArticlesInitiauxLieuDossier>},
    {"TXiReriRuz", Table<TXiReriRuz, &TBaseXiBri::XiReriRuz>},
    {"TXiLV1", Table<TXiLV1, &TBaseXiBri::XiLV1>},
    {"TXiMailType", Table<TXiMailType, &TBaseXiBri::XiMailType>},
    {"TXiMaquetteReleve", TableEtArticlesInitiaux<TXiMaquetteReleve, &TBaseXiBri::XiMaquetteReleve, TGestionnaireArticlesInitiauxMaquetteReleve, TXiEntete>},
    {"TXiMedia", TableEtArticlesInitiaux<TXiMedia, &TBaseXiBri::XiMedia, TGestionnaireArticlesInitiauxMedia>},
    {"TXiMEFStat4GEP", Table<TXiMEFStat4GEP, &TBaseXiBri::XiMEFStat4GEP>},
    {"TXiMEFGEP", Table<TXiMEFGEP, &TBaseXiBri::XiMEFGEP, TXiMEFStat4GEP>},
    {"TXiMention", TableEtArticlesInitiaux<TXiMention, &TBaseXiBri::XiMention, TGestionnaireArticlesInitiauxMention>},
    {"TXiMetier", Table<TXiMetier, &TBaseXiBri::XiMetier>},
    {"TXiModaliteAffectation", Table<TXiModaliteAffectation, &TBaseXiBri::XiModaliteAffectation>},
    {"TXiModaliteGEP", Table<TXiModaliteGEP, &TBaseXiBri::XiModaliteGEP>},
    {"TXiModalite", TableEtArticlesInitiaux<TXiModalite, &TBaseXiBri::XiModalite, TGestionnaireArticlesInitiauxModalite, TXiModaliteGEP>},
    {"TXiModaliteService", Table<TXiModaliteService, &TBaseXiBri::XiModaliteService>},
    {"TXiModeleOrientation", TableEtArticlesInitiaux<TXiModeleOrientation, &TBaseXiBri::XiModeleOrientation, TGestionnaireArticlesInitiauxModeleOrientation>},
    {"TXiMotifAbsenceRessource", TableEtArticlesInitiaux<TXiMotifAbsenceRessource, &TBaseXiBri::XiMotifAbsenceRessource, TGestionnaireArticlesInitiauxMotifAbsenceRessource>},
    {"TXiMotifDeSortie", Table<TXiMotifDeSortie, &TBaseXiBri::XiMotifDeSortie>},
    {"TXiNature", TableEtArticlesInitiaux<TXiNature, &TBaseXiBri::XiNature, TGestionnaireArticlesInitiauxNature>},
    {"TXiNatureSupport", Table<TXiNatureSupport, &TBaseXiBri::XiNatureSupport>},
    {"TXiNiveau", TableEtArticlesInitiaux<TXiNiveau, &TBaseXiBri::XiNiveau, TGestionnaireArticlesInitiauxNiveau>},
    {"TXiClasseHistorique", Table<TXiClasseHistorique, &TBaseXiBri::XiClasseHistorique, TXiNiveau>},
    {"TXiClassePrev", TableEtArticlesInitiaux<TXiClassePrev, &TBaseXiBri::XiClassePrev, TGestionnaireArticlesInitiauxClassePrev, TXiNiveau>},
    {"TXiMEF", Table<TXiMEF, &TBaseXiBri::XiMEF, TParametresPrevisionnel, TXiNiveau, TXiMEFGEP>},
    {"TXiNiveauDAcquisition", TableEtArticlesInitiaux<TXiNiveauDAcquisition, &TBaseXiBri::XiNiveauDAcquisition, TGestionnaireArticlesInitiauxNiveauDAcquisition>},
    {"TXiObjetDossier", TableEtArticlesInitiaux<TXiObjetDossier, &TBaseXiBri::XiObjetDossier, TGestionnaireArticlesInitiauxObjetDossier>},
    {"TXiOption", Table<TXiOption, &TBaseXiBri::XiOption>},
    {"TXiOrientation", TableOrientation},
    {"TXiPalier", Table<TXiPalier, &TBaseXiBri::XiPalier>},
    {"TXiPays", Table<TXiPays, &TBaseXiBri::XiPays>},
    {"TXiPeriodeCalendrier", TableEtArticlesInitiauxParametres<TXiPeriodeCalendrier, &TBaseXiBri::XiPeriodeCalendrier, TGestionnaireArticlesInitiauxPeriodeCalendrier, TParametresAnnee>},
    {"TXiPeriodeNotation", TableEtArticlesInitiaux<TXiPeriodeNotation, &TBaseXiBri::XiPeriodeNotation, TGestionnaireArticlesInitiauxPeriodeNotation, TParametresAnnee>},
    {"TXiPilierDeCompetence", Table<TXiPilierDeCompetence, &TBaseXiBri::XiPilierDeCompetence>},
    {"TXiElementPilierDeCompetence",
     Table<TXiElementPilierDeCompetence, &TBaseXiBri::XiElementPilierDeCompetence, TXiPalier, TXiPilierDeCompetence>},
    {"TXiCompetence", Table<TXiCompetence, &TBaseXiBri::XiCompetence, TXiElementPilierDeCompetence>},
    {"TXiMetaMatiere", TableEtArticlesInitiaux<TXiMetaMatiere, &TBaseXiBri::XiMetaMatiere,
                                               TGestionnaireArticlesInitiauxMetaMatiere, TXiPilierDeCompetence>},
    {"TXiMatiere", TableEtArticlesInitiaux<TXiMatiere, &TBaseXiBri::XiMatiere, TGestionnaireArticlesInitiauxMatiere,
                                           TParametresPrevisionnel, TXiMetaMatiere, TXiDiscipline>},
    {"TXiAlignementPrevisionnel", Table<TXiAlignementPrevisionnel, &TBaseXiBri::XiAlignementPrevisionnel, TXiMatiere>},
    {"TXiAlignementMatierePrevisionnel", Table<TXiAlignementMatierePrevisionnel, &TBaseXiBri::XiAlignementMatierePrevisionnel, TXiAlignementPrevisionnel, TXiMatiere>},
    {"TXiPonderation", TableEtArticlesInitiaux<TXiPonderation, &TBaseXiBri::XiPonderation, TGestionnaireArticlesInitiauxPonderation>},
    {"TXiProfesseurHistorique", Table<TXiProfesseurHistorique, &TBaseXiBri::XiProfesseurHistorique, TXiCivilite>},
    {"TXiProfession", Table<TXiProfession, &TBaseXiBri::XiProfession>},
    {"TXiProgression", Table<TXiProgression, &TBaseXiBri::XiProgression, TXiMatiere, TXiNiveau>},
    {"TXiDossierProgression", Table<TXiDossierProgression, &TBaseXiBri::XiDossierProgression, TXiProgression>},
    {"TXiRelationDossierProgression", Table<TXiRelationDossierProgression, &TBaseXiBri::XiRelationDossierProgression, TXiDossierProgression>},
    {"TXiProvenance", Table<TXiProvenance, &TBaseXiBri::XiProvenance>},
    {"TXiPublicationSurInternet", Table<TXiPublicationSurInternet, &TBaseXiBri::XiPublicationSurInternet>},
    {"TXiRapportDImport", Table<TXiRapportDImport, &TBaseXiBri::XiRapportDImport, TXiFichierExterne>},
    {"TXiRegimeEleve", Table<TXiRegimeEleve, &TBaseXiBri::XiRegimeEleve>},
    {"TXiRegimeSortie", TableEtArticlesInitiaux<TXiRegimeSortie, &TBaseXiBri::XiRegimeSortie, TGestionnaireArticlesInitiauxRegimeSortie>},
    {"TXiRelationAlternancePeriodeCalendrierCalendrier",
     TableEtArticlesInitiaux<TXiRelationAlternancePeriodeCalendrierCalendrier, &TBaseXiBri::XiRelationAlternancePeriodeCalendrierCalendrier,
                             TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier, TXiAlternance, TXiPeriodeCalendrier, TXiCalendrier>},
    {"TXiRelationClassePrevMEF", Table<TXiRelationClassePrevMEF, &TBaseXiBri::XiRelationClassePrevMEF, TXiClassePrev, TXiMEF>},
    {"TXiRelationDossierInfoMedical"},
    {"TXiRelationExamenScolaireMetaMatiere"},
    {"TXiRelationMatiereMEF", Table<TXiRelationMatiereMEF, &TBaseXiBri::XiRelationMatiereMEF, TParametresPrevisionnel, TXiDiscipline, TXiMatiere, TXiMEF, TXiPonderation>},
    {"TXiRelationRelationsMatiereMEF", Table<TXiRelationRelationsMatiereMEF, &TBaseXiBri::XiRelationRelationsMatiereMEF, TXiRelationMatiereMEF>},
    {"TXiRelationNiveauMetaMatiere", Table<TXiRelationNiveauMetaMatiere, &TBaseXiBri::XiRelationNiveauMetaMatiere, TXiMetaMatiere, TXiNiveau>},
    {"TXiRelationNiveauPeriodeNotation", Table<TXiRelationNiveauPeriodeNotation, &TBaseXiBri::XiRelationNiveauPeriodeNotation, TXiNiveau, TXiPeriodeNotation>},
    {"TXiRelationOrientationNiveau"},
    {"TXiRelationPalierPilierDeCompetence", Table<TXiRelationPalierPilierDeCompetence, &TBaseXiBri::XiRelationPalierPilierDeCompetence, TXiPalier, TXiPilierDeCompetence>},
    {"TXiSalleGEP", Table<TXiSalleGEP, &TBaseXiBri::XiSalleGEP>},
    {"TXiSecteurDActivite", TableEtArticlesInitiaux<TXiSecteurDActivite, &TBaseXiBri::XiSecteurDActivite, TGestionnaireArticlesInitiauxSecteurDActivite>},
    {"TXiSequence"},
    {"TXiSequenceAbsence"},
    {"TXiSequenceGrille"},
    {"TXiServicePrevisionnel", Table<TXiServicePrevisionnel, &TBaseXiBri::XiServicePrevisionnel, TXiAlignementMatierePrevisionnel, TXiClassePrev, TXiDiscipline, TXiMatiere, TXiPonderation>},
    {"TXiRelationServicesPrevisionnels"},
    {"TXiCoursPrevisionnel", Table<TXiCoursPrevisionnel, &TBaseXiBri::XiCoursPrevisionnel, TXiAlignementPrevisionnel, TXiNiveau, TXiServicePrevisionnel>},
    {"TXiRelationServicePrevisionnelMatiereMEF", Table<TXiRelationServicePrevisionnelMatiereMEF, &TBaseXiBri::XiRelationServicePrevisionnelMatiereMEF, TXiRelationMatiereMEF, TXiServicePrevisionnel>},
    {"TXiSessionConseil", Table<TXiSessionConseil, &TBaseXiBri::XiSessionConseil, TParametresAnnee, TParametresGrille, TXiPeriodeNotation>},
    {"TXiHoraireSession", Table<TXiHoraireSession, &TBaseXiBri::XiHoraireSession, TXiSessionConseil>},
    {"TXiSessionRencontre", Table<TXiSessionRencontre, &TBaseXiBri::XiSessionRencontre, TParametresAnnee, TXiPeriodeCalendrier>},
    {"TXiSite", TableEtArticlesInitiaux<TXiSite, &TBaseXiBri::XiSite, TGestionnaireArticlesInitiauxSite>},
    {"TXiCours", Table<TXiCours, &TBaseXiBri::XiCours, TXiAlternance, TXiCalendrier, TXiLibelleCours, TXiMatiere, TXiModalite, TXiPonderation, TXiSite>},
    {"TXiRelationCours"},
    {"TXiCoursGenantSession", Table<TXiCoursGenantSession, &TBaseXiBri::XiCoursGenantSession, TXiCours, TXiSessionConseil>},
    {"TXiSalle", TableEtArticlesInitiaux<TXiSalle, &TBaseXiBri::XiSalle, TGestionnaireArticlesInitiauxSalle, TXiSalleGEP, TXiSite>},
    {"TXiRelationSalles", Table<TXiRelationSalles, &TBaseXiBri::XiRelationSalles, TXiSalle>},
    {"TXiSituation", Table<TXiSituation, &TBaseXiBri::XiSituation>},
    {"TXiRelationProfessionSituation"},
    {"TXiResponsableGEP"},
    {"TXiSousFamille", Table<TXiSousFamille, &TBaseXiBri::XiSousFamille, TXiFamille>},
    {"TXiSousItem", Table<TXiSousItem, &TBaseXiBri::XiSousItem, TXiCompetence>},
    {"TXiSousMatiere", Table<TXiSousMatiere, &TBaseXiBri::XiSousMatiere, TXiMatiere>},
    {"TXiSpecialite", Table<TXiSpecialite, &TBaseXiBri::XiSpecialite, TXiOrientation, TXiSecteurDActivite>},
    {"TXiRelationSpecialiteOption"},
    {"TXiStatsPageInternet"},
    {"TXiStatut", Table<TXiStatut, &TBaseXiBri::XiStatut>},
    {"TXiStatutEleve", Table<TXiStatutEleve, &TBaseXiBri::XiStatutEleve>},
    {"TXiStructureClassePrev", Table<TXiStructureClassePrev, &TBaseXiBri::XiStructureClassePrev, TXiDiscipline>},
    {"TXiRelationStructureServiceClassePrev", Table<TXiRelationStructureServiceClassePrev, &TBaseXiBri::XiRelationStructureServiceClassePrev, TXiServicePrevisionnel, TXiStructureClassePrev>},
    {"TXiStructurePRV", Table<TXiStructurePRV, &TBaseXiBri::XiStructurePRV, TXiDiscipline, TXiMatiere, TXiNiveau, TXiPonderation>},
    {"TXiRelationDisciplineStructurePRV"},
    {"TXiRelationStructureMatiereMEF", Table<TXiRelationStructureMatiereMEF, &TBaseXiBri::XiRelationStructureMatiereMEF, TXiRelationMatiereMEF, TXiStructurePRV>},
    {"TXiSujetDeStage", Table<TXiSujetDeStage, &TBaseXiBri::XiSujetDeStage>},
    {"TXiSurMatiere", Table<TXiSurMatiere, &TBaseXiBri::XiSurMatiere>},
    {"TXiSymptomeMedical", TableEtArticlesInitiaux<TXiSymptomeMedical, &TBaseXiBri::XiSymptomeMedical, TGestionnaireArticlesInitiauxSymptomeMedical>},
    {"TXiTrajetSite"},
    {"TXiTravailAFaire", Table<TXiTravailAFaire, &TBaseXiBri::XiTravailAFaire>},
    {"TXiRelationDossierProgressionElement", Table<TXiRelationDossierProgressionElement, &TBaseXiBri::XiRelationDossierProgressionElement, TXiContenuDeCours, TXiDossierProgression, TXiTravailAFaire>},
    {"TXiTypeDeStage", TableEtArticlesInitiaux<TXiTypeDeStage, &TBaseXiBri::XiTypeDeStage, TGestionnaireArticlesInitiauxTypeDeStage>},
    {"TXiSessionDeStage", Table<TXiSessionDeStage, &TBaseXiBri::XiSessionDeStage, TXiTypeDeStage>},
    {"TXiDatesSession", Table<TXiDatesSession, &TBaseXiBri::XiDatesSession, TXiSessionDeStage>},
    {"TXiVille", Table<TXiVille, &TBaseXiBri::XiVille, TXiDepartement>},
    {"TXiCoordonnees", Table<TXiCoordonnees, &TBaseXiBri::XiCoordonnees, TParametresContact, TXiVille, TXiPays, TXiDepartement>},
    {"TXiCoordonneesMemoire", Table<TXiCoordonneesMemoire, &TBaseXiBri::XiCoordonneesMemoire, TXiDepartement, TXiVille, TXiPays>},
    {"TXiInspecteurPedagogique", Table<TXiInspecteurPedagogique, &TBaseXiBri::XiInspecteurPedagogique, TXiAuthentifiant, TXiCivilite, TXiCoordonnees>},
    {"TXiPersonnel", TableEtArticlesInitiaux<TXiPersonnel, &TBaseXiBri::XiPersonnel, TGestionnaireArticlesInitiauxPersonnel,
                                             TXiAuthentifiant, TXiReriRuz, TXiFonctionPersonnel, TXiCopieUtilisateur,
                                             TXiCoordonnees, TXiCivilite, TXiAutorisationPersonnel>},
    {"TXiRelationInspecteurDiscipline"},
    {"TXiResponsable", Table<TXiResponsable, &TBaseXiBri::XiResponsable, TXiAuthentifiant, TXiCivilite, TXiCoordonnees, TXiReriRuz, TXiProfession, TXiSituation>},
    {"TXiSiegeSocial", Table<TXiSiegeSocial, &TBaseXiBri::XiSiegeSocial, TXiCompagnieAssurance, TXiCoordonnees>},
    {"TXiEntreprise", Table<TXiEntreprise, &TBaseXiBri::XiEntreprise, TXiCivilite, TXiSiegeSocial, TXiFonctionEntreprise, TXiDomaineProfessionnel, TXiCoordonnees, TXiCompagnieAssurance>},
    {"TXiMaitreDeStage", Table<TXiMaitreDeStage, &TBaseXiBri::XiMaitreDeStage, TXiAuthentifiant, TXiFonctionEntreprise, TXiEntreprise, TXiCoordonnees, TXiCivilite>},
    {"TXiOffreDeStage", Table<TXiOffreDeStage, &TBaseXiBri::XiOffreDeStage, TXiEntreprise, TXiTypeDeStage, TXiSujetDeStage>},
    {"TXiRelationEntrepriseMetier", Table<TXiRelationEntrepriseMetier, &TBaseXiBri::XiRelationEntrepriseMetier, TXiEntreprise, TXiMetier>},
    {"TXiZone", TableEtArticlesInitiaux<TXiZone, &TBaseXiBri::XiZone, TGestionnaireArticlesInitiauxZone>},
    {"TXiEtablissement", Table<TXiEtablissement, &TBaseXiBri::XiEtablissement, TXiCoordonnees, TXiZone, TXiGenreEtablissement>},
    {"TXiEtablissementBase", Table<TXiEtablissementBase, &TBaseXiBri::XiEtablissementBase, TXiEntete, TXiEtablissement>},
    {"TXiGroupeGEP", Table<TXiGroupeGEP, &TBaseXiBri::XiGroupeGEP, TXiContrat, TXiEtablissementBase>},
    {"TXiGroupe", TableEtArticlesInitiaux<TXiGroupe, &TBaseXiBri::XiGroupe, TGestionnaireArticlesInitiauxGroupe, TParametresNotation, TXiNiveau, TXiGroupeGEP, TXiContrat>},
    {"TXiMatiereGEP", Table<TXiMatiereGEP, &TBaseXiBri::XiMatiereGEP, TXiEtablissementBase>},
    {"TXiProfesseur", TableEtArticlesInitiaux<TXiProfesseur, &TBaseXiBri::XiProfesseur, TGestionnaireArticlesInitiauxProfesseur,
                                              TParametresRessources, TXiAuthentifiant, TXiAutorisationProfesseur, TXiCivilite,
                                              TXiContraintesProfesseur, TXiCoordonnees, TXiDiscipline, TXiEtablissement,
                                              TXiFonctionProf, TXiGrade, TXiInspecteurPedagogique, TXiReriRuz, TXiMatiere,
                                              TXiModaliteAffectation, TXiModaliteService, TXiNatureSupport, TXiStatut, TXiVille>},
    {"TXiBasesProfesseurs", Table<TXiBasesProfesseurs, &TBaseXiBri::XiBasesProfesseurs, TXiProfesseur>},
    {"TXiDocumentJoint", Table<TXiDocumentJoint, &TBaseXiBri::XiDocumentJoint, TXiFichierExterne, TXiProfesseur>},
    {"TXiEvaluationHistorique", Table<TXiEvaluationHistorique, &TBaseXiBri::XiEvaluationHistorique, TXiMatiere, TXiProfesseurHistorique, TXiProfesseur, TXiPersonnel, TXiNiveau>},
    {"TXiFamilleGenerique", Table<TXiFamilleGenerique, &TBaseXiBri::XiFamilleGenerique, TXiProfesseur>},
    {"TXiAppreciationGenerique", Table<TXiAppreciationGenerique, &TBaseXiBri::XiAppreciationGenerique, TXiFamilleGenerique, TXiProfesseur>},
    {"TXiInternetEvenement", Table<TXiInternetEvenement, &TBaseXiBri::XiInternetEvenement, TXiInspecteurPedagogique, TXiProfesseur, TXiPersonnel>},
    {"TXiInternetInfosDiverses", Table<TXiInternetInfosDiverses, &TBaseXiBri::XiInternetInfosDiverses, TXiInternetCategorie, TXiProfesseur, TXiPersonnel, TXiInternetEnumere>},
    {"TXiInternetRelationActualiteDocJointEtablissement", Table<TXiInternetRelationActualiteDocJointEtablissement, &TBaseXiBri::XiInternetRelationActualiteDocJointEtablissement, TXiDocJointEtablissement, TXiInternetInfosDiverses>},
    {"TXiInternetRelationEvenementDocJointEtablissement", Table<TXiInternetRelationEvenementDocJointEtablissement, &TBaseXiBri::XiInternetRelationEvenementDocJointEtablissement, TXiDocJointEtablissement, TXiInternetEvenement>},
    {"TXiModeleTravailAFaire", TableEtArticlesInitiaux<TXiModeleTravailAFaire, &TBaseXiBri::XiModeleTravailAFaire, TGestionnaireArticlesInitiauxModeleTravailAFaire, TXiProfesseur>},
    {"TXiPoleDisciplinaire", TableEtArticlesInitiaux<TXiPoleDisciplinaire, &TBaseXiBri::XiPoleDisciplinaire, TGestionnaireArticlesInitiauxPoleDisciplinaire, TXiProfesseur>},
    {"TXiPrecisionDroit", Table<TXiPrecisionDroit, &TBaseXiBri::XiPrecisionDroit, TXiAutorisationProfesseur, TXiSalle, TXiProfesseur, TXiCours, TXiCopieUtilisateur, TXiCopieGroupeUtilisateur>},
    {"TXiProfesseurGEP", Table<TXiProfesseurGEP, &TBaseXiBri::XiProfesseurGEP, TXiDisciplineGEP, TXiEtablissementBase>},
    {"TXiDivisionGEP", Table<TXiDivisionGEP, &TBaseXiBri::XiDivisionGEP, TXiContrat, TXiProfesseurGEP, TXiEtablissementBase>},
    {"TXiClasse", TableEtArticlesInitiaux<TXiClasse, &TBaseXiBri::XiClasse, TGestionnaireArticlesInitiauxClasse, TParametresAnnee,
                                          TParametresGrille, TParametresNotation, TXiCalendrier, TXiContraintesClasse, TXiDivisionGEP,
                                          TXiEtablissementBase, TXiExamenScolaire, TXiFiliere, TXiMaquetteReleve, TXiNiveau,
                                          TXiProfesseur>},
    {"TXiContrainteMatiereClasse", Table<TXiContrainteMatiereClasse, &TBaseXiBri::XiContrainteMatiereClasse, TXiClasse, TXiMatiere>},
    {"TXiCorrespondance", Table<TXiCorrespondance, &TBaseXiBri::XiCorrespondance, TXiClasse, TXiProfesseur, TXiMatiere, TXiGroupe>},
    {"TXiEleveGEP", Table<TXiEleveGEP, &TBaseXiBri::XiEleveGEP, TXiCoordonneesMemoire, TXiVille, TXiStatutEleve,
                                   TXiRegimeSortie, TXiRegimeEleve, TXiProvenance, TXiPays, TXiMotifDeSortie, TXiMEFGEP,
                                   TXiEtablissementBase, TXiEtablissement, TXiDivisionGEP>},
    {"TXiEleve", Table<TXiEleve, &TBaseXiBri::XiEleve, TXiAuthentifiant, TXiVille, TXiStatutEleve, TXiRegimeSortie,
                             TXiRegimeEleve, TXiProvenance, TXiPays, TXiMotifDeSortie, TXiMEF, TXiReriRuz,
                             TXiExamenScolaire, TXiEtablissementBase, TXiEtablissement, TXiEleveGEP, TXiDossierMedical,
                             TXiDivisionGEP, TXiCoordonnees, TXiCompagnieAssurance, TXiCivilite>},
    {"TXiDispense", Table<TXiDispense, &TBaseXiBri::XiDispense, TXiEleve, TXiMatiere>},
    {"TXiDossier", Table<TXiDossier, &TBaseXiBri::XiDossier, TXiActeurDossier, TXiProfesseur, TXiPersonnel, TXiObjetDossier, TXiLieuDossier, TXiEleve>},
    {"TXiHistorique", Table<TXiHistorique, &TBaseXiBri::XiHistorique, TXiClasse, TXiClasseHistorique, TXiEleve, TXiEleveHistorique, TXiProfesseur, TXiNiveau, TXiMatiere, TXiMetaMatiere, TXiEtablissement>},
    {"TXiIndisponibiliteParticipantConseil", Table<TXiIndisponibiliteParticipantConseil, &TBaseXiBri::XiIndisponibiliteParticipantConseil, TXiEleve, TXiSessionConseil, TXiResponsable, TXiProfesseur, TXiPersonnel>},
    {"TXiInternetRelationActualitePublic", Table<TXiInternetRelationActualitePublic, &TBaseXiBri::XiInternetRelationActualitePublic, TXiClasse, TXiGroupe, TXiProfesseur, TXiResponsable, TXiEleve, TXiMaitreDeStage, TXiInspecteurPedagogique, TXiPersonnel, TXiInternetInfosDiverses>},
    {"TXiInternetRelationEvenementPublic", Table<TXiInternetRelationEvenementPublic, &TBaseXiBri::XiInternetRelationEvenementPublic, TXiClasse, TXiGroupe, TXiProfesseur, TXiPersonnel, TXiInspecteurPedagogique, TXiInternetEvenement>},
    {"TXiInternetReponseQuest", Table<TXiInternetReponseQuest, &TBaseXiBri::XiInternetReponseQuest, TXiEleve, TXiInternetInfosDiverses>},
    {"TXiJeuCoefficient", Table<TXiJeuCoefficient, &TBaseXiBri::XiJeuCoefficient, TXiClasse, TXiPeriodeNotation>},
    {"TXiLettreType", TableEtArticlesInitiaux<TXiLettreType, &TBaseXiBri::XiLettreType, TGestionnaireArticlesInitiauxLettreType, TXiEntete, TXiFichierExterne>},
    {"TXiLettreEnvoyee", Table<TXiLettreEnvoyee, &TBaseXiBri::XiLettreEnvoyee, TXiEntete, TXiFichierExterne, TXiLettreType>},
    {"TXiNoteExamen", Table<TXiNoteExamen, &TBaseXiBri::XiNoteExamen, TXiEleve, TXiMetaMatiere, TXiPeriodeNotation>},
    {"TXiOrientationEleve", Table<TXiOrientationEleve, &TBaseXiBri::XiOrientationEleve, TXiEleve, TXiEtablissement, TXiOption, TXiOrientation, TXiSpecialite, TXiZone>},
    {"TXiPartition", Table<TXiPartition, &TBaseXiBri::XiPartition, TXiClasse>},
    {"TXiPartieDeClasse", TableEtArticlesInitiaux<TXiPartieDeClasse, &TBaseXiBri::XiPartieDeClasse, TGestionnaireArticlesInitiauxPartieDeClasse, TXiClasse, TXiPartition, TXiMatiere, TXiDivisionGEP>},
    {"TXiAbsenceRessource", Table<TXiAbsenceRessource, &TBaseXiBri::XiAbsenceRessource, TXiClasse, TXiProfesseur, TXiPartieDeClasse, TXiMotifAbsenceRessource>},
    {"TXiModificationRessource", Table<TXiModificationRessource, &TBaseXiBri::XiModificationRessource, TXiClasse, TXiSalle, TXiResponsable, TXiProfesseur, TXiPersonnel, TXiPartieDeClasse, TXiGroupe, TXiEleve>},
    {"TXiPassageInfirmerie", Table<TXiPassageInfirmerie, &TBaseXiBri::XiPassageInfirmerie, TXiActeMedical, TXiSymptomeMedical, TXiEleve>},
    {"TXiPrefsOptim", Table<TXiPrefsOptim, &TBaseXiBri::XiPrefsOptim, TXiClasse, TXiProfesseur>},
    {"TXiPrioriteRessourceGroupeDeSalles", Table<TXiPrioriteRessourceGroupeDeSalles, &TBaseXiBri::XiPrioriteRessourceGroupeDeSalles, TXiClasse, TXiSalle, TXiProfesseur, TXiPartieDeClasse, TXiGroupe>},
    {"TXiProfesseurPrevisionnel", Table<TXiProfesseurPrevisionnel, &TBaseXiBri::XiProfesseurPrevisionnel, TXiAlignementMatierePrevisionnel, TXiDiscipline, TXiProfesseur>},
    {"TXiRelationProfesseurPrevisionnel", Table<TXiRelationProfesseurPrevisionnel, &TBaseXiBri::XiRelationProfesseurPrevisionnel, TXiProfesseurPrevisionnel>},
    {"TXiPublication", Table<TXiPublication, &TBaseXiBri::XiPublication, TXiCalendrier, TXiClasse, TXiEleve, TXiGroupe, TXiPartieDeClasse, TXiPersonnel, TXiProfesseur, TXiResponsable, TXiSalle>},
    {"TXiRelationAbsenceRessourceProf", Table<TXiRelationAbsenceRessourceProf, &TBaseXiBri::XiRelationAbsenceRessourceProf, TXiAbsenceRessource, TXiProfesseur>},
    {"TXiRelationAssouplissementMatiereRessource"},
    {"TXiRelationClasseMatiere"},
    {"TXiRelationClasseMEF"},
    {"TXiRelationClassePilierDeCompetence", Table<TXiRelationClassePilierDeCompetence, &TBaseXiBri::XiRelationClassePilierDeCompetence, TXiClasse, TXiPalier, TXiPilierDeCompetence>},
    {"TXiRelationClasseSessionRencontre"},
    {"TXiRelationCoursRessource", Table<TXiRelationCoursRessource, &TBaseXiBri::XiRelationCoursRessource, TXiAlternance, TXiClasse, TXiCours, TXiGroupe, TXiMatiere, TXiPartieDeClasse, TXiPonderation, TXiProfesseur, TXiSalle>},
    {"TXiAnnulationCours", Table<TXiAnnulationCours, &TBaseXiBri::XiAnnulationCours, TXiAbsenceRessource, TXiCours>},
    {"TXiCahierDeTexte", Table<TXiCahierDeTexte, &TBaseXiBri::XiCahierDeTexte, TXiCours>},
    {"TXiConseilDeClasse", Table<TXiConseilDeClasse, &TBaseXiBri::XiConseilDeClasse, TXiCours, TXiSessionConseil>},
    {"TXiConvocationConseil", Table<TXiConvocationConseil, &TBaseXiBri::XiConvocationConseil, TXiConseilDeClasse, TXiResponsable, TXiPersonnel, TXiEleve>},
    {"TXiDisponibilite", Table<TXiDisponibilite, &TBaseXiBri::XiDisponibilite, TXiClasse, TXiSalle, TXiProfesseur, TXiCours>},
    {"TXiIndisponibiliteConseil", Table<TXiIndisponibiliteConseil, &TBaseXiBri::XiIndisponibiliteConseil, TXiConseilDeClasse>},
    {"TXiInfosDemandeRemplacement", Table<TXiInfosDemandeRemplacement, &TBaseXiBri::XiInfosDemandeRemplacement, TXiAnnulationCours, TXiProfesseur, TXiLettreEnvoyee>},
    {"TXiRelationCahierDeTexteElement", Table<TXiRelationCahierDeTexteElement, &TBaseXiBri::XiRelationCahierDeTexteElement, TXiCahierDeTexte, TXiContenuDeCours, TXiRelationDossierProgressionElement, TXiTravailAFaire>},
    {"TXiRelationCoursEtiquette", Table<TXiRelationCoursEtiquette, &TBaseXiBri::XiRelationCoursEtiquette, TXiCours, TXiEtiquetteCours>},
    {"TXiRelationCoursSubstitut", Table<TXiRelationCoursSubstitut, &TBaseXiBri::XiRelationCoursSubstitut, TXiCours>},
    {"TXiRelationDivisionMEFGEP"},
    {"TXiRelationDocumentJointTAF", Table<TXiRelationDocumentJointTAF, &TBaseXiBri::XiRelationDocumentJointTAF, TXiContenuDeCours, TXiTravailAFaire, TXiDocumentJoint>},
    {"TXiRelationEleveGEPResponsableGEP"},
    {"TXiRelationEleveJeuCoefficient"},
    {"TXiRelationEleveResponsable", Table<TXiRelationEleveResponsable, &TBaseXiBri::XiRelationEleveResponsable, TXiEleve, TXiLienParente, TXiResponsable>},
    {"TXiRelationEtablissementLV1"},
    {"TXiRelationFamille", Table<TXiRelationFamille, &TBaseXiBri::XiRelationFamille, TXiClasse, TXiCours, TXiEleve, TXiFamille, TXiGroupe, TXiMatiere, TXiProfesseur, TXiSalle, TXiSousFamille>},
    {"TXiRelationGroupeComposante", Table<TXiRelationGroupeComposante, &TBaseXiBri::XiRelationGroupeComposante, TXiClasse, TXiPartieDeClasse, TXiGroupe>},
    {"TXiRelationGroupeDivisionGEP", Table<TXiRelationGroupeDivisionGEP, &TBaseXiBri::XiRelationGroupeDivisionGEP, TXiDivisionGEP, TXiGroupeGEP>},
    {"TXiRelationGroupeEleveGEP", Table<TXiRelationGroupeEleveGEP, &TBaseXiBri::XiRelationGroupeEleveGEP, TXiEleveGEP, TXiGroupeGEP>},
    {"TXiRelationMatiereEleve", Table<TXiRelationMatiereEleve, &TBaseXiBri::XiRelationMatiereEleve, TXiEleve, TXiMatiere>},
    {"TXiRelationMatiereEleveGEP"},
    {"TXiRelationMatiereMatiereGEP"},
    {"TXiRelationMatiereMEFGEP"},
    {"TXiRelationMetaMatiereEleve"},
    {"TXiRelationOptionEtablissement"},
    {"TXiRelationOrientationEtablissement"},
    {"TXiRelationPartiesDeClasse", Table<TXiRelationPartiesDeClasse, &TBaseXiBri::XiRelationPartiesDeClasse, TXiPartieDeClasse>},
    {"TXiRelationPeriodeNotationClasse", Table<TXiRelationPeriodeNotationClasse, &TBaseXiBri::XiRelationPeriodeNotationClasse, TXiBulletin, TXiClasse, TXiPeriodeNotation>},
    {"TXiRelationPeriodeNotationEleve"},
    {"TXiRelationPersonnelRessource", Table<TXiRelationPersonnelRessource, &TBaseXiBri::XiRelationPersonnelRessource, TXiClasse, TXiPersonnel>},
    {"TXiRelationProfAHE"},
    {"TXiRelationProfesseurProfesseurGEP"},
    {"TXiRelationProfMatiere"},
    {"TXiRelationProfMetaMatiere", Table<TXiRelationProfMetaMatiere, &TBaseXiBri::XiRelationProfMetaMatiere, TXiMetaMatiere, TXiNiveau, TXiProfesseur>},
    {"TXiRelationProfNiveau"},
    {"TXiRelationProfPoleDisciplinaire"},
    {"TXiRelationProfsIncompatibles"},
    {"TXiRelationProgressionProfesseur", Table<TXiRelationProgressionProfesseur, &TBaseXiBri::XiRelationProgressionProfesseur, TXiProfesseur, TXiProgression>},
    {"TXiRelationRemplacantMatiere"},
    {"TXiRelationRessourceEleve", Table<TXiRelationRessourceEleve, &TBaseXiBri::XiRelationRessourceEleve, TXiClasse, TXiPartieDeClasse, TXiGroupe, TXiEleve>},
    {"TXiRelationSessionDeStageRessource", Table<TXiRelationSessionDeStageRessource, &TBaseXiBri::XiRelationSessionDeStageRessource, TXiClasse, TXiSessionDeStage, TXiGroupe>},
    {"TXiRelationSessionRencontreProfSalle"},
    {"TXiRelationSpecialiteEtablissement"},
    {"TXiRelationTravailAFaireEleve"},
    {"TXiRencontre", Table<TXiRencontre, &TBaseXiBri::XiRencontre, TXiClasse, TXiEleve, TXiProfesseur, TXiSessionRencontre>},
    {"TXiDisponibiliteRencontre", Table<TXiDisponibiliteRencontre, &TBaseXiBri::XiDisponibiliteRencontre, TXiProfesseur, TXiSessionRencontre, TXiResponsable, TXiRencontre>},
    {"TXiRelationRencontreMatiere"},
    {"TXiRelationRencontreResponsable", Table<TXiRelationRencontreResponsable, &TBaseXiBri::XiRelationRencontreResponsable, TXiRencontre, TXiResponsable>},
    {"TXiReportPunition", Table<TXiReportPunition, &TBaseXiBri::XiReportPunition, TXiProfesseur, TXiPersonnel, TXiLieuDossier>},
    {"TXiSaisiePrecision"},
    {"TXiService", Table<TXiService, &TBaseXiBri::XiService, TParametresConfiguration, TXiClasse, TXiGroupe, TXiMatiere,
                             TXiProfesseur, TXiSousMatiere, TXiSurMatiere>},
    {"TXiAppreciation", Table<TXiAppreciation, &TBaseXiBri::XiAppreciation, TXiClasse, TXiEleve, TXiPeriodeNotation, TXiService>},
    {"TXiAppreciationAnnuelle", Table<TXiAppreciationAnnuelle, &TBaseXiBri::XiAppreciationAnnuelle, TXiEleve, TXiMetaMatiere, TXiNiveau, TXiService>},
    {"TXiDevoir", Table<TXiDevoir, &TBaseXiBri::XiDevoir, TXiService>},
    {"TXiEvaluation", Table<TXiEvaluation, &TBaseXiBri::XiEvaluation, TXiClasse, TXiService, TXiProfesseur, TXiPersonnel, TXiMatiere, TXiGroupe>},
    {"TXiRelationDevoirService", Table<TXiRelationDevoirService, &TBaseXiBri::XiRelationDevoirService, TXiDevoir, TXiPeriodeNotation, TXiService>},
    {"TXiNoteDEleve", Table<TXiNoteDEleve, &TBaseXiBri::XiNoteDEleve, TXiDevoir, TXiEleve>},
    {"TXiRelationElevePilierDeCompetence",
     Table<TXiRelationElevePilierDeCompetence, &TBaseXiBri::XiRelationElevePilierDeCompetence, TXiEleve,
           TXiNiveauDAcquisition, TXiPalier, TXiPilierDeCompetence, TXiService>},
    {"TXiInfosBrevetEleve",
     Table<TXiInfosBrevetEleve, &TBaseXiBri::XiInfosBrevetEleve, TXiAvisChefDEtablissement, TXiEleve,
           TXiNiveauDAcquisition, TXiPalier, TXiRelationElevePilierDeCompetence>},
    {"TXiRelationEleveCompetence",
     Table<TXiRelationEleveCompetence, &TBaseXiBri::XiRelationEleveCompetence, TXiCompetence, TXiEleve,
           TXiNiveauDAcquisition, TXiRelationElevePilierDeCompetence>},
    {"TXiRelationEleveElementPilier",
     Table<TXiRelationEleveElementPilier, &TBaseXiBri::XiRelationEleveElementPilier, TXiElementPilierDeCompetence,
           TXiEleve, TXiNiveauDAcquisition, TXiRelationElevePilierDeCompetence>},
    {"TXiRelationEleveSousItem",
     Table<TXiRelationEleveSousItem, &TBaseXiBri::XiRelationEleveSousItem, TXiEleve, TXiNiveauDAcquisition,
           TXiRelationElevePilierDeCompetence, TXiSousItem>},
    {"TXiRelationEvaluationSousItem",
     Table<TXiRelationEvaluationSousItem, &TBaseXiBri::XiRelationEvaluationSousItem, TXiCompetence, TXiSousItem,
           TXiEvaluationHistorique, TXiEvaluation>},
    {"TXiRelationEvaluationEleve",
     Table<TXiRelationEvaluationEleve, &TBaseXiBri::XiRelationEvaluationEleve, TXiEleve,
           TXiRelationEvaluationSousItem, TXiNiveauDAcquisition>},
    {"TXiRelationPeriodeNotationService", Table<TXiRelationPeriodeNotationService, &TBaseXiBri::XiRelationPeriodeNotationService, TXiPeriodeNotation, TXiService>},
    {"TXiECTSEleve", Table<TXiECTSEleve, &TBaseXiBri::XiECTSEleve, TXiEleve, TXiRelationPeriodeNotationService>},
    {"TXiRelationEleveService", Table<TXiRelationEleveService, &TBaseXiBri::XiRelationEleveService, TXiEleve, TXiRelationPeriodeNotationService>},
    {"TXiServiceGEP", Table<TXiServiceGEP, &TBaseXiBri::XiServiceGEP, TXiDisciplineGEP, TXiEtablissementBase, TXiGroupeGEP, TXiMatiereGEP, TXiModaliteGEP, TXiProfesseurGEP>},
    {"TXiRelationCoursServiceGEP", Table<TXiRelationCoursServiceGEP, &TBaseXiBri::XiRelationCoursServiceGEP, TXiCours, TXiServiceGEP>},
    {"TXiSimulation", Table<TXiSimulation, &TBaseXiBri::XiSimulation, TXiProfesseur>},
    {"TXiCoefficientGeneral", Table<TXiCoefficientGeneral, &TBaseXiBri::XiCoefficientGeneral, TXiClasse, TXiJeuCoefficient, TXiMatiere, TXiPeriodeNotation, TXiSimulation>},
    {"TXiRelationClasseSimulation"},
    {"TXiSMSType", Table<TXiSMSType, &TBaseXiBri::XiSMSType>},
    {"TXiAbsenceRepas", Table<TXiAbsenceRepas, &TBaseXiBri::XiAbsenceRepas, TXiEleve, TXiLettreType, TXiSMSType>},
    {"TXiCommunication", Table<TXiCommunication, &TBaseXiBri::XiCommunication, TXiEleve, TXiLettreEnvoyee, TXiMedia, TXiPersonnel, TXiSMSType>},
    {"TXiMotifAbsenceEleve", TableEtArticlesInitiaux<TXiMotifAbsenceEleve, &TBaseXiBri::XiMotifAbsenceEleve, TGestionnaireArticlesInitiauxMotifAbsenceEleve, TXiLettreType, TXiSMSType>},
    {"TXiAbsenceEleve", Table<TXiAbsenceEleve, &TBaseXiBri::XiAbsenceEleve, TXiEleve, TXiProfesseur, TXiMotifAbsenceEleve, TXiLettreType, TXiSMSType>},
    {"TXiAbsenceInternat", Table<TXiAbsenceInternat, &TBaseXiBri::XiAbsenceInternat, TXiEleve, TXiMotifAbsenceEleve, TXiLettreType, TXiSMSType>},
    {"TXiMotifRetard", TableEtArticlesInitiaux<TXiMotifRetard, &TBaseXiBri::XiMotifRetard, TGestionnaireArticlesInitiauxMotifRetard, TXiLettreType, TXiSMSType>},
    {"TXiAbsenceFormatGEP", Table<TXiAbsenceFormatGEP, &TBaseXiBri::XiAbsenceFormatGEP, TXiEleve, TXiMotifAbsenceEleve, TXiMotifRetard>},
    {"TXiNaturePunition", TableEtArticlesInitiaux<TXiNaturePunition, &TBaseXiBri::XiNaturePunition, TGestionnaireArticlesInitiauxNaturePunition, TXiLettreType, TXiSMSType>},
    {"TXiNatureSanction", TableEtArticlesInitiaux<TXiNatureSanction, &TBaseXiBri::XiNatureSanction, TGestionnaireArticlesInitiauxNatureSanction, TXiLettreType, TXiSMSType>},
    {"TXiPunition", Table<TXiPunition, &TBaseXiBri::XiPunition, TXiEleve, TXiProfesseur, TXiPersonnel, TXiNaturePunition, TXiMatiere, TXiObjetDossier, TXiLettreType, TXiSMSType>},
    {"TXiProgrammationPunition", Table<TXiProgrammationPunition, &TBaseXiBri::XiProgrammationPunition, TXiReportPunition, TXiPunition, TXiProfesseur, TXiPersonnel, TXiLieuDossier>},
    {"TXiRetard", Table<TXiRetard, &TBaseXiBri::XiRetard, TXiEleve, TXiProfesseur, TXiMotifRetard, TXiLettreType, TXiSMSType>},
    {"TXiSanction", Table<TXiSanction, &TBaseXiBri::XiSanction, TXiEleve, TXiPersonnel, TXiNatureSanction, TXiObjetDossier, TXiLettreType, TXiSMSType>},
    {"TXiElementDossier", Table<TXiElementDossier, &TBaseXiBri::XiElementDossier, TXiDossier, TXiPunition, TXiSanction, TXiCommunication>},
    {"TXiSMSEnvoye"},
    {"TXiStage", Table<TXiStage, &TBaseXiBri::XiStage, TXiEleve, TXiSujetDeStage, TXiSessionDeStage, TXiOffreDeStage, TXiEntreprise>},
    {"TXiDatesStage", Table<TXiDatesStage, &TBaseXiBri::XiDatesStage, TXiStage>},
    {"TXiRelationStageMaitreDeStage", Table<TXiRelationStageMaitreDeStage, &TBaseXiBri::XiRelationStageMaitreDeStage, TXiMaitreDeStage, TXiStage>},
    {"TXiRelationStageProfesseur", Table<TXiRelationStageProfesseur, &TBaseXiBri::XiRelationStageProfesseur, TXiProfesseur, TXiStage>},
    {"TXiStatsUtilisateurInternet", Table<TXiStatsUtilisateurInternet, &TBaseXiBri::XiStatsUtilisateurInternet, TXiEleve, TXiResponsable, TXiProfesseur, TXiPersonnel, TXiMaitreDeStage, TXiInspecteurPedagogique>},
    {"TXiSuiviAbsenceRetard", Table<TXiSuiviAbsenceRetard, &TBaseXiBri::XiSuiviAbsenceRetard, TXiPersonnel, TXiMedia, TXiLettreType, TXiSMSType>},
    {"TXiSuiviStage"},
    {"TXiViolation"},
    {"TXiRelationViolationCours"},
    {"TXiVisaCahierDeTexte", Table<TXiVisaCahierDeTexte, &TBaseXiBri::XiVisaCahierDeTexte, TXiCahierDeTexte, TXiInspecteurPedagogique, TXiPersonnel>},
};

const TypeLigneGenre cTypeCauseAnnulationCours[] = {
    {"cacAbsence", "TXiAbsenceRessource"},
};
const TypeLigneGenre cTypeGenreIndividuMessage[] = {
    {"GIM_Professeur", "TXiProfesseur"},
    {"GIM_Responsable", "TXiResponsable"},
    {"GIM_IPR", "TXiInspecteurPedagogique"},
    {"GIM_Personnel", "TXiPersonnel"},
    {"GIM_Eleve", "TXiEleve"},
    {"GIM_MaitreDeStage", "TXiMaitreDeStage"},
    {"GIM_RespEntreprise", "TXiEntreprise"},
};
const TypeLigneGenre cTypeGenreArticleDispo[] = {
    {"GA_Professeur", "TXiProfesseur"},
    {"GA_Classe", "TXiClasse"},
    {"GA_Salle", "TXiSalle"},
    {"GA_Cours", "TXiCours"},
};
const TypeLigneGenre cTypeGenreGenerationAutomatiquePartie[] = {
    {"GAPMatiere", "TXiMatiere"},
};
const TypeLigneGenre cTypeGenreRelationRessourceGEP[] = {
    {"tgr_ClassePartie", "TXiDivisionGEP"},
    {"tgr_GroupeComposante", "TXiGroupeGEP"},
};
const TypeLigneGenre cTypeGenreFamille[] = {
    {"FAM_Professeur", "TXiProfesseur"},
    {"FAM_Classe", "TXiClasse"},
    {"FAM_Matiere", "TXiMatiere"},
    {"FAM_Groupe", "TXiGroupe"},
    {"FAM_Cours", "TXiCours"},
    {"FAM_Eleve", "TXiEleve"},
    {"FAM_Salle", "TXiSalle"},
};
const TypeLigneGenre cTypeGenreRessource[] = {
    {"Professeur", "TXiProfesseur"},
    {"Classe", "TXiClasse"},
    {"Salle", "TXiSalle"},
    {"PartieDivision", "TXiPartieDeClasse"},
    {"Groupe", "TXiGroupe"},
};
const TypeLigneGenre cTypeCorrespondanceRessourceZrt[] = {
    {"MatiereZrt", "TXiMatiere"},
    {"ProfZrt", "TXiProfesseur"},
    {"ClasseZrt", "TXiClasse"},
    {"GroupeZrt", "TXiGroupe"},
};
const TypeLigneGenre cTypeGenreGroupeServiceGEP[] = {
    {"EstUneDivisionGEP", "TXiDivisionGEP"},
    {"EstUnGroupeGEP", "TXiGroupeGEP"},
};
const TypeLigneGenre cTypeGenreService[] = {
    {"GS_Matiere", "TXiMatiere"},
    {"GS_SousMatiere", "TXiSousMatiere"},
};
const TypeLigneGenre cTypeGenreRessourceEx[] = {
    {"ProfesseurEx", "TXiProfesseur"},
    {"GroupeEx", "TXiGroupe"},
    {"ClasseEx", "TXiClasse"},
    {"PartieEx", "TXiPartieDeClasse"},
    {"SalleEx", "TXiSalle"},
    {"EleveEx", "TXiEleve"},
    {"ResponsableEx", "TXiResponsable"},
    {"PersonnelEx", "TXiPersonnel"},
};
const TypeLigneGenre cTypeGenreAbsence[] = {
    {"T_Absence", "TXiMotifAbsenceEleve"},
    {"T_Retard", "TXiMotifRetard"},
};
const TypeLigneGenre cTypeGenreClasseHistorique[] = {
    {"CH_Classe", "TXiClasse"},
    {"CH_ClasseHistorique", "TXiClasseHistorique"},
};
const TypeLigneGenre cTypeGenreEleveHistorique[] = {
    {"EH_Eleve", "TXiEleve"},
    {"EH_EleveHistorique", "TXiEleveHistorique"},
};
const TypeLigneGenre cTypeGenreProfesseurHistorique[] = {
    {"PH_Professeur", "TXiProfesseur"},
    {"PH_ProfesseurHistorique", "TXiProfesseurHistorique"},
};
const TypeLigneGenre cTypeGenreEspace[] = {
    {"Espace_Professeur", "TXiProfesseur"},
    {"Espace_Parent", "TXiResponsable"},
    {"Espace_Eleve", "TXiEleve"},
    {"Espace_Entreprise", "TXiMaitreDeStage"},
    {"Espace_Academie", "TXiInspecteurPedagogique"},
    {"Espace_Etablissement", "TXiPersonnel"},
};
const TypeLigneGenre cTypeGenreInternetPublic[] = {
    {"InternetPublic_Classe", "TXiClasse"},
    {"InternetPublic_Groupe", "TXiGroupe"},
    {"InternetPublic_Professeur", "TXiProfesseur"},
    {"InternetPublic_Parent", "TXiResponsable"},
    {"InternetPublic_Eleve", "TXiEleve"},
    {"InternetPublic_MaitreDeStage", "TXiMaitreDeStage"},
    {"InternetPublic_Inspecteur", "TXiInspecteurPedagogique"},
    {"InternetPublic_Personnel", "TXiPersonnel"},
};
const TypeLigneGenre cTypeGenreRessourcePhoto[] = {
    {"PHOTO_Eleve", "TXiEleve"},
    {"PHOTO_Professeur", "TXiProfesseur"},
    {"PHOTO_Personnel", "TXiPersonnel"},
};
const TypeLigneGenre cTypeParticipantConseil[] = {
    {"PC_Professeur", "TXiProfesseur"},
    {"PC_Eleve", "TXiEleve"},
    {"PC_Responsable", "TXiResponsable"},
    {"PC_Personnel", "TXiPersonnel"},
};
const TypeLigneGenre cTypeGenrePrecisionDroitPour[] = {
    {"GPDP_GroupeUtilisateur", "TXiCopieGroupeUtilisateur"},
    {"GPDP_Utilisateur", "TXiCopieUtilisateur"},
    {"GPDP_ProfilProfesseur", "TXiAutorisationProfesseur"},
    {"GPDP_Professeur", "TXiProfesseur"},
};
const TypeLigneGenre cTypeGenrePrecisionDroitSur[] = {
    {"GPDS_Cours", "TXiCours"},
    {"GPDS_Salle", "TXiSalle"},
};
const TypeLigneGenre cTypeGenreConvocationConseil[] = {
    {"GCC_President", "TXiPersonnel"},
    {"GCC_Eleve", "TXiEleve"},
    {"GCC_Responsable", "TXiResponsable"},
    {"GCC_AutrePersonnel", "TXiPersonnel"},
};
const TypeLigneGenre cTypeGenreElementDossier[] = {
    {"GE_Absence", "TXiAbsenceEleve"},
    {"GE_Retard", "TXiRetard"},
    {"GE_Dispense", "TXiDispense"},
    {"GE_Punition", "TXiPunition"},
    {"GE_Sanction", "TXiSanction"},
    {"GE_Communication", "TXiCommunication"},
};
const TypeLigneGenre cTypeGenreAbsenceRetard[] = {
    {"GAR_Absence", "TXiAbsenceEleve"},
    {"GAR_Retard", "TXiRetard"},
    {"GAR_AbsenceRepas", "TXiAbsenceRepas"},
    {"GAR_AbsenceInternat", "TXiAbsenceInternat"},
};
const TypeLigneGenre cTypeGenreRencontre[] = {
    {"GR_Session", "TXiSessionRencontre"},
    {"GR_Professeur", "TXiProfesseur"},
    {"GR_Responsable", "TXiResponsable"},
    {"GR_Rencontre", "TXiRencontre"},
};
const TypeLigneGenre cTypeGenreIndividu[] = {
    {"tGI_Inspecteur", "TXiInspecteurPedagogique"},
    {"tGI_Personnel", "TXiPersonnel"},
    {"tGI_Professeur", "TXiProfesseur"},
    {"tGI_ProfesseurHistorique", "TXiProfesseurHistorique"},
};
const TypeLigneGenre cTypeGenreEvaluation[] = {
    {"tGE_Evaluation", "TXiEvaluation"},
    {"tGE_EvaluationHistorique", "TXiEvaluationHistorique"},
};
const TypeLigneGenre cTypeGenreElementCDT[] = {
    {"tGECDT_ContenuDeCours", "TXiContenuDeCours"},
    {"tGECDT_TravailAFaire", "TXiTravailAFaire"},
};
const TypeLigneGenre cTypeGenreClasseurEdition[] = {
    {"GCE_CahierDeTexte", "TXiCahierDeTexte"},
    {"GCE_Progression", "TXiDossierProgression"},
};

const TypeAssociationGenre cAssociationsGenre[] = {
    {"TypeCauseAnnulationCours", cTypeCauseAnnulationCours, DeclarerGenres<TypeCauseAnnulationCours>},
    {"TypeGenreIndividuMessage", cTypeGenreIndividuMessage, DeclarerGenres<TypeGenreIndividuMessage>},
    {"TypeGenreArticleDispo", cTypeGenreArticleDispo, DeclarerGenres<TypeGenreArticleDispo>},
    {"TypeGenreGenerationAutomatiquePartie", cTypeGenreGenerationAutomatiquePartie, DeclarerGenres<TypeGenreGenerationAutomatiquePartie>},
    {"TypeGenreRelationRessourceGEP", cTypeGenreRelationRessourceGEP, DeclarerGenres<TypeGenreRelationRessourceGEP>},
    {"TypeGenreFamille", cTypeGenreFamille, DeclarerGenres<TypeGenreFamille>},
    {"TypeGenreRessource", cTypeGenreRessource, DeclarerGenres<TypeGenreRessource>},
    {"TypeCorrespondanceRessourceZrt", cTypeCorrespondanceRessourceZrt, DeclarerGenres<TypeCorrespondanceRessourceZrt>},
    {"TypeGenreGroupeServiceGEP", cTypeGenreGroupeServiceGEP, DeclarerGenres<TypeGenreGroupeServiceGEP>},
    {"TypeGenreService", cTypeGenreService, DeclarerGenres<TypeGenreService>},
    {"TypeGenreRessourceEx", cTypeGenreRessourceEx, DeclarerGenres<TypeGenreRessourceEx>},
    {"TypeGenreAbsence", cTypeGenreAbsence, DeclarerGenres<TypeGenreAbsence>},
    {"TypeGenreClasseHistorique", cTypeGenreClasseHistorique, DeclarerGenres<TypeGenreClasseHistorique>},
    {"TypeGenreEleveHistorique", cTypeGenreEleveHistorique, DeclarerGenres<TypeGenreEleveHistorique>},
    {"TypeGenreProfesseurHistorique", cTypeGenreProfesseurHistorique, DeclarerGenres<TypeGenreProfesseurHistorique>},
    {"TypeGenreEspace", cTypeGenreEspace, DeclarerGenres<TypeGenreEspace>},
    {"TypeGenreInternetPublic", cTypeGenreInternetPublic, DeclarerGenres<TypeGenreInternetPublic>},
    {"TypeGenreRessourcePhoto", cTypeGenreRessourcePhoto},
    {"TypeParticipantConseil", cTypeParticipantConseil, DeclarerGenres<TypeParticipantConseil>},
    {"TypeGenrePrecisionDroitPour", cTypeGenrePrecisionDroitPour, DeclarerGenres<TypeGenrePrecisionDroitPour>},
    {"TypeGenrePrecisionDroitSur", cTypeGenrePrecisionDroitSur, DeclarerGenres<TypeGenrePrecisionDroitSur>},
    {"TypeGenreConvocationConseil", cTypeGenreConvocationConseil, DeclarerGenres<TypeGenreConvocationConseil>},
    {"TypeGenreElementDossier", cTypeGenreElementDossier, DeclarerGenres<TypeGenreElementDossier>},
    {"TypeGenreAbsenceRetard", cTypeGenreAbsenceRetard, DeclarerGenres<TypeGenreAbsenceRetard>},
    {"TypeGenreRencontre", cTypeGenreRencontre, DeclarerGenres<TypeGenreRencontre>},
    {"TypeGenreIndividu", cTypeGenreIndividu, DeclarerGenres<TypeGenreIndividu>},
    {"TypeGenreEvaluation", cTypeGenreEvaluation, DeclarerGenres<TypeGenreEvaluation>},
    {"TypeGenreElementCDT", cTypeGenreElementCDT, DeclarerGenres<TypeGenreElementCDT>},
    {"TypeGenreClasseurEdition", cTypeGenreClasseurEdition, DeclarerGenres<TypeGenreClasseurEdition>},
};

const TypeLigneCreation cRequetes[] = {
    {"TRequetesAlternance"},
    {"TRequetesAuthentifiantEleve"},
    {"TRequetesAuthentifiantInspecteur"},
    {"TRequetesAuthentifiantMaitreDeStage"},
    {"TRequetesAuthentifiantPersonnel"},
    {"TRequetesAuthentifiantProfesseur"},
    {"TRequetesAuthentifiantResponsable"},
    {"TRequetesBulletin"},
    {"TRequetesCalculMoyenne"},
    {"TRequetesCoefficient"},
    {"TRequetesContraintes"},
    {"TRequetesContrat"},
    {"TRequetesCoordonnees"},
    {"TRequetesDevoir"},
    {"TRequetesDomaines"},
    {"TRequetesDisponibilite"},
    {"TRequetesEtablissement"},
    {"TRequetesEtablissementBase"},
    {"TRequetesIndisponibiliteParticipantConseil"},
    {"TRequetesMatiere"},
    {"TRequetesMessage"},
    {"TRequetesPhoto"},
    {"TRequetesPlaces"},
    {"TRequetesClasse"},
    {"TRequetesCours"},
    {"TRequetesElementDossier"},
    {"TRequetesPrecisionDroit"},
    {"TRequetesPrevisionnels"},
    {"TRequetesRelationElevePilierDeCompetence"},
    {"TRequetesRelationMatiereMEF"},
    {"TRequetesRencontres"},
    {"TRequetesRessource"},
    {"TRequetesAbsenceRessource"},
    {"TRequetesCacheOccupation"},
    {"TRequetesCoursDeRessource"},
    {"TRequetesAnnulationsCours"},
    {"TRequetesModificationRessource"},
    {"TRequetesPartiesDeClasse"},
    {"TRequetesEleveKol", RequetesEleve},
    {"TRequetesEquipePedagogique"},
    {"TRequetesAutorisation"},
    {"TRequetesGroupeKol", RequetesGroupe},
    {"TRequetesGAEV"},
    {"TRequetesNiveau"},
    {"TRequetesPersonnel"},
    {"TRequetesRegimeEleve"},
    {"TRequetesAbsenceRepas"},
    {"TRequetesRetard"},
    {"TRequetesSconet"},
    {"TRequetesServiceGEP"},
    {"TRequetesServiceNotation"},
    {"TRequetesCompetence"},
    {"TRequetesCompetenceEleve"},
    {"TRequetesSessionDeStage"},
    {"TRequetesSessionsConseil"},
    {"TRequetesConseils"},
    {"TRequetesSousItem"},
    {"TRequetesSousItemEleve"},
    {"TRequetesStage"},
    {"TRequetesStatsUtilisateurInternet"},
    {"TRequetesStructuresGEP"},
    {"TRequetesSubstituts"},
    {"TRequetesCahierDeTexte"},
    {"TRequetesCalculDisponibilite"},
    {"TRequetesCoursDEleve"},
    {"TRequetesDispense"},
    {"TRequetesAbsenceEleve"},
    {"TRequetesEmploiDuTempsKV"},
    {"TRequetesEtiquetteCours"},
    {"TRequetesPunition"},
    {"TRequetesSuiviAbsenceRetard"},
    {"TRequetesSuppressionArticleMarvik"},
};

const TypeLigneCreation cRequetesVisu[] = {
    {"TRequetesVisuAbsenceEleve"},
    {"TRequetesVisuAuthentifiant"},
    {"TRequetesVisuAuthentifiantMaitreDeStage"},
    {"TRequetesVisuAuthentifiantResponsable"},
    {"TRequetesVisuCivilite"},
    {"TRequetesVisuDepartement"},
    {"TRequetesVisuDomaineProfessionnel"},
    {"TRequetesVisuEleveHistorique"},
    {"TRequetesVisuEtablissement"},
    {"TRequetesVisuEtablissementBase"},
    {"TRequetesVisuFamille"},
    {"TRequetesVisuGroupeGEP"},
    {"TRequetesVisuJour"},
    {"TRequetesVisuLienParente"},
    {"TRequetesVisuMetier"},
    {"TRequetesVisuOption"},
    {"TRequetesVisuPays"},
    {"TRequetesVisuPlaces"},
    {"TRequetesVisuProfesseurHistorique"},
    {"TRequetesVisuProfession"},
    {"TRequetesVisuProfils"},
    {"TRequetesVisuPublicationSurInternet"},
    {"TRequetesVisuRegimes"},
    {"TRequetesVisuRelationEleveResponsable"},
    {"TRequetesVisuRetard"},
    {"TRequetesVisuService"},
    {"TRequetesVisuSituation"},
    {"TRequetesVisuStage"},
    {"TRequetesVisuVille"},
    {"TRequetesVisuCoordonnees"},
    {"TRequetesVisuEleve"},
    {"TRequetesVisuInspecteurPedagogique"},
    {"TRequetesVisuPersonnel"},
    {"TRequetesVisuCommunication"},
    {"TRequetesVisuProfesseur"},
    {"TRequetesVisuEtiquetteCours"},
    {"TRequetesVisuPrecisionDroit"},
    {"TRequetesVisuPunition"},
    {"TRequetesVisuResponsable"},
    {"TRequetesVisuRessource"},
    {"TRequetesVisuSanction"},
    {"TRequetesVisuElementDossier"},
    {"TRequetesVisuSiegeSocial"},
    {"TRequetesVisuEntreprise"},
    {"TRequetesVisuMaitreDeStage"},
};

const TypeLigneCreation cRequetesVisuKol[] = {
    {"TRequetesVisuClasse"},
    {"TRequetesVisuGroupe"},
    {"TRequetesVisuDevoir"},
    {"TRequetesVisuServiceNotation"},
    {"TRequetesVisuCompetence"},
    {"TRequetesVisuEvaluation"},
    {"TRequetesVisuCahierDeTexte"},
    {"TRequetesVisuCours"},
    {"TRequetesVisuCalculMoyenne"},
    {"TRequetesVisuInfosBrevetEleve"},
};

const TypeLigneCreation cRequetesEleveKol = {"TRequetesEleveKol"};
const TypeLigneCreation cRequetesGroupeKol = {"TRequetesGroupeKol"};

const char* const cClassesTablesANettoyer[] = {
    "TXiCoordonnees",
    "TXiAuthentifiant",
    "TXiContraintesProfesseur",
    "TXiContraintesClasse",
    "TXiContenuDeCours",
    "TXiTravailAFaire",
};

const TypeLigneInitialisation cInitialisationParametres[] = {
    {"TParametresAbsenceEleve"},
    {"TParametresGrille"}, // from the default grid definition
    {"TParametresAnnee"},
    {"TParametresBrevet"},
    {"TParametresCalculateur"},
    {"TParametresConfiguration"},
    {"TParametresContact"},
    {"TParametresDEP"},
    {"TParametresExportNotanet"},
    {"TParametresGEP"},
    {"TParametresIdentite"},
    {"TParametresImpression"},
    {"TParametresLibelle"},
    {"TParametresMonoposte"},
    {"TParametresNotation"},
    {"TParametresPrevisionnel"},
    {"TParametresMarvik"},
    {"TParametresPropriete"},
    {"TParametresRessources"},
    {"TParametresSite", InitialiserSite}, // given the places of a day of the grid, not its own defaults
    {"TParametresStatistiques"},
    {"TParametresTachesAuto"},
};

// clang-format on

} // namespace

std::span<const TypeLigneCreation> ListeParametres()
{
  return cParametres;
}
std::span<const TypeLigneCreation> ListeTables()
{
  return cTables;
}
std::span<const TypeAssociationGenre> ListeAssociationsGenre()
{
  return cAssociationsGenre;
}
std::span<const TypeLigneCreation> ListeRequetes()
{
  return cRequetes;
}
std::span<const TypeLigneCreation> ListeRequetesVisu()
{
  return cRequetesVisu;
}
std::span<const TypeLigneCreation> ListeRequetesVisuKol()
{
  return cRequetesVisuKol;
}
const TypeLigneCreation& LigneRequetesEleveKol()
{
  return cRequetesEleveKol;
}
const TypeLigneCreation& LigneRequetesGroupeKol()
{
  return cRequetesGroupeKol;
}
std::span<const char* const> ListeClassesTablesANettoyer()
{
  return cClassesTablesANettoyer;
}
std::span<const TypeLigneInitialisation> ListeInitialisationParametres()
{
  return cInitialisationParametres;
}

void Creer(TBaseXiBri& ABase, std::span<const TypeLigneCreation> ALignes)
{
  for (const TypeLigneCreation& l : ALignes)
    if (l.Creer) l.Creer(ABase);
}

} // namespace kol::basexibri
