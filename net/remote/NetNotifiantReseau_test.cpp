#include "net/remote/NetNotifiantReseau.h"
#include "net/files/TraceSimple.h"
#include "net/format/CommandesComposites.h"
#include "net/remote/InterlocuteurReseau.h"
#include "net/remote/NetSessionDeTravail.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

namespace {

class TCommandeEssai : public TCommandeReseau {
  KOL_SERIALISABLE(TCommandeEssai, TCommandeReseau)
  explicit TCommandeEssai(bool a = false) : TCommandeReseau(a) {}
  TCommandeEssai(IInterlocuteur* i, int n) : TCommandeReseau(i), Numero(n) {}
  void Traiter(IPtr<IResultat>& r) override { r.reset(); }
  int Numero = 0;
};

// Records what is sent without waiting: "n" for one command alone, "[a b]" for a composite.
class TInterlocuteurEnregistreur : public TInterlocuteur, public virtual IComportementAsynchrone {
  KOL_CLASSE(TInterlocuteurEnregistreur, TInterlocuteur)
  KOL_INTERFACES(TInterlocuteur, IComportementCS, IComportementAsynchrone)
  TInterlocuteurEnregistreur() : TInterlocuteur(1, TComportementAsynchrone::Classe()) {}
  void EnvoyerAsynchrone(TOrdreReseau* ordre, uint32_t autorisations, IPtr<IResultat>& r) override
  {
    r.reset();
    Autorisations.push_back(autorisations);
    if (auto* c = dynamic_cast<TNotificationsReseau*>(ordre)) {
      QStringList n;
      for (int i = 0; i < c->NombreCommandes(); ++i)
        n << QString::number(static_cast<TCommandeEssai*>(c->Commande(i))->Numero);
      Envois << QLatin1Char('[') + n.join(QLatin1Char(' ')) + QLatin1Char(']');
    } else if (auto* e = dynamic_cast<TCommandeEssai*>(ordre)) {
      Envois << QString::number(e->Numero);
    }
  }
  QStringList Envois;
  std::vector<uint32_t> Autorisations;
};

struct TMonde {
  TMonde()
  {
    gestionnaire = InstallerGestionnaireInterlocuteurs();
    interlocuteur = Nouveau<TInterlocuteurEnregistreur>();
    ref = IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(interlocuteur));
    gestionnaire->Ajouter({1}, interlocuteur);
  }
  ~TMonde() { RetirerGestionnaireInterlocuteurs(); }
  std::vector<Possede<TCommandeReseau>> Commandes(int de, int a)
  {
    std::vector<Possede<TCommandeReseau>> v;
    for (int i = de; i <= a; ++i) v.emplace_back(Nouveau<TCommandeEssai>(interlocuteur, i));
    return v;
  }
  TGestionnaireInterlocuteurs* gestionnaire;
  TInterlocuteurEnregistreur* interlocuteur;
  IPtr<IInterlocuteur> ref;
};

} // namespace

TEST(NetNotifiantReseau, EnvoisParLots)
{
  TCommandeEssai::DeclarerMetaInfoClasse();
  struct Cas {
    const char* nom;
    int seuil, lot;
    bool traitement;         // inside a network treatment
    std::vector<int> ajouts; // commands added per call
    QStringList pendant;     // sent before the treatment ends
    QStringList fin;         // sent in all
  };
  const Cas cas[] = {
      // The fourth command passes the threshold: a composite of 2; the end sends the 3 left.
      {"seuil 3 lot 2",
       3,
       2,
       true,
       {5},
       {QStringLiteral("[1 2]")},
       {QStringLiteral("[1 2]"), QStringLiteral("[3 4 5]")}},
      // A batch of 1 goes alone; the flush still makes a composite, even for one command.
      {"lot de 1",
       2,
       1,
       true,
       {4},
       {QStringLiteral("1"), QStringLiteral("2")},
       {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("[3 4]")}},
      {"lot de 1, un seul restant",
       1,
       1,
       true,
       {2},
       {QStringLiteral("1")},
       {QStringLiteral("1"), QStringLiteral("[2]")}},
      // Outside a treatment every call ends with one composite of all that wait.
      {"hors traitement",
       10,
       5,
       false,
       {2, 1},
       {QStringLiteral("[1 2]"), QStringLiteral("[3]")},
       {QStringLiteral("[1 2]"), QStringLiteral("[3]")}},
      {"hors traitement, seuil dépassé",
       2,
       2,
       false,
       {4},
       {QStringLiteral("[1 2]"), QStringLiteral("[3 4]")},
       {QStringLiteral("[1 2]"), QStringLiteral("[3 4]")}},
      {"rien à envoyer", 3, 2, true, {0}, {}, {}},
  };
  for (const Cas& c : cas) {
    TMonde monde;
    TNetNotifiantReseau notifiant(c.seuil, 0x11, c.lot);
    if (c.traitement) notifiant.CommencerTraitementReseau();
    int n = 0;
    for (int k : c.ajouts) {
      notifiant.AjouterCommandesModif(monde.Commandes(n + 1, n + k));
      n += k;
    }
    EXPECT_EQ(monde.interlocuteur->Envois, c.pendant) << c.nom;
    if (c.traitement) notifiant.TerminerTraitementReseau();
    EXPECT_EQ(monde.interlocuteur->Envois, c.fin) << c.nom;
    EXPECT_EQ(notifiant.NombreEnAttente(), 0) << c.nom;
    for (uint32_t a : monde.interlocuteur->Autorisations) EXPECT_EQ(a, 0x11u) << c.nom;
  }
}

