#pragma once
// Per-type methods: field-less classes of class operations that empty, test, compare, trace, write and read one
// value of a kind, and declare the kind's meta-information.
#include "core/object/MetaInfo.h"
#include "core/object/Traceur.h"
#include "core/serial/Comparaison.h"
#include "core/serial/Formatter.h"
#include "core/object/DateTime.h"
#include "core/serial/Duree.h"
#include <cstring>
#include <type_traits>

namespace kol {

struct TCustomMethodes {};

// The defaults of every kind: emptying sets the value's bytes to 0, no value is null.
template <class T>
struct TMethodes : TCustomMethodes {
  using TValeur = T;
  static void Vider(T& valeur, bool /*liberer*/)
  {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memset(static_cast<void*>(&valeur), 0, sizeof(T));
  }
  static bool EstValeurNulle(const T&) { return false; }
};

// The trace of a value: a "Donnee" paragraph named by the type text holding the attribute "Valeur".
QString TracerDonnee(const QString& typeTexte, const QString& valeurTexte, TCustomTraceur* traceur);

// Kinds that compare by order and travel as their own formatter value.
template <class T>
struct TMethodesScalaire : TMethodes<T> {
  static TypeResultatComparaison Comparer(T a, T b, int32_t mode, TObject* = nullptr)
  {
    return AppliquerMode(a < b ? -1 : (b < a ? 1 : 0), mode);
  }
  static void Serialiser(T v, IFormatter* formatter, TypeClasseFormatSerialisation) { formatter->Write(v); }
  // A read that failed without raising leaves the kind's empty value.
  static T Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
  {
    T v{};
    formatter->Read(v);
    return v;
  }
};

struct TMethodesBooleen : TMethodesScalaire<bool> {
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static QString Tracer(bool v, bool complet, TCustomTraceur* traceur);
};

struct TMethodesCardinal : TMethodesScalaire<uint32_t> {
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static QString Tracer(uint32_t v, bool complet, TCustomTraceur* traceur);
};

struct TMethodesDateTime : TMethodesScalaire<TDateTime> {
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static bool EstValeurNulle(TDateTime v);
  static TypeResultatComparaison Comparer(TDateTime a, TDateTime b, int32_t mode, TObject* param = nullptr)
  {
    return TMethodesScalaire<double>::Comparer(a.Valeur, b.Valeur, mode, param);
  }
  static QString Tracer(TDateTime v, bool complet, TCustomTraceur* traceur);
  // The date, then the time when it is not midnight.
  static QString Texte(TDateTime v);
};

// Travels as its stored Double.
struct TMethodesDuree : TMethodes<TypeDuree> {
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static bool EstValeurNulle(TypeDuree v) { return v.EstNan(); }
  static TypeResultatComparaison Comparer(TypeDuree a, TypeDuree b, int32_t mode, TObject* param = nullptr);
  // The debugging form.
  static QString Tracer(TypeDuree v, bool complet, TCustomTraceur* traceur);
  static void Serialiser(TypeDuree v, IFormatter* formatter, TypeClasseFormatSerialisation format);
  static TypeDuree Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format);
};

struct TMethodesInt64 : TMethodesScalaire<int64_t> {
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static QString Tracer(int64_t v, bool complet, TCustomTraceur* traceur);
};

struct TMethodesInteger : TMethodesScalaire<int32_t> {
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static QString Tracer(int32_t v, bool complet, TCustomTraceur* traceur);
};

struct TMethodesReal : TMethodesScalaire<double> {
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static bool EstValeurNulle(double v);
  static QString Tracer(double v, bool complet, TCustomTraceur* traceur);
};

// Travels as a Double (8 bytes).
struct TMethodesSingle : TMethodesScalaire<float> {
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static bool EstValeurNulle(float v);
  static QString Tracer(float v, bool complet, TCustomTraceur* traceur);
  static void Serialiser(float v, IFormatter* formatter, TypeClasseFormatSerialisation format);
  static float Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format);
};

struct TMethodesString : TCustomMethodes {
  using TValeur = QString;
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static void Vider(QString& v, bool) { v.clear(); }
  static bool EstValeurNulle(const QString& v) { return v.isEmpty(); }
  // Case ignored, by the user's locale.
  static TypeResultatComparaison Comparer(const QString& a, const QString& b, int32_t mode, TObject* param = nullptr);
  static QString Tracer(const QString& v, bool complet, TCustomTraceur* traceur);
  static void Serialiser(const QString& v, IFormatter* formatter, TypeClasseFormatSerialisation format);
  static QString Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format);
};

struct TMethodesInterface : TCustomMethodes {
  using TValeur = IPtr<IInterface>;
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  static void Vider(IPtr<IInterface>& v, bool) { v.reset(); }
  static bool EstValeurNulle(const IPtr<IInterface>& v) { return !v; }
  // By address.
  static TypeResultatComparaison Comparer(const IPtr<IInterface>& a, const IPtr<IInterface>& b, int32_t mode,
                                          TObject* param = nullptr);
  static QString Tracer(const IPtr<IInterface>& v, bool complet, TCustomTraceur* traceur);
  static void Serialiser(const IPtr<IInterface>& v, IFormatter* formatter, TypeClasseFormatSerialisation format);
  static IPtr<IInterface> Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format);
};

struct TMethodesObject : TCustomMethodes {
  using TValeur = TObject*;
  // The root class's meta-information ("TOBJECT").
  static IPtr<IMetaInfo> DeclarerMetaInfo();
  // Frees the object when 'liberer', then nil.
  static void Vider(TObject*& v, bool liberer);
  static bool EstValeurNulle(TObject* v) { return v == nullptr; }
  static TypeResultatComparaison Comparer(TObject* a, TObject* b, int32_t mode, TObject* param = nullptr);
  static QString Tracer(TObject* v, bool complet, TCustomTraceur* traceur);
  static void Serialiser(TObject* v, IFormatter* formatter, TypeClasseFormatSerialisation format);
  // The object read is owned by the caller.
  static TObject* Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format);
};

} // namespace kol
