#include "core/xi/XiClientServeur.h"
#include "core/object/InfosChamps.h"
#include "core/object/OptionsLibrairies.h"
#include "core/xi/Transactions.h"
#include <gtest/gtest.h>
#include <functional>

namespace kol::xics_test {

KOL_ENUMERATION(TypeGenreCible, uint8_t, (gSalle)(gMateriel)(gAucun))

struct TypeSalle {
  uint32_t Ident = 0;
  QString Nom;
  int32_t Capacite = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSalle, (Ident)(Nom)(Capacite))

struct TypeMateriel {
  uint32_t Ident = 0;
  int32_t Code = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeMateriel, (Ident)(Code))

// A course: its room by number (required), a substitute room by ident (optional), a parent course of the same table
// (optional), and a resource that is a room or an item depending on its genre.
struct TypeCours {
  uint32_t Ident = 0;
  int32_t Code = 0;
  uint32_t Salle = 0;
  uint32_t SalleSecours = 0;
  uint32_t Parent = 0;
  TypeGenreCible Genre = TypeGenreCible::gSalle;
  uint32_t Ressource = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCours, (Ident)(Code)(Salle)(SalleSecours)(Parent)(Genre)(Ressource))

class TXiSalle : public TXiClientServeur<TypeSalle> {
  KOL_CLASSE(TXiSalle, TXiClientServeur_)
public:
  TXiSalle() { FIndexNom = DeclarerIndex(true, {"Nom"}); }
  TIndexComparaison<TypeSalle>* FIndexNom;
};

class TXiMateriel : public TXiClientServeur<TypeMateriel> {
  KOL_CLASSE(TXiMateriel, TXiClientServeur_)
};

class TXiCours : public TXiClientServeur<TypeCours> {
  KOL_CLASSE(TXiCours, TXiClientServeur_)
public:
  TXiCours() { FIndexCode = DeclarerIndex(true, {"Code"}); }
  TIndexComparaison<TypeCours>* FIndexCode;
};

// Three tables wired as a base would: genre association first, then the declarations.
class XiClientServeur : public ::testing::Test {
protected:
  void SetUp() override
  {
    assoc.Declarer(TypeGenreCible::gSalle, &salles);
    assoc.Declarer(TypeGenreCible::gMateriel, &materiels);
    cours.FixerAssocGenre(&assoc);
    cours.DeclarerReference("Salle", &salles, false);
    cours.DeclarerReferenceParIdent("SalleSecours", &salles, true);
    cours.DeclarerReference("Parent", &cours, true);
    cours.DeclarerReferenceParGenre<TypeGenreCible>(false, true, "Genre", "Ressource");
    s1 = salles.CreerArticle(Salle("A"));
    s2 = salles.CreerArticle(Salle("B"));
    m1 = materiels.CreerArticle(TypeMateriel{0, 7});
  }
  static TypeSalle Salle(const QString& ANom) { return TypeSalle{0, ANom, 30}; }
  static TypeCours Cours(int32_t ACode, uint32_t ASalle)
  {
    TypeCours c;
    c.Code = ACode;
    c.Salle = ASalle;
    return c;
  }
  static std::string Message(const std::function<void()>& AAction)
  {
    try {
      AAction();
    } catch (const Exception& e) {
      return (e.ClassName() + u'|' + e.Message()).toStdString();
    }
    return {};
  }

