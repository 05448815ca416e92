#pragma once
// The registry-reading component: integer values under its root key, used for the connection's debug trace level.
// Never raises: the outcome of the last read is in Erreur() and MessageErreur().
#include "core/object/Objet.h"
#include "platform/registry/RegistreFichiers.h"
#include <QString>
#include <cstdint>

namespace kol {

namespace ComposantRegistre {

// Registry views of a 64-bit system; one hive serves both here.
constexpr int32_t VueRegistre32 = 1;
constexpr int32_t VueRegistre64 = 2;

class TRegistre : public TObject {
  KOL_CLASSE(TRegistre, TObject)
  TRegistre() = default;

  // The value under Racine in the local-machine hive; the default when anything fails.
  int32_t LireEntierMachine(const QString& nomValeur, int32_t defaut, int32_t vue = 0);
  // Opens the key with full access, then reads a 4-byte integer; false with the error text stored otherwise.
  bool LireEntier(RucheRegistre racine, const QString& cle, int32_t vue, int32_t& valeur, const QString& nomValeur);

  bool Erreur() const { return FErreur; }
  const QString& MessageErreur() const { return FMessageErreur; }

  QString Racine; // the key path

private:
  void DefinirErreur(const QString& texte);

  bool FErreur = false;
  QString FMessageErreur;
};

} // namespace ComposantRegistre

} // namespace kol
