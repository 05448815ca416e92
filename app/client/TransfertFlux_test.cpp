// Whole streams between the client's transfer manager and the stand-in server, both in this process, over 127.0.0.1.
#include "app/client/GestionnaireTransfertFluxClient.h"
#include "app/client/ServiceTransfertFlux.h"
#include "app/testing/ClientServeurEssai.h"
#include "core/object/Extensions.h"
#include "core/testing/Essais.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/client/VhClient.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include "net/remote/InterlocuteurServeur.h"
#include "net/testing/DoublesClientServeur.h"
#include "net/testing/ProgressionEssai.h"
#include "net/transfert/InfosFluxNetBaseProduit.h"
#include "net/transfert/InfosFluxParametresUtilisateur.h"
#include "net/transfert/InfosProductionFluxNetBase.h"
#include "server/serveur/ServeurKolvane.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::Attendre;
using kol::essai::MessageDe;
using kol::essai::TProgressionEssai;

namespace {

constexpr int32_t Lien = 1;

QByteArray Motif(qsizetype n, int graine = 0)
{
  QByteArray r(n, Qt::Uninitialized);
  for (qsizetype i = 0; i < n; ++i) r[i] = char(uint8_t((i + graine) * 31 + (i >> 11)));
  return r;
}

// The same pattern as the server's script streams.
QByteArray MotifServeur(qsizetype n)
{
  QByteArray r(n, Qt::Uninitialized);
  for (qsizetype i = 0; i < n; ++i) r[i] = char(uint8_t(i * 13 + 7));
  return r;
}

// One logged-in client of the server, with the service and the manager registered. The server serves raw streams of
// the size a request's base object asks through its fixture, and keeps what is uploaded under raw requests.
class TransfertFlux : public ::testing::Test {
protected:
  void SetUp() override
  {
    FServeur->Transferts().DeclarerProducteur(
        TInfosFlux::Classe(),
        [this](const TInfosFlux&, int32_t, QByteArray& octets, Possede<TInfosFlux>&) { octets = FAServir; });
    FServeur->Transferts().DeclarerConsommateur(
        TInfosFlux::Classe(),
        [this](const TInfosFlux&, int32_t, const QByteArray& octets) { FRecus.push_back(octets); });

    FService = Nouveau<TServiceTransfertFlux>();
    FService->DelaiMaxReponse = 1000;
    FGestionnaire = Nouveau<TGestionnaireTransfertFluxClient>();
    FGardes = {IPtr<IInterface>(FService->AsIInterface()), IPtr<IInterface>(FGestionnaire->AsIInterface())};
    TSingletonDictionnaireExtensions::AjouterExtension(IServiceTransfertFlux::IID, FService->AsIInterface());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireTransfertFluxClient::IID,
                                                       FGestionnaire->AsIInterface());
    ASSERT_TRUE(FMonde.Connecter());
  }
  void TearDown() override
  {
    for (const TGUID& g : {IServiceTransfertFlux::IID, IGestionnaireTransfertFluxClient::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(g);
  }

  static Possede<TInfosFlux> Brut()
  {
    Possede<TInfosFlux> i(Nouveau<TInfosFlux>());
    i->SetFluxBrut(true);
    return i;
  }
  QByteArray Recevoir(TInfosFlux& infos, IProgression* progression = nullptr)
  {
    Possede<TInfosFlux> reponse;
    QByteArray octets;
    FGestionnaire->RecevoirFlux(&infos, Lien, 0, progression, reponse, octets);
    FReponse = std::move(reponse);
    return octets;
  }
  void Emettre(TInfosFlux& infos, const QByteArray& octets, IProgression* progression = nullptr)
  {
    QBuffer flux;
    flux.setData(octets);
    flux.open(QIODevice::ReadOnly);
    // Read from its start whatever its position.
    flux.seek(octets.size() / 2);
    FGestionnaire->EmettreFlux(&infos, Lien, 0, progression, &flux);
  }
  void Malfacon(serveur::TypeMalfacon genre, uint32_t valeur = 0)
  {
    serveur::TMalfacon m;
    m.Genre = genre;
    m.Valeur = valeur;
    FServeur->Script.Ajouter(m);
  }
  // The server holds no transfer any more.
  bool ServeurLibere()
  {
    return Attendre([&] { return FServeur->Transferts().NombreTransferts() == 0; });
  }
  void Bloque(bool envoi);

  essai::TClientServeurEssai FMonde;
  serveur::TServeurKolvane* FServeur = FMonde.Serveur.get();
  TVhClientDonnees* FClient = FMonde.Client.get();
  TServiceTransfertFlux* FService = nullptr;
  TGestionnaireTransfertFluxClient* FGestionnaire = nullptr;
  std::vector<IPtr<IInterface>> FGardes;
  QByteArray FAServir;
  std::vector<QByteArray> FRecus;
  Possede<TInfosFlux> FReponse;
};

const qsizetype Tailles[] = {0, 1, 65536, 65537, 3 << 20};

// The gauge's moves for a raw stream of n bytes in pieces of 64 KiB: 0, then the end of each piece.
std::vector<int64_t> Positions(qsizetype n)
{
  std::vector<int64_t> r{0};
  for (int64_t p = 65536; p < n; p += 65536) r.push_back(p);
  if (n > 0) r.push_back(n);
  return r;
}

TEST_F(TransfertFlux, TelechargementsBruts)
{
  for (qsizetype n : Tailles) {
    SCOPED_TRACE(n);
    FAServir = Motif(n);
    auto infos = Brut();
    TProgressionEssai progression;
    EXPECT_EQ(Recevoir(*infos, &progression), FAServir);
    EXPECT_FALSE(FReponse);
    EXPECT_EQ(progression.Textes, (QStringList{u"Initialisation du transfert ..."_qs, u"Transfert en cours ..."_qs}));
    EXPECT_EQ(progression.Maximums, std::vector<int64_t>{n});
    EXPECT_EQ(progression.Positions, Positions(n));
    EXPECT_TRUE(ServeurLibere());
  }
}

TEST_F(TransfertFlux, EnvoisBruts)
{
  for (qsizetype n : Tailles) {
    SCOPED_TRACE(n);
    FRecus.clear();
    auto infos = Brut();
    TProgressionEssai progression;
    Emettre(*infos, Motif(n, 3), &progression);
    ASSERT_EQ(FRecus.size(), 1u);
    EXPECT_EQ(FRecus[0], Motif(n, 3));
    EXPECT_EQ(progression.Textes, QStringList{u"Transfert en cours ..."_qs});
    EXPECT_EQ(progression.Maximums, std::vector<int64_t>{n});
    EXPECT_EQ(progression.Positions, Positions(n));
    EXPECT_TRUE(ServeurLibere());
  }
}

TEST_F(TransfertFlux, ParametresUtilisateurCompressesAllerEtRetour)
{
  TInfosFluxParametresUtilisateur infos;
  infos.GenreUtilisateur = 1;
  infos.IdentUtilisateur = 12;
  infos.GenreBaseDemandee = TypeGenreBaseDemandee::GBD_BasePubliee;
  // Nothing kept yet: an empty stream, which still travels as zlib.
  EXPECT_TRUE(Recevoir(infos).isEmpty());
  for (qsizetype n : {qsizetype(0), qsizetype(3 << 20)}) {
    const QByteArray parametres = Motif(n, 5);
    TProgressionEssai progression;
    Emettre(infos, parametres, &progression);
    EXPECT_EQ(progression.Textes, QStringList{u"Transfert des paramètres utilisateur en cours ..."_qs});
    // What travels is compressed: the gauge's maximum is far below the bytes given.
    ASSERT_EQ(progression.Maximums.size(), 1u);
    EXPECT_LT(progression.Maximums[0], n / 2 + 16);
    EXPECT_EQ(Recevoir(infos), parametres) << n;
  }
  // Another user has none.
  infos.IdentUtilisateur = 13;
  EXPECT_TRUE(Recevoir(infos).isEmpty());
  EXPECT_TRUE(ServeurLibere());
}

TEST_F(TransfertFlux, DemandeDeBaseAvecEmpreintes)
{
  TInfosProductionFluxNetBase demande;
  demande.Empreintes = Motif(40);
  demande.Textes = {u"ELEVES"_qs, u"NOTES"_qs};
  FServeur->Transferts().DeclarerProducteur(
      TInfosProductionFluxNetBase::Classe(),
      [&](const TInfosFlux& d, int32_t ident, QByteArray& octets, Possede<TInfosFlux>& reponse) {
        const auto& p = static_cast<const TInfosProductionFluxNetBase&>(d);
        EXPECT_EQ(p.Empreintes, demande.Empreintes);
        EXPECT_EQ(p.Textes, demande.Textes);
        EXPECT_EQ(ident, FClient->IdentConnexion());
        octets = Motif(200000, 9);
        auto* r = Nouveau<TInfosFluxNetBaseProduit>();
        r->Texte = u"Base publiée"_qs;
        r->FluxMinimal = true;
        reponse.reset(r);
      });
  TProgressionEssai progression;
  EXPECT_EQ(Recevoir(demande, &progression), Motif(200000, 9));
  EXPECT_EQ(progression.Textes[1], u"Transfert de la base en cours ..."_qs);
  auto* r = dynamic_cast<TInfosFluxNetBaseProduit*>(FReponse.get());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Texte, u"Base publiée"_qs);
  EXPECT_TRUE(r->FluxMinimal);
}

TEST_F(TransfertFlux, ServeurFautif)
{
  using M = serveur::TypeMalfacon;
  struct Cas {
    const char* nom;
    M malfacon;
    uint32_t valeur;
    bool brut;
    QByteArray attendu;  // when it succeeds
    const char* message; // when it fails
  };
  const Cas cas[] = {
      {"annonce 0 octet", M::FluxAnnonce, 0, true, QByteArray(), nullptr},
      {"annonce 0 octet compressé", M::FluxAnnonce, 0, false, QByteArray(), nullptr},
      {"annonce 65537 octets", M::FluxAnnonce, 65537, true, MotifServeur(65537), nullptr},
      {"annonce 65537 octets qui ne sont pas du zlib",
       M::FluxAnnonce,
       65537,
       false,
       {},
       "Erreur de décompression du flux (-3)"},
      {"morceau trop court",
       M::FluxCourt,
       1,
       true,
       {},
       "Transfert de flux incorrect : 65535 octets reçus au lieu de 65536"},
      {"morceau vide", M::FluxCourt, 65536, true, {}, "Transfert de flux incorrect : 0 octets reçus au lieu de 65536"},
      {"morceau trop long",
       M::FluxLong,
       1,
       true,
       {},
       "Transfert de flux incorrect : 65537 octets reçus au lieu de 65536"},
  };
  FAServir = Motif(200000);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Malfacon(c.malfacon, c.valeur);
    Possede<TInfosFlux> infos(Nouveau<TInfosFluxParametresUtilisateur>());
    if (c.brut) infos = Brut();
    QByteArray octets;
    const QString m = MessageDe([&] { octets = Recevoir(*infos); });
    EXPECT_EQ(m, c.message ? QString::fromUtf8(c.message) : u"pas d'exception"_qs);
    if (!c.message) {
      EXPECT_EQ(octets, c.attendu);
    }
    // Whatever happened, the server was told and let the stream go; the link goes on.
    EXPECT_TRUE(ServeurLibere());
    EXPECT_TRUE(FServeur->Script.Vide());
    auto brut = Brut();
    EXPECT_EQ(Recevoir(*brut), FAServir);
  }
}

