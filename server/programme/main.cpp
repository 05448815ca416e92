// kolvane-serveur: the stand-in server. Listens on 127.0.0.1 (or --adresse) on the port given, or one the system
// gives, and prints "port <n>". Users come from --utilisateurs, or are generated and printed once. With --demo it
// first builds a demo school and prints its summary. It keeps the messages left for users until they log in.
#include "core/object/Demarrage.h"
#include "core/object/Exception.h"
#include "core/object/Format.h"
#include "core/text/Programme.h"
#include "core/object/Ressources.h"
#include "net/ModulesNet.h"
#include "server/demo/EcoleDemo.h"
#include "server/serveur/MessagesALireServeur.h"
#include "server/serveur/ResumeEcole.h"
#include "server/serveur/ServeurKolvane.h"
#include "data/base/BaseXiKol.h"
#include <QElapsedTimer>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace kol {

KOL_RS(KolvaneServeur_RS_OptionPort, u"Port TCP et UDP (0 : au choix du système).");
KOL_RS(KolvaneServeur_RS_OptionAdresse, u"Adresse d'écoute TCP.");
KOL_RS(KolvaneServeur_RS_OptionUtilisateurs, u"Fichier des utilisateurs, une ligne \"login:mot de passe\".");
KOL_RS(KolvaneServeur_RS_OptionScript, u"Script de malfaçons, une par ligne.");
KOL_RS(KolvaneServeur_RS_OptionVersion, u"Version annoncée de la base.");
KOL_RS(KolvaneServeur_RS_OptionFichier, u"Nom de la base annoncée.");
KOL_RS(KolvaneServeur_RS_PortIncorrect_S, u"Port incorrect : %s");
KOL_RS(KolvaneServeur_RS_VersionIncorrecte_S, u"Version incorrecte : %s");
KOL_RS(KolvaneServeur_RS_SignauxIndisponibles, u"Impossible d'attendre les signaux d'arrêt");
KOL_RS(KolvaneServeur_RS_OptionDemo, u"École de démonstration à construire : minimale, lycée ou cité.");
KOL_RS(KolvaneServeur_RS_EcoleInconnue_S, u"École de démonstration inconnue : %s");
KOL_RS(KolvaneServeur_RS_Generation_SD, u"École de démonstration « %s » construite en %d ms");
KOL_RS(KolvaneServeur_RS_EcoleNonPubliee,
       u"L'école n'est pas publiée : les tables scolaires n'ont pas encore de forme réseau");
} // namespace kol

using namespace kol;
using namespace kol::serveur;

namespace {

int TubeSignal[2] = {-1, -1};

void SurSignal(int)
{
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(TubeSignal[1], &c, 1);
}

// A stop asked for at any time ends the loop, or keeps it from starting.
void AttendreSignauxArret(QSocketNotifier& notificateur)
{
  QObject::connect(&notificateur, &QSocketNotifier::activated, QCoreApplication::instance(), [] {
    char c;
    [[maybe_unused]] const ssize_t n = ::read(TubeSignal[0], &c, 1);
    QCoreApplication::quit();
  });
  std::signal(SIGINT, SurSignal);
  std::signal(SIGTERM, SurSignal);
}

TypeVersion LireVersion(const QString& texte)
{
  TypeVersion v;
  for (const QString& n : texte.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
    bool ok = false;
    const uint32_t x = n.toUInt(&ok);
    if (!ok || x > 255) throw Exception(Format(KolvaneServeur_RS_VersionIncorrecte_S, {texte}));
    v.Numeros.push_back(uint8_t(x));
  }
  return v;
}

struct TLigneDeCommande {
  QCommandLineParser Options;
  QCommandLineOption Aide = Options.addHelpOption();
  QCommandLineOption Port{QStringLiteral("port"), ChargerChaineRessource(KolvaneServeur_RS_OptionPort),
                          QStringLiteral("port"), QStringLiteral("0")};
  QCommandLineOption Adresse{QStringLiteral("adresse"), ChargerChaineRessource(KolvaneServeur_RS_OptionAdresse),
                             QStringLiteral("adresse"), QStringLiteral("127.0.0.1")};
  QCommandLineOption Utilisateurs{QStringLiteral("utilisateurs"),
                                  ChargerChaineRessource(KolvaneServeur_RS_OptionUtilisateurs),
                                  QStringLiteral("fichier")};
  QCommandLineOption Script{QStringLiteral("script"), ChargerChaineRessource(KolvaneServeur_RS_OptionScript),
                            QStringLiteral("fichier")};
  QCommandLineOption Version{QStringLiteral("version-base"), ChargerChaineRessource(KolvaneServeur_RS_OptionVersion),
                             QStringLiteral("version"), QStringLiteral("0.0.0.0")};
  QCommandLineOption Fichier{QStringLiteral("fichier"), ChargerChaineRessource(KolvaneServeur_RS_OptionFichier),
                             QStringLiteral("nom"), QStringLiteral("Kolvane")};
  QCommandLineOption Demo{QStringLiteral("demo"), ChargerChaineRessource(KolvaneServeur_RS_OptionDemo),
                          QStringLiteral("école")};

