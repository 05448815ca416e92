#include "data/values/Type_AutorisationModeEnseignant.h"
#include <type_traits>

namespace kol {

namespace {

// A field of the destination takes the source's field of the same name and type, when the source has one.
#define KOL_COPIER_SI_PRESENT(r, data, Champ)                                                                          \
  if constexpr (requires(const S& s, D& d) {                                                                           \
                  requires std::is_same_v < std::remove_cvref_t<decltype(s.Champ)>,                                    \
                  decltype(d.Champ) > ;                                                                                \
                })                                                                                                     \
    ADest.Champ = ASource.Champ;

template <class S, class D = TypeAutorisationModeEnseignant>
void CopierParNom(const S& ASource, TypeAutorisationModeEnseignant& ADest)
{
  BOOST_PP_SEQ_FOR_EACH(KOL_COPIER_SI_PRESENT,
                        ~, (SaisieNotes)(CreationSousService)(AccesServiceAutreProfs)(MasquerAppreciation)(AccesOrientation)(AccesDossierEleve)(AccesStage)(AccesFicheInfirmerie)(AccesDossierVieScolaire)(CreerDossierVieScolaire)(ModifierDossierVieScolaire)(CreerMotifDossierVieScolaire)(AccesPhotoEleve)(AccesHistorique)(AccesToutBulletin)(AccesAgenda)(SaisieAgenda)(UniquementMesEvenements)(UniquementPublicDEvenements)(ModifToutEvenement)(AccesMenu)(AccesAssistantSaisie)(AccesCorrecteurOrthographique)(AutAbsence)(AutPunition)(AutSanction)(AutCahierDeTexte)(AutProfPrincipal)(ImportMarvik)(DeciderReceptionMailParents)(AutoriserEnvoieMailEtablissement)(AutoriserTelechargementClient)(AutNet)(AccesNotesEtDevoirs)(ModifierFicheService)(ModifCoefGeneral)(AccesTrombinoProf)(AccesEmploiDuTemps)(AccesFicheResponsables)(AutCompetence)(AutStage)(AccesExportICAL)(ModifierFicheProf)(AccesSimulation))
}

template <class S, class D = TypeAutorisationAbsence>
void CopierAbsenceParNom(const S& ASource, TypeAutorisationAbsence& ADest)
{
  BOOST_PP_SEQ_FOR_EACH(
      KOL_COPIER_SI_PRESENT, ~,
      (AccederToutesAbsences)(AccederAbsencesSemaineEnCours)(NbSemainesAvant)(NbSemainesApres)(AutoriserSaisie)(SaisieNbJoursAvant)(AccederStatistiqueParClasse)(SaisirAbsenceHorsDeSesCours)(SaisieAbsenceOuverte)(SaisieSimplifiee))
}

template <class S, class D = TypeAutorisationStage>
void CopierStageParNom(const S& ASource, TypeAutorisationStage& ADest)
{
  BOOST_PP_SEQ_FOR_EACH(KOL_COPIER_SI_PRESENT,
                        ~, (ConsulterStage)(LimiterConsultEleves)(LimiterConsultClasse)(SaisieStage)(LimiterSaisieEleves)(LimiterSaisieClasse)(AccesOffreDeStage)(SaisieOffreDeStage)(AccesSession)(SaisieSession)(AccesEntreprise)(SaisieEntreprise)(AccesMaitreDeStage)(SaisieMaitreDeStage)(SaisieSuivi)(PublipostageConvention)(ModifierConvention)(PublipostageAbsence))
}

#undef KOL_COPIER_SI_PRESENT

// The rights that came with version 21, as the older versions had them.
void CompleterAvant21(TypeAutorisationModeEnseignant& ADest)
{
  ADest.CreerMotifDossierVieScolaire = false;
  ADest.SaisieAgenda = false;
  ADest.UniquementMesEvenements = false;
  ADest.UniquementPublicDEvenements = false;
  ADest.ModifToutEvenement = false;
  ADest.AutoriserEnvoieMailEtablissement = false;
  ADest.AutoriserTelechargementClient = false;
  ADest.AccesSimulation = false;
}

// And those that came with version 20.
void CompleterAvant20(TypeAutorisationModeEnseignant& ADest)
{
  CompleterAvant21(ADest);
  ADest.CreerDossierVieScolaire = false;
  ADest.ModifierDossierVieScolaire = false;
}

} // namespace

void ConvertirModeEnseignantAvant21(const TypeNetAutorisationModeEnseignantAvant21& ASource,
                                    TypeAutorisationModeEnseignant& ADest)
{
  CopierParNom(ASource, ADest);
  CompleterAvant21(ADest);
  ADest.AccesExportICAL = true;
}

void ConvertirModeEnseignantZRTAvant20(const TypeNetAutorisationModeEnseignantZRTAvant20& ASource,
                                       TypeAutorisationModeEnseignant& ADest)
{
  CopierParNom(ASource, ADest);
  CompleterAvant20(ADest);
  ADest.ModifierFicheProf = false;
  ADest.AccesExportICAL = true;
  ConvertirCompetenceAvant20(ASource.AutCompetence, ADest.AutCompetence);
  ConvertirStageZRTAvant20(ASource.AutStage, ADest.AutStage);
}

void ConvertirModeEnseignantKOLAvant20(const TypeNetAutorisationModeEnseignantKOLAvant20& ASource,
                                       TypeAutorisationModeEnseignant& ADest)
{
  CopierParNom(ASource, ADest);
  CompleterAvant20(ADest);
  ADest.AccesExportICAL = true;
  ConvertirStageKOLAvant20(ASource.AutStage, ADest.AutStage);
}

void ConvertirModeEnseignantKOLAvant12(const TypeNetAutorisationModeEnseignantKOLAvant12& ASource,
                                       TypeAutorisationModeEnseignant& ADest)
{
  CopierParNom(ASource, ADest);
  CompleterAvant20(ADest);
  ADest.ModifierFicheProf = false;
  ADest.AccesExportICAL = true;
  ConvertirAbsenceKOLAvant12(ASource.AutAbsence, ADest.AutAbsence);
  ConvertirCahierDeTexteKOLAvant11(ASource.AutCahierDeTexte, ADest.AutCahierDeTexte);
  ConvertirCompetenceAvant20(ASource.AutCompetence, ADest.AutCompetence);
  ConvertirStageKOLAvant12(ASource.AutStage, ADest.AutStage);
  ADest.AutCompetence.SaisirPilier4 = ASource.SaisirB2i;
}

void ConvertirModeEnseignantKOLAvant11(const TypeNetAutorisationModeEnseignantKOLAvant11& ASource,
                                       TypeAutorisationModeEnseignant& ADest)
{
  CopierParNom(ASource, ADest);
  CompleterAvant20(ADest);
  ConvertirAbsenceKOLAvant11(ASource.AutAbsence, ADest.AutAbsence);
  ConvertirCahierDeTexteKOLAvant11(ASource.AutCahierDeTexte, ADest.AutCahierDeTexte);
  ConvertirStageKOLAvant11(ASource.AutStage, ADest.AutStage);
  ADest.AutCompetence.SaisirNiveauA2 = ASource.SaisirNiveauA2;
  ADest.AutCompetence.SaisirPilier4 = ASource.SaisirB2i;
}

void ConvertirAbsenceKOLAvant12(const TypeNetAutorisationAbsenceKOLAvant12& ASource, TypeAutorisationAbsence& ADest)
{
  ADest = {};
  CopierAbsenceParNom(ASource, ADest);
}

void ConvertirAbsenceKOLAvant11(const TypeNetAutorisationAbsenceKOLAvant11& ASource, TypeAutorisationAbsence& ADest)
{
  ADest = {};
  CopierAbsenceParNom(ASource, ADest);
  ADest.AutoriserSaisie = ASource.SaisirAbsenceDuJour;
  ADest.SaisieNbJoursAvant = ASource.SaisirAbsenceDuJour ? 1 : 0;
}

void ConvertirCahierDeTexteKOLAvant11(const TypeNetAutorisationCahierDeTexteKOLAvant11& ASource,
                                      TypeAutorisationCahierDeTexte& ADest)
{
  ADest.SaisieCahierDeTexte = ASource.SaisieCahierDeTexte;
  ADest.ToutConsulter = ASource.ToutConsulter;
  ADest.JoindreDocument = ASource.JoindreDocument;
  ADest.TailleMaxDocJoint = ASource.TailleMaxDocJoint;
}

void ConvertirCompetenceAvant20(const TypeNetAutorisationCompetenceAvant20& ASource, TypeAutorisationCompetence& ADest)
{
  ADest = {};
  ADest.SaisirCompetences = ASource.SaisirCompetences;
  ADest.SaisirPilier1 = ASource.SaisirPilier1;
  ADest.SaisirNiveauA2 = ASource.SaisirNiveauA2;
  ADest.SaisirPilier3 = ASource.SaisirPilier3;
  ADest.SaisirPilier4 = ASource.SaisirPilier4;
  ADest.SaisirPilier5 = ASource.SaisirPilier5;
  ADest.SaisirPilier6 = ASource.SaisirPilier6;
  ADest.SaisirPilier7 = ASource.SaisirPilier7;
  ADest.SaisirPilierPerso = ASource.SaisirCompetences;
  ADest.SaisirEvaluations = ASource.SaisirCompetences;
}

void ConvertirStageZRTAvant20(const TypeNetAutorisationStageZRTAvant20& ASource, TypeAutorisationStage& ADest)
{
  ADest = {};
  CopierStageParNom(ASource, ADest);
  ADest.LimiterConsultEleves = ASource.ConsulterStage;
  ADest.LimiterSaisieClasse = ASource.ConsulterStage;
}

void ConvertirStageKOLAvant20(const TypeNetAutorisationStageKOLAvant20& ASource, TypeAutorisationStage& ADest)
{
  ADest = {};
  CopierStageParNom(ASource, ADest);
  ADest.LimiterConsultEleves = ASource.ConsulterStage;
  ADest.LimiterSaisieClasse = ASource.ConsulterStage;
}

void ConvertirStageKOLAvant12(const TypeNetAutorisationStageKOLAvant12& ASource, TypeAutorisationStage& ADest)
{
  ADest = {};
  CopierStageParNom(ASource, ADest);
  ADest.LimiterConsultEleves = ASource.ConsulterStage;
  ADest.LimiterSaisieClasse = ASource.ConsulterStage;
}

void ConvertirStageKOLAvant11(const TypeNetAutorisationStageKOLAvant12& ASource, TypeAutorisationStage& ADest)
{
  ConvertirStageKOLAvant12(ASource, ADest);
  ADest.LimiterSaisieEleves = true;
  ADest.LimiterSaisieClasse = false;
}

} // namespace kol
