// kolvane: the client program. Given a server's address and TCP port it goes through the connection road to the
// server's base, logged in from the environment, sums it up and logs out; --demo builds a demo school here and sums it
// up. It also logs in to a server for a connection test only (--serveur), or reads files written by the binary
// formatters and prints their objects as a tree; without a file it writes an example and reads it.
#include "app/ModulesApp.h"
#include "app/application/ApplicationClient.h"
#include "app/application/ServiceNT.h"
#include "app/programme/ProgrammeClient.h"
#include "core/object/Demarrage.h"
#include "core/object/Exception.h"
#include "core/serial/FSComplet.h"
#include "core/serial/Resultat.h"
#include "core/object/Format.h"
#include "core/text/Programme.h"
#include "core/object/Ressources.h"
#include "net/format/BinaryFormatter.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QTextStream>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kol {

int ConnecterAuServeur(QTextStream& out, const QString& serveur, const QString& login);

KOL_RS(Kolvane_RS_OptionServeur, u"Serveur à joindre, adresse:port.");
KOL_RS(Kolvane_RS_OptionUtilisateur, u"Utilisateur qui se connecte, son mot de passe dans KOLVANE_MOT_DE_PASSE.");
KOL_RS(Kolvane_RS_OptionTailles, u"Fichiers écrits sous la forme avec tailles.");
KOL_RS(Kolvane_RS_OptionDemo, u"Construit ici l'école de démonstration et la résume.");
KOL_RS(Kolvane_RS_OptionEcole, u"École de démonstration : minimale, lycée ou cité.");
KOL_RS(Kolvane_RS_ArgumentFichiers, u"Fichiers d'objets à afficher (sans fichier : un exemple).");
KOL_RS(Kolvane_RS_UtilisateurAttendu, u"L'option --serveur demande l'option --utilisateur");
KOL_RS(Kolvane_RS_ExempleEcrit_S, u"Exemple écrit dans %s");
KOL_RS(Kolvane_RS_CreationExempleImpossible_S, u"Impossible de créer le fichier d'exemple : %s");
KOL_RS(Kolvane_RS_FichierIntrouvable_S, u"Fichier introuvable : %s");
KOL_RS(Kolvane_RS_LectureInterdite_S, u"Lecture interdite : %s");
KOL_RS(Kolvane_RS_OuvertureImpossible_SS, u"Impossible d'ouvrir %s : %s");
KOL_RS(Kolvane_RS_EstUnDossier_S, u"%s est un dossier, pas un fichier");
KOL_RS(Kolvane_RS_PasUnFichierOrdinaire_S, u"%s n'est pas un fichier ordinaire (périphérique, tube ou socket)");
KOL_RS(Kolvane_RS_FichierVide_S, u"Le fichier %s est vide");
KOL_RS(Kolvane_RS_ErreurLecture_SDS, u"Erreur de lecture dans %s à la position %d : %s");
// The results of the example file.
KOL_RS(Kolvane_RS_ExempleCreationImpossible, u"Création impossible");
KOL_RS(Kolvane_RS_ExempleEleveInexistant, u"L'élève n'existe pas");
KOL_RS(Kolvane_RS_ExempleOperationAnnulee, u"Opération annulée");

} // namespace kol

using namespace kol;

namespace {

void Afficher(QTextStream& out, IInterface* objet, int niveau)
{
  const QString marge(niveau * 2, u' ');
  if (!objet) {
    out << marge << "NIL\n";
    return;
  }
  auto* o = dynamic_cast<TObject*>(objet);
  out << marge << (o ? o->ClassName() : QStringLiteral("?"));
  if (IPtr<IResultat> r = Supports<IResultat>(objet)) {
    if (!r->Message().isEmpty()) out << " : " << r->Message();
    out << '\n';
    for (const IPtr<IResultat>& enfant : r->SousResultats()) Afficher(out, enfant.identite(), niveau + 1);
    return;
  }
  out << '\n';
}

void EcrireExemple(QIODevice& f)
{
  Possede<TBinaryFormatter> formatter(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &f, false));
  IPtr<IResultat> racine =
      NouvelleInterface<IResultat, TErreur>(ChargerChaineRessource(Kolvane_RS_ExempleCreationImpossible));
  IPtr<IResultat> enfant =
      NouvelleInterface<IResultat, TErreur>(ChargerChaineRessource(Kolvane_RS_ExempleEleveInexistant));
  enfant->AjouterSousResultat(
      NouvelleInterface<IResultat, TErreurAnnulation>(ChargerChaineRessource(Kolvane_RS_ExempleOperationAnnulee))
          .identite());
  racine->AjouterSousResultat(enfant.identite());
  racine->AjouterSousResultat(NouvelleInterface<IResultat, TResultat>().identite());
  formatter->EcrireObjet(racine.identite(), TFSComplet::Classe());
  formatter->EcrireObjet(static_cast<IInterface*>(nullptr), TFSComplet::Classe());
}

