#include "net/platform/ComposantRegistre.h"
#include "core/object/Format.h"

namespace kol::ComposantRegistre {

int32_t TRegistre::LireEntierMachine(const QString& nomValeur, int32_t defaut, int32_t vue)
{
  int32_t valeur = 0;
  if (LireEntier(RucheRegistre::Machine, Racine, vue, valeur, nomValeur)) return valeur;
  return defaut;
}

bool TRegistre::LireEntier(RucheRegistre racine, const QString& cle, int32_t vue, int32_t& valeur,
                           const QString& nomValeur)
{
  Q_UNUSED(vue);
  FErreur = false;
  FMessageErreur.clear();
  const int32_t code = RegistreFichiers::OuvrirCle(racine, cle, true);
  if (code != CodeRegistre::Succes) {
    DefinirErreur(QStringLiteral("Échec à l'ouverture de la clé de registre \"") + cle +
                  Format(QStringLiteral("\". Erreur #%d"), {code}));
    return false;
  }
  TValeurRegistre v;
  // Only a 4-byte integer answers: any other kind of value is not read as one.
  if (RegistreFichiers::LireValeur(racine, cle, nomValeur, v) != CodeRegistre::Succes ||
      v.Type != TypeValeurRegistre::Entier) {
    DefinirErreur(QStringLiteral("Key \"") + nomValeur + QStringLiteral("\" not found in path \"") + cle +
                  QStringLiteral("\""));
    return false;
  }
  valeur = int32_t(v.Entier);
  return true;
}

void TRegistre::DefinirErreur(const QString& texte)
{
  FErreur = true;
  FMessageErreur = texte;
}

} // namespace kol::ComposantRegistre
