#include "core/serial/InfosChamps.h"
#include "core/serial/Formatter.h"
#include "core/object/Format.h"
#include "core/values/Comparateurs.h"
#include "platform/codepage/PageDeCode.h"
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kol {

KOL_RS(InfosChamps_RS_ChampInexistant_S,
       u"Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : ");
KOL_RS(InfosChamps_RS_PasDeComparateur_S,
       u"Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\"");

namespace {

template <class T>
T Lire(const void* p)
{
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

template <class T>
int32_t Signe(T a, T b)
{
  return a < b ? -1 : (b < a ? 1 : 0);
}

int32_t SigneReel(long double a, long double b, bool memesBits)
{
  if (memesBits) return 0;
  if (ReelsEgauxAvecTolerance(a, b)) return 0;
  return a < b ? -1 : 1;
}

QString ShortStringEnChaine(const void* p, int capacite = 255)
{
  const auto* o = static_cast<const uint8_t*>(p);
  return platform::DecoderAnsi(reinterpret_cast<const char*>(o + 1), std::min<int>(o[0], capacite));
}

} // namespace

// ---- comparers ----

int32_t TBaseComparer::ComparerAnsiChar(const void* a, const void* b) { return Signe(Lire<uint8_t>(a), Lire<uint8_t>(b)); }
int32_t TBaseComparer::ComparerBoolean(const void* a, const void* b) { return Signe(Lire<uint8_t>(a), Lire<uint8_t>(b)); }
int32_t TBaseComparer::ComparerByte(const void* a, const void* b) { return Signe(Lire<uint8_t>(a), Lire<uint8_t>(b)); }
int32_t TBaseComparer::ComparerChar(const void* a, const void* b) { return Signe(Lire<uint16_t>(a), Lire<uint16_t>(b)); }
int32_t TBaseComparer::ComparerWord(const void* a, const void* b) { return Signe(Lire<uint16_t>(a), Lire<uint16_t>(b)); }
int32_t TBaseComparer::ComparerInteger(const void* a, const void* b) { return Signe(Lire<int32_t>(a), Lire<int32_t>(b)); }
int32_t TBaseComparer::ComparerLongInt(const void* a, const void* b) { return Signe(Lire<int32_t>(a), Lire<int32_t>(b)); }
int32_t TBaseComparer::ComparerCardinal(const void* a, const void* b)
{
  return Signe(Lire<uint32_t>(a), Lire<uint32_t>(b));
}
int32_t TBaseComparer::ComparerInt64(const void* a, const void* b) { return Signe(Lire<int64_t>(a), Lire<int64_t>(b)); }
int32_t TBaseComparer::ComparerDate(const void* a, const void* b) { return Signe(Lire<double>(a), Lire<double>(b)); }
int32_t TBaseComparer::ComparerDouble(const void* a, const void* b) { return Signe(Lire<double>(a), Lire<double>(b)); }

int32_t TBaseComparer::ComparerReal(const void* a, const void* b)
{
  return SigneReel(Lire<double>(a), Lire<double>(b), std::memcmp(a, b, 8) == 0);
}
int32_t TBaseComparer::ComparerSingle(const void* a, const void* b)
{
  return SigneReel(Lire<float>(a), Lire<float>(b), std::memcmp(a, b, 4) == 0);
}
int32_t TBaseComparer::ComparerExtended(const void* a, const void* b)
{
  return SigneReel(static_cast<const TExtended*>(a)->Valeur(), static_cast<const TExtended*>(b)->Valeur(),
                   std::memcmp(a, b, 10) == 0);
}

int32_t TBaseComparer::ComparerMois(const void* a, const void* b)
{
  int32_t r = 0;
  kol::ComparerMois(Lire<TDateTime>(a), Lire<TDateTime>(b), r);
  return r;
}

int32_t TBaseComparer::ComparerShortString(const void* a, const void* b)
{
  int32_t r = 0;
  ComparerChainesSensiblesCasse(ShortStringEnChaine(a), ShortStringEnChaine(b), r);
  return r;
}
int32_t TBaseComparer::ComparerShortTexte(const void* a, const void* b)
{
  int32_t r = 0;
  ComparerTextes(ShortStringEnChaine(a), ShortStringEnChaine(b), r);
  return r;
}
int32_t TBaseComparer::ComparerString(const void* a, const void* b)
{
  int32_t r = 0;
  ComparerChainesSensiblesCasse(*static_cast<const QString*>(a), *static_cast<const QString*>(b), r);
  return r;
}
int32_t TBaseComparer::ComparerTexte(const void* a, const void* b)
{
  int32_t r = 0;
  ComparerTextes(*static_cast<const QString*>(a), *static_cast<const QString*>(b), r);
  return r;
}
int32_t TBaseComparer::ComparerTObject(const void* a, const void* b)
{
  return Signe(reinterpret_cast<uintptr_t>(Lire<const void*>(a)), reinterpret_cast<uintptr_t>(Lire<const void*>(b)));
}
int32_t TBaseComparer::ComparerTGUID(const void* a, const void* b)
{
  // The memory order of the original's GUID record: Data1, Data2, Data3 little-endian, then Data4.
  auto octets = [](const void* p) {
    const auto& g = *static_cast<const TGUID*>(p);
    std::array<uint8_t, 16> o{};
    qToLittleEndian<uint32_t>(g.data1, o.data());
    qToLittleEndian<uint16_t>(g.data2, o.data() + 4);
    qToLittleEndian<uint16_t>(g.data3, o.data() + 6);
    std::memcpy(o.data() + 8, g.data4, 8);
    return o;
  };
  const auto oa = octets(a), ob = octets(b);
  for (int i = 0; i < 16; ++i)
    if (oa[i] != ob[i]) return oa[i] < ob[i] ? -1 : 1;
  return 0;
}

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

int32_t TBaseSerialiseur::SerialiserBool(bool l, void* v, IFormatterTypesSimples* f) { return Serialiser<bool>(l, v, f); }
int32_t TBaseSerialiseur::SerialiserChar(bool l, void* v, IFormatterTypesSimples* f) { return Serialiser<QChar>(l, v, f); }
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
int32_t TBaseSerialiseur::SerialiserByte(bool l, void* v, IFormatterTypesSimples* f) { return Serialiser<uint8_t>(l, v, f); }
int32_t TBaseSerialiseur::SerialiserWord(bool l, void* v, IFormatterTypesSimples* f) { return Serialiser<uint16_t>(l, v, f); }
int32_t TBaseSerialiseur::SerialiserLongWord(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<uint32_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserCardinal(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<uint32_t>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserSingle(bool l, void* v, IFormatterTypesSimples* f) { return Serialiser<float>(l, v, f); }
int32_t TBaseSerialiseur::SerialiserDouble(bool l, void* v, IFormatterTypesSimples* f) { return Serialiser<double>(l, v, f); }
int32_t TBaseSerialiseur::SerialiserExtended(bool l, void* v, IFormatterTypesSimples* f)
{
  return Serialiser<TExtended>(l, v, f);
}
int32_t TBaseSerialiseur::SerialiserReal(bool l, void* v, IFormatterTypesSimples* f) { return Serialiser<double>(l, v, f); }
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
int32_t TBaseSerialiseur::SerialiserGUID(bool l, void* v, IFormatterTypesSimples* f) { return Serialiser<TGUID>(l, v, f); }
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

// ---- behaviours by type ----

namespace {

using TK = TGenreType;

TComparateur_ CalculerComparateur(const TInfoType* type, int32_t taille)
{
  if (!type) return nullptr;
  if (const auto* x = ExtensionDe(type); x && x->Comparateur) return x->Comparateur;
  switch (type->Genre) {
    case TK::tkInteger:
      switch (taille) {
        case 1: return &TBaseComparer::ComparerByte;
        case 2: return &TBaseComparer::ComparerWord;
        case 4: return &TBaseComparer::ComparerInteger;
        default: return nullptr;
      }
    case TK::tkWChar: return &TBaseComparer::ComparerChar;
    case TK::tkChar: return &TBaseComparer::ComparerAnsiChar;
    case TK::tkEnumeration:
    case TK::tkSet: return taille == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case TK::tkFloat:
      switch (type->Flottant) {
        case TTypeFlottant::ftDouble: return &TBaseComparer::ComparerReal;
        case TTypeFlottant::ftSingle: return &TBaseComparer::ComparerSingle;
        case TTypeFlottant::ftExtended: return &TBaseComparer::ComparerExtended;
        default: return nullptr;
      }
    case TK::tkString: return &TBaseComparer::ComparerShortTexte;
    case TK::tkClass: return &TBaseComparer::ComparerTObject;
    case TK::tkUString: return &TBaseComparer::ComparerTexte;
    default: return nullptr;
  }
}

TSerialiseur_ CalculerSerialiseur(const TInfoType* type, int32_t taille)
{
  if (!type) return nullptr;
  if (const auto* x = ExtensionDe(type); x && x->Serialiseur) return x->Serialiseur;
  const bool signe = type->Ordinal == TTypeOrdinal::otSByte || type->Ordinal == TTypeOrdinal::otSWord;
  switch (type->Genre) {
    case TK::tkInteger:
      switch (taille) {
        case 1: return signe ? &TBaseSerialiseur::SerialiserIntegerSur1Signe : &TBaseSerialiseur::SerialiserIntegerSur1;
        case 2: return signe ? &TBaseSerialiseur::SerialiserIntegerSur2Signe : &TBaseSerialiseur::SerialiserIntegerSur2;
        case 4: return &TBaseSerialiseur::SerialiserInteger;
        default: return nullptr;
      }
    case TK::tkWChar: return &TBaseSerialiseur::SerialiserChar;
    case TK::tkFloat:
      switch (type->Flottant) {
        case TTypeFlottant::ftDouble: return &TBaseSerialiseur::SerialiserReal;
        case TTypeFlottant::ftSingle: return &TBaseSerialiseur::SerialiserSingle;
        case TTypeFlottant::ftExtended: return &TBaseSerialiseur::SerialiserExtended;
        default: return nullptr;
      }
    case TK::tkString: return taille == 256 ? &TBaseSerialiseur::SerialiserShortString : nullptr;
    case TK::tkUString: return &TBaseSerialiseur::SerialiserString;
    default: return nullptr;
  }
}

TClassStringReprDecl CalculerStringRepr(const TInfoType* type, int32_t)
{
  const auto* x = ExtensionDe(type);
  return x ? x->StringRepr : nullptr;
}

std::unique_ptr<TSingletonInfosGlobales<TComparateur_>> g_comparateurs;
std::unique_ptr<TSingletonInfosGlobales<TSerialiseur_>> g_serialiseurs;
std::unique_ptr<TSingletonInfosGlobales<TClassStringReprDecl>> g_stringRepr;

} // namespace

TComparateur_ TInfosGlobalesComparateurs::GetInfo(const TInfoType* type, int32_t taille)
{
  return g_comparateurs ? g_comparateurs->GetInfo(type, taille) : CalculerComparateur(type, taille);
}
TSerialiseur_ TInfosGlobalesSerialiseurs::GetInfo(const TInfoType* type, int32_t taille)
{
  return g_serialiseurs ? g_serialiseurs->GetInfo(type, taille) : CalculerSerialiseur(type, taille);
}
TClassStringReprDecl TInfosGlobalesStringRepr::GetInfo(const TInfoType* type, int32_t taille)
{
  return g_stringRepr ? g_stringRepr->GetInfo(type, taille) : CalculerStringRepr(type, taille);
}

void InitialiserInfosChamps()
{
  g_comparateurs = std::make_unique<TSingletonInfosGlobales<TComparateur_>>(&CalculerComparateur);
  g_serialiseurs = std::make_unique<TSingletonInfosGlobales<TSerialiseur_>>(&CalculerSerialiseur);
  g_stringRepr = std::make_unique<TSingletonInfosGlobales<TClassStringReprDecl>>(&CalculerStringRepr);
}

void FinaliserInfosChamps()
{
  g_stringRepr.reset();
  g_serialiseurs.reset();
  g_comparateurs.reset();
}

// ---- original layout ----

namespace {

int32_t Aligner(int32_t offset, int32_t alignement) { return (offset + alignement - 1) / alignement * alignement; }

// Field offsets of a record in the original layout (-1 after a field of unknown size), and the record's layout.
TDispositionOriginale DispositionEnregistrement(const TExtensionInfoType& x, std::vector<int32_t>* offsets)
{
  int32_t offset = 0, alignement = 1;
  bool connu = true;
  for (const auto& c : x.Champs) {
    const TDispositionOriginale d = DispositionOriginale(c.Type);
    if (connu && d.Taille < 0) connu = false;
    if (!connu) {
      if (offsets) offsets->push_back(-1);
      continue;
    }
    const int32_t a = x.Compacte ? 1 : std::min(d.Alignement, 8);
    offset = Aligner(offset, a);
    alignement = std::max(alignement, a);
    if (offsets) offsets->push_back(offset);
    offset += d.Taille;
  }
  if (!connu) return {-1, alignement};
  return {Aligner(offset, alignement), alignement};
}

} // namespace

TDispositionOriginale DispositionOriginale(const TInfoType* type)
{
  if (!type) return {};
  const auto* x = ExtensionDe(type);
  if (x && x->TailleOriginale > 0) return {x->TailleOriginale, std::max(x->AlignementOriginal, 1)};
  const int32_t t = int32_t(type->Taille);
  switch (type->Genre) {
    case TK::tkInteger:
    case TK::tkChar:
    case TK::tkWChar:
    case TK::tkEnumeration: return {t, t};
    case TK::tkInt64: return {8, 8};
    case TK::tkFloat:
      switch (type->Flottant) {
        case TTypeFlottant::ftSingle: return {4, 4};
        case TTypeFlottant::ftExtended: return {10, 8};
        default: return {8, 8};
      }
    case TK::tkSet: return {t, (t == 1 || t == 2 || t == 4) ? t : 1};
    case TK::tkString: return {t, 1};
    case TK::tkRecord: return x ? DispositionEnregistrement(*x, nullptr) : TDispositionOriginale{};
    case TK::tkArray: {
      if (!x) return {};
      const TDispositionOriginale e = DispositionOriginale(type->Element);
      if (e.Taille < 0) return {};
      return {e.Taille * x->NombreElements, e.Alignement};
    }
    case TK::tkMethod: return {8, 4};
    case TK::tkVariant: return {16, 8};
    case TK::tkUnknown: return {};
    default: return {4, 4}; // references: strings, objects, interfaces, dynamic arrays, pointers
  }
}

// ---- debugging stream ----

void TDebugStream::AjouterChaine(const QString& texte)
{
  const QByteArray u = texte.toUtf8();
  char n[4];
  qToLittleEndian<int32_t>(int32_t(u.size()), n);
  FOctets.append(n, 4);
  FOctets.append(u);
}

QStringList TDebugStream::Decoder(const char* octets, qsizetype taille)
{
  QStringList r;
  qsizetype pos = 0;
  while (pos < taille) {
    if (taille - pos < 4) throw EReadError(Serialisation_RS_ErreurLectureFlux);
    const int32_t n = qFromLittleEndian<int32_t>(octets + pos);
    pos += 4;
    if (n < 0) break;
    if (n > taille - pos) throw EReadError(Serialisation_RS_ErreurLectureFlux);
    r.append(QString::fromUtf8(octets + pos, n));
    pos += n;
  }
  return r;
}

// ---- field information ----

namespace {

QString DateTimeEnChaine(double v)
{
  const QDateTime dt = TDateTime(v).VersQDateTime();
  const auto& fs = FormatSettings();
  QString texte = dt.date().toString(fs.ShortDateFormat);
  if (v - std::floor(v) != 0) texte += u' ' + dt.time().toString(fs.LongTimeFormat);
  return texte;
}

QString NomOrdinal(const TInfoType* type, int64_t v)
{
  if (const auto* x = ExtensionDe(type); x && v >= 0 && v < int64_t(x->NomsValeurs.size()))
    return QString::fromLatin1(x->NomsValeurs[size_t(v)]);
  if (type && type->Genre == TK::tkEnumeration && type->Taille == 1 && type->Max == 1 && !ExtensionDe(type))
    return v == 0 ? QStringLiteral("False") : QStringLiteral("True"); // Boolean
  return QString::number(v);
}

int64_t LireOrdinal(const void* p, const TInfoType* type)
{
  switch (type->Taille) {
    case 1: return type->Ordinal == TTypeOrdinal::otSByte ? Lire<int8_t>(p) : Lire<uint8_t>(p);
    case 2: return type->Ordinal == TTypeOrdinal::otSWord ? Lire<int16_t>(p) : Lire<uint16_t>(p);
    case 4: return type->Ordinal == TTypeOrdinal::otULong ? int64_t(Lire<uint32_t>(p)) : Lire<int32_t>(p);
    default: return 0;
  }
}

// The standard text form of a value of a type without a text form of its own.
QString TexteStandard(const void* p, const TInfoType* type)
{
  if (!type) return QStringLiteral("(empty)");
  switch (type->Genre) {
    case TK::tkInteger: return QString::number(LireOrdinal(p, type));
    case TK::tkChar: return QString(QChar(platform::CaractereAnsi(Lire<uint8_t>(p))));
    case TK::tkWChar: return QString(Lire<QChar>(p));
    case TK::tkEnumeration: return NomOrdinal(type, LireOrdinal(p, type));
    case TK::tkInt64: return QString::number(Lire<int64_t>(p));
    case TK::tkFloat:
      switch (type->Flottant) {
        case TTypeFlottant::ftSingle: return FloatToStr(Lire<float>(p));
        case TTypeFlottant::ftExtended: return FloatToStr(static_cast<const TExtended*>(p)->Valeur());
        case TTypeFlottant::ftDouble:
          if (std::strcmp(type->Nom, "TDateTime") == 0) return DateTimeEnChaine(Lire<double>(p));
          return FloatToStr(Lire<double>(p));
        default: return FloatToStr(Lire<int64_t>(p));
      }
    case TK::tkString: return ShortStringEnChaine(p, std::max(int(type->Taille) - 1, 0));
    case TK::tkUString: return *static_cast<const QString*>(p);
    case TK::tkSet: {
      QStringList membres;
      const auto* o = static_cast<const uint8_t*>(p);
      for (int64_t v = type->Min; v <= type->Max; ++v) {
        const int64_t bit = v - (type->Min - ((type->Min % 8) + 8) % 8);
        if (bit / 8 < int64_t(type->Taille) && (o[bit / 8] >> (bit % 8)) & 1)
          membres << NomOrdinal(type->Element, v);
      }
      return u'[' + membres.join(u',') + u']';
    }
    case TK::tkClass: {
      const auto* obj = Lire<const TObject*>(p);
      if (!obj) return QStringLiteral("(empty)");
      return Format(QStringLiteral("(%s @ %p)"), {obj->ClassName(), static_cast<const void*>(obj)});
    }
    case TK::tkInterface: {
      const auto* i = Lire<const void*>(p);
      if (!i) return QStringLiteral("(empty)");
      return Format(QStringLiteral("(%s @ %p)"), {QString::fromLatin1(type->Nom), i});
    }
    case TK::tkRecord: return QStringLiteral("(record)");
    case TK::tkArray: return QStringLiteral("(array)");
    case TK::tkDynArray: return QStringLiteral("(dynamic array)");
    case TK::tkVariant: return QStringLiteral("(variant)");
    case TK::tkPointer: return Format(QStringLiteral("(pointer @ %p)"), {Lire<const void*>(p)});
    default: return QStringLiteral("(unknown)");
  }
}

} // namespace

QString TInfoChamp::StrContenuChamp(const void* enregistrement) const
{
  try {
    const void* p = Adresse(enregistrement);
    if (FStringRepr) return FStringRepr->ToStringRepr(p);
    return TexteStandard(p, FTypeInfo);
  } catch (...) {
    return QStringLiteral("<Invalide, exception dans TInfoChamp.StrContenuChamp>");
  }
}

QString TInfoChamp::ToString() const
{
  return FNomChamp + QStringLiteral(" @") + QString::number(FOffset) + QStringLiteral(" : ") +
         QString::fromLatin1(NomGenreType(FTypeKind));
}

bool TInfoChamp::Parent_Has_Repr() const
{
  for (const TInfoChamp* p = FParent; p; p = p->FParent)
    if (p->FStringRepr) return true;
  return false;
}

bool ChampDansListe(const TInfoChamp* champ, const TTableauInfoChamp& champs)
{
  return std::find(champs.begin(), champs.end(), champ) != champs.end();
}

bool UnChampDansListe(const TTableauInfoChamp& champs1, const TTableauInfoChamp& champs2)
{
  return std::any_of(champs1.begin(), champs1.end(), [&](const TInfoChamp* c) { return ChampDansListe(c, champs2); });
}

std::unique_ptr<TInfosChamps> TInfosChamps::CreerDepuisType(const TInfoType* type)
{
  auto infos = std::make_unique<TInfosChamps>();
  infos->FType = type;
  if (type && type->Genre == TK::tkRecord) infos->Decrire(type, nullptr, 0, 0, QString());
  return infos;
}

const TInfosChamps& TInfosChamps::Pour(const TInfoType* type)
{
  static std::mutex verrou;
  static std::unordered_map<const TInfoType*, std::unique_ptr<TInfosChamps>> cache;
  std::lock_guard garde(verrou);
  auto& infos = cache[type];
  if (!infos) infos = CreerDepuisType(type);
  return *infos;
}

TInfoChamp* TInfosChamps::AjouterChamp(TInfoChamp* parent, const QString& nom, const TInfoType* type,
                                       int32_t offsetOriginal, std::ptrdiff_t offsetMemoire)
{
  auto c = std::make_unique<TInfoChamp>();
  c->FNomChamp = nom;
  c->FParent = parent;
  c->FOffset = offsetOriginal;
  c->FTypeInfo = type;
  c->FOffsetMemoire = offsetMemoire;
  if (type) {
    c->FSize = DispositionOriginale(type).Taille;
    c->FTailleMemoire = int32_t(type->Taille);
    c->FTypeKind = type->Genre;
    c->FComparateur = TInfosGlobalesComparateurs::GetInfo(type, int32_t(type->Taille));
    c->FSerialiseur = TInfosGlobalesSerialiseurs::GetInfo(type, int32_t(type->Taille));
    c->FStringRepr = TInfosGlobalesStringRepr::GetInfo(type, int32_t(type->Taille));
  }
  TInfoChamp* r = c.get();
  if (parent) parent->FSousChamps.push_back(r);
  FChampsParNom.insert(nom.toLower(), r);
  FChamps.push_back(std::move(c));
  return r;
}

void TInfosChamps::Decrire(const TInfoType* type, TInfoChamp* parent, int32_t offsetOriginal,
                           std::ptrdiff_t offsetMemoire, const QString& prefixe)
{
  const auto* x = ExtensionDe(type);
  if (!x) return;
  std::vector<int32_t> offsets;
  DispositionEnregistrement(*x, &offsets);
  std::ptrdiff_t precedent = -1;
  for (size_t i = 0; i < x->Champs.size(); ++i) {
    const TDescriptionChamp& d = x->Champs[i];
    // The description must follow the declaration order: the original layout is computed from it.
    if (d.Offset <= precedent)
      throw Exception(Format(QStringLiteral("Description de %s : le champ %s n'est pas dans l'ordre de déclaration"),
                             {type->Nom, d.Nom}));
    precedent = d.Offset;
    const int32_t orig = (offsetOriginal < 0 || offsets[i] < 0) ? -1 : offsetOriginal + offsets[i];
    TInfoChamp* c =
        AjouterChamp(parent, prefixe + QString::fromLatin1(d.Nom), d.Type, orig, offsetMemoire + d.Offset);
    if (!d.Type) continue;
    if (d.Type->Genre == TK::tkRecord) {
      Decrire(d.Type, c, c->FOffset, c->FOffsetMemoire, c->FNomChamp + u'.');
      continue;
    }
    const auto* xa = ExtensionDe(d.Type);
    if (d.Type->Genre != TK::tkArray || !xa || !xa->IndexEnumeration) continue;
    const auto* xe = ExtensionDe(xa->IndexEnumeration);
    if (!xe) continue;
    for (const char* v : xe->NomsValeurs) c->FValeursEnum.push_back(QString::fromLatin1(v));
    const TInfoType* element = d.Type->Element;
    const int32_t tailleOrig = DispositionOriginale(element).Taille;
    const std::ptrdiff_t tailleMem = element ? std::ptrdiff_t(element->Taille) : 0;
    for (size_t j = 0; j < c->FValeursEnum.size(); ++j) {
      const int32_t origE = (c->FOffset < 0 || tailleOrig < 0) ? -1 : c->FOffset + int32_t(j) * tailleOrig;
      TInfoChamp* e = AjouterChamp(c, c->FNomChamp + u'[' + c->FValeursEnum[j] + u']', element, origE,
                                   c->FOffsetMemoire + std::ptrdiff_t(j) * tailleMem);
      if (element && element->Genre == TK::tkRecord)
        Decrire(element, e, e->FOffset, e->FOffsetMemoire, e->FNomChamp + u'.');
    }
  }
}

TInfoChamp* TInfosChamps::GetInfoChamp(const QString& nom) const
{
  return FChampsParNom.value(nom.toLower(), nullptr);
}

TTableauInfoChamp TInfosChamps::GetChamps(const QString& nom) const
{
  const qsizetype p = nom.indexOf(QLatin1String("[*]"));
  if (p < 0) return {GetInfoChamp(nom)};
  const TInfoChamp* tableau = GetInfoChamp(nom.left(p));
  TTableauInfoChamp r;
  if (!tableau || tableau->FValeursEnum.empty()) return r;
  for (const QString& v : tableau->FValeursEnum) {
    QString n = nom;
    n.replace(p, 3, u'[' + v + u']');
    r.push_back(GetInfoChamp(n));
  }
  return r;
}

TTableauInfoChamp TInfosChamps::GetListeChamps() const
{
  TTableauInfoChamp r;
  r.reserve(FChamps.size());
  for (const auto& c : FChamps) r.push_back(c.get());
  return r;
}

QStringList TInfosChamps::StrContenu(const void* enregistrement, bool avecNoms) const
{
  QStringList r;
  r.reserve(qsizetype(FChamps.size()));
  for (const auto& c : FChamps) {
    const QString contenu = c->StrContenuChamp(enregistrement);
    r << (avecNoms ? c->FNomChamp + u':' + contenu : contenu);
  }
  return r;
}

namespace {
bool Differe(const TInfoChamp& c, const void* a, const void* b)
{
  // A record or an indexed array differs by its parts, so that padding bytes never count.
  if (!c.FSousChamps.empty())
    return std::any_of(c.FSousChamps.begin(), c.FSousChamps.end(),
                       [&](const TInfoChamp* s) { return Differe(*s, a, b); });
  if (c.FTailleMemoire <= 0) return false;
  return std::memcmp(c.Adresse(a), c.Adresse(b), size_t(c.FTailleMemoire)) != 0;
}

bool Admis(const TInfoChamp& c, TypeModeFiltreChamps filtre)
{
  if (filtre != TypeModeFiltreChamps::mfStd) return true;
  return !c.Parent_Has_Repr() && (c.FStringRepr || c.FTypeKind != TK::tkRecord);
}
} // namespace

TTableauInfoChamp TInfosChamps::CompareContenus(const void* a, const void* b) const
{
  TTableauInfoChamp r;
  for (const auto& c : FChamps)
    if (Differe(*c, a, b)) r.push_back(c.get());
  return r;
}

void TInfosChamps::AjouterNomsChamps(TDebugStream& flux, TypeModeFiltreChamps filtre) const
{
  for (const auto& c : FChamps)
    if (Admis(*c, filtre)) flux.AjouterChaine(c->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* enregistrement, TDebugStream& flux, TypeModeFiltreChamps filtre) const
{
  for (const auto& c : FChamps)
    if (Admis(*c, filtre)) flux.AjouterChaine(c->StrContenuChamp(enregistrement));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& flux, TypeModeFiltreChamps filtre) const
{
  for (const auto& c : FChamps)
    if (Admis(*c, filtre)) flux.AjouterChaine(QStringLiteral("<>"));
}

QString TInfosChamps::ToString() const
{
  QString r;
  for (const auto& c : FChamps) r += c->ToString() + QStringLiteral("; ");
  return r;
}

// ---- comparators ----

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisChamps(const QStringList& noms,
                                                                          const TInfosChamps& infos)
{
  auto r = std::make_unique<TComparateurChamps>();
  r->FComparateurs.reserve(size_t(noms.size()));
  for (QString nom : noms) {
    TypeComparateur e;
    if (nom.startsWith(u'!')) {
      e.FInverse = true;
      nom.remove(0, 1);
    }
    e.FField = infos.GetInfoChamp(nom);
    if (!e.FField) throw EExceptionErreurCreationIndex(Format(InfosChamps_RS_ChampInexistant_S, {nom}));
    if (!e.FField->FComparateur)
      throw EExceptionErreurCreationIndex(Format(InfosChamps_RS_PasDeComparateur_S, {nom}));
    e.FOffset = e.FField->FOffsetMemoire;
    e.FComparateur = e.FField->FComparateur;
    r->FComparateurs.push_back(e);
  }
  r->FNbChamps = int32_t(r->FComparateurs.size());
  return r;
}

std::unique_ptr<TComparateurChamps> TComparateurChamps::CreerDepuisInfosChamps(const TTableauInfoChamp& champs)
{
  auto r = std::make_unique<TComparateurChamps>();
  for (TInfoChamp* c : champs) {
    TypeComparateur e;
    e.FField = c;
    if (c) {
      e.FOffset = c->FOffsetMemoire;
      e.FComparateur = c->FComparateur;
    }
    r->FComparateurs.push_back(e);
  }
  r->FNbChamps = int32_t(r->FComparateurs.size());
  return r;
}

int32_t TComparateurChamps::ComparerArticles(const void* a, const void* b, int32_t niveau) const
{
  const int32_t n = std::min<int32_t>(niveau > 0 ? niveau : FNbChamps, int32_t(FComparateurs.size()));
  const auto* pa = static_cast<const char*>(a);
  const auto* pb = static_cast<const char*>(b);
  for (int32_t i = 0; i < n; ++i) {
    const TypeComparateur& e = FComparateurs[size_t(i)];
    if (!e.FComparateur) continue;
    const int32_t r = e.FComparateur(pa + e.FOffset, pb + e.FOffset);
    if (r != 0) return e.FInverse ? -r : r;
  }
  return 0;
}

TTableauInfoChamp TComparateurChamps::CompareContenus_(const void* a, const void* b) const
{
  // An entry without comparer cannot be compared; it is reported as differing rather than crashing.
  TTableauInfoChamp r;
  const auto* pa = static_cast<const char*>(a);
  const auto* pb = static_cast<const char*>(b);
  for (const TypeComparateur& e : FComparateurs)
    if (!e.FComparateur || e.FComparateur(pa + e.FOffset, pb + e.FOffset) != 0) r.push_back(e.FField);
  return r;
}

TTableauInfoChamp TComparateurChamps::CompareContenusGaranti_(const void* a, const void* b) const
{
  TTableauInfoChamp r;
  const auto* pa = static_cast<const char*>(a);
  const auto* pb = static_cast<const char*>(b);
  for (const TypeComparateur& e : FComparateurs)
    if (e.FComparateur && e.FComparateur(pa + e.FOffset, pb + e.FOffset) != 0) r.push_back(e.FField);
  return r;
}

TTableauInfoChamp TComparateurChamps::GetChamps() const
{
  TTableauInfoChamp r;
  for (const TypeComparateur& e : FComparateurs) r.push_back(e.FField);
  return r;
}

QString TComparateurChamps::ToString() const
{
  QStringList parties;
  for (const TypeComparateur& e : FComparateurs) {
    if (!e.FField) parties << QStringLiteral("(nil)");
    else parties << (e.FInverse ? u'!' + e.FField->FNomChamp : e.FField->FNomChamp);
  }
  return u'[' + parties.join(QStringLiteral(", ")) + u']';
}

} // namespace kol
