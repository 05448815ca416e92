// Fuzz target: the bytes of a net-base cache file read as a copy. The first byte chooses how far in the bytes go:
// 0 as the file, 1 sealed in the envelope, 2 compressed then sealed (past the key block, which cannot be forged).
// A copy is either refused with a reason or gives fingerprints, a skeleton and a formatter.
#include "app/client/GestionCacheNetBaseClient.h"
#include "core/values/InformationApplication.h"
#include "net/testing/SqueletteEssai.h"
#include "net/transport/EnveloppeEchange.h"
#include <cstdlib>

namespace {

using namespace kol;

class TListe : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<essai::TFormatterBaseEssai>();
    FClassesLecture = {ClasseNetFormatter<essai::TFormatterBaseEssai>()};
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  if (taille < 1 || taille > (1 << 20)) return 0;
  static Possede<TGestionCacheNetBaseClient> cache(Nouveau<TGestionCacheNetBaseClient>(
      NouvelleInterface<IInformationApplication, TInformationApplication>(QStringLiteral("KOLVANE"),
                                                                           TypeVersion::Creer({21, 0, 0, 15})),
      NouvelleInterface<IListeNetFormatterClass, TListe>(), [] { return uint8_t(0); }));
  cache->TailleMaxFlux = 16 << 20;
  QByteArray octets(reinterpret_cast<const char*>(data) + 1, qsizetype(taille - 1));
  if (data[0] == 1) octets = ScellerEnveloppe(octets);
  if (data[0] == 2) octets = ScellerEnveloppe(CompresserFlux(octets));
  QByteArray empreintes;
  std::unique_ptr<TSqueletteNetFichier> squelette;
  Possede<TBinaryFormatter> formatter;
  QString raison;
  const bool lu = cache->LireCopie(QStringLiteral("Ecole"), octets, empreintes, squelette, formatter, raison);
  if (lu != (squelette && formatter && !empreintes.isEmpty() && raison.isEmpty())) std::abort();
  if (!lu && (raison.isEmpty() || squelette || formatter || !empreintes.isEmpty())) std::abort();
  return 0;
}
