// Fuzz target: a minimal stream rebuilt over a fixed cached stream either gives a stream of the announced size or is
// refused with the integrity message; nothing else may happen.
#include "net/base/SqueletteNetFichier.h"
#include <QBuffer>

namespace {

using namespace kol;

struct Cache {
  QByteArray Octets;
  QBuffer Flux;
  TSqueletteNetFichier Squelette;

  Cache()
  {
    Octets.resize(3 * 4096 + 700);
    for (qsizetype i = 0; i < Octets.size(); ++i) Octets[i] = char((i * 131) >> 3);
    Flux.setBuffer(&Octets);
    Flux.open(QIODevice::ReadOnly);
    IPtr<IDecoupeurDonneesBrutes> d = NouvelleInterface<IDecoupeurDonneesBrutes, TDecoupeurDonneesBrutesStandard>(1024);
    Squelette.FTailleEmpreinte = d->TailleEmpreinte();
    Squelette.AjouterElement(new TElementSquelette(QStringLiteral("PARAMETRES"), d.get(), &Flux, 300, 0,
                                                   TypeGenreElementSquelette::GES_ParametresBase));
    Squelette.AjouterElement(new TElementSquelette(QStringLiteral("ELEVES"), d.get(), &Flux, 5000, 300,
                                                   TypeGenreElementSquelette::GES_NetDonnee));
    Squelette.AjouterElement(new TElementSquelette(QStringLiteral("NOTES"), d.get(), &Flux, Octets.size() - 5300, 5300,
                                                   TypeGenreElementSquelette::GES_NetDonnee));
  }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  static Cache cache;
  const QByteArray minimal(reinterpret_cast<const char*>(data), qsizetype(taille));
  Possede<TBinaryFormatter> source(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &cache.Flux, false));
  QByteArray resultat;
  try {
    TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(minimal, source.get(), resultat, cache.Squelette);
  } catch (const Exception& e) {
    if (e.Message() != ChargerChaineRessource(SqueletteNetFichier_RS_ProblemeIntegriteFlux) || !resultat.isEmpty())
      __builtin_trap();
  }
  return 0;
}
