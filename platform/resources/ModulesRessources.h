#pragma once
// Resource modules: files in a container of ours holding named data resources and a string table, loaded as data
// under a module handle, and the process's module list (one program module) with the resource module attached to
// each module.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <cstdint>
#include <vector>

namespace kol::platform {

using HModule = uint32_t;

// The running program's module; its data resources are the ones the program installs at start-up.
constexpr HModule HModuleProgramme = 1;

struct TContenuModuleRessources {
  QHash<QString, QByteArray> Donnees; // by upper-cased name
  QHash<uint32_t, QString> Chaines;
};

// Container: "KOLRSRC1", u32 entry count, then per entry: u8 kind (1 data, 2 string), u32 name length and the
// UTF-8 name (kind 1) or u32 identifier (kind 2), u32 size and the bytes (a string's text in UTF-8).
QByteArray EcrireConteneurRessources(const TContenuModuleRessources& contenu);
// False on a malformed container: bad magic, unknown kind, a length past the bytes left, too many entries.
bool LireConteneurRessources(const QByteArray& octets, TContenuModuleRessources& contenu);

// Largest resource-module file accepted.
constexpr qint64 TailleMaxModuleRessources = 64 * 1024 * 1024;

// Loads the file as a data module: a new handle, 0 when it cannot be read or is not a container.
HModule ChargerModuleDonnees(const QString& fichier);
// Frees a handle of ChargerModuleDonnees (the program module is never freed).
void LibererModule(HModule module);
bool ModuleCharge(HModule module);
QString NomFichierModule(HModule module);
// A data resource by name (compared without regard to case); false when absent.
bool LireDonneesModule(HModule module, const QString& nom, QByteArray& donnees);
// A string-table entry; false when absent.
bool LireChaineModule(HModule module, uint32_t identifiant, QString& texte);

// Installs a data resource of the program module (start-up only).
void DefinirDonneesProgramme(const QString& nom, const QByteArray& donnees);

// The process's modules (the program module only).
std::vector<HModule> ListeModules();
// The resource module attached to a module, 0 when none.
HModule ModuleRessourcesDe(HModule module);
void DefinirModuleRessources(HModule module, HModule ressources);

} // namespace kol::platform
