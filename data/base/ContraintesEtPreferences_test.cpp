// What the timetable stands on beside courses: subject constraints of classes, disciplinary poles and optimisation
// preferences.
#include "data/tables/timetable/TableBri_ContrainteMatiereClasse.h"
#include "data/tables/timetable/TableBri_PoleDisciplinaire.h"
#include "data/tables/assessment/TableBri_Salle.h"
#include "data/tables/timetable/TableBri_PrefsOptim.h"
#include "data/tables/timetable/TableBri_PrioriteRessourceGroupeDeSalles.h"
#include "data/testing/EvaluationEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeIncompatibiliteMatiereClasse;

TEST(ContraintesMatiereClasse, IncompatibilitesEnConflit)
{
  const struct {
    TypeIncompatibiliteMatiereClasse Nouvelle, Existante;
    bool EnConflit;
  } cas[] = {
      {MemeDemiJournee, MaxHJournee, false},
      {MaxHJournee, Rien, true},
      {Rien, MaxHJournee, false},
      {DeuxJours, SuccessionImposee, true},
      {SuccessionImposee, DeuxJours, true},
      {OrdreHebdo, Rien, false},
      {MemeJournee, MemeJournee, false},
      {MemeJournee, MaxHJournee, true},
  };
  for (const auto& k : cas) {
    SCOPED_TRACE(int(k.Nouvelle) * 10 + int(k.Existante));
    EXPECT_EQ(IncompatibilitesEnConflit(k.Nouvelle, k.Existante), k.EnConflit);
  }
}

TEST(ContraintesMatiereClasse, ClefsSymetriesEtListes)
{
  TEvaluationEssai essai;
  TXiContrainteMatiereClasse& contraintes = *essai.Base->XiContrainteMatiereClasse;
  const uint32_t classe = essai.Classe(QStringLiteral("2A"));
  const uint32_t maths = essai.Matiere(QStringLiteral("MATHS")), eps = essai.Matiere(QStringLiteral("EPS"));
  TypeContrainteMatiereClasse neuve;
  contraintes.InitialiserEnregistrementType(neuve);
  EXPECT_EQ(neuve.Incompatibilite, Rien);
  EXPECT_EQ(neuve.GenreSuccessionImposee, TypeGenreSuccessionImposee::gsiAucune);
  EXPECT_EQ(neuve.NumeroClasse, 0u);
  const auto creer = [&](uint32_t AClasse, uint32_t A1, uint32_t A2, TypeIncompatibiliteMatiereClasse AGenre) {
    TypeContrainteMatiereClasse c = neuve;
    c.NumeroClasse = AClasse;
    c.NumeroMatiere1 = A1;
    c.NumeroMatiere2 = A2;
    c.Incompatibilite = AGenre;
    return contraintes.CreerArticle(c);
  };

  const uint32_t jour = creer(classe, maths, eps, MemeJournee);
  EXPECT_THROW(creer(classe, maths, eps, MemeJournee), Exception);
  const uint32_t miroir = creer(classe, eps, maths, MemeJournee);
  const uint32_t ordre = creer(classe, maths, eps, OrdreHebdo);
  const uint32_t seule = creer(0, maths, maths, SuccessionImposee);
  // no subject, the empty subject or the empty class: refused
  EXPECT_THROW(creer(classe, 0, eps, Rien), Exception);
  EXPECT_THROW(creer(classe, essai.Base->XiMatiere->MatiereVide(), eps, Rien), Exception);
  EXPECT_THROW(creer(essai.Base->XiClasse->ClasseVide(), maths, eps, Rien), Exception);

  uint32_t trouvee = 99;
  EXPECT_TRUE(contraintes.ChercherContrainteSymetrique(*contraintes.EnregistrementType(jour), trouvee));
  EXPECT_EQ(trouvee, miroir);
  EXPECT_FALSE(contraintes.ChercherContrainteSymetrique(*contraintes.EnregistrementType(ordre), trouvee));
  EXPECT_EQ(trouvee, 0u);
  EXPECT_FALSE(contraintes.ChercherContrainteSymetrique(*contraintes.EnregistrementType(seule), trouvee));
  EXPECT_TRUE(contraintes.ExisteContrainte(classe, maths, eps, OrdreHebdo));
  EXPECT_FALSE(contraintes.ExisteContrainte(classe, eps, maths, OrdreHebdo));

  EXPECT_EQ(contraintes.ContraintesDeLaMatiere(maths), (std::vector<uint32_t>{jour, miroir, ordre, seule}));
  EXPECT_EQ(contraintes.ContraintesDeMatiere1(maths), (std::vector<uint32_t>{seule, jour, ordre}));
  EXPECT_EQ(contraintes.ContraintesDeLaClasse(classe), (std::vector<uint32_t>{miroir, jour, ordre}));
}

