#include "net/transfert/FluxBase.h"
#include "net/format/BinaryFormatter.h"

namespace kol {

QByteArray FluxBaseNomme(const QString& nom, const QByteArray& octets)
{
  auto f = FormatterMemoire();
  f->Write(nom);
  f->Write(int32_t(octets.size()));
  if (!octets.isEmpty()) f->Write(octets.constData(), int32_t(octets.size()));
  return OctetsMemoire(*f);
}

} // namespace kol