  TAssocParGenreValeurEtTable assoc;
  TXiSalle salles;
  TXiMateriel materiels;
  TXiCours cours;
  uint32_t s1 = 0, s2 = 0, m1 = 0;
};

TEST_F(XiClientServeur, IdentsDonnesEtProteges)
{
  EXPECT_EQ(salles.IdentParNumero(s1), 1u);
  EXPECT_EQ(salles.IdentParNumero(s2), 2u);
  EXPECT_EQ(salles.NumeroParIdent(2), s2);
  EXPECT_EQ(salles.NumeroParIdent(9), 0u);
  EXPECT_EQ(salles.NumeroParIdentVerifie(0), 0u);
  EXPECT_THROW(salles.NumeroParIdentVerifie(9), EExceptionArticleInexistant);
  EXPECT_THROW(salles.IdentParNumeroVerifie(9), EExceptionArticleInexistant);
  // a caller's ident is replaced by the table's
  TypeSalle s = Salle("C");
  s.Ident = 77;
  const uint32_t n = salles.CreerArticle(s);
  EXPECT_EQ(salles.IdentParNumero(n), 3u);

  TypeSalle modifiee = *salles.EnregistrementType(s1);
  modifiee.Ident = 5;
  modifiee.Capacite = 99;
  EXPECT_EQ(Message([&] { salles.ModifierArticle(s1, modifiee); }),
            "EExceptionModificationIdent|Tentative de modification d'un champ protégé (ident)");
  EXPECT_EQ(salles.EnregistrementType(s1)->Capacite, 30);
  modifiee.Ident = 1;
  salles.ModifierArticle(s1, modifiee);
  EXPECT_EQ(salles.EnregistrementType(s1)->Capacite, 99);
}

TEST_F(XiClientServeur, RollbackRendLesIdents)
{
  salles.InitTransaction();
  salles.CreerArticle(Salle("C"));
  salles.CreerArticle(Salle("D"));
  EXPECT_EQ(salles.CompteurIdent(), 4u);
  salles.Rollback();
  EXPECT_EQ(salles.CompteurIdent(), 2u);
  EXPECT_EQ(salles.IdentParNumero(salles.CreerArticle(Salle("C"))), 3u);

  // nested: the inner rollback gives back only its own idents
  salles.InitTransaction();
  salles.CreerArticle(Salle("E"));
  salles.InitTransaction();
  salles.CreerArticle(Salle("F"));
  salles.Rollback();
  EXPECT_EQ(salles.CompteurIdent(), 4u);
  salles.Commit();
  EXPECT_EQ(salles.CompteurIdent(), 4u);
}

TEST_F(XiClientServeur, CreationRefuseeRendLIdent)
{
  salles.InitTransaction();
  EXPECT_EQ(Message([&] { salles.CreerArticle(Salle("A")); }),
            "EExceptionCreationImpossible|Erreur : création de l'article impossible\n\rTXiSalle");
  EXPECT_EQ(salles.CompteurIdent(), 2u);
  EXPECT_EQ(salles.NombreArticles(), 2u);
  salles.Rollback();
  EXPECT_EQ(salles.CompteurIdent(), 2u);
}

TEST_F(XiClientServeur, OperationsGardeesLevent)
{
  EXPECT_THROW(salles.ModifierArticle(9, Salle("Z")), EExceptionArticleInexistant);
  EXPECT_THROW(salles.SupprimerArticle(9), EExceptionArticleInexistant);
  EXPECT_EQ(Message([&] { cours.CreerArticle(Cours(1, 0)); }),
            "EExceptionReferencementInvalide|Erreur de référencement : TXiCours : Salle -> TXiSalle");
  EXPECT_EQ(cours.NombreArticles(), 0u);
  EXPECT_EQ(cours.CompteurIdent(), 0u);
}

// Each row: a course record built from a valid one, and the message its creation raises (empty: accepted).
TEST_F(XiClientServeur, ControleDesReferencesALaCreation)
{
  salles.DeclarerValeursInterdites();
  cours.DeclarerValeurInterdite("Salle", s2);
  const QString prefixe = "EExceptionReferencementInvalide|Erreur de référencement : ";
  struct Cas {
    const char* nom;
    std::function<void(TypeCours&)> changer;
    QString attendu;
  };
  const std::vector<Cas> cas = {
      {"valide", [](TypeCours&) {}, {}},
      {"salle absente", [](TypeCours& c) { c.Salle = 9; }, prefixe + "TXiCours : Salle -> TXiSalle"},
      {"salle interdite", [&](TypeCours& c) { c.Salle = s2; }, prefixe + "TXiCours : Salle -> TXiSalle"},
      {"secours par ident", [&](TypeCours& c) { c.SalleSecours = 2; }, {}},
      {"secours : un numero n'est pas un ident", [](TypeCours& c) { c.SalleSecours = 3; },
       prefixe + "TXiCours : (par_ident, null_ok) SalleSecours -> TXiSalle"},
      {"genre materiel", [&](TypeCours& c) { c.Genre = TypeGenreCible::gMateriel; c.Ressource = m1; }, {}},
      {"genre materiel absent", [](TypeCours& c) { c.Genre = TypeGenreCible::gMateriel; c.Ressource = 2; },
       prefixe + "TXiCours : (null_ok) Ressource -> Table du genre Genre"},
      {"genre sans table", [](TypeCours& c) { c.Genre = TypeGenreCible::gAucun; c.Ressource = 42; }, {}},
      {"deux refus", [](TypeCours& c) { c.Salle = 9; c.Parent = 5; },
       prefixe + "TXiCours : Salle -> TXiSalle, TXiCours : (null_ok) Parent -> TXiCours"},
  };
  int32_t code = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeCours r = Cours(++code, s1);
    c.changer(r);
    EXPECT_EQ(Message([&] { cours.CreerArticle(r); }), c.attendu.toStdString());
  }
}

