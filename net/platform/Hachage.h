#pragma once
// MD5, SHA-1 and SHA-256 digests with the program's error messages, and their hexadecimal forms.
#include "core/object/Ressources.h"
#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

class QIODevice;

namespace kol {

KOL_RS_DECLARER(Hachage_RS_MauvaiseTaille);
KOL_RS_DECLARER(Hachage_RS_EchecHachage_DS);
KOL_RS_DECLARER(Hachage_RS_AlgorithmeNonValide);

// Algorithm identifiers, as the system names them.
using TAlgId = uint32_t;
constexpr TAlgId CALG_MD5 = 0x8003;
constexpr TAlgId CALG_SHA1 = 0x8004;
constexpr TAlgId CALG_SHA_256 = 0x800C;

using TMD5 = std::array<uint8_t, 16>;
using TSHA1 = std::array<uint8_t, 20>;
using TSHA256 = std::array<uint8_t, 32>;

// Raises "Échec de l'opération de hachage" on a failed call (or an unknown algorithm) and
// Hachage_RS_MauvaiseTaille when the digest is not of the expected size.
void CalculerHachage(TAlgId algo, const void* adresse, size_t longueur, int tailleAttendue, void* destination);
void CalculerHachageFlux(TAlgId algo, QIODevice& flux, int tailleAttendue, void* destination);

TMD5 CalculerMD5(const void* adresse, size_t longueur);
TMD5 CalculerMD5Octets(const QByteArray& octets);
TMD5 CalculerMD5Chaine(const QString& chaine); // its UTF-8 bytes
TMD5 CalculerMD5Flux(QIODevice& flux);
TSHA256 CalculerSHA256(const void* adresse, size_t longueur);
TSHA256 CalculerSHA256Chaine(const QString& chaine);
TSHA256 CalculerSHA256Flux(QIODevice& flux);
TSHA1 CalculerSHA1Octets(const QByteArray& octets);
TSHA1 CalculerSHA1Octets(const uint8_t* octets, size_t longueur);

QString MD5EnHexa(const TMD5& d);
QString SHA256EnHexa(const TSHA256& d);
// Raises EConvertError "Valeur héxadécimale incorrecte" unless the text is 64 upper-case hexadecimal digits.
TSHA256 HexaEnSHA256(const QString& texte);
bool MD5Egaux(const TMD5& a, const TMD5& b);
bool MD5Egaux(const uint8_t* a, const uint8_t* b);
bool SHA256Egaux(const TSHA256& a, const TSHA256& b);

} // namespace kol
