#include "core/serial/InfosChamps.h"
#include "core/serial/InfosChampsInterne.h"
#include "core/serial/Formatter.h"
#include "core/object/Format.h"
#include "core/values/Comparateurs.h"
#include "platform/codepage/PageDeCode.h"
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace kol {

KOL_RS(InfosChamps_RS_ChampHorsOrdre_SS, u"Description de %s : le champ %s n'est pas dans l'ordre de déclaration");

KOL_RS(InfosChamps_RS_ChampInexistant_S,
       u"Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI non renseignées ! : ");
KOL_RS(InfosChamps_RS_PasDeComparateur_S,
       u"Erreur lors de la création de l'index : par de comparateur pour le champ \"%s\"");

using infos_champs::CalculerComparateur;
using infos_champs::CalculerSerialiseur;
using infos_champs::DispositionEnregistrement;
using infos_champs::Lire;
using infos_champs::ShortStringEnChaine;

// ---- behaviours by type ----

namespace {

using TK = TGenreType;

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
      if (bit / 8 < int64_t(type->Taille) && (o[bit / 8] >> (bit % 8)) & 1) membres << NomOrdinal(type->Element, v);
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
    if (d.Offset <= precedent) throw Exception(Format(InfosChamps_RS_ChampHorsOrdre_SS, {type->Nom, d.Nom}));
    precedent = d.Offset;
    const int32_t orig = (offsetOriginal < 0 || offsets[i] < 0) ? -1 : offsetOriginal + offsets[i];
    TInfoChamp* c = AjouterChamp(parent, prefixe + QString::fromLatin1(d.Nom), d.Type, orig, offsetMemoire + d.Offset);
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
    if (!e.FField->FComparateur) throw EExceptionErreurCreationIndex(Format(InfosChamps_RS_PasDeComparateur_S, {nom}));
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
    if (!e.FField)
      parties << QStringLiteral("(nil)");
    else
      parties << (e.FInverse ? u'!' + e.FField->FNomChamp : e.FField->FNomChamp);
  }
  return u'[' + parties.join(QStringLiteral(", ")) + u']';
}

} // namespace kol
