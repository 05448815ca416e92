#include "app/client/VuesConsoleConnexion.h"
#include "core/object/Format.h"
#include <QScopeGuard>
#include <QTextStream>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <termios.h>
#include <unistd.h>

namespace kol {

KOL_RS(VuesConsoleConnexion_RS_OuiNon, u"(o/n)");
KOL_RS(VuesConsoleConnexion_RS_Choix_D, u"Votre choix [%d] :");

const char* const VariableMotDePasse = "KOLVANE_MOT_DE_PASSE";

namespace {

// The accelerator marks of menu texts mean nothing on a terminal.
QString SansAccelerateur(QString aTexte)
{
  return aTexte.remove(u'&');
}

void EffacerConsole(QString& aTexte)
{
  aTexte.fill(QChar(0));
  aTexte.clear();
}

} // namespace

// ---- terminal ----

TConsole::TConsole(QIODevice* aEntree, QIODevice* aSortie)
    : FEntree(aEntree ? std::make_unique<QTextStream>(aEntree)
                      : std::make_unique<QTextStream>(stdin, QIODevice::ReadOnly)),
      FSortie(aSortie ? std::make_unique<QTextStream>(aSortie)
                      : std::make_unique<QTextStream>(stdout, QIODevice::WriteOnly)),
      FTerminal(!aEntree)
{}

TConsole::~TConsole() = default;

std::optional<QString> TConsole::LireLigne()
{
  FSortie->flush();
  QString ligne;
  if (!FEntree->readLineInto(&ligne)) return std::nullopt;
  return ligne;
}

std::optional<QString> TConsole::LireLigneSecrete()
{
  FSortie->flush();
  termios ancien{};
  const bool terminal = FTerminal && ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &ancien) == 0;
  if (terminal) {
    termios sansEcho = ancien;
    sansEcho.c_lflag &= ~tcflag_t(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &sansEcho);
  }
  const auto restaurer = qScopeGuard([&] {
    if (!terminal) return;
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &ancien);
    // The Enter typed was not echoed either.
    *FSortie << Qt::endl;
  });
  QString ligne;
  if (!FEntree->readLineInto(&ligne)) return std::nullopt;
  return ligne;
}

// ---- questions ----

TVueConsole::TVueConsole(TConsole& aConsole, TOptionsVueConsole aOptions)
    : FConsole(aConsole), FOptions(std::move(aOptions))
{}

void TVueConsole::Message(const QString& aTitre, const QString& aTexte, int32_t)
{
  QTextStream& s = FConsole.Sortie();
  if (!aTitre.isEmpty()) s << aTitre << Qt::endl;
  if (!aTexte.isEmpty()) s << aTexte << Qt::endl;
  s.flush();
}

std::optional<int32_t> TVueConsole::Choisir(const QString& aQuestion, const QStringList& aLignes, int32_t aDefaut)
{
  QTextStream& s = FConsole.Sortie();
  s << Qt::endl << SansAccelerateur(aQuestion) << Qt::endl;
  for (qsizetype i = 0; i < aLignes.size(); ++i)
    s << "  " << (i + 1) << ". " << SansAccelerateur(aLignes[i]) << Qt::endl;
  const bool defaut = aDefaut >= 0 && aDefaut < aLignes.size();
  for (;;) {
    s << Format(VuesConsoleConnexion_RS_Choix_D, {defaut ? aDefaut + 1 : 0}) << ' ';
    if (FOptions.SansQuestions && defaut) {
      s << (aDefaut + 1) << Qt::endl;
      return aDefaut;
    }
    const std::optional<QString> ligne = FConsole.LireLigne();
    if (!ligne) return std::nullopt;
    const QString texte = ligne->trimmed();
    if (texte.isEmpty() && defaut) return aDefaut;
    bool ok = false;
    const int32_t n = texte.toInt(&ok);
    if (ok && n >= 1 && n <= aLignes.size()) return n - 1;
  }
}

std::optional<QString> TVueConsole::Saisir(const QString& aLibelle, const QString& aDefaut, int32_t aLongueurMax)
{
  QTextStream& s = FConsole.Sortie();
  s << SansAccelerateur(aLibelle);
  if (!aDefaut.isEmpty()) s << " [" << aDefaut << ']';
  s << " : ";
  if (FOptions.SansQuestions && !aDefaut.isEmpty()) {
    s << Qt::endl;
    return aDefaut;
  }
  std::optional<QString> ligne = FConsole.LireLigne();
  if (!ligne) return std::nullopt;
  if (ligne->isEmpty()) return aDefaut;
  return aLongueurMax > 0 ? ligne->left(aLongueurMax) : *ligne;
}

bool TVueConsole::Confirmer(const QString& aQuestion)
{
  QTextStream& s = FConsole.Sortie();
  s << aQuestion << ' ' << ChargerChaineRessource(VuesConsoleConnexion_RS_OuiNon) << ' ';
  if (FOptions.SansQuestions) {
    s << Qt::endl;
    return false;
  }
  const std::optional<QString> ligne = FConsole.LireLigne();
  return ligne && ligne->trimmed().startsWith(u'o', Qt::CaseInsensitive);
}

// ---- the screens ----

void TVueConsoleEcranClient::Afficher(const TypeAffichageEcranClient& aAffichage)
{
  if (aAffichage.Legende == FLegende) return;
  FLegende = aAffichage.Legende;
  Message(aAffichage.Legende, aAffichage.Titre);
}

void TVueConsoleIdentification::Afficher(const TypeAffichageIdentification& aAffichage)
{
  if (FTitreMontre) return;
  FTitreMontre = true;
  Message(aAffichage.Titre, {});
}

std::optional<QString> TVueConsoleIdentification::SaisirIdentifiant(const QString& aLibelle, int32_t aLongueurMax)
{
  if (!FOptions.Identifiant.isEmpty()) {
    const QString identifiant = FOptions.Identifiant.left(aLongueurMax);
    FOptions.Identifiant.clear();
    FConsole.Sortie() << aLibelle << " : " << identifiant << Qt::endl;
    return identifiant;
  }
  return Saisir(aLibelle, {}, aLongueurMax);
}

// From the environment once, so that a refused password is asked for next time; never shown.
std::optional<QString> TVueConsoleIdentification::SaisirMotDePasse(const QString& aLibelle)
{
  if (char* valeur = std::getenv(VariableMotDePasse)) {
    QString motDePasse = QString::fromLocal8Bit(valeur);
    // Overwritten where it lies, so that the process's environment no longer shows it.
    std::memset(valeur, 0, std::strlen(valeur));
    qunsetenv(VariableMotDePasse);
    if (!motDePasse.isEmpty()) return motDePasse;
    EffacerConsole(motDePasse);
  }
  FConsole.Sortie() << aLibelle << ' ';
  return FConsole.LireLigneSecrete();
}

} // namespace kol
