#pragma once
// The school base: the in-memory form of one school year's data. Its build steps make, in their fixed order, the
// settings blocks, the tables, the genre associations and the query objects of the school suite, each from a
// creation list kept as data (BaseXiBriListes.h): a row names the class made at its place and, once that class is
// built, how to make it; rows of classes not built yet are passed over. The base keeps a member for each object made.
#include "core/serial/Domaine.h"
#include "core/xi/BaseXi.h"
#include "data/values/Type_GenreRessource.h"
#include <QStringList>

namespace kol {

class TXiAbsenceRessource;
class TXiDomaineProfessionnel;
class TXiFonctionEntreprise;
class TXiMetier;
class TXiSujetDeStage;
class TXiTypeDeStage;
class TXiSessionDeStage;
class TXiDatesSession;
class TXiSiegeSocial;
class TXiEntreprise;
class TXiMaitreDeStage;
class TXiOffreDeStage;
class TXiRelationEntrepriseMetier;
class TXiRelationSessionDeStageRessource;
class TXiStage;
class TXiDatesStage;
class TXiRelationStageMaitreDeStage;
class TXiRelationStageProfesseur;
class TXiAbsenceEleve;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiAlternance;
class TXiActeMedical;
class TXiActeurDossier;
class TXiInfoMedicale;
class TXiLienParente;
class TXiLieuDossier;
class TXiObjetDossier;
class TXiProfession;
class TXiSituation;
class TXiSymptomeMedical;
class TXiResponsable;
class TXiDossier;
class TXiPassageInfirmerie;
class TXiRelationEleveResponsable;
class TXiElementDossier;
class TXiAnneePrecedente;
class TXiAppreciation;
class TXiAppreciationAnnuelle;
class TXiAnnulationCours;
class TXiAppreciationGenerique;
class TXiAuthentifiant;
class TXiBasesProfesseurs;
class TXiAutorisationPersonnel;
class TXiAutorisationProfesseur;
class TXiAvisChefDEtablissement;
class TXiBulletin;
class TXiCahierDeTexte;
class TXiDisponibilite;
class TXiCalendrier;
class TXiCategorieCahierDeTexte;
class TXiCivilite;
class TXiClasse;
class TXiClasseHistorique;
class TXiCoefficientGeneral;
class TXiCompagnieAssurance;
class TXiContenuDeCours;
class TXiContraintesClasse;
class TXiContraintesProfesseur;
class TXiCours;
class TXiConseilDeClasse;
class TXiConvocationConseil;
class TXiCoursGenantSession;
class TXiHoraireSession;
class TXiSessionConseil;
class TXiContrainteMatiereClasse;
class TXiIndisponibiliteConseil;
class TXiIndisponibiliteParticipantConseil;
class TXiPoleDisciplinaire;
class TXiPrefsOptim;
class TXiPrioriteRessourceGroupeDeSalles;
class TXiRelationRencontreResponsable;
class TXiRencontre;
class TXiSessionRencontre;
class TXiContrat;
class TXiControleDemiPension;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCoordonnees;
class TXiCoordonneesMemoire;
class TXiDepartement;
class TXiDiscipline;
class TXiDisciplineGEP;
class TXiDispense;
class TXiDivisionGEP;
class TXiDossierMedical;
class TXiEleve;
class TXiEleveGEP;
class TXiEleveHistorique;
class TXiECTSEleve;
class TXiEntete;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiEtiquetteCours;
class TXiExamenScolaire;
class TXiFichierExterne;
class TXiDocumentJoint;
class TXiFamilleGenerique;
class TXiFiliere;
class TXiFonctionPersonnel;
class TXiFonctionProf;
class TXiGenreEtablissement;
class TXiGrade;
class TXiGroupe;
class TXiGroupeGEP;
class TXiHistorique;
class TXiInfosDemandeRemplacement;
class TXiInspecteurPedagogique;
class TXiJeuCoefficient;
class TXiJourFerie;
class TXiLettreEnvoyee;
class TXiLettreType;
class TXiLibelleCours;
class TXiLV1;
class TXiMEF;
class TXiMEFGEP;
class TXiMEFStat4GEP;
class TXiMailType;
class TXiMaquetteReleve;
class TXiMention;
class TXiMedia;
class TXiModalite;
class TXiModaliteAffectation;
class TXiModaliteGEP;
class TXiModaliteService;
class TXiMotifAbsenceRessource;
class TXiNaturePunition;
class TXiNatureSanction;
class TXiProgrammationPunition;
class TXiPunition;
class TXiRelationAbsenceRessourceProf;
class TXiRelationCoursEtiquette;
class TXiRelationCoursSubstitut;
class TXiReportPunition;
class TXiReriRuz;
class TXiMotifAbsenceEleve;
class TXiMotifDeSortie;
class TXiMotifRetard;
class TXiNatureSupport;
class TXiNiveau;
class TXiNiveauDAcquisition;
class TXiNoteExamen;
class TXiPartieDeClasse;
class TXiPartition;
class TXiPays;
class TXiPeriodeCalendrier;
enum class TypeGenreArticleDispo : uint8_t;
class TXiPeriodeNotation;
class TXiPersonnel;
class TXiMatiere;
class TXiMetaMatiere;
class TXiModeleTravailAFaire;
class TXiPilierDeCompetence;
class TXiPalier;
class TXiElementPilierDeCompetence;
class TXiCompetence;
class TXiProfesseur;
class TXiPonderation;
class TXiProfesseurGEP;
class TXiProfesseurHistorique;
class TXiProgression;
class TXiDossierProgression;
class TXiProvenance;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiRelationPersonnelRessource;
class TXiRelationEleveService;
class TXiRelationElevePilierDeCompetence;
class TXiInfosBrevetEleve;
class TXiRelationEleveCompetence;
class TXiRelationEleveElementPilier;
class TXiRelationEleveSousItem;
class TXiRelationPalierPilierDeCompetence;
class TXiRelationClassePilierDeCompetence;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiRelationEvaluationSousItem;
class TXiRelationEvaluationEleve;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiRelationNiveauMetaMatiere;
class TXiRelationProfMetaMatiere;
class TXiSimulation;
class TXiRelationRessourceEleve;
class TXiRelationCahierDeTexteElement;
class TXiRelationDossierProgressionElement;
class TXiSanction;
class TXiSite;
class TXiRelationGroupeComposante;
class TXiRelationPartiesDeClasse;
class TXiRelationSalles;
class TXiRelationMatiereEleve;
class TXiRelationCoursRessource;
class TXiCommunication;
class TXiSMSType;
class TXiRetard;
class TXiSalle;
class TXiSalleGEP;
class TXiService;
class TXiDevoir;
class TXiNoteDEleve;
class TXiRelationDevoirService;
class TXiRelationNiveauPeriodeNotation;
class TXiRelationPeriodeNotationClasse;
class TXiRelationPeriodeNotationService;
class TXiSousMatiere;
class TXiSousItem;
class TXiSuiviAbsenceRetard;
class TXiStatut;
class TXiStatutEleve;
class TXiSurMatiere;
class TXiTravailAFaire;
class TXiVille;
class TXiVisaCahierDeTexte;
class TXiZone;
class TParametresAnnee;
class TParametresConfiguration;
class TParametresContact;
class TParametresGrille;
class TParametresLibelle;
class TParametresNotation;
class TParametresPrevisionnel;
class TParametresRessources;

// Which table the binder of an attached-document entry is in.
KOL_ENUMERATION(TypeGenreClasseurEdition, uint8_t, (GCE_CahierDeTexte)(GCE_Progression))

// The binder an attached-document entry works on: NumeroClasseur is an article of the table that the genre
// association of Genre gives (the workbook or the progression folders).
struct TypeClasseurEdition {
  TypeGenreClasseurEdition Genre = TypeGenreClasseurEdition::GCE_CahierDeTexte;
  uint32_t NumeroClasseur = 0;
  uint32_t CoursCDT = 0;
  TypeDomaine DomaineCDT;
  uint32_t ProgressionDOS = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeClasseurEdition, (Genre)(NumeroClasseur)(CoursCDT)(DomaineCDT)(ProgressionDOS))

class TBaseXiBri : public TBaseXi {
  KOL_CLASSE(TBaseXiBri, TBaseXi)

