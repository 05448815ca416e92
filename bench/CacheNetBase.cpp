// A whole base loaded from the net-base cache (file read, envelope opened, zlib inflated, skeleton and fingerprints
// taken, the stream rebuilt from a minimal stream that changes nothing), beside reading and deciphering the same
// file alone: RSA recovery of the key block, AES-128-CBC and zlib called directly.
#include "bench/Demarrage.h"
#include "Demarrage.h"
#include "app/client/GestionCacheNetBaseClient.h"
#include "core/object/Modules.h"
#include "core/values/InformationApplication.h"
#include "net/testing/SqueletteEssai.h"
#include "net/transport/EnveloppeEchange.h"
#include "platform/paths/Chemins.h"
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <zlib.h>
#include <cstdlib>

using namespace kol;

namespace {

class TListeBanc : public TListeNetFormatterClass {
protected:
  void Remplir() override
  {
    FClasseEcriture = ClasseNetFormatter<essai::TFormatterBaseEssai>();
    FClassesLecture = {ClasseNetFormatter<essai::TFormatterBaseEssai>()};
  }
};

// Half text, half counters: compresses the way school data does.
QByteArray Donnees(qsizetype taille, int graine)
{
  QByteArray o(taille, '\0');
  static const char texte[] = "Dupont Élodie 6ème B Mathématiques 14,5 ";
  for (qsizetype i = 0; i < o.size(); ++i)
    o[i] = (i / 64) % 2 ? texte[(i + graine) % (sizeof texte - 1)] : char(i * 31 + graine);
  return o;
}

QByteArray Base(qsizetype taille)
{
  essai::TFichierBaseEssai b;
  for (int i = 0; i < 8; ++i) b.Donnees.push_back({QStringLiteral("TABLE%1").arg(i), Donnees(taille / 8, i)});
  return b.Octets();
}

Possede<TGestionCacheNetBaseClient> Cache()
{
  return Possede<TGestionCacheNetBaseClient>(Nouveau<TGestionCacheNetBaseClient>(
      NouvelleInterface<IInformationApplication, TInformationApplication>(QStringLiteral("KOLVANE"),
                                                                          TypeVersion::Creer({21, 0, 0, 15})),
      NouvelleInterface<IListeNetFormatterClass, TListeBanc>(), [] { return uint8_t(0); }));
}

// What the server sends when nothing changed since the copy.
QByteArray FluxMinimal(const QByteArray& base, const QByteArray& empreintesClient)
{
  const auto squelette = essai::SqueletteDe(base);
  auto lues = FormatterMemoire(empreintesClient);
  int32_t taille = 0;
  std::vector<TypeEmpreinteElementSquelette> client;
  TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(lues.get(), taille, client);
  auto source = FormatterMemoire(base);
  auto sortie = FormatterMemoire();
  const QByteArray enTete = base.left(qsizetype(squelette->GetElement(0)->FDebut));
  TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(sortie.get(), source.get(), enTete, {}, client, *squelette);
  return OctetsMemoire(*sortie);
}

void BM_ChargerDepuisCache(benchmark::State& state, qsizetype taille)
{
  auto cache = Cache();
  const QByteArray base = Base(taille);
  if (!cache->EcrireFlux(QStringLiteral("Ecole"), QByteArray(4, '\0') + base)) state.SkipWithError("écriture");
  QByteArray empreintes;
  std::unique_ptr<TSqueletteNetFichier> squelette;
  Possede<TBinaryFormatter> formatter;
  cache->LireCache(QStringLiteral("Ecole"), empreintes, squelette, formatter);
  const QByteArray minimal = FluxMinimal(base, empreintes);
  for (auto _ : state) {
    if (!cache->LireCache(QStringLiteral("Ecole"), empreintes, squelette, formatter)) state.SkipWithError("lecture");
    QByteArray complet;
    cache->ReconstituerFlux(minimal, formatter.get(), *squelette, complet);
    if (complet.size() != base.size()) state.SkipWithError("reconstitution");
    benchmark::DoNotOptimize(complet.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * taille);
}

// The same file read, its key block recovered with the public part, deciphered and inflated.
void BM_LireEtDechiffrer(benchmark::State& state, qsizetype taille)
{
  auto cache = Cache();
  const QByteArray base = Base(taille);
  cache->EcrireFlux(QStringLiteral("Ecole"), QByteArray(4, '\0') + base);
  const QString chemin = cache->NomFichierCache(QStringLiteral("Ecole"));
  const QByteArray pem = CleEnveloppeEchange();
  BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
  EVP_PKEY* cle = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  EVP_CIPHER* aes = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  for (auto _ : state) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    const QByteArray octets = f.readAll();
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(cle, nullptr);
    uint8_t bloc[32];
    size_t n = sizeof bloc;
    EVP_PKEY_verify_recover_init(ctx);
    EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
    EVP_PKEY_verify_recover(ctx, bloc, &n, reinterpret_cast<const uint8_t*>(octets.constData()), 256);
    EVP_PKEY_CTX_free(ctx);
    const int chiffre = int(qFromLittleEndian<uint32_t>(octets.constData() + 256));
    QByteArray clair(chiffre, Qt::Uninitialized);
    EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
    int n1 = 0, n2 = 0;
    EVP_DecryptInit_ex(c, aes, nullptr, bloc, bloc + 16);
    EVP_DecryptUpdate(c, reinterpret_cast<uint8_t*>(clair.data()), &n1,
                      reinterpret_cast<const uint8_t*>(octets.constData()) + 260, chiffre);
    EVP_DecryptFinal_ex(c, reinterpret_cast<uint8_t*>(clair.data()) + n1, &n2);
    EVP_CIPHER_CTX_free(c);
    QByteArray sortie(base.size(), Qt::Uninitialized);
    uLongf tailleSortie = uLongf(sortie.size());
    if (uncompress(reinterpret_cast<Bytef*>(sortie.data()), &tailleSortie,
                   reinterpret_cast<const Bytef*>(clair.constData()), uLong(n1 + n2)) != Z_OK ||
        qsizetype(tailleSortie) != base.size())
      state.SkipWithError("zlib");
    benchmark::DoNotOptimize(sortie.data());
  }
  EVP_CIPHER_free(aes);
  EVP_PKEY_free(cle);
  state.SetBytesProcessed(int64_t(state.iterations()) * taille);
}

#define KOL_CACHE(nom, taille)                                                                                         \
  BENCHMARK_CAPTURE(BM_ChargerDepuisCache, projet, taille)                                                             \
      ->Name("Cache" nom "/projet")                                                                                    \
      ->Unit(benchmark::kMillisecond);                                                                                 \
  BENCHMARK_CAPTURE(BM_LireEtDechiffrer, brut, taille)                                                                 \
      ->Name("Cache" nom "/lire_dechiffrer")                                                                           \
      ->Unit(benchmark::kMillisecond)
KOL_CACHE("1M", 1 << 20);
KOL_CACHE("16M", 16 << 20);

} // namespace

int main(int argc, char** argv)
{
  // The user's cache folder of this run only.
  QTemporaryDir dossier;
  setenv("XDG_CACHE_HOME", QFile::encodeName(dossier.path()).constData(), 1);
  return kol::ExecuterBancs(argc, argv);
}
