// A whole stream downloaded through the client's transfer manager from the stand-in server on the loopback (logged
// in, so over the enciphered channel, in pieces of 64 KiB each a synchronous round trip), for 1 MB and 50 MB, raw
// and compressed, beside a bare TCP copy of the same bytes between two sockets of this thread.
#include "bench/Demarrage.h"
#include "Demarrage.h"
#include "app/client/GestionnaireTransfertFluxClient.h"
#include "app/client/ServiceTransfertFlux.h"
#include "core/object/Extensions.h"
#include "core/object/Modules.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/client/VhClient.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include "net/remote/InterlocuteurServeur.h"
#include "net/testing/DoublesClientServeur.h"
#include "net/transfert/InfosProductionFluxNetBase.h"
#include "server/serveur/ServeurKolvane.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace kol;

namespace {

// Half text, half counters: compresses the way school data does, neither all zeros nor noise.
QByteArray Donnees(int64_t taille)
{
  QByteArray o(qsizetype(taille), '\0');
  static const char texte[] = "Dupont Élodie 6ème B Mathématiques 14,5 ";
  for (qsizetype i = 0; i < o.size(); ++i) o[i] = (i / 64) % 2 ? texte[i % (sizeof texte - 1)] : char(i * 31);
  return o;
}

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

// The server serving the bytes under raw and compressed requests, and a logged-in client with its transfer manager.
struct TBancTransfert {
  IPtr<IInterface> Base{Nouveau<doubles_cs::TBaseUtilisateursEssai>()->AsIInterface()};
  std::unique_ptr<serveur::TServeurKolvane> Serveur;
  TMulticastEventsManager Evenements;
  std::unique_ptr<TVhClientDonnees> Client;
  IPtr<IInterface> Service{Nouveau<TServiceTransfertFlux>()->AsIInterface()};
  TGestionnaireTransfertFluxClient* Gestionnaire = Nouveau<TGestionnaireTransfertFluxClient>();
  IPtr<IInterface> GardeGestionnaire{Gestionnaire->AsIInterface()};
  QByteArray Octets;
  bool Logue = false;

  explicit TBancTransfert(int64_t taille) : Octets(Donnees(taille))
  {
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionNetBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID}, Base.get());
    TSingletonDictionnaireExtensions::AjouterExtension(IServiceTransfertFlux::IID, Service.get());
    serveur::TUtilisateursServeur utilisateurs;
    utilisateurs.Ajouter(QStringLiteral("banc"), QStringLiteral("mot-de-passe"));
    serveur::TOptionsServeur options;
    options.Version = TypeVersion::Creer({1, 0, 0, 0});
    Serveur = std::make_unique<serveur::TServeurKolvane>(options, std::move(utilisateurs));
    Serveur->Demarrer();
    auto producteur = [this](const TInfosFlux&, int32_t, QByteArray& octets, Possede<TInfosFlux>&) { octets = Octets; };
    Serveur->Transferts().DeclarerProducteur(TInfosFlux::Classe(), producteur);
    Serveur->Transferts().DeclarerProducteur(TInfosProductionFluxNetBase::Classe(), producteur);
    Client = std::make_unique<TVhClientDonnees>();
    Client->GestionnaireEvenements = &Evenements;
    Client->OnVerifierVersionServeur = TVhClient::TVerifierVersion::Fonction([](const TypeVersion&) { return true; });
    Client->SurReponseLogin = TVhClient::TTraitementReponseLogin::Fonction(
        [this](int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection, TypeResultatReponseLogin r) {
          Logue = r == TypeResultatReponseLogin::LoginOk;
        });
    TGestionnaireInterlocuteurs* gestionnaire = InstallerGestionnaireInterlocuteurs();
    for (int32_t n : {1, InterlocuteurBaseUtilisateurs}) {
      IPtr<IInterlocuteur> i;
      CreerInterlocuteurServeur(n, {IPtr<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(Client.get()))}, i,
                                &Evenements, 0);
      gestionnaire->Ajouter({n}, i.get());
    }
    Client->ConnecterA(QStringLiteral("127.0.0.1"), QString::number(Serveur->Port()));
    if (!Attendre([&] {
          return Client->ConnecteEnTcp() && Client->IdentConnexion() != 0 && !Client->VersionServeur().Numeros.empty();
        }))
      return;
    Client->StatutDemande = TypeStatutConnection::DemandeModif;
    Client->Identifier(
        Client->IdentConnexion(), TypeModeDeLogin::ML_ModeAdministratif, EcrireLoginCrypte(QStringLiteral("banc")),
        EcrireMotDePasseCrypte(QStringLiteral("mot-de-passe")), EcrireLoginCrypte({}), EcrireMotDePasseCrypte({}));
    Attendre([&] { return Logue; });
  }
  ~TBancTransfert()
  {
    RetirerGestionnaireInterlocuteurs();
    Client.reset();
    Serveur.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TSingletonDictionnaireExtensions::SupprimerExtension(IServiceTransfertFlux::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
  }
};

