// kolvane: the client program. For now it logs in to a server without a screen (--serveur), or reads files written by
// the binary formatters and prints their objects as a tree; without a file it writes an example and reads it.
#include "core/object/Exception.h"
#include "core/object/Modules.h"
#include "core/serial/FSComplet.h"
#include "core/serial/Resultat.h"
#include "net/ModulesNet.h"
#include "net/format/BinaryFormatter.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <clocale>

namespace kol {
int ConnecterAuServeur(QTextStream& out, const QString& serveur, const QString& login);
}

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

void EcrireExemple(const QString& chemin)
{
  QFile f(chemin);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw EFCreateError(QStringLiteral("Impossible de créer ") + chemin);
  Possede<TBinaryFormatter> formatter(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &f, false));
  IPtr<IResultat> racine(new TErreur(QStringLiteral("Création impossible")));
  IPtr<IResultat> enfant(new TErreur(QStringLiteral("L'élève n'existe pas")));
  enfant->AjouterSousResultat(IPtr<IResultat>(new TErreurAnnulation(QStringLiteral("Opération annulée"))).identite());
  racine->AjouterSousResultat(enfant.identite());
  racine->AjouterSousResultat(IPtr<IResultat>(new TResultat()).identite());
  formatter->EcrireObjet(racine.identite(), TFSComplet::Classe());
  formatter->EcrireObjet(static_cast<IInterface*>(nullptr), TFSComplet::Classe());
}

void Lire(QTextStream& out, const QString& chemin, bool avecTailles)
{
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) throw EFOpenError(QStringLiteral("Impossible d'ouvrir ") + chemin);
  Possede<TBinaryFormatter> formatter(avecTailles ? Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, &f, false)
                                                  : Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &f, false));
  while (!f.atEnd()) {
    IPtr<IInterface> objet;
    formatter->LireObjet(TFSComplet::Classe(), objet, TObjetSerialisable::Classe());
    Afficher(out, objet.get(), 0);
  }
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
  int r = 0;
  try {
    QStringList args = app.arguments().mid(1);
    const qsizetype iServeur = args.indexOf(QStringLiteral("--serveur"));
    const qsizetype iUtilisateur = args.indexOf(QStringLiteral("--utilisateur"));
    if (iServeur >= 0 && iServeur + 1 < args.size() && iUtilisateur >= 0 && iUtilisateur + 1 < args.size()) {
      r = ConnecterAuServeur(out, args[iServeur + 1], args[iUtilisateur + 1]);
      out.flush();
      FinaliserModules();
      return r;
    }
    const bool avecTailles = args.removeAll(QStringLiteral("--tailles")) > 0;
    if (args.isEmpty()) {
      const QString exemple = QDir::temp().filePath(QStringLiteral("kolvane-exemple.bin"));
      EcrireExemple(exemple);
      out << "Exemple écrit dans " << exemple << "\n";
      args << exemple;
    }
    for (const QString& chemin : args) Lire(out, chemin, avecTailles);
  } catch (const Exception& e) {
    out.flush();
    QTextStream(stderr) << e.ClassName() << " : " << e.Message() << '\n';
    r = 1;
  }
  out.flush();
  FinaliserModules();
  return r;
}
