#include "data/values/ValeursEnumerees.h"
#include "core/serial/Description.h"
#include <QStringList>
#include <cstring>

namespace kol {

namespace {

int64_t OrdinalDeLaValeur(const void* valeur, const TInfoType* type)
{
  switch (type->Taille) {
  case 1: {
    uint8_t v;
    std::memcpy(&v, valeur, 1);
    return type->Ordinal == TTypeOrdinal::otSByte ? int8_t(v) : v;
  }
  case 2: {
    uint16_t v;
    std::memcpy(&v, valeur, 2);
    return type->Ordinal == TTypeOrdinal::otSWord ? int16_t(v) : v;
  }
  default: {
    uint32_t v;
    std::memcpy(&v, valeur, 4);
    return type->Ordinal == TTypeOrdinal::otULong ? int64_t(v) : int32_t(v);
  }
  }
}

bool DansLeType(int64_t ordinal, const TInfoType* type)
{
  return ordinal >= type->Min && ordinal <= type->Max;
}

QString NomDeLOrdinal(int64_t ordinal, const TInfoType* type)
{
  const auto* x = ExtensionDe(type);
  const int64_t rang = ordinal - type->Min;
  if (x && DansLeType(ordinal, type) && rang < int64_t(x->NomsValeurs.size()))
    return QString::fromLatin1(x->NomsValeurs[std::size_t(rang)]);
  // Boolean carries no names of its own.
  if (!x && type->Min == 0 && type->Max == 1 && type->Taille == 1)
    return ordinal == 0 ? QStringLiteral("False") : QStringLiteral("True");
  return QString::number(ordinal);
}

bool EstEnsembleEnumere(const TInfoType* type)
{
  return type->Genre == TGenreType::tkSet && type->Element && type->Element->Genre == TGenreType::tkEnumeration;
}

// Calls f with the ordinal of each member present in the set's bytes, ascending; members above 255 do not exist.
template <class F>
void PourChaqueMembre(const void* valeur, const TInfoType* type, F&& f)
{
  const auto* octets = static_cast<const uint8_t*>(valeur);
  const int64_t premier = type->Element->Min - ((type->Element->Min % 8) + 8) % 8;
  for (int64_t bit = 0; bit < int64_t(type->Taille) * 8; ++bit)
    if ((octets[bit / 8] >> (bit % 8)) & 1u && premier + bit <= 255) f(premier + bit);
}

} // namespace

bool ValeurEnumereeValide(const void* valeur, const TInfoType* type)
{
  if (!type) return true;
  if (type->Genre == TGenreType::tkEnumeration) return DansLeType(OrdinalDeLaValeur(valeur, type), type);
  if (!EstEnsembleEnumere(type)) return true;
  bool valide = true;
  PourChaqueMembre(valeur, type, [&](int64_t ordinal) { valide = valide && DansLeType(ordinal, type->Element); });
  return valide;
}

void TexteValeurEnumeree(const void* valeur, const TInfoType* type, QString& texte)
{
  if (!type) {
    texte.clear();
  } else if (type->Genre == TGenreType::tkEnumeration) {
    texte = NomDeLOrdinal(OrdinalDeLaValeur(valeur, type), type);
  } else if (EstEnsembleEnumere(type)) {
    QStringList noms;
    PourChaqueMembre(valeur, type, [&](int64_t ordinal) {
      if (DansLeType(ordinal, type->Element)) noms << NomDeLOrdinal(ordinal, type->Element);
    });
    texte = u'[' + noms.join(QStringLiteral(", ")) + u']';
  } else {
    texte = QStringLiteral("Unknown type");
  }
}

} // namespace kol
