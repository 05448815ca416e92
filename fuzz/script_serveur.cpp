// The stand-in server's script and users files: any text either gives a script (or users) or raises Exception.
#include "core/object/Exception.h"
#include "server/serveur/ScriptServeur.h"
#include "server/serveur/UtilisateursServeur.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
  try {
    kol::serveur::TScriptServeur s = kol::serveur::TScriptServeur::DepuisTexte(texte);
    for (uint32_t code : {0x40001u, 0x40101u, 0xC0001u}) s.OrdreRecu(code);
    while (s.Prendre(kol::serveur::TypeMalfacon::Fermer)) {}
  } catch (const kol::Exception&) {}
  try {
    kol::serveur::TUtilisateursServeur u = kol::serveur::TUtilisateursServeur::DepuisTexte(texte);
    for (const auto& x : u.Liste())
      if (u.ParLogin(x.Login) != u.ParIdent(x.Ident)) __builtin_trap();
  } catch (const kol::Exception&) {}
  return 0;
}
