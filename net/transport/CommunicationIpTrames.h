#pragma once
// The wire frame of the network components and the order record it carries.
//
// Frame: u8 version 1, u8 format (0 or 1 plain, 2 enciphered), u32 length L, then L bytes: the zlib stream of the
// order record (plain), or the envelope of the whole plain frame (enciphered).
// Order record: u8 version, u8 0, u32 code, i32 connection, u8 kind of exchange, u32 size N, then N bytes.
#include "core/object/Exception.h"
#include "net/format/ChaineCourte.h"
#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace kol {

class TChiffreurClientServeur;

// Every length read from a peer, and every bound of the registry, stays below this.
constexpr uint32_t TailleMaxTrame = 0x0C800000;
constexpr int32_t TailleEnteteTrame = 6;
constexpr int32_t TailleEnteteOrdre = 15;

enum class TypeGenreEchange : uint8_t {
  GE_TousConnectes = 0,
  GE_TousLogues = 1,
  GE_Unique = 2,
  GE_TousConnectesSauf = 3,
  GE_TousLoguesSauf = 4,
  GE_Diffusion = 5,
  GE_TousLoguesAvecBasePublieeDemandee = 6,
};

// A kind of exchange read from a peer names one of the kinds above.
constexpr bool GenreEchangeValide(uint8_t genre)
{
  return genre <= uint8_t(TypeGenreEchange::GE_TousLoguesAvecBasePublieeDemandee);
}

struct TypeInfosEchange {
  int32_t IdentConnexion = 0;
  TypeGenreEchange Genre = TypeGenreEchange::GE_TousConnectes;
  friend bool operator==(const TypeInfosEchange&, const TypeInfosEchange&) = default;
};

// What a channel keeps between its frames: the cipher keyed from its key text, with the library's contexts, reset
// for every frame. It is made again only when the text changes; a copy makes its own.
class TChiffrementCanal {
public:
  TChiffrementCanal();
  ~TChiffrementCanal();
  TChiffrementCanal(const TChiffrementCanal&);
  TChiffrementCanal& operator=(const TChiffrementCanal&);
  TChiffreurClientServeur& Chiffreur(const TypeChaineCourte60& cle);

private:
  std::unique_ptr<TChiffreurClientServeur> FChiffreur;
  TypeChaineCourte60 FCle; // the text FChiffreur was keyed from
};

// One direction of one connection.
struct TypeContexteCanal {
  uint8_t Format = 1; // 1 plain, 2 enciphered
  TypeChaineCourte60 Cle;
  // Follows Cle by itself; the channel is used by one thread at a time.
  mutable TChiffrementCanal Chiffrement;
};
void InitialiserContextesCanal(TypeContexteCanal (&aContextes)[2]);

// Raised while decoding a received frame; never leaves LireTrame.
class EDecodageTrame : public Exception {
  KOL_EXCEPTION_CORPS(EDecodageTrame, Exception)
  explicit EDecodageTrame(const QString& message) : Exception(message) {}
};

// Builds the order record (15 + N bytes).
QByteArray ConstruireEnregistrementOrdre(const TypeInfosEchange& aInfos, uint32_t aOrdreId, uint8_t aVersion,
                                         const void* aParametre, uint32_t aTaille);
// Writes the 15-byte header of an order record announcing aTaille bytes of parameter.
void EcrireEnteteOrdre(char* p, const TypeInfosEchange& aInfos, uint32_t aOrdreId, uint8_t aVersion, uint32_t aTaille);
// The plain frame of a record; false, with no frame, when compression fails or the payload exceeds the limit.
bool ConstruireTrame(const void* aEnregistrement, uint32_t aTaille, QByteArray& aTrame);
// The same over a record given in chunks laid end to end, which is never put together.
bool ConstruireTrameMorceaux(std::initializer_list<QByteArrayView> aMorceaux, QByteArray& aTrame);
// The frame to send in a context: the plain frame itself (format 1), or its envelope behind a format 2 header.
// Raises EExceptionChiffrement when enciphering fails.
QByteArray ChiffrerTrame(const QByteArray& aTramePlaine, const TypeContexteCanal& aContexte);
// Inflates a zlib payload into an order record and takes its fields. Raises EDecodageTrame on a zlib error, on a
// size above the limit, or when the inflated record is not exactly 15 + its declared parameter size; inflation
// never goes past that size.
void DecoderEnregistrementOrdre(const char* aPayload, uint32_t aTaille, uint32_t& aOrdreId, TypeInfosEchange& aInfos,
                                QByteArray& aParametre);

} // namespace kol
