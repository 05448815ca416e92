#pragma once
// Hexadecimal text of byte strings, and the word scrambler of stored secrets (logins, passwords): a random 4-byte
// head keys a keystream XORed over every 16-bit word after it, so scrambling is its own inverse.
// It is obfuscation, not protection: never trace a block or its text.
#include "core/object/Ressources.h"
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kol {

KOL_RS_DECLARER(Cryptage_RS_ValeurHexaIncorrecte);
KOL_RS_DECLARER(Cryptage_RS_TamponTailleImpaire);
KOL_RS_DECLARER(Cryptage_RS_LongueurTableHorsLimites);
KOL_RS_DECLARER(Cryptage_RS_CleTropLongue);
KOL_RS_DECLARER(Cryptage_RS_BlocTropCourt);

// Two upper-case digits per byte, high nibble first.
QString OctetsEnHexa(const void* adresse, size_t longueur);
inline QString OctetsEnHexa(const QByteArray& o)
{
  return OctetsEnHexa(o.constData(), size_t(o.size()));
}
// The text must hold exactly 2 x n digits among "0123456789ABCDEF"; on failure the bytes already written stay.
bool HexaEnOctets(QStringView texte, void* destination, int n);
// The same, raising EConvertError "Valeur héxadécimale incorrecte".
void HexaEnOctetsOuErreur(QStringView texte, void* destination, int n);

// The scrambler's built-in constants, held as one setting shared by every reader and writer of stored blocks.
struct TParametresCryptage {
  uint16_t Graines[4]; // x1, y1, x2, y2
  uint16_t DebutK1;
  uint16_t DebutK2;
  int LongueurTable; // 1 to 65,536
  // The channel key text built from the login blocks: its delimiter (both ends) and its two separators, the same
  // on client and server.
  char16_t DelimiteurCle;
  char16_t SeparateurCle1;
  char16_t SeparateurCle2;
};
TParametresCryptage ParametresCryptageParDefaut();
const TParametresCryptage& ParametresCryptage();
// Set at start-up, before any block is read or written. Raises ERangeError on a table length out of range.
void DefinirParametresCryptage(const TParametresCryptage& p);

struct TEtatCryptage {
  uint16_t x1 = 0, y1 = 0, k1 = 0;
  uint16_t x2 = 0, y2 = 0, k2 = 0;
  std::vector<uint16_t> T;
};

void InitialiserCryptage(TEtatCryptage& etat, const uint8_t* cle, int longueurCle);
uint16_t MotSuivantCryptage(TEtatCryptage& etat);
// A block head: from the system's random generator.
uint32_t SelAleatoire();

// Scrambles (or unscrambles) in place every 16-bit word after the first longueurCle bytes, keyed by those bytes.
// Raises ERangeError "La mémoire tampon de cryptage doit être de taille paire" when the scrambled part is odd
// and that is not allowed; a last odd byte is left as it is.
void CrypterTampon(uint8_t* tampon, int longueurTotale, int longueurCle, bool impairAutorise);
void CrypterBloc(const void* donnees, int longueurDonnees, uint8_t* bloc, bool impairAutorise, int tailleBloc);
void DecrypterBloc(const uint8_t* bloc, int longueurBloc, void* destination, bool impairAutorise,
                   int tailleDestination);
// UTF-16 little-endian text in a block of S bytes (S even), cut to fit.
void CrypterChaine(const QString& chaine, uint8_t* bloc, int tailleBloc);
QString DecrypterChaine(const uint8_t* bloc, int tailleBloc);
// Single-byte text in the system's ANSI code page; odd sizes allowed.
QString DecrypterChaineAnsi(const uint8_t* bloc, int tailleBloc);
// 0 when byte-for-byte equal, else the texts compared ignoring case with the user's locale: -1, 0 or 1.
int ComparerBlocsCryptes(const uint8_t* bloc1, const uint8_t* bloc2, int tailleBloc);

} // namespace kol
