#include "net/transfert/CompressionFlux.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

using essai::MessageDe;

QByteArray Motif(qsizetype n)
{
  QByteArray r(n, Qt::Uninitialized);
  for (qsizetype i = 0; i < n; ++i) r[i] = char((i * 7) ^ (i >> 9));
  return r;
}

TEST(CompressionFlux, AllerRetour)
{
  for (qsizetype n : {qsizetype(0), qsizetype(1), qsizetype(65537), qsizetype(3 << 20)}) {
    const QByteArray clair = Motif(n);
    const QByteArray z = CompresserFlux(clair);
    // The zlib form: its header, whatever the size.
    EXPECT_EQ(uint8_t(z[0]), 0x78) << n;
    EXPECT_EQ(DecompresserFlux(z), clair) << n;
  }
  EXPECT_TRUE(DecompresserFlux({}).isEmpty());
}

TEST(CompressionFlux, FluxRefuses)
{
  const QByteArray z = CompresserFlux(Motif(100000));
  QByteArray abime = z;
  abime[z.size() / 2] = char(abime[z.size() / 2] ^ 0x55);
  struct Cas {
    const char* nom;
    QByteArray octets;
    int64_t plafond;
    const char* message;
  };
  const Cas cas[] = {
      {"tronqué", z.left(z.size() - 10), TailleMaxFluxDecompresse, "Erreur de décompression du flux (-5)"},
      {"octets après la fin", z + "x", TailleMaxFluxDecompresse, "Erreur de décompression du flux (-3)"},
      {"pas du zlib", QByteArray("bonjour"), TailleMaxFluxDecompresse, "Erreur de décompression du flux (-3)"},
      {"au-delà du plafond", z, 99999, "Le flux décompressé dépasse 99999 octets"},
      {"abîmé", abime, TailleMaxFluxDecompresse, nullptr},
  };
  for (const Cas& c : cas) {
    const QString m = MessageDe([&] { DecompresserFlux(c.octets, c.plafond); });
    if (c.message)
      EXPECT_EQ(m, QString::fromUtf8(c.message)) << c.nom;
    else
      EXPECT_TRUE(m.startsWith(u"Erreur de décompression du flux"_qs)) << c.nom << " " << m.toStdString();
  }
  // Exactly at the cap is still accepted.
  EXPECT_EQ(DecompresserFlux(z, 100000).size(), 100000);
}

} // namespace
} // namespace kol
