// Orientations, specialities, natures, list models and the orientation entries of pupils, in a new school's base.
#include "core/testing/Essais.h"
#include "core/text/ChangementDeLangue.h"
#include "data/base/ImportOrientations.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/forecast/DocumentOrientations.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_Zone.h"
#include "data/tables/forecast/TableBri_AvisOrientation.h"
#include "data/tables/forecast/TableBri_ModeleOrientation.h"
#include "data/tables/forecast/TableBri_Nature.h"
#include "data/tables/forecast/TableBri_Option.h"
#include "data/tables/forecast/TableBri_Orientation.h"
#include "data/tables/forecast/TableBri_OrientationEleve.h"
#include "data/tables/forecast/TableBri_SecteurDActivite.h"
#include "data/tables/forecast/TableBri_Specialite.h"
#include "data/testing/ElevesEssai.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeGenreOrientation;
using enum TypeAvisOrientation;
using NumerosOrientation = std::vector<uint32_t>;

class TOrientationsEssai : public TElevesEssai, public ::testing::Test {
public:
  uint32_t Orientation(const QString& ALibelle)
  {
    TypeOrientation o;
    o.Libelle = ALibelle;
    return Base->XiOrientation->CreerArticle(o);
  }
  uint32_t Specialite(uint32_t AOrientation, const QString& ALibelle, uint32_t ASecteur = 0)
  {
    TypeSpecialite s;
    s.NumeroOrientation = AOrientation;
    s.Libelle = ALibelle;
    s.NumeroSecteurDActivite = ASecteur;
    return Base->XiSpecialite->CreerArticle(s);
  }
  uint32_t Option(const QString& A1, const QString& A2, const QString& A3)
  {
    TypeOption o{0, A1, A2, A3};
    return Base->XiOption->CreerArticle(o);
  }
  uint32_t Choix(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre, uint32_t AOrientation,
                 uint32_t ASpecialite = 0, uint32_t AOption = 0, TypeAvisOrientation AAvis = AVO_Aucun)
  {
    TypeOrientationEleve e;
    e.NumeroEleve = AEleve;
    e.GenreOrientation = AGenre;
    e.Ordre = AOrdre;
    e.NumeroOrientation = AOrientation;
    e.NumeroSpecialite = ASpecialite;
    e.NumeroOption = AOption;
    e.AvisConseil = AAvis;
    return Base->XiOrientationEleve->CreerArticle(e);
  }
  TXiOrientationEleve& Entrees() { return *Base->XiOrientationEleve; }
};

