// Fuzz target: the bytes of a previous-year cache file. The first byte chooses how far in the bytes go: 0 as the
// file, 1 sealed in the envelope after a mark and a length, 2 compressed then sealed (past the key block, which
// cannot be forged). A file either gives a base or raises.
#include "app/client/TelechargeursNetBase.h"
#include "core/object/Exception.h"
#include "net/format/BinaryFormatter.h"
#include "net/transport/EnveloppeEchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  using namespace kol;
  if (taille < 1 || taille > (1 << 20)) return 0;
  QByteArray octets(reinterpret_cast<const char*>(data) + 1, qsizetype(taille - 1));
  if (data[0] == 1 || data[0] == 2) {
    const QByteArray scelle = ScellerEnveloppe(data[0] == 2 ? CompresserFlux(octets) : octets);
    auto f = FormatterMemoire();
    f->Write(QStringLiteral("m"));
    f->Write(int64_t(scelle.size()));
    f->Write(scelle.constData(), int32_t(scelle.size()));
    octets = OctetsMemoire(*f);
  }
  TTelechargeurNetBaseAnneePrecedente::MarqueCopie(octets);
  try {
    TTelechargeurNetBaseAnneePrecedente::BaseCopie(octets, 16 << 20);
  } catch (const std::exception&) {}
  return 0;
}
