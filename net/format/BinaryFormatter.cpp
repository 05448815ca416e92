#include "net/format/BinaryFormatter.h"
#include "core/object/Format.h"
#include "platform/codepage/PageDeCode.h"
#include <QtEndian>
#include <bit>
#include <cstring>

namespace kol {

KOL_RS(BinaryFormatter_RS_TypeElementsInconnu_S,
       u"Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution");

namespace {

QByteArray Encoder(const QString& s, TEncodage e)
{
  return e == TEncodage::Ansi ? platform::EncoderAnsi(s) : s.toUtf8();
}

QString Decoder(const QByteArray& b, TEncodage e)
{
  return e == TEncodage::Ansi ? platform::DecoderAnsi(b) : QString::fromUtf8(b);
}

constexpr qint64 TailleMorceau = 64 * 1024;

} // namespace

// ---- checked moves

int32_t TBinaryFormatter::EchecLecture()
{
  if (FLeverExceptions) throw ErreurLecture();
  return -1;
}

int32_t TBinaryFormatter::EchecEcriture()
{
  if (FLeverExceptions) throw ErreurEcriture();
  return -1;
}

int32_t TBinaryFormatter::EcrireOctets(const void* octets, int32_t n)
{
  if (n < 0) return EchecEcriture();
  if (n == 0) return 0;
  if (Flux()->write(static_cast<const char*>(octets), n) != n) return EchecEcriture();
  return n;
}

int32_t TBinaryFormatter::LireOctets(void* octets, int32_t n)
{
  if (n < 0) return EchecLecture();
  if (n == 0) return 0;
  if (Flux()->read(static_cast<char*>(octets), n) != n) return EchecLecture();
  return n;
}

int64_t TBinaryFormatter::OctetsRestants()
{
  return Flux()->bytesAvailable();
}

// ---- values

int32_t TBinaryFormatter::Write(bool v)
{
  return EcrireLE(uint8_t(v ? 1 : 0));
}

int32_t TBinaryFormatter::Read(bool& v)
{
  uint8_t b = 0;
  const int32_t r = LireLE(b);
  if (r >= 0) v = b != 0;
  return r;
}

int32_t TBinaryFormatter::Write(QChar v)
{
  return EcrireLE(uint16_t(v.unicode()));
}

int32_t TBinaryFormatter::Read(QChar& v)
{
  uint16_t u = 0;
  const int32_t r = LireLE(u);
  if (r >= 0) v = QChar(u);
  return r;
}

int32_t TBinaryFormatter::Write(float v)
{
  return EcrireLE(std::bit_cast<uint32_t>(v));
}

int32_t TBinaryFormatter::Read(float& v)
{
  uint32_t u = 0;
  const int32_t r = LireLE(u);
  if (r >= 0) v = std::bit_cast<float>(u);
  return r;
}

int32_t TBinaryFormatter::Write(double v)
{
  return EcrireLE(std::bit_cast<uint64_t>(v));
}

int32_t TBinaryFormatter::Read(double& v)
{
  uint64_t u = 0;
  const int32_t r = LireLE(u);
  if (r >= 0) v = std::bit_cast<double>(u);
  return r;
}

int32_t TBinaryFormatter::Write(const TExtended& v)
{
  return Write(static_cast<const void*>(v.Octets.data()), 10);
}

int32_t TBinaryFormatter::Read(TExtended& v)
{
  TExtended t;
  const int32_t r = Read(static_cast<void*>(t.Octets.data()), 10);
  if (r >= 0) v = t;
  return r;
}

int32_t TBinaryFormatter::Write(const TGUID& v)
{
  uchar b[16];
  qToLittleEndian(uint32_t(v.data1), b);
  qToLittleEndian(uint16_t(v.data2), b + 4);
  qToLittleEndian(uint16_t(v.data3), b + 6);
  std::memcpy(b + 8, v.data4, 8);
  return Write(static_cast<const void*>(b), 16);
}

int32_t TBinaryFormatter::Read(TGUID& v)
{
  uchar b[16];
  const int32_t r = Read(static_cast<void*>(b), 16);
  if (r < 0) return r;
  v.data1 = qFromLittleEndian<uint32_t>(b);
  v.data2 = qFromLittleEndian<uint16_t>(b + 4);
  v.data3 = qFromLittleEndian<uint16_t>(b + 6);
  std::memcpy(v.data4, b + 8, 8);
  return r;
}

int32_t TBinaryFormatter::Write(const QString& v)
{
  const QByteArray b = Encoder(v, FEncodage);
  uchar n[4];
  qToLittleEndian(uint32_t(b.size()), n);
  int32_t r = EcrireOctets(n, 4);
  if (r >= 0) CumulerResultat(r, EcrireOctets(b.constData(), int32_t(b.size())));
  return r;
}

int32_t TBinaryFormatter::Read(QString& v)
{
  v.clear();
  uchar n[4];
  if (LireOctets(n, 4) < 0) return -1;
  const uint32_t taille = qFromLittleEndian<uint32_t>(n);
  if (taille > uint64_t(OctetsRestants()) || taille > uint32_t(INT32_MAX - 4)) return EchecLecture();
  QByteArray b(qsizetype(taille), Qt::Uninitialized);
  if (LireOctets(b.data(), int32_t(taille)) < 0) return -1;
  v = Decoder(b, FEncodage);
  return int32_t(4 + taille);
}

int32_t TBinaryFormatter::Write(QIODevice* flux)
{
  const qint64 taille = flux ? flux->size() : 0;
  if (taille > INT32_MAX - 4) return EchecEcriture();
  uchar n[4];
  qToLittleEndian(uint32_t(taille), n);
  if (EcrireOctets(n, 4) < 0) return -1;
  if (taille >= 1) {
    if (!flux->seek(0)) return EchecLecture();
    char morceau[TailleMorceau];
    for (qint64 reste = taille; reste > 0;) {
      const qint64 lus = flux->read(morceau, std::min(reste, TailleMorceau));
      if (lus <= 0) return EchecLecture();
      if (Flux()->write(morceau, lus) != lus) return EchecEcriture();
      reste -= lus;
    }
  }
  return int32_t(4 + taille);
}

int32_t TBinaryFormatter::Read(QIODevice* flux)
{
  uchar n[4];
  if (LireOctets(n, 4) < 0) return -1;
  const uint32_t taille = qFromLittleEndian<uint32_t>(n);
  if (taille > uint64_t(OctetsRestants()) || taille > uint32_t(INT32_MAX - 4)) return EchecLecture();
  char morceau[TailleMorceau];
  for (qint64 reste = taille; reste > 0;) {
    const qint64 voulus = std::min(reste, TailleMorceau);
    if (Flux()->read(morceau, voulus) != voulus) return EchecLecture();
    if (!flux || flux->write(morceau, voulus) != voulus) return EchecEcriture();
    reste -= voulus;
  }
  return int32_t(4 + taille);
}

// ---- by type information

namespace {

uint32_t OrdinalLu(const void* a, uint32_t taille)
{
  switch (taille) {
  case 1: return *static_cast<const uint8_t*>(a);
  case 2: {
    uint16_t v;
    std::memcpy(&v, a, 2);
    return v;
  }
  default: {
    uint32_t v;
    std::memcpy(&v, a, 4);
    return v;
  }
  }
}

void OrdinalEcrit(void* a, uint32_t taille, uint32_t v)
{
  switch (taille) {
  case 1: *static_cast<uint8_t*>(a) = uint8_t(v); break;
  case 2: {
    const uint16_t w = uint16_t(v);
    std::memcpy(a, &w, 2);
    break;
  }
  default: std::memcpy(a, &v, 4); break;
  }
}

bool HorsBornes(uint32_t v, const TInfoType& info)
{
  // Compared unsigned, as the storage holds it.
  return v < uint32_t(info.Min) || v > uint32_t(info.Max);
}

struct MasquesEnsemble {
  uint32_t n;
  uint8_t bas, haut; // stray bits of byte 0 and of byte n - 1
};

MasquesEnsemble Masques(const TInfoType& info)
{
  const int64_t min = info.Min, max = info.Max;
  MasquesEnsemble m;
  m.n = TailleEnsemble(min, max);
  m.bas = uint8_t((1u << (((min % 8) + 8) % 8)) - 1);
  m.haut = uint8_t(~((2u << (((max % 8) + 8) % 8)) - 1));
  return m;
}

bool BitsParasites(const uint8_t* o, const MasquesEnsemble& m)
{
  return (o[0] & m.bas) || (o[m.n - 1] & m.haut);
}

constexpr uint32_t TailleEnsembleMax = 32; // 256 elements

} // namespace

int32_t TBinaryFormatter::Write(const void* a, const TInfoType& info)
{
  switch (info.Genre) {
  case TGenreType::tkEnumeration: {
    if (info.Taille != 1 && info.Taille != 2 && info.Taille != 4) break;
    const uint32_t v = OrdinalLu(a, info.Taille);
    if (FLeverExceptions && HorsBornes(v, info)) throw ERangeError(Serialisation_RS_ErreurEcritureFlux);
    return Write(v);
  }
  case TGenreType::tkSet: {
    const MasquesEnsemble m = Masques(info);
    if (m.n > TailleEnsembleMax) break;
    if (FLeverExceptions && BitsParasites(static_cast<const uint8_t*>(a), m))
      throw ERangeError(Serialisation_RS_ErreurEcritureFlux);
    return Write(a, int32_t(m.n));
  }
  case TGenreType::tkDynArray: {
    if (!info.Element || !info.Tableau)
      throw Exception(Format(BinaryFormatter_RS_TypeElementsInconnu_S, {info.NomType()}));
    const std::size_t n = info.Tableau->Longueur(a);
    if (n > std::size_t(INT32_MAX)) return EchecEcriture();
    int32_t r = Write(int32_t(n));
    auto* t = const_cast<void*>(a); // Element gives the address only
    for (std::size_t i = 0; i < n && r >= 0; ++i) CumulerResultat(r, Write(info.Tableau->Element(t, i), *info.Element));
    return r;
  }
  default: break;
  }
  return WriteTypeBase(a, info);
}

int32_t TBinaryFormatter::Read(void* a, const TInfoType& info)
{
  switch (info.Genre) {
  case TGenreType::tkEnumeration: {
    if (info.Taille != 1 && info.Taille != 2 && info.Taille != 4) break;
    uint32_t v = 0;
    const int32_t r = Read(v);
    if (r <= 0) return r;
    if (HorsBornes(v, info)) throw ERangeError(Serialisation_RS_ErreurLectureFlux);
    OrdinalEcrit(a, info.Taille, v);
    return r;
  }
  case TGenreType::tkSet: {
    const MasquesEnsemble m = Masques(info);
    if (m.n > TailleEnsembleMax) break;
    uint8_t o[TailleEnsembleMax];
    const int32_t r = Read(static_cast<void*>(o), int32_t(m.n));
    if (r <= 0) return r;
    if (BitsParasites(o, m)) throw ERangeError(Serialisation_RS_ErreurLectureFlux);
    std::memcpy(a, o, m.n);
    return r;
  }
  case TGenreType::tkDynArray: {
    if (!info.Element || !info.Tableau)
      throw Exception(Format(BinaryFormatter_RS_TypeElementsInconnu_S, {info.NomType()}));
    int32_t n = 0;
    int32_t r = Read(n);
    if (r < 0) return r;
    // Every element takes at least one byte.
    if (n < 0 || n > OctetsRestants()) return EchecLecture();
    info.Tableau->Redimensionner(a, std::size_t(n));
    for (int32_t i = 0; i < n && r >= 0; ++i) CumulerResultat(r, Read(info.Tableau->Element(a, std::size_t(i)), *info.Element));
    return r;
  }
  default: break;
  }
  return ReadTypeBase(a, info);
}

// ---- sized variant

TBinaryFormatterWithSize::~TBinaryFormatterWithSize() = default;

QIODevice* TBinaryFormatterWithSize::Flux()
{
  return FProfondeur > 0 ? FBuffers[std::size_t(FProfondeur - 1)].get() : FFlux;
}

int32_t TBinaryFormatterWithSize::Write(const void* buffer, int32_t n)
{
  uchar t[4];
  qToLittleEndian(uint32_t(n), t);
  if (EcrireOctets(t, 4) < 0) return -1;
  if (EcrireOctets(buffer, n) < 0) return -1;
  return 4 + n;
}

int32_t TBinaryFormatterWithSize::Read(void* buffer, int32_t n)
{
  uchar t[4];
  if (LireOctets(t, 4) < 0) return -1;
  const uint32_t s = qFromLittleEndian<uint32_t>(t);
  if (s == uint32_t(n)) {
    if (LireOctets(buffer, n) < 0) return -1;
    return 4 + n;
  }
  if (FLeverExceptions) throw ErreurLecture();
  // Skip the stored value so that the next read starts at the next one.
  if (s > uint64_t(OctetsRestants())) return -1;
  Flux()->skip(qint64(s));
  return -1;
}

QBuffer* TBinaryFormatterWithSize::BufferProfondeur(int profondeur)
{
  const auto i = std::size_t(profondeur - 1);
  if (i >= FBuffers.size()) FBuffers.resize(i + 1);
  auto& b = FBuffers[i];
  if (!b) b = std::make_unique<QBuffer>();
  b->close();
  b->buffer().resize(0); // keeps its capacity for the next use
  b->open(QIODevice::ReadWrite);
  return b.get();
}

int32_t TBinaryFormatterWithSize::OuvrirBlocEcriture(const QString&)
{
  if (FProfondeur >= ProfondeurMaximale) return EchecEcriture();
  BufferProfondeur(FProfondeur + 1);
  ++FProfondeur;
  return 0;
}

int32_t TBinaryFormatterWithSize::FermerBlocEcriture()
{
  if (FProfondeur == 0) return -1;
  QBuffer* b = FBuffers[std::size_t(FProfondeur - 1)].get();
  --FProfondeur;
  return TBinaryFormatter::Write(static_cast<QIODevice*>(b));
}

int32_t TBinaryFormatterWithSize::OuvrirBlocLecture(const QString&)
{
  if (FProfondeur >= ProfondeurMaximale) return EchecLecture();
  QBuffer* b = BufferProfondeur(FProfondeur + 1);
  const int32_t r = TBinaryFormatter::Read(static_cast<QIODevice*>(b));
  if (r >= 0) {
    b->seek(0);
    ++FProfondeur;
  }
  return r;
}

int32_t TBinaryFormatterWithSize::FermerBlocLecture()
{
  if (FProfondeur == 0) return -1;
  --FProfondeur;
  return 0;
}

Possede<TBinaryFormatter> FormatterMemoire(const QByteArray& octets, IInterface* contexte)
{
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  if (!octets.isEmpty()) {
    f->Flux()->write(octets);
    f->Flux()->seek(0);
  }
  if (contexte) f->SetContexte(Supports<IContexteSerialisation>(contexte));
  return f;
}

} // namespace kol