  // ---- build steps, each over its creation list ----
  void CreerParametres() override;
  void CreerTables() override;
  void DeclarerAssociations() override;
  // Makes the product's pupil and group query objects at their places in the list.
  void CreerRequetes() override;
  void CreerRequetesVisu() override;
  virtual void CreerRequetesEleve() = 0;
  virtual void CreerRequetesGroupe() = 0;

  // ---- clean-up and defaults ----
  std::vector<TClasse> ClassesTablesANettoyer() const override;
  // The inherited clean-up, then the medical files that no pupil refers to, with their medical-information
  // relations (only once those tables exist); a failure of this second part propagates.
  void SupprimerArticlesNonReferences() override;
  // Every settings block back to its defaults, in the order of the defaults list.
  void InitialiserParametres() override;

  // ---- objects of the base ----
  // The table that the genre association of the value's enumeration gives; nil when the value has none.
  template <EnumerationDecrite E>
  TXiClientServeur_* TableDuGenre(E AValeur) const
  {
    return Associations()->TableDuGenre(AValeur);
  }
  // The table of a resource kind; nil until the kind's table is built.
  TXiClientServeur_* TableDeGenreRessource(TypeGenreRessource AGenre) const { return TableDuGenre(AGenre); }
  TXiClientServeur_* TableDeGenreArticleDispo(TypeGenreArticleDispo AGenre) const;
  // The table, settings block or query object of that system class name; nil when the base has none.
  TXiClientServeur_* TableParNom(const char* AClasse) const;
  TParametresBase* ParametresParNom(const char* AClasse) const;
  TRequetesXi* RequetesParNom(const char* AClasse) const;