void BM_Transfert(benchmark::State& state, int64_t taille, bool brut)
{
  TBancTransfert banc(taille);
  if (!banc.Logue) {
    state.SkipWithError("pas de login");
    return;
  }
  Possede<TInfosFlux> infos(brut ? Nouveau<TInfosFlux>() : Nouveau<TInfosProductionFluxNetBase>());
  infos->SetFluxBrut(brut);
  for (auto _ : state) {
    Possede<TInfosFlux> reponse;
    QByteArray octets;
    banc.Gestionnaire->RecevoirFlux(infos.get(), 1, 0, nullptr, reponse, octets);
    if (octets.size() != taille) {
      state.SkipWithError("flux incomplet");
      break;
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * taille);
}

// The same bytes written to one end of a loopback connection and read from the other, both ends non-blocking in
// this thread: what the kernel allows. Read into a buffer used again (the wire alone), or into fresh memory of the
// stream's size, as a transfer's bytes end (the wire and the first touch of every page).
void BM_CopieTcpNue(benchmark::State& state, int64_t taille, bool memoireNeuve)
{
  const QByteArray octets = Donnees(taille);
  const int ecoute = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t longueur = sizeof adresse;
  ::bind(ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
  ::listen(ecoute, 1);
  ::getsockname(ecoute, reinterpret_cast<sockaddr*>(&adresse), &longueur);
  const int emetteur = ::socket(AF_INET, SOCK_STREAM, 0);
  if (::connect(emetteur, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0) {
    state.SkipWithError("pas de connexion");
    return;
  }
  const int recepteur = ::accept(ecoute, nullptr, nullptr);
  for (int s : {emetteur, recepteur}) ::fcntl(s, F_SETFL, ::fcntl(s, F_GETFL) | O_NONBLOCK);
  QByteArray tampon(1 << 20, Qt::Uninitialized);
  for (auto _ : state) {
    QByteArray recu;
    if (memoireNeuve) recu.resize(qsizetype(taille));
    int64_t envoyes = 0, recus = 0;
    while (recus < taille) {
      if (envoyes < taille) {
        const ssize_t n = ::send(emetteur, octets.constData() + envoyes, size_t(taille - envoyes), 0);
        if (n > 0) envoyes += n;
      }
      const ssize_t m = memoireNeuve ? ::recv(recepteur, recu.data() + recus, size_t(taille - recus), 0)
                                     : ::recv(recepteur, tampon.data(), size_t(tampon.size()), 0);
      if (m > 0) {
        recus += m;
      } else if (envoyes >= taille) {
        pollfd p{recepteur, POLLIN, 0};
        ::poll(&p, 1, 100);
      }
    }
    benchmark::DoNotOptimize(memoireNeuve ? recu.data() : tampon.data());
  }
  for (int s : {emetteur, recepteur, ecoute}) ::close(s);
  state.SetBytesProcessed(int64_t(state.iterations()) * taille);
}

// One operation per size and form, the transfer beside the bare copy (scripts/bench pairs them by operation).
#define KOL_REFERENCES(nom, taille)                                                                                    \
  BENCHMARK_CAPTURE(BM_CopieTcpNue, tcp, taille, false)->Name(nom "/tcp");                                             \
  BENCHMARK_CAPTURE(BM_CopieTcpNue, tcpalloue, taille, true)->Name(nom "/tcpalloue")
#define KOL_TRANSFERT(nom, taille)                                                                                     \
  BENCHMARK_CAPTURE(BM_Transfert, brut, taille, true)->Name("Transfert" nom "/projet");                                \
  KOL_REFERENCES("Transfert" nom, taille);                                                                             \
  BENCHMARK_CAPTURE(BM_Transfert, zlib, taille, false)->Name("TransfertZlib" nom "/projet");                           \
  KOL_REFERENCES("TransfertZlib" nom, taille)
KOL_TRANSFERT("1M", 1 << 20);
KOL_TRANSFERT("50M", 50 << 20);

} // namespace

int main(int argc, char** argv)
{
  return kol::ExecuterBancs(argc, argv);
}
