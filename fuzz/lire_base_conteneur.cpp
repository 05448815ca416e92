// Fuzz target: a whole base read from an aggregated stream whose files are in the base-file container, so that the
// stream's own version rebuilds the base's tables and files in the middle of the read; whatever the bytes, the read
// ends with no read under way and the base's files closed.
#include "core/object/Exception.h"
#include "net/base/NetBaseTestFixture.h"
#include "net/base/SqueletteEssai_test.h"
#include <cstddef>
#include <cstdint>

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
  static TVersionProgramme version;
  auto baseXi = TBaseXi::Creer<TBaseEssai>(0);
  IPtr<IPersonnalisationNetBase> perso = NouvelleInterface<IPersonnalisationNetBase, TPersonnalisationConteneur>();
  Possede<TNetBaseEssai> net(Nouveau<TNetBaseEssai>(0, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr,
                                                    perso, nullptr, 0u, baseXi.get()));
  IPtr<IResultat> e;
  // The first byte chooses between a base that already has the program's files and one that has none yet.
  if (size > 0 && data[0] & 1) net->InitialiserBaseVide({}, false, e);

  QByteArray octets(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  if (size > 0) flux.seek(1);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  try {
    net->LireDepuisFluxAgglomere(f.get(), nullptr, e);
  } catch (const Exception&) {
  }
  if (net->Etat(cEtatNetBaseChargement) || net->Etat(cEtatNetBaseLectureFluxAgrege)) __builtin_trap();
  for (int32_t i = 0; i < net->NombreFichiers(); ++i)
    if (net->Fichier(i)->GetFichierReseau()) __builtin_trap();
  return 0;
}