  // The build steps in the order they ran (and what the tables note of theirs).
  const QStringList& EtapesConstruction() const { return FEtapes; }
  void NoterEtape(const QString& AEtape) { FEtapes << AEtape; }

  // Members, one per object made (nil while its class is not built).
  TParametresContact* ParametresContact = nullptr;
  TParametresGrille* ParametresGrille = nullptr;
  TParametresAnnee* ParametresAnnee = nullptr;
  TParametresConfiguration* ParametresConfiguration = nullptr;
  TParametresLibelle* ParametresLibelle = nullptr;
  TParametresNotation* ParametresNotation = nullptr;
  TParametresPrevisionnel* ParametresPrevisionnel = nullptr;
  TParametresRessources* ParametresRessources = nullptr;
  TXiAlternance* XiAlternance = nullptr;
  TXiActeMedical* XiActeMedical = nullptr;
  TXiActeurDossier* XiActeurDossier = nullptr;
  TXiAnneePrecedente* XiAnneePrecedente = nullptr;
  TXiAuthentifiant* XiAuthentifiant = nullptr;
  TXiAutorisationPersonnel* XiAutorisationPersonnel = nullptr;
  TXiAutorisationProfesseur* XiAutorisationProfesseur = nullptr;
  TXiAvisChefDEtablissement* XiAvisChefDEtablissement = nullptr;
  TXiCalendrier* XiCalendrier = nullptr;
  TXiCategorieCahierDeTexte* XiCategorieCahierDeTexte = nullptr;
  TXiCivilite* XiCivilite = nullptr;
  TXiCompagnieAssurance* XiCompagnieAssurance = nullptr;
  TXiContenuDeCours* XiContenuDeCours = nullptr;
  TXiContraintesClasse* XiContraintesClasse = nullptr;
  TXiContraintesProfesseur* XiContraintesProfesseur = nullptr;
  TXiContrat* XiContrat = nullptr;
  TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiDepartement* XiDepartement = nullptr;
  TXiDisciplineGEP* XiDisciplineGEP = nullptr;
  TXiDiscipline* XiDiscipline = nullptr;
  TXiDomaineProfessionnel* XiDomaineProfessionnel = nullptr;
  TXiDossierMedical* XiDossierMedical = nullptr;
  TXiEleveHistorique* XiEleveHistorique = nullptr;
  TXiEntete* XiEntete = nullptr;
  TXiBulletin* XiBulletin = nullptr;
  TXiEtiquetteCours* XiEtiquetteCours = nullptr;
  TXiExamenScolaire* XiExamenScolaire = nullptr;
  TXiFichierExterne* XiFichierExterne = nullptr;
  TXiFiliere* XiFiliere = nullptr;
  TXiFonctionEntreprise* XiFonctionEntreprise = nullptr;
  TXiFonctionPersonnel* XiFonctionPersonnel = nullptr;
  TXiFonctionProf* XiFonctionProf = nullptr;
  TXiGenreEtablissement* XiGenreEtablissement = nullptr;
  TXiGrade* XiGrade = nullptr;
  TXiInfoMedicale* XiInfoMedicale = nullptr;
  TXiJourFerie* XiJourFerie = nullptr;
  TXiLibelleCours* XiLibelleCours = nullptr;
  TXiLienParente* XiLienParente = nullptr;
  TXiLieuDossier* XiLieuDossier = nullptr;
  TXiReriRuz* XiReriRuz = nullptr;
  TXiLV1* XiLV1 = nullptr;
  TXiMailType* XiMailType = nullptr;
  TXiMaquetteReleve* XiMaquetteReleve = nullptr;
  TXiMedia* XiMedia = nullptr;
  TXiMEFStat4GEP* XiMEFStat4GEP = nullptr;
  TXiMEFGEP* XiMEFGEP = nullptr;
  TXiMention* XiMention = nullptr;
  TXiMetier* XiMetier = nullptr;
  TXiModaliteAffectation* XiModaliteAffectation = nullptr;
  TXiModaliteGEP* XiModaliteGEP = nullptr;
  TXiModalite* XiModalite = nullptr;
  TXiModaliteService* XiModaliteService = nullptr;
  TXiMotifAbsenceRessource* XiMotifAbsenceRessource = nullptr;
  TXiMotifDeSortie* XiMotifDeSortie = nullptr;
  TXiNatureSupport* XiNatureSupport = nullptr;
  TXiNiveau* XiNiveau = nullptr;
  TXiNiveauDAcquisition* XiNiveauDAcquisition = nullptr;
  TXiObjetDossier* XiObjetDossier = nullptr;
  TXiClasseHistorique* XiClasseHistorique = nullptr;
  TXiMEF* XiMEF = nullptr;
  TXiPays* XiPays = nullptr;
  TXiPalier* XiPalier = nullptr;
  TXiPeriodeCalendrier* XiPeriodeCalendrier = nullptr;
  TXiPeriodeNotation* XiPeriodeNotation = nullptr;
  TXiRelationNiveauPeriodeNotation* XiRelationNiveauPeriodeNotation = nullptr;
  TXiPilierDeCompetence* XiPilierDeCompetence = nullptr;
  TXiElementPilierDeCompetence* XiElementPilierDeCompetence = nullptr;
  TXiCompetence* XiCompetence = nullptr;
  TXiMetaMatiere* XiMetaMatiere = nullptr;
  TXiMatiere* XiMatiere = nullptr;
  TXiPonderation* XiPonderation = nullptr;
  TXiProfesseurHistorique* XiProfesseurHistorique = nullptr;
  TXiProgression* XiProgression = nullptr;
  TXiProfession* XiProfession = nullptr;
  TXiDossierProgression* XiDossierProgression = nullptr;
  TXiProvenance* XiProvenance = nullptr;
  TXiRegimeEleve* XiRegimeEleve = nullptr;
  TXiRegimeSortie* XiRegimeSortie = nullptr;
  TXiRelationAlternancePeriodeCalendrierCalendrier* XiRelationAlternancePeriodeCalendrierCalendrier = nullptr;
  TXiRelationNiveauMetaMatiere* XiRelationNiveauMetaMatiere = nullptr;
  TXiRelationPalierPilierDeCompetence* XiRelationPalierPilierDeCompetence = nullptr;
  TXiSalleGEP* XiSalleGEP = nullptr;
  TXiSessionConseil* XiSessionConseil = nullptr;
  TXiHoraireSession* XiHoraireSession = nullptr;
  TXiSessionRencontre* XiSessionRencontre = nullptr;
  TXiSite* XiSite = nullptr;
  TXiCours* XiCours = nullptr;
  TXiCoursGenantSession* XiCoursGenantSession = nullptr;
  TXiSalle* XiSalle = nullptr;
  TXiRelationSalles* XiRelationSalles = nullptr;
  TXiStatut* XiStatut = nullptr;
  TXiSituation* XiSituation = nullptr;
  TXiSymptomeMedical* XiSymptomeMedical = nullptr;
  TXiSousMatiere* XiSousMatiere = nullptr;
  TXiSousItem* XiSousItem = nullptr;
  TXiStatutEleve* XiStatutEleve = nullptr;
  TXiSujetDeStage* XiSujetDeStage = nullptr;
  TXiSurMatiere* XiSurMatiere = nullptr;
  TXiTravailAFaire* XiTravailAFaire = nullptr;
  TXiRelationDossierProgressionElement* XiRelationDossierProgressionElement = nullptr;
  TXiTypeDeStage* XiTypeDeStage = nullptr;
  TXiSessionDeStage* XiSessionDeStage = nullptr;
  TXiDatesSession* XiDatesSession = nullptr;
  TXiVille* XiVille = nullptr;
  TXiCoordonnees* XiCoordonnees = nullptr;
  TXiCoordonneesMemoire* XiCoordonneesMemoire = nullptr;
  TXiInspecteurPedagogique* XiInspecteurPedagogique = nullptr;
  TXiPersonnel* XiPersonnel = nullptr;
  TXiZone* XiZone = nullptr;
  TXiEtablissement* XiEtablissement = nullptr;
  TXiEtablissementBase* XiEtablissementBase = nullptr;
  TXiGroupeGEP* XiGroupeGEP = nullptr;
  TXiGroupe* XiGroupe = nullptr;
  TXiProfesseur* XiProfesseur = nullptr;
  TXiResponsable* XiResponsable = nullptr;
  TXiSiegeSocial* XiSiegeSocial = nullptr;
  TXiEntreprise* XiEntreprise = nullptr;
  TXiMaitreDeStage* XiMaitreDeStage = nullptr;
  TXiOffreDeStage* XiOffreDeStage = nullptr;
  TXiRelationEntrepriseMetier* XiRelationEntrepriseMetier = nullptr;
  TXiBasesProfesseurs* XiBasesProfesseurs = nullptr;
  TXiDocumentJoint* XiDocumentJoint = nullptr;
  TXiEvaluationHistorique* XiEvaluationHistorique = nullptr;
  TXiFamilleGenerique* XiFamilleGenerique = nullptr;
  TXiAppreciationGenerique* XiAppreciationGenerique = nullptr;
  TXiModeleTravailAFaire* XiModeleTravailAFaire = nullptr;
  TXiProfesseurGEP* XiProfesseurGEP = nullptr;
  TXiDivisionGEP* XiDivisionGEP = nullptr;
  TXiClasse* XiClasse = nullptr;
  TXiEleveGEP* XiEleveGEP = nullptr;
  TXiEleve* XiEleve = nullptr;
  TXiDispense* XiDispense = nullptr;
  TXiRelationPeriodeNotationClasse* XiRelationPeriodeNotationClasse = nullptr;
  TXiDossier* XiDossier = nullptr;
  TXiPassageInfirmerie* XiPassageInfirmerie = nullptr;
  TXiRelationEleveResponsable* XiRelationEleveResponsable = nullptr;
  TXiElementDossier* XiElementDossier = nullptr;
  TXiStage* XiStage = nullptr;
  TXiDatesStage* XiDatesStage = nullptr;
  TXiRelationStageMaitreDeStage* XiRelationStageMaitreDeStage = nullptr;
  TXiRelationStageProfesseur* XiRelationStageProfesseur = nullptr;
  TXiHistorique* XiHistorique = nullptr;
  TXiJeuCoefficient* XiJeuCoefficient = nullptr;
  TXiNoteExamen* XiNoteExamen = nullptr;
  TXiLettreType* XiLettreType = nullptr;
  TXiLettreEnvoyee* XiLettreEnvoyee = nullptr;
  TXiPartition* XiPartition = nullptr;
  TXiPartieDeClasse* XiPartieDeClasse = nullptr;
  TXiAbsenceRessource* XiAbsenceRessource = nullptr;
  TXiRelationAbsenceRessourceProf* XiRelationAbsenceRessourceProf = nullptr;
  TXiRelationGroupeComposante* XiRelationGroupeComposante = nullptr;
  TXiCahierDeTexte* XiCahierDeTexte = nullptr;
  TXiDisponibilite* XiDisponibilite = nullptr;
  TXiRelationCahierDeTexteElement* XiRelationCahierDeTexteElement = nullptr;
  TXiRelationMatiereEleve* XiRelationMatiereEleve = nullptr;
  TXiRelationPartiesDeClasse* XiRelationPartiesDeClasse = nullptr;
  TXiRelationPersonnelRessource* XiRelationPersonnelRessource = nullptr;
  TXiRelationProfMetaMatiere* XiRelationProfMetaMatiere = nullptr;
  TXiRelationClassePilierDeCompetence* XiRelationClassePilierDeCompetence = nullptr;
  TXiService* XiService = nullptr;
  TXiAppreciation* XiAppreciation = nullptr;
  TXiAppreciationAnnuelle* XiAppreciationAnnuelle = nullptr;
  TXiECTSEleve* XiECTSEleve = nullptr;
  TXiRelationElevePilierDeCompetence* XiRelationElevePilierDeCompetence = nullptr;
  TXiInfosBrevetEleve* XiInfosBrevetEleve = nullptr;
  TXiRelationEleveCompetence* XiRelationEleveCompetence = nullptr;
  TXiRelationEleveElementPilier* XiRelationEleveElementPilier = nullptr;
  TXiRelationEleveSousItem* XiRelationEleveSousItem = nullptr;
  TXiEvaluation* XiEvaluation = nullptr;
  TXiRelationEvaluationSousItem* XiRelationEvaluationSousItem = nullptr;
  TXiRelationEvaluationEleve* XiRelationEvaluationEleve = nullptr;
  TXiRelationEleveService* XiRelationEleveService = nullptr;
  TXiSimulation* XiSimulation = nullptr;
  TXiCoefficientGeneral* XiCoefficientGeneral = nullptr;
  TXiDevoir* XiDevoir = nullptr;
  TXiRelationDevoirService* XiRelationDevoirService = nullptr;
  TXiNoteDEleve* XiNoteDEleve = nullptr;
  TXiRelationPeriodeNotationService* XiRelationPeriodeNotationService = nullptr;
  TXiRelationRessourceEleve* XiRelationRessourceEleve = nullptr;
  TXiRelationSessionDeStageRessource* XiRelationSessionDeStageRessource = nullptr;
  TXiRelationCoursRessource* XiRelationCoursRessource = nullptr;
  TXiConseilDeClasse* XiConseilDeClasse = nullptr;
  TXiConvocationConseil* XiConvocationConseil = nullptr;
  TXiPoleDisciplinaire* XiPoleDisciplinaire = nullptr;
  TXiContrainteMatiereClasse* XiContrainteMatiereClasse = nullptr;
  TXiIndisponibiliteParticipantConseil* XiIndisponibiliteParticipantConseil = nullptr;
  TXiPrefsOptim* XiPrefsOptim = nullptr;
  TXiPrioriteRessourceGroupeDeSalles* XiPrioriteRessourceGroupeDeSalles = nullptr;
  TXiIndisponibiliteConseil* XiIndisponibiliteConseil = nullptr;
  TXiRencontre* XiRencontre = nullptr;
  TXiRelationRencontreResponsable* XiRelationRencontreResponsable = nullptr;
  TXiAnnulationCours* XiAnnulationCours = nullptr;
  TXiInfosDemandeRemplacement* XiInfosDemandeRemplacement = nullptr;
  TXiRelationCoursEtiquette* XiRelationCoursEtiquette = nullptr;
  TXiRelationCoursSubstitut* XiRelationCoursSubstitut = nullptr;
  TXiReportPunition* XiReportPunition = nullptr;
  TXiNaturePunition* XiNaturePunition = nullptr;
  TXiNatureSanction* XiNatureSanction = nullptr;
  TXiPunition* XiPunition = nullptr;
  TXiProgrammationPunition* XiProgrammationPunition = nullptr;
  TXiSanction* XiSanction = nullptr;
  TXiSMSType* XiSMSType = nullptr;
  TXiCommunication* XiCommunication = nullptr;
  TXiControleDemiPension* XiControleDemiPension = nullptr;
  TXiAbsenceRepas* XiAbsenceRepas = nullptr;
  TXiMotifAbsenceEleve* XiMotifAbsenceEleve = nullptr;
  TXiAbsenceEleve* XiAbsenceEleve = nullptr;
  TXiAbsenceInternat* XiAbsenceInternat = nullptr;
  TXiMotifRetard* XiMotifRetard = nullptr;
  TXiRetard* XiRetard = nullptr;
  TXiSuiviAbsenceRetard* XiSuiviAbsenceRetard = nullptr;
  TXiVisaCahierDeTexte* XiVisaCahierDeTexte = nullptr;

protected:
  using TBaseXi::TBaseXi;
  // Deletes each file that no pupil refers to, after the relations that refer to it.
  static void SupprimerDossiersOrphelins(TXiClientServeur_* ADossiers, const TXiClientServeur_* AEleves,
                                         TXiClientServeur_* ARelations);

private:
  QStringList FEtapes;
};

} // namespace kol
