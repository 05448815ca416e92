#pragma once
// The text forms of the web space's publication settings: every setting keeps its value as text tagged with its
// kind, and these class methods write a typed value as that text and read it back. Readers never raise on a bad
// text (they fall back to 0, False or the empty value) except StringToTColor, as callers expect.
#include "core/serial/Description.h"
#include "core/object/DateTime.h"
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace kol {

struct TypeDomaine;
struct TInfoType;

// The kind of a setting's value; the ordinals are stored and travel on the wire.
// clang-format off
KOL_ENUMERATION(TypeHttpVariable, uint8_t,
    (TypeHttpCategorie)(TypeHttpCardinal)(TypeHttpBoolean)(TypeHttpString)(TypeHttpColor)(TypeHttpAlignment)
    (TypeHttpFontStyles)(TypeHttpDateTime)(TypeHttpDomaine)(TypeHttpTraduction)(TypeHttpNote)(TypeHttpChampsDeBits)
    (TypeHttpLongNote)(TypeHttpDouble)(TypeHttpArrondi)(TypeHttpEnsemble)(TypeHttpIP)(TypeHttpUrl)(TypeHttpSetOf)
    (TypeHttpDoubleNote)(TypeHttpInteger)(TypeHttpHtml))
// clang-format on

// The results graphs that may be published.
KOL_ENUMERATION(TypeImpGrapheResultat, uint8_t,
                (impAraignee)(impHistogrammeMoyennes)(impHistogrammeEcart)(impHistogrammeEvolution))

KOL_ENUMERATION(TAlignment, uint8_t, (taLeftJustify)(taRightJustify)(taCenter))
KOL_ENUMERATION(TFontStyle, uint8_t, (fsBold)(fsItalic)(fsUnderline)(fsStrikeOut))
using TFontStyles = TEnsemble<TFontStyle>;

using TypeChampsDeBits = std::vector<bool>;

// How a message is shown on the web space. Couleur is stored blue-green-red (0x00BBGGRR).
struct TypeStyleMessage {
  QString Police;
  int32_t Taille = 0;
  int32_t Couleur = 0;
  TFontStyles Style;
  TAlignment Alignement = TAlignment::taLeftJustify;
};
KOL_DECRIRE_ENREGISTREMENT(TypeStyleMessage, (Police)(Taille)(Couleur)(Style)(Alignement))

// The fixed set of the settings' day and element lists: elements 0 to 87, 11 bytes, element i is bit i.
struct TypeEnsembleHttp {
  static constexpr uint32_t ElementMax = 87;
  std::array<uint8_t, 11> Octets{};
  bool Contient(uint32_t AElement) const
  {
    return AElement <= ElementMax && (Octets[AElement / 8] >> (AElement % 8)) & 1u;
  }
  void Inclure(uint32_t AElement)
  {
    if (AElement <= ElementMax) Octets[AElement / 8] = uint8_t(Octets[AElement / 8] | (1u << (AElement % 8)));
  }
  bool EstVide() const
  {
    for (uint8_t o : Octets)
      if (o) return false;
    return true;
  }
  friend bool operator==(const TypeEnsembleHttp&, const TypeEnsembleHttp&) = default;
};

class _THttpChaine {
public:
  _THttpChaine() = delete;

  // The count of elements the settings tree and the initial settings write and read.
  static constexpr uint32_t cNombreElementsEnsemble = 80;

  // ---- composite texts ----
  // The text before the first whole ASeparateur; ATexteADecoder keeps what follows it (empty when none).
  static QString DecodageInformation(QString& ATexteADecoder, const QString& ASeparateur);
  // The piece is consumed even when it is not a number; the out value is then unchanged.
  static bool DecoderCardinal(QString& ATexteADecoder, const QString& ASeparateur, uint32_t& ACardinal);
  static bool DecoderInteger(QString& ATexteADecoder, const QString& ASeparateur, int32_t& AInteger);
  static bool DecoderString(QString& ATexteADecoder, const QString& ASeparateur, QString& AString);

  // ---- Booleans, numbers, colours ----
  static bool StringToBoolean(const QString& AValeur);
  static QString BooleanToString(bool AValeur);
  static uint32_t StringToCardinal(const QString& AValeur);
  static int32_t StringToInteger(const QString& AValeur);
  // Zeros on the left up to ATaille characters, before the sign too (-5 at 4: "00-5").
  static QString CardinalToString(uint32_t AValeur, uint32_t ATaille);
  static QString IntegerToString(int32_t AValeur, uint32_t ATaille);
  // "#RRGGBB" from the stored 0x00BBGGRR and back; EConvertError on a malformed text.
  static int32_t StringToTColor(const QString& ACouleur);
  static QString TColorToString(int32_t ACouleur);
  // "," is the decimal separator whatever the user's locale.
  static double StringToDouble(const QString& AValeur);
  static QString DoubleToString(double AValeur);
  // Points and commas shown with the user's decimal separator.
  static QString FormaterNombre(const QString& AChaine);

  // ---- sets, domains, bit fields ----
  static QString TypeEnsembleToString(const TypeEnsembleHttp& AEnsemble, uint32_t ANombre);
  static void StringToTypeEnsemble(const QString& AValeur, uint32_t ANombre, TypeEnsembleHttp& AEnsemble);
  static QString TypeDomaineToStringCourte(const TypeDomaine& ADomaine);
  static TypeDomaine StringCourteToTypeDomaine(const QString& AValeur);
  static QString TypeDomaineToString(const TypeDomaine& ADomaine);
  static TypeDomaine StringToTypeDomaine(const QString& AValeur);
  static QString TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur);
  // The set's bytes (at most 4) as an unsigned little-endian number in decimal; empty for a type that is not a set.
  static QString SetOfToString(const void* AValeur, const TInfoType* APtrTypeInfo);

  // ---- dates, alignments, font styles ----
  static QString TDateTimeToString(TDateTime ADate, bool AAvecHeure);
  // 0 for an empty text or an impossible date or time.
  static TDateTime StringToTDateTime(const QString& ADate, bool AAvecHeure);
  static TAlignment StringToTAlignment(const QString& AValeur);
  static QString TAlignmentToString(TAlignment AValeur);
  static TFontStyles StringToTFontStyles(const QString& AValeur);
  static QString TFontStylesToString(TFontStyles AValeur);
};

} // namespace kol
