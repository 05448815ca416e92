#include "data/tables/TableBri_Calendrier.h"
#include "core/serial/InfosChamps.h"
#include "core/testing/Essais.h"
#include "data/testing/TablesEssai.h"
#include <gtest/gtest.h>
#include <functional>

namespace kol::data_test {

using enum TypeModeleCalendrier;

// The calendars and a table of classes that refers to them, wired as the base wires them: associations first, then
// the references.
class Calendrier : public ::testing::Test {
protected:
  void SetUp() override
  {
    assoc.Declarer(TypeGenreCibleEssai::gcCalendrier, &calendriers);
    assoc.Declarer(TypeGenreCibleEssai::gcClasse, &classes);
    classes.FixerAssocGenre(&assoc);
    classes.DeclarerReferencements();
  }
  uint32_t Creer(const QString& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang)
  {
    return calendriers.CreerArticle(CalendrierEssai(ALibelle, AModele, ARang));
  }
  TAssocParGenreValeurEtTable assoc;
  TXiCalendrier calendriers;
  TXiClasseEssai classes{&calendriers};
};

TEST_F(Calendrier, IndexesEtIdents)
{
  EXPECT_EQ(calendriers.IndexIdent()->EstIndexUnique(), true);
  EXPECT_EQ(calendriers.TriModeleCalendrierLibelle->EstIndexUnique(), false);
  EXPECT_EQ(calendriers.TriRang->EstIndexUnique(), true);

  const uint32_t a = Creer("Trimestres", Trimestriel, 2);
  // same model and name: the model index is not unique
  const uint32_t b = Creer("Trimestres", Trimestriel, 1);
  EXPECT_EQ(calendriers.IdentParNumero(a), 1u);
  EXPECT_EQ(calendriers.IdentParNumero(b), 2u);
  // same rank: refused, and no ident used up
  EXPECT_EQ(essai::ClasseEtMessage([&] { Creer("Semestres", Semestriel, 2); }),
            "EExceptionCreationImpossible|Erreur : création de l'article impossible\n\rTXiCalendrier");
  EXPECT_EQ(calendriers.CompteurIdent(), 2u);
  const uint32_t c = Creer("Semestres", Semestriel, 3);
  EXPECT_EQ(calendriers.IdentParNumero(c), 3u);
  EXPECT_EQ(calendriers.NumeroParIdent(3), c);

  EXPECT_EQ(calendriers.TriRang->ListeNumeros(), (std::vector<uint32_t>{b, a, c}));
  EXPECT_EQ(calendriers.TriModeleCalendrierLibelle->ListeNumeros().back(), c);
  // a changed rank moves the article in its index; the ident cannot change
  TypeCalendrier r;
  ASSERT_TRUE(calendriers.LireArticle(c, r));
  r.Rang = 0;
  calendriers.ModifierArticle(c, r);
  EXPECT_EQ(calendriers.TriRang->NumeroDeRang(1), c);
  r.Ident = 9;
  EXPECT_THROW(calendriers.ModifierArticle(c, r), EExceptionModificationIdent);
  r.Ident = 3;
  r.Rang = 1;
  EXPECT_EQ(essai::ClasseEtMessage([&] { calendriers.ModifierArticle(c, r); }),
            "EExceptionModificationImpossible|Erreur : modification de l'article impossible");
}

// Each row: an index the table could declare, and the constructor's failure.
TEST(TableBri, IndexSurUnChampQuiNExistePas)
{
  struct TXiMalDeclaree : TXiBri<TypeCalendrier> {
    explicit TXiMalDeclaree(const QStringList& AChamps) { DeclarerIndex(false, AChamps); }
  };
  EXPECT_EQ(essai::ClasseEtMessage([] {
              TXiMalDeclaree({"Rang", "Niveau"});
            }),
            "EExceptionErreurCreationIndex|Erreur lors de la création de l'index : Champ \"Niveau\" inexistant ou "
            "infos RTTI non renseignées ! : ");
  EXPECT_EQ(essai::ClasseEtMessage([] { TXiMalDeclaree({"!Libelle"}); }), "");
}

TEST_F(Calendrier, LectureDUnNumeroQuiNEstPasUnArticle)
{
  const uint32_t a = Creer("A", Trimestriel, 1);
  const uint32_t b = Creer("B", Semestriel, 2);
  calendriers.SupprimerArticle(a);
  struct Cas {
    const char* nom;
    uint32_t numero;
  };
  for (const Cas& k : {Cas{"zero", 0}, Cas{"supprime", a}, Cas{"au-dela", 9}}) {
    SCOPED_TRACE(k.nom);
    TypeCalendrier r = CalendrierEssai("reste", Personnalise, 7);
    r.Ident = 5;
    EXPECT_FALSE(calendriers.LireArticle(k.numero, r));
    EXPECT_EQ(r.Ident, 0u);
    EXPECT_EQ(r.Libelle, "");
    EXPECT_EQ(r.ModeleCalendrier, Trimestriel);
    EXPECT_EQ(r.Rang, 0u);
    EXPECT_THROW(calendriers.LireArticleExistant(k.numero, r), EExceptionArticleInexistant);
    EXPECT_EQ(calendriers.ArticleParNumero(k.numero, cAbsentNil), nullptr);
    EXPECT_THROW(calendriers.ArticleParNumero(k.numero, cAbsentException), EExceptionArticleInexistant);
    EXPECT_EQ(calendriers.ArticleParNumero(k.numero, cAbsentDefaut), calendriers.ArticleParDefaut());
    TArticle<TypeCalendrier>* article = nullptr;
    EXPECT_FALSE(calendriers.TrouverArticleParNumero(k.numero, article));
  }
  TypeCalendrier r;
  EXPECT_TRUE(calendriers.LireArticle(b, r));
  EXPECT_EQ(r.Libelle, "B");
  TArticle<TypeCalendrier>* article = nullptr;
  ASSERT_TRUE(calendriers.TrouverArticleParNumero(b, article));
  EXPECT_EQ(article->Enregistrement.Rang, 2u);
}

// Each row: a change to a valid class, and whether its creation is accepted. Calendar 1 is deleted and calendar 4
// takes its number: numbers and idents differ.
TEST_F(Calendrier, ReferencesALaCreation)
{
  Creer("A", Trimestriel, 1);
  const uint32_t b = Creer("B", Trimestriel, 2);
  Creer("C", Semestriel, 3);
  calendriers.SupprimerArticle(1);
  const uint32_t d = Creer("D", Hebdomadaire, 4);
  ASSERT_EQ(d, 1u);
  ASSERT_EQ(calendriers.IdentParNumero(d), 4u);
  const uint32_t classe = classes.CreerArticle(ClasseEssai("6A", b));
  const std::string refus = "EExceptionReferencementInvalide|Erreur de référencement : TXiClasseEssai : ";
  struct Cas {
    const char* nom;
    std::function<void(TypeClasseEssai&)> changer;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {"valide", [](TypeClasseEssai&) {}, ""},
      {"null permis", [](TypeClasseEssai& c) { c.NumeroCalendrier = 0; }, ""},
      {"null refuse", [](TypeClasseEssai& c) { c.NumeroCalendrierNotes = 0; },
       refus + "NumeroCalendrierNotes -> TXiCalendrier"},
      {"numero absent", [](TypeClasseEssai& c) { c.NumeroCalendrier = 9; },
       refus + "(null_ok) NumeroCalendrier -> TXiCalendrier"},
      {"par ident", [](TypeClasseEssai& c) { c.IdentCalendrier = 4; }, ""},
      {"par ident : un numero n'est pas un ident", [](TypeClasseEssai& c) { c.IdentCalendrier = 1; },
       refus + "(par_ident, null_ok) IdentCalendrier -> TXiCalendrier"},
      {"element de tableau", [&](TypeClasseEssai& c) { c.CalendrierDuModele[Semestriel] = d; }, ""},
      {"element de tableau absent", [](TypeClasseEssai& c) { c.CalendrierDuModele[Personnalise] = 9; },
       refus + "(null_ok) CalendrierDuModele[Personnalise] -> TXiCalendrier"},
      {"par genre",
       [&](TypeClasseEssai& c) {
         c.GenreCible = TypeGenreCibleEssai::gcClasse;
         c.NumeroCible = classe;
       },
       ""},
      {"par genre absent",
       [](TypeClasseEssai& c) {
         c.GenreCible = TypeGenreCibleEssai::gcClasse;
         c.NumeroCible = 99;
       },
       refus + "(null_ok) NumeroCible -> Table du genre GenreCible"},
      {"genre sans table",
       [](TypeClasseEssai& c) {
         c.GenreCible = TypeGenreCibleEssai::gcAucune;
         c.NumeroCible = 42;
       },
       ""},
  };
  int32_t i = 0;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TypeClasseEssai c = ClasseEssai(QString::number(++i), b);
    c.NumeroCalendrier = b;
    k.changer(c);
    EXPECT_EQ(essai::ClasseEtMessage([&] { classes.CreerArticle(c); }), k.attendu);
  }
}

