#pragma once
// Users-base streams of the older layout, built from the layout's definition: records at their fixed positions,
// little-endian, short strings with their length first, old scrambled blocks over 8-bit text.
#include "net/platform/Cryptage.h"
#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <vector>

namespace kol::data_test {

struct TEnregistrementAncien {
  explicit TEnregistrementAncien(int ATaille) : Octets(ATaille, '\0') {}
  uint8_t* A(int p) { return reinterpret_cast<uint8_t*>(Octets.data()) + p; }
  TEnregistrementAncien& U32(int p, uint32_t v)
  {
    qToLittleEndian(v, A(p));
    return *this;
  }
  TEnregistrementAncien& U16(int p, uint16_t v)
  {
    qToLittleEndian(v, A(p));
    return *this;
  }
  TEnregistrementAncien& Octet(int p, uint8_t v)
  {
    *A(p) = v;
    return *this;
  }
  // Latin-1 stands for the ANSI code page in what the tests write.
  TEnregistrementAncien& Ansi(int p, const QString& t)
  {
    const QByteArray o = t.toLatin1();
    *A(p) = uint8_t(o.size());
    std::copy(o.begin(), o.end(), A(p + 1));
    return *this;
  }
  TEnregistrementAncien& Large(int p, const QString& t)
  {
    U16(p, uint16_t(t.size()));
    for (qsizetype i = 0; i < t.size(); ++i) U16(p + 2 + 2 * int(i), t[i].unicode());
    return *this;
  }
  TEnregistrementAncien& Octets_(int p, const void* d, int n)
  {
    std::copy_n(static_cast<const uint8_t*>(d), n, A(p));
    return *this;
  }
  // An old scrambled block of n bytes over the 8-bit text.
  TEnregistrementAncien& BlocAncien(int p, const QString& t, int n)
  {
    const QByteArray o = t.toLatin1();
    CrypterBloc(o.constData(), int(o.size()), A(p), true, n);
    return *this;
  }
  QByteArray Octets;
};

inline QByteArray SectionAncienne(uint32_t AVersion, uint32_t ADernierIdent,
                                  const std::vector<TEnregistrementAncien>& AEnregistrements, uint32_t AMarqueur)
{
  QByteArray r(12, '\0');
  qToLittleEndian(AVersion, r.data());
  qToLittleEndian(uint32_t(AEnregistrements.size()), r.data() + 4);
  qToLittleEndian(ADernierIdent, r.data() + 8);
  for (const auto& e : AEnregistrements) r += e.Octets;
  QByteArray m(4, '\0');
  qToLittleEndian(AMarqueur, m.data());
  return r + m;
}

} // namespace kol::data_test
