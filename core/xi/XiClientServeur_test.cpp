#include "core/xi/XiClientServeur.h"
#include "core/testing/Essais.h"
#include "core/serial/InfosChamps.h"
#include "core/object/OptionsLibrairies.h"
#include "core/xi/Transactions.h"
#include "core/testing/XiEssai.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <random>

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
  // a caller's ident is replaced by the table's, in the caller's record itself
  TypeSalle s = Salle("C");
  s.Ident = 77;
  const uint32_t n = salles.CreerArticle(s);
  EXPECT_EQ(salles.IdentParNumero(n), 3u);
  EXPECT_EQ(s.Ident, 3u);
  EXPECT_EQ(salles.NumeroParIdent(s.Ident), n);

  TypeSalle modifiee = *salles.EnregistrementType(s1);
  modifiee.Ident = 5;
  modifiee.Capacite = 99;
  EXPECT_EQ(essai::ClasseEtMessage([&] { salles.ModifierArticle(s1, modifiee); }),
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
  EXPECT_EQ(essai::ClasseEtMessage([&] { salles.CreerArticle(Salle("A")); }),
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
  EXPECT_EQ(essai::ClasseEtMessage([&] { cours.CreerArticle(Cours(1, 0)); }),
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
      {"genre materiel",
       [&](TypeCours& c) {
         c.Genre = TypeGenreCible::gMateriel;
         c.Ressource = m1;
       },
       {}},
      {"genre materiel absent",
       [](TypeCours& c) {
         c.Genre = TypeGenreCible::gMateriel;
         c.Ressource = 2;
       },
       prefixe + "TXiCours : (null_ok) Ressource -> Table du genre Genre"},
      {"genre sans table",
       [](TypeCours& c) {
         c.Genre = TypeGenreCible::gAucun;
         c.Ressource = 42;
       },
       {}},
      {"deux refus",
       [](TypeCours& c) {
         c.Salle = 9;
         c.Parent = 5;
       },
       prefixe + "TXiCours : Salle -> TXiSalle, TXiCours : (null_ok) Parent -> TXiCours"},
  };
  int32_t code = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeCours r = Cours(++code, s1);
    c.changer(r);
    EXPECT_EQ(essai::ClasseEtMessage([&] { cours.CreerArticle(r); }), c.attendu.toStdString());
  }
}