// The entries of two pupils: their order, their look-ups by what they name, and their texts.
TEST_F(TOrientationsEssai, ChoixDUnEleve)
{
  const uint32_t alice = Creer("Martin", "Alice");
  const uint32_t bruno = Creer("Petit", "Bruno");
  const uint32_t seconde = Orientation("2nde GT");
  const uint32_t bac = Orientation("Bac pro");
  const uint32_t elec = Specialite(bac, "Electricité");
  const uint32_t vente = Specialite(bac, "Vente");
  const uint32_t options = Option("Latin", "", "Grec");

  const uint32_t a3 = Choix(alice, CO_AvisConseil, 1, seconde, 0, 0, AVO_Favorable);
  const uint32_t a2 = Choix(alice, CO_DemandeFamilleT2, 2, bac, elec);
  const uint32_t a1 = Choix(alice, CO_DemandeFamilleT2, 1, seconde, 0, options);
  const uint32_t b1 = Choix(bruno, CO_DemandeFamilleT3, 1, bac, vente, options);
  // one entry per pupil, step and rank
  EXPECT_THROW(Choix(alice, CO_DemandeFamilleT2, 1, bac), EExceptionCreationImpossible);
  // a pupil is required; what else the entry names may be none
  EXPECT_THROW(Choix(0, CO_DemandeFamilleT2, 1, bac), EExceptionReferencementInvalide);
  EXPECT_THROW(Choix(bruno, CO_DemandeFamilleT2, 1, 99), EExceptionReferencementInvalide);

  EXPECT_EQ(Entrees().NumeroChoix(alice, CO_DemandeFamilleT2, 2), a2);
  EXPECT_EQ(Entrees().NumeroChoix(alice, CO_DemandeFamilleT3, 2), 0u);
  EXPECT_EQ(Entrees().ChoixDeLEleve(alice), (NumerosOrientation{a1, a2, a3}));
  EXPECT_EQ(Entrees().ChoixDeLEleve(99), NumerosOrientation{});
  EXPECT_EQ(Entrees().ChoixDeLOrientation(bac), (NumerosOrientation{a2, b1}));
  EXPECT_EQ(Entrees().ChoixDeLaSpecialite(vente), NumerosOrientation{b1});
  EXPECT_EQ(Entrees().ChoixDeLOption(options), (NumerosOrientation{a1, b1}));

  EXPECT_EQ(Entrees().LibelleOrientation(a2), "Bac pro");
  EXPECT_EQ(Entrees().LibelleSpecialite(a2), "Electricité");
  EXPECT_EQ(Entrees().LibelleSpecialite(a3), "");
  EXPECT_EQ(Entrees().LibelleSpecialite(99), "");
  // an empty second text leaves two blanks between the others
  EXPECT_EQ(Entrees().LibelleOptions(a1), "Latin  Grec");
  EXPECT_EQ(Entrees().LibelleOptions(a2), "");

  struct Cas {
    uint32_t entree;
    bool long_;
    const char* attendu;
  };
  for (const Cas& k : {Cas{a3, true, "Avis favorable"}, Cas{a3, false, "Fav"}, Cas{a1, true, "Avis non rempli"},
                       Cas{a1, false, ""}, Cas{99, true, ""}}) {
    SCOPED_TRACE(k.attendu);
    EXPECT_EQ(Entrees().LibelleAvisConseil(k.entree, k.long_), k.attendu);
  }
  // a value read from outside that names no opinion has no text
  EXPECT_EQ(LibelleAvisOrientation(TypeAvisOrientation(9)), "");
  EXPECT_EQ(LibelleCourtAvisOrientation(AVO_TresFavorable), "t.fav");

  // the pupil's last entry naming the orientation decides, even without speciality
  EXPECT_EQ(Entrees().LibelleSpecialiteDeLEleve(bac, alice), "Electricité");
  EXPECT_EQ(Entrees().LibelleOptionsDeLEleve(bac, bruno), "Latin  Grec");
  Choix(alice, CO_DecisionConseil, 1, bac);
  EXPECT_EQ(Entrees().LibelleSpecialiteDeLEleve(bac, alice), "");
  EXPECT_EQ(Entrees().LibelleSpecialiteDeLEleve(seconde, bruno), "");

  // an orientation named by an entry cannot go
  EXPECT_THROW(Base->XiOrientation->SupprimerArticle(bac), EExceptionReferencementArticleSurSuppression);
}

// Labels are unique without regard to case, specialities within their orientation.
TEST_F(TOrientationsEssai, LibellesUniques)
{
  const uint32_t bac = Orientation("Bac pro");
  const uint32_t cap = Orientation("CAP");
  EXPECT_THROW(Orientation("BAC PRO"), EExceptionCreationImpossible);
  const uint32_t s = Specialite(bac, "Vente");
  EXPECT_NE(Specialite(cap, "Vente"), 0u);
  EXPECT_THROW(Specialite(bac, "VENTE"), EExceptionCreationImpossible);
  EXPECT_THROW(Specialite(0, "Sans orientation"), EExceptionReferencementInvalide);
  EXPECT_EQ(Base->XiSpecialite->NumeroParLibelle(bac, "Vente"), s);
  EXPECT_EQ(Base->XiOrientation->NumeroParLibelle("CAP"), cap);

  tablebri_avisorientation::TypeAvisOrientation avis{0, "Très bon dossier"};
  Base->XiAvisOrientation->CreerArticle(avis);
  avis.Libelle = "TRÈS BON DOSSIER";
  EXPECT_THROW(Base->XiAvisOrientation->CreerArticle(avis), EExceptionCreationImpossible);

  EXPECT_NE(Option("Latin", "Grec", ""), 0u);
  EXPECT_NE(Option("Latin", "Grec", "Arts"), 0u);
  EXPECT_THROW(Option("Latin", "Grec", "Arts"), EExceptionCreationImpossible);
  EXPECT_EQ(Base->XiOption->NumeroParOptions("Latin", "Grec", ""), 1u);
  TypeOption o;
  EXPECT_EQ(Base->XiOption->LireAuRang(2, o), 2u);
  EXPECT_EQ(o.Option3, "Arts");
  EXPECT_EQ(Base->XiOption->LireAuRang(3, o), 0u);
  EXPECT_EQ(o.Option1, "");
}

