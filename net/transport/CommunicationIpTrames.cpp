#include "net/transport/CommunicationIpTrames.h"
#include "core/object/Format.h"
#include "core/object/Ressources.h"
#include "core/serial/Formatter.h"
#include "net/transport/BufferDynamique.h"
#include "net/transport/Chiffreur.h"
#include "net/transport/CommunicationIp.h"
#include <QScopeGuard>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <new>
#include <openssl/crypto.h>
#include <zlib.h>

namespace kol {

KOL_RS(CommunicationIp_RS_VersionNonSupportee, u"Version %d non supportée");
KOL_RS(CommunicationIp_RS_FormatInconnu, u"Format %d inconnu");
KOL_RS(CommunicationIp_RS_TailleErronee, u"Taille erronée !");
KOL_RS(CommunicationIp_RS_ExceptionDecodage, u"Exception (%s) pendant le décodége de l'ordre");
KOL_RS(CommunicationIp_RS_TrameEnClair, u"Trame en clair refusée sur un canal chiffré");
KOL_RS(CommunicationIp_RS_ErreurDecompression, u"Erreur de décompression (%d)");

namespace {

uint32_t LireU32(const char* p)
{
  return qFromLittleEndian<uint32_t>(p);
}

[[noreturn]] void TailleErronee()
{
  throw EDecodageTrame(ChargerChaineRessource(CommunicationIp_RS_TailleErronee));
}

// A length read from a peer, taken as signed, must lie in [0, limit].
uint32_t VerifierTaille(uint32_t taille)
{
  if (int32_t(taille) < 0 || taille > TailleMaxTrame) TailleErronee();
  return taille;
}

// Above this, a work buffer is given back after its frame.
constexpr size_t cTravailGarde = 4 << 20;

// A work buffer kept by its thread from frame to frame, never zero-filled: every byte read from it was written first.
class TTravail {
public:
  char* Prendre(size_t n)
  {
    if (n > FTaille) {
      FOctets.reset();
      FTaille = 0;
      FOctets.reset(new char[std::max<size_t>(n, 1)]);
      FTaille = n;
    }
    return FOctets.get();
  }
  // Wipes the first `ecrits` bytes, and gives a large buffer back.
  void Rendre(size_t ecrits)
  {
    if (ecrits) OPENSSL_cleanse(FOctets.get(), std::min(ecrits, FTaille));
    if (FTaille > cTravailGarde) {
      FOctets.reset();
      FTaille = 0;
    }
  }

private:
  std::unique_ptr<char[]> FOctets;
  size_t FTaille = 0;
};

} // namespace

// ---- channel

TChiffrementCanal::TChiffrementCanal() = default;
TChiffrementCanal::~TChiffrementCanal() = default;
TChiffrementCanal::TChiffrementCanal(const TChiffrementCanal&) {}
TChiffrementCanal& TChiffrementCanal::operator=(const TChiffrementCanal&)
{
  return *this;
}

TChiffreurClientServeur& TChiffrementCanal::Chiffreur(const TypeChaineCourte60& cle)
{
  if (!FChiffreur || cle.FLongueur != FCle.FLongueur || cle.FCaracteres != FCle.FCaracteres) {
    FChiffreur.reset();
    FChiffreur = std::make_unique<TChiffreurClientServeur>(cle.VersChaine());
    FCle = cle;
  }
  return *FChiffreur;
}

void InitialiserContextesCanal(TypeContexteCanal (&aContextes)[2])
{
  for (auto& c : aContextes) {
    c.Format = 1;
    c.Cle = QString();
  }
}

// ---- frames

void EcrireEnteteOrdre(char* p, const TypeInfosEchange& aInfos, uint32_t aOrdreId, uint8_t aVersion, uint32_t aTaille)
{
  std::memset(p, 0, TailleEnteteOrdre);
  p[0] = char(aVersion);
  qToLittleEndian<uint32_t>(aOrdreId, p + 2);
  qToLittleEndian<int32_t>(aInfos.IdentConnexion, p + 6);
  p[10] = char(aInfos.Genre);
  qToLittleEndian<uint32_t>(aTaille, p + 11);
}

QByteArray ConstruireEnregistrementOrdre(const TypeInfosEchange& aInfos, uint32_t aOrdreId, uint8_t aVersion,
                                         const void* aParametre, uint32_t aTaille)
{
  QByteArray r(qsizetype(TailleEnteteOrdre) + qsizetype(aTaille), Qt::Uninitialized);
  char* p = r.data();
  EcrireEnteteOrdre(p, aInfos, aOrdreId, aVersion, aTaille);
  if (aTaille > 0) {
    if (aParametre)
      std::memcpy(p + TailleEnteteOrdre, aParametre, aTaille);
    else
      std::memset(p + TailleEnteteOrdre, 0, aTaille);
  }
  return r;
}

namespace {

// One zlib stream of each direction per thread, reset for every frame: making and freeing the compressor's
// quarter-megabyte state for each frame costs more than compressing a small one.
struct TFluxDeflate {
  z_stream z{};
  bool Pret = deflateInit(&z, Z_DEFAULT_COMPRESSION) == Z_OK;
  ~TFluxDeflate()
  {
    if (Pret) deflateEnd(&z);
  }
};

struct TFluxInflate {
  z_stream z{};
  bool Pret = inflateInit(&z) == Z_OK;
  ~TFluxInflate()
  {
    if (Pret) inflateEnd(&z);
  }
};

} // namespace

// The plain frame of the record made of these chunks end to end. zlib's output does not depend on where its input
// is cut, so the frame is the one of their concatenation, which is never built.
bool ConstruireTrameMorceaux(std::initializer_list<QByteArrayView> aMorceaux, QByteArray& aTrame)
{
  aTrame.clear();
  try {
    uint64_t total = 0;
    for (QByteArrayView m : aMorceaux) total += uint64_t(m.size());
    if (total > uint64_t(TailleMaxTrame) + TailleEnteteOrdre) return false;
    uLongf taille = compressBound(uLong(total));
    // Compressed into a work buffer kept by the thread, then copied at its size: a frame-sized block taken and
    // given back at every frame makes the allocator trim the heap and fault its pages in again, which costs more
    // than the copy.
    thread_local TFluxDeflate flux;
    if (!flux.Pret || deflateReset(&flux.z) != Z_OK) return false;
    thread_local TTravail travail;
    char* sortie = travail.Prendre(size_t(taille));
    // Whatever the outcome, the kept buffer does not keep the clear text of an enciphered channel.
    const auto rendre = qScopeGuard([&] { travail.Rendre(size_t(flux.z.total_out)); });
    flux.z.next_out = reinterpret_cast<Bytef*>(sortie);
    flux.z.avail_out = uInt(taille);
    for (QByteArrayView m : aMorceaux) {
      flux.z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(m.data()));
      flux.z.avail_in = uInt(m.size());
      // the output has room for everything, so each chunk is taken whole (an empty one makes no progress)
      const int r = deflate(&flux.z, Z_NO_FLUSH);
      if ((r != Z_OK && r != Z_BUF_ERROR) || flux.z.avail_in != 0) return false;
    }
    if (deflate(&flux.z, Z_FINISH) != Z_STREAM_END) return false;
    taille = flux.z.total_out;
    if (taille > TailleMaxTrame) return false;
    QByteArray trame(qsizetype(TailleEnteteTrame + taille), Qt::Uninitialized);
    std::memcpy(trame.data() + TailleEnteteTrame, sortie, size_t(taille));
    trame[0] = 1;
    trame[1] = 1;
    qToLittleEndian<uint32_t>(uint32_t(taille), trame.data() + 2);
    aTrame = std::move(trame);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool ConstruireTrame(const void* aEnregistrement, uint32_t aTaille, QByteArray& aTrame)
{
  return ConstruireTrameMorceaux({QByteArrayView(static_cast<const char*>(aEnregistrement), qsizetype(aTaille))},
                                 aTrame);
}

QByteArray ChiffrerTrame(const QByteArray& aTramePlaine, const TypeContexteCanal& aContexte)
{
  if (aContexte.Format != 2) return aTramePlaine;
  // The peer refuses an envelope above the frame limit: better not to send it.
  if (aTramePlaine.size() > qsizetype(TailleMaxTrame) ||
      uint32_t(TChiffreurClientServeur::TailleApresChiffrement(int32_t(aTramePlaine.size()))) > TailleMaxTrame)
    throw EExceptionChiffrement(0);
  TChiffreurClientServeur& chiffreur = aContexte.Chiffrement.Chiffreur(aContexte.Cle);
  // The envelope is written in place behind the header: no second copy of the frame.
  const int32_t taille = TChiffreurClientServeur::TailleApresChiffrement(int32_t(aTramePlaine.size()));
  QByteArray trame(qsizetype(TailleEnteteTrame) + taille, Qt::Uninitialized);
  trame[0] = 1;
  trame[1] = 2;
  qToLittleEndian<uint32_t>(uint32_t(taille), trame.data() + 2);
  chiffreur.Chiffrer(aTramePlaine.constData(), int32_t(aTramePlaine.size()), taille, trame.data() + TailleEnteteTrame);
  return trame;
}

void DecoderEnregistrementOrdre(const char* aPayload, uint32_t aTaille, uint32_t& aOrdreId, TypeInfosEchange& aInfos,
                                QByteArray& aParametre)
{
  thread_local TFluxInflate flux;
  if (!flux.Pret || inflateReset(&flux.z) != Z_OK)
    throw EDecodageTrame(Format(CommunicationIp_RS_ErreurDecompression, {Z_MEM_ERROR}));
  z_stream& z = flux.z;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(aPayload));
  z.avail_in = aTaille;
  // The header first, then exactly the parameter it declares: nothing is allocated beyond what the record says,
  // what it says is bounded, and the stream must end there.
  char entete[TailleEnteteOrdre];
  auto Inflater = [&](char* destination, uint32_t taille) -> bool {
    z.next_out = reinterpret_cast<Bytef*>(destination);
    z.avail_out = taille;
    int r = Z_OK;
    while (z.avail_out > 0 && r != Z_STREAM_END) {
      r = inflate(&z, Z_NO_FLUSH);
      if (r == Z_BUF_ERROR && z.avail_in == 0) break;
      if (r != Z_OK && r != Z_STREAM_END) throw EDecodageTrame(Format(CommunicationIp_RS_ErreurDecompression, {r}));
    }
    if (z.avail_out > 0) TailleErronee();
    return r == Z_STREAM_END;
  };
  bool fini = Inflater(entete, TailleEnteteOrdre);
  const uint32_t n = VerifierTaille(LireU32(entete + 11));
  // A stream cannot inflate past about 1032 times its size: a larger claim is a lie, refused before allocating.
  if (uint64_t(n) > uint64_t(aTaille) * 1032 + 64) TailleErronee();
  QByteArray parametre(qsizetype(n), Qt::Uninitialized);
  if (n > 0) {
    if (fini) TailleErronee();
    fini = Inflater(parametre.data(), n);
  }
  if (!fini) {
    // One byte more must not come out: the record is exactly as long as it says.
    char reste;
    z.next_out = reinterpret_cast<Bytef*>(&reste);
    z.avail_out = 1;
    const int r = inflate(&z, Z_NO_FLUSH);
    if (z.avail_out == 0) TailleErronee();
    if (r != Z_STREAM_END) throw EDecodageTrame(Format(CommunicationIp_RS_ErreurDecompression, {r}));
  }
  if (!GenreEchangeValide(uint8_t(entete[10])))
    throw EDecodageTrame(ChargerChaineRessource(Serialisation_RS_ErreurLectureFlux));
  aOrdreId = LireU32(entete + 2);
  aInfos.IdentConnexion = qFromLittleEndian<int32_t>(entete + 6);
  aInfos.Genre = TypeGenreEchange(uint8_t(entete[10]));
  aParametre = std::move(parametre);
}

bool TCommunicationIp::LireTrame(TBufferDynamique& aBuffer, const TypeAdresseDistant& aAdresseDistant,
                                 const QString& aMachine, const TypeContexteCanal& aContexte, uint32_t& aOrdreId,
                                 TypeInfosEchange& aInfos, QByteArray& aParametre)
{
  aOrdreId = 0;
  aInfos = TypeInfosEchange{};
  aParametre.clear();
  aBuffer.Sauver();
  bool restaurer = true;
  bool resultat = false;
  try {
    uint8_t version = 0, format = 0;
    char longueur[4];
    if (!aBuffer.Get(&version, 1)) {
    } else if (version != 1) {
      restaurer = false;
      aBuffer.Clear();
      SignalerMauvaisFormat(aAdresseDistant, aMachine, Format(CommunicationIp_RS_VersionNonSupportee, {version}));
    } else if (!aBuffer.Get(&format, 1)) {
    } else if (format > 2) {
      restaurer = false;
      aBuffer.Clear();
      SignalerMauvaisFormat(aAdresseDistant, aMachine, Format(CommunicationIp_RS_FormatInconnu, {format}));
    } else if (aBuffer.Get(longueur, 4)) {
      const uint32_t l = VerifierTaille(LireU32(longueur));
      if (aBuffer.GetSize() >= int64_t(l)) {
        // The frame's payload and, enciphered, its clear text go through work buffers kept by the thread.
        thread_local TTravail charge, clair;
        char* payload = charge.Prendre(l);
        const auto rendre = qScopeGuard([&] { charge.Rendre(0); });
        aBuffer.Get(payload, int32_t(l));
        aBuffer.ReInitSauvegarde();
        restaurer = false;
        resultat = true;
        if (format != 2 && aContexte.Format == 2) {
          // Once the channel is enciphered, a clear frame can only be forged: refused like a malformed one.
          aBuffer.Clear();
          SignalerMauvaisFormat(aAdresseDistant, aMachine, ChargerChaineRessource(CommunicationIp_RS_TrameEnClair));
          return false;
        } else if (format != 2) {
          DecoderEnregistrementOrdre(payload, l, aOrdreId, aInfos, aParametre);
        } else if (aContexte.Format == 2) {
          const int32_t n = TChiffreurClientServeur::TailleApresDechiffrement(payload, int32_t(l));
          char* texte = clair.Prendre(size_t(TChiffreurClientServeur::TailleTampon(int32_t(l))));
          // The clear text is wiped from the kept buffer whatever happens.
          const auto effacer =
              qScopeGuard([&] { clair.Rendre(size_t(TChiffreurClientServeur::TailleTampon(int32_t(l)))); });
          TChiffreurClientServeur& chiffreur = aContexte.Chiffrement.Chiffreur(aContexte.Cle);
          if (chiffreur.TryDechiffrerDansTampon(payload, int32_t(l), n, texte)) {
            // The clear text is a whole plain frame: its header must agree with its size.
            if (n < TailleEnteteTrame || uint8_t(texte[1]) > 1 ||
                VerifierTaille(LireU32(texte + 2)) != uint32_t(n - TailleEnteteTrame))
              TailleErronee();
            DecoderEnregistrementOrdre(texte + TailleEnteteTrame, uint32_t(n - TailleEnteteTrame), aOrdreId, aInfos,
                                       aParametre);
          }
        }
      }
    }
  } catch (const std::bad_alloc&) {
    aBuffer.Clear();
    throw;
  } catch (const Exception& e) {
    aOrdreId = 0;
    aInfos = TypeInfosEchange{};
    aParametre.clear();
    aBuffer.Clear();
    SignalerMauvaisFormat(aAdresseDistant, aMachine, Format(CommunicationIp_RS_ExceptionDecodage, {e.Message()}));
    return false;
  }
  if (restaurer) aBuffer.Restaurer();
  return resultat;
}

void TCommunicationIp::TraiterTrames(TBufferDynamique& aBuffer, const TypeAdresseDistant& aAdresseDistant,
                                     const QString& aMachine, const TypeContexteCanal& aContexte)
{
  while (Actif) {
    uint32_t code = 0;
    TypeInfosEchange infos;
    QByteArray parametre;
    if (!LireTrame(aBuffer, aAdresseDistant, aMachine, aContexte, code, infos, parametre)) break;
    if (!TraiterOrdreReseau(aAdresseDistant, aMachine, uint32_t(parametre.size()),
                            reinterpret_cast<const uint8_t*>(parametre.constData()), code, infos))
      break;
  }
}

} // namespace kol