  explicit TLigneDeCommande(const QStringList& arguments)
  {
    AnalyserLigneDeCommande(Options, {Port, Adresse, Utilisateurs, Script, Version, Fichier, Demo}, arguments);
  }

  TOptionsServeur OptionsServeur() const
  {
    TOptionsServeur o;
    bool ok = false;
    const uint32_t p = Options.value(Port).toUInt(&ok);
    if (!ok || p > 65535) throw Exception(Format(KolvaneServeur_RS_PortIncorrect_S, {Options.value(Port)}));
    o.Port = uint16_t(p);
    o.Adresse = Options.value(Adresse);
    o.Version = LireVersion(Options.value(Version));
    o.NomFichier = Options.value(Fichier);
    return o;
  }
};

int Servir(const QStringList& arguments)
{
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, TubeSignal) != 0)
    throw Exception(ChargerChaineRessource(KolvaneServeur_RS_SignauxIndisponibles));
  QSocketNotifier notificateur(TubeSignal[0], QSocketNotifier::Read);
  AttendreSignauxArret(notificateur);

  const TLigneDeCommande ligne(arguments);
  QTextStream out(stdout);
  QTextStream err(stderr);
  if (ligne.Options.isSet(ligne.Aide)) {
    out << ligne.Options.helpText();
    return 0;
  }
  const TOptionsServeur options = ligne.OptionsServeur();
  // The school is held, not served: what it holds is printed.
  std::unique_ptr<TBaseXiKol> ecole;
  if (ligne.Options.isSet(ligne.Demo)) {
    demo::TypeEcoleDemo genre{};
    if (!demo::EcoleDemoDepuisNom(ligne.Options.value(ligne.Demo), genre))
      throw Exception(Format(KolvaneServeur_RS_EcoleInconnue_S, {ligne.Options.value(ligne.Demo)}));
    QElapsedTimer chrono;
    chrono.start();
    ecole = demo::CreerEcoleDemo(genre, 2026, 1);
    out << Format(KolvaneServeur_RS_Generation_SD, {demo::NomEcoleDemo(genre), int64_t(chrono.elapsed())}) << '\n';
    for (const QString& l : ResumeEcole(*ecole)) out << l << '\n';
    out << ChargerChaineRessource(KolvaneServeur_RS_EcoleNonPubliee) << '\n';
    out.flush();
  }
  TUtilisateursServeur base;
  if (ligne.Options.isSet(ligne.Utilisateurs)) {
    base = TUtilisateursServeur::DepuisFichier(ligne.Options.value(ligne.Utilisateurs));
  } else {
    base = TUtilisateursServeur::Generer({QStringLiteral("administrateur"), QStringLiteral("professeur")});
    // Shown once: nothing else keeps them.
    for (const TUtilisateurServeur& u : base.Liste()) out << "utilisateur " << u.Login << ' ' << u.MotDePasse << '\n';
  }
  TServeurKolvane serveur(options, std::move(base));
  if (ligne.Options.isSet(ligne.Script))
    serveur.Script = TScriptServeur::DepuisFichier(ligne.Options.value(ligne.Script));
  serveur.Journal = [&err](const QString& texte) {
    err << texte << '\n';
    err.flush();
  };
  TServiceMessagesALireServeur* messages = Nouveau<TServiceMessagesALireServeur>();
  const IPtr<IServiceMessagesALire> refMessages(messages);
  messages->Offrir(serveur);
  serveur.Demarrer();
  out << "port " << serveur.Port() << '\n';
  out.flush();

  QCoreApplication::exec();
  serveur.Arreter();
  // What is pending goes without waiting for more: the notices were flushed as the connections closed.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  return 0;
}

} // namespace

int main(int argc, char** argv)
{
  return ExecuterProgramme([&] {
    const TDemarrage demarrage(argc, argv, ModulesCoreEtNet());
    return Servir(demarrage.Application().arguments());
  });
}
