#include "data/tables/schoollife/TableBri_LettreType.h"
#include "core/testing/Essais.h"
#include "data/tables/TableBri_Entete.h"
#include "data/tables/TableCP_FichierExterne.h"
#include "data/testing/FichiersExternesEssai.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using enum TypeGenreIndividuMessage;
using enum TypeCategorieMessage;

// Letter templates over a letterhead table and external files whose documents (kind 2) lie in a temporary folder.
class LettresTypes : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(dossier.isValid());
    racine = dossier.filePath("Base");
    ASSERT_TRUE(QDir().mkpath(racine + "/Documents"));
    fichiers.SetInstanciateurConfiguration(IPtr<IInstanciateurConfigurationFichierExterne>(
        Nouveau<TInstanciateurFichiersExternesEssai>(racine, 2, QStringLiteral("Documents"))));
    fichiers.Configurer(nullptr);
    lettres.DeclarerReferencements();
  }
  uint32_t Document(const QString& ARelatif, bool ASurDisque = true)
  {
    if (ASurDisque) {
      QFile f(racine + "/Documents/" + ARelatif);
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    }
    TypeFichierExterne f;
    f.Genre = 2;
    f.CheminRelatif = ARelatif;
    return fichiers.CreerArticle(f);
  }
  uint32_t Creer(const QString& ALibelle, TypeGenreIndividuMessage AGenre, TypeCategorieMessage ACategorie,
                 uint32_t AFichier = 0)
  {
    TypeLettreTypeCP l;
    lettres.InitialiserEnregistrementType(l);
    l.Libelle = ALibelle;
    l._GenreDestinataire = GenreIndividuMessageVersOrdinal(AGenre);
    l._Categorie = CategorieMessageVersOrdinal(ACategorie);
    l.NumeroFichierExterne = AFichier ? AFichier : Document(ALibelle + QString::number(++documents) + ".rtf");
    return lettres.CreerArticle(l);
  }

  QTemporaryDir dossier;
  QString racine;
  int documents = 0;
  TXiEntete entetes;
  TXiFichierExterne fichiers;
  TXiLettreType lettres{&entetes, &fichiers};
};

} // namespace

TEST_F(LettresTypes, UnLibelleParGenreDeDestinataire)
{
  const uint32_t a = Creer("Convocation", GIM_Responsable, CM_Conseil);
  EXPECT_THROW(Creer("Convocation", GIM_Responsable, CM_Absence), EExceptionCreationImpossible);
  // text keys ignore case
  EXPECT_THROW(Creer("CONVOCATION", GIM_Responsable, CM_Absence), EExceptionCreationImpossible);
  const uint32_t b = Creer("Convocation", GIM_Eleve, CM_Conseil);
  EXPECT_EQ(lettres.NumerosParLibelle("Convocation"), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(lettres.NumerosParGenreEtCategorie(GIM_Eleve, CM_Conseil), std::vector<uint32_t>{b});
  EXPECT_EQ(lettres.NumerosParGenreEtCategorie(GIM_Eleve, CM_Absence), std::vector<uint32_t>{});
  EXPECT_EQ(essai::ClasseEtMessage([&] { lettres.NumerosParGenreEtCategorie(TypeGenreIndividuMessage(7), CM_Absence); }),
            "ERangeError|Valeur hors limites");
}

// Each row: a change to a valid template, and what its creation raises.
TEST_F(LettresTypes, References)
{
  const uint32_t suivante = Creer("Rappel", GIM_Responsable, CM_Absence);
  TypeEnteteCP e;
  entetes.InitialiserEnregistrementType(e);
  e.Libelle = "Lycée";
  const uint32_t entete = entetes.CreerArticle(e);
  struct Cas {
    const char* nom;
    std::function<void(TypeLettreTypeCP&)> changer;
    std::string attendu;
  };
  const std::string refus = "EExceptionReferencementInvalide|Erreur de référencement : TXiLettreType : ";
  const std::vector<Cas> cas = {
      {"valide", [](TypeLettreTypeCP&) {}, ""},
      {"sans document", [](TypeLettreTypeCP& l) { l.NumeroFichierExterne = 0; },
       refus + "NumeroFichierExterne -> TXiFichierExterne"},
      {"entete", [&](TypeLettreTypeCP& l) { l.NumeroEntete = entete; }, ""},
      {"entete absente", [](TypeLettreTypeCP& l) { l.NumeroEntete = 9; }, refus + "(null_ok) NumeroEntete -> TXiEntete"},
      {"suivante par ident", [&](TypeLettreTypeCP& l) { l.IdentLettreTypeSuivante = lettres.IdentParNumero(suivante); },
       ""},
      {"suivante absente", [](TypeLettreTypeCP& l) { l.IdentLettreTypeSuivante = 99; },
       refus + "(par_ident, null_ok) IdentLettreTypeSuivante -> TXiLettreType"},
  };
  int i = 0;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TypeLettreTypeCP l;
    l.Libelle = QString::number(++i);
    l.NumeroFichierExterne = Document(l.Libelle);
    k.changer(l);
    EXPECT_EQ(essai::ClasseEtMessage([&] { lettres.CreerArticle(l); }), k.attendu);
  }
  EXPECT_EQ(lettres.NumerosLettresPrecedentes(lettres.IdentParNumero(suivante)).size(), 1u);
  EXPECT_EQ(lettres.NumerosParEntete(entete).size(), 1u);
  // a template followed by another keeps it
  EXPECT_THROW(lettres.SupprimerArticle(suivante), EExceptionReferencementArticleSurSuppression);
}

