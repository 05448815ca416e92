// Fuzz target: the web settings' value texts read any text without raising (the colour reader alone raises its
// conversion error), every loop of the decoders ends, and what is read is written back as a text that reads the same.
#include "core/object/Exception.h"
#include "core/serial/Domaine.h"
#include "data/values/HttpChaine.h"
#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  using kol::_THttpChaine;
  const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(taille));

  for (const QString& separateur : {QStringLiteral(";"), QStringLiteral("::"), QString()}) {
    QString reste = texte;
    for (qsizetype tours = 0; !reste.isEmpty(); ++tours) {
      if (tours > texte.size()) __builtin_trap();
      uint32_t c = 0;
      int32_t i = 0;
      QString s;
      switch (tours % 3) {
      case 0: _THttpChaine::DecoderCardinal(reste, separateur, c); break;
      case 1: _THttpChaine::DecoderInteger(reste, separateur, i); break;
      default: _THttpChaine::DecoderString(reste, separateur, s); break;
      }
    }
  }

  for (bool avecHeure : {false, true}) {
    const kol::TDateTime d = _THttpChaine::StringToTDateTime(texte, avecHeure);
    if (d.Valeur != 0 &&
        std::fabs(_THttpChaine::StringToTDateTime(_THttpChaine::TDateTimeToString(d, avecHeure), avecHeure).Valeur -
                  d.Valeur) > 1e-6)
      __builtin_trap();
  }

  kol::TypeEnsembleHttp e, relu;
  _THttpChaine::StringToTypeEnsemble(texte, _THttpChaine::cNombreElementsEnsemble, e);
  _THttpChaine::StringToTypeEnsemble(_THttpChaine::TypeEnsembleToString(e, _THttpChaine::cNombreElementsEnsemble),
                                     _THttpChaine::cNombreElementsEnsemble, relu);
  if (!(e == relu)) __builtin_trap();

  const kol::TypeDomaine domaine = _THttpChaine::StringToTypeDomaine(texte);
  if (!(_THttpChaine::StringToTypeDomaine(_THttpChaine::TypeDomaineToString(domaine)) == domaine)) __builtin_trap();
  _THttpChaine::StringCourteToTypeDomaine(texte);

  const kol::TFontStyles styles = _THttpChaine::StringToTFontStyles(texte);
  if (!(_THttpChaine::StringToTFontStyles(_THttpChaine::TFontStylesToString(styles)) == styles)) __builtin_trap();
  _THttpChaine::StringToTAlignment(texte);
  _THttpChaine::StringToBoolean(texte);
  _THttpChaine::StringToCardinal(texte);
  _THttpChaine::StringToInteger(texte);
  const double reel = _THttpChaine::StringToDouble(texte);
  if (!std::isfinite(reel)) __builtin_trap();
  _THttpChaine::DoubleToString(reel);
  try {
    const int32_t couleur = _THttpChaine::StringToTColor(texte);
    if (couleur < 0 || couleur > 0xFFFFFF) __builtin_trap();
  } catch (const kol::EConvertError&) {}
  return 0;
}