// "[*]" stands for each element of the array, in the order of its enumeration.
TEST_F(Calendrier, ReferenceSurChaqueElementDUnTableau)
{
  QStringList champs;
  for (const TReferencement* r : classes.ReferencementsSortants()) champs << r->Champ()->FNomChamp;
  EXPECT_EQ(champs,
            (QStringList{"NumeroCalendrier", "NumeroCalendrierNotes", "IdentCalendrier",
                         "CalendrierDuModele[Trimestriel]", "CalendrierDuModele[Semestriel]",
                         "CalendrierDuModele[Hebdomadaire]", "CalendrierDuModele[Personnalise]", "NumeroCible"}));
}

// Each row: a declaration on a name, and the failure it raises.
TEST_F(Calendrier, DeclarationSurUnNomQuiNeDesigneAucunChamp)
{
  struct Cas {
    const char* nom;
    std::function<void()> declarer;
    std::string attendu;
  };
  const std::string invalide = "Exception|Reference champ invalide : ";
  const std::vector<Cas> cas = {
      {"champ inconnu", [&] { classes.DeclarerReference("NumeroSalle", &calendriers, true); },
       invalide + "NumeroSalle"},
      {"par ident", [&] { classes.DeclarerReferenceParIdent("IdentSalle", &calendriers, true); },
       invalide + "IdentSalle"},
      {"tableau inconnu", [&] { classes.DeclarerReference("Salles[*]", &calendriers, true); }, invalide + "Salles[*]"},
      {"champ qui n'est pas un tableau", [&] { classes.DeclarerReference("NumeroCalendrier[*]", &calendriers, true); },
       invalide + "NumeroCalendrier[*]"},
      {"champ de genre inconnu",
       [&] { classes.DeclarerReferenceParGenre<TypeGenreCibleEssai>(false, true, "Genre", "NumeroCible"); },
       invalide + "Genre"},
      {"valeur interdite sur un champ inconnu", [&] { classes.DeclarerValeurInterdite("NumeroSalle", 1); },
       invalide + "NumeroSalle"},
      {"valeur interdite sans reference", [&] { classes.DeclarerValeurInterdite("Nom", 1); },
       "Exception|Referencement non declare sur champ : Nom"},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(essai::ClasseEtMessage(k.declarer), k.attendu);
  }
}

