#include "server/demo/EmpreinteBase.h"
#include "core/serial/InfosChamps.h"
#include "core/xi/BaseXi.h"
#include <QCryptographicHash>

namespace kol::demo {

QByteArray EmpreinteBase(const TBaseXi& ABase)
{
  QCryptographicHash h(QCryptographicHash::Sha256);
  for (int32_t t = 0; t < ABase.NombreTables(); ++t) {
    const TXiClientServeur_& table = *ABase.GetTableParIndice(t);
    const TInfosChamps& champs = table.GetInfosChamps();
    h.addData(table.ClassName().toUtf8());
    for (uint32_t n = 1; n <= table.NumeroMaximum(); ++n) {
      const void* e = table.EnregistrementDe(n);
      if (!e) continue;
      // the number too: the same records under other numbers are another base
      h.addData(QByteArray::number(n) + '\x1e');
      h.addData(champs.StrContenu(e, false).join(u'\x1f').toUtf8());
    }
    h.addData("\x1d");
  }
  return h.result();
}

std::vector<QString> ReferencesInvalides(const TBaseXi& ABase)
{
  std::vector<QString> r;
  for (int32_t t = 0; t < ABase.NombreTables(); ++t) {
    const TXiClientServeur_& table = *ABase.GetTableParIndice(t);
    for (uint32_t n : table.ListeNumeros())
      if (!table.ReferencesValides(n)) r.push_back(table.ClassName() + u' ' + QString::number(n));
  }
  return r;
}

} // namespace kol::demo
