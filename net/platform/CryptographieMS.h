#pragma once
// The process-wide cryptographic context behind the digests and the channel's cipher.
#include "core/object/Ressources.h"
#include "core/object/Singleton.h"
#include <cstdint>

namespace kol {

KOL_RS_DECLARER(CryptographieMS_RS_FournisseurIntrouvable_S);

class TSingletonCryptographieMS : public TClasseFinalisable {
public:
  // Acquires the context when not yet held; raises when the provider cannot be loaded.
  static void Initialiser();
  static intptr_t GetContexte();
  static bool Acquis() { return s_contexte != 0; }
  // Releases the context (finalisation).
  static void Finaliser();

private:
  static inline intptr_t s_contexte = 0;
};

// Unit initialisation: the context is acquired at start-up.
void InitialiserCryptographieMS();

} // namespace kol
