// Maintained rank and Boolean fields, and number lists that follow their table.
#include "core/xi/ChampsMaintenus.h"
#include "core/serial/InfosChamps.h"
#include "core/xi/XiTypee.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {

struct TypeNoeud {
  int32_t Rang = 0;
  QString Nom;
  int32_t Parent = 0;
  bool Visible = false;
  int32_t Cle = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNoeud, (Rang)(Nom)(Parent)(Visible)(Cle))

TypeNoeud Noeud(const char* nom, int32_t cle = 0, int32_t parent = 0, int32_t rang = 0)
{
  TypeNoeud n;
  n.Nom = QString::fromLatin1(nom);
  n.Cle = cle;
  n.Parent = parent;
  n.Rang = rang;
  return n;
}

// Counts the modifications it sees; refuses those of one number.
class THookCompteur : public THookXi {
public:
  using THookXi::THookXi;
  bool AvantModification(uint32_t n, const void*, const void*) override { return n != FRefuse; }
  void ApresModification(uint32_t n) override { FModifies.push_back(n); }
  std::unique_ptr<TObject> InitTransaction() override { return nullptr; }
  void Rollback(TObject*) override {}
  void Commit(TObject*) override {}
  std::vector<uint32_t> FModifies;
  uint32_t FRefuse = 0;
};

class TXiNoeud : public TXiC<TypeNoeud> {
public:
  TXiNoeud() : FCompteur(new THookCompteur(this)) { AjouterHook(FCompteur); }
  THookCompteur* FCompteur;
  const TInfoChamp* Champ(const char* nom) const { return GetInfosChamps().GetInfoChamp(QString::fromLatin1(nom)); }
  const TypeNoeud& Rec(uint32_t n) const { return *EnregistrementType(n); }
  // The names in rank order.
  QString ParRang() const
  {
    std::vector<std::pair<int32_t, QString>> v;
    for (uint32_t n : ListeNumeros()) v.emplace_back(Rec(n).Rang, Rec(n).Nom);
    std::sort(v.begin(), v.end());
    QString s;
    for (const auto& [r, nom] : v) s += nom;
    return s;
  }
  std::vector<int32_t> Rangs() const
  {
    std::vector<int32_t> r;
    for (uint32_t n : ListeNumeros()) r.push_back(Rec(n).Rang);
    return r;
  }
};

int32_t ParCle(const void* a, const void* b)
{
  const int32_t x = static_cast<const TypeNoeud*>(a)->Cle, y = static_cast<const TypeNoeud*>(b)->Cle;
  return x < y ? -1 : x > y ? 1 : 0;
}

} // namespace

