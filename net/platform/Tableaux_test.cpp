#include "net/platform/Tableaux.h"
#include "core/serial/FSComplet.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;

namespace {

Possede<TArrayOfString> Chaines(std::initializer_list<const char*> valeurs, int32_t capacite = 0)
{
  Possede<TArrayOfString> t(Nouveau<TArrayOfString>(capacite, 100));
  for (const char* v : valeurs) t->Ajouter(QString::fromUtf8(v));
  return t;
}

QStringList Contenu(const TArrayOfString& t)
{
  QStringList r;
  for (auto it = t.GetEnumerator(); it.MoveNext();) r << it.Courant();
  return r;
}

// An object that counts its destructions, to see which elements an array frees.
int g_liberes = 0;
class TCompte : public TObject {
  KOL_CLASSE(TCompte, TObject)
  TCompte() = default;
  ~TCompte() override { ++g_liberes; }
};

} // namespace

TEST(Tableaux, CroissanceParIncrementDepuisUnInstanciateur)
{
  IPtr<IInstanciateur> inst = Supports<IInstanciateur>(TArrayOfString::DeclarerMetaInfoClasse());
  ASSERT_TRUE(inst);
  Possede<TObject> o(inst->Instancier());
  auto* t = dynamic_cast<TArrayOfString*>(o.get());
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Taille(), 0);
  EXPECT_EQ(t->IncrementTaille(), 100);
  EXPECT_EQ(t->Ajouter(QStringLiteral("x")), 0);
  EXPECT_EQ(t->Taille(), 100);
  t->AjusterTaille();
  EXPECT_EQ(t->Taille(), 1);
}

TEST(Tableaux, ToujoursTrieSansDoublonsGardeLaPremiereCopie)
{
  auto t = Chaines({});
  t->SetAvecDoublons(false);
  EXPECT_TRUE(t->ToujoursTrie());
  EXPECT_EQ(t->Ajouter(QStringLiteral("b")), 0);
  EXPECT_EQ(t->Ajouter(QStringLiteral("a")), 0);
  EXPECT_EQ(t->Ajouter(QStringLiteral("B")), 1); // equal ignoring case: not added again
  EXPECT_EQ(Contenu(*t), QStringList({"a", "b"}));
  // Positional changes are ignored while always sorted.
  t->Inserer(QStringLiteral("z"), 0);
  t->SetElement(0, QStringLiteral("z"));
  EXPECT_EQ(Contenu(*t), QStringList({"a", "b"}));
}

TEST(Tableaux, RetirerLesDoublonsQuandIlsExistentLesLaisseAutorises)
{
  auto t = Chaines({"c", "a", "c"});
  EXPECT_FALSE(t->Trie());
  t->SetAvecDoublons(false);
  EXPECT_TRUE(t->DoublonsAutorises());
  EXPECT_TRUE(t->Trie());
  EXPECT_EQ(Contenu(*t), QStringList({"a", "c", "c"}));
}

TEST(Tableaux, SupprimerUnNombreDOccurrences)
{
  struct Cas {
    int32_t n;
    int32_t retires;
    QStringList reste;
  };
  for (const Cas& c : {Cas{-1, 3, {"b"}}, Cas{2, 2, {"b", "a"}}, Cas{0, 0, {"a", "b", "a", "a"}}}) {
    auto t = Chaines({"a", "b", "a", "a"});
    EXPECT_EQ(t->Supprimer(QStringLiteral("a"), c.n), c.retires) << c.n;
    EXPECT_EQ(Contenu(*t), c.reste) << c.n;
  }
  auto t = Chaines({"a"});
  EXPECT_FALSE(t->Retirer(QStringLiteral("x")));
  EXPECT_TRUE(t->Retirer(QStringLiteral("A")));
  EXPECT_EQ(t->NombreElements(), 0);
}

