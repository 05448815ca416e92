// Fuzz target: the readers of scrambled blocks from outside. A text form is taken only when it is the exact form a
// block writes back; an older block of any bytes becomes a current block holding at most 32 (12) characters, as the
// writers keep them (upper-cased; a login trimmed).
#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include "core/object/Exception.h"
#include "core/text/Utilitaires.h"
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  using namespace kol;
  const QByteArrayView octets(data, qsizetype(taille));
  const QString texte = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(taille));
  try {
    TypeLoginCrypte l;
    LoginCrypteDepuisHexa(l, texte);
    if (LoginCrypteEnHexa(l) != texte) __builtin_trap();
  } catch (const EConvertError&) {}
  try {
    TypeMotDePasseCrypte m;
    MotDePasseCrypteDepuisHexa(m, texte);
    if (MotDePasseCrypteEnHexa(m) != texte) __builtin_trap();
  } catch (const EConvertError&) {}

  TypeLoginCrypte l;
  ConvertirAncienLoginCrypte(l, octets);
  const QString login = LireLoginCrypte(l);
  // Trimmed before it was cut: a blank may end it, none begins it.
  if (login.size() > cLongueurMaxLogin || AnsiUpperCase(login) != login ||
      (!login.isEmpty() && login[0].unicode() <= u' '))
    __builtin_trap();
  TypeMotDePasseCrypte m;
  for (bool garderCasse : {false, true}) {
    ConvertirAncienMotDePasseCrypte(m, octets, garderCasse);
    const QString mdp = LireMotDePasseCrypte(m);
    if (mdp.size() > cLongueurMaxMotDePasse || (!garderCasse && AnsiUpperCase(mdp) != mdp)) __builtin_trap();
  }
  return 0;
}
