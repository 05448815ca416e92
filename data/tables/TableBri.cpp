#include "data/tables/TableBri.h"
#include "core/object/Format.h"
#include "core/serial/InfosChamps.h"

namespace kol::tablebri {

namespace {

class TEtatXiBri : public TEtatXi {
public:
  std::unique_ptr<TEtatXi> FEngine;
  std::vector<uint32_t> FArticlesRetenus;
};

} // namespace

std::unique_ptr<TEtatXi> EtatAvecArticlesRetenus(std::unique_ptr<TEtatXi> AEtatEngine,
                                                 const std::vector<uint32_t>& AArticlesRetenus)
{
  auto e = std::make_unique<TEtatXiBri>();
  // the transactions read the common fields of the snapshot itself
  static_cast<TEtatXi&>(*e) = *AEtatEngine;
  e->FEngine = std::move(AEtatEngine);
  e->FArticlesRetenus = AArticlesRetenus;
  return e;
}

const TEtatXi& PartieEngine(const TEtatXi& AEtat, std::vector<uint32_t>& AArticlesRetenus)
{
  const auto* e = dynamic_cast<const TEtatXiBri*>(&AEtat);
  if (!e) return AEtat;
  AArticlesRetenus = e->FArticlesRetenus;
  // the common fields as the level left them in the snapshot
  static_cast<TEtatXi&>(*e->FEngine) = AEtat;
  return *e->FEngine;
}

std::ptrdiff_t DecalageChampOctet(const TInfosChamps& AInfos, const QString& ANomChamp)
{
  const TInfoChamp* c = AInfos.GetInfoChamp(ANomChamp);
  if (!c) throw EExceptionErreurCreationIndex(Format(InfosChamps_RS_ChampInexistant_S, {ANomChamp}));
  if (c->FTailleMemoire != 1)
    throw EExceptionErreurCreationIndex(Format(InfosChamps_RS_PasDeComparateur_S, {ANomChamp}));
  return c->FOffsetMemoire;
}

} // namespace kol::tablebri
