#pragma once
// Fixed-length short strings of wire and table records: a length then N character slots, so that the record has a
// constant size and holds no pointer. UTF-16 records take 2 + 2N bytes, ANSI records (Windows-1252) 1 + N bytes; the
// slots after the used characters are zero. Inside serialised objects they travel as ordinary strings; inside fixed
// records as their raw bytes (EcrireOctets / LireOctets, little-endian).
#include "core/serial/Description.h"
#include "core/serial/InfosChamps.h"
#include "core/object/Ressources.h"
#include "core/values/Version.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>

namespace kol {

KOL_RS_DECLARER(ChaineCourte_RS_MauvaiseTailleChaineCourte_DD);
KOL_RS_DECLARER(ChaineCourte_RS_MauvaiseTailleChaineCourteAnsi_DD);

// The shared logic; every capacity calls it with its own N.
namespace chaine_courte {
// Raises when the stored length exceeds the capacity.
QString VersChaine(uint16_t longueur, const char16_t* caracteres, int32_t capacite);
QString VersChaineAnsi(uint8_t longueur, const uint8_t* caracteres, int32_t capacite);
// Longer texts are cut without error; the slots after the text are zeroed.
void DepuisChaine(uint16_t& longueur, char16_t* caracteres, QStringView texte, int32_t capacite);
void DepuisChaineAnsi(uint8_t& longueur, uint8_t* caracteres, QStringView texte, int32_t capacite);
// A classic single-byte short string (length byte, then up to 255 ANSI characters) as text.
QString ShortStringEnChaine(const uint8_t* shortString);
// Case-insensitive, by the user's locale. A stored length beyond the capacity is cut to it, never read past.
int32_t Comparer(uint16_t la, const char16_t* a, uint16_t lb, const char16_t* b, int32_t capacite);
int32_t ComparerAnsi(uint8_t la, const uint8_t* a, uint8_t lb, const uint8_t* b, int32_t capacite);
// The formatter's string form (32-bit length, then the bytes).
int32_t Serialiser(bool lecture, uint16_t& longueur, char16_t* caracteres, int32_t capacite,
                   IFormatterTypesSimples* formatter);
int32_t SerialiserAnsi(bool lecture, uint8_t& longueur, uint8_t* caracteres, int32_t capacite,
                       IFormatterTypesSimples* formatter);
// Raw record bytes.
void Ecrire(uint16_t longueur, const char16_t* caracteres, int32_t capacite, uint8_t* destination);
void Lire(uint16_t& longueur, char16_t* caracteres, int32_t capacite, const uint8_t* source);
// Raises EReadError when the bytes are fewer than the record's size.
void VerifierTaille(QByteArrayView octets, int32_t taille);
// The byte form of a fixed-size record that writes and reads itself (TailleOctets, EcrireOctets, LireOctets).
template <class T>
QByteArray EnOctets(const T& r)
{
  QByteArray o(T::TailleOctets, Qt::Uninitialized);
  r.EcrireOctets(reinterpret_cast<uint8_t*>(o.data()));
  return o;
}
template <class T>
T DepuisOctets(QByteArrayView octets)
{
  VerifierTaille(octets, T::TailleOctets);
  T r;
  r.LireOctets(reinterpret_cast<const uint8_t*>(octets.data()));
  return r;
}

// "TypeChaineCourte30", "TypeChaineCourte30Ansi".
template <int N, bool Ansi>
struct NomType {
  static constexpr std::array<char, 32> Calculer()
  {
    std::array<char, 32> r{};
    std::size_t i = 0;
    for (const char* p = "TypeChaineCourte"; *p; ++p) r[i++] = *p;
    char chiffres[8] = {};
    int n = 0;
    for (int v = N; v > 0 || n == 0; v /= 10) chiffres[n++] = char('0' + v % 10);
    while (n > 0) r[i++] = chiffres[--n];
    if (Ansi)
      for (const char* p = "Ansi"; *p; ++p) r[i++] = *p;
    return r;
  }
  static constexpr std::array<char, 32> Valeur = Calculer();
};
} // namespace chaine_courte

template <int N>
struct TChaineCourte {
  static_assert(N >= 1 && N <= 65535);
  static constexpr int32_t Capacite = N;
  static constexpr int32_t TailleOctets = 2 + 2 * N;