TEST_F(XiClientServeur, ReferencesNullesToleres)
{
  cours.AutoriserReferencesNulles(true);
  const uint32_t n = cours.CreerArticle(Cours(1, 0));
  EXPECT_EQ(essai::ClasseEtMessage([&] { cours.AutoriserReferencesNulles(false); }),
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
  EXPECT_EQ(essai::ClasseEtMessage([&] { cours.ModifierArticle(n, c); }),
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
      EXPECT_EQ(essai::ClasseEtMessage([&] { k.table->SupprimerArticle(k.numero); }),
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
  cours.RemplacerReferences(
      &r, true,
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
  EXPECT_EQ(essai::ClasseEtMessage([&] { cours.DeclarerValeurInterdite("Inconnu", 1); }),
            "Exception|Reference champ invalide : Inconnu");
  EXPECT_EQ(essai::ClasseEtMessage([&] { cours.DeclarerValeurInterdite("Code", 1); }),
            "Exception|Referencement non declare sur champ : Code");
  // a field that cannot hold an article number
  EXPECT_EQ(essai::ClasseEtMessage([&] { cours.DeclarerReference("Genre", &salles, true); }),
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
  auto* p = Nouveau<TPersistanceTest>();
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

TEST_F(XiClientServeur, TableVideDeMemeClasse)
{
  EXPECT_EQ(TXiClientServeur_::CreerTableMemeClasse(nullptr), nullptr);
  cours.AutoriserReferencesNulles(true);
  cours.CreerArticle(Cours(1, 0));
  const auto copie = TXiClientServeur_::CreerTableMemeClasse(&cours);
  EXPECT_EQ(copie->ClassName(), "TXiCours");
  EXPECT_TRUE(copie->InheritsFrom(TXiClientServeur_::Classe()));
  EXPECT_EQ(copie->NombreArticles(), 0u);
  EXPECT_EQ(copie->CompteurIdent(), 0u);
  EXPECT_EQ(copie->Description().TypeInfo, cours.Description().TypeInfo);
  // the engine's ident index, none of the typed table's own indexes or references
  ASSERT_NE(copie->IndexIdent(), nullptr);
  EXPECT_EQ(copie->IndexesUniques().size(), 1u);
  EXPECT_TRUE(copie->ReferencementsSortants().empty());
  TypeCours c = Cours(1, 0);
  const uint32_t n = copie->CreerArticle(&c);
  EXPECT_EQ(copie->IdentParNumero(n), 1u);

  TXiClientServeur<TypeMateriel> sansIndex(TypeModeIndexation::modeNonIndexe);
  EXPECT_EQ(TXiClientServeur_::CreerTableMemeClasse(&sansIndex)->IndexIdent(), nullptr);
}

// A hook that refuses, or raises, on the creation of a given code.
class THookCreation : public THookXi {
public:
  using THookXi::THookXi;
  bool AvantCreation(uint32_t, const void* AEnregistrement) override
  {
    const int32_t code = static_cast<const TypeMateriel*>(AEnregistrement)->Code;
    if (code == FLeve) throw Exception(QStringLiteral("levée"));
    return code != FRefuse;
  }
  std::unique_ptr<TObject> InitTransaction() override { return nullptr; }
  void Rollback(TObject*) override {}
  void Commit(TObject*) override {}
  int32_t FRefuse = -1, FLeve = -1;
};

TEST(XiClientServeurIdent, CreationRefuseeParUnHookRendLIdent)
{
  TXiClientServeur<TypeMateriel> t;
  auto* hook = new THookCreation(&t);
  t.AjouterHook(hook);
  hook->FRefuse = 2;
  hook->FLeve = 3;
  t.CreerArticle(TypeMateriel{0, 1});
  EXPECT_THROW(t.CreerArticle(TypeMateriel{0, 2}), EExceptionCreationImpossible);
  EXPECT_EQ(t.CompteurIdent(), 1u);
  EXPECT_THROW(t.CreerArticle(TypeMateriel{0, 3}), Exception);
  EXPECT_EQ(t.CompteurIdent(), 1u);
  EXPECT_EQ(t.IdentParNumero(t.CreerArticle(TypeMateriel{0, 4})), 2u);
}

KOL_ENUMERATION(TypeJour, uint8_t, (jLundi)(jMardi)(jMercredi))

// One room per day: a reference declared once on every element of the array.
struct TypeSemaine {
  uint32_t Ident = 0;
  TTableauEnum<TypeJour, uint32_t> Salles;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSemaine, (Ident)(Salles))

TEST_F(XiClientServeur, ReferenceSurChaqueElementDUnTableau)
{
  TXiClientServeur<TypeSemaine> semaines;
  semaines.DeclarerReference("Salles[*]", &salles, true);
  ASSERT_EQ(semaines.ReferencementsSortants().size(), 3u);
  EXPECT_EQ(semaines.ReferencementsSortants()[1]->ToString(),
            "TXiClientServeur_ : (null_ok) Salles[jMardi] -> TXiSalle");
  TypeSemaine s;
  s.Salles[TypeJour::jMercredi] = s2;
  const uint32_t n = semaines.CreerArticle(s);
  EXPECT_TRUE(salles.EstReference(s2));
  EXPECT_FALSE(salles.EstReference(s1));
  s.Salles[TypeJour::jLundi] = 9;
  EXPECT_THROW(semaines.ModifierArticle(n, s), EExceptionReferencementInvalide);
  EXPECT_THROW(semaines.DeclarerReference("Salles[*].X", &salles, true), Exception);
}

struct TypeIdentSigne {
  int32_t Ident = 0;
  int32_t Code = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeIdentSigne, (Ident)(Code))

TEST(XiClientServeurIdent, SelonLeModeDIndex)
{
  // an "ident" that is not a Cardinal is an ordinary field
  TXiClientServeur<TypeIdentSigne> signe;
  EXPECT_EQ(signe.ChampIdent(), nullptr);
  EXPECT_EQ(signe.IndexIdent(), nullptr);
  EXPECT_EQ(signe.EnregistrementType(signe.CreerArticle(TypeIdentSigne{-4, 1}))->Ident, -4);
  EXPECT_EQ(signe.CompteurIdent(), 0u);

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

// ---- idents under random sequences, against a plain model ----

class TXiFicheCS : public TXiClientServeur<xi_test::TypeFiche> {
  KOL_CLASSE(TXiFicheCS, TXiClientServeur_)
public:
  TXiFicheCS() { DeclarerIndex(true, {"Rang"}); }
};

struct TModeleIdents {
  std::map<uint32_t, xi_test::TypeFiche> articles;
  uint32_t compteur = 0;
};

void VerifierIdents(const TXiFicheCS& t, const TModeleIdents& m)
{
  ASSERT_EQ(t.CompteurIdent(), m.compteur);
  ASSERT_EQ(t.NombreArticles(), m.articles.size());
  std::map<uint32_t, uint32_t> parIdent;
  for (const auto& [n, f] : m.articles) {
    ASSERT_NE(t.EnregistrementType(n), nullptr) << n;
    ASSERT_EQ(*t.EnregistrementType(n), f) << n;
    ASSERT_EQ(t.NumeroParIdent(f.Ident), n);
    parIdent[f.Ident] = n;
  }
  std::vector<uint32_t> ordre;
  for (const auto& e : parIdent) ordre.push_back(e.second);
  ASSERT_EQ(t.ListeNumerosParIdent(), ordre);
}

class XiClientServeurAleatoire : public ::testing::TestWithParam<uint32_t> {};

TEST_P(XiClientServeurAleatoire, IdentsSuiventLeModele)
{
  std::mt19937 alea(GetParam());
  auto tirage = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  TXiFicheCS t;
  TModeleIdents m;
  std::vector<TModeleIdents> pile; // the model when each begin was made
  for (int pas = 0; pas < 800; ++pas) {
    SCOPED_TRACE(pas);
    const int op = tirage(0, 99);
    xi_test::TypeFiche f = xi_test::Fiche(tirage(0, 40), tirage(0, 4));
    const bool rangPris =
        std::any_of(m.articles.begin(), m.articles.end(), [&](const auto& e) { return e.second.Rang == f.Rang; });
    auto auHasard = [&] { return std::next(m.articles.begin(), tirage(0, int(m.articles.size()) - 1)); };
    if (op < 40) {
      if (rangPris) {
        ASSERT_THROW(t.CreerArticle(f), EExceptionCreationImpossible);
      } else {
        const uint32_t n = t.CreerArticle(f);
        f.Ident = ++m.compteur;
        m.articles[n] = f;
      }
    } else if (op < 60 && !m.articles.empty()) {
      auto it = auHasard();
      f.Ident = it->second.Ident;
      if (tirage(0, 9) == 0) {
        f.Ident += 1;
        ASSERT_THROW(t.ModifierArticle(it->first, f), EExceptionModificationIdent);
      } else if (f.Rang != it->second.Rang && rangPris) {
        ASSERT_THROW(t.ModifierArticle(it->first, f), EExceptionModificationImpossible);
      } else {
        t.ModifierArticle(it->first, f);
        it->second = f;
      }
    } else if (op < 75 && !m.articles.empty()) {
      auto it = auHasard();
      t.SupprimerArticle(it->first);
      m.articles.erase(it);
    } else if (op < 85) {
      t.InitTransaction();
      pile.push_back(m);
    } else if (op < 92 && !pile.empty()) {
      t.Commit();
      pile.pop_back();
    } else if (!pile.empty()) {
      t.Rollback();
      m = pile.back();
      pile.pop_back();
    }
    ASSERT_NO_FATAL_FAILURE(VerifierIdents(t, m));
  }
  while (!pile.empty()) {
    t.Rollback();
    m = pile.back();
    pile.pop_back();
    ASSERT_NO_FATAL_FAILURE(VerifierIdents(t, m));
  }
}

INSTANTIATE_TEST_SUITE_P(Graines, XiClientServeurAleatoire, ::testing::Values(3u, 11u, 97u));

} // namespace kol::xics_test