TEST_F(XiClientServeur, ReferencesNullesToleres)
{
  cours.AutoriserReferencesNulles(true);
  const uint32_t n = cours.CreerArticle(Cours(1, 0));
  EXPECT_EQ(Message([&] { cours.AutoriserReferencesNulles(false); }),
            "EExceptionReferencementInvalide|Erreur de référencement : TXiCours : Salle -> TXiSalle");
  EXPECT_TRUE(cours.ReferencesNullesAutorisees());
  TypeCours c = *cours.EnregistrementType(n);
  c.Salle = s1;
  cours.ModifierArticle(n, c);
  cours.AutoriserReferencesNulles(false);
  EXPECT_FALSE(cours.ReferencesNullesAutorisees());
}

TEST_F(XiClientServeur, ModificationNeControleQueLesReferencesChangees)
{
  const uint32_t n = cours.CreerArticle(Cours(1, s1));
  cours.DeclarerValeurInterdite("Salle", s1); // declared after the fact: the stored reference stays
  TypeCours c = *cours.EnregistrementType(n);
  c.Code = 2;
  cours.ModifierArticle(n, c);
  c.Salle = 9;
  EXPECT_EQ(Message([&] { cours.ModifierArticle(n, c); }),
            "EExceptionReferencementInvalide|Erreur de référencement : TXiCours : Salle -> TXiSalle");
  EXPECT_EQ(cours.EnregistrementType(n)->Code, 2);
  c.Salle = s2;
  cours.ModifierArticle(n, c);
  EXPECT_EQ(cours.EnregistrementType(n)->Salle, s2);
}