TEST(Tableaux, Chercher)
{
  struct Cas {
    const char* nom;
    bool trier;
    const char* valeur;
    bool enAvant;
    int32_t debut;
    bool trouve;
    int32_t indice;
  };
  // Unsorted: d b a b; sorted: a b b d.
  const Cas cas[] = {
      {"desordre avant", false, "b", true, 0, true, 1},
      {"desordre avant depuis 2", false, "b", true, 2, true, 3},
      {"desordre avant absent", false, "x", true, 0, false, 4},
      {"desordre arriere absent depuis 0", false, "x", false, 0, false, -1},
      {"desordre arriere", false, "b", false, 3, true, 3},
      {"debut hors limites", false, "b", true, 4, false, 4},
      {"trie avant: premier egal", true, "b", true, 0, true, 1},
      {"trie avant: place d'un absent", true, "c", true, 0, false, 3},
      {"trie arriere: dernier egal", true, "b", false, 3, true, 2},
      {"trie arriere: place d'un absent", true, "c", false, 3, false, 2},
  };
  for (const Cas& c : cas) {
    auto t = Chaines({"d", "b", "a", "b"});
    if (c.trier) t->Trier(0, nullptr);
    int32_t i = -99;
    EXPECT_EQ(t->Chercher(QString::fromUtf8(c.valeur), 0, c.enAvant, c.debut, nullptr, i), c.trouve) << c.nom;
    EXPECT_EQ(i, c.indice) << c.nom;
  }
}

TEST(Tableaux, TriDescendantEtHorsLimites)
{
  auto t = Chaines({"b", "c", "a"});
  t->Trier(1, nullptr);
  EXPECT_EQ(Contenu(*t), QStringList({"c", "b", "a"}));
  EXPECT_TRUE(t->Element(3).isEmpty());
  EXPECT_TRUE(t->EstVide(-1));
  t->SupprimerA(7);
  t->Inserer(QStringLiteral("z"), 4);
  EXPECT_EQ(t->NombreElements(), 3);
  t->Deplacer(0, 2);
  EXPECT_EQ(Contenu(*t), QStringList({"b", "a", "c"}));
  EXPECT_FALSE(t->Trie());
}

