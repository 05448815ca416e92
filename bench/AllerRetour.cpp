// One synchronous order round trip through the client link and the stand-in server on the loopback (logged in, so
// over the enciphered channel), for 1 KB and 64 KB of parameter, beside a bare TCP exchange that moves the same
// bytes: the parameter out, a short answer back.
#include "bench/Demarrage.h"
#include "Demarrage.h"
#include "core/object/Extensions.h"
#include "core/object/Modules.h"
#include "net/testing/DoublesClientServeur.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/client/VhClient.h"
#include "net/platform/Cryptage.h"
#include "net/remote/InterlocuteurServeur.h"
#include "server/serveur/ServeurKolvane.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <benchmark/benchmark.h>

using namespace kol;

namespace {

constexpr qsizetype TailleReponse = 64;

bool Attendre(const std::function<bool()>& condition, int delai = 5000)
{
  QElapsedTimer t;
  t.start();
  while (!condition()) {
    if (t.elapsed() > delai) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

template <class T>
T Bloc(const QString& texte)
{
  T b;
  CrypterChaine(texte, b.FValeurCryptee.data(), int(b.FValeurCryptee.size()));
  return b;
}

void BM_OrdreClientServeur(benchmark::State& state)
{
  IPtr<IInterface> base(Nouveau<doubles_cs::TBaseUtilisateursEssai>()->AsIInterface());
  TSingletonDictionnaireExtensions::AjouterExtension(
      {IGestionNetBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID}, base.get());
  serveur::TUtilisateursServeur utilisateurs;
  utilisateurs.Ajouter(QStringLiteral("banc"), QStringLiteral("mot-de-passe"));
  serveur::TOptionsServeur options;
  options.Version = TypeVersion::Creer({1, 0, 0, 0});
  auto serveur = std::make_unique<serveur::TServeurKolvane>(options, std::move(utilisateurs));
  serveur->Demarrer();

  auto client = std::make_unique<TVhClientDonnees>();
  TMulticastEventsManager evenements;
  client->GestionnaireEvenements = &evenements;
  client->OnVerifierVersionServeur = TVhClient::TVerifierVersion::Fonction([](const TypeVersion&) { return true; });
  bool logue = false;
  client->SurReponseLogin = TVhClient::TTraitementReponseLogin::Fonction(
      [&](int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection, TypeResultatReponseLogin r) {
        logue = r == TypeResultatReponseLogin::LoginOk;
      });
  TGestionnaireInterlocuteurs* gestionnaire = InstallerGestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> interlocuteur;
  for (int32_t n : {1, InterlocuteurBaseUtilisateurs}) {
    IPtr<IInterlocuteur> i;
    CreerInterlocuteurServeur(n, {IPtr<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(client.get()))}, i,
                              &evenements, 0);
    gestionnaire->Ajouter({n}, i.get());
    if (n == 1) interlocuteur = i;
  }
  client->ConnecterA(QStringLiteral("127.0.0.1"), QString::number(serveur->Port()));
  if (!Attendre([&] {
        return client->ConnecteEnTcp() && client->IdentConnexion() != 0 && !client->VersionServeur().Numeros.empty();
      })) {
    state.SkipWithError("pas de connexion");
  } else {
    client->StatutDemande = TypeStatutConnection::DemandeModif;
    client->Identifier(client->IdentConnexion(), TypeModeDeLogin::ML_ModeAdministratif,
                       Bloc<TypeLoginCrypte>(QStringLiteral("banc")),
                       Bloc<TypeMotDePasseCrypte>(QStringLiteral("mot-de-passe")), Bloc<TypeLoginCrypte>({}),
                       Bloc<TypeMotDePasseCrypte>({}));
    if (!Attendre([&] { return logue; })) state.SkipWithError("pas de login");
  }
  if (logue) {
    for (auto _ : state) {
      TCommandeTestConnexion ordre(interlocuteur.get());
      ordre.SetTaille(int32_t(state.range(0)));
      IPtr<IResultat> r;
      ordre.Executer(nullptr, 0, r);
      if (r) {
        state.SkipWithError("échec de l'ordre");
        break;
      }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
  }
  interlocuteur.reset();
  RetirerGestionnaireInterlocuteurs();
  client.reset();
  serveur.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
}

void BM_TcpNu(benchmark::State& state)
{
  const qsizetype taille = qsizetype(state.range(0));
  QTcpServer ecoute;
  ecoute.listen(QHostAddress::LocalHost, 0);
  QTcpSocket* cote = nullptr;
  qsizetype recus = 0;
  const QByteArray reponse(TailleReponse, 'r');
  QObject::connect(&ecoute, &QTcpServer::newConnection, &ecoute, [&] {
    cote = ecoute.nextPendingConnection();
    QObject::connect(cote, &QTcpSocket::readyRead, cote, [&] {
      recus += cote->readAll().size();
      if (recus >= taille) {
        recus -= taille;
        cote->write(reponse);
      }
    });
  });
  QTcpSocket client;
  client.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  client.connectToHost(QHostAddress::LocalHost, ecoute.serverPort());
  if (!Attendre([&] { return cote && client.state() == QAbstractSocket::ConnectedState; })) {
    state.SkipWithError("pas de connexion");
    return;
  }
  cote->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  QByteArray parametre(taille, '\0');
  for (qsizetype i = 0; i < taille; ++i) parametre[i] = char(i * 31);
  qsizetype attendus = 0;
  QEventLoop boucle;
  QObject::connect(&client, &QTcpSocket::readyRead, &boucle, [&] {
    attendus -= client.readAll().size();
    if (attendus <= 0) boucle.quit();
  });
  for (auto _ : state) {
    attendus = TailleReponse;
    client.write(parametre);
    boucle.exec();
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}

BENCHMARK(BM_OrdreClientServeur)->Arg(1 << 10)->Arg(64 << 10)->UseRealTime();
BENCHMARK(BM_TcpNu)->Arg(1 << 10)->Arg(64 << 10)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
  return kol::ExecuterBancs(argc, argv);
}
