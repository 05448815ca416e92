#include "core/xi/CollectionsTransactionnelles.h"
#include "core/object/Exception.h"
#include <gtest/gtest.h>
#include <QStringList>
#include <algorithm>
#include <random>
#include <set>
#include <vector>

using namespace kol;

namespace {

// Slot values stand for article objects; they are never dereferenced.
TArticleXi_* Article(uint32_t v)
{
  return reinterpret_cast<TArticleXi_*>(uintptr_t(v) * 16);
}
uint32_t Numero(TArticleXi_* a)
{
  return uint32_t(reinterpret_cast<uintptr_t>(a) / 16);
}

std::vector<uint32_t> Valeurs(const QString& texte)
{
  std::vector<uint32_t> v;
  for (const QString& s : texte.split(u',', Qt::SkipEmptyParts)) v.push_back(s.toUInt());
  return v;
}

enum class Genre { Liste, Ensemble, Cases };

// Runs a script of space-separated steps and answers "[items] T<open transactions>" followed by " ->" and what the
// steps answered (values, positions, exception messages).
//   aV append, iP:V insert, dP delete, mP:Q move, sP:V replace a slot, c clear, gN grow, xV remove value(s),
//   +V add to a set, ?V find (set) or contains (list), =v,w assign (sorted for a set), B begin, C commit, R rollback
QString Executer(Genre genre, const QString& script)
{
  TListe_Transactionnelle liste;
  TEnsemble_Transactionnel ensemble;
  TListeArticlesXi cases;
  QStringList retours;
  for (const QString& pas : script.split(u' ', Qt::SkipEmptyParts)) {
    const QChar op = pas[0];
    const QString arg = pas.mid(1);
    const QStringList deux = arg.split(u':');
    const int p = deux[0].toInt();
    const int q = deux.size() > 1 ? deux[1].toInt() : 0;
    try {
      auto faire = [&](auto& coll) {
        switch (op.unicode()) {
        case 'B': coll.InitTrans(); break;
        case 'C': coll.Commit(); break;
        case 'R': coll.Rollback(); break;
        case 'c': coll.Clear(); break;
        case 'g': coll.Grow(p); break;
        default: return false;
        }
        return true;
      };
      if (genre == Genre::Liste) {
        if (faire(liste)) continue;
        switch (op.unicode()) {
        case 'a': liste.Append(uint32_t(p)); break;
        case 'i': liste.Insert(p, uint32_t(q)); break;
        case 'd': retours << QString::number(liste.Delete(p)); break;
        case 'm': liste.MovePos(p, q); break;
        case 'x': retours << QString::number(liste.RemoveAll(uint32_t(p))); break;
        case '?': retours << QString::number(liste.Contains(uint32_t(p))); break;
        case '=': liste.Assign(Valeurs(arg)); break;
        default: ADD_FAILURE() << "pas inconnu " << pas.toStdString();
        }
      } else if (genre == Genre::Ensemble) {
        if (faire(ensemble)) continue;
        switch (op.unicode()) {
        case '+': retours << QString::number(ensemble.Add(uint32_t(p))); break;
        case 'x': retours << QString::number(ensemble.Remove(uint32_t(p))); break;
        case 'd': retours << QString::number(ensemble.Delete(p)); break;
        case '?': retours << QString::number(ensemble.Find(uint32_t(p))); break;
        case '=': ensemble.AssignSorted(Valeurs(arg)); break;
        default: ADD_FAILURE() << "pas inconnu " << pas.toStdString();
        }
      } else {
        if (faire(cases)) continue;
        switch (op.unicode()) {
        case 'a': cases.Append(Article(uint32_t(p))); break;
        case 's': cases.SetItem(p, Article(uint32_t(q))); break;
        case 'd': retours << QString::number(Numero(cases.Delete(p))); break;
        default: ADD_FAILURE() << "pas inconnu " << pas.toStdString();
        }
      }
    } catch (const Exception& e) {
      retours << "E:" + e.Message();
    }
  }
  QStringList items;
  uint32_t nbTrans = 0;
  if (genre == Genre::Liste) {
    for (uint32_t v : liste) items << QString::number(v);
    nbTrans = liste.NbTransactions();
  } else if (genre == Genre::Ensemble) {
    for (uint32_t v : ensemble) items << QString::number(v);
    nbTrans = ensemble.NbTransactions();
  } else {
    for (TArticleXi_* a : cases) items << QString::number(Numero(a));
    nbTrans = cases.NbTransactions();
  }
  QString r = "[" + items.join(',') + "] T" + QString::number(nbTrans);
  if (!retours.isEmpty()) r += " ->" + retours.join(',');
  return r;
}

struct TypeScript {
  const char* Nom;
  Genre G;
  const char* Script;
  const char* Attendu;
};

const TypeScript Scripts[] = {
    {"annule suppression, insertion, déplacement", Genre::Liste, "a1 a2 a3 B d1 i0:9 m0:2 R", "[1,2,3] T0 ->2"},
    {"les mêmes pas validés", Genre::Liste, "a1 a2 a3 B d1 i0:9 m0:2 C", "[1,3,9] T0 ->2"},
    {"vidage puis ajout non journalisé", Genre::Liste, "a1 a2 B c a5 R", "[1,2] T0"},
    {"vidage interne validé, externe annulé", Genre::Liste, "a1 a2 B a4 B c C R", "[1,2] T0"},
    {"la validation externe ferme le journal", Genre::Liste, "B a1 C", "[1] T0"},
    {"nouveau journal après validation", Genre::Liste, "B a1 C B a2 R", "[1] T0"},
    {"début et validation sans changement", Genre::Liste, "a1 B C", "[1] T0"},
    {"second vidage dans la même transaction", Genre::Liste, "a1 a2 B c a3 c a4 R", "[1,2] T0"},
    {"vidages externe et interne", Genre::Liste, "a1 B c a2 B c a3 C R", "[1] T0"},
    {"sauvegarde héritée par la transaction externe", Genre::Liste, "a1 a2 B a3 B c a7 C a8 R", "[1,2] T0"},
    {"annulation interne sous un vidage externe", Genre::Liste, "a1 B c a2 B a3 d0 R", "[2] T1 ->2"},
    {"vidage interne annulé", Genre::Liste, "a1 a2 B a3 B d0 c a9 R", "[1,2,3] T1 ->1"},
    {"annulation interne puis validation externe", Genre::Liste, "a1 B a2 B m0:1 i1:7 R C", "[1,2] T0"},
    {"réduction journalisée", Genre::Liste, "a1 a2 a3 B g1 R", "[1,2,3] T0"},
    {"réduction hors transaction", Genre::Liste, "a1 a2 a3 g2", "[1,2] T0"},
    {"déplacements dans les deux sens", Genre::Liste, "a1 a2 a3 a4 m3:0 m1:2", "[4,2,1,3] T0"},
    {"déplacements annulés", Genre::Liste, "a1 a2 a3 a4 B m3:0 m1:2 m0:3 R", "[1,2,3,4] T0"},
    {"retrait de toutes les occurrences", Genre::Liste, "=1,2,1,3,1 B x1 R x1 ?1 ?2", "[2,3] T0 ->3,3,0,1"},
    {"affectation annulée", Genre::Liste, "a8 B =1,2,3 a4 R", "[8] T0"},
    {"position hors limites", Genre::Liste, "a1 d5 i3:2 m0:1",
     "[1] T0 ->E:Index de liste hors limites (5),E:Index de liste hors limites (3),E:Index de liste hors limites (1)"},
    {"validation sans transaction", Genre::Liste, "C R",
     "[] T0 ->E:Aucune transaction ouverte,E:Aucune transaction ouverte"},
    {"ajouts dans un ensemble", Genre::Ensemble, "+3 +1 +2 +1", "[1,2,3] T0 ->1,1,1,0"},
    {"affectation triée avec doublons", Genre::Ensemble, "=1,1,2", "[1,2] T0"},
    {"affectation non triée", Genre::Ensemble, "=2,1",
     "[2] T0 ->E:Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted"},
    {"recherche", Genre::Ensemble, "=2,4 ?4 ?3 ?0 ?9", "[2,4] T0 ->1,-3,-3,-3"},
    {"ensemble annulé", Genre::Ensemble, "=1,5,9 B +3 x5 +7 x4 R", "[1,5,9] T0 ->1,1,1,0"},
    {"ensemble vidé et annulé", Genre::Ensemble, "=1,5 B c +2 =3,4 R", "[1,5] T0 ->1"},
    {"ensemble imbriqué", Genre::Ensemble, "+1 B +2 B x1 C B +3 R C", "[2] T0 ->1,1,1,1"},
    {"cases remplacées puis annulées", Genre::Cases, "a1 a2 a0 B s2:3 s0:0 R", "[1,2,0] T0"},
    {"cases remplacées et validées", Genre::Cases, "a1 a2 a0 B s2:3 s0:0 C", "[0,2,3] T0"},
    {"cases vidées dans une transaction", Genre::Cases, "a1 a2 B a3 c a4 s0:9 R", "[1,2] T0"},
    {"case supprimée puis rétablie", Genre::Cases, "a1 a2 a3 B d2 a7 R", "[1,2,3] T0 ->3"},
};

} // namespace