TEST(Tableaux, AllerRetourParUnFormatter)
{
  auto t = Chaines({"un", "deux", "trois"}, 7);
  t->SetIncrementTaille(5);
  t->SetModeComparaison(1);
  t->SetAvecTexte(false);
  auto f = FormatterMemoire();
  f->EcrireObjet(static_cast<IInterface*>(t.get()), TFSComplet::Classe());
  f->Flux()->seek(0);
  Possede<TObject> o(f->LireObjet(TFSComplet::Classe(), TCustomArray::Classe()));
  auto* lu = dynamic_cast<TArrayOfString*>(o.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(Contenu(*lu), QStringList({"un", "deux", "trois"}));
  EXPECT_EQ(lu->Taille(), 7);
  EXPECT_EQ(lu->IncrementTaille(), 5);
  EXPECT_EQ(lu->ModeComparaison(), 1);
  EXPECT_FALSE(lu->AvecTexte());
  EXPECT_FALSE(lu->Trie());
  EXPECT_EQ(lu->ParamComparaison(), nullptr);
  EXPECT_TRUE(f->Flux()->atEnd());
}

TEST(Tableaux, LectureDeCompteOuTailleInvalideEstUneErreur)
{
  // The settings of an empty array, then a count.
  auto octets = [](int32_t capacite, int32_t increment, int32_t n) {
    auto f = FormatterMemoire();
    f->Write(capacite);
    f->Write(increment);
    f->Write(false);
    f->Write(true);
    f->Write(int32_t(0));
    f->EcrireObjet(static_cast<TObject*>(nullptr), TFSComplet::Classe());
    f->Write(false);
    f->Write(true);
    f->Write(true);
    f->Write(n);
    return static_cast<QBuffer*>(f->Flux())->data();
  };
  {
    auto f = FormatterMemoire(octets(0, 100, 0));
    TArrayOfString t;
    t.Deserialiser(f.get(), TFSComplet::Classe());
    EXPECT_EQ(t.NombreElements(), 0);
  }
  struct Cas {
    const char* nom;
    int32_t capacite, increment, n;
  };
  for (const Cas& c : {Cas{"compte au-dela des octets", 0, 100, 1000000}, Cas{"compte negatif", 0, 100, -1},
                       Cas{"capacite negative", -5, 100, 0}, Cas{"increment nul", 0, 0, 0}}) {
    auto f = FormatterMemoire(octets(c.capacite, c.increment, c.n));
    TArrayOfString t;
    EXPECT_THROW(t.Deserialiser(f.get(), TFSComplet::Classe()), EReadError) << c.nom;
  }
}

TEST(Tableaux, FormeTexte)
{
  auto t = Chaines({"x"});
  const QString texte = t->Texte(true);
  EXPECT_TRUE(texte.contains(QStringLiteral("TArrayOfString")));
  EXPECT_TRUE(texte.contains(QStringLiteral("NombreElements")));
  EXPECT_TRUE(texte.contains(QStringLiteral("Element")));
  t->SetAvecTexte(false);
  EXPECT_TRUE(t->Texte(true).isEmpty());
  EXPECT_TRUE(t->TexteElements(true).isEmpty());
}

TEST(Tableaux, LienEntreClasseEtTypeDesElements)
{
  IPtr<IMetaInfoClasse> m = TArrayOfCardinal::DeclarerMetaInfoClasse();
  auto avec = Supports<IAvecMetaInfoTypeElements>(m);
  ASSERT_TRUE(avec);
  IPtr<IMetaInfo> type = avec->GetMetaInfoTypeElements();
  ASSERT_TRUE(type);
  EXPECT_TRUE(type == TMethodesCardinal::DeclarerMetaInfo());
  auto retour = Supports<IAvecClasseArray>(type);
  ASSERT_TRUE(retour);
  EXPECT_EQ(static_cast<IInterface*>(retour->GetMetaInfoClasseArray()), m.identite());
  EXPECT_TRUE(Supports<IInstanciateurArray>(m));
}

// An array of week domains travels by its class name and keeps its domains in their order.
TEST(Tableaux, DomainesParUnFormatter)
{
  IPtr<IMetaInfoClasse> m = TArrayOfDomaine::DeclarerMetaInfoClasse();
  EXPECT_EQ(m->GetNom(), QStringLiteral("TARRAYOFDOMAINE"));
  auto avec = Supports<IAvecMetaInfoTypeElements>(m);
  ASSERT_TRUE(avec);
  EXPECT_TRUE(avec->GetMetaInfoTypeElements() == TMethodesValeurDomaine::DeclarerMetaInfo());

  Possede<TArrayOfDomaine> t(Nouveau<TArrayOfDomaine>(0, 100));
  TypeDomaine a, b;
  a.SetImage(0x1E);
  b.SetImage(uint64_t(1) << 51);
  t->Ajouter(b);
  t->Ajouter(a);
  t->Ajouter(TypeDomaine());
  auto f = FormatterMemoire();
  f->EcrireObjet(static_cast<IInterface*>(t.get()), TFSComplet::Classe());
  f->Flux()->seek(0);
  Possede<TObject> o(f->LireObjet(TFSComplet::Classe(), TCustomArray::Classe()));
  auto* lu = dynamic_cast<TArrayOfDomaine*>(o.get());
  ASSERT_NE(lu, nullptr);
  ASSERT_EQ(lu->NombreElements(), 3);
  EXPECT_EQ(lu->Element(0).Image(), b.Image());
  EXPECT_EQ(lu->Element(1).Image(), a.Image());
  EXPECT_TRUE(lu->Element(2).EstVide());
  lu->Trier(0, nullptr);
  EXPECT_TRUE(lu->Element(0).EstVide());
  EXPECT_EQ(lu->Element(2).Image(), b.Image());
}

TEST(Tableaux, ElementsLiberesSelonLeDrapeau)
{
  g_liberes = 0;
  {
    TArrayOfObject t;
    t.SetLibererElements(true);
    t.Ajouter(new TCompte);
    t.Ajouter(new TCompte);
    t.Ajouter(new TCompte);
    t.SupprimerA(0);
    EXPECT_EQ(g_liberes, 1);
    t.SetElement(0, new TCompte);
    EXPECT_EQ(g_liberes, 2);
    t.Deplacer(0, 1); // a move frees nothing
    EXPECT_EQ(g_liberes, 2);
  }
  EXPECT_EQ(g_liberes, 4);
  TCompte garde;
  {
    TArrayOfObject t;
    t.Ajouter(&garde);
  }
  EXPECT_EQ(g_liberes, 4);
}

TEST(Tableaux, PontsAvecParametres)
{
  auto t = Chaines({"a"});
  IPtr<ICustomParametre> p(TParametreString::Creer(QStringLiteral("P"), QStringLiteral("b")));
  auto* ps = static_cast<TParametreString*>(dynamic_cast<TCustomParametre*>(p.get()));
  EXPECT_EQ(t->AjouterParametre(ps), 1);
  int32_t i = -1;
  EXPECT_TRUE(t->ChercherParametre(ps, i));
  EXPECT_EQ(i, 1);
  t->LireDansParametre(0, ps);
  EXPECT_EQ(ps->GetValeur(), QStringLiteral("a"));
  IPtr<ICustomParametre> c(TParametreCardinal::Creer(QStringLiteral("C"), 3));
  EXPECT_THROW(t->AjouterParametre(dynamic_cast<TCustomParametre*>(c.get())), EInvalidCast);
}

TEST(Tableaux, CopieEtClone)
{
  auto t = Chaines({"b", "a"});
  t->SetToujoursTrie(true);
  Possede<TCustomArray> c(t->Cloner());
  auto* s = dynamic_cast<TArrayOfString*>(c.get());
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->ToujoursTrie());
  EXPECT_EQ(Contenu(*s), QStringList({"a", "b"}));
  s->AjouterTout(s);
  EXPECT_EQ(Contenu(*s), QStringList({"a", "a", "b", "b"}));
  s->RetirerTout(t.get());
  EXPECT_EQ(s->NombreElements(), 0);
}

