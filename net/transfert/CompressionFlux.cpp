#include "net/transfert/CompressionFlux.h"
#include "core/object/Exception.h"
#include "core/object/Format.h"
#include <QScopeGuard>
#include <algorithm>
#include <zlib.h>

namespace kol {

KOL_RS(CompressionFlux_RS_ErreurCompression_D, u"Erreur de compression du flux (%d)");
KOL_RS(CompressionFlux_RS_ErreurDecompression_D, u"Erreur de décompression du flux (%d)");
KOL_RS(CompressionFlux_RS_TailleDepassee_D, u"Le flux décompressé dépasse %d octets");

QByteArray CompresserFlux(const QByteArray& octets)
{
  uLongf taille = compressBound(uLong(octets.size()));
  QByteArray r(qsizetype(taille), Qt::Uninitialized);
  const int code =
      compress2(reinterpret_cast<Bytef*>(r.data()), &taille, reinterpret_cast<const Bytef*>(octets.constData()),
                uLong(octets.size()), Z_DEFAULT_COMPRESSION);
  if (code != Z_OK) throw Exception(Format(CompressionFlux_RS_ErreurCompression_D, {code}));
  r.resize(qsizetype(taille));
  return r;
}

QByteArray DecompresserFlux(const QByteArray& octets, int64_t tailleMax)
{
  if (octets.isEmpty()) return {};
  z_stream z{};
  if (inflateInit(&z) != Z_OK) throw Exception(Format(CompressionFlux_RS_ErreurDecompression_D, {Z_MEM_ERROR}));
  auto fin = qScopeGuard([&z] { inflateEnd(&z); });
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(octets.constData()));
  z.avail_in = uInt(octets.size());
  QByteArray r;
  // The usual ratio of a base first; the result grows by doubling up to the limit.
  r.resize(qsizetype(std::min<int64_t>(tailleMax, std::max<int64_t>(int64_t(octets.size()) * 4, 4096))));
  int64_t produits = 0;
  int code = Z_OK;
  while (code != Z_STREAM_END) {
    if (produits == int64_t(r.size())) {
      if (produits >= tailleMax) throw Exception(Format(CompressionFlux_RS_TailleDepassee_D, {tailleMax}));
      r.resize(qsizetype(std::min<int64_t>(tailleMax, produits * 2)));
    }
    const int64_t libre = std::min<int64_t>(int64_t(r.size()) - produits, int64_t(1) << 30);
    z.next_out = reinterpret_cast<Bytef*>(r.data() + produits);
    z.avail_out = uInt(libre);
    code = inflate(&z, Z_NO_FLUSH);
    produits += libre - int64_t(z.avail_out);
    if (code == Z_STREAM_END) break;
    // Out of input before the end, or the data is damaged.
    if (code != Z_OK && !(code == Z_BUF_ERROR && z.avail_out == 0))
      throw Exception(Format(CompressionFlux_RS_ErreurDecompression_D, {code}));
    if (z.avail_in == 0 && z.avail_out != 0)
      throw Exception(Format(CompressionFlux_RS_ErreurDecompression_D, {Z_BUF_ERROR}));
  }
  if (z.avail_in != 0) throw Exception(Format(CompressionFlux_RS_ErreurDecompression_D, {Z_DATA_ERROR}));
  r.resize(qsizetype(produits));
  return r;
}

} // namespace kol
