#pragma once
// The program's folders, and the passage of paths between data (the original's "\" separators) and the disk.
#include <QString>

namespace kol::platform {

// $XDG_DATA_HOME/Varnholt, $XDG_CACHE_HOME/Varnholt, $XDG_CONFIG_HOME/Varnholt, $XDG_STATE_HOME/Varnholt
// (with the XDG defaults under $HOME), made with mode 0700 when missing; no trailing separator.
QString RepertoireDonneesApplication();
QString RepertoireCache();
QString RepertoireConfiguration();
QString RepertoireTraces();
// The system's temporary folder, with its trailing "/".
QString RepertoireTemporaire();

// "\" becomes "/" (disk side) and back (data side).
QString VersCheminDisque(const QString& chemin);
QString VersCheminDonnees(const QString& chemin);

// A relative path from data joined under a root folder, in disk form; empty when the path is absolute or would
// leave the root.
QString CheminSousRacine(const QString& racine, const QString& relatif);

} // namespace kol::platform