// Each row: how a class refers to the calendar; deleting it is refused until the class lets it go.
TEST_F(Calendrier, SuppressionDUnCalendrierReference)
{
  const uint32_t notes = Creer("Notes", Trimestriel, 1);
  struct Cas {
    const char* nom;
    std::function<void(TypeClasseEssai&, uint32_t)> referer;
  };
  const std::vector<Cas> cas = {
      {"par numero", [](TypeClasseEssai& c, uint32_t n) { c.NumeroCalendrier = n; }},
      {"par ident", [&](TypeClasseEssai& c, uint32_t n) { c.IdentCalendrier = calendriers.IdentParNumero(n); }},
      {"par element", [](TypeClasseEssai& c, uint32_t n) { c.CalendrierDuModele[Hebdomadaire] = n; }},
      {"par genre", [](TypeClasseEssai& c, uint32_t n) { c.NumeroCible = n; }},
  };
  uint32_t rang = 1;
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const uint32_t cal = Creer(k.nom, Semestriel, ++rang);
    TypeClasseEssai c = ClasseEssai(k.nom, notes);
    k.referer(c, cal);
    const uint32_t classe = classes.CreerArticle(c);
    EXPECT_EQ(calendriers.NombreReferencements(cal), 1u);
    EXPECT_THROW(calendriers.SupprimerArticle(cal), EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(calendriers.NumeroValide(cal));
    TypeClasseEssai libre = ClasseEssai(k.nom, notes);
    libre.Ident = c.Ident;
    classes.ModifierArticle(classe, libre);
    calendriers.SupprimerArticle(cal);
    EXPECT_FALSE(calendriers.NumeroValide(cal));
  }
  EXPECT_THROW(calendriers.SupprimerArticle(notes), EExceptionReferencementArticleSurSuppression);
  // a number that is no article: nothing refers to it, not even the classes whose reference by ident is empty
  EXPECT_EQ(calendriers.NombreReferencements(99), 0u);
  EXPECT_THROW(calendriers.SupprimerArticle(99), EExceptionArticleInexistant);
}

