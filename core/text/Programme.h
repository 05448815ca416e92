#pragma once
// What the programs share around their work: the command line read with its refusals in clear, and the one handler
// that turns whatever the work raises into a message and a non-zero exit.
#include "core/object/Ressources.h"
#include <QCommandLineOption>
#include <QList>
#include <QStringList>
#include <functional>

class QCommandLineParser;

namespace kol {

KOL_RS_DECLARER(Programme_RS_OptionInconnue_S);
KOL_RS_DECLARER(Programme_RS_ValeurAttendue_S);

// Adds the options and reads the arguments (the program's name first); an unknown option or an option without its
// value raises Exception with a clear message. Help is the caller's (isSet).
void AnalyserLigneDeCommande(QCommandLineParser& aParser, const QList<QCommandLineOption>& aOptions,
                             const QStringList& aArguments);

// Runs the program's work and returns its exit code; whatever it raises is printed on the error output and the exit
// code is 1.
int ExecuterProgramme(const std::function<int()>& aTravail);

} // namespace kol