TEST(ChampTri, SuitCreationsModificationsSuppressionsEtRollbacks)
{
  TXiNoeud t;
  IPtr<IChampTri> tri = CreerChampTri(&t, t.Champ("Rang"), &ParCle);
  t.Creer(Noeud("a", 10, 0, 1));
  t.Creer(Noeud("b", 20, 0, 2));
  t.Creer(Noeud("c", 30, 0, 3));

  struct Etape {
    const char* action;
    std::function<void()> faire;
    QString ordre;
    size_t ecritures; // Modifier calls made by Update
  };
  const Etape etapes[] = {
      {"deja dans l'ordre", [] {}, "abc", 0},
      {"cles echangees",
       [&] {
         auto a = t.Rec(1), c = t.Rec(3);
         std::swap(a.Cle, c.Cle);
         t.Modifier(1, a);
         t.Modifier(3, c);
       },
       "cba", 3},
      {"creation", [&] { t.Creer(Noeud("d", 15)); }, "cdba", 4},
      // a count change reloads the cache in number order, which no longer holds: all are rewritten
      {"suppression", [&] { t.Supprimer(2); }, "cda", 3},
      {"rollback",
       [&] {
         t.InitTransaction();
         auto d = t.Rec(4);
         d.Cle = 99;
         t.Modifier(4, d);
         tri->Update();
         EXPECT_EQ(t.ParRang(), QStringLiteral("cad"));
         t.Rollback();
       },
       "cda", 3},
      {"rien de change", [] {}, "cda", 0},
  };
  for (const Etape& e : etapes) {
    SCOPED_TRACE(e.action);
    e.faire();
    t.FCompteur->FModifies.clear();
    tri->Update();
    EXPECT_EQ(t.ParRang(), e.ordre);
    EXPECT_EQ(t.FCompteur->FModifies.size(), e.ecritures);
  }
  // Every rewrite numbers from 1 without gaps.
  t.Creer(Noeud("e", 0));
  tri->Update();
  EXPECT_EQ(t.ParRang(), QStringLiteral("ecda"));
  auto rangs = t.Rangs();
  std::sort(rangs.begin(), rangs.end());
  EXPECT_EQ(rangs, (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST(ChampTri, EgalitesParNumeroEtRefusDUnHook)
{
  TXiNoeud t;
  for (const char* nom : {"a", "b", "c"}) t.Creer(Noeud(nom, 5, 0, 9));
  t.FCompteur->FRefuse = 2;
  CreerChampTri(&t, t.Champ("Rang"), &ParCle)->Update();
  // equal keys: number order; the refused article keeps its rank, the others are still written
  EXPECT_EQ(t.Rangs(), (std::vector<int32_t>{1, 9, 3}));
  EXPECT_EQ(t.FCompteur->FModifies, (std::vector<uint32_t>{1, 3}));

  EXPECT_ANY_THROW(CreerChampTri(&t, t.Champ("Visible"), &ParCle));
  EXPECT_ANY_THROW(CreerChampTri(&t, nullptr, &ParCle));
}

TEST(ChampTri, ArbreEnfantsApresLeurParent)
{
  TXiNoeud t;
  // numbers:       1: child of 3     2: root      3: root      4: child of 3     5: child of 1
  t.Creer(Noeud("x", 1, 3));
  t.Creer(Noeud("B", 9));
  t.Creer(Noeud("A", 5));
  t.Creer(Noeud("y", 0, 3));
  t.Creer(Noeud("z", 7, 1));
  IPtr<IChampTri> tri = CreerChampTriAvecParente(&t, t.Champ("Rang"), t.Champ("Parent"), &ParCle);
  tri->Update();
  EXPECT_EQ(t.ParRang(), QStringLiteral("AyxzB"));
  t.FCompteur->FModifies.clear();
  tri->Update();
  EXPECT_TRUE(t.FCompteur->FModifies.empty());

  // A cycle in the data ends the ancestor walk instead of looping.
  auto b = t.Rec(2);
  b.Parent = 5;
  t.Modifier(2, b);
  auto a = t.Rec(3);
  a.Parent = 2;
  t.Modifier(3, a);
  tri->Update();
  EXPECT_EQ(t.Rangs().size(), 5u);
}

TEST(ChampTri, ParentInexistantCommeUneRacine)
{
  TXiNoeud t;
  // numbers:       1: root     2: child of the missing 99     3: child of 2     4: root
  t.Creer(Noeud("C", 3));
  t.Creer(Noeud("B", 2, 99));
  t.Creer(Noeud("b", 0, 2));
  t.Creer(Noeud("A", 1));
  IPtr<IChampTri> tri = CreerChampTriAvecParente(&t, t.Champ("Rang"), t.Champ("Parent"), &ParCle);
  tri->Update();
  EXPECT_EQ(t.ParRang(), QStringLiteral("ABbC"));
}

TEST(CalculChampBool, SuitLaTableEtCalculeLeParentAvant)
{
  TXiNoeud t;
  // Visible when its key is positive and its parent (as stored now) is visible.
  auto calcul = [&t](uint32_t n) {
    const TypeNoeud& r = t.Rec(n);
    return r.Cle > 0 && (r.Parent == 0 || t.Rec(uint32_t(r.Parent)).Visible);
  };
  t.Creer(Noeud("enfant", 1, 3));
  t.Creer(Noeud("seul", 0));
  t.Creer(Noeud("parent", 1, 4));
  t.Creer(Noeud("racine", 1));

  struct Cas {
    const char* nom;
    bool avecParente;
    std::vector<bool> attendu;
  };
  // Number order alone computes the child from its parent's old value.
  const Cas cas[] = {{"simple", false, {false, false, false, true}}, {"parente", true, {true, false, true, true}}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    for (uint32_t n = 1; n <= 4; ++n) {
      auto r = t.Rec(n);
      r.Visible = false;
      t.Modifier(n, r);
    }
    t.FCompteur->FModifies.clear();
    IPtr<IMajChampBool> maj = c.avecParente
                                  ? CreerCalculChampBoolAvecParente(&t, t.Champ("Visible"), t.Champ("Parent"), calcul)
                                  : CreerCalculChampBool(&t, t.Champ("Visible"), calcul);
    maj->Update();
    std::vector<bool> v;
    size_t vrais = 0;
    for (uint32_t n = 1; n <= 4; ++n) {
      v.push_back(t.Rec(n).Visible);
      vrais += t.Rec(n).Visible;
    }
    EXPECT_EQ(v, c.attendu);
    // only what changed is written
    EXPECT_EQ(t.FCompteur->FModifies.size(), vrais);
    t.FCompteur->FModifies.clear();
    maj->Update();
    // in number order the lagging value moves up one generation per pass
    EXPECT_EQ(t.FCompteur->FModifies.size(), c.avecParente ? 0u : 1u);
  }

  // A cycle of parents: each article computed once, no endless walk.
  auto r = t.Rec(4);
  r.Parent = 1;
  t.Modifier(4, r);
  CreerCalculChampBoolAvecParente(&t, t.Champ("Visible"), t.Champ("Parent"), calcul)->Update();
}

TEST(NumerosArticles, SuiventSuppressionsVidageEtTransactions)
{
  TXiNoeud t;
  for (const char* nom : {"a", "b", "c", "d"}) t.Creer(Noeud(nom));
  auto* liste = new TListeNumerosArticles(&t);
  auto* ensemble = new TEnsembleNumerosArticles(&t);
  for (uint32_t n : {3u, 1u, 3u, 4u}) liste->Append(n);
  for (uint32_t n : {4u, 3u, 1u}) ensemble->Add(n);

  t.Supprimer(3);
  EXPECT_EQ(liste->Items(), (std::vector<uint32_t>{1, 4}));
  EXPECT_EQ(ensemble->Items(), (std::vector<uint32_t>{1, 4}));

  t.InitTransaction();
  t.Supprimer(4);
  EXPECT_EQ(liste->Items(), (std::vector<uint32_t>{1}));
  EXPECT_EQ(ensemble->Items(), (std::vector<uint32_t>{1}));
  t.Rollback();
  EXPECT_TRUE(t.NumeroValide(4));
  EXPECT_EQ(liste->Items(), (std::vector<uint32_t>{1, 4}));
  EXPECT_EQ(ensemble->Items(), (std::vector<uint32_t>{1, 4}));

  t.InitTransaction();
  t.Supprimer(1);
  t.Commit();
  EXPECT_EQ(liste->Items(), (std::vector<uint32_t>{4}));
  EXPECT_FALSE(liste->EnTransaction());

  // Freed by its owner: the table no longer calls it.
  delete ensemble;
  EXPECT_EQ(t.Hooks().size(), 2u);
  t.Vider();
  EXPECT_EQ(liste->Count(), 0);
  // The list stays with the table, which frees it when it goes.
}

TEST(NumerosArticles, LibereeAuMilieuDUneTransaction)
{
  TXiNoeud t;
  for (const char* nom : {"a", "b", "c"}) t.Creer(Noeud(nom));
  auto* liste = new TListeNumerosArticles(&t);
  liste->Append(2);
  // two open levels hold the list's hook when it goes
  t.InitTransaction();
  t.Supprimer(1);
  t.InitTransaction();
  t.Supprimer(3);
  delete liste;
  t.Commit();
  t.Rollback();
  EXPECT_EQ(t.ListeNumeros(), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(t.Hooks().size(), 1u);
}

TEST(NumerosArticles, TriParComparateur)
{
  TXiNoeud t;
  for (int32_t cle : {30, 10, 20, 10, 5}) t.Creer(Noeud("n", cle));
  t.Supprimer(5);
  const std::vector<uint32_t> numeros{3, 1, 9, 4, 2, 3, 5, 0};
  struct Cas {
    bool sansDoublons;
    TFiltreNumero filtre;
    std::vector<uint32_t> attendu;
  };
  const Cas cas[] = {
      {false, nullptr, {2, 4, 3, 3, 1}},
      {true, nullptr, {2, 4, 3, 1}},
      {true, [](uint32_t, const void* e) { return static_cast<const TypeNoeud*>(e)->Cle >= 20; }, {3, 1}},
  };
  for (const Cas& c : cas) {
    std::vector<uint32_t> r{77};
    TrierNumerosParComparateur(&t, numeros, r, c.sansDoublons, c.filtre, &ParCle);
    EXPECT_EQ(r, c.attendu);
  }
}
