#pragma once
// The small formatting rules that screens, printouts, letters and imports share: phone numbers as shown, typed and
// stored, the date patterns, and a few text functions. Every function takes any text: none reads past its end.
// Its own namespace: the time texts have a TUtilitaireDate of their own, and the core a plainer AjouterAvecSeparateur.
#include <QString>
#include <cstdint>

namespace kol {

struct TypeTelephonePortable;

namespace utilitaireformatage {

// Characters below 33 (blanks and control characters) removed at both ends.
QString Trim(const QString& ATexte);

class TUtilitaireTelephone {
public:
  // Trimmed and padded with blanks to 12 characters (a longer number as it is); empty for a blank number.
  static QString FormateNumeroDeTelephonePourTMaskEdit(const QString& ANoTelephone);
  // "01 23 45 67 89": five pairs of the trimmed number when the number as passed holds at most 10 characters, each
  // pair cut short or empty when the number is shorter; a longer number trimmed only.
  static QString FormateNumeroDeTelephoneAvecEspaces(const QString& ANoTelephone);
  // "(33) 06 12 34 56 78" with the dialling code when asked and not blank; empty when the number is.
  static QString FormateNumeroDeTelephonePortable(const TypeTelephonePortable& ATelephonePortable, bool AAvecIndicatif);
  // As stored: trimmed, without blanks, dots, slashes or hyphens.
  static QString StrTelephoneToNumeroTelephone(const QString& AStrTelephone);
};

// Patterns of the date formatter.
class TUtilitaireDate {
public:
  static QString GetFormatDateCourt(bool AAvecChiffre, bool AAvecAnnee);
  static QString GetFormatDateLong(bool AAvecAnnee);
  // Texts of this pattern sort in date order.
  static QString GetFormatDatePourComparaison(bool AAvecHeure);
};

class TUtilitaireChaine {
public:
  // Each CR LF pair becomes one blank; a lone CR or LF stays.
  static QString EnleveRetourChariot(const QString& AChaine);
  // Led by zeros up to ALongueur characters, to sort numbers as texts.
  static QString StrIntegerToCompare(int32_t AValeur, int32_t ALongueur);
  // 2147483647 minus the value, to sort in reverse order.
  static QString StrIntegerToInverseCompare(int32_t AValeur);
  // A vowel (accented or not), y or h, lower or upper case: the printouts then elide ("d'" for "de").
  static bool CommenceParUneVoyelleOuH(const QString& AChaine);
};

// Whether a typed or imported text changes a stored one: trimmed, compared ignoring case and accents.
bool TextesDifferents(const QString& A, const QString& B);
// An empty list becomes the element with its first letter in upper case; otherwise list + separator + element.
void AjouterAvecSeparateur(QString& AListe, const QString& AElement, const QString& ASeparateur);
// Appends "n word" (singular for 0 and 1, plural otherwise), no letter changed.
void AjouterNombreEtLibelle(QString& AListe, int32_t ANombre, const QString& ASingulier, const QString& APluriel,
                            const QString& ASeparateur);
// A font style (bold 1, italic 2, underline 4) and the entry of the style combo boxes (normal, italic, bold, bold
// italic, underlined, ...): the mapping is its own inverse. Other values: 0, and the caller's default.
int32_t IndiceStylePolice(int32_t AStyle);
int32_t PermutationStylePolice(int32_t AValeur, int32_t ADefaut);

} // namespace utilitaireformatage
} // namespace kol