TEST(NetNotifiantReseau, SeuilEtTailleDeLot)
{
  struct Cas {
    const char* nom;
    int seuil, lot;
    std::function<void(TNetNotifiantReseau&)> action;
    int seuilAttendu, lotAttendu;
  };
  const Cas cas[] = {
      {"création", 5, 3, [](auto&) {}, 5, 3},
      {"lot au-dessus du seuil à la création", 5, 9, [](auto&) {}, 5, 0},
      {"seuil 0 ignoré", 5, 3, [](auto& x) { x.SetSeuil(0); }, 5, 3},
      {"seuil négatif ignoré", 5, 3, [](auto& x) { x.SetSeuil(-2); }, 5, 3},
      {"seuil sous le lot", 5, 3, [](auto& x) { x.SetSeuil(2); }, 2, 2},
      {"lot au-dessus du seuil", 5, 3, [](auto& x) { x.SetNbNotifications(6); }, 5, 3},
      {"lot 0", 5, 3, [](auto& x) { x.SetNbNotifications(0); }, 5, 3},
      {"lot égal au seuil", 5, 3, [](auto& x) { x.SetNbNotifications(5); }, 5, 5},
  };
  for (const Cas& c : cas) {
    TNetNotifiantReseau n(c.seuil, 0, c.lot);
    c.action(n);
    EXPECT_EQ(n.Seuil(), c.seuilAttendu) << c.nom;
    EXPECT_EQ(n.NbNotifications(), c.lotAttendu) << c.nom;
  }
}

TEST(NetNotifiantReseau, RapportDansLaTraceSimple)
{
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("lenteurs.txt"));
  auto* trace = new TTraceSimple(QStringLiteral("LenteursImportZrt"), false, 1, false, chemin);
  trace->Activer(1);
  {
    TMonde monde;
    TNetNotifiantReseau notifiant(10, 0, 5);
    notifiant.AjouterCommandesModif(monde.Commandes(1, 3));
  }
  delete trace;
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(f.readAll())
                  .contains(QStringLiteral("Temps passé à notifier les clients de 3 modifications : ")));
}

namespace {
struct TSessionEssai : TNetSessionDeTravail {
  TSessionEssai(TMulticastEventsManager* g, bool permis) : TNetSessionDeTravail(g, nullptr, nullptr), Permis(permis) {}
  bool PeutDemarrer() override { return Permis; }
  bool Permis;
};
} // namespace

TEST(NetSessionDeTravail, DemarrageEtFin)
{
  struct Cas {
    const char* nom;
    bool permis;
    std::vector<char> actions; // d: start, t: end
    std::vector<bool> evenements;
  };
  const Cas cas[] = {
      {"non permis", false, {'d', 't'}, {}},
      {"fin sans début", true, {'t'}, {}},
      {"début puis fin", true, {'d', 'd', 't', 't'}, {true, false}},
      {"deux sessions", true, {'d', 't', 'd'}, {true, false, true}},
  };
  for (const Cas& c : cas) {
    TMulticastEventsManager gestionnaire;
    auto* s = Nouveau<TSessionEssai>(&gestionnaire, c.permis);
    IPtr<ISessionDeTravail> session(static_cast<ISessionDeTravail*>(s));
    std::vector<bool> vus;
    gestionnaire.Event<TSessionDeTravailChangeEvent>().Add([&](ISessionDeTravail* x) {
      EXPECT_EQ(x, session.get());
      vus.push_back(x->Demarree());
    });
    for (char a : c.actions) a == 'd' ? session->Demarrer() : session->Terminer();
    EXPECT_EQ(vus, c.evenements) << c.nom;
  }
  TMulticastEventsManager g;
  IPtr<ISessionDeTravail> kol(static_cast<ISessionDeTravail*>(Nouveau<TKolSessionDeTravail>(&g, nullptr, nullptr)));
  kol->Demarrer();
  EXPECT_TRUE(kol->Demarree());
}
