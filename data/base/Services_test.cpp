// Sub-subjects and teaching services in a new school's base: the keys each refuses twice, the references a service
// must hold, and the structure of services (parents, per-class parts of a group service, sub-services, the teachers of
// a co-taught service, the report-card grouping).
#include "core/testing/Essais.h"
#include "data/parameters/ParametresConfiguration.h"
#include "data/tables/assessment/TableBri_SurMatiere.h"
#include "data/testing/EvaluationEssai.h"
#include <gtest/gtest.h>
#include <limits>

namespace kol::data_test {

using tablebri_service::TypeService;

namespace {

using enum TypeGenreService;
using TNumeros = std::vector<uint32_t>;

class SousMatieres : public ::testing::Test, protected TEvaluationEssai {
protected:
  TXiSousMatiere& sousMatieres = *Base->XiSousMatiere;
};

TEST_F(SousMatieres, UnLibelleParMatiere)
{
  const uint32_t anglais = Matiere("ANG"), allemand = Matiere("ALL");
  const uint32_t oral = SousMatiere(anglais, "Oral");
  const uint32_t ecrit = SousMatiere(anglais, "Écrit");
  const uint32_t oralAllemand = SousMatiere(allemand, "Oral");
  EXPECT_EQ(essai::ClasseEtMessage([&] { SousMatiere(anglais, "ORAL"); }),
            "EExceptionCreationImpossible|Erreur : création de l'article impossible\n\rTXiSousMatiere");
  EXPECT_THROW(SousMatiere(0, "Sans matière"), EExceptionReferencementInvalide);

  EXPECT_EQ(sousMatieres.NumeroParMatiereEtLibelle(anglais, "Oral"), oral);
  EXPECT_EQ(sousMatieres.NumeroParMatiereEtLibelle(allemand, "Oral"), oralAllemand);
  EXPECT_EQ(sousMatieres.NumeroParMatiereEtLibelle(allemand, "Écrit"), 0u);
  EXPECT_EQ(sousMatieres.SousMatieresDeLaMatiere(anglais), (TNumeros{ecrit, oral}));
  EXPECT_EQ(sousMatieres.SousMatieresDeLaMatiere(Matiere("MATH")), TNumeros{});
  EXPECT_EQ(sousMatieres.MatiereMereDe(ecrit), anglais);
  EXPECT_EQ(sousMatieres.LibelleDe(ecrit), "Écrit");
  EXPECT_EQ(sousMatieres.MatiereMereDe(0), 0u);
  EXPECT_EQ(sousMatieres.LibelleDe(99), "");

  // a subject that still has sub-subjects stays
  EXPECT_THROW(Base->XiMatiere->SupprimerArticle(allemand), EExceptionReferencementArticleSurSuppression);
  sousMatieres.SupprimerArticle(oralAllemand);
  Base->XiMatiere->SupprimerArticle(allemand);
}

// Each row: a label looked up approximately in English ("Ecrit" and "Oral" stored) and what it finds.
TEST_F(SousMatieres, RechercheApprochee)
{
  const uint32_t anglais = Matiere("ANG"), espagnol = Matiere("ESP");
  const uint32_t ecrit = SousMatiere(anglais, "Ecrit");
  const uint32_t oral = SousMatiere(anglais, "Oral");
  SousMatiere(espagnol, "Écoute");
  struct Cas {
    const char* libelle;
    bool approche;
    uint32_t attendu;
  };
  const Cas cas[] = {
      {"Ecrit", false, ecrit},
      {"écrit", false, 0},
      {"écrit", true, ecrit},
      {"  ÉCRIT ", true, ecrit},
      {"oral", true, oral},
      // the first sub-subject at or after the key belongs to another subject
      {"Orale", true, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.libelle);
    EXPECT_EQ(sousMatieres.NumeroParMatiereEtLibelleApproche(anglais, QString::fromUtf8(k.libelle), k.approche),
              k.attendu);
  }
}

// A co-taught language taught to a group G (pupils of classes A and B) by P1, its oral part by P2, its written part
// by P1; each of those in per-class parts; and mathematics to class A.
class ServicesEnseignement : public ::testing::Test, protected TEvaluationEssai {
protected:
  void SetUp() override
  {
    maths = Matiere("MATH");
    lv = Matiere("ANG", true);
    oral = SousMatiere(lv, "Oral");
    ecrit = SousMatiere(lv, "Écrit");
    a = Classe("A");
    b = Classe("B");
    g = Groupe("G");
    p1 = Professeur("Un");
    p2 = Professeur("Deux");
    mathsA = Service(GS_Matiere, maths, p1, a, 0);
    lvG = Service(GS_Matiere, lv, p1, 0, g, 0, true);
    lvGA = Service(GS_Matiere, lv, p1, a, g, lvG);
    lvGB = Service(GS_Matiere, lv, p1, b, g, lvG);
    oralG = Service(GS_SousMatiere, oral, p2, 0, g, lvG);
    oralGA = Service(GS_SousMatiere, oral, p2, a, g, oralG);
    oralGB = Service(GS_SousMatiere, oral, p2, b, g, oralG);
    ecritG = Service(GS_SousMatiere, ecrit, p1, 0, g, lvG);
    ecritGA = Service(GS_SousMatiere, ecrit, p1, a, g, ecritG);
  }
  void Modifier(uint32_t AService, const std::function<void(TypeService&)>& AChanger)
  {
    TypeService s;
    Services.LireArticleExistant(AService, s);
    AChanger(s);
    Services.ModifierArticle(AService, s);
  }

