#pragma once
// A plain binary formatter over its own memory stream, written then read back from the start.
#include "net/format/BinaryFormatter.h"
#include <QBuffer>

namespace kol::essai {

struct Binaire {
  Possede<TBinaryFormatter> f{Nouveau<TBinaryFormatter>(TEncodage::UTF8, true)};
  IFormatter* operator->() { return f.get(); }
  IFormatter* get() { return f.get(); }
  QByteArray Octets() { return qobject_cast<QBuffer*>(f->Flux())->data(); }
  void Relire() { f->Flux()->seek(0); }
  bool Fini() { return f->OctetsRestants() == 0; }
};

} // namespace kol::essai
