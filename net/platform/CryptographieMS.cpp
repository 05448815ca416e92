#include "net/platform/CryptographieMS.h"
#include "core/object/Exception.h"
#include "core/object/Singleton.h"
#include "core/object/Format.h"
#include "platform/crypto/Crypto.h"

namespace kol {

KOL_RS(CryptographieMS_RS_FournisseurIntrouvable_S, u"Le fournisseur cryptographique \"%s\" n'a pas pu être chargé.");

namespace {
// The provider behind the context: the library's default provider.
constexpr const char16_t* kFournisseur = u"OpenSSL default";

bool FournisseurDisponible()
{
  try {
    for (auto a : {platform::AlgoHachage::MD5, platform::AlgoHachage::SHA1, platform::AlgoHachage::SHA256})
      platform::Hacher(a, "", 0);
    uint8_t o;
    platform::OctetsAleatoiresSysteme(&o, 1);
    return true;
  } catch (const platform::ErreurCrypto&) {
    return false;
  }
}
} // namespace

void TSingletonCryptographieMS::Initialiser()
{
  if (s_contexte != 0) return;
  if (!FournisseurDisponible())
    throw Exception(Format(CryptographieMS_RS_FournisseurIntrouvable_S, {QString::fromUtf16(kFournisseur)}));
  s_contexte = 1;
  RecenserFinalisable(&TSingletonCryptographieMS::Finaliser);
}

intptr_t TSingletonCryptographieMS::GetContexte()
{
  Initialiser();
  return s_contexte;
}

void TSingletonCryptographieMS::Finaliser()
{
  s_contexte = 0;
}

void InitialiserCryptographieMS()
{
  TSingletonCryptographieMS::Initialiser();
}

} // namespace kol
