#include "net/transport/TraceRoute.h"
#include <QStringList>
#include <gtest/gtest.h>
#include <mutex>
#include <unistd.h>
#include <vector>

using namespace kol;

namespace {

// Records what the worker thread reports.
class Traiteur : public ITraiteurResultatIcmp {
public:
  struct Resultat_ {
    int32_t ttl, essai;
    bool reponse;
    uint32_t statut;
    QString adresse;
    int32_t tailleDonnees;
  };
  void Resultat(int32_t ttl, int32_t essai, const TReponseEcho* r) override
  {
    std::lock_guard l(m);
    resultats.push_back({ttl, essai, r != nullptr, r ? r->Statut : 0, r ? r->Adresse.ToString() : QString(),
                         r ? int32_t(r->Donnees.size()) : -1});
    if (arreterApres && int(resultats.size()) >= arreterApres) continuer = false;
  }
  void Debut() override { ++debut; }
  void Fin() override { ++fin; }
  bool Continuer() override { return continuer; }

  std::mutex m;
  std::vector<Resultat_> resultats;
  std::atomic<int> debut{0}, fin{0};
  std::atomic<bool> continuer{true};
  int arreterApres = 0;
};

bool IcmpDisponible()
{
  bool brut = false;
  QString raison;
  const int h = TIcmp::OuvrirSocketIcmp(brut, raison);
  if (h < 0) return false;
  ::close(h);
  return true;
}

// Replies scripted per time-to-live, in place of the network: -1 no reply, otherwise the status.
class TraceSimulee : public TTraceRoute {
public:
  TraceSimulee(std::vector<int64_t> parTtl, int32_t repetitions)
      : TTraceRoute(QStringLiteral("10.9.9.9"), 100, repetitions), FParTtl(std::move(parTtl))
  {
    SetLibererEnFin(false);
  }
  QStringList envois;

protected:
  int32_t EnvoyerEcho(int32_t) override
  {
    envois << QString::number(Ttl());
    const size_t t = size_t(Ttl()) - 1;
    const int64_t s = t < FParTtl.size() ? FParTtl[t] : 0;
    if (s < 0) return 0;
    FReponse = TReponseEcho{};
    FReponse.Statut = uint32_t(s);
    return 1;
  }

private:
  std::vector<int64_t> FParTtl;
};

class TraceInsoluble : public TTraceRoute {
public:
  TraceInsoluble() : TTraceRoute(QStringLiteral("hote-inconnu"), 100, 1) { SetLibererEnFin(false); }
  std::atomic<int> handleAuDebut{-2};

protected:
  bool ResoudreNom(const QString&, TIPAddress&) override
  {
    handleAuDebut = Handle();
    return false;
  }
};

} // namespace

