// kolvane-serveur: the stand-in server. Listens on 127.0.0.1 (or --adresse) on the port given, or one the system
// gives, and prints "port <n>". Users come from --utilisateurs, or are generated and printed once.
#include "core/object/Exception.h"
#include "core/object/Modules.h"
#include "core/object/Format.h"
#include "core/object/Ressources.h"
#include "net/ModulesNet.h"
#include "server/serveur/ServeurKolvane.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QSocketNotifier>
#include <QTextStream>
#include <clocale>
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

} // namespace

int main(int argc, char** argv)
{
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_NUMERIC, "C");
  QCoreApplication app(argc, argv);
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  InitialiserModulesCoreEtNet();
  QTextStream out(stdout);
  QTextStream err(stderr);
  int r = 0;
  try {
    // A stop asked for at any time ends the loop, or keeps it from starting.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, TubeSignal) != 0) throw Exception(ChargerChaineRessource(KolvaneServeur_RS_SignauxIndisponibles));
    QSocketNotifier notificateur(TubeSignal[0], QSocketNotifier::Read);
    QObject::connect(&notificateur, &QSocketNotifier::activated, &app, [&] {
      char c;
      [[maybe_unused]] const ssize_t n = ::read(TubeSignal[0], &c, 1);
      QCoreApplication::quit();
    });
    std::signal(SIGINT, SurSignal);
    std::signal(SIGTERM, SurSignal);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), ChargerChaineRessource(KolvaneServeur_RS_OptionPort),
                                  QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption adresse(QStringLiteral("adresse"), ChargerChaineRessource(KolvaneServeur_RS_OptionAdresse),
                                     QStringLiteral("adresse"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption utilisateurs(QStringLiteral("utilisateurs"),
                                          ChargerChaineRessource(KolvaneServeur_RS_OptionUtilisateurs),
                                          QStringLiteral("fichier"));
    const QCommandLineOption script(QStringLiteral("script"), ChargerChaineRessource(KolvaneServeur_RS_OptionScript),
                                    QStringLiteral("fichier"));
    const QCommandLineOption version(QStringLiteral("version-base"), ChargerChaineRessource(KolvaneServeur_RS_OptionVersion),
                                     QStringLiteral("version"), QStringLiteral("0.0.0.0"));
    const QCommandLineOption fichier(QStringLiteral("fichier"), ChargerChaineRessource(KolvaneServeur_RS_OptionFichier),
                                     QStringLiteral("nom"), QStringLiteral("Kolvane"));
    options.addOptions({port, adresse, utilisateurs, script, version, fichier});
    options.process(app);

    TOptionsServeur o;
    bool ok = false;
    const uint32_t p = options.value(port).toUInt(&ok);
    if (!ok || p > 65535)
      throw Exception(Format(KolvaneServeur_RS_PortIncorrect_S, {options.value(port)}));
    o.Port = uint16_t(p);
    o.Adresse = options.value(adresse);
    o.Version = LireVersion(options.value(version));
    o.NomFichier = options.value(fichier);
    TUtilisateursServeur base;
    if (options.isSet(utilisateurs)) {
      base = TUtilisateursServeur::DepuisFichier(options.value(utilisateurs));
    } else {
      base = TUtilisateursServeur::Generer({QStringLiteral("administrateur"), QStringLiteral("professeur")});
      // Shown once: nothing else keeps them.
      for (const TUtilisateurServeur& u : base.Liste()) out << "utilisateur " << u.Login << ' ' << u.MotDePasse << '\n';
    }
    TServeurKolvane serveur(o, std::move(base));
    if (options.isSet(script)) serveur.Script = TScriptServeur::DepuisFichier(options.value(script));
    serveur.Journal = [&err](const QString& ligne) {
      err << ligne << '\n';
      err.flush();
    };
    serveur.Demarrer();
    out << "port " << serveur.Port() << '\n';
    out.flush();

    app.exec();
    serveur.Arreter();
    // Lets the disconnection notices go out before the sockets close.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
  } catch (const Exception& e) {
    out.flush();
    err << e.Message() << '\n';
    r = 1;
  }
  FinaliserModules();
  return r;
}
