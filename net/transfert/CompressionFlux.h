#pragma once
// The zlib form of a whole stream as it travels when it is not sent raw.
#include "core/object/Ressources.h"
#include <QByteArray>
#include <cstdint>

namespace kol {

KOL_RS_DECLARER(CompressionFlux_RS_ErreurCompression_D);
KOL_RS_DECLARER(CompressionFlux_RS_ErreurDecompression_D);
KOL_RS_DECLARER(CompressionFlux_RS_TailleDepassee_D);

// Above this, a decompressed stream is refused: a few compressed bytes can claim gigabytes.
constexpr int64_t TailleMaxFluxDecompresse = int64_t(1) << 30;

// zlib at the default level. Raises Exception when zlib fails.
QByteArray CompresserFlux(const QByteArray& octets);
// Nothing gives nothing. A damaged or incomplete stream, bytes after its end, or a result beyond tailleMax raise
// Exception.
QByteArray DecompresserFlux(const QByteArray& octets, int64_t tailleMax = TailleMaxFluxDecompresse);

} // namespace kol
