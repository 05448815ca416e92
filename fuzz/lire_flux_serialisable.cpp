// Fuzz target: a serialisable stream, an external-file result and the origin bases' ident counters read from outside
// bytes never allocate more than the bytes hold; what was read is written again and reads back the same.
#include "core/object/Exception.h"
#include "data/parameters/ParametresCompteurIdentBaseDOrigine.h"
#include "data/values/FluxSerialisable.h"
#include "data/values/Type_GestionFichiersExternes.h"
#include "net/format/BinaryFormatter.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kol;

namespace {

template <class O>
bool Lire(O& AObjet, const QByteArray& AOctets)
{
  QByteArray copie = AOctets;
  QBuffer flux(&copie);
  flux.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  try {
    AObjet.Deserialiser(f.get(), nullptr);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

template <class O>
QByteArray Ecrire(O& AObjet)
{
  QByteArray octets;
  QBuffer flux(&octets);
  flux.open(QIODevice::WriteOnly);
  {
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
    AObjet.Serialiser(f.get(), nullptr);
  }
  return octets;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QByteArray octets(reinterpret_cast<const char*>(data), qsizetype(size));
  TFluxSerialisable flux;
  if (Lire(flux, octets)) {
    if (flux.Taille() > qsizetype(size)) std::abort();
    TFluxSerialisable relu;
    if (!Lire(relu, Ecrire(flux)) || relu.Contenu() != flux.Contenu() || relu.Position() != flux.Position())
      std::abort();
  }
  TResultatFichierExterne resultat;
  if (Lire(resultat, octets)) {
    TResultatFichierExterne relu;
    if (!Lire(relu, Ecrire(resultat)) || relu.CodeResultat() != resultat.CodeResultat() ||
        relu.Detail() != resultat.Detail())
      std::abort();
  }
  TCompteurIdentBaseDOrigine compteurs;
  if (Lire(compteurs, octets)) {
    // each entry took eight bytes at least
    if (compteurs.Compteurs().NombreClefs() > int32_t(size / 8)) std::abort();
    TCompteurIdentBaseDOrigine relus;
    if (!Lire(relus, Ecrire(compteurs)) || Ecrire(relus) != Ecrire(compteurs)) std::abort();
  }
  return 0;
}