// The piece is never answered: the wait ends at the limit, and the link with it.
void TransfertFlux::Bloque(bool envoi)
{
  FAServir = Motif(100000);
  Malfacon(serveur::TypeMalfacon::FluxBloque);
  auto infos = Brut();
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(MessageDe([&] { envoi ? Emettre(*infos, FAServir) : (void)Recevoir(*infos); }),
            u"Pas de réponse du serveur depuis 1 s pendant le transfert de flux"_qs);
  EXPECT_LT(t.elapsed(), 5000);
  EXPECT_FALSE(FClient->TcpActif());
  EXPECT_TRUE(ServeurLibere());
}

TEST_F(TransfertFlux, TelechargementBloque)
{
  Bloque(false);
}

TEST_F(TransfertFlux, EnvoiBloque)
{
  Bloque(true);
}

TEST_F(TransfertFlux, RefusDuServeur)
{
  // An upload nobody takes, and one the server cannot hold, are refused before any piece.
  TInfosExploitationFluxNetBase inconnu;
  EXPECT_EQ(MessageDe([&] { Emettre(inconnu, Motif(10)); }),
            u"Aucun flux ne répond à la demande TInfosExploitationFluxNetBase"_qs);
  EXPECT_EQ(MessageDe([&] { (void)Recevoir(inconnu); }),
            u"Aucun flux ne répond à la demande TInfosExploitationFluxNetBase"_qs);
  FServeur->Transferts().TailleMaxRecue = 100;
  auto brut = Brut();
  EXPECT_EQ(MessageDe([&] { Emettre(*brut, Motif(101)); }), u"Taille de flux refusée : 101 octets"_qs);
  EXPECT_TRUE(ServeurLibere());
  EXPECT_TRUE(FRecus.empty());
}

