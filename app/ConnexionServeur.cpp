// kolvane --serveur <adresse>:<port> --utilisateur <login>: connects to a server without a screen, logs in with the
// password of the KOLVANE_MOT_DE_PASSE environment variable (never on the command line), sends a connection test
// order once logged in, prints what it got and leaves.
#include "core/object/Exception.h"
#include "core/object/Format.h"
#include "core/object/Ressources.h"
#include "net/client/ModuleConnexionClient.h"
#include "net/client/VhClient.h"
#include "net/remote/InterlocuteurServeur.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <cstdlib>
#include <functional>

namespace kol {

KOL_RS(Kolvane_RS_AdresseServeurIncorrecte_S, u"Adresse de serveur incorrecte : %s (attendu : adresse:port)");
KOL_RS(Kolvane_RS_MotDePasseAbsent, u"Le mot de passe est attendu dans la variable KOLVANE_MOT_DE_PASSE");
KOL_RS(Kolvane_RS_ConnexionImpossible_S, u"Connexion impossible au serveur %s");
KOL_RS(Kolvane_RS_PasDeReponseLogin, u"Le serveur n'a pas répondu à l'identification");
KOL_RS(Kolvane_RS_TestConnexion_DDS, u"Test de connexion : %d octets envoyés, réponse en %d ms : %s");
KOL_RS(Kolvane_RS_TestSansErreur, u"sans erreur");
KOL_RS(Kolvane_RS_Connecte_SDS, u"Connecté à %s, connexion n° %d, version du serveur %s");
KOL_RS(Kolvane_RS_ReponseIdentification_SDDD,
       u"Réponse à l'identification de %s : résultat %d, statut %d, utilisateur n° %d");

// Bytes carried by the connection test order.
constexpr int32_t TailleTestConnexion = 4096;

namespace {

// Runs the event loop until the condition holds or the delay (ms) has passed.
bool AttendreQue(const std::function<bool()>& condition, int delai)
{
  QElapsedTimer t;
  t.start();
  while (!condition() && t.elapsed() < delai) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return condition();
}

} // namespace

int ConnecterAuServeur(QTextStream& out, const QString& serveur, const QString& login)
{
  const qsizetype deuxPoints = serveur.lastIndexOf(QLatin1Char(':'));
  bool portLu = false;
  const uint port = deuxPoints > 0 ? serveur.mid(deuxPoints + 1).toUInt(&portLu) : 0;
  if (!portLu || port == 0 || port > 65535) throw Exception(Format(Kolvane_RS_AdresseServeurIncorrecte_S, {serveur}));
  const QString adresse = serveur.left(deuxPoints);
  const char* motDePasse = std::getenv("KOLVANE_MOT_DE_PASSE");
  if (!motDePasse) throw Exception(ChargerChaineRessource(Kolvane_RS_MotDePasseAbsent));

  TMulticastEventsManager evenements;
  TVhClientDonnees client;
  client.GestionnaireEvenements = &evenements;
  client.OnVerifierVersionServeur = TVhClient::TVerifierVersion::Fonction([](const TypeVersion&) { return true; });
  bool repondu = false;
  TypeStatutConnection statut{};
  TypeResultatReponseLogin resultat{};
  uint32_t utilisateur = 0;
  client.SurReponseLogin = TVhClient::TTraitementReponseLogin::Fonction(
      [&](int32_t, uint8_t, uint32_t u, uint32_t, TypeStatutConnection s, TypeResultatReponseLogin r) {
        repondu = true;
        statut = s;
        resultat = r;
        utilisateur = u;
      });

  // The interlocutors through which orders go, as the application makes them at start.
  CreerInterlocuteursClient(&client, &evenements);
  struct TFinInterlocuteurs {
    ~TFinInterlocuteurs() { RetirerGestionnaireInterlocuteurs(); }
  } finInterlocuteurs;

  client.ConnecterA(adresse, QString::number(port));
  if (!AttendreQue(
          [&] {
            return client.ConnecteEnTcp() && client.IdentConnexion() != 0 && !client.VersionServeur().Numeros.empty();
          },
          10000))
    throw Exception(Format(Kolvane_RS_ConnexionImpossible_S, {serveur}));
  out << Format(Kolvane_RS_Connecte_SDS, {serveur, client.IdentConnexion(), client.VersionServeur().EnChaine()})
      << "\n";

  client.StatutDemande = TypeStatutConnection::DemandeModif;
  client.Identifier(client.IdentConnexion(), TypeModeDeLogin::ML_ModeAdministratif, EcrireLoginCrypte(login),
                    EcrireMotDePasseCrypte(QString::fromUtf8(motDePasse)), EcrireLoginCrypte({}),
                    EcrireMotDePasseCrypte({}));
  if (!AttendreQue([&] { return repondu; }, 10000))
    throw Exception(ChargerChaineRessource(Kolvane_RS_PasDeReponseLogin));
  out << Format(Kolvane_RS_ReponseIdentification_SDDD, {login, int(resultat), int(statut), utilisateur}) << "\n";
  out.flush();
  bool accepte = resultat == TypeResultatReponseLogin::LoginOk;
  if (accepte) {
    IPtr<IInterlocuteur> interlocuteur;
    if (IPtr<IGestionnaireInterlocuteurs> g = GestionnaireInterlocuteurs())
      g->Chercher(InterlocuteursServeurClient[0], interlocuteur);
    TCommandeTestConnexion test(interlocuteur.get());
    test.SetTaille(TailleTestConnexion);
    IPtr<IResultat> reponse;
    QElapsedTimer duree;
    duree.start();
    QString issue;
    try {
      test.Executer(nullptr, 0, reponse);
      issue = reponse && reponse->EstErreur() ? reponse->Message() : ChargerChaineRessource(Kolvane_RS_TestSansErreur);
    } catch (const Exception& e) {
      issue = e.Message();
      accepte = false;
    }
    if (reponse && reponse->EstErreur()) accepte = false;
    out << Format(Kolvane_RS_TestConnexion_DDS, {test.NombreMots() * 4, int32_t(duree.elapsed()), issue}) << "\n";
    out.flush();
  }
  client.Deconnecter();
  AttendreQue([] { return false; }, 200);
  return accepte ? 0 : 1;
}

} // namespace kol