  uint16_t FLongueur = 0;
  std::array<char16_t, N> FCaracteres{};

  TChaineCourte() = default;
  // Like the original's implicit conversion: the text is cut to N characters.
  TChaineCourte(QStringView texte) { Affecter(texte); }
  TChaineCourte(const QString& texte) { Affecter(texte); }
  TChaineCourte& operator=(const QString& texte) { return Affecter(texte); }
  TChaineCourte& Affecter(QStringView texte)
  {
    chaine_courte::DepuisChaine(FLongueur, FCaracteres.data(), texte, N);
    return *this;
  }
  // Raises when the stored length exceeds N.
  QString VersChaine() const { return chaine_courte::VersChaine(FLongueur, FCaracteres.data(), N); }
  static TChaineCourte DepuisShortString(const uint8_t* shortString)
  {
    return TChaineCourte(chaine_courte::ShortStringEnChaine(shortString));
  }

  void EcrireOctets(uint8_t* destination) const
  {
    chaine_courte::Ecrire(FLongueur, FCaracteres.data(), N, destination);
  }
  void LireOctets(const uint8_t* source) { chaine_courte::Lire(FLongueur, FCaracteres.data(), N, source); }
  QByteArray EnOctets() const { return chaine_courte::EnOctets(*this); }
  static TChaineCourte DepuisOctets(QByteArrayView octets)
  {
    return chaine_courte::DepuisOctets<TChaineCourte>(octets);
  }

  // Exact and case-sensitive; raises like VersChaine.
  friend bool operator==(const TChaineCourte& a, const QString& b) { return a.VersChaine() == b; }
};

template <int N>
struct TChaineCourteAnsi {
  static_assert(N >= 1 && N <= 255);
  static constexpr int32_t Capacite = N;
  static constexpr int32_t TailleOctets = 1 + N;

  uint8_t FLongueur = 0;
  std::array<uint8_t, N> FCaracteres{};

  TChaineCourteAnsi() = default;
  // Characters outside the code page become '?'.
  TChaineCourteAnsi(QStringView texte) { Affecter(texte); }
  TChaineCourteAnsi(const QString& texte) { Affecter(texte); }
  TChaineCourteAnsi& operator=(const QString& texte) { return Affecter(texte); }
  TChaineCourteAnsi& Affecter(QStringView texte)
  {
    chaine_courte::DepuisChaineAnsi(FLongueur, FCaracteres.data(), texte, N);
    return *this;
  }
  QString VersChaine() const { return chaine_courte::VersChaineAnsi(FLongueur, FCaracteres.data(), N); }
  static TChaineCourteAnsi DepuisShortString(const uint8_t* shortString)
  {
    return TChaineCourteAnsi(chaine_courte::ShortStringEnChaine(shortString));
  }

  // The byte form is the memory form: a length byte then the characters.
  void EcrireOctets(uint8_t* destination) const
  {
    destination[0] = FLongueur;
    for (int i = 0; i < N; ++i) destination[1 + i] = FCaracteres[std::size_t(i)];
  }
  void LireOctets(const uint8_t* source)
  {
    FLongueur = source[0];
    for (int i = 0; i < N; ++i) FCaracteres[std::size_t(i)] = source[1 + i];
  }
  QByteArray EnOctets() const { return chaine_courte::EnOctets(*this); }
  static TChaineCourteAnsi DepuisOctets(QByteArrayView octets)
  {
    return chaine_courte::DepuisOctets<TChaineCourteAnsi>(octets);
  }

