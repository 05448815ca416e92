#include "net/format/DispositionRecord.h"
#include "core/serial/InfosChamps.h"
#include <algorithm>

namespace kol {

namespace {
int32_t Aligner(int32_t offset, int32_t alignement)
{
  return (offset + alignement - 1) / alignement * alignement;
}
} // namespace

TypeInfoEnregistrement LireInfoEnregistrement(const TInfoType* type)
{
  TypeInfoEnregistrement r;
  if (!type) return r;
  r.TailleMemoire = int32_t(type->Taille);
  const TExtensionInfoType* x = ExtensionDe(type);
  const TDispositionOriginale d = DispositionOriginale(type);
  if (!x || type->Genre != TGenreType::tkRecord) {
    r.TailleTotale = d.Taille >= 0 ? d.Taille : r.TailleMemoire;
    return r;
  }
  // Original offsets: each field aligned to the smaller of its own alignment and 8, unless the record is packed. A
  // field without type information keeps this program's size, aligned on 1.
  int32_t offset = 0, alignement = 1;
  std::ptrdiff_t offsetMemoirePrecedent = -1;
  for (std::size_t i = 0; i < x->Champs.size(); ++i) {
    const TDescriptionChamp& c = x->Champs[i];
    if (c.Offset <= offsetMemoirePrecedent) {
      // A variant part: back to the first field at or beyond this offset, one raw entry from there to the end.
      auto premier = std::find_if(r.InfoChamps.begin(), r.InfoChamps.end(),
                                  [&](const TypeInfoChampEnregistement& e) { return e.OffsetMemoire >= c.Offset; });
      TypeInfoChampEnregistement v;
      v.Nom = QStringLiteral("PartieVariable") + QString::fromLatin1(type->Nom);
      v.OffsetMemoire = premier != r.InfoChamps.end() ? premier->OffsetMemoire : c.Offset;
      v.Offset = premier != r.InfoChamps.end() ? premier->Offset : offset;
      r.InfoChamps.erase(premier, r.InfoChamps.end());
      r.InfoChamps.push_back(v);
      offset = -1;
      break;
    }
    offsetMemoirePrecedent = c.Offset;
    const TDispositionOriginale dc = DispositionOriginale(c.Type);
    const int32_t a = x->Compacte || dc.Taille < 0 ? 1 : std::min(dc.Alignement, 8);
    offset = Aligner(offset, a);
    alignement = std::max(alignement, a);
    TypeInfoChampEnregistement e;
    e.PtrInfoChamp = dc.Taille < 0 ? nullptr : c.Type;
    e.Offset = offset;
    e.Nom = QString::fromLatin1(c.Nom);
    e.OffsetMemoire = c.Offset;
    r.InfoChamps.push_back(e);
    const std::ptrdiff_t finMemoire = i + 1 < x->Champs.size() ? x->Champs[i + 1].Offset : std::ptrdiff_t(type->Taille);
    offset += dc.Taille >= 0 ? dc.Taille : int32_t(std::max<std::ptrdiff_t>(finMemoire - c.Offset, 0));
  }
  r.TailleTotale = d.Taille >= 0 ? d.Taille : (offset >= 0 ? Aligner(offset, alignement) : r.TailleMemoire);
  for (std::size_t i = 0; i < r.InfoChamps.size(); ++i) {
    auto& e = r.InfoChamps[i];
    const bool dernier = i + 1 == r.InfoChamps.size();
    e.Taille = (dernier ? r.TailleTotale : r.InfoChamps[i + 1].Offset) - e.Offset;
    e.TailleMemoire =
        int32_t((dernier ? std::ptrdiff_t(r.TailleMemoire) : r.InfoChamps[i + 1].OffsetMemoire) - e.OffsetMemoire);
  }
  return r;
}

} // namespace kol
