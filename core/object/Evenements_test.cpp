#include "core/object/Evenements.h"
#include "core/object/Exception.h"
#include <gtest/gtest.h>
#include <string>

using namespace kol;

namespace {

KOL_EVENEMENT(TEvenementTexte, void(const std::string& texte))
KOL_EVENEMENT(TAutreEvenementTexte, void(const std::string& texte))
KOL_EVENEMENT(TEvenementCompteur, void(int& compteur))

// A subscriber that records the calls it receives in a shared journal.
struct TAbonne {
  std::string nom;
  std::string* journal;
  void Recevoir(const std::string& t) { *journal += nom + ":" + t + " "; }
  void Autre(const std::string&) { *journal += nom + "! "; }
};

struct TCompteur {
  void Incrementer(int& c) { ++c; }
};

class Multicast : public ::testing::Test {
protected:
  std::string journal;
  TAbonne a{"A", &journal}, b{"B", &journal}, c{"C", &journal};
  TEvenementTexte A{&a, &TAbonne::Recevoir}, B{&b, &TAbonne::Recevoir}, C{&c, &TAbonne::Recevoir};
  TMulticastEvent<TEvenementTexte> ev;
};

TEST_F(Multicast, AppelleDansLOrdreDAjoutAvecLesDoublons)
{
  ev.Add(A);
  ev.Add(B);
  ev.Add(A);
  ev("x");
  EXPECT_EQ(journal, "A:x B:x A:x ");
  EXPECT_EQ(ev.IndexOf(A), 0);
  EXPECT_EQ(ev.Remove(A), 0); // the first A only
  journal.clear();
  ev("y");
  EXPECT_EQ(journal, "B:y A:y ");
  EXPECT_EQ(ev.Remove(C), -1);
  EXPECT_EQ(ev.Count(), 2);
}

TEST_F(Multicast, IdentiteParObjetEtCode)
{
  EXPECT_EQ(A, TEvenementTexte(&a, &TAbonne::Recevoir));
  EXPECT_FALSE(A == B);                                    // same code, other object
  EXPECT_FALSE(A == TEvenementTexte(&a, &TAbonne::Autre)); // same object, other code
  ev.Add(TEvenementTexte(&a, &TAbonne::Autre));
  ev.Add(A);
  EXPECT_EQ(ev.IndexOf(A), 1);

  // A function object is known by the token made when it is added: an equal-looking one is another handler.
  auto f = [this](const std::string& t) { journal += "f:" + t + " "; };
  const TEvenementTexte jeton = ev.Add(f);
  const TEvenementTexte autre = TEvenementTexte::Fonction(f);
  EXPECT_FALSE(jeton == autre);
  EXPECT_EQ(ev.Remove(autre), -1);
  EXPECT_EQ(ev.Remove(jeton), 2);

  void (*libre)(const std::string&) = [](const std::string&) {};
  ev.Add(libre);
  EXPECT_EQ(ev.IndexOf(libre), 2);
}

TEST_F(Multicast, DesactivationImbriquee)
{
  ev.Add(A);
  ev.Add(B);
  ev.Disable();
  ev.Disable();
  ev.Enable();
  ev("x");
  EXPECT_EQ(journal, "");
  ev.Enable();
  ev("y");
  EXPECT_EQ(journal, "A:y B:y ");
}

TEST_F(Multicast, AjoutPendantLInvocationPourLaSuivante)
{
  bool ajoute = false;
  ev.Add([&](const std::string&) {
    if (!ajoute) {
      ev.Add(C);
      ajoute = true;
    }
  });
  ev.Add(A);
  ev("1");
  EXPECT_EQ(journal, "A:1 ");
  ev("2");
  EXPECT_EQ(journal, "A:1 A:2 C:2 ");
}

TEST_F(Multicast, RetraitPendantLInvocationDecaleLesSuivants)
{
  // The first handler removes itself: B moves to position 0 and is skipped, C is called, and the list has become
  // shorter than the count read at the start.
  TEvenementTexte soiMeme;
  soiMeme = ev.Add([&](const std::string&) {
    journal += "R ";
    ev.Remove(soiMeme);
  });
  ev.Add(B);
  ev.Add(C);
  try {
    ev("x");
    FAIL() << "exception attendue";
  } catch (const EArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Argument hors limites"));
  }
  EXPECT_EQ(journal, "R C:x ");
  journal.clear();
  ev("y");
  EXPECT_EQ(journal, "B:y C:y ");
}

TEST_F(Multicast, RetraitDUnSuivantSansDepasser)
{
  ev.Add([&](const std::string&) { ev.Remove(B); });
  ev.Add(A);
  ev.Add(B);
  ev.Add(C);                                           // moves to position 2, still reached; B is never called
  EXPECT_THROW(ev("x"), EArgumentOutOfRangeException); // position 3 is gone
  EXPECT_EQ(journal, "A:x C:x ");
}

TEST_F(Multicast, ExceptionDUnGestionnaireArreteLaDiffusion)
{
  ev.Add(A);
  ev.Add([](const std::string&) { throw EAbort(QStringLiteral("stop")); });
  ev.Add(B);
  EXPECT_THROW(ev("x"), EAbort);
  EXPECT_EQ(journal, "A:x ");
}

TEST_F(Multicast, InvokeEstUnPointeurDeMethodeQuiDiffuse)
{
  ev.Add(A);
  ev.Add(B);
  TEvenementTexte simple = ev.Invoke(); // hooked where a single handler is expected
  simple("z");
  EXPECT_EQ(journal, "A:z B:z ");
  EXPECT_EQ(simple, ev.Invoke());

  TMulticastEvent<TEvenementTexte> externe;
  externe.Add(ev.Invoke());
  externe("w");
  EXPECT_EQ(journal, "A:z B:z A:w B:w ");
}

TEST(MulticastArguments, ParametreVarPartage)
{
  TMulticastEvent<TEvenementCompteur> ev;
  TCompteur c;
  ev.Add(TEvenementCompteur(&c, &TCompteur::Incrementer));
  ev.Add(TEvenementCompteur(&c, &TCompteur::Incrementer));
  int n = 0;
  ev(n);
  EXPECT_EQ(n, 2);
}

TEST(MulticastArguments, MethodeVideLeve)
{
  TEvenementTexte vide;
  EXPECT_FALSE(vide);
  EXPECT_THROW(vide("x"), EInvalidPointer);
}

TEST(MulticastManager, UnEvenementParType)
{
  TMulticastEventsManager m;
  auto& e1 = m.Event<TEvenementTexte>();
  EXPECT_EQ(&e1, &m.Event<TEvenementTexte>());
  // Same parameters, another event type.
  EXPECT_NE(static_cast<void*>(&e1), static_cast<void*>(&m.Event<TAutreEvenementTexte>()));
  ASSERT_NE(MulticastEventsManager(), nullptr);
}

} // namespace