  friend bool operator==(const TChaineCourteAnsi& a, const QString& b) { return a.VersChaine() == b; }
};

// ---- behaviours of the record types (comparer, serialiser, text form) ----

template <int N>
struct TComparerChaineCourte {
  static int32_t ComparerChaineCourte(const void* a, const void* b)
  {
    const auto& x = *static_cast<const TChaineCourte<N>*>(a);
    const auto& y = *static_cast<const TChaineCourte<N>*>(b);
    return chaine_courte::Comparer(x.FLongueur, x.FCaracteres.data(), y.FLongueur, y.FCaracteres.data(), N);
  }
  static TComparateur_ GetComparateur() { return &ComparerChaineCourte; }
};

template <int N>
struct TComparerChaineCourteAnsi {
  static int32_t ComparerChaineCourteAnsi(const void* a, const void* b)
  {
    const auto& x = *static_cast<const TChaineCourteAnsi<N>*>(a);
    const auto& y = *static_cast<const TChaineCourteAnsi<N>*>(b);
    return chaine_courte::ComparerAnsi(x.FLongueur, x.FCaracteres.data(), y.FLongueur, y.FCaracteres.data(), N);
  }
  static TComparateur_ GetComparateur() { return &ComparerChaineCourteAnsi; }
};

template <int N>
struct TSerializerChaineCourte {
  static int32_t SerialiserChaineCourte(bool lecture, void* contenu, IFormatterTypesSimples* formatter)
  {
    auto& c = *static_cast<TChaineCourte<N>*>(contenu);
    return chaine_courte::Serialiser(lecture, c.FLongueur, c.FCaracteres.data(), N, formatter);
  }
  static TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourte; }
};

template <int N>
struct TSerializerChaineCourteAnsi {
  static int32_t SerialiserChaineCourteAnsi(bool lecture, void* contenu, IFormatterTypesSimples* formatter)
  {
    auto& c = *static_cast<TChaineCourteAnsi<N>*>(contenu);
    return chaine_courte::SerialiserAnsi(lecture, c.FLongueur, c.FCaracteres.data(), N, formatter);
  }
  static TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourteAnsi; }
};

template <int N>
struct TStringReprChaineCourte : TStringReprDecl {
  QString ToStringRepr(const void* contenu) const override
  {
    return static_cast<const TChaineCourte<N>*>(contenu)->VersChaine();
  }
  bool FromStrinRepr(void* contenu, const QString& repr) const override
  {
    static_cast<TChaineCourte<N>*>(contenu)->Affecter(repr);
    return true;
  }
  static const TStringReprChaineCourte Instance;
};
template <int N>
inline const TStringReprChaineCourte<N> TStringReprChaineCourte<N>::Instance{};

template <int N>
struct TStringReprChaineCourteAnsi : TStringReprDecl {
  QString ToStringRepr(const void* contenu) const override
  {
    return static_cast<const TChaineCourteAnsi<N>*>(contenu)->VersChaine();
  }
  bool FromStrinRepr(void* contenu, const QString& repr) const override
  {
    static_cast<TChaineCourteAnsi<N>*>(contenu)->Affecter(repr);
    return true;
  }
  static const TStringReprChaineCourteAnsi Instance;
};
template <int N>
inline const TStringReprChaineCourteAnsi<N> TStringReprChaineCourteAnsi<N>::Instance{};

// Found by the record descriptions (see Description.h).
template <int N>
TComparateur_ KolDefaultComparer(const TChaineCourte<N>*)
{
  return TComparerChaineCourte<N>::GetComparateur();
}
template <int N>
TSerialiseur_ KolDefaultSerializer(const TChaineCourte<N>*)
{
  return TSerializerChaineCourte<N>::GetSerialiseur();
}
template <int N>
TClassStringReprDecl KolDefaultStringRepr(const TChaineCourte<N>*)
{
  return &TStringReprChaineCourte<N>::Instance;
}
template <int N>
TComparateur_ KolDefaultComparer(const TChaineCourteAnsi<N>*)
{
  return TComparerChaineCourteAnsi<N>::GetComparateur();
}
template <int N>
TSerialiseur_ KolDefaultSerializer(const TChaineCourteAnsi<N>*)
{
  return TSerializerChaineCourteAnsi<N>::GetSerialiseur();
}
template <int N>
TClassStringReprDecl KolDefaultStringRepr(const TChaineCourteAnsi<N>*)
{
  return &TStringReprChaineCourteAnsi<N>::Instance;
}

