#pragma once
// Reads of counted values sent by a peer: nothing is allocated for more than the stream still holds.
#include "core/serial/Formatter.h"
#include <QByteArray>
#include <QStringList>

namespace kol::transfert {

// A 32-bit count of items of at least `tailleMin` bytes each. A negative count, or one the stream cannot hold, is
// a read error (raised, or false when the formatter does not raise).
inline bool LireCompte(IFormatter* formatter, int32_t& n, int64_t tailleMin)
{
  if (formatter->Read(n) < 0) return false;
  QIODevice* flux = formatter->Flux();
  if (n < 0 || (flux && int64_t(n) * tailleMin > flux->bytesAvailable())) {
    if (formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
    return false;
  }
  return true;
}

// A byte array: its 32-bit count, then the bytes when the count is positive.
inline void EcrireOctets(IFormatter* formatter, const QByteArray& octets)
{
  formatter->Write(int32_t(octets.size()));
  if (!octets.isEmpty()) formatter->Write(octets.constData(), int32_t(octets.size()));
}
inline bool LireOctets(IFormatter* formatter, QByteArray& octets)
{
  int32_t n = 0;
  if (!LireCompte(formatter, n, 1)) return false;
  QByteArray lus(n, Qt::Uninitialized);
  if (n > 0 && formatter->Read(lus.data(), n) < 0) return false;
  octets = std::move(lus);
  return true;
}

// A list of strings: its 32-bit count, then each string.
inline void EcrireChaines(IFormatter* formatter, const QStringList& chaines)
{
  formatter->Write(int32_t(chaines.size()));
  for (const QString& s : chaines) formatter->Write(s);
}
inline bool LireChaines(IFormatter* formatter, QStringList& chaines)
{
  int32_t n = 0;
  // Each string takes at least its 4-byte length.
  if (!LireCompte(formatter, n, 4)) return false;
  QStringList lues;
  lues.reserve(n);
  for (int32_t i = 0; i < n; ++i) {
    QString s;
    if (formatter->Read(s) < 0) return false;
    lues.append(s);
  }
  chaines = std::move(lues);
  return true;
}

} // namespace kol::transfert