TEST_F(LettresTypes, LettresProtegees)
{
  const uint32_t a = Creer("Absence", GIM_Responsable, CM_Absence);
  const uint32_t b = Creer("Retard", GIM_Responsable, CM_Retard);
  lettres.ProtegerLettre(a);
  EXPECT_FALSE(lettres.ArticleSupprimable(a));
  EXPECT_TRUE(lettres.ArticleModifiable(a));
  EXPECT_TRUE(lettres.ArticleSupprimable(b));
  lettres.Vider();
  EXPECT_TRUE(lettres.ArticleSupprimable(a));
}

TEST_F(LettresTypes, LectureParLibelleEtParNumero)
{
  const uint32_t a = Creer("  Rappel Élève ", GIM_Eleve, CM_Absence);
  TypeLettreTypeCP cherchee;
  cherchee.Libelle = "  Rappel Élève ";
  EXPECT_EQ(lettres.NumeroParLibelle(cherchee), a);
  cherchee.Libelle = "Rappel";
  EXPECT_EQ(lettres.NumeroParLibelle(cherchee), 0u);
  EXPECT_EQ(lettres.LibelleDeLaLettre(a), "  Rappel Élève ");
  EXPECT_EQ(lettres.GenreDestinataireParNumero(a), 2);
  EXPECT_EQ(lettres.CategorieParNumero(a), 1);
  for (uint32_t absent : {0u, 9u}) {
    EXPECT_EQ(lettres.LibelleDeLaLettre(absent), "");
    EXPECT_EQ(lettres.CategorieParNumero(absent), 0);
    EXPECT_EQ(lettres.EnteteParNumero(absent), 0u);
    EXPECT_FALSE(lettres.FichierPresentDeLaLettre(absent));
    EXPECT_FALSE(lettres.FichierDeLaLettreExiste(absent));
  }
  TypeLettreTypeCP l;
  lettres.LireArticle(a, l);
  EXPECT_EQ(TXiLettreType::GenreDestinataireDeLaLettre(l), GIM_Eleve);
  EXPECT_EQ(TXiLettreType::CategorieDeLaLettre(l), CM_Absence);
  // a stored kind from outside that names none is refused, not read as a value
  l._GenreDestinataire = 0x0107;
  EXPECT_THROW(TXiLettreType::GenreDestinataireDeLaLettre(l), ERangeError);
}

// Each row: a document's name, and whether the documents folder holds it; names leading out of it never do.
TEST_F(LettresTypes, DocumentDansLeRepertoireDesDocuments)
{
  QFile dehors(dossier.filePath("Base/secret.rtf"));
  ASSERT_TRUE(dehors.open(QIODevice::WriteOnly));
  dehors.close();
  ASSERT_TRUE(QFile::link(dossier.filePath("Base/secret.rtf"), racine + "/Documents/lien.rtf"));
  const uint32_t present = Creer("Présente", GIM_Eleve, CM_Divers, Document("present.rtf"));
  const uint32_t absente = Creer("Absente", GIM_Eleve, CM_Divers, Document("absent.rtf", false));
  EXPECT_TRUE(lettres.FichierDeLaLettreExiste(present));
  EXPECT_FALSE(lettres.FichierDeLaLettreExiste(absente));
  EXPECT_EQ(lettres.RepertoireFichiersExternes(), fichiers.RepertoireRacineDuGenre(2));
  struct Cas {
    const char* nom;
    bool existe;
  };
  for (const Cas& k : {Cas{"present.rtf", true}, Cas{"absent.rtf", false}, Cas{"../secret.rtf", false},
                       Cas{"..\\secret.rtf", false}, Cas{"lien.rtf", false}, Cas{"", false}}) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(lettres.FichierExiste(k.nom), k.existe);
  }
  const QString absolu = dossier.filePath("Base/secret.rtf");
  EXPECT_FALSE(lettres.FichierExiste(absolu));
}

} // namespace kol::data_test