std::vector<uint32_t> Cardinaux(const TArrayOfCardinal& t)
{
  return t.VersTableauDynamique();
}

TEST(TableauCardinaux, AjoutsSelonLOrdreEtLesDoublons)
{
  struct Cas {
    const char* nom;
    bool toujoursTrie;
    bool doublons;
    std::vector<uint32_t> depart;
    uint32_t valeur;
    int32_t position;
    std::vector<uint32_t> apres;
  };
  const Cas cas[] = {
      {"vide trie", true, true, {}, 5, 0, {5}},
      {"doublon avant ses egaux", true, true, {2, 5, 5, 9}, 5, 1, {2, 5, 5, 5, 9}},
      {"doublon refuse", true, false, {2, 5, 9}, 5, 1, {2, 5, 9}},
      {"en queue sans tri", false, true, {9, 2}, 5, 2, {9, 2, 5}},
  };
  for (const Cas& c : cas) {
    TArrayOfCardinal t;
    t.SetToujoursTrie(c.toujoursTrie);
    t.SetAvecDoublons(c.doublons);
    t.AjouterTableau(c.depart);
    EXPECT_EQ(t.Ajouter(c.valeur), c.position) << c.nom;
    EXPECT_EQ(Cardinaux(t), c.apres) << c.nom;
  }
}

TEST(TableauCardinaux, SuppressionsEtInsertionsAuxBornes)
{
  TArrayOfCardinal t;
  t.AffecterTableau({5, 7, 5});
  EXPECT_EQ(t.Supprimer(5, 1), 1);
  EXPECT_EQ(Cardinaux(t), (std::vector<uint32_t>{7, 5}));
  EXPECT_TRUE(t.Retirer(5));
  EXPECT_FALSE(t.Retirer(5));
  EXPECT_EQ(Cardinaux(t), (std::vector<uint32_t>{7}));
  t.Inserer(8, 1);
  t.Inserer(9, 3);
  EXPECT_EQ(Cardinaux(t), (std::vector<uint32_t>{7, 8}));

  TArrayOfCardinal beaucoup; // every occurrence goes, however many there are
  beaucoup.AffecterTableau(std::vector<uint32_t>(20000, 3));
  EXPECT_EQ(beaucoup.Supprimer(3, -1), 20000);
  EXPECT_TRUE(Cardinaux(beaucoup).empty());

  TArrayOfCardinal trie;
  trie.SetToujoursTrie(true);
  trie.AjouterTableau({4, 1});
  trie.SetElement(0, 9);
  trie.Inserer(0, 0);
  EXPECT_EQ(Cardinaux(trie), (std::vector<uint32_t>{1, 4}));
}

TEST(TableauCardinaux, RechercheBinaireEtLineaire)
{
  struct Cas {
    const char* nom;
    bool trie;
    uint32_t valeur;
    bool enAvant;
    int32_t debut;
    bool trouve;
    int32_t indice;
  };
  const Cas cas[] = {
      {"arriere absent", true, 6, false, 3, false, 2},
      {"avant absent", true, 6, true, 0, false, 3},
      {"avant present", true, 7, true, 0, true, 3},
      {"arriere avant tout", true, 0, false, 4, false, -1},
      {"debut hors limites", true, 7, true, 5, false, 5},
      {"lineaire absent avant", false, 6, true, 1, false, 5},
      {"lineaire present arriere", false, 3, false, 4, true, 1},
  };
  for (const Cas& c : cas) {
    TArrayOfCardinal t;
    t.AffecterTableau({1, 3, 5, 7, 9});
    if (c.trie) t.Retrier();
    int32_t i = -99;
    EXPECT_EQ(t.Chercher(c.valeur, 0, c.enAvant, c.debut, nullptr, i), c.trouve) << c.nom;
    EXPECT_EQ(i, c.indice) << c.nom;
  }
  TArrayOfCardinal desc;
  desc.SetModeComparaison(1);
  desc.SetToujoursTrie(true);
  desc.AjouterTableau({3, 9, 1});
  EXPECT_EQ(Cardinaux(desc), (std::vector<uint32_t>{9, 3, 1}));
  EXPECT_TRUE(desc.Contient(3));
  EXPECT_FALSE(desc.Contient(4));
}

