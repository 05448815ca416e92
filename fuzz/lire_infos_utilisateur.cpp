// Fuzz target: the user parameters carried in a stream (one sized stream value) read into a small net base; whatever
// the bytes, the read ends with the parameters either read or set to their defaults, and the base told once.
#include "core/object/Exception.h"
#include "net/testing/BaseCompagnonsEssai.h"
#include <QBuffer>
#include <cstddef>
#include <cstdint>

using namespace kol;
using namespace kol::compagnons_test;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  auto baseXi = TBaseXi::Creer<TBaseEssai>(0);
  Possede<TNetBaseCompagnons> net(Nouveau<TNetBaseCompagnons>(0, nullptr, ClasseNetFichier<TFichierParametresEssai>(),
                                                              nullptr, nullptr, nullptr, 0u, baseXi.get()));
  QByteArray octets(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  IPtr<IResultat> e;
  net->LireInfosUtilisateurDansStream(&flux, nullptr, e);
  if (net->Apres != 1) __builtin_trap();
  // An error always leaves the defaults; a read that went through leaves no error.
  if (e && net->Defauts != 1) __builtin_trap();
  if (net->Lectures + net->Defauts < 1) __builtin_trap();
  if (flux.pos() > flux.size()) __builtin_trap();
  return 0;
}
