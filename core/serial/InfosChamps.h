#pragma once
// Field descriptions of record types (names, places, kinds and per-type behaviours: comparer, serialiser, text form),
// comparators built from field names for indexes, and the debugging stream of field texts.
#include "core/serial/Description.h"
#include "core/object/Exception.h"
#include "core/object/Ressources.h"
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace kol {

KOL_RS_DECLARER(InfosChamps_RS_ChampInexistant_S);
KOL_RS_DECLARER(InfosChamps_RS_PasDeComparateur_S);

KOL_EXCEPTION(EExceptionErreurCreationIndex, Exception)

// Text form of a value given by address. Descendants are stateless and used through one constant instance.
class TStringReprDecl {
public:
  virtual ~TStringReprDecl() = default;
  virtual QString ToStringRepr(const void* valeur) const = 0;
  virtual bool FromStrinRepr(void* /*valeur*/, const QString& /*texte*/) const { return false; }
};

// Comparers of the primitive types.
struct TBaseComparer {
  static int32_t ComparerAnsiChar(const void* a, const void* b);
  static int32_t ComparerBoolean(const void* a, const void* b);
  static int32_t ComparerByte(const void* a, const void* b);
  static int32_t ComparerChar(const void* a, const void* b);
  static int32_t ComparerWord(const void* a, const void* b);
  static int32_t ComparerInteger(const void* a, const void* b);
  static int32_t ComparerLongInt(const void* a, const void* b);
  static int32_t ComparerCardinal(const void* a, const void* b);
  static int32_t ComparerInt64(const void* a, const void* b);
  static int32_t ComparerDate(const void* a, const void* b);
  static int32_t ComparerDouble(const void* a, const void* b);
  static int32_t ComparerReal(const void* a, const void* b);
  static int32_t ComparerSingle(const void* a, const void* b);   // the rule of ComparerReal on 4-byte reals
  static int32_t ComparerExtended(const void* a, const void* b); // the rule of ComparerReal on 10-byte reals
  static int32_t ComparerMois(const void* a, const void* b);
  static int32_t ComparerShortString(const void* a, const void* b); // length byte, then Windows-1252 characters
  static int32_t ComparerShortTexte(const void* a, const void* b);
  static int32_t ComparerString(const void* a, const void* b); // QString
  static int32_t ComparerTexte(const void* a, const void* b);
  static int32_t ComparerTObject(const void* a, const void* b);
  static int32_t ComparerTGUID(const void* a, const void* b);
};

// Serialisers of the primitive types, through the formatter's operation of the same type.
struct TBaseSerialiseur {
  static int32_t SerialiserBool(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserChar(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserShortInt(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserSmallInt(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserLongInt(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserInt64(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserInteger(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserByte(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserWord(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserLongWord(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserCardinal(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserSingle(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserDouble(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserExtended(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserReal(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserTDateTime(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserString(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserShortString(bool lecture, void* v, IFormatterTypesSimples* f); // 256-byte short string
  static int32_t SerialiserTClass(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserGUID(bool lecture, void* v, IFormatterTypesSimples* f);
  // Integers of 1 or 2 bytes keep the 4-byte form of SerialiserInteger on the stream, without touching the bytes
  // after the field.
  static int32_t SerialiserIntegerSur1(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserIntegerSur1Signe(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserIntegerSur2(bool lecture, void* v, IFormatterTypesSimples* f);
  static int32_t SerialiserIntegerSur2Signe(bool lecture, void* v, IFormatterTypesSimples* f);
};

// The behaviours of a type: its own declaration when it has one, else the default of its kind. One cache per
// behaviour, keyed by type identity, created when the unit starts (InitialiserInfosChamps) and freed when it ends.
template <class TComportement>
class TSingletonInfosGlobales {
public:
  using Calcul = TComportement (*)(const TInfoType* type, int32_t taille);
  explicit TSingletonInfosGlobales(Calcul calcul) : FCalcul(calcul) {}
  TComportement GetInfo(const TInfoType* type, int32_t taille)
  {
    std::lock_guard verrou(FVerrou);
    auto it = FCache.find(type);
    if (it != FCache.end()) return it->second;
    const TComportement c = FCalcul(type, taille);
    FCache.emplace(type, c);
    return c;
  }

private:
  Calcul FCalcul;
  std::mutex FVerrou;
  std::unordered_map<const TInfoType*, TComportement> FCache;
};

struct TInfosGlobalesComparateurs {
  static TComparateur_ GetInfo(const TInfoType* type, int32_t taille);
};
struct TInfosGlobalesSerialiseurs {
  static TSerialiseur_ GetInfo(const TInfoType* type, int32_t taille);
};
struct TInfosGlobalesStringRepr {
  static TClassStringReprDecl GetInfo(const TInfoType* type, int32_t taille);
};

// Size and alignment of a type in the original program's 32-bit layout (records: fields aligned to the smaller of
// their own alignment and 8, unless packed; -1 when a part has no type information).
struct TDispositionOriginale {
  int32_t Taille = -1;
  int32_t Alignement = 1;
};
TDispositionOriginale DispositionOriginale(const TInfoType* type);

// A byte stream of length-prefixed UTF-8 texts (4-byte little-endian signed count, then the bytes).
class TDebugStream {
public:
  void AjouterChaine(const QString& texte);
  const QByteArray& Octets() const { return FOctets; }
  // The texts in order; a negative count ends the reading. A count beyond the bytes left is a read error.
  static QStringList Decoder(const char* octets, qsizetype taille);
  static QStringList Decoder(const QByteArray& octets) { return Decoder(octets.constData(), octets.size()); }

private:
  QByteArray FOctets;
};

enum class TypeModeFiltreChamps : uint8_t { mfRaw, mfStd };

class TInfoChamp {
public:
  QString FNomChamp;
  TInfoChamp* FParent = nullptr;
  int32_t FOffset = 0; // in the original 32-bit layout (-1 when unknown)
  int32_t FSize = -1;  // in the original 32-bit layout; -1 without type information
  const TInfoType* FTypeInfo = nullptr;
  TGenreType FTypeKind = TGenreType::tkUnknown;
  TComparateur_ FComparateur = nullptr;
  TSerialiseur_ FSerialiseur = nullptr;
  TClassStringReprDecl FStringRepr = nullptr;
  std::vector<QString> FValeursEnum;
  // In this program's memory: where the value is and how many bytes it takes.
  std::ptrdiff_t FOffsetMemoire = 0;
  int32_t FTailleMemoire = -1;
  std::vector<TInfoChamp*> FSousChamps; // fields of a record, elements of an enumeration-indexed array

  const void* Adresse(const void* enregistrement) const
  {
    return static_cast<const char*>(enregistrement) + FOffsetMemoire;
  }
  void* Adresse(void* enregistrement) const { return static_cast<char*>(enregistrement) + FOffsetMemoire; }
  // The field's value as text; never raises.
  QString StrContenuChamp(const void* enregistrement) const;
  QString ToString() const;
  bool Parent_Has_Repr() const;
};

using TTableauInfoChamp = std::vector<TInfoChamp*>;

bool ChampDansListe(const TInfoChamp* champ, const TTableauInfoChamp& champs);
bool UnChampDansListe(const TTableauInfoChamp& champs1, const TTableauInfoChamp& champs2);

class TInfosChamps {
public:
  // A new description of a record type.
  static std::unique_ptr<TInfosChamps> CreerDepuisType(const TInfoType* type);
  // The description of a record type, built once per type and kept until the program ends.
  static const TInfosChamps& Pour(const TInfoType* type);
  template <EnregistrementDecrit T>
  static const TInfosChamps& De()
  {
    return Pour(InfoTypeDe<T>());
  }

  // By path name, case ignored; nullptr when absent.
  TInfoChamp* GetInfoChamp(const QString& nom) const;
  // "Tab[*]" stands for every element of an enumeration-indexed array (entries nullptr when not found).
  TTableauInfoChamp GetChamps(const QString& nom) const;
  TTableauInfoChamp GetListeChamps() const;
  const TInfoType* TypeInfo() const { return FType; }

  QStringList StrContenu(const void* enregistrement, bool avecNoms) const;
  // The fields whose bytes differ.
  TTableauInfoChamp CompareContenus(const void* a, const void* b) const;
  void AjouterNomsChamps(TDebugStream& flux, TypeModeFiltreChamps filtre) const;
  void AjouterStrContenu(const void* enregistrement, TDebugStream& flux, TypeModeFiltreChamps filtre) const;
  void AjouterContenuInexistant(TDebugStream& flux, TypeModeFiltreChamps filtre) const;
  QString ToString() const;

private:
  void Decrire(const TInfoType* type, TInfoChamp* parent, int32_t offsetOriginal, std::ptrdiff_t offsetMemoire,
               const QString& prefixe);
  TInfoChamp* AjouterChamp(TInfoChamp* parent, const QString& nom, const TInfoType* type, int32_t offsetOriginal,
                           std::ptrdiff_t offsetMemoire);

  const TInfoType* FType = nullptr;
  QHash<QString, TInfoChamp*> FChampsParNom;
  std::vector<std::unique_ptr<TInfoChamp>> FChamps;
};

class TComparateurChamps : public TObject {
  KOL_CLASSE(TComparateurChamps, TObject)
  struct TypeComparateur {
    TInfoChamp* FField = nullptr;
    std::ptrdiff_t FOffset = 0; // in memory
    TComparateur_ FComparateur = nullptr;
    bool FInverse = false;
  };

  TComparateurChamps() = default;
  // One comparer per name, in order; "!" before a name reverses its order. Raises EExceptionErreurCreationIndex.
  static std::unique_ptr<TComparateurChamps> CreerDepuisChamps(const QStringList& noms, const TInfosChamps& infos);
  // One comparer per field; an empty entry has no comparer.
  static std::unique_ptr<TComparateurChamps> CreerDepuisInfosChamps(const TTableauInfoChamp& champs);

  // The first field that differs decides; niveau > 0 compares only the first niveau fields.
  int32_t ComparerArticles(const void* a, const void* b, int32_t niveau = 0) const;
  TTableauInfoChamp CompareContenus_(const void* a, const void* b) const;
  TTableauInfoChamp CompareContenusGaranti_(const void* a, const void* b) const;
  TTableauInfoChamp GetChamps() const;
  QString ToString() const;
  int32_t NbChamps() const { return FNbChamps; }

private:
  std::vector<TypeComparateur> FComparateurs;
  int32_t FNbChamps = 0;
};

void InitialiserInfosChamps();
void FinaliserInfosChamps();

} // namespace kol