TEST_F(Calendrier, OperationsDuCalendrier)
{
  EXPECT_FALSE(calendriers.ExisteCalendrier());
  EXPECT_EQ(calendriers.PremierCalendrier(), 0u);
  EXPECT_EQ(calendriers.PremierCalendrierAutreQue(0), 0u);
  EXPECT_EQ(calendriers.CalendrierDuModele(Trimestriel), 0u);
  const uint32_t t1 = Creer("T1", Trimestriel, 20);
  EXPECT_TRUE(calendriers.ExisteCalendrier());
  EXPECT_EQ(calendriers.PremierCalendrierAutreQue(t1), 0u);
  EXPECT_EQ(calendriers.CalendrierDuModele(Trimestriel), t1);
  const uint32_t t2 = Creer("T2", Trimestriel, 10);
  const uint32_t s = Creer("S", Semestriel, 30);
  EXPECT_EQ(calendriers.CalendrierDuModele(Trimestriel), 0u);
  EXPECT_EQ(calendriers.CalendrierDuModele(Semestriel), s);
  EXPECT_EQ(calendriers.CalendrierDuModele(Hebdomadaire), 0u);
  EXPECT_EQ(calendriers.PremierCalendrier(), t2);
  EXPECT_EQ(calendriers.PremierCalendrierAutreQue(t2), t1);
  EXPECT_EQ(calendriers.PremierCalendrierAutreQue(t1), t2);
  EXPECT_EQ(calendriers.RangCalendrier(s), 30u);
  EXPECT_EQ(calendriers.RangCalendrier(0), 0u);
  EXPECT_EQ(calendriers.RangCalendrier(9), 0u);
  // a position in rank order, not a rank value
  EXPECT_EQ(calendriers.CalendrierDeRang(1), t2);
  EXPECT_EQ(calendriers.CalendrierDeRang(3), s);
  EXPECT_EQ(calendriers.CalendrierDeRang(4), 0u);
  EXPECT_EQ(calendriers.CalendrierDeRang(0), 0u);
  EXPECT_EQ(calendriers.CalendrierDeRang(10), 0u);
}