TEST(TraceRoute, BoucleLocaleUnSaut)
{
  if (!IcmpDisponible()) GTEST_SKIP() << "no ICMP socket can be opened here";
  auto t = std::make_shared<Traiteur>();
  TTraceRoute trace(QStringLiteral("127.0.0.1"), 2000, 3);
  trace.SetLibererEnFin(false);
  trace.Lancer(t);
  trace.Attendre();
  EXPECT_EQ(trace.MessageErreurFatale(), QString());
  EXPECT_EQ(t->debut, 1);
  EXPECT_EQ(t->fin, 1);
  // The destination answers at the first time-to-live: each of the three attempts is reported, then the trace ends.
  ASSERT_EQ(t->resultats.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const auto& r = t->resultats[size_t(i)];
    EXPECT_EQ(r.ttl, 1);
    EXPECT_EQ(r.essai, i + 1);
    ASSERT_TRUE(r.reponse);
    EXPECT_EQ(r.statut, StatutIcmp::Succes);
    EXPECT_EQ(r.adresse, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(r.tailleDonnees, 20);
  }
  EXPECT_EQ(trace.Handle(), -1);
}

TEST(TraceRoute, ArretParLeTraiteur)
{
  if (!IcmpDisponible()) GTEST_SKIP() << "no ICMP socket can be opened here";
  auto t = std::make_shared<Traiteur>();
  t->arreterApres = 1;
  TTraceRoute trace(QStringLiteral("127.0.0.1"), 2000, 3);
  trace.SetLibererEnFin(false);
  trace.Lancer(t);
  trace.Attendre();
  // Continuer is asked before each attempt: the second is never sent.
  EXPECT_EQ(t->resultats.size(), 1u);
  EXPECT_EQ(t->fin, 1);
}

TEST(TraceRoute, ParcoursSelonLesStatuts)
{
  struct Cas {
    const char* nom;
    std::vector<int64_t> parTtl;
    int32_t repetitions;
    const char* ttlEnvoyes;
  };
  const Cas cas[] = {
      // Three hops away: two routers say the time-to-live expired, the third hop is the destination.
      {"trois sauts", {11013, 11013, 0}, 1, "1 2 3"},
      {"repetitions", {11013, 0}, 3, "1 1 1 2 2 2"},
      // No reply and timed-out replies let the trace go on.
      {"silences", {-1, 11010, 11013, 0}, 1, "1 2 3 4"},
      // Any other status ends the trace after its time-to-live.
      {"inaccessible", {11013, 11003, 0}, 2, "1 1 2 2"},
      {"echec general", {11050}, 1, "1"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    auto t = std::make_shared<Traiteur>();
    TraceSimulee trace(c.parTtl, c.repetitions);
    trace.Lancer(t);
    trace.Attendre();
    EXPECT_EQ(trace.envois.join(u' '), QString::fromLatin1(c.ttlEnvoyes));
    ASSERT_EQ(int(t->resultats.size()), trace.envois.size());
    for (size_t i = 0; i < t->resultats.size(); ++i) {
      EXPECT_EQ(t->resultats[i].ttl, trace.envois[qsizetype(i)].toInt());
      EXPECT_EQ(t->resultats[i].essai, int32_t(i % size_t(c.repetitions)) + 1);
      const int64_t s = c.parTtl[size_t(t->resultats[i].ttl - 1)];
      EXPECT_EQ(t->resultats[i].reponse, s >= 0);
    }
    EXPECT_EQ(t->fin, 1);
  }
}

TEST(TraceRoute, ArretDuFilEtTtlMaximal)
{
  // Without the destination, the trace stops at the initial time-to-live.
  auto t = std::make_shared<Traiteur>();
  TraceSimulee trace(std::vector<int64_t>(40, 11013), 1);
  trace.SetTtl(5);
  trace.Lancer(t);
  trace.Attendre();
  EXPECT_EQ(trace.envois.join(u' '), QStringLiteral("1 2 3 4 5"));

  // A stop asked before the start: nothing is sent, the handler still hears the beginning and the end.
  auto t2 = std::make_shared<Traiteur>();
  TraceSimulee arretee(std::vector<int64_t>(40, 11013), 1);
  arretee.Terminer();
  arretee.Lancer(t2);
  arretee.Attendre();
  EXPECT_TRUE(arretee.envois.isEmpty());
  EXPECT_EQ(t2->debut, 1);
  EXPECT_EQ(t2->fin, 1);
}

TEST(TraceRoute, DestinataireInsoluble)
{
  const bool icmp = IcmpDisponible();
  auto t = std::make_shared<Traiteur>();
  TraceInsoluble trace;
  trace.Lancer(t);
  trace.Attendre();
  // The first echo raises in the worker thread: nothing reported, no end, and the socket closed all the same.
  EXPECT_EQ(trace.MessageErreurFatale(), QStringLiteral("Résolution de hote-inconnu impossible"));
  EXPECT_EQ(t->debut, 1);
  EXPECT_EQ(t->fin, 0);
  EXPECT_TRUE(t->resultats.empty());
  if (icmp) {
    EXPECT_GE(trace.handleAuDebut, 0);
  }
  EXPECT_EQ(trace.Handle(), -1);
}

TEST(TraceRoute, MessagesDesStatuts)
{
  EXPECT_EQ(TIcmp::MessageDErreur(StatutIcmp::Succes), QString());
  EXPECT_EQ(TIcmp::MessageDErreur(StatutIcmp::TtlExpireTransit),
            QStringLiteral("Durée de vie (TTL) expirée pendant le transit."));
  EXPECT_EQ(TIcmp::MessageDErreur(12345), QStringLiteral("Erreur IP 12345."));
}