TEST(TableauCardinaux, DeplacementQuiPerdraitLElementRefuse)
{
  struct Cas {
    const char* nom;
    bool toujoursTrie;
    int32_t de;
    int32_t vers;
    std::vector<uint32_t> apres;
  };
  const Cas cas[] = {
      {"vers la fin", false, 0, 2, {2, 3, 1}},   {"vers le debut", false, 2, 0, {3, 1, 2}},
      {"meme place", false, 1, 1, {1, 2, 3}},    {"vers au-dela", false, 0, 3, {1, 2, 3}},
      {"vers negatif", false, 1, -1, {1, 2, 3}}, {"depuis au-dela", false, 3, 0, {1, 2, 3}},
      {"toujours trie", true, 0, 2, {1, 2, 3}},
  };
  for (const Cas& c : cas) {
    TArrayOfCardinal t;
    t.SetToujoursTrie(c.toujoursTrie);
    t.AjouterTableau({1, 2, 3});
    t.Deplacer(c.de, c.vers);
    EXPECT_EQ(Cardinaux(t), c.apres) << c.nom;
  }
}

TEST(TableauCardinaux, AffectationGardeLOrdreDonne)
{
  TArrayOfCardinal t;
  EXPECT_TRUE(Cardinaux(t).empty());
  t.AffecterTableau({3, 1, 2});
  EXPECT_FALSE(t.Trie());
  EXPECT_EQ(t.Taille(), 3);
  EXPECT_EQ(Cardinaux(t), (std::vector<uint32_t>{3, 1, 2}));
  t.AjouterTableau(t.VersTableauDynamique());
  EXPECT_EQ(Cardinaux(t), (std::vector<uint32_t>{3, 1, 2, 3, 1, 2}));
  TArrayOfCardinal trie;
  trie.SetToujoursTrie(true);
  trie.AffecterTableau({1, 2});
  EXPECT_TRUE(trie.Trie());
}

TEST(AssociationsString, CardinalParValeurEtDefaut)
{
  TAssociationStringCardinal a(0);
  a.SetValeur(QStringLiteral("b"), 1);
  a.SetValeur(QStringLiteral("a"), 2);
  a.SetValeur(QStringLiteral("B"), 3); // keys are compared exactly
  EXPECT_EQ(a.GetValeur(QStringLiteral("b")), 1u);
  EXPECT_EQ(a.GetValeur(QStringLiteral("x")), 0u);
  QStringList ordre;
  a.ParcourirParValeur([&](const QString& k, const uint32_t&, void*) { return ordre << k, false; }, nullptr);
  EXPECT_EQ(ordre, QStringList({"b", "a", "B"}));
  a.SetValeur(QStringLiteral("a"), 0);
  EXPECT_FALSE(a.Contient(QStringLiteral("a")));
}

TEST(AssociationsString, ObjetsLiberesQuandDemande)
{
  g_liberes = 0;
  {
    TAssociationStringObject a(true);
    a.SetObjet(QStringLiteral("x"), new TCompte);
    a.SetObjet(QStringLiteral("y"), new TCompte);
    a.SetObjet(QStringLiteral("y"), nullptr); // removing the key frees its object
    EXPECT_EQ(g_liberes, 1);
    QString k;
    TObject* o = nullptr;
    EXPECT_TRUE(a.PremierePaire(k, o));
    EXPECT_EQ(k, QStringLiteral("x"));
    EXPECT_FALSE(a.PaireSuivante(k, o));
  }
  EXPECT_EQ(g_liberes, 2);
  TCompte garde;
  {
    TAssociationStringObject a(false);
    a.SetObjet(QStringLiteral("x"), &garde);
    EXPECT_EQ(a.GetObjet(QStringLiteral("x")), &garde);
    EXPECT_EQ(a.GetObjet(QStringLiteral("y")), nullptr);
  }
  EXPECT_EQ(g_liberes, 2);
}
