// Fuzz target: the readers of time and duration texts give a value or the integer conversion's or range error,
// whatever the text; a value read is written back as a text that reads to the same value; a masked time that is
// accepted comes back repaired into one that is accepted unchanged.
#include "data/values/Times.h"
#include "core/object/Exception.h"
#include <cstddef>
#include <cstdint>

namespace {

using kol::TCustomTime;

template <class F>
bool Lire(F&& f, int32_t& valeur)
{
  try {
    valeur = f();
    return true;
  } catch (const kol::EConvertError&) {
  } catch (const kol::ERangeError&) {}
  return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(taille));
  int32_t v;
  if (Lire([&] { return kol::StrToInt(texte); }, v)) {
    if (kol::StrToInt(QString::number(v)) != v) __builtin_trap();
  }
  if (Lire([&] { return TCustomTime::StringToMinute(texte); }, v)) {
    if (TCustomTime::StringToMinute(TCustomTime::MinuteToString(v)) != v) __builtin_trap();
    TCustomTime::MinuteToCentihour(v / 2);
    TCustomTime::CentihourToMinute(v);
  }
  if (Lire([&] { return TCustomTime::StringToCentihour(texte); }, v)) {
    if (TCustomTime::StringToCentihour(TCustomTime::CentihourToString(v, false)) != v) __builtin_trap();
    TCustomTime::HeureEnChaine(v, false, true, texte.left(3));
  }
  QString masque = texte;
  if (TCustomTime::ValideTime(masque, QStringLiteral("h"))) {
    const QString repare = masque;
    if (!TCustomTime::ValideTime(masque, QStringLiteral("h")) || masque != repare) __builtin_trap();
  }
  TCustomTime::EmptyTime(masque);
  return 0;
}
