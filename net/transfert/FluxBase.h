#pragma once
// A base as the client reads it after a download: its name as a string, a 32-bit length, then the bytes of the
// base stream. The server writes its whole bases so, and the client rebuilds its cached ones so.
#include <QByteArray>
#include <QString>

namespace kol {

QByteArray FluxBaseNomme(const QString& nom, const QByteArray& octets);

} // namespace kol
