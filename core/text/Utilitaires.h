#pragma once
// Small routines on UTF-16 strings: character removal and replacement, blanks, splitting and separators, case and
// accents, text encodings and safe file names.
#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

namespace kol {

// A text encoding. The standard ones are shared and never freed; GetEncoding makes one that the caller frees.
class TEncoding {
public:
  virtual ~TEncoding() = default;
  virtual QByteArray GetBytes(QStringView texte) const = 0;
  virtual QString GetString(QByteArrayView octets) const = 0;
  // The byte-order mark written before a text (empty when the encoding has none).
  virtual QByteArray GetPreamble() const { return {}; }
  virtual int CodePage() const = 0;

  static TEncoding* UTF8();             // 65001, mark EF BB BF
  static TEncoding* Unicode();          // 1200, UTF-16 little-endian, mark FF FE
  static TEncoding* BigEndianUnicode(); // 1201, mark FE FF
  static TEncoding* ASCII();            // 20127, best fit: accents dropped, others "?"
  static TEncoding* ANSI();             // 1252, the system's ANSI code page
  static TEncoding* Default() { return ANSI(); }
  static bool IsStandardEncoding(const TEncoding* e);
  // A new encoding for a code page (65001, 1200, 1201, 20127, 1252); nullptr for others.
  static TEncoding* GetEncoding(int codePage);
};

// Per-character, one-to-one case mapping ("ß" stays "ß").
QString AnsiUpperCase(QStringView texte);
QString AnsiLowerCase(QStringView texte);
// The ASCII best fit (code page 20127): letters lose their accents, other characters become "?".
QByteArray VersAsciiApproche(QStringView texte);

bool CaracteresEgauxSansCasse(QChar c1, QChar c2);
QString CompleterADroite(const QString& texte, int longueur);
void SupprimerCaracteres(QString& texte, QStringView caracteres);
void RemplacerCaracteres(QString& texte, QStringView caracteres, const QString& remplacement);
void GarderChiffres(QString& texte);
QString RemplacerFin(const QString& texte, const QString& marqueur, const QString& suffixe);
int SupprimerBlancsDebut(QString& texte);
int SupprimerBlancsFin(QString& texte);
int SupprimerBlancs(QString& texte);
// The text without the blanks and control characters (codes up to 32) at its two ends.
QString Rogner(QStringView texte);
void RemplirAvec(QString& texte, QChar caractere);
void ExtraireJusquA(QString& texte, QChar separateur, QString& tete);
void ExtraireJusquAChaine(QString& texte, const QString& separateur, QString& tete);
inline bool EstChiffre(QChar c)
{
  return c >= u'0' && c <= u'9';
}
inline bool ContientCaractere(QChar c, QStringView texte)
{
  return texte.contains(c);
}
void AjouterAvecSeparateur(QString& texte, const QString& ajout, const QString& separateur);
void AjouterLigne(QString& texte, const QString& ligne);
// At most nombreMaximum parts (the last takes the rest); a negative count means no limit, 0 gives none.
QStringList DecouperChaine(const QString& texte, const QString& separateur, int nombreMaximum = -1);
// -1, 0 or 1, ignoring case and accents, by the French collation (hyphens and apostrophes count).
int ComparerSansAccents(QStringView a, QStringView b);
enum class TypeRognage : uint8_t { Aucun, Rogner };
// The texts equal ignoring case and accents, once trimmed with TypeRognage::Rogner.
bool MemesSansAccents(QStringView a, QStringView b, TypeRognage rognage);
// A text's key for an approximate look-up: its US-ASCII form (code page 20127), read back as text.
QString ReplierAscii(const QString& texte);
// Sets encodage to the encoding named by the bytes' byte-order mark, else to the default; answers the mark's length.
int DetecterEncodage(QByteArrayView octets, TEncoding*& encodage, TEncoding* parDefaut);
void LibererEncodage(TEncoding*& encodage);
QString ConvertirEncodage(const QString& texte, const TEncoding* encodage);
bool ContientNonAscii(QStringView texte);
QString NomFichierValide(const QString& texte);

} // namespace kol
