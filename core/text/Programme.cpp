#include "core/text/Programme.h"
#include "core/object/Exception.h"
#include "core/object/Format.h"
#include "core/object/Ressources.h"
#include <QCommandLineParser>
#include <cstdio>
#include <exception>

namespace kol {

KOL_RS(Programme_RS_OptionInconnue_S, u"Option inconnue : %s");
KOL_RS(Programme_RS_ValeurAttendue_S, u"Valeur attendue après l'option %s");
KOL_RS(Programme_RS_LigneDeCommandeIncorrecte_S, u"Ligne de commande incorrecte : %s");
KOL_RS(Programme_RS_ErreurInattendue_S, u"Erreur inattendue : %s");
KOL_RS(Programme_RS_ErreurInconnue, u"Erreur inconnue");

namespace {

// The option whose value is missing: one that takes a value, last on the line.
QString OptionSansValeur(const QList<QCommandLineOption>& aOptions, const QStringList& aArguments)
{
  if (aArguments.size() < 2) return {};
  const QString dernier = aArguments.back();
  QString nom = dernier;
  while (nom.startsWith(u'-')) nom.remove(0, 1);
  if (nom.size() == dernier.size()) return {};
  for (const QCommandLineOption& o : aOptions)
    if (!o.valueName().isEmpty() && o.names().contains(nom)) return dernier;
  return {};
}

void Ecrire(const QString& aTexte)
{
  std::fflush(stdout);
  std::fputs((aTexte + u'\n').toLocal8Bit().constData(), stderr);
  std::fflush(stderr);
}

} // namespace

void AnalyserLigneDeCommande(QCommandLineParser& aParser, const QList<QCommandLineOption>& aOptions,
                             const QStringList& aArguments)
{
  aParser.addOptions(aOptions);
  if (aParser.parse(aArguments)) return;
  const QStringList inconnues = aParser.unknownOptionNames();
  if (!inconnues.isEmpty()) {
    const QString& nom = inconnues.front();
    throw Exception(
        Format(Programme_RS_OptionInconnue_S, {QString(QLatin1String(nom.size() == 1 ? "-" : "--") + nom)}));
  }
  const QString option = OptionSansValeur(aOptions, aArguments);
  if (!option.isEmpty()) throw Exception(Format(Programme_RS_ValeurAttendue_S, {option}));
  throw Exception(Format(Programme_RS_LigneDeCommandeIncorrecte_S, {aParser.errorText()}));
}

int ExecuterProgramme(const std::function<int()>& aTravail)
{
  try {
    return aTravail();
  } catch (const Exception& e) {
    Ecrire(e.Message());
  } catch (const std::exception& e) {
    Ecrire(Format(Programme_RS_ErreurInattendue_S, {QString::fromLocal8Bit(e.what())}));
  } catch (...) {
    Ecrire(ChargerChaineRessource(Programme_RS_ErreurInconnue));
  }
  return 1;
}

} // namespace kol