// The example sectors, the predefined natures and models of a new base, recognised by their labels.
TEST_F(TOrientationsEssai, ArticlesIntegres)
{
  using enum TypeOrigineCreationSecteurDActivite;
  auto& secteurs = *Base->XiSecteurDActivite;
  const uint32_t general = secteurs.NumeroParOrigine(OCSDA_Expl_EnsGeneral);
  ASSERT_NE(general, 0u);
  EXPECT_EQ(secteurs.NumeroParOrigine(OCSDA_Utilisateur), 0u);
  TypeSecteurDActivite s;
  s.Libelle = "Autre";
  const uint32_t autre = secteurs.CreerArticle(s);
  EXPECT_EQ(secteurs.NumeroParOrigine(OCSDA_Utilisateur), 0u);
  s.Libelle = "Général bis";
  s.OrigineCreation = OCSDA_Expl_EnsGeneral;
  EXPECT_THROW(secteurs.CreerArticle(s), EExceptionCreationImpossible);
  EXPECT_TRUE(secteurs.ArticleSupprimable(general));
  EXPECT_EQ(TXiSecteurDActivite::OrigineDuLibelle("  ENS. GÉNÉRAL "), OCSDA_Expl_EnsGeneral);
  EXPECT_EQ(TXiSecteurDActivite::OrigineDuLibelle("Ens. général agricole"), OCSDA_Utilisateur);
  const uint32_t bac = Orientation("Bac pro");
  const uint32_t vente = Specialite(bac, "Vente", autre);
  Specialite(bac, "Accueil", autre);
  EXPECT_EQ(Base->XiSpecialite->SpecialitesDuSecteur(autre).size(), 2u);
  EXPECT_EQ(Base->XiSpecialite->SpecialitesDeLOrientation(bac).back(), vente);

  using enum TypeOrigineCreationNature;
  auto& natures = *Base->XiNature;
  const uint32_t passage = natures.NumeroNaturePassage();
  ASSERT_NE(passage, 0u);
  EXPECT_EQ(natures.NumeroParLibelle("Passage"), passage);
  EXPECT_FALSE(natures.ArticleModifiable(passage));
  EXPECT_FALSE(natures.ArticleSupprimable(passage));
  EXPECT_EQ(natures.NumeroParOrigine(OCN_Utilisateur), 0u);
  TypeNature n;
  natures.InitialiserEnregistrementType(n);
  n.Libelle = "Redoublement bis";
  n.OrigineCreation = OCN_Pre_Redoublement;
  EXPECT_THROW(natures.CreerArticle(n), EExceptionCreationImpossible);
  struct CasNature {
    const char* libelle;
    TypeOrigineCreationNature attendue;
  };
  for (const CasNature& k : {CasNature{"  VIE ACTIVE ", OCN_Pre_VieActive}, CasNature{"Reorientation", OCN_Utilisateur},
                             CasNature{"Réorientation", OCN_Pre_ReOrientation}, CasNature{"", OCN_Utilisateur}}) {
    SCOPED_TRACE(k.libelle);
    EXPECT_EQ(TXiNature::OrigineParLibelle(k.libelle), k.attendue);
  }

  using enum TypeOrigineCreationModeleOrientation;
  auto& modeles = *Base->XiModeleOrientation;
  const uint32_t csp = modeles.ArticleDOrigine(OCMO_Pre_CSP);
  ASSERT_NE(csp, 0u);
  EXPECT_FALSE(modeles.ArticleModifiable(csp));
  EXPECT_FALSE(modeles.ArticleSupprimable(csp));
  TypeModeleOrientation m;
  modeles.InitialiserEnregistrementType(m);
  m.Libelle = "Mon modèle";
  const uint32_t mien = modeles.CreerArticle(m);
  EXPECT_TRUE(modeles.ArticleSupprimable(mien));
  EXPECT_FALSE(modeles.ArticleSupprimable(99));
  m.Libelle = "Autre CSP";
  m.OrigineCreation = OCMO_Pre_CSP;
  EXPECT_THROW(modeles.CreerArticle(m), EExceptionCreationImpossible);
  EXPECT_EQ(TXiModeleOrientation::OrigineDuNom(" csp "), OCMO_Pre_CSP);
  EXPECT_EQ(TXiModeleOrientation::OrigineDuNom("Secteurs"), OCMO_Utilisateur);
}

