#pragma once
// What a teacher may do in the client's teacher mode (and, with the same record, on the web space), with the
// conversions of the records that older versions stored. Packed records: every right is one byte, every count four.
#include "data/values/Type_AutorisationMarvik.h"
#include <cstdint>

namespace kol {

struct TypeAutorisationAbsence {
  bool AccederToutesAbsences = false;
  bool AccederAbsencesSemaineEnCours = false;
  uint32_t NbSemainesAvant = 0; // weeks before the current one that may be consulted
  uint32_t NbSemainesApres = 0;
  bool AutoriserSaisie = false;
  uint32_t SaisieNbJoursAvant = 0; // days back that may be entered
  bool AccederStatistiqueParClasse = false;
  bool SaisirAbsenceHorsDeSesCours = false;
  bool SaisieAbsenceOuverte = false;
  bool SaisieSimplifiee = false;
  bool SaisieExclusion = false;
  bool SaisieAutrePunition = false;
  bool SaisieAbsenceDemiPension = false;
  friend bool operator==(const TypeAutorisationAbsence&, const TypeAutorisationAbsence&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(
    TypeAutorisationAbsence,
    (AccederToutesAbsences)(AccederAbsencesSemaineEnCours)(NbSemainesAvant)(NbSemainesApres)(AutoriserSaisie)(SaisieNbJoursAvant)(AccederStatistiqueParClasse)(SaisirAbsenceHorsDeSesCours)(SaisieAbsenceOuverte)(SaisieSimplifiee)(SaisieExclusion)(SaisieAutrePunition)(SaisieAbsenceDemiPension))

struct TypeAutorisationPunition {
  bool AccesPunitions = false;
  bool SaisiePunitions = false;
  bool CreerMotif = false;
  bool AccesStatsPunitions = false;
  friend bool operator==(const TypeAutorisationPunition&, const TypeAutorisationPunition&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(TypeAutorisationPunition,
                                    (AccesPunitions)(SaisiePunitions)(CreerMotif)(AccesStatsPunitions))

struct TypeAutorisationSanction {
  bool AccesSanctions = false;
  bool SaisieSanctions = false;
  bool AccesStatsSanctions = false;
  friend bool operator==(const TypeAutorisationSanction&, const TypeAutorisationSanction&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(TypeAutorisationSanction, (AccesSanctions)(SaisieSanctions)(AccesStatsSanctions))

struct TypeAutorisationCahierDeTexte {
  bool SaisieCahierDeTexte = false;
  bool ToutConsulter = false;
  bool JoindreDocument = false;
  int32_t TailleMaxDocJoint = 0; // largest attached document
  friend bool operator==(const TypeAutorisationCahierDeTexte&, const TypeAutorisationCahierDeTexte&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(TypeAutorisationCahierDeTexte,
                                    (SaisieCahierDeTexte)(ToutConsulter)(JoindreDocument)(TailleMaxDocJoint))

struct TypeAutorisationNet {
  bool AccesLoginEleve = false;
  bool AccesActualites = false;
  bool SaisirActualites = false;
  bool SaisirFournituresScolaires = false;
  friend bool operator==(const TypeAutorisationNet&, const TypeAutorisationNet&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(TypeAutorisationNet,
                                    (AccesLoginEleve)(AccesActualites)(SaisirActualites)(SaisirFournituresScolaires))

struct TypeAutorisationCompetence {
  bool SaisirCompetences = false;
  bool SaisirPilier1 = false;
  bool SaisirNiveauA2 = false;
  bool SaisirPilier3 = false;
  bool SaisirPilier4 = false;
  bool SaisirPilier5 = false;
  bool SaisirPilier6 = false;
  bool SaisirPilier7 = false;
  bool SaisirPilierPerso = false;
  bool CreerGrille = false;
  bool ModifierGrille = false;
  bool SaisirEvaluations = false;
  bool ValiderItems = false;
  bool ValiderCompetences = false;
  bool AccesRecapitulatif = false;
  bool AccesBilanClasse = false;
  bool ValiderPalier = false;
  bool AccesNonAttibue = false;
  friend bool operator==(const TypeAutorisationCompetence&, const TypeAutorisationCompetence&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(
    TypeAutorisationCompetence,
    (SaisirCompetences)(SaisirPilier1)(SaisirNiveauA2)(SaisirPilier3)(SaisirPilier4)(SaisirPilier5)(SaisirPilier6)(SaisirPilier7)(SaisirPilierPerso)(CreerGrille)(ModifierGrille)(SaisirEvaluations)(ValiderItems)(ValiderCompetences)(AccesRecapitulatif)(AccesBilanClasse)(ValiderPalier)(AccesNonAttibue))

struct TypeAutorisationStage {
  bool ConsulterStage = false;
  bool LimiterConsultEleves = false;
  bool LimiterConsultClasse = false;
  bool SaisieStage = false;
  bool LimiterSaisieEleves = false;
  bool LimiterSaisieClasse = false;
  bool AccesOffreDeStage = false;
  bool SaisieOffreDeStage = false;
  bool AccesSession = false;
  bool SaisieSession = false;
  bool AccesEntreprise = false;
  bool SaisieEntreprise = false;
  bool AccesMaitreDeStage = false;
  bool SaisieMaitreDeStage = false;
  bool SaisieSuivi = false;
  bool PublipostageConvention = false;
  bool ModifierConvention = false;
  bool PublipostageAbsence = false;
  friend bool operator==(const TypeAutorisationStage&, const TypeAutorisationStage&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(TypeAutorisationStage,
                                    (
                                        ConsulterStage)(LimiterConsultEleves)(LimiterConsultClasse)(SaisieStage)(LimiterSaisieEleves)(LimiterSaisieClasse)(AccesOffreDeStage)(SaisieOffreDeStage)(AccesSession)(SaisieSession)(AccesEntreprise)(SaisieEntreprise)(AccesMaitreDeStage)(SaisieMaitreDeStage)(SaisieSuivi)(PublipostageConvention)(ModifierConvention)(PublipostageAbsence))

struct TypeAutorisationModeEnseignant {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesServiceAutreProfs = false;
  bool MasquerAppreciation = false;
  bool AccesOrientation = false;
  bool AccesDossierEleve = false;
  bool AccesStage = false;
  bool AccesFicheInfirmerie = false;
  bool AccesDossierVieScolaire = false;
  bool CreerDossierVieScolaire = false;
  bool ModifierDossierVieScolaire = false;
  bool CreerMotifDossierVieScolaire = false;
  bool AccesPhotoEleve = false;
  bool AccesHistorique = false;
  bool AccesToutBulletin = false;
  bool AccesAgenda = false;
  bool SaisieAgenda = false;
  bool UniquementMesEvenements = false;
  bool UniquementPublicDEvenements = false;
  bool ModifToutEvenement = false;
  bool AccesMenu = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanction AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipal AutProfPrincipal;
  bool ImportMarvik = false;
  bool DeciderReceptionMailParents = false;
  bool AutoriserEnvoieMailEtablissement = false;
  bool AutoriserTelechargementClient = false;
  TypeAutorisationNet AutNet;
  bool AccesNotesEtDevoirs = false;
  bool ModifierFicheService = false;
  bool ModifCoefGeneral = false;
  bool AccesTrombinoProf = false;
  bool AccesEmploiDuTemps = false;
  bool AccesFicheResponsables = false;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  bool AccesExportICAL = false;
  bool ModifierFicheProf = false;
  bool AccesSimulation = false;
  friend bool operator==(const TypeAutorisationModeEnseignant&, const TypeAutorisationModeEnseignant&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(
    TypeAutorisationModeEnseignant,
    (
        SaisieNotes)(CreationSousService)(AccesServiceAutreProfs)(MasquerAppreciation)(AccesOrientation)(AccesDossierEleve)(AccesStage)(AccesFicheInfirmerie)(AccesDossierVieScolaire)(CreerDossierVieScolaire)(ModifierDossierVieScolaire)(CreerMotifDossierVieScolaire)(AccesPhotoEleve)(AccesHistorique)(AccesToutBulletin)(AccesAgenda)(SaisieAgenda)(UniquementMesEvenements)(UniquementPublicDEvenements)(ModifToutEvenement)(AccesMenu)(AccesAssistantSaisie)(AccesCorrecteurOrthographique)(AutAbsence)(AutPunition)(AutSanction)(AutCahierDeTexte)(AutProfPrincipal)(ImportMarvik)(DeciderReceptionMailParents)(AutoriserEnvoieMailEtablissement)(AutoriserTelechargementClient)(AutNet)(AccesNotesEtDevoirs)(ModifierFicheService)(ModifCoefGeneral)(AccesTrombinoProf)(AccesEmploiDuTemps)(AccesFicheResponsables)(AutCompetence)(AutStage)(AccesExportICAL)(ModifierFicheProf)(AccesSimulation))

// ---- the records of older versions, as their readers hand them over (the rights they held, by name) ----

struct TypeNetAutorisationAbsenceKOLAvant12 {
  bool AccederToutesAbsences = false;
  bool AccederAbsencesSemaineEnCours = false;
  uint32_t NbSemainesAvant = 0;
  uint32_t NbSemainesApres = 0;
  bool AutoriserSaisie = false;
  uint32_t SaisieNbJoursAvant = 0;
  bool AccederStatistiqueParClasse = false;
  bool SaisirAbsenceHorsDeSesCours = false;
  bool SaisieAbsenceOuverte = false;
  bool SaisieSimplifiee = false;
};

struct TypeNetAutorisationAbsenceKOLAvant11 {
  bool AccederToutesAbsences = false;
  bool AccederAbsencesSemaineEnCours = false;
  uint32_t NbSemainesAvant = 0;
  uint32_t NbSemainesApres = 0;
  bool SaisirAbsenceDuJour = false;
  bool AccederStatistiqueParClasse = false;
  bool SaisirAbsenceHorsDeSesCours = false;
  bool SaisieAbsenceOuverte = false;
};

// TailleMaxDocJoint stood aligned; the rights are the current ones.
struct TypeNetAutorisationCahierDeTexteKOLAvant11 {
  bool SaisieCahierDeTexte = false;
  bool ToutConsulter = false;
  bool JoindreDocument = false;
  int32_t TailleMaxDocJoint = 0;
};

// The first eight bytes of the older competence rights, in the current order.
struct TypeNetAutorisationCompetenceAvant20 {
  bool SaisirCompetences = false;
  bool SaisirPilier1 = false;
  bool SaisirNiveauA2 = false;
  bool SaisirPilier3 = false;
  bool SaisirPilier4 = false;
  bool SaisirPilier5 = false;
  bool SaisirPilier6 = false;
  bool SaisirPilier7 = false;
};

struct TypeNetAutorisationStageZRTAvant20 {
  bool ConsulterStage = false;
  bool SaisieStage = false;
  bool AccesOffreDeStage = false;
  bool SaisieOffreDeStage = false;
  bool AccesSession = false;
  bool SaisieSession = false;
  bool AccesEntreprise = false;
  bool SaisieEntreprise = false;
  bool AccesMaitreDeStage = false;
  bool SaisieMaitreDeStage = false;
  bool SaisieSuivi = false;
  bool PublipostageConvention = false;
};

struct TypeNetAutorisationStageKOLAvant20 {
  bool ConsulterStage = false;
  bool LimiterConsultEleves = false;
  bool LimiterConsultClasse = false;
  bool SaisieStage = false;
  bool LimiterSaisieEleves = false;
  bool LimiterSaisieClasse = false;
  bool AccesOffreDeStage = false;
  bool SaisieOffreDeStage = false;
  bool AccesSession = false;
  bool SaisieSession = false;
  bool AccesEntreprise = false;
  bool SaisieEntreprise = false;
  bool AccesMaitreDeStage = false;
  bool SaisieMaitreDeStage = false;
  bool SaisieSuivi = false;
  bool PublipostageConvention = false;
  bool PublipostageAbsence = false;
};

// Also the layout of the versions before 11.
struct TypeNetAutorisationStageKOLAvant12 {
  bool ConsulterStage = false;
  bool SaisieStage = false;
  bool AccesOffreDeStage = false;
  bool SaisieOffreDeStage = false;
  bool AccesEntreprise = false;
  bool SaisieEntreprise = false;
  bool AccesMaitreDeStage = false;
  bool SaisieMaitreDeStage = false;
};

// The rights every older teacher-mode record held (the web-space rights of version 20 and the diary rights came
// later).
struct TypeNetAutorisationModeEnseignantCommun {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesServiceAutreProfs = false;
  bool MasquerAppreciation = false;
  bool AccesOrientation = false;
  bool AccesDossierEleve = false;
  bool AccesStage = false;
  bool AccesFicheInfirmerie = false;
  bool AccesDossierVieScolaire = false;
  bool AccesPhotoEleve = false;
  bool AccesHistorique = false;
  bool AccesToutBulletin = false;
  bool AccesAgenda = false;
  bool AccesMenu = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanction AutSanction;
  TypeAutorisationProfPrincipal AutProfPrincipal;
  bool ImportMarvik = false;
  bool DeciderReceptionMailParents = false;
  TypeAutorisationNet AutNet;
  bool AccesNotesEtDevoirs = false;
  bool ModifierFicheService = false;
  bool ModifCoefGeneral = false;
  bool AccesTrombinoProf = false;
  bool AccesEmploiDuTemps = false;
  bool AccesFicheResponsables = false;
};

struct TypeNetAutorisationModeEnseignantAvant21 : TypeNetAutorisationModeEnseignantCommun {
  bool CreerDossierVieScolaire = false;
  bool ModifierDossierVieScolaire = false;
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  bool ModifierFicheProf = false;
};

struct TypeNetAutorisationModeEnseignantZRTAvant20 : TypeNetAutorisationModeEnseignantCommun {
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeNetAutorisationCompetenceAvant20 AutCompetence;
  TypeNetAutorisationStageZRTAvant20 AutStage;
};

struct TypeNetAutorisationModeEnseignantKOLAvant20 : TypeNetAutorisationModeEnseignantCommun {
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationCompetence AutCompetence;
  TypeNetAutorisationStageKOLAvant20 AutStage;
  bool ModifierFicheProf = false;
};

struct TypeNetAutorisationModeEnseignantKOLAvant12 : TypeNetAutorisationModeEnseignantCommun {
  TypeNetAutorisationAbsenceKOLAvant12 AutAbsence;
  TypeNetAutorisationCahierDeTexteKOLAvant11 AutCahierDeTexte;
  TypeNetAutorisationCompetenceAvant20 AutCompetence;
  TypeNetAutorisationStageKOLAvant12 AutStage;
  bool SaisirB2i = false;
};

struct TypeNetAutorisationModeEnseignantKOLAvant11 : TypeNetAutorisationModeEnseignantCommun {
  TypeNetAutorisationAbsenceKOLAvant11 AutAbsence;
  TypeNetAutorisationCahierDeTexteKOLAvant11 AutCahierDeTexte;
  TypeNetAutorisationStageKOLAvant12 AutStage;
  bool SaisirB2i = false;
  bool SaisirNiveauA2 = false;
};

// Each writes every right of ADest: those the source held, by name, and the others as their version had them. The
// version before 11 leaves the competence rights other than A2 and pillar 4, AccesExportICAL and ModifierFicheProf
// to its reader.
void ConvertirModeEnseignantAvant21(const TypeNetAutorisationModeEnseignantAvant21& ASource,
                                    TypeAutorisationModeEnseignant& ADest);
void ConvertirModeEnseignantZRTAvant20(const TypeNetAutorisationModeEnseignantZRTAvant20& ASource,
                                       TypeAutorisationModeEnseignant& ADest);
void ConvertirModeEnseignantKOLAvant20(const TypeNetAutorisationModeEnseignantKOLAvant20& ASource,
                                       TypeAutorisationModeEnseignant& ADest);
void ConvertirModeEnseignantKOLAvant12(const TypeNetAutorisationModeEnseignantKOLAvant12& ASource,
                                       TypeAutorisationModeEnseignant& ADest);
void ConvertirModeEnseignantKOLAvant11(const TypeNetAutorisationModeEnseignantKOLAvant11& ASource,
                                       TypeAutorisationModeEnseignant& ADest);

// The sub-records; rights the source did not hold are False or 0 unless their rule says otherwise.
void ConvertirAbsenceKOLAvant12(const TypeNetAutorisationAbsenceKOLAvant12& ASource, TypeAutorisationAbsence& ADest);
void ConvertirAbsenceKOLAvant11(const TypeNetAutorisationAbsenceKOLAvant11& ASource, TypeAutorisationAbsence& ADest);
void ConvertirCahierDeTexteKOLAvant11(const TypeNetAutorisationCahierDeTexteKOLAvant11& ASource,
                                      TypeAutorisationCahierDeTexte& ADest);
void ConvertirCompetenceAvant20(const TypeNetAutorisationCompetenceAvant20& ASource, TypeAutorisationCompetence& ADest);
void ConvertirStageZRTAvant20(const TypeNetAutorisationStageZRTAvant20& ASource, TypeAutorisationStage& ADest);
void ConvertirStageKOLAvant20(const TypeNetAutorisationStageKOLAvant20& ASource, TypeAutorisationStage& ADest);
void ConvertirStageKOLAvant12(const TypeNetAutorisationStageKOLAvant12& ASource, TypeAutorisationStage& ADest);
void ConvertirStageKOLAvant11(const TypeNetAutorisationStageKOLAvant12& ASource, TypeAutorisationStage& ADest);

} // namespace kol