  uint32_t maths = 0, lv = 0, oral = 0, ecrit = 0, a = 0, b = 0, g = 0, p1 = 0, p2 = 0;
  uint32_t mathsA = 0, lvG = 0, lvGA = 0, lvGB = 0, oralG = 0, oralGA = 0, oralGB = 0, ecritG = 0, ecritGA = 0;
};

TEST_F(ServicesEnseignement, NouvelEnregistrement)
{
  TypeParametresServiceParDefaut d;
  d.AvecSousServices = false;
  d.ProfResponsable = false;
  d.ToutProfSurLigneResponsable = true;
  d.MatiereProfSurMemeLigne = true;
  Base->ParametresConfiguration->ModifierParametresServiceParDefaut(d);
  TypeService s;
  s.IdentServicePere = 7;
  s.NumeroSurMatiere = 3;
  Services.InitialiserEnregistrementType(s);
  EXPECT_EQ(s.GenreService, GS_Matiere);
  EXPECT_FALSE(s.AfficherSousMatiere);
  EXPECT_TRUE(s.AfficherMoyenneSousMatiere);
  EXPECT_TRUE(s.AvecMoyenneMatiere);
  EXPECT_FALSE(s.AppreciationParSousService);
  EXPECT_TRUE(s.AfficherToutProfSurLigneResponsable);
  EXPECT_TRUE(s.AfficherProfSousMatiere);
  EXPECT_TRUE(s.AfficherMatiereSousService);
  EXPECT_TRUE(s.AfficherMatiereProfSurMemeLigne);
  // whatever the configuration says
  EXPECT_TRUE(s.AfficherProfResponsable);
  EXPECT_TRUE(s.Visible);
  EXPECT_TRUE(s.VisibleDansReleve);
  EXPECT_EQ(s.OrdreDansReleve, std::numeric_limits<uint32_t>::max());
  EXPECT_EQ(s.IdentServicePere, 0u);
  EXPECT_EQ(s.NumeroSurMatiere, 0u);
}

// Each row: a change to a valid new subject service of mathematics, and the failure of its creation.
TEST_F(ServicesEnseignement, ClesEtReferences)
{
  uint32_t horsMatieres = oral;
  while (Base->XiMatiere->NumeroValide(horsMatieres))
    horsMatieres = SousMatiere(lv, QStringLiteral("Partie %1").arg(horsMatieres));
  const std::string refus = "EExceptionReferencementInvalide|Erreur de référencement : TXiService : ";
  struct Cas {
    const char* nom;
    std::function<void(TypeService&)> changer;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"meme cle", [](TypeService&) {},
       "EExceptionCreationImpossible|Erreur : création de l'article impossible\n\rTXiService"},
      {"autre professeur", [&](TypeService& s) { s.NumeroProfesseur = p2; }, ""},
      {"sans professeur", [](TypeService& s) { s.NumeroProfesseur = 0; }, refus + "NumeroProfesseur -> TXiProfesseur"},
      {"sans matiere", [](TypeService& s) { s.NumeroMatiere = 0; },
       refus + "NumeroMatiere -> Table du genre GenreService"},
      {"sous-matiere comme matiere", [&](TypeService& s) { s.NumeroMatiere = horsMatieres; },
       refus + "NumeroMatiere -> Table du genre GenreService"},
      {"sous-matiere de son genre",
       [&](TypeService& s) {
         s.GenreService = GS_SousMatiere;
         s.NumeroMatiere = horsMatieres;
       },
       ""},
      {"pere inconnu", [](TypeService& s) { s.IdentServicePere = 999; },
       refus + "(par_ident, null_ok) IdentServicePere -> TXiService"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TypeService s = NouveauService(GS_Matiere, maths, p1, a, 0);
    k.changer(s);
    EXPECT_EQ(essai::ClasseEtMessage([&] { Services.CreerArticle(s); }), k.attendu);
  }
  // a parent stays while a service names it; a main service names only itself
  EXPECT_THROW(Services.SupprimerArticle(oralG), EExceptionReferencementArticleSurSuppression);
  Services.SupprimerArticle(mathsA);
}

TEST_F(ServicesEnseignement, ParentsEtFamilles)
{
  struct Cas {
    const char* nom;
    uint32_t service, pere, principal;
    bool fils;
  };
  const Cas cas[] = {
      {"principal", mathsA, mathsA, mathsA, false},
      {"groupe", lvG, lvG, lvG, false},
      {"partie", lvGA, lvG, lvG, true},
      {"sous-service", oralG, lvG, lvG, true},
      {"partie de sous-service", oralGA, oralG, lvG, true},
      {"aucun", 0, 0, 0, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(Services.NumeroServicePere(k.service), k.pere);
    EXPECT_EQ(Services.NumeroServicePrincipal(k.service), k.principal);
    EXPECT_EQ(Services.EstServiceFils(k.service), k.fils);
  }
  EXPECT_EQ(Services.ServicesFilsDeMemeGenre(lvG), (TNumeros{lvGA, lvGB}));
  EXPECT_EQ(Services.ServicesFilsDeMemeGenre(oralG), (TNumeros{oralGA, oralGB}));
  EXPECT_EQ(Services.ServicesFilsDeMemeGenre(mathsA), TNumeros{});
  EXPECT_EQ(Services.SousServices(lvG), (TNumeros{oralG, ecritG}));
  EXPECT_EQ(Services.SousServices(lvGA), (TNumeros{oralGA, ecritGA}));
  EXPECT_EQ(Services.SousServices(lvGB), TNumeros{oralGB});
  EXPECT_EQ(Services.SousServicesEtServicesFils(lvG), (TNumeros{lvGA, lvGB, oralG, ecritG}));
  EXPECT_EQ(Services.SousServicesEtServicesFilsDuPrincipal(oralGA), (TNumeros{lvGA, lvGB, oralG, ecritG}));
  EXPECT_EQ(Services.SousServicesDuProfesseur(lvGA, p2), TNumeros{oralGA});
  EXPECT_EQ(Services.NombreSousServices(mathsA), 0u);
  EXPECT_EQ(Services.ServiceDeGroupeCorrespondant(oralGA), oralG);
  EXPECT_EQ(Services.ServiceDeGroupeCorrespondant(oralG), 0u);
  EXPECT_EQ(Services.ServiceMatiereDeLaClasse(lvG, b), lvGB);
  EXPECT_EQ(Services.NumeroMatiereDuService(oralGA), lv);
  EXPECT_EQ(Services.MatiereOuSousMatiereDuService(oralGA), oral);
  EXPECT_TRUE(Services.EstServiceDeLangueVivante(oralGA));
  EXPECT_FALSE(Services.EstServiceDeLangueVivante(mathsA));
  TypeService pere;
  EXPECT_TRUE(Services.LireServicePere(oralGA, pere));
  EXPECT_EQ(pere.NumeroMatiere, oral);
  EXPECT_THROW(Services.LireServicePereExistant(0, pere), EExceptionArticleInexistant);
}

// A parent link received from outside may loop: the look-ups that climb answer without running on.
TEST_F(ServicesEnseignement, ParentsEnBoucle)
{
  Modifier(oralG, [&](TypeService& s) { s.IdentServicePere = Services.IdentParNumero(oralGA); });
  EXPECT_EQ(Services.NumeroServicePrincipal(oralGA), oralGA);
  EXPECT_EQ(Services.SousServices(lvGA), TNumeros{ecritGA});
  EXPECT_EQ(Services.ProfesseursDuService(oralGA), TNumeros{p2});
  uint32_t ordre = 0, dans = 0, sur = 0;
  EXPECT_TRUE(Services.InfosRegroupement(oralGA, ordre, dans, sur));
}

TEST_F(ServicesEnseignement, ListesParRessource)
{
  EXPECT_EQ(Services.ServicesDeLaClasse(a, true), (TNumeros{mathsA, lvGA, oralGA, ecritGA}));
  EXPECT_EQ(Services.ServicesDeLaClasse(a, false), TNumeros{mathsA});
  EXPECT_EQ(Services.ServicesMatiereDeLaClasse(a, true), (TNumeros{mathsA, lvGA}));
  EXPECT_EQ(Services.ServicesDuGroupe(g, false), (TNumeros{lvG, oralG, ecritG}));
  EXPECT_EQ(Services.ServicesDuGroupe(g, true), (TNumeros{lvG, oralG, ecritG, lvGA, oralGA, ecritGA, lvGB, oralGB}));
  EXPECT_EQ(Services.ServicesDuGroupeEtDeLaClasse(g, a, false), TNumeros{lvGA});
  EXPECT_EQ(Services.ServicesDuGroupeEtDeLaClasse(g, a, true), (TNumeros{lvGA, oralGA, ecritGA}));
  EXPECT_EQ(Services.ServicesDuProfesseur(p2), (TNumeros{oralG, oralGA, oralGB}));
  EXPECT_EQ(Services.ServicesDeLaMatiere(lv), (TNumeros{lvG, lvGA, lvGB}));
  EXPECT_EQ(Services.ServicesDeLaSousMatiere(oral), (TNumeros{oralG, oralGA, oralGB}));
  EXPECT_EQ(Services.ServicesDuGenre(GS_SousMatiere).size(), 5u);
  EXPECT_EQ(Services.MatieresDuProfesseur(p1), (TNumeros{maths, lv}));
  uint32_t n = 0;
  EXPECT_TRUE(Services.EssayerServiceSousMatiere(oral, b, g, p2, n));
  EXPECT_EQ(n, oralGB);
  EXPECT_FALSE(Services.EssayerServiceSousMatiere(oral, b, g, p1, n));
  EXPECT_TRUE(Services.ContientServiceMatiere({oralG, lvGA}));
  EXPECT_FALSE(Services.ContientServiceMatiere({oralG, 0, 99}));

  // attached for display: the subject services only
  const uint32_t surMatiere = Base->XiSurMatiere->CreerArticle(TypeSurMatiere{0, "Langues"});
  for (uint32_t s : {lvGB, oralGB})
    Modifier(s, [&](TypeService& x) {
      x.IdentServiceRattachement = Services.IdentParNumero(lvGA);
      x.NumeroSurMatiere = surMatiere;
    });
  EXPECT_EQ(Services.ServicesRattaches(lvGA), TNumeros{lvGB});
  EXPECT_EQ(Services.NumeroServiceRattachement(oralGB), lvGA);
  EXPECT_EQ(Services.ServicesDeLaSurMatiere(surMatiere), (TNumeros{lvGB, oralGB}));
}

TEST_F(ServicesEnseignement, ProfesseursEtCoEnseignement)
{
  EXPECT_TRUE(Services.EstServiceEnCoEnseignement(lvG));
  EXPECT_TRUE(Services.EstServiceEnCoEnseignement(oralG));
  EXPECT_FALSE(Services.EstServiceEnCoEnseignement(mathsA));
  EXPECT_TRUE(Services.EstProfesseurEnCoEnseignement(lvG, p1));
  EXPECT_FALSE(Services.EstProfesseurEnCoEnseignement(lvG, p2));
  EXPECT_EQ(Services.ProfesseursDesSousServices(lvG, true), (TNumeros{p1, p2}));
  // the written part is P1's own: it adds nothing
  EXPECT_EQ(Services.ProfesseursDesSousServices(lvG, false), TNumeros{p2});
  EXPECT_EQ(Services.ProfesseursDesSousServices(oralG, false), TNumeros{p2});
  EXPECT_EQ(Services.ProfesseursDuService(oralGA), (TNumeros{p1, p2}));
  EXPECT_EQ(Services.ProfesseursDuServicePrincipal(oralGA, false), TNumeros{p2});
  EXPECT_TRUE(Services.EstProfesseurDuService(lvG, p2));
  EXPECT_FALSE(Services.EstProfesseurDuService(mathsA, p2));
  EXPECT_EQ(Services.ServicesLiesAuProfesseur(p2), (TNumeros{lvG, lvGA, lvGB, oralG, oralGA, oralGB, ecritG}));

  // not co-taught: at most the service's own teacher
  Modifier(lvG, [](TypeService& s) { s.EstEnCoEnseignement = false; });
  EXPECT_EQ(Services.ProfesseursDesSousServices(lvG, true), TNumeros{p1});
  EXPECT_EQ(Services.ProfesseursDesSousServices(lvG, false), TNumeros{});
  EXPECT_EQ(Services.ProfesseursDuService(oralGA), (TNumeros{p1, p2}));
  EXPECT_EQ(Services.ServicesLiesAuProfesseur(p2), (TNumeros{oralG, oralGA, oralGB}));
}

// Each row: a teacher's only service, its class's and its group's visibility, and whether it counts as visible.
TEST_F(ServicesEnseignement, ServiceVisible)
{
  struct Cas {
    const char* nom;
    bool avecClasse, classeVisible, avecGroupe, groupeVisible, attendu;
  };
  const Cas cas[] = {
      {"classe visible", true, true, false, false, true},
      {"classe cachee", true, false, false, false, false},
      {"groupe visible", false, false, true, true, true},
      {"groupe cache", false, false, true, false, false},
      {"groupe cache, classe visible", true, true, true, false, true},
  };
  int i = 0;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const QString nom = QString::number(++i);
    const uint32_t p = Professeur(u'P' + nom);
    Service(GS_Matiere, maths, p, k.avecClasse ? Classe(u'C' + nom, k.classeVisible) : 0,
            k.avecGroupe ? Groupe(u'G' + nom, k.groupeVisible) : 0);
    EXPECT_EQ(Services.ProfesseurAServiceVisible(p), k.attendu);
  }
}

TEST_F(ServicesEnseignement, Regroupement)
{
  for (auto [s, ordre] : {std::pair{mathsA, 1u}, std::pair{lvGA, 2u}, std::pair{oralG, 8u}})
    Modifier(s, [o = ordre](TypeService& x) {
      x.OrdreRegroupement = o;
      x.OrdreDansRegroupement = 10 * o;
    });
  struct Cas {
    const char* nom;
    uint32_t service;
    bool resultat;
    uint32_t ordre, dans;
  };
  const Cas cas[] = {
      {"service matiere", mathsA, true, 1, 10},
      // a sub-subject part takes its class's part of the main service
      {"partie de sous-service", oralGA, true, 2, 20},
      {"sans classe", lvG, false, 0, 0},
      {"inexistant", 0, false, 0, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    uint32_t ordre = 7, dans = 7, sur = 7;
    EXPECT_EQ(Services.InfosRegroupement(k.service, ordre, dans, sur), k.resultat);
    EXPECT_EQ(ordre, k.ordre);
    EXPECT_EQ(dans, k.dans);
    EXPECT_EQ(sur, 0u);
  }
  // without its class's part of the main service: true, and nothing known
  Services.SupprimerArticle(lvGA);
  uint32_t ordre = 7, dans = 7, sur = 7;
  EXPECT_TRUE(Services.InfosRegroupement(ecritGA, ordre, dans, sur));
  EXPECT_EQ(ordre + dans + sur, 0u);
}

} // namespace

} // namespace kol::data_test
