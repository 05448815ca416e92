#pragma once
// The program's main jobs: a demo school built on this workstation and summed up, or the connection road to a server
// given by address and port, logged in from the environment, summed up, then logged out.
#include <QStringList>

class QTextStream;

namespace kol {

// True when the arguments are a server's address and TCP port (exactly two, the second a port number).
bool ArgumentsServeur(const QStringList& AArguments);
// Builds the demo school of that name locally and prints its summary.
int ExecuterDemo(QTextStream& AOut, const QString& AEcole);
// Runs the application object through the connection road; 0 when logged in.
int ExecuterRoute(QTextStream& AOut, const QStringList& AArguments);

} // namespace kol