TEST_F(TOrientationsEssai, NouveauModeleDeListe)
{
  using enum TypeColonneStatOrientationClasse;
  using enum TypeGenreTailleColonne;
  TypeModeleOrientation m;
  Base->XiModeleOrientation->InitialiserEnregistrementType(m);
  EXPECT_EQ(m.OrigineCreation, TypeOrigineCreationModeleOrientation::OCMO_Utilisateur);
  for (const auto c : DescriptionDe<TypeColonneStatOrientationClasse>::Liste) {
    EXPECT_EQ(m.TabRangCol[c], uint32_t(c) + 1);
    EXPECT_TRUE(m.TabVisibleCol[c]);
  }
  struct Cas {
    TypeColonneStatOrientationClasse colonne;
    TypeGenreTailleColonne taille;
    int32_t largeur;
  };
  for (const Cas& k :
       {Cas{ColStatOrientationClasseNature, TailleCol1024X768, 80},
        Cas{ColStatOrientationClasseCycle, TailleCol1280X1024, 50},
        Cas{ColStatOrientationClasseCycle, TailleCol640X480, 85},
        Cas{ColStatOrientationClasseOrigine, TailleColImp, 60}, Cas{ColStatOrientationClasseSexe, TailleCol800X600, 30},
        Cas{ColStatOrientationClasseClasse, TailleColAutre2, 112}}) {
    SCOPED_TRACE(NomValeur(k.colonne));
    EXPECT_EQ(m.TabLargeurCol[k.colonne][k.taille], k.largeur);
  }
  EXPECT_EQ(LibelleColonneStatOrientation(ColStatOrientationClasseEtablissementOrigine), "Dernier étab fréq");
  EXPECT_EQ(LibelleColonneStatOrientation(TypeColonneStatOrientationClasse(15)), "");
}

