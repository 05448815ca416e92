#pragma once
// Refreshes a resource module from the update folder over HTTP or HTTPS: the ".md5" beside the module says whether
// the local file is up to date; otherwise the module is downloaded and replaces the local file.
#include <QString>

namespace kol {

class TCustomTraceur;

// True when the local file is up to date afterwards. Raises on a malformed address or a failed request.
bool MettreAJourModuleDeRessources(const QString& fichier, const QString& cheminMiseAJour, TCustomTraceur* traceur);

// The address as it may be traced: no user name nor password.
QString AdresseSansIdentifiants(const QString& adresse);

void InitialiserMiseAJourModules();
void FinaliserMiseAJourModules();

} // namespace kol