TEST(PolesDisciplinaires, PoleVideEtExemples)
{
  using enum TypeOrigineCreationPoleDisciplinaire;
  const auto neuve = NouvelleBaseEcole();
  TXiPoleDisciplinaire& poles = *neuve->XiPoleDisciplinaire;
  EXPECT_EQ(poles.NombreArticles(), 4u);
  const uint32_t vide = poles.NumeroPoleVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(poles.ArticleDOrigine(OCPD_Vide), vide);
  const uint32_t litteraire = poles.ArticleDOrigine(OCPD_Expl_Litteraire);
  EXPECT_EQ(poles.EnregistrementType(litteraire)->Libelle, QStringLiteral("Pôle littéraire"));
  EXPECT_FALSE(poles.ArticleModifiable(vide));
  EXPECT_FALSE(poles.ArticleSupprimable(vide));
  EXPECT_TRUE(poles.ArticleModifiable(litteraire));
  EXPECT_TRUE(poles.ArticleSupprimable(litteraire));

  TypePoleDisciplinaire p;
  poles.InitialiserEnregistrementType(p);
  p.Libelle = QStringLiteral("Pôle littéraire");
  EXPECT_THROW(poles.CreerArticle(p), Exception);
  p.Libelle = QStringLiteral("Autre pôle littéraire");
  p.OrigineCreation = OCPD_Expl_Litteraire;
  EXPECT_THROW(poles.CreerArticle(p), Exception);
  p.OrigineCreation = OCPD_Utilisateur;
  EXPECT_NE(poles.CreerArticle(p), 0u);
  p.Libelle = QStringLiteral("Pôle des langues");
  EXPECT_NE(poles.CreerArticle(p), 0u);

  poles.Vider();
  EXPECT_EQ(poles.NumeroPoleVide(), 0u);
  EXPECT_EQ(NouvelleBaseEcole(true)->XiPoleDisciplinaire->NombreArticles(), 0u);
}

TEST(PreferencesOptimisation, UneParRessource)
{
  TEvaluationEssai essai;
  TXiPrefsOptim& prefs = *essai.Base->XiPrefsOptim;
  EXPECT_EQ(ChargerChaineRessource(*LibellesPrefAmenagementOptim[size_t(TypePrefAmenagementOptim::paoRepartir)]),
            QStringLiteral("Equilibrer les journées"));
  TypePrefsOptim p;
  prefs.InitialiserEnregistrementType(p);
  EXPECT_EQ(p.Preference, TypePrefAmenagementOptim::paoAucune);
  EXPECT_EQ(p.NbTrous, 2);
  p.GenreRessource = TypeGenreRessource::Classe;
  p.NumeroRessource = essai.Classe(QStringLiteral("2A"));
  const uint32_t classe = prefs.CreerArticle(p);
  EXPECT_THROW(prefs.CreerArticle(p), Exception);
  EXPECT_EQ(prefs.PrefsDeLaRessource(p.NumeroRessource, TypeGenreRessource::Classe), (std::vector<uint32_t>{classe}));
  EXPECT_TRUE(prefs.PrefsDeLaRessource(p.NumeroRessource, TypeGenreRessource::Professeur).empty());
}

TEST(PrioritesGroupesDeSalles, UneParRessourceEtGroupe)
{
  TEvaluationEssai essai;
  TXiPrioriteRessourceGroupeDeSalles& priorites = *essai.Base->XiPrioriteRessourceGroupeDeSalles;
  const auto salle = [&](const QString& ANom) {
    TypeSalle s;
    essai.Base->XiSalle->InitialiserEnregistrementType(s);
    s.Nom = ANom;
    s.NombreDOccurences = 3;
    return essai.Base->XiSalle->CreerArticle(s);
  };
  const uint32_t labos = salle(QStringLiteral("Labos")), gymnases = salle(QStringLiteral("Gymnases"));
  const uint32_t classe = essai.Classe(QStringLiteral("2A")), autre = essai.Classe(QStringLiteral("2B"));
  TypePrioriteRessourceGroupeDeSalles p;
  priorites.InitialiserEnregistrementType(p);
  EXPECT_EQ(p.GenreRessource, TypeGenreRessource::Classe);
  EXPECT_THROW(priorites.CreerArticle(p), Exception);
  const auto creer = [&](uint32_t AGroupe, uint32_t AClasse, uint32_t APriorite) {
    TypePrioriteRessourceGroupeDeSalles q = p;
    q.NumeroGroupeDeSalles = AGroupe;
    q.NumeroRessource = AClasse;
    q.PrioriteRessource = APriorite;
    return priorites.CreerArticle(q);
  };
  const uint32_t c1 = creer(labos, classe, 2), c2 = creer(gymnases, classe, 1), a1 = creer(labos, autre, 1);
  EXPECT_THROW(creer(labos, classe, 5), Exception);
  EXPECT_THROW(creer(essai.Base->XiSalle->NumeroSalleInitiale(), classe, 1), Exception);
  EXPECT_EQ(priorites.PrioritesDeLaRessource(classe, TypeGenreRessource::Classe), (std::vector<uint32_t>{c1, c2}));
  EXPECT_EQ(priorites.PrioritesDuGroupeDeSalles(labos), (std::vector<uint32_t>{a1, c1}));
}

} // namespace

} // namespace kol::data_test