// Built-in articles and the reserved one are kept from changes; the reserved one follows transactions and is
// forgotten when the table is emptied.
TEST_F(Calendrier, ArticlesIntegresEtArticleReserve)
{
  const uint32_t cal = Creer("A", Trimestriel, 1);
  TypeClasseEssai integree = ClasseEssai("Réservée", cal);
  integree.OrigineCreation = TypeOrigineClasseEssai::ocReservee;
  const uint32_t r = classes.CreerArticle(integree);
  const uint32_t u = classes.CreerArticle(ClasseEssai("6A", cal));
  EXPECT_EQ(classes.ArticleDOrigine(TypeOrigineClasseEssai::ocReservee), r);
  EXPECT_EQ(classes.ArticleDOrigine(TypeOrigineClasseEssai::ocImportee), 0u);
  EXPECT_EQ(classes.ArticleDOrigine(TypeOrigineClasseEssai::ocUtilisateur), 0u);
  EXPECT_EQ(classes.TriOrigine->ListeNumeros(), std::vector<uint32_t>{r});
  // one built-in article per origin
  integree.Nom = "Autre";
  EXPECT_THROW(classes.CreerArticle(integree), EExceptionCreationImpossible);
  EXPECT_FALSE(classes.ArticleModifiable(r));
  EXPECT_FALSE(classes.ArticleSupprimable(r));
  EXPECT_TRUE(classes.ArticleModifiable(u));
  EXPECT_TRUE(classes.ArticleSupprimable(u));

  classes.RetenirArticle(u);
  EXPECT_FALSE(classes.ArticleModifiable(u));
  EXPECT_FALSE(classes.ArticleSupprimable(u));
  classes.InitTransaction();
  classes.RetenirArticle(r);
  classes.CreerArticle(ClasseEssai("6B", cal));
  EXPECT_EQ(classes.ArticleReserve(), r);
  classes.Rollback();
  EXPECT_EQ(classes.ArticleReserve(), u);
  EXPECT_EQ(classes.NombreArticles(), 2u);
  EXPECT_EQ(classes.CompteurIdent(), 2u);
  classes.InitTransaction();
  classes.RetenirArticle(r);
  classes.Commit();
  EXPECT_EQ(classes.ArticleReserve(), r);

  classes.Vider();
  EXPECT_EQ(classes.ArticleReserve(), 0u);
  EXPECT_EQ(classes.ArticleDOrigine(TypeOrigineClasseEssai::ocReservee), 0u);
  EXPECT_TRUE(classes.ArticleModifiable(r));
}

// Each row: the ident-index mode a table gives its constructor.
TEST(TableBri, ModeDeLIndexIdent)
{
  struct Cas {
    TypeModeIndexation mode;
    bool index, unique;
    uint32_t identDonne;
  };
  for (const Cas& k :
       {Cas{TypeModeIndexation::modeUnique, true, true, 1}, Cas{TypeModeIndexation::modeNonUnique, true, false, 1},
        Cas{TypeModeIndexation::modeNonIndexe, false, false, 0}}) {
    SCOPED_TRACE(int(k.mode));
    TXiBri<TypeCalendrier> t(k.mode);
    ASSERT_EQ(t.IndexIdent() != nullptr, k.index);
    if (k.index) {
      EXPECT_EQ(t.IndexIdent()->EstIndexUnique(), k.unique);
    }
    TypeCalendrier c;
    t.CreerArticle(c);
    EXPECT_EQ(c.Ident, k.identDonne);
  }
}

TEST(TableBri, InitialisationDUnEnregistrement)
{
  struct TXiRangUn : TXiBri<TypeCalendrier> {
    void InitialiserEnregistrementType(TypeCalendrier& AEnregistrement) override
    {
      TXiBri<TypeCalendrier>::InitialiserEnregistrementType(AEnregistrement);
      AEnregistrement.Rang = 1;
    }
  };
  TXiRangUn t;
  TypeCalendrier c = CalendrierEssai("x", Personnalise, 5);
  t.InitialiserEnregistrement(&c);
  EXPECT_EQ(c.Libelle, "");
  EXPECT_EQ(c.ModeleCalendrier, Trimestriel);
  EXPECT_EQ(c.Rang, 1u);
}

} // namespace kol::data_test