TEST_F(TransfertFlux, ClientQuiMentSurLaTaille)
{
  // The commands one by one, as a faulty client would send them.
  auto infos = Brut();
  auto envoyer = [&](int64_t annonce, const QByteArray& octets, qint64 depart = 0) {
    TypeInfosTransfert t;
    t.Taille = annonce;
    FService->EnvoyerInfosFlux(infos.get(), Lien, 0, t);
    QBuffer flux;
    flux.setData(octets);
    flux.open(QIODevice::ReadOnly);
    flux.seek(depart);
    const QString m = MessageDe([&] {
      FService->EnvoyerFlux(Lien, 0, t.IdentTransfert, 65536, &flux);
      FService->SignalerFinTransfert(Lien, 0, t.IdentTransfert, true);
    });
    // Releases what a refused piece left; an end already taken is unknown by now.
    MessageDe([&] { FService->SignalerFinTransfert(Lien, 0, t.IdentTransfert, false); });
    return m;
  };
  EXPECT_EQ(envoyer(10, Motif(5)), u"Flux incomplet : 5 octets reçus sur 10 annoncés"_qs);
  EXPECT_EQ(envoyer(4, Motif(5)), u"Morceau hors du flux : 5 octets en position 0 d'un flux de 4 octets"_qs);
  EXPECT_EQ(envoyer(10, Motif(5), 2), u"Morceau hors du flux : 3 octets en position 2 d'un flux de 10 octets"_qs);
  EXPECT_TRUE(FRecus.empty());
  // A transfer that never was, or one ended already.
  EXPECT_EQ(MessageDe([&] { FService->SignalerFinTransfert(Lien, 0, 999, true); }),
            u"Transfert de flux 999 inconnu"_qs);
  EXPECT_TRUE(ServeurLibere());
}