// Records of the original (a length word, then an array of characters): aligned on 2 bytes, ANSI ones on 1.
template <int N>
struct TraitsInfoType<TChaineCourte<N>, void> {
  static const TInfoType* Info()
  {
    return InfoTypeFeuille<TChaineCourte<N>>(TGenreType::tkRecord, chaine_courte::NomType<N, false>::Valeur.data(),
                                             TChaineCourte<N>::TailleOctets, 2);
  }
};
template <int N>
struct TraitsInfoType<TChaineCourteAnsi<N>, void> {
  static const TInfoType* Info()
  {
    return InfoTypeFeuille<TChaineCourteAnsi<N>>(TGenreType::tkRecord, chaine_courte::NomType<N, true>::Valeur.data(),
                                                 TChaineCourteAnsi<N>::TailleOctets, 1);
  }
};

// The members of the family in wire and table records.
using TypeChaineCourte30 = TChaineCourte<30>;
using TypeChaineCourte30Ansi = TChaineCourteAnsi<30>;
using TypeChaineCourte31Ansi = TChaineCourteAnsi<31>;
using TypeChaineCourte32 = TChaineCourte<32>;
using TypeChaineCourte40 = TChaineCourte<40>;
using TypeChaineCourte40Ansi = TChaineCourteAnsi<40>;
using TypeChaineCourte50 = TChaineCourte<50>;
using TypeChaineCourte50Ansi = TChaineCourteAnsi<50>;
using TypeChaineCourte60 = TChaineCourte<60>;
using TypeChaineCourte128 = TChaineCourte<128>;
using TypeChaineCourte200 = TChaineCourte<200>;
using TypeChaineCourte255 = TChaineCourte<255>;
using TypeChaineCourte255Ansi = TChaineCourteAnsi<255>;

extern template struct TChaineCourte<30>;
extern template struct TChaineCourte<32>;
extern template struct TChaineCourte<40>;
extern template struct TChaineCourte<50>;
extern template struct TChaineCourte<60>;
extern template struct TChaineCourte<128>;
extern template struct TChaineCourte<200>;
extern template struct TChaineCourte<255>;
extern template struct TChaineCourteAnsi<30>;
extern template struct TChaineCourteAnsi<31>;
extern template struct TChaineCourteAnsi<40>;
extern template struct TChaineCourteAnsi<50>;
extern template struct TChaineCourteAnsi<255>;

// Version of a base or a program in fixed records: the application name as a 255-character ANSI short string, then
// four 32-bit numbers; 272 bytes.
struct TypeNetVersion {
  static constexpr int32_t TailleOctets = 272;
  TypeChaineCourte255Ansi NomApplication;
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;

  // The four numbers in order (each kept to its low byte, as version numbers are bytes) and the name.
  TypeVersion VersVersion() const;
  // Missing numbers are 0, numbers after the fourth are dropped; the name is cut to 255 characters.
  static TypeNetVersion DepuisVersion(const TypeVersion& version);

  void EcrireOctets(uint8_t* destination) const;
  void LireOctets(const uint8_t* source);
  QByteArray EnOctets() const;
  // Raises EReadError when fewer than 272 bytes are given.
  static TypeNetVersion DepuisOctets(QByteArrayView octets);
};
KOL_DECRIRE_ENREGISTREMENT(TypeNetVersion, (NomApplication)(NoVersion)(NoSousVersion)(NoRelease)(NoSousRelease))

} // namespace kol