// Each row: what refers to the deleted article, and the message with and without the debug option.
TEST_F(XiClientServeur, SuppressionDUnArticleReference)
{
  const uint32_t c1 = cours.CreerArticle(Cours(1, s1));
  TypeCours c = Cours(2, s1);
  c.SalleSecours = salles.IdentParNumero(s2);
  c.Parent = c1;
  c.Ressource = s1; // as a room; c3 below holds the same number as an item
  const uint32_t c2 = cours.CreerArticle(c);
  TypeCours seul = Cours(3, s1);
  seul.Genre = TypeGenreCible::gMateriel;
  seul.Ressource = m1;
  const uint32_t c3 = cours.CreerArticle(seul);
  TypeCours boucle = *cours.EnregistrementType(c3);
  boucle.Parent = c3;
  cours.ModifierArticle(c3, boucle);

  const QString base = "EExceptionReferencementArticleSurSuppression|Tentative de suppression d'un article référencé";
  struct Cas {
    const char* nom;
    TXiClientServeur_* table;
    uint32_t numero;
    QString detail;
  };
  const std::vector<Cas> cas = {
      {"salle de trois cours", &salles, s1,
       " : TXiCours : Salle -> TXiSalle[1, 2, 3], TXiCours : (null_ok) Ressource -> Table du genre Genre[2]"},
      {"salle de secours par ident", &salles, s2, " : TXiCours : (par_ident, null_ok) SalleSecours -> TXiSalle[2]"},
      {"cours parent", &cours, c1, " : TXiCours : (null_ok) Parent -> TXiCours[2]"},
      {"materiel par genre", &materiels, m1, " : TXiCours : (null_ok) Ressource -> Table du genre Genre[3]"},
  };
  for (const bool debug : {false, true}) {
    OptionsLibrairies().debug = debug;
    for (const Cas& k : cas) {
      SCOPED_TRACE(std::string(k.nom) + (debug ? " debug" : ""));
      EXPECT_EQ(Message([&] { k.table->SupprimerArticle(k.numero); }),
                (base + (debug ? k.detail : QString())).toStdString());
      EXPECT_TRUE(k.table->NumeroValide(k.numero));
    }
  }
  OptionsLibrairies().debug = false;
  // c3 is referenced only by itself, c2 by nobody
  EXPECT_EQ(cours.NombreReferencements(c3), 0u);
  cours.SupprimerArticle(c3);
  cours.SupprimerArticle(c2);
  cours.SupprimerArticle(c1);
  salles.SupprimerArticle(s2);
  EXPECT_FALSE(salles.NumeroValide(s2));
}

TEST_F(XiClientServeur, QuiReferenceEtQuoi)
{
  const uint32_t c1 = cours.CreerArticle(Cours(1, s1));
  TypeCours c = Cours(2, s1);
  c.Parent = c1;
  c.Genre = TypeGenreCible::gSalle;
  c.Ressource = s2;
  const uint32_t c2 = cours.CreerArticle(c);

  EXPECT_EQ(salles.NombreReferencements(s1), 2u);
  EXPECT_EQ(salles.ListeNumerosReferencantDepuisTable(s1, &cours), (TypeListeCardinal{1, 2}));
  EXPECT_TRUE(salles.EstReferenceParTable(s2, &cours));
  EXPECT_FALSE(salles.EstReferenceHorsTables(s2, {&cours}));
  EXPECT_FALSE(materiels.EstReference(m1));
  EXPECT_EQ(cours.ArticlesReferences(c2),
            (std::vector<TypeArticleReference>{{&salles, s1}, {&cours, c1}, {&salles, s2}}));
  EXPECT_EQ(salles.TablesReferencant(), (std::vector<TXiClientServeur_*>{&cours, &cours, &cours}));
  ASSERT_EQ(cours.ChampsAutoReferences().size(), 1u);
  EXPECT_EQ(cours.ChampsAutoReferences()[0]->FNomChamp, "Parent");
  EXPECT_EQ(cours.PremierIndexUnique(), cours.FIndexCode);
  EXPECT_EQ(cours.IndexUniqueSansAutoReference(), cours.FIndexCode);

  // renumbering through the callback: every referencing field gets the new value
  TypeCours r = *cours.EnregistrementType(c2);
  cours.RemplacerReferences(&r, true,
                            [](void*, TXiClientServeur_* t, uint32_t v, bool) -> uint32_t {
                              return t->ClassName() == "TXiSalle" ? v + 10 : v;
                            },
                            nullptr);
  EXPECT_EQ(r.Salle, s1 + 10);
  EXPECT_EQ(r.Ressource, s2 + 10);
  EXPECT_EQ(r.Parent, c1);
}

TEST_F(XiClientServeur, DeclarationsMalFormees)
{
  EXPECT_EQ(Message([&] { cours.DeclarerValeurInterdite("Inconnu", 1); }),
            "Exception|Reference champ invalide : Inconnu");
  EXPECT_EQ(Message([&] { cours.DeclarerValeurInterdite("Code", 1); }),
            "Exception|Referencement non declare sur champ : Code");
  // a field that cannot hold an article number
  EXPECT_EQ(Message([&] { cours.DeclarerReference("Genre", &salles, true); }),
            "Exception|Reference champ invalide : Genre");
}

