#include "platform/codepage/PageDeCode.h"

namespace kol::platform {

namespace {
// Bytes 0x80 to 0x9F; the others are their own code.
constexpr char16_t k80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

char16_t CaractereAnsi(uint8_t octet)
{
  return (octet >= 0x80 && octet < 0xA0) ? k80[octet - 0x80] : char16_t(octet);
}

bool OctetAnsi(char16_t c, uint8_t& octet)
{
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
    octet = uint8_t(c);
    return true;
  }
  for (int i = 0; i < 32; ++i)
    if (k80[i] == c) {
      octet = uint8_t(0x80 + i);
      return true;
    }
  return false;
}

QString DecoderAnsi(const char* octets, size_t longueur)
{
  QString r(qsizetype(longueur), Qt::Uninitialized);
  QChar* d = r.data();
  for (size_t i = 0; i < longueur; ++i) d[i] = QChar(CaractereAnsi(uint8_t(octets[i])));
  return r;
}

QByteArray EncoderAnsi(QStringView texte, char remplacement)
{
  QByteArray r(texte.size(), Qt::Uninitialized);
  char* d = r.data();
  for (qsizetype i = 0; i < texte.size(); ++i) {
    uint8_t o;
    d[i] = OctetAnsi(texte[i].unicode(), o) ? char(o) : remplacement;
  }
  return r;
}

} // namespace kol::platform