// The library file brought into the base twice: what exists is found again, by label; the same orientation under
// two levels is made once.
TEST_F(TOrientationsEssai, ImportDeLaBibliothequeDesOrientations)
{
  const QByteArray xml = R"(<ORIENTATIONS VERSION="1">
    <NIVEAU Libelle="Niveau A">
      <ORIENTATION Libelle="2nde GT" Cycle="l" Nature="Passage">
        <SPECIALITE Libelle="Générale"><OPTION Libelle="Latin" Libelle2="" Libelle3="Grec"/></SPECIALITE>
      </ORIENTATION>
      <ORIENTATION Libelle="CAP" Cycle="c" Nature="Voie pro">
        <SPECIALITE Libelle="Cuisine"><OPTION Libelle="Latin" Libelle2="" Libelle3="Arts"/></SPECIALITE>
      </ORIENTATION>
    </NIVEAU>
    <NIVEAU Libelle="Niveau B"><ORIENTATION Libelle="CAP" Cycle="L" Nature="Passage"/></NIVEAU>
  </ORIENTATIONS>)";
  TypeDocumentOrientations d;
  ASSERT_TRUE(LireOrientations(xml, d));
  const uint32_t niveaux = Base->XiNiveau->NombreArticles();
  const uint32_t natures = Base->XiNature->NombreArticles();
  for (int passe = 0; passe < 2; ++passe) {
    SCOPED_TRACE(passe);
    ImporterOrientations(*Base, d);
    EXPECT_EQ(Base->XiNiveau->NombreArticles(), niveaux + 2);
    EXPECT_EQ(Base->XiOrientation->NombreArticles(), 2u);
    EXPECT_EQ(Base->XiSpecialite->NombreArticles(), 2u);
    EXPECT_EQ(Base->XiOption->NombreArticles(), 2u);
    // "Passage" is the predefined nature
    EXPECT_EQ(Base->XiNature->NombreArticles(), natures + 1);
  }
  TypeOrientation cap;
  Base->XiOrientation->LireArticle(Base->XiOrientation->NumeroParLibelle("CAP"), cap);
  EXPECT_EQ(cap.Cycle, TypeCycle::CycleCourt);
  EXPECT_NE(Base->XiNiveau->NumeroParLibelle("Niveau A"), 0u);
}

// The first attribute missing ends the import; what was made before stays.
TEST_F(TOrientationsEssai, ImportArreteParUnAttributManquant)
{
  // the orientation lacks its nature: made with its speciality, then the import stops
  const QByteArray xml = R"(<ORIENTATIONS>
    <NIVEAU Libelle="Niveau A"><ORIENTATION Libelle="BTS" Cycle="L">
      <SPECIALITE Libelle="Commerce"/></ORIENTATION></NIVEAU>
    <NIVEAU Libelle="Niveau Z"/>
  </ORIENTATIONS>)";
  TypeDocumentOrientations d;
  ASSERT_TRUE(LireOrientations(xml, d));
  ImporterOrientations(*Base, d);
  const uint32_t bts = Base->XiOrientation->NumeroParLibelle("BTS");
  ASSERT_NE(bts, 0u);
  EXPECT_NE(Base->XiSpecialite->NumeroParLibelle(bts, "Commerce"), 0u);
  EXPECT_EQ(Base->XiNiveau->NumeroParLibelle("Niveau Z"), 0u);
}

TEST_F(TOrientationsEssai, ImportDepuisLeDossierDuProgramme)
{
  QTemporaryDir dossier;
  ImporterOrientationsDuDossier(*Base, dossier.path());
  EXPECT_EQ(Base->XiOrientation->NombreArticles(), 0u);
  QFile f(dossier.filePath("Orientations.xml"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"(<ORIENTATIONS><NIVEAU Libelle="3ème"><ORIENTATION Libelle="2nde GT" Cycle="L" Nature="Passage"/>)"
          R"(</NIVEAU></ORIENTATIONS>)");
  f.close();
  ImporterOrientationsDuDossier(*Base, dossier.path());
  EXPECT_EQ(Base->XiOrientation->NombreArticles(), 1u);
}

// The library beside the program fills a new base's orientations; a base read from the server gets nothing made.
TEST(Orientations, BibliothequeSurUneBaseNeuveSeulement)
{
  QTemporaryDir dossier;
  QFile f(dossier.filePath("Orientations.xml"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(R"(<ORIENTATIONS><NIVEAU Libelle="Niveau A"><ORIENTATION Libelle="2nde GT" Cycle="L" Nature="Passage"/>)"
          R"(</NIVEAU></ORIENTATIONS>)");
  f.close();
  TChangementDeLangue::DefinirDossierProgramme(dossier.path());
  const auto retablir = qScopeGuard([] { TChangementDeLangue::DefinirDossierProgramme({}); });
  EXPECT_EQ(NouvelleBaseEcole()->XiOrientation->NumeroParLibelle("2nde GT"), 1u);
  EXPECT_EQ(NouvelleBaseEcole(true)->XiOrientation->NombreArticles(), 0u);
}

} // namespace

} // namespace kol::data_test