// Only a regular file that holds something is read: a pipe or a terminal would block, a device never end. Opened
// without blocking, then checked on what was opened, so that nothing can be swapped in between.
void Ouvrir(QFile& f, const QString& chemin)
{
  const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int erreur = errno;
    if (erreur == ENOENT) throw EFOpenError(Format(Kolvane_RS_FichierIntrouvable_S, {chemin}));
    if (erreur == EACCES || erreur == EPERM) throw EFOpenError(Format(Kolvane_RS_LectureInterdite_S, {chemin}));
    throw EFOpenError(
        Format(Kolvane_RS_OuvertureImpossible_SS, {chemin, QString::fromLocal8Bit(std::strerror(erreur))}));
  }
  auto fermer = qScopeGuard([fd] { ::close(fd); });
  struct stat etat {};
  if (::fstat(fd, &etat) != 0)
    throw EFOpenError(
        Format(Kolvane_RS_OuvertureImpossible_SS, {chemin, QString::fromLocal8Bit(std::strerror(errno))}));
  if (S_ISDIR(etat.st_mode)) throw EFOpenError(Format(Kolvane_RS_EstUnDossier_S, {chemin}));
  if (!S_ISREG(etat.st_mode)) throw EFOpenError(Format(Kolvane_RS_PasUnFichierOrdinaire_S, {chemin}));
  if (etat.st_size == 0) throw EReadError(Format(Kolvane_RS_FichierVide_S, {chemin}));
  if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    throw EFOpenError(Format(Kolvane_RS_OuvertureImpossible_SS, {chemin, f.errorString()}));
  fermer.dismiss();
}

void Lire(QTextStream& out, QIODevice& f, const QString& chemin, bool avecTailles)
{
  Possede<TBinaryFormatter> formatter(avecTailles ? Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, &f, false)
                                                  : Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &f, false));
  while (!f.atEnd()) {
    const qint64 position = f.pos();
    IPtr<IInterface> objet;
    try {
      formatter->LireObjet(TFSComplet::Classe(), objet, TObjetSerialisable::Classe());
    } catch (const Exception& e) {
      out.flush();
      throw EReadError(Format(Kolvane_RS_ErreurLecture_SDS, {chemin, position, e.Message()}));
    }
    Afficher(out, objet.get(), 0);
  }
}

int LireFichiers(QTextStream& out, const QStringList& fichiers, bool avecTailles)
{
  if (fichiers.isEmpty()) {
    // A private file of our own: never a fixed name that someone else could have planted.
    QTemporaryFile exemple(QDir::temp().filePath(QStringLiteral("kolvane-exemple-XXXXXX.bin")));
    if (!exemple.open()) throw EFCreateError(Format(Kolvane_RS_CreationExempleImpossible_S, {exemple.errorString()}));
    EcrireExemple(exemple);
    out << Format(Kolvane_RS_ExempleEcrit_S, {exemple.fileName()}) << '\n';
    exemple.seek(0);
    Lire(out, exemple, exemple.fileName(), avecTailles);
    return 0;
  }
  for (const QString& chemin : fichiers) {
    QFile f;
    Ouvrir(f, chemin);
    Lire(out, f, chemin, avecTailles);
  }
  return 0;
}

int Executer(const QStringList& arguments)
{
  QCommandLineParser options;
  const QCommandLineOption aide = options.addHelpOption();
  const QCommandLineOption serveur(QStringLiteral("serveur"), ChargerChaineRessource(Kolvane_RS_OptionServeur),
                                   QStringLiteral("adresse:port"));
  const QCommandLineOption utilisateur(QStringLiteral("utilisateur"),
                                       ChargerChaineRessource(Kolvane_RS_OptionUtilisateur), QStringLiteral("login"));
  const QCommandLineOption tailles(QStringLiteral("tailles"), ChargerChaineRessource(Kolvane_RS_OptionTailles));
  const QCommandLineOption demo(QStringLiteral("demo"), ChargerChaineRessource(Kolvane_RS_OptionDemo));
  const QCommandLineOption ecole(QStringLiteral("ecole"), ChargerChaineRessource(Kolvane_RS_OptionEcole),
                                 QStringLiteral("école"), QStringLiteral("lycée"));
  options.addPositionalArgument(QStringLiteral("fichiers"), ChargerChaineRessource(Kolvane_RS_ArgumentFichiers),
                                QStringLiteral("[fichier...]"));
  AnalyserLigneDeCommande(options, {serveur, utilisateur, tailles, demo, ecole}, arguments);
  QTextStream out(stdout);
  if (options.isSet(aide)) {
    out << options.helpText();
    return 0;
  }
  if (options.isSet(demo)) return ExecuterDemo(out, options.value(ecole));
  if (options.isSet(serveur)) {
    if (!options.isSet(utilisateur)) throw Exception(ChargerChaineRessource(Kolvane_RS_UtilisateurAttendu));
    return ConnecterAuServeur(out, options.value(serveur), options.value(utilisateur));
  }
  return LireFichiers(out, options.positionalArguments(), options.isSet(tailles));
}

} // namespace

int main(int argc, char** argv)
{
  return ExecuterProgramme([&] {
    const TDemarrage demarrage(argc, argv, ModulesClient());
    const QStringList parametres = demarrage.Application().arguments().mid(1);
    if (ArgumentsServeur(parametres)) {
      QTextStream out(stdout);
      return ExecuterRoute(out, parametres);
    }
    // The service commands, and the run as the service, go through the application object; the client's own
    // set-up is not on it yet, so the rest of the program runs as before.
    EnregistrerInstanceApplication(std::make_unique<TApplicationClient>());
    TApplicationCommuneVarnholt* application = GetApplicationCommune();
    if (application->ExecuterCommandesService()) return application->CodeSortie();
    if (TServiceNTVarnholt::Instance().EstLance()) {
      application->Executer();
      return application->CodeSortie();
    }
    return Executer(demarrage.Application().arguments());
  });
}
