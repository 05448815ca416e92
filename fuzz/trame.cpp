// Fuzz target: received bytes cut into receptions and fed to a transport's frame reader, plain and enciphered
// contexts. Every input ends with orders dispatched, frames waiting, or a reported malformed frame; nothing else.
#include "net/transport/BufferDynamique.h"
#include "net/transport/CommunicationIp.h"
#include <algorithm>
#include <cstdlib>

namespace {

class TCommunicationFuzz : public kol::TCommunicationIp {
public:
  TCommunicationFuzz()
  {
    AjouterOrdre(0x123, QStringLiteral("CM_FUZZ"), kol::TypeTraitementOrdre(this, &TCommunicationFuzz::Recevoir),
                 uint32_t(-1), 0);
    // The records that carry serialised orders are read by the same path as on a real transport.
    AjouterOrdre(kol::CM_ENVOYER_OrdreReseau, QStringLiteral("CM_ENVOYER_OrdreReseau"),
                 kol::TypeTraitementOrdre(this, &TCommunicationFuzz::Envoi), uint32_t(-1), 277);
    AjouterOrdre(kol::CM_REPONDRE_OrdreReseau, QStringLiteral("CM_REPONDRE_OrdreReseau"),
                 kol::TypeTraitementOrdre(this, &TCommunicationFuzz::Reponse), uint32_t(-1), 262);
    Actif = true;
  }
  QString PortServeurEffectif() const override { return PortServeur; }
  bool Envoi(const kol::TypeAdresseDistant& a, const kol::TypeInfosEchange&, uint32_t, const uint8_t* p, uint32_t t)
  {
    return DelivrerOrdreReseau(a, p, t);
  }
  bool Reponse(const kol::TypeAdresseDistant& a, const kol::TypeInfosEchange& i, uint32_t, const uint8_t* p, uint32_t t)
  {
    return DelivrerReponseOrdreReseau(a, i, p, t);
  }
  bool Recevoir(const kol::TypeAdresseDistant&, const kol::TypeInfosEchange&, uint32_t, const uint8_t* p, uint32_t t)
  {
    // Touch every byte: the parameter must be as long as it says.
    uint8_t x = 0;
    for (uint32_t i = 0; i < t; ++i) x ^= p[i];
    return x != 0xFF;
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  if (taille < 2 || taille > (1 << 20)) return 0;
  static TCommunicationFuzz comm;
  comm.Actif = true;
  kol::TypeContexteCanal contexte;
  if (data[0] & 1) {
    contexte.Format = 2;
    contexte.Cle = QStringLiteral("cle de fuzz");
  }
  // The second byte sets the size of each reception, so that frames are split anywhere.
  const size_t morceau = size_t(data[1]) + 1;
  kol::TBufferDynamique buffer;
  const kol::TypeAdresseDistant adresse{};
  for (size_t i = 2; i < taille; i += morceau) {
    buffer.Put(data + i, int32_t(std::min(morceau, taille - i)));
    comm.TraiterTrames(buffer, adresse, QStringLiteral("fuzz"), contexte);
    if (!buffer.Check()) std::abort();
  }
  return 0;
}
