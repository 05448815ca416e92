// Building, enciphering and reading back one frame of 1 KB, 64 KB, 1 MB and 16 MB of parameter, beside the same work
// done by zlib, AES-128-CBC and MD5 called directly.
#include "bench/Demarrage.h"
#include "Demarrage.h"
#include "core/object/Modules.h"
#include "net/platform/Hachage.h"
#include "net/transport/BufferDynamique.h"
#include "net/transport/CommunicationIp.h"
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <zlib.h>

using namespace kol;

namespace {

// Half text, half counters: compresses the way school data does, neither all zeros nor noise.
QByteArray Parametre(int64_t taille)
{
  QByteArray o(qsizetype(taille), '\0');
  static const char texte[] = "Dupont Élodie 6ème B Mathématiques 14,5 ";
  for (qsizetype i = 0; i < o.size(); ++i) o[i] = (i / 64) % 2 ? texte[i % (sizeof texte - 1)] : char(i * 31);
  return o;
}

class TCommunicationBanc : public TCommunicationIp {
public:
  TCommunicationBanc()
  {
    AjouterOrdre(0x123, QStringLiteral("CM_BANC"), TypeTraitementOrdre(this, &TCommunicationBanc::Recevoir),
                 uint32_t(-1), 0);
    Actif = true;
  }
  QString PortServeurEffectif() const override { return PortServeur; }
  bool Recevoir(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t, const uint8_t*, uint32_t t)
  {
    Recu += t;
    return true;
  }
  int64_t Recu = 0;
};

void BM_TrameChiffreeAllerRetour(benchmark::State& state, int64_t taille)
{
  const QByteArray parametre = Parametre(taille);
  TypeContexteCanal contexte;
  contexte.Format = 2;
  contexte.Cle = QStringLiteral("clé de session");
  TCommunicationBanc comm;
  TBufferDynamique buffer;
  for (auto _ : state) {
    QByteArray trame;
    ConstruireTrame(ConstruireEnregistrementOrdre({1, TypeGenreEchange::GE_Unique}, 0x123, 1, parametre.constData(),
                                                  uint32_t(parametre.size()))
                        .constData(),
                    uint32_t(TailleEnteteOrdre + parametre.size()), trame);
    const QByteArray envoyee = ChiffrerTrame(trame, contexte);
    buffer.Put(envoyee.constData(), int32_t(envoyee.size()));
    comm.TraiterTrames(buffer, {}, QString(), contexte);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * taille);
  if (comm.Recu != int64_t(state.iterations()) * taille) state.SkipWithError("parametre perdu");
}

// The same steps with the libraries alone: deflate, MD5 and AES-128-CBC out, then back in. The zlib streams are
// made once and reset, as a frame does: compress2 would make and free the compressor's state every time, and the
// cost of that (page faults after the heap is trimmed) swings from run to run.
void BM_ReferenceZlibAesMd5(benchmark::State& state, int64_t taille)
{
  const QByteArray parametre = Parametre(taille);
  unsigned char cle[16], vecteur[16];
  RAND_bytes(cle, 16);
  RAND_bytes(vecteur, 16);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  z_stream deflation{}, inflation{};
  deflateInit(&deflation, Z_DEFAULT_COMPRESSION);
  inflateInit(&inflation);
  for (auto _ : state) {
    uLongf n = compressBound(uLong(parametre.size()));
    QByteArray z(qsizetype(n), Qt::Uninitialized);
    deflateReset(&deflation);
    deflation.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(parametre.constData()));
    deflation.avail_in = uInt(parametre.size());
    deflation.next_out = reinterpret_cast<Bytef*>(z.data());
    deflation.avail_out = uInt(n);
    deflate(&deflation, Z_FINISH);
    z.resize(qsizetype(deflation.total_out));
    benchmark::DoNotOptimize(CalculerMD5(z.constData(), size_t(z.size())));
    QByteArray chiffre(z.size() + 16, '\0');
    int l1 = 0, l2 = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, cle, vecteur);
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(chiffre.data()), &l1,
                      reinterpret_cast<const unsigned char*>(z.constData()), int(z.size()));
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(chiffre.data()) + l1, &l2);
    QByteArray clair(chiffre.size(), '\0');
    int m1 = 0, m2 = 0;
    EVP_DecryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, cle, vecteur);
    EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(clair.data()), &m1,
                      reinterpret_cast<const unsigned char*>(chiffre.constData()), l1 + l2);
    EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(clair.data()) + m1, &m2);
    benchmark::DoNotOptimize(CalculerMD5(clair.constData(), size_t(m1 + m2)));
    QByteArray sortie(parametre.size(), Qt::Uninitialized);
    inflateReset(&inflation);
    inflation.next_in = reinterpret_cast<Bytef*>(clair.data());
    inflation.avail_in = uInt(m1 + m2);
    inflation.next_out = reinterpret_cast<Bytef*>(sortie.data());
    inflation.avail_out = uInt(sortie.size());
    inflate(&inflation, Z_FINISH);
    benchmark::DoNotOptimize(sortie.data());
  }
  deflateEnd(&deflation);
  inflateEnd(&inflation);
  EVP_CIPHER_CTX_free(ctx);
  state.SetBytesProcessed(int64_t(state.iterations()) * taille);
}

// One operation per size, the frame beside the libraries (scripts/bench pairs them by operation).
#define KOL_TAILLE(nom, taille)                                                                                        \
  BENCHMARK_CAPTURE(BM_TrameChiffreeAllerRetour, projet, taille)->Name("AllerRetour" nom "/projet");                   \
  BENCHMARK_CAPTURE(BM_ReferenceZlibAesMd5, reference, taille)->Name("AllerRetour" nom "/zlibaesmd5")
KOL_TAILLE("1K", 1 << 10);
KOL_TAILLE("64K", 64 << 10);
KOL_TAILLE("1M", 1 << 20);
KOL_TAILLE("16M", 16 << 20);

} // namespace

int main(int argc, char** argv)
{
  return kol::ExecuterBancs(argc, argv);
}