TEST(CollectionsTransactionnelles, Scripts)
{
  for (const TypeScript& s : Scripts)
    EXPECT_EQ(Executer(s.G, QString::fromUtf8(s.Script)).toStdString(), s.Attendu) << s.Nom;
}

namespace {

template <class Coll>
auto Contenu(const Coll& coll)
{
  return std::vector<std::decay_t<decltype(*coll.begin())>>(coll.begin(), coll.end());
}
std::vector<uint32_t> Contenu(const TListeTrieeParNumeros& liste)
{
  return liste.Items();
}

// A bounded random walk over one collection and its plain model, checked after every step.
template <class Coll, class Modele, class Pas>
void Marche(uint32_t graine, Coll& coll, Modele& modele, Pas&& pas)
{
  std::mt19937 alea(graine);
  std::vector<Modele> pile; // the model at each open begin
  for (int i = 0; i < 6000; ++i) {
    const uint32_t tirage = alea() % 100;
    if (tirage < 8 && pile.size() < 4) {
      coll.InitTrans();
      pile.push_back(modele);
    } else if (tirage < 15 && !pile.empty()) {
      coll.Commit();
      pile.pop_back();
    } else if (tirage < 22 && !pile.empty()) {
      coll.Rollback();
      modele = pile.back();
      pile.pop_back();
    } else {
      pas(alea);
      if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_EQ(coll.NbTransactions(), pile.size()) << "pas " << i;
    ASSERT_EQ(coll.EnTransaction(), !pile.empty());
    const auto vus = Contenu(coll);
    ASSERT_TRUE(std::equal(vus.begin(), vus.end(), modele.begin(), modele.end()))
        << "graine " << graine << " pas " << i;
  }
  while (!pile.empty()) {
    coll.Rollback();
    modele = pile.back();
    pile.pop_back();
  }
  const auto vus = Contenu(coll);
  ASSERT_TRUE(std::equal(vus.begin(), vus.end(), modele.begin(), modele.end()));
}

} // namespace

TEST(CollectionsTransactionnelles, ListeAleatoireContreModele)
{
  for (uint32_t graine : {1u, 2u, 3u}) {
    TListe_Transactionnelle liste;
    std::vector<uint32_t> modele;
    Marche(graine, liste, modele, [&](std::mt19937& alea) {
      const uint32_t v = alea() % 12;
      const int32_t n = int32_t(modele.size());
      switch (alea() % 10) {
      case 0:
      case 1:
      case 2:
        liste.Append(v);
        modele.push_back(v);
        break;
      case 3: {
        const int32_t p = int32_t(alea() % uint32_t(n + 1));
        liste.Insert(p, v);
        modele.insert(modele.begin() + p, v);
        break;
      }
      case 4:
      case 5:
        if (n) {
          const int32_t p = int32_t(alea() % uint32_t(n));
          ASSERT_EQ(liste.Delete(p), modele[size_t(p)]);
          modele.erase(modele.begin() + p);
        }
        break;
      case 6:
        if (n) {
          const int32_t p = int32_t(alea() % uint32_t(n)), q = int32_t(alea() % uint32_t(n));
          liste.MovePos(p, q);
          const uint32_t x = modele[size_t(p)];
          modele.erase(modele.begin() + p);
          modele.insert(modele.begin() + q, x);
        }
        break;
      case 7: {
        const auto attendu = int32_t(std::count(modele.begin(), modele.end(), v));
        ASSERT_EQ(liste.Contains(v), attendu > 0);
        ASSERT_EQ(liste.RemoveAll(v), attendu);
        std::erase(modele, v);
        break;
      }
      case 8:
        if (alea() % 4 == 0) {
          liste.Clear();
          modele.clear();
        } else {
          const int32_t g = int32_t(alea() % uint32_t(n + 3));
          liste.Grow(g);
          if (int32_t(modele.size()) > g) modele.resize(size_t(g));
        }
        break;
      default: {
        std::vector<uint32_t> valeurs(alea() % 6);
        for (auto& x : valeurs) x = alea() % 12;
        liste.Assign(valeurs);
        modele = valeurs;
        break;
      }
      }
    });
  }
}

TEST(CollectionsTransactionnelles, EnsembleAleatoireContreModele)
{
  for (uint32_t graine : {4u, 5u, 6u}) {
    TEnsemble_Transactionnel ensemble;
    std::vector<uint32_t> modele; // kept sorted, without duplicates
    Marche(graine, ensemble, modele, [&](std::mt19937& alea) {
      const uint32_t v = alea() % 40;
      std::set<uint32_t> s(modele.begin(), modele.end());
      const auto pos = std::lower_bound(modele.begin(), modele.end(), v);
      const bool present = pos != modele.end() && *pos == v;
      ASSERT_EQ(ensemble.Find(v), present ? int32_t(pos - modele.begin()) : ~int32_t(modele.size()));
      ASSERT_EQ(ensemble.Contains(v), present);
      switch (alea() % 8) {
      case 0:
      case 1:
      case 2:
      case 3:
        ASSERT_EQ(ensemble.Add(v), !present);
        s.insert(v);
        break;
      case 4:
      case 5:
        ASSERT_EQ(ensemble.Remove(v), present);
        s.erase(v);
        break;
      case 6:
        if (!modele.empty()) {
          const int32_t p = int32_t(alea() % modele.size());
          ASSERT_EQ(ensemble.Delete(p), modele[size_t(p)]);
          s.erase(modele[size_t(p)]);
        }
        break;
      default:
        if (alea() % 3 == 0) {
          ensemble.Clear();
          s.clear();
        } else {
          std::vector<uint32_t> valeurs(alea() % 8);
          for (auto& x : valeurs) x = alea() % 40;
          std::sort(valeurs.begin(), valeurs.end());
          ensemble.AssignSorted(valeurs);
          s = std::set<uint32_t>(valeurs.begin(), valeurs.end());
        }
        break;
      }
      modele.assign(s.begin(), s.end());
    });
  }
}

TEST(CollectionsTransactionnelles, CasesAleatoiresContreModele)
{
  for (uint32_t graine : {7u, 8u}) {
    TListeArticlesXi cases;
    std::vector<TArticleXi_*> modele;
    Marche(graine, cases, modele, [&](std::mt19937& alea) {
      TArticleXi_* a = Article(alea() % 6);
      const uint32_t n = uint32_t(modele.size());
      switch (alea() % 6) {
      case 0:
      case 1:
        cases.Append(a);
        modele.push_back(a);
        break;
      case 2:
      case 3:
        if (n) {
          const int32_t p = int32_t(alea() % n);
          cases.SetItem(p, a);
          modele[size_t(p)] = a;
        }
        break;
      case 4:
        if (n) {
          const int32_t p = int32_t(alea() % n);
          ASSERT_EQ(cases.Delete(p), modele[size_t(p)]);
          modele.erase(modele.begin() + p);
        }
        break;
      default:
        if (alea() % 4 == 0) {
          cases.Clear();
          modele.clear();
        }
        break;
      }
    });
  }
}

TEST(CollectionsTransactionnelles, ItemsEtIsEqual)
{
  TListe_Transactionnelle liste;
  const std::vector<uint32_t> valeurs{3, 1, 2};
  liste.Assign(valeurs);
  EXPECT_EQ(liste.Items(), valeurs);
  EXPECT_TRUE(liste.IsEqual(valeurs));
  EXPECT_FALSE(liste.IsEqual(std::vector<uint32_t>{3, 1}));
  EXPECT_FALSE(liste.IsEqual(std::vector<uint32_t>{3, 1, 4}));
  // a collection seen through its base, as the number lists of a table are
  TCollection_Transactionnelle_Cardinal& base = liste;
  liste.Append(1);
  base.RetirerValeur(1);
  EXPECT_EQ(liste.Items(), (std::vector<uint32_t>{3, 2}));
}

// The list in blocks, with blocks of 2 to 4 values so that every step splits, joins or drops some.
TEST(ListeTrieeParNumeros, AleatoireContreModele)
{
  for (uint32_t graine : {11u, 12u, 13u}) {
    TListeTrieeParNumeros liste(2);
    std::vector<uint32_t> modele;
    Marche(graine, liste, modele, [&](std::mt19937& alea) {
      const uint32_t v = alea() % 12;
      const int32_t n = int32_t(modele.size());
      switch (alea() % 10) {
      case 0:
      case 1:
        liste.Append(v);
        modele.push_back(v);
        break;
      case 2:
      case 3: {
        const int32_t p = int32_t(alea() % uint32_t(n + 1));
        liste.Insert(p, v);
        modele.insert(modele.begin() + p, v);
        break;
      }
      case 4:
      case 5:
        if (n) {
          const int32_t p = int32_t(alea() % uint32_t(n));
          ASSERT_EQ(liste.Delete(p), modele[size_t(p)]);
          modele.erase(modele.begin() + p);
        }
        break;
      case 6:
        if (n) {
          const int32_t p = int32_t(alea() % uint32_t(n)), q = int32_t(alea() % uint32_t(n));
          liste.MovePos(p, q);
          const uint32_t x = modele[size_t(p)];
          modele.erase(modele.begin() + p);
          modele.insert(modele.begin() + q, x);
        }
        break;
      case 7:
        if (n) {
          const int32_t p = int32_t(alea() % uint32_t(n));
          const int32_t k = int32_t(alea() % uint32_t(n - p + 1));
          ASSERT_EQ(liste[p], modele[size_t(p)]);
          ASSERT_EQ(liste.Plage(p, k), std::vector<uint32_t>(modele.begin() + p, modele.begin() + p + k));
          // one by one from the place, as a walk reads them: within a block, then into the next one
          for (int32_t i = p; i < n; ++i) ASSERT_EQ(liste[i], modele[size_t(i)]) << i;
        }
        break;
      case 8:
        if (alea() % 3 == 0) {
          liste.Clear();
          modele.clear();
        }
        break;
      default: {
        std::vector<uint32_t> valeurs(alea() % 14);
        for (auto& x : valeurs) x = alea() % 12;
        liste.Assign(valeurs);
        modele = valeurs;
        break;
      }
      }
      ASSERT_EQ(liste.Count(), int32_t(modele.size()));
      ASSERT_TRUE(liste.IsEqual(modele));
    });
  }
}

// Kept sorted through PremiereApres on the keys beside the numbers, as an index keeps them: places and ranks against
// a multiset, with nested transactions rolled back or committed (the keys come back with their numbers), for block
// sizes that split often and for the default one.
TEST(ListeTrieeParNumeros, TrieeContreMultiset)
{
  // both halves of the key matter, and its sign
  const auto cleDe = [](uint32_t v) { return int64_t(v) * 0x100000001LL - (1LL << 42); };
  const auto clesSuivies = [&](const TListeTrieeParNumeros& l) {
    for (const TypeEntreeTriee& e : l.Entrees())
      if (e.Cle() != cleDe(e.Numero)) return false;
    return true;
  };
  for (int32_t taille : {3, 512}) {
    std::mt19937 alea{uint32_t(taille)};
    TListeTrieeParNumeros liste(taille);
    std::multiset<uint32_t> modele;
    std::vector<std::multiset<uint32_t>> pile;
    for (int pas = 0; pas < 20000; ++pas) {
      const uint32_t v = alea() % 3000;
      const uint32_t tirage = alea() % 100;
      const int32_t lb = int32_t(std::distance(modele.begin(), modele.lower_bound(v)));
      const int64_t k = cleDe(v);
      ASSERT_EQ(liste.PremiereApres(0, [k](const TypeEntreeTriee& x) { return x.Cle() >= k; }), lb) << pas;
      if (tirage < 55) {
        const int32_t place = liste.PremiereApres(0, [k](const TypeEntreeTriee& x) { return x.Cle() > k; });
        ASSERT_EQ(place, int32_t(std::distance(modele.begin(), modele.upper_bound(v))));
        // a search from a later start stops at the same place
        ASSERT_EQ(liste.PremiereApres(lb, [k](const TypeEntreeTriee& x) { return x.Cle() > k; }), place);
        liste.Insert(place, TypeEntreeTriee::De(v, k));
        modele.insert(v);
      } else if (tirage < 85 && !modele.empty()) {
        const int32_t p = int32_t(alea() % modele.size());
        const auto it = std::next(modele.begin(), p);
        ASSERT_EQ(liste.Delete(p), *it);
        modele.erase(it);
      } else if (tirage < 90 && pile.size() < 3) {
        liste.InitTrans();
        pile.push_back(modele);
      } else if (tirage < 94 && !pile.empty()) {
        liste.Commit();
        pile.pop_back();
      } else if (tirage < 99 && !pile.empty()) {
        liste.Rollback();
        modele = pile.back();
        pile.pop_back();
        ASSERT_TRUE(liste.IsEqual(std::vector<uint32_t>(modele.begin(), modele.end()))) << pas;
        ASSERT_TRUE(clesSuivies(liste)) << pas;
      } else if (tirage == 99) {
        liste.Clear();
        modele.clear();
      }
    }
    while (!pile.empty()) {
      liste.Rollback();
      modele = pile.back();
      pile.pop_back();
    }
    EXPECT_FALSE(liste.EnTransaction());
    EXPECT_TRUE(liste.IsEqual(std::vector<uint32_t>(modele.begin(), modele.end())));
    EXPECT_TRUE(clesSuivies(liste));
  }
}

TEST(ListeTrieeParNumeros, PositionsHorsLimites)
{
  TListeTrieeParNumeros liste;
  liste.Append(1);
  EXPECT_THROW(liste.Insert(2, 5), EListError);
  EXPECT_THROW(liste.Delete(1), EListError);
  EXPECT_THROW(liste.MovePos(0, 1), EListError);
  EXPECT_THROW(liste.Commit(), EListError);
  EXPECT_THROW(liste.Rollback(), EListError);
  EXPECT_TRUE(liste.IsEqual(std::vector<uint32_t>{1}));
}
