// The serialisers by type kind: how a field's value goes through a formatter.
#include "core/serial/InfosChamps.h"
#include "core/serial/InfosChampsInterne.h"
#include "core/serial/Formatter.h"
#include "platform/codepage/PageDeCode.h"
#include <cstring>

namespace kol {

using infos_champs::Lire;
using infos_champs::ShortStringEnChaine;

// ---- serialisers ----

namespace {
template <class T>
int32_t Serialiser(bool lecture, void* v, IFormatterTypesSimples* f)
{
  if (lecture) return f->Read(*static_cast<T*>(v));
  return f->Write(*static_cast<const T*>(v));
}

// A narrower integer through the 4-byte form.
template <class T>
int32_t SerialiserElargi(bool lecture, void* v, IFormatterTypesSimples* f)
{
  if (lecture) {
    int32_t lu = 0;
    const int32_t r = f->Read(lu);
    if (r >= 0) {
      const T t = T(lu);
      std::memcpy(v, &t, sizeof(T));
    }
    return r;
  }
  return f->Write(int32_t(Lire<T>(v)));
}
} // namespace

int32_t TBaseSerialiseur::SerialiserBool(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<bool>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserChar(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<QChar>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserShortInt(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<int8_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserSmallInt(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<int16_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserLongInt(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<int32_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserInt64(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<int64_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserInteger(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<int32_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserByte(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<uint8_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserWord(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<uint16_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserLongWord(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<uint32_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserCardinal(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<uint32_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserSingle(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<float>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserDouble(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<double>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserExtended(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<TExtended>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserReal(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<double>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserTDateTime(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<TDateTime>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserString(bool l, void* v, IFormatterTypesSimples* f)
{
  if (l) static_cast<QString*>(v)->clear();
  return Serialiser<QString>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserShortString(bool l, void* v, IFormatterTypesSimples* f)
{
  auto* o = static_cast<uint8_t*>(v);
  if (!l) return f->Write(ShortStringEnChaine(v));
  QString s;
  const int32_t r = f->Read(s);
  if (r >= 0) {
    const QByteArray a = platform::EncoderAnsi(QStringView(s).left(255));
    o[0] = uint8_t(a.size());
    std::memcpy(o + 1, a.constData(), size_t(a.size()));
  }
  return r;
}
int32_t TBaseSerialiseur::SerialiserTClass(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<TClasse>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserGUID(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<TGUID>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserIntegerSur1(bool l, void* v, IFormatterTypesSimples* f)
{
  return SerialiserElargi<uint8_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserIntegerSur1Signe(bool l, void* v, IFormatterTypesSimples* f)
{
  return SerialiserElargi<int8_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserIntegerSur2(bool l, void* v, IFormatterTypesSimples* f)
{
  return SerialiserElargi<uint16_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserIntegerSur2Signe(bool l, void* v, IFormatterTypesSimples* f)
{
  return SerialiserElargi<int16_t>(l, v, f);
}

TSerialiseur_ infos_champs::CalculerSerialiseur(const TInfoType* type, int32_t taille)
{
  if (!type) return nullptr;
  if (const auto* x = ExtensionDe(type); x && x->Serialiseur) return x->Serialiseur;
  const bool signe = type->Ordinal == TTypeOrdinal::otSByte || type->Ordinal == TTypeOrdinal::otSWord;
  switch (type->Genre) {
  case TGenreType::tkInteger:
    switch (taille) {
    case 1: return signe ? &TBaseSerialiseur::SerialiserIntegerSur1Signe : &TBaseSerialiseur::SerialiserIntegerSur1;
    case 2: return signe ? &TBaseSerialiseur::SerialiserIntegerSur2Signe : &TBaseSerialiseur::SerialiserIntegerSur2;
    case 4: return &TBaseSerialiseur::SerialiserInteger;
    default: return nullptr;
    }
  case TGenreType::tkWChar: return &TBaseSerialiseur::SerialiserChar;
  case TGenreType::tkFloat:
    switch (type->Flottant) {
    case TTypeFlottant::ftDouble: return &TBaseSerialiseur::SerialiserReal;
    case TTypeFlottant::ftSingle: return &TBaseSerialiseur::SerialiserSingle;
    case TTypeFlottant::ftExtended: return &TBaseSerialiseur::SerialiserExtended;
    default: return nullptr;
    }
  case TGenreType::tkString: return taille == 256 ? &TBaseSerialiseur::SerialiserShortString : nullptr;
  case TGenreType::tkUString: return &TBaseSerialiseur::SerialiserString;
  default: return nullptr;
  }
}

} // namespace kol