TEST_F(TransfertFlux, DecompressionPlafonnee)
{
  TInfosFluxParametresUtilisateur infos;
  Emettre(infos, QByteArray(1 << 20, 'a'));
  FGestionnaire->TailleMaxDecompressee = 1000;
  EXPECT_EQ(MessageDe([&] { (void)Recevoir(infos); }), u"Le flux décompressé dépasse 1000 octets"_qs);
  EXPECT_TRUE(ServeurLibere());
}

TEST_F(TransfertFlux, SansLienNiService)
{
  auto infos = Brut();
  Possede<TInfosFlux> reponse;
  QByteArray octets;
  EXPECT_EQ(MessageDe([&] { FGestionnaire->RecevoirFlux(infos.get(), 9, 0, nullptr, reponse, octets); }),
            u"Aucune connexion n° 9 pour le transfert de flux"_qs);
  TSingletonDictionnaireExtensions::SupprimerExtension(IServiceTransfertFlux::IID);
  EXPECT_EQ(MessageDe([&] { FGestionnaire->RecevoirFlux(infos.get(), Lien, 0, nullptr, reponse, octets); }),
            u"Erreur interne : Pas de service de transfert de flux"_qs);
}

TEST_F(TransfertFlux, ConnexionFermeeLibereSesTransferts)
{
  FAServir = Motif(10);
  auto infos = Brut();
  TypeInfosTransfert t;
  Possede<TInfosFlux> reponse;
  FService->DemanderInfosFlux(infos.get(), Lien, 0, reponse, t);
  EXPECT_EQ(FServeur->Transferts().NombreTransferts(), 1);
  FClient->Desactiver(0, TVhClientServeur::TransportTcp, true);
  EXPECT_TRUE(ServeurLibere());
}

} // namespace
