#include "net/format/ChaineCourte.h"
#include "core/object/Exception.h"
#include "core/serial/Formatter.h"
#include "core/object/Format.h"
#include "core/values/Comparateurs.h"
#include "platform/codepage/PageDeCode.h"
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace kol {

KOL_RS(ChaineCourte_RS_TailleEnregistrement_DD, u"Enregistrement de %d octets attendu, %d reçus");

KOL_RS(ChaineCourte_RS_MauvaiseTailleChaineCourte_DD,
       u"Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d");
KOL_RS(ChaineCourte_RS_MauvaiseTailleChaineCourteAnsi_DD,
       u"Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi");

namespace chaine_courte {

QString VersChaine(uint16_t longueur, const char16_t* caracteres, int32_t capacite)
{
  if (longueur > capacite)
    throw Exception(Format(ChaineCourte_RS_MauvaiseTailleChaineCourte_DD, {int(longueur), capacite}));
  return QString::fromUtf16(caracteres, longueur);
}

QString VersChaineAnsi(uint8_t longueur, const uint8_t* caracteres, int32_t capacite)
{
  if (longueur > capacite)
    throw Exception(Format(ChaineCourte_RS_MauvaiseTailleChaineCourteAnsi_DD, {int(longueur), capacite}));
  return platform::DecoderAnsi(reinterpret_cast<const char*>(caracteres), longueur);
}

void DepuisChaine(uint16_t& longueur, char16_t* caracteres, QStringView texte, int32_t capacite)
{
  const auto n = std::min<qsizetype>(capacite, texte.size());
  // The text may live in the record itself (a = a.VersChaine() cut): move, then clear.
  if (n > 0) std::memmove(caracteres, texte.utf16(), size_t(n) * sizeof(char16_t));
  std::fill(caracteres + n, caracteres + capacite, u'\0');
  longueur = uint16_t(n);
}

void DepuisChaineAnsi(uint8_t& longueur, uint8_t* caracteres, QStringView texte, int32_t capacite)
{
  const QByteArray ansi = platform::EncoderAnsi(texte);
  const auto n = std::min<qsizetype>(capacite, ansi.size());
  std::memcpy(caracteres, ansi.constData(), size_t(n));
  std::fill(caracteres + n, caracteres + capacite, uint8_t(0));
  longueur = uint8_t(n);
}

QString ShortStringEnChaine(const uint8_t* shortString)
{
  return platform::DecoderAnsi(reinterpret_cast<const char*>(shortString + 1), shortString[0]);
}

int32_t Comparer(uint16_t la, const char16_t* a, uint16_t lb, const char16_t* b, int32_t capacite)
{
  int32_t r = 0;
  ComparerTextes(QString::fromUtf16(a, std::min<int32_t>(la, capacite)),
                 QString::fromUtf16(b, std::min<int32_t>(lb, capacite)), r);
  return r;
}

int32_t ComparerAnsi(uint8_t la, const uint8_t* a, uint8_t lb, const uint8_t* b, int32_t capacite)
{
  int32_t r = 0;
  ComparerTextes(platform::DecoderAnsi(reinterpret_cast<const char*>(a), size_t(std::min<int32_t>(la, capacite))),
                 platform::DecoderAnsi(reinterpret_cast<const char*>(b), size_t(std::min<int32_t>(lb, capacite))), r);
  return r;
}

int32_t Serialiser(bool lecture, uint16_t& longueur, char16_t* caracteres, int32_t capacite,
                   IFormatterTypesSimples* formatter)
{
  if (lecture) {
    QString texte;
    const int32_t r = formatter->Read(texte);
    if (r >= 0) DepuisChaine(longueur, caracteres, texte, capacite);
    return r;
  }
  return formatter->Write(VersChaine(longueur, caracteres, capacite));
}

int32_t SerialiserAnsi(bool lecture, uint8_t& longueur, uint8_t* caracteres, int32_t capacite,
                       IFormatterTypesSimples* formatter)
{
  if (lecture) {
    QString texte;
    const int32_t r = formatter->Read(texte);
    if (r >= 0) DepuisChaineAnsi(longueur, caracteres, texte, capacite);
    return r;
  }
  return formatter->Write(VersChaineAnsi(longueur, caracteres, capacite));
}

void Ecrire(uint16_t longueur, const char16_t* caracteres, int32_t capacite, uint8_t* destination)
{
  qToLittleEndian<uint16_t>(longueur, destination);
  for (int32_t i = 0; i < capacite; ++i) qToLittleEndian<uint16_t>(caracteres[i], destination + 2 + 2 * i);
}

void Lire(uint16_t& longueur, char16_t* caracteres, int32_t capacite, const uint8_t* source)
{
  longueur = qFromLittleEndian<uint16_t>(source);
  for (int32_t i = 0; i < capacite; ++i) caracteres[i] = char16_t(qFromLittleEndian<uint16_t>(source + 2 + 2 * i));
}

void VerifierTaille(QByteArrayView octets, int32_t taille)
{
  if (octets.size() < taille)
    throw EReadError(Format(ChaineCourte_RS_TailleEnregistrement_DD, {taille, qint64(octets.size())}));
}

} // namespace chaine_courte

template struct TChaineCourte<30>;
template struct TChaineCourte<32>;
template struct TChaineCourte<40>;
template struct TChaineCourte<50>;
template struct TChaineCourte<60>;
template struct TChaineCourte<128>;
template struct TChaineCourte<200>;
template struct TChaineCourte<255>;
template struct TChaineCourteAnsi<30>;
template struct TChaineCourteAnsi<31>;
template struct TChaineCourteAnsi<40>;
template struct TChaineCourteAnsi<50>;
template struct TChaineCourteAnsi<255>;

// The record sizes are those of the original's records: the raw forms are written field by field, but table layouts
// and the field descriptions count on them.
static_assert(sizeof(TypeChaineCourte30) == 62 && sizeof(TypeChaineCourte30Ansi) == 31);
static_assert(sizeof(TypeChaineCourte60) == 122 && sizeof(TypeChaineCourte128) == 258);
static_assert(sizeof(TypeChaineCourte255) == 512 && sizeof(TypeChaineCourte255Ansi) == 256);

// ---- TypeNetVersion ----

TypeVersion TypeNetVersion::VersVersion() const
{
  return TypeVersion::Creer({uint8_t(NoVersion), uint8_t(NoSousVersion), uint8_t(NoRelease), uint8_t(NoSousRelease)},
                            NomApplication.VersChaine());
}

TypeNetVersion TypeNetVersion::DepuisVersion(const TypeVersion& version)
{
  TypeNetVersion r;
  r.NomApplication.Affecter(version.NomApplication);
  uint32_t* numeros[] = {&r.NoVersion, &r.NoSousVersion, &r.NoRelease, &r.NoSousRelease};
  for (size_t i = 0; i < 4 && i < version.Numeros.size(); ++i) *numeros[i] = version.Numeros[i];
  return r;
}

void TypeNetVersion::EcrireOctets(uint8_t* destination) const
{
  NomApplication.EcrireOctets(destination);
  qToLittleEndian<uint32_t>(NoVersion, destination + 256);
  qToLittleEndian<uint32_t>(NoSousVersion, destination + 260);
  qToLittleEndian<uint32_t>(NoRelease, destination + 264);
  qToLittleEndian<uint32_t>(NoSousRelease, destination + 268);
}

void TypeNetVersion::LireOctets(const uint8_t* source)
{
  NomApplication.LireOctets(source);
  NoVersion = qFromLittleEndian<uint32_t>(source + 256);
  NoSousVersion = qFromLittleEndian<uint32_t>(source + 260);
  NoRelease = qFromLittleEndian<uint32_t>(source + 264);
  NoSousRelease = qFromLittleEndian<uint32_t>(source + 268);
}

QByteArray TypeNetVersion::EnOctets() const
{
  return chaine_courte::EnOctets(*this);
}

TypeNetVersion TypeNetVersion::DepuisOctets(QByteArrayView octets)
{
  return chaine_courte::DepuisOctets<TypeNetVersion>(octets);
}

} // namespace kol
