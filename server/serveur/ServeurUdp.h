#pragma once
// The stand-in server's discovery over UDP.
#include "net/transport/CommunicationUdp.h"
#include <map>
#include <memory>

namespace kol::serveur {

class TServeurKolvane;

// Discovery: presence requests answered, host records sent, the stop announced. Bound to every address (broadcasts
// reach only such a socket) but, when the server listens on the loopback, deaf to senders outside 127.0.0.0/8.
class TServeurUdp : public TCommunicationUdp {
  KOL_CLASSE(TServeurUdp, TCommunicationUdp)
public:
  explicit TServeurUdp(TServeurKolvane& aServeur, bool aLoopbackSeul);
  QString PortServeurEffectif() const override { return PortServeur; }
  bool DonneesConnexion(const TypeAdresseDistant& aAdresse, int aDirection, std::shared_ptr<TBufferDynamique>& aBuffer,
                        TypeContexteCanal*& aContexte) override;
  void EnvoyerTrame(const TypeInfosEchange& aInfos, const uint8_t* aTrame, uint32_t aTaille) override;
  void SignalerMauvaisFormat(const TypeAdresseDistant& aAdresseDistant, const QString& aMachine,
                             const QString& aRaison) override;

  // A peer keeps a queue; beyond this many, one is forgotten for each new one.
  static constexpr size_t NombreMaxPairs = 256;

protected:
  bool DesactiverCommunication(uint8_t aMode) override;
  bool ReceptionDemandeHost(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*,
                            uint32_t) override;

private:
  bool ReceptionDemandePresence(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t);
  TServeurKolvane& FServeur;
  bool FLoopbackSeul;
  std::map<TypeAdresseDistant, std::shared_ptr<TBufferDynamique>> FPairs;
  TypeAdresseDistant FCourant{};
};

} // namespace kol::serveur