TEST_F(XiClientServeur, TablesDetruitesDansNimporteQuelOrdre)
{
  auto dest = std::make_unique<TXiSalle>();
  auto source = std::make_unique<TXiCours>();
  source->DeclarerReference("Salle", dest.get(), false);
  dest->CreerArticle(Salle("A"));
  source->CreerArticle(Cours(1, 1));
  dest.reset();
  // the reference now points nowhere: accepted as referencing no table
  EXPECT_NO_THROW(source->CreerArticle(Cours(2, 5)));
  source.reset();
}

// A persistence that records what reaches it.
class TPersistanceTest : public TObjetInterfacable, public virtual IPersistanceXi {
  KOL_CLASSE(TPersistanceTest, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IPersistanceXi)
public:
  TPersistanceTest() : TObjetInterfacable(true) {}
  uint32_t CreerArticle(const void*) override
  {
    Appels << "creer";
    return 42;
  }
  void ModifierArticle(uint32_t n, const void*) override { Appels << "modifier " + QString::number(n); }
  void SupprimerArticle(uint32_t n) override { Appels << "supprimer " + QString::number(n); }
  QString NomTable() override { return "Cours"; }
  QStringList Appels;
};

TEST_F(XiClientServeur, PersistanceRecoitLesChangementsControles)
{
  const uint32_t c1 = cours.CreerArticle(Cours(1, s1));
  auto* p = new TPersistanceTest;
  IPtr<IPersistanceXi> ref(p);
  IPtr<IXiClientServeur> cs(static_cast<IXiClientServeur*>(&cours));
  cs->SetPersistance(ref);
  EXPECT_THROW(cours.CreerArticle(Cours(2, 9)), EExceptionReferencementInvalide);
  EXPECT_EQ(cours.CreerArticle(Cours(2, s1)), 42u);
  TypeCours c = *cours.EnregistrementType(c1);
  c.Code = 5;
  cours.ModifierArticle(c1, c);
  EXPECT_THROW(salles.SupprimerArticle(s1), EExceptionReferencementArticleSurSuppression);
  cours.SupprimerArticle(c1);
  EXPECT_EQ(p->Appels, (QStringList{"creer", "modifier 1", "supprimer 1"}));
  // the table itself is left to the persistence
  EXPECT_EQ(cours.NombreArticles(), 1u);
  EXPECT_EQ(cours.EnregistrementType(c1)->Code, 1);
  EXPECT_EQ(cours.CompteurIdent(), 1u);
  cs->SetPersistance({});
}

TEST(XiClientServeurIdent, SelonLeModeDIndex)
{
  TXiClientServeur<TypeMateriel> sansIndex(TypeModeIndexation::modeNonIndexe);
  const uint32_t n = sansIndex.CreerArticle(TypeMateriel{5, 1});
  EXPECT_EQ(sansIndex.IndexIdent(), nullptr);
  EXPECT_EQ(sansIndex.EnregistrementType(n)->Ident, 5u); // not given: no protected ident
  EXPECT_EQ(sansIndex.IdentParNumero(n), 0u);
  EXPECT_EQ(sansIndex.NumeroParIdent(5), 0u);

  TXiClientServeur<TypeMateriel> nonUnique(TypeModeIndexation::modeNonUnique);
  nonUnique.CreerArticle(TypeMateriel{0, 1});
  nonUnique.FixerCompteurIdent(0);
  nonUnique.CreerArticle(TypeMateriel{0, 2});
  EXPECT_EQ(nonUnique.NombreArticles(), 2u); // two articles with ident 1
  EXPECT_EQ(nonUnique.ListeNumerosParIdent().size(), 2u);

  TXiClientServeur<TypeMateriel> unique;
  unique.CreerArticle(TypeMateriel{0, 1});
  unique.FixerCompteurIdent(0);
  EXPECT_THROW(unique.CreerArticle(TypeMateriel{0, 2}), EExceptionCreationImpossible);
  EXPECT_EQ(unique.CompteurIdent(), 0u);
}

} // namespace kol::xics_test
