#include "net/transport/VHIPAddress.h"
#include "core/object/Format.h"

namespace kol {

KOL_RS(VHIPAddress_RS_VHIPAddress_TryParse, u"la chaîne %s n'est pas une adresse valide");

namespace {

constexpr uint32_t AdresseInvalide = 0xFFFFFFFFu; // the conversion's failure value

bool EstChiffre(char c)
{
  return c >= '0' && c <= '9';
}

int ValeurHexa(char c)
{
  if (EstChiffre(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One part of a dotted address, C style: "0x" hexadecimal, a leading 0 octal, else decimal.
bool LirePartie(const char*& p, const char* fin, uint64_t& valeur)
{
  if (p == fin || !EstChiffre(*p)) return false;
  int base = 10;
  bool chiffre = false;
  if (*p == '0') {
    ++p;
    if (p != fin && (*p == 'x' || *p == 'X')) {
      base = 16;
      ++p;
    } else {
      base = 8;
      chiffre = true;
    }
  }
  valeur = 0;
  for (; p != fin; ++p) {
    int v;
    if (base == 16)
      v = ValeurHexa(*p);
    else if (EstChiffre(*p))
      v = *p - '0';
    else
      break;
    if (v < 0) break;
    if (base == 8 && v >= 8) return false;
    valeur = valeur * uint64_t(base) + uint64_t(v);
    // Larger than any part may be: refused before the sum can overflow.
    if (valeur > 0xFFFFFFFFu) return false;
    chiffre = true;
  }
  return chiffre;
}

QString SansBlancs(const QString& s)
{
  QString r = s;
  r.remove(u' ');
  return r;
}

} // namespace

bool ConvertirAdressePointee(const QByteArray& texte, uint32_t& adresse)
{
  const char* p = texte.constData();
  const char* fin = p + texte.size();
  uint64_t parties[4] = {0, 0, 0, 0};
  int n = 0;
  for (;;) {
    uint64_t v = 0;
    if (!LirePartie(p, fin, v)) return false;
    parties[n++] = v;
    if (p == fin) break;
    if (*p != '.' || n == 4) return false;
    ++p;
  }
  // The last part fills the bytes that remain: a.b.c.d, a.b.c (16 bits), a.b (24 bits), a (32 bits).
  static constexpr uint64_t maxDernier[4] = {0xFFFFFFFFu, 0xFFFFFFu, 0xFFFFu, 0xFFu};
  for (int i = 0; i + 1 < n; ++i)
    if (parties[i] > 0xFF) return false;
  if (parties[n - 1] > maxDernier[n - 1]) return false;
  uint32_t hote = uint32_t(parties[n - 1]);
  for (int i = 0; i + 1 < n; ++i) hote |= uint32_t(parties[i]) << (24 - 8 * i);
  adresse = TIPAddress::HostToNetworkOrder(hote);
  return true;
}

TIPAddress TIPAddress::Loopback()
{
  return *Parse(QStringLiteral("127.0.0.1"));
}
TIPAddress TIPAddress::Broadcast()
{
  return *Parse(QStringLiteral("255.255.255.255"));
}

std::optional<TIPAddress> TIPAddress::Parse(const QString& chaine)
{
  const QString s = SansBlancs(chaine);
  if (s == QLatin1String("255.255.255.255")) return TIPAddress(AdresseInvalide);
  // Text that is not ASCII cannot be an address; toLatin1 would turn it into '?'.
  for (QChar c : s)
    if (c.unicode() > 0x7F) return std::nullopt;
  uint32_t a = 0;
  // Like the socket layer, other spellings of the failure value are no address.
  if (!ConvertirAdressePointee(s.toLatin1(), a) || a == AdresseInvalide) return std::nullopt;
  return TIPAddress(a);
}

bool TIPAddress::Parse(const QString& chaine, int32_t& a, int32_t& b, int32_t& c, int32_t& d)
{
  a = b = c = d = 0;
  const auto adr = Parse(chaine);
  if (!adr) return false;
  const uint32_t v = adr->FAddress;
  a = int32_t(v & 0xFF);
  b = int32_t((v >> 8) & 0xFF);
  c = int32_t((v >> 16) & 0xFF);
  d = int32_t(v >> 24);
  return true;
}

bool TIPAddress::TryParse(const QString& chaine, IPtr<IErreur>& erreur)
{
  QString texte;
  return TryParse(chaine, texte, erreur);
}

bool TIPAddress::TryParse(const QString& chaine, QString& texte, IPtr<IErreur>& erreur)
{
  erreur.reset();
  texte.clear();
  if (const auto adr = Parse(chaine)) {
    texte = adr->ToString();
    return true;
  }
  erreur = IPtr<IErreur>(Nouveau<TErreur>(Format(VHIPAddress_RS_VHIPAddress_TryParse, {chaine})));
  return false;
}

QString TIPAddress::EnChaine(uint32_t adresse)
{
  return QString::number(adresse & 0xFF) + u'.' + QString::number((adresse >> 8) & 0xFF) + u'.' +
         QString::number((adresse >> 16) & 0xFF) + u'.' + QString::number(adresse >> 24);
}

bool TIPAddress::Equal(const TIPAddress* a1, const TIPAddress* a2)
{
  return a1 && a2 && a1->FAddress == a2->FAddress;
}

// The original ran on a little-endian machine: network order is always a byte reversal.
uint16_t TIPAddress::HostToNetworkOrder(uint16_t v)
{
  return uint16_t((v >> 8) | (v << 8));
}

uint32_t TIPAddress::HostToNetworkOrder(uint32_t v)
{
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

uint64_t TIPAddress::HostToNetworkOrder(uint64_t v)
{
  return uint64_t(HostToNetworkOrder(uint32_t(v))) << 32 | HostToNetworkOrder(uint32_t(v >> 32));
}

// TIPEndPoint

QByteArray TIPEndPoint::VersSockAddr() const
{
  QByteArray r(16, '\0');
  const uint16_t famille = uint16_t(Famille());
  const uint16_t port = TIPAddress::HostToNetworkOrder(uint16_t(Port));
  const uint32_t a = Adresse.GetAddressBytes();
  r[0] = char(famille & 0xFF);
  r[1] = char(famille >> 8);
  r[2] = char(port & 0xFF);
  r[3] = char(port >> 8);
  for (int i = 0; i < 4; ++i) r[4 + i] = char((a >> (8 * i)) & 0xFF);
  return r;
}

QString TIPEndPoint::ToString() const
{
  return Adresse.ToString() + u':' + QString::number(Port);
}

void TIPEndPoint::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(int32_t(Adresse.GetAddressBytes()));
  if (Famille() == AF_INET_) formatter->Write(TIPAddress::HostToNetworkOrder(uint16_t(Port)));
}

void TIPEndPoint::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  int32_t a = 0;
  if (formatter->Read(a) < 0) return;
  Adresse = TIPAddress(uint32_t(a));
  uint16_t port = 0;
  if (Famille() == AF_INET_ && formatter->Read(port) >= 0) Port = TIPAddress::NetworkToHostOrder(port);
}

void InitialiserVHIPAddress()
{
  TVerrouMetaInfo verrou;
  TIPEndPoint::DeclarerMetaInfoClasse();
}

} // namespace kol
