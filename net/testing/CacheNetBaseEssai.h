#pragma once
// Base files for the net-base cache's tests, and the minimal stream a server sends for them.
#include "net/base/GestionCacheNetBase.h"
#include "net/base/SqueletteNetFichier.h"
#include "net/testing/SqueletteEssai.h"

namespace kol::essai {

// Two blocks; the first spans several cache blocks and its bytes follow the seed.
inline TFichierBaseEssai BaseCacheEssai(uint32_t graineEleves)
{
  TFichierBaseEssai b;
  b.Donnees = {{QStringLiteral("ELEVES"), OctetsEssai(3 * TailleBlocCacheNetBase + 10, graineEleves)},
               {QStringLiteral("CLASSES"), OctetsEssai(500, 7)}};
  return b;
}

// What the server sends for its base `nouveau` to a client whose fingerprints are given; empty when it cannot.
inline QByteArray FluxMinimal(const QByteArray& nouveau, const QByteArray& empreintesClient)
{
  const auto squelette = SqueletteDe(nouveau);
  auto lues = FormatterMemoire(empreintesClient);
  int32_t taille = 0;
  std::vector<TypeEmpreinteElementSquelette> client;
  TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(lues.get(), taille, client);
  auto source = FormatterMemoire(nouveau);
  auto sortie = FormatterMemoire();
  const QByteArray enTete = nouveau.left(qsizetype(squelette->GetElement(0)->FDebut));
  if (!TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(sortie.get(), source.get(), enTete, {}, client,
                                                             *squelette))
    return {};
  return OctetsMemoire(*sortie);
}

} // namespace kol::essai
