// Fuzz target: a whole base read from an aggregated stream whose files are in the base-file container, so that the
// stream's own version rebuilds the base's tables and files in the middle of the read; whatever the bytes, the read
// ends with no read under way and the base's files closed.
#include "LectureBaseFuzz.h"
#include "net/base/SqueletteEssai_test.h"

using namespace kol;
using namespace kol::netbase_test;

namespace {

class TListeConteneur : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<essai::TFormatterBaseEssai>();
    FClassesLecture = {ClasseNetFormatter<essai::TFormatterBaseEssai>()};
  }
};

class TPersonnalisationConteneur : public TPersonnalisationEssai {
public:
  TPersonnalisationConteneur()
  {
    Identificateur = NouvelleInterface<IIdentificateurFichiers, TIdentificateurFichiers>(
        NouvelleInterface<IListeNetFormatterClass, TListeConteneur>(), TypeProduitVarnholt::PVH_KOLVANE);
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // The first byte chooses between a base that already has the program's files and one that has none yet.
  const bool baseVide = size > 0 && (data[0] & 1);
  kol::fuzz::LireBaseAgglomeree(NouvelleInterface<IPersonnalisationNetBase, TPersonnalisationConteneur>(), baseVide,
                                size > 0 ? data + 1 : data, size > 0 ? size - 1 : 0);
  return 0;
}
