#pragma once
// The registry, kept as two hives in files: the machine hive in the first folder of $XDG_CONFIG_DIRS holding one
// (written to the first folder), the user hive in $XDG_CONFIG_HOME/Varnholt. Key paths keep the system's form
// ("Software\Varnholt\..."); key and value names are matched without regard to case. Every change re-reads the hive
// under a lock file and replaces it atomically, so two programs writing at once lose nothing.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kol {

enum class RucheRegistre : uint8_t { Machine, Utilisateur };

// The system's value kinds, with its numbers.
enum class TypeValeurRegistre : uint32_t { Chaine = 1, Binaire = 3, Entier = 4, MultiChaine = 7 };

// Answers of the registry operations, the system's error codes.
namespace CodeRegistre {
constexpr int32_t Succes = 0;
constexpr int32_t Introuvable = 2;       // key or value missing
constexpr int32_t AccesRefuse = 5;       // hive not writable, or lock not obtained
constexpr int32_t DonneesInvalides = 13; // hive file corrupt or too large; wrong value kind
constexpr int32_t ErreurEcriture = 29;   // the hive could not be written
constexpr int32_t Parametre = 87;        // empty key path, name too long
} // namespace CodeRegistre

struct TValeurRegistre {
  TypeValeurRegistre Type = TypeValeurRegistre::Chaine;
  QString Chaine;
  uint32_t Entier = 0;
  QStringList Multi;
  QByteArray Binaire;

  static TValeurRegistre DeChaine(const QString& s);
  static TValeurRegistre DEntier(uint32_t v);
  static TValeurRegistre DeMulti(const QStringList& l);
  static TValeurRegistre DeBinaire(const QByteArray& b);
  bool operator==(const TValeurRegistre& o) const;
};

class RegistreFichiers {
public:
  // Bounds on what is read from a hive file.
  static constexpr qint64 TailleMaxRuche = 16 * 1024 * 1024;
  static constexpr int LongueurMaxNom = 16383;

  // The file of a hive (the one read, and written).
  static QString CheminRuche(RucheRegistre ruche);
  // Puts a hive in another file (tools and tests); an empty path goes back to the standard place.
  static void DefinirCheminRuche(RucheRegistre ruche, const QString& chemin);

  // A key opened for reading only must exist; with full access the hive must also be writable.
  static int32_t OuvrirCle(RucheRegistre ruche, const QString& cle, bool accesComplet);
  // Creates the key and its parents when missing.
  static int32_t CreerCle(RucheRegistre ruche, const QString& cle);
  static int32_t LireValeur(RucheRegistre ruche, const QString& cle, const QString& nom, TValeurRegistre& valeur);
  // Creates the key when missing.
  static int32_t EcrireValeur(RucheRegistre ruche, const QString& cle, const QString& nom,
                              const TValeurRegistre& valeur);
  static int32_t SupprimerValeur(RucheRegistre ruche, const QString& cle, const QString& nom);
  // Removes the key with everything below it.
  static int32_t SupprimerCle(RucheRegistre ruche, const QString& cle);
  static int32_t NomsValeurs(RucheRegistre ruche, const QString& cle, QStringList& noms);
  static int32_t SousCles(RucheRegistre ruche, const QString& cle, QStringList& noms);

  // "\Software\\Varnholt\" -> "Software\Varnholt": separators collapsed, no leading or trailing one.
  static QString NormaliserChemin(const QString& cle);
};

} // namespace kol
