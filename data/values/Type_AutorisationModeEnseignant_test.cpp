#include "data/values/Type_AutorisationModeEnseignant.h"
#include "core/serial/InfosChamps.h"
#include <gtest/gtest.h>
#include <functional>

namespace kol {
namespace {

// A record with every right of the current layout True and every count 7: what a conversion does not write shows.
TypeAutorisationModeEnseignant ToutAccorde()
{
  TypeAutorisationModeEnseignant m;
  auto* o = reinterpret_cast<uint8_t*>(&m);
  for (size_t i = 0; i < sizeof m; ++i) o[i] = 1;
  m.AutAbsence.NbSemainesAvant = m.AutAbsence.NbSemainesApres = m.AutAbsence.SaisieNbJoursAvant = 7;
  m.AutCahierDeTexte.TailleMaxDocJoint = 7;
  return m;
}

// The byte layout of the stored records: packed, so that the older forms' offsets hold.
TEST(AutorisationModeEnseignant, TaillesCompactes)
{
  struct Cas {
    const char* nom;
    const TInfoType* type;
    int32_t taille;
  };
  for (const Cas& k : {Cas{"mode", InfoTypeDe<TypeAutorisationModeEnseignant>(), 119},
                       Cas{"absence", InfoTypeDe<TypeAutorisationAbsence>(), 22},
                       Cas{"cahier", InfoTypeDe<TypeAutorisationCahierDeTexte>(), 7},
                       Cas{"competence", InfoTypeDe<TypeAutorisationCompetence>(), 18},
                       Cas{"stage", InfoTypeDe<TypeAutorisationStage>(), 18},
                       Cas{"marvik", InfoTypeDe<TypeAutorisationMarvik>(), 15}}) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(DispositionOriginale(k.type).Taille, k.taille);
  }
  EXPECT_EQ(TInfosChamps::De<TypeAutorisationModeEnseignant>().GetInfoChamp("AccesSimulation")->FOffset, 118);
  EXPECT_EQ(
      TInfosChamps::De<TypeAutorisationModeEnseignant>().GetInfoChamp("AutCahierDeTexte.TailleMaxDocJoint")->FOffset,
      55);
}

TEST(AutorisationModeEnseignant, VersionsAvant21)
{
  struct Cas {
    const char* nom;
    std::function<void(TypeAutorisationModeEnseignant&)> convertir;
    bool creerDossier, modifierFicheProf;
  };
  TypeNetAutorisationModeEnseignantAvant21 avant21;
  avant21.SaisieNotes = avant21.CreerDossierVieScolaire = avant21.ModifierFicheProf = true;
  avant21.AutCompetence.ValiderPalier = true;
  TypeNetAutorisationModeEnseignantZRTAvant20 zrt;
  zrt.SaisieNotes = true;
  TypeNetAutorisationModeEnseignantKOLAvant20 kol20;
  kol20.SaisieNotes = kol20.ModifierFicheProf = true;
  kol20.AutCompetence.ValiderPalier = true;
  const std::vector<Cas> cas = {
      {"Avant21", [&](auto& d) { ConvertirModeEnseignantAvant21(avant21, d); }, true, true},
      {"ZRTAvant20", [&](auto& d) { ConvertirModeEnseignantZRTAvant20(zrt, d); }, false, false},
      {"KOLAvant20", [&](auto& d) { ConvertirModeEnseignantKOLAvant20(kol20, d); }, false, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TypeAutorisationModeEnseignant d = ToutAccorde();
    d.AccesExportICAL = false;
    k.convertir(d);
    EXPECT_TRUE(d.SaisieNotes);
    EXPECT_FALSE(d.CreationSousService); // held by the source, False there
    for (bool nouveau :
         {d.CreerMotifDossierVieScolaire, d.SaisieAgenda, d.UniquementMesEvenements, d.UniquementPublicDEvenements,
          d.ModifToutEvenement, d.AutoriserEnvoieMailEtablissement, d.AutoriserTelechargementClient, d.AccesSimulation})
      EXPECT_FALSE(nouveau);
    EXPECT_TRUE(d.AccesExportICAL);
    EXPECT_EQ(d.CreerDossierVieScolaire, k.creerDossier);
    EXPECT_EQ(d.ModifierFicheProf, k.modifierFicheProf);
    EXPECT_EQ(d.AutAbsence, TypeAutorisationAbsence{});
  }
}

TEST(AutorisationModeEnseignant, Kolvane12CompetencesEtAbsences)
{
  TypeNetAutorisationModeEnseignantKOLAvant12 s;
  s.SaisirB2i = true;
  s.AutAbsence.SaisieSimplifiee = true;
  s.AutAbsence.NbSemainesApres = 3;
  s.AutCahierDeTexte.TailleMaxDocJoint = 900;
  s.AutCompetence.SaisirCompetences = true;
  s.AutStage.ConsulterStage = true;
  // whatever the eight competence bytes hold, pillar 4 follows the computing certificate
  for (bool pilier4 : {false, true}) {
    SCOPED_TRACE(pilier4);
    s.AutCompetence.SaisirPilier4 = pilier4;
    TypeAutorisationModeEnseignant d = ToutAccorde();
    ConvertirModeEnseignantKOLAvant12(s, d);
    EXPECT_TRUE(d.AutCompetence.SaisirPilier4);
    EXPECT_TRUE(d.AutAbsence.SaisieSimplifiee);
    EXPECT_EQ(d.AutAbsence.NbSemainesApres, 3u);
    EXPECT_FALSE(d.AutAbsence.SaisieExclusion);
    EXPECT_EQ(d.AutCahierDeTexte.TailleMaxDocJoint, 900);
    EXPECT_TRUE(d.AutCompetence.SaisirPilierPerso);
    EXPECT_TRUE(d.AutCompetence.SaisirEvaluations);
    EXPECT_FALSE(d.AutCompetence.ValiderItems);
    EXPECT_TRUE(d.AutStage.LimiterConsultEleves);
    EXPECT_TRUE(d.AutStage.LimiterSaisieClasse);
    EXPECT_FALSE(d.AutStage.LimiterSaisieEleves);
    EXPECT_FALSE(d.ModifierFicheProf);
    EXPECT_TRUE(d.AccesExportICAL);
  }
}

// The oldest record leaves the competences other than A2 and pillar 4, the calendar export and the teacher's own
// form to its reader.
TEST(AutorisationModeEnseignant, Kolvane11)
{
  TypeNetAutorisationModeEnseignantKOLAvant11 s;
  s.SaisirNiveauA2 = true;
  s.AutAbsence.SaisirAbsenceDuJour = true;
  s.AutAbsence.NbSemainesAvant = 2;
  s.AutStage.ConsulterStage = true;
  TypeAutorisationModeEnseignant d = ToutAccorde();
  d.AccesExportICAL = false;
  ConvertirModeEnseignantKOLAvant11(s, d);
  EXPECT_TRUE(d.AutAbsence.AutoriserSaisie);
  EXPECT_EQ(d.AutAbsence.SaisieNbJoursAvant, 1u);
  EXPECT_EQ(d.AutAbsence.NbSemainesAvant, 2u);
  EXPECT_FALSE(d.AutAbsence.SaisieSimplifiee);
  EXPECT_TRUE(d.AutCompetence.SaisirNiveauA2);
  EXPECT_FALSE(d.AutCompetence.SaisirPilier4);
  EXPECT_TRUE(d.AutCompetence.ValiderItems); // the reader's
  EXPECT_FALSE(d.AccesExportICAL);           // the reader's
  EXPECT_TRUE(d.ModifierFicheProf);          // the reader's
  EXPECT_TRUE(d.AutStage.LimiterSaisieEleves);
  EXPECT_FALSE(d.AutStage.LimiterSaisieClasse);
  EXPECT_TRUE(d.AutStage.LimiterConsultEleves);

  TypeAutorisationAbsence a;
  ConvertirAbsenceKOLAvant11({}, a);
  EXPECT_FALSE(a.AutoriserSaisie);
  EXPECT_EQ(a.SaisieNbJoursAvant, 0u);
}

TEST(AutorisationModeEnseignant, StagesDesVersionsAvant20)
{
  TypeNetAutorisationStageZRTAvant20 zrt;
  zrt.ConsulterStage = zrt.SaisieSuivi = true;
  TypeAutorisationStage d;
  d.ModifierConvention = d.PublipostageAbsence = true;
  ConvertirStageZRTAvant20(zrt, d);
  TypeAutorisationStage attendu;
  attendu.ConsulterStage = attendu.SaisieSuivi = attendu.LimiterConsultEleves = attendu.LimiterSaisieClasse = true;
  EXPECT_EQ(d, attendu);

  TypeNetAutorisationStageKOLAvant20 kol20;
  kol20.LimiterConsultEleves = kol20.LimiterSaisieClasse = true; // not its own: ConsulterStage's
  kol20.LimiterConsultClasse = kol20.PublipostageAbsence = true;
  ConvertirStageKOLAvant20(kol20, d);
  attendu = {};
  attendu.LimiterConsultClasse = attendu.PublipostageAbsence = true;
  EXPECT_EQ(d, attendu);
}

TEST(AutorisationMarvik, CopieOctetPourOctet)
{
  TypeNetAutorisationMarvikKOLAvant11 s;
  s.SaisirB2i = true;
  s.AutProfPrincipal.AccesModeConseilDeClasse = true;
  TypeAutorisationMarvik d;
  d.SaisieNotes = true;
  ConvertirAutorisationMarvik(s, d);
  EXPECT_EQ(d, s);
}

} // namespace
} // namespace kol
