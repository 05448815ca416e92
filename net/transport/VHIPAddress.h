#pragma once
// IPv4 addresses and endpoints shared by the transports.
#include "core/serial/ObjetSerialisable.h"
#include "core/serial/Resultat.h"
#include "core/object/Ressources.h"
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace kol {

KOL_RS_DECLARER(VHIPAddress_RS_VHIPAddress_TryParse);

constexpr int32_t AF_INET_ = 2;

// An IPv4 address; FAddress keeps the four bytes in network order, as a socket address holds them.
class TIPAddress {
public:
  TIPAddress() = default;
  explicit TIPAddress(uint32_t adresse) : FAddress(adresse) {}

  static TIPAddress Any() { return TIPAddress(0); }
  static TIPAddress Loopback();
  static TIPAddress Broadcast();

  // Blanks are removed first; dotted, short ("10.1", "10.0.1"), octal and hexadecimal forms are accepted.
  static std::optional<TIPAddress> Parse(const QString& chaine);
  // The four bytes, first octet first; all zero and false when the text is not an address.
  static bool Parse(const QString& chaine, int32_t& a, int32_t& b, int32_t& c, int32_t& d);
  // No error when valid; otherwise a TErreur naming the text as given.
  static bool TryParse(const QString& chaine, IPtr<IErreur>& erreur);
  static bool TryParse(const QString& chaine, QString& texte, IPtr<IErreur>& erreur);

  QString ToString() const { return EnChaine(FAddress); }
  static QString EnChaine(uint32_t adresse);
  // Both exist and hold the same address.
  static bool Equal(const TIPAddress* a1, const TIPAddress* a2);
  bool IsLoopback() const { return (FAddress & 0xFF) == 127; }
  uint32_t GetAddressBytes() const { return FAddress; }
  int32_t AddressFamily() const { return FAddressFamily; }
  bool operator==(const TIPAddress& o) const { return FAddress == o.FAddress; }

  static uint16_t HostToNetworkOrder(uint16_t v);
  static uint32_t HostToNetworkOrder(uint32_t v);
  static uint64_t HostToNetworkOrder(uint64_t v);
  static uint16_t NetworkToHostOrder(uint16_t v) { return HostToNetworkOrder(v); }
  static uint32_t NetworkToHostOrder(uint32_t v) { return HostToNetworkOrder(v); }
  static uint64_t NetworkToHostOrder(uint64_t v) { return HostToNetworkOrder(v); }

private:
  uint32_t FAddress = 0;
  int32_t FAddressFamily = AF_INET_;
};

// The dotted-address conversion of the socket layer: the address in network order, or false.
bool ConvertirAdressePointee(const QByteArray& texte, uint32_t& adresse);

class TIPEndPoint : public TObjetSerialisable {
  KOL_SERIALISABLE(TIPEndPoint, TObjetSerialisable)
  explicit TIPEndPoint(bool liberationAutomatique = false) : TObjetSerialisable(liberationAutomatique) {}
  TIPEndPoint(const TIPAddress& adresse, int32_t port) : Adresse(adresse), Port(port) {}

  // The 16-byte socket address: family, port in network order, address, zeros.
  QByteArray VersSockAddr() const;
  int32_t Famille() const { return Adresse.AddressFamily(); }
  QString ToString() const;

  // The address as a 32-bit integer, then the port (16 bits, network order).
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  TIPAddress Adresse;
  int32_t Port = 0; // host order
};

void InitialiserVHIPAddress();

} // namespace kol
