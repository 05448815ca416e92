#pragma once
// Driver of the fuzz targets that read a whole base from an aggregated stream: whatever the bytes, the read ends with
// no read under way and the base's files given back their own, closed, objects.
#include "core/object/Exception.h"
#include "net/testing/BaseEssai.h"
#include "net/testing/SqueletteEssai.h"
#include <QBuffer>
#include <cstddef>
#include <cstdint>

namespace kol::fuzz {

using namespace kol::netbase_test;

// The files in the base-file container.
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

inline void LireBaseAgglomeree(IPtr<IPersonnalisationNetBase> perso, bool baseVide, const uint8_t* data, size_t size)
{
  using namespace kol::netbase_test;
  // Kept for the whole process.
  static auto* programme = new TProgrammeEssai();
  (void)programme;
  auto baseXi = TBaseXi::Creer<TBaseEssai>(0);
  Possede<TNetBaseEssai> net(Nouveau<TNetBaseEssai>(0, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr,
                                                    perso, nullptr, 0u, baseXi.get()));
  IPtr<IResultat> e;
  if (baseVide) net->InitialiserBaseVide({}, false, e);
  QByteArray octets(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer flux(&octets);
  flux.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  try {
    net->LireDepuisFluxAgglomere(f.get(), nullptr, e);
  } catch (const Exception&) {}
  if (net->Etat(cEtatNetBaseChargement) || net->Etat(cEtatNetBaseLectureFluxAgrege)) __builtin_trap();
  for (int32_t i = 0; i < net->NombreFichiers(); ++i)
    if (net->Fichier(i)->GetFichierReseau()) __builtin_trap();
}

} // namespace kol::fuzz
