// Fuzz target: a whole base read from an aggregated stream (one stream value per file of the base) into a small net
// base; whatever the bytes, the read ends with the base's files given back their own objects and no read under way.
#include "core/object/Exception.h"
#include "net/base/NetBaseTestFixture.h"
#include <cstddef>
#include <cstdint>

using namespace kol;
using namespace kol::netbase_test;

namespace {

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static TVersionProgramme version;
  auto baseXi = TBaseXi::Creer<TBaseEssai>(0);
  IPtr<IPersonnalisationNetBase> perso = NouvelleInterface<IPersonnalisationNetBase, TPersonnalisationEssai>();
  Possede<TNetBaseEssai> net(Nouveau<TNetBaseEssai>(0, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr,
                                                    perso, nullptr, 0u, baseXi.get()));
  IPtr<IResultat> e;
  net->InitialiserBaseVide({}, false, e);

  QByteArray octets(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  try {
    net->LireDepuisFluxAgglomere(f.get(), nullptr, e);
  } catch (const Exception&) {
  }
  if (net->Etat(cEtatNetBaseChargement) || net->Etat(cEtatNetBaseLectureFluxAgrege)) __builtin_trap();
  for (int32_t i = 0; i < net->NombreFichiers(); ++i)
    if (net->Fichier(i)->GetFichierReseau()) __builtin_trap(); // the files of a base in memory stay closed
  return 0;
}
