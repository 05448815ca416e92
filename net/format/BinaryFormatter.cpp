#include "net/format/BinaryFormatter.h"
#include "core/object/Format.h"
#include "platform/codepage/PageDeCode.h"
#include <QPointer>
#include <QScopeGuard>
#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>

namespace kol {

KOL_RS(BinaryFormatter_RS_TypeElementsInconnu_S,
       u"Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution");

namespace {

constexpr qint64 TailleMorceau = 64 * 1024;

// The memory stream this thread's formatters move through, and where they are in it. QIODevice's seek costs about as
// much as the value moved, so the stream's own position is put in step only when someone may look at it: Flux(),
// another stream taken, a formatter's end. Formatters sharing one stream share this cursor. Once the stream has been
// handed out by Flux(), the next value checks that its own position and open mode are still the ones left to it, and
// takes it again where its holder put it otherwise.
// Set when this thread's cursor is gone (thread end): a formatter freed later has nothing to put back.
thread_local bool TenueFinie = false;

struct TTenueMemoire {
  TTenueMemoire() = default;
  TTenueMemoire(const TTenueMemoire&) = delete;
  TTenueMemoire& operator=(const TTenueMemoire&) = delete;
  ~TTenueMemoire() { TenueFinie = true; }

  QBuffer* flux = nullptr;
  QPointer<QBuffer> vivant; // the stream may go first
  QByteArray* octets = nullptr;
  qint64 pos = 0;     // the formatters' position
  qint64 laissee = 0; // the stream's own, as last put or found
  QIODevice::OpenMode mode;
  bool expose = false; // handed out since the last check
};
thread_local TTenueMemoire Tenue;

void SynchroniserTenue()
{
  if (TenueFinie) return;
  TTenueMemoire& t = Tenue;
  if (!t.flux) return;
  t.expose = true;
  if (t.pos == t.laissee) return;
  QBuffer* m = t.vivant.data();
  // Moved or closed by its holder meanwhile: the holder's move stands.
  if (m && m->isOpen() && m->QIODevice::pos() == t.laissee && m->openMode() == t.mode) {
    // QBuffer's own seek only adds the growth of a seek past the end, which never happens here.
    m->QIODevice::seek(t.pos);
  }
  t.laissee = t.pos;
}

void RelacherTenue()
{
  if (TenueFinie) return;
  SynchroniserTenue();
  Tenue.flux = nullptr;
  Tenue.vivant.clear();
}

Q_NEVER_INLINE TTenueMemoire& PrendreTenue(QBuffer& m)
{
  TTenueMemoire& t = Tenue;
  const bool meme = t.flux == &m && !t.vivant.isNull();
  if (meme && m.QIODevice::pos() == t.laissee && m.openMode() == t.mode) {
    t.expose = false;
    return t;
  }
  if (!meme) {
    RelacherTenue();
    t.flux = &m;
    t.vivant = &m;
  }
  t.octets = &m.buffer();
  t.mode = m.openMode();
  t.pos = t.laissee = m.QIODevice::pos();
  t.expose = false;
  return t;
}

// The cursor over m, checked again after the stream was handed out, taken again when it is another one.
Q_ALWAYS_INLINE TTenueMemoire& Tenir(QBuffer& m)
{
  TTenueMemoire& t = Tenue;
  if (t.flux == &m && !t.expose && !t.vivant.isNull()) [[likely]]
    return t;
  return PrendreTenue(m);
}

// One operation's moves over the bytes of a memory stream. Reads and writes behave as the stream's own (a short read
// takes what is left, a write past the end grows the buffer); the position moves in the held cursor at once, so that
// an operation that fails leaves it where the stream's own would be.
class TCurseurMemoire {
public:
  Q_ALWAYS_INLINE explicit TCurseurMemoire(QBuffer& flux) : T(Tenir(flux)) {}
  TCurseurMemoire(const TCurseurMemoire&) = delete;
  TCurseurMemoire& operator=(const TCurseurMemoire&) = delete;

  // A text-mode stream drops carriage returns on reading: left to the stream.
  bool Lisible() const { return (T.mode & (QIODevice::ReadOnly | QIODevice::Text)) == QIODevice::ReadOnly; }
  bool Inscriptible() const { return (T.mode & QIODevice::WriteOnly) != 0; }
  qint64 Restants() const { return std::max<qint64>(T.octets->size() - T.pos, 0); }

  // The next n bytes, or null when fewer remain (those are taken all the same).
  Q_ALWAYS_INLINE const char* Prendre(qint64 n)
  {
    const qint64 taille = T.octets->size();
    if (taille - T.pos < n) {
      T.pos = std::max<qint64>(T.pos, taille);
      return nullptr;
    }
    const char* p = T.octets->constData() + T.pos;
    T.pos += n;
    return p;
  }
  // The next n bytes without taking them, or null when fewer remain.
  Q_ALWAYS_INLINE const char* Voir(qint64 n) const
  {
    return T.octets->size() - T.pos < n ? nullptr : T.octets->constData() + T.pos;
  }
  // Room for n bytes at the cursor; Avancer then says how many were written. Within the array's own room the size
  // is set in place (QByteArray::resize is a call and a dozen tests per value); growth and sharing go to resize.
  Q_ALWAYS_INLINE char* Place(qint64 n)
  {
    QByteArray::DataPointer& d = T.octets->data_ptr();
    FTailleAvant = d.size;
    const qint64 fin = T.pos + n;
    if (!d.needsDetach() && fin < d.size + d.freeSpaceAtEnd()) [[likely]] {
      if (fin > d.size) {
        d.size = fin;
        d.data()[fin] = '\0';
      }
      return d.data() + T.pos;
    }
    return PlaceLente(fin);
  }
  Q_ALWAYS_INLINE void Avancer(qint64 n)
  {
    T.pos += n;
    // Room taken beyond what was written goes back: the stream ends where it would have.
    QByteArray::DataPointer& d = T.octets->data_ptr();
    const qint64 fin = std::max(FTailleAvant, T.pos);
    if (d.size > fin) {
      d.size = fin;
      d.data()[fin] = '\0';
    }
  }
  // After Place(n) filled whole.
  Q_ALWAYS_INLINE void Sauter(qint64 n) { T.pos += n; }
  Q_ALWAYS_INLINE void Ecrire(const void* o, qint64 n)
  {
    Copier(Place(n), o, n);
    T.pos += n;
  }
  Q_NEVER_INLINE char* PlaceLente(qint64 fin)
  {
    if (fin > T.octets->size()) T.octets->resize(fin);
    return T.octets->data() + T.pos;
  }
  // The sizes of single values copied inline, the others by memcpy.
  static Q_ALWAYS_INLINE void Copier(void* d, const void* o, qint64 n)
  {
    switch (n) {
    case 1: std::memcpy(d, o, 1); break;
    case 2: std::memcpy(d, o, 2); break;
    case 4: std::memcpy(d, o, 4); break;
    case 8: std::memcpy(d, o, 8); break;
    default: std::memcpy(d, o, size_t(n)); break;
    }
  }

private:
  TTenueMemoire& T;
  qint64 FTailleAvant = 0;
};

// ---- text: the bytes of QString::toUtf8 and platform::EncoderAnsi, without their temporary

qsizetype TailleMaxEncodee(qsizetype n, TEncodage e)
{
  return e == TEncodage::Ansi ? n : n * 3;
}

// At most TailleMaxEncodee bytes at d; answers where they end. A surrogate that is not half of a pair becomes '?'.
char* Encoder(QStringView s, TEncodage e, char* d)
{
  const char16_t* p = s.utf16();
  const char16_t* const fin = p + s.size();
  if (e == TEncodage::Ansi) {
    for (; p < fin; ++p) {
      uint8_t o;
      *d++ = platform::OctetAnsi(*p, o) ? char(o) : '?';
    }
    return d;
  }
  while (p < fin) {
    const char16_t u = *p++;
    if (u < 0x80) {
      *d++ = char(u);
    } else if (u < 0x800) {
      *d++ = char(0xC0 | (u >> 6));
      *d++ = char(0x80 | (u & 0x3F));
    } else if (!QChar::isSurrogate(u)) {
      *d++ = char(0xE0 | (u >> 12));
      *d++ = char(0x80 | ((u >> 6) & 0x3F));
      *d++ = char(0x80 | (u & 0x3F));
    } else if (QChar::isHighSurrogate(u) && p < fin && QChar::isLowSurrogate(*p)) {
      const char32_t c = QChar::surrogateToUcs4(u, *p++);
      *d++ = char(0xF0 | (c >> 18));
      *d++ = char(0x80 | ((c >> 12) & 0x3F));
      *d++ = char(0x80 | ((c >> 6) & 0x3F));
      *d++ = char(0x80 | (c & 0x3F));
    } else {
      *d++ = '?';
    }
  }
  return d;
}

bool Suite(uint8_t o)
{
  return (o & 0xC0) == 0x80;
}

// Well-formed UTF-8 decoded at d (one unit per byte at most); null on anything Qt's decoder replaces or drops
// (malformed or overlong sequences, encoded surrogates, a byte-order mark, noncharacters), which goes to Qt instead.
char16_t* DecoderUtf8Strict(const uint8_t* p, const uint8_t* fin, char16_t* d)
{
  while (p < fin) {
    // ASCII eight bytes at a time: most of a school's texts.
    uint64_t huit;
    while (fin - p >= 8 && (std::memcpy(&huit, p, 8), (huit & 0x8080808080808080u) == 0)) {
      for (int i = 0; i < 8; ++i) d[i] = p[i];
      p += 8;
      d += 8;
    }
    if (p == fin) break;
    const uint8_t b = *p;
    if (b < 0x80) {
      *d++ = b;
      ++p;
    } else if (b < 0xC2) {
      return nullptr;
    } else if (b < 0xE0) {
      if (fin - p < 2 || !Suite(p[1])) return nullptr;
      *d++ = char16_t(((b & 0x1F) << 6) | (p[1] & 0x3F));
      p += 2;
    } else if (b < 0xF0) {
      if (fin - p < 3 || !Suite(p[1]) || !Suite(p[2])) return nullptr;
      const char32_t c = char32_t((b & 0x0F) << 12) | char32_t((p[1] & 0x3F) << 6) | char32_t(p[2] & 0x3F);
      if (c < 0x800 || QChar::isSurrogate(c) || (c >= 0xFDD0 && c <= 0xFDEF) || c >= 0xFFFE || c == 0xFEFF)
        return nullptr;
      *d++ = char16_t(c);
      p += 3;
    } else if (b < 0xF5) {
      if (fin - p < 4 || !Suite(p[1]) || !Suite(p[2]) || !Suite(p[3])) return nullptr;
      const char32_t c = char32_t((b & 0x07) << 18) | char32_t((p[1] & 0x3F) << 12) | char32_t((p[2] & 0x3F) << 6) |
                         char32_t(p[3] & 0x3F);
      if (c < 0x10000 || c > 0x10FFFF || (c & 0xFFFE) == 0xFFFE) return nullptr;
      *d++ = QChar::highSurrogate(c);
      *d++ = QChar::lowSurrogate(c);
      p += 4;
    } else {
      return nullptr;
    }
  }
  return d;
}

// The text of n bytes in the encoding, into v (whose storage is reused).
void Decoder(const char* o, qsizetype n, TEncodage e, QString& v)
{
  // A text shared with others (the record last stored) is replaced, not copied and then overwritten.
  if (v.data_ptr().needsDetach())
    v = QString(n, Qt::Uninitialized);
  else
    v.resize(n);
  auto* d = reinterpret_cast<char16_t*>(v.data());
  if (e == TEncodage::Ansi) {
    for (qsizetype i = 0; i < n; ++i) d[i] = platform::CaractereAnsi(uint8_t(o[i]));
    return;
  }
  const auto* p = reinterpret_cast<const uint8_t*>(o);
  if (char16_t* f = DecoderUtf8Strict(p, p + n, d))
    v.truncate(f - d);
  else
    v = QString::fromUtf8(o, n);
}

} // namespace

// ---- checked moves

TBinaryFormatter::~TBinaryFormatter()
{
  RelacherMemoire();
}

void TBinaryFormatter::RelacherMemoire()
{
  RelacherTenue();
}

QIODevice* TBinaryFormatter::Flux()
{
  SynchroniserTenue();
  return FFluxActif;
}

QBuffer* TBinaryFormatter::ReconnaitreMemoire(QIODevice* flux)
{
  FFluxReconnu = flux;
  // QBuffer itself, not a class of its own that could move its bytes otherwise.
  FMemoireReconnue = flux && flux->metaObject() == &QBuffer::staticMetaObject ? static_cast<QBuffer*>(flux) : nullptr;
  return FMemoireReconnue;
}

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
  QIODevice* flux = FFluxActif;
  if (QBuffer* m = Memoire(flux)) {
    TCurseurMemoire c(*m);
    if (c.Inscriptible()) {
      c.Ecrire(octets, n);
      return n;
    }
    SynchroniserTenue();
  }
  if (flux->write(static_cast<const char*>(octets), n) != n) return EchecEcriture();
  return n;
}

int32_t TBinaryFormatter::LireOctets(void* octets, int32_t n)
{
  if (n < 0) return EchecLecture();
  if (n == 0) return 0;
  QIODevice* flux = FFluxActif;
  if (QBuffer* m = Memoire(flux)) {
    TCurseurMemoire c(*m);
    if (c.Lisible()) {
      const char* p = c.Prendre(n);
      if (!p) return EchecLecture();
      TCurseurMemoire::Copier(octets, p, n);
      return n;
    }
    SynchroniserTenue();
  }
  if (flux->read(static_cast<char*>(octets), n) != n) return EchecLecture();
  return n;
}

int64_t TBinaryFormatter::PositionFlux()
{
  if (QBuffer* m = Memoire(FFluxActif)) return Tenir(*m).pos;
  return FFluxActif->pos();
}

const char* TBinaryFormatter::OctetsEnPlace(int32_t n)
{
  if (FAvecTaille || n <= 0) return nullptr;
  if (QBuffer* m = Memoire(FFluxActif)) {
    TCurseurMemoire c(*m);
    // Fewer bytes than asked: nothing taken, the usual reads fail where they would.
    if (c.Lisible() && c.Voir(n)) return c.Prendre(n);
  }
  return nullptr;
}

int64_t TBinaryFormatter::OctetsRestants()
{
  if (QBuffer* m = Memoire(FFluxActif)) return TCurseurMemoire(*m).Restants();
  return FFluxActif->bytesAvailable();
}

// ---- values: the memory path inline, everything else through the raw moves

template <class T>
int32_t TBinaryFormatter::EcrireLE(T v)
{
  constexpr int32_t n = sizeof(T);
  if (QBuffer* m = Memoire(FFluxActif)) {
    TCurseurMemoire c(*m);
    if (c.Inscriptible()) [[likely]] {
      if (!FAvecTaille) {
        qToLittleEndian(v, c.Place(n));
        c.Sauter(n);
        return n;
      }
      char* p = c.Place(4 + n);
      qToLittleEndian(uint32_t(n), p);
      qToLittleEndian(v, p + 4);
      c.Sauter(4 + n);
      return 4 + n;
    }
  }
  uchar b[sizeof(T)];
  qToLittleEndian(v, b);
  return Write(static_cast<const void*>(b), n);
}

template <class T>
int32_t TBinaryFormatter::LireLE(T& v)
{
  constexpr int32_t n = sizeof(T);
  if (QBuffer* m = Memoire(FFluxActif)) {
    TCurseurMemoire c(*m);
    if (c.Lisible()) [[likely]] {
      if (!FAvecTaille) {
        if (const char* p = c.Prendre(n)) {
          v = qFromLittleEndian<T>(p);
          return n;
        }
        return EchecLecture();
      }
      // Only the expected size here; every other case as the sized variant reads it.
      if (const char* p = c.Voir(4 + n); p && qFromLittleEndian<uint32_t>(p) == uint32_t(n)) {
        c.Prendre(4 + n);
        v = qFromLittleEndian<T>(p + 4);
        return 4 + n;
      }
    }
  }
  uchar b[sizeof(T)];
  const int32_t r = Read(static_cast<void*>(b), n);
  if (r >= 0) v = qFromLittleEndian<T>(b);
  return r;
}

#define KOL_VALEUR_LE(T)                                                                                               \
  int32_t TBinaryFormatter::Write(T v) { return EcrireLE(v); }                                                         \
  int32_t TBinaryFormatter::Read(T& v) { return LireLE(v); }
KOL_VALEUR_LE(int8_t)
KOL_VALEUR_LE(int16_t)
KOL_VALEUR_LE(int32_t)
KOL_VALEUR_LE(int64_t)
KOL_VALEUR_LE(uint8_t)
KOL_VALEUR_LE(uint16_t)
KOL_VALEUR_LE(uint32_t)
#undef KOL_VALEUR_LE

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

void TBinaryFormatter::RendreTexte()
{
  // A long text's room is not kept for the formatter's whole life.
  if (FTexte.capacity() > TailleMorceau) FTexte = QByteArray();
}

int32_t TBinaryFormatter::Write(const QString& v)
{
  const qsizetype maxi = TailleMaxEncodee(v.size(), FEncodage);
  if (maxi > INT32_MAX - 4) return EchecEcriture();
  QIODevice* flux = FFluxActif;
  if (QBuffer* m = Memoire(flux)) {
    TCurseurMemoire c(*m);
    if (c.Inscriptible()) {
      char* p = c.Place(4 + maxi);
      const auto n = uint32_t(Encoder(v, FEncodage, p + 4) - (p + 4));
      qToLittleEndian(n, p);
      c.Avancer(4 + qint64(n));
      return int32_t(4 + n);
    }
  }
  FTexte.resize(4 + maxi);
  char* p = FTexte.data();
  const auto n = uint32_t(Encoder(v, FEncodage, p + 4) - (p + 4));
  qToLittleEndian(n, p);
  const auto rendre = qScopeGuard([this] { RendreTexte(); });
  int32_t r = EcrireOctets(p, 4);
  if (r >= 0) CumulerResultat(r, EcrireOctets(p + 4, int32_t(n)));
  return r;
}

int32_t TBinaryFormatter::Read(QString& v)
{
  QIODevice* flux = FFluxActif;
  if (QBuffer* m = Memoire(flux)) {
    TCurseurMemoire c(*m);
    if (c.Lisible()) {
      const char* n = c.Prendre(4);
      if (!n) {
        v.clear();
        return EchecLecture();
      }
      const uint32_t taille = qFromLittleEndian<uint32_t>(n);
      if (taille > uint64_t(c.Restants()) || taille > uint32_t(INT32_MAX - 4)) {
        v.clear();
        return EchecLecture();
      }
      Decoder(c.Prendre(taille), qsizetype(taille), FEncodage, v);
      return int32_t(4 + taille);
    }
  }
  v.clear();
  uchar n[4];
  if (LireOctets(n, 4) < 0) return -1;
  const uint32_t taille = qFromLittleEndian<uint32_t>(n);
  if (taille > uint64_t(OctetsRestants()) || taille > uint32_t(INT32_MAX - 4)) return EchecLecture();
  FTexte.resize(qsizetype(taille));
  const auto rendre = qScopeGuard([this] { RendreTexte(); });
  if (LireOctets(FTexte.data(), int32_t(taille)) < 0) return -1;
  Decoder(FTexte.constData(), FTexte.size(), FEncodage, v);
  return int32_t(4 + taille);
}

int32_t TBinaryFormatter::Write(QIODevice* flux)
{
  // Moved directly below: in step first.
  if (flux == Tenue.flux) RelacherTenue();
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
  if (flux == Tenue.flux) RelacherTenue();
  uchar n[4];
  if (LireOctets(n, 4) < 0) return -1;
  const uint32_t taille = qFromLittleEndian<uint32_t>(n);
  if (taille > uint64_t(OctetsRestants()) || taille > uint32_t(INT32_MAX - 4)) return EchecLecture();
  if (QBuffer* m = Memoire(FFluxActif)) {
    // Straight from the bytes held, in the same pieces.
    TCurseurMemoire c(*m);
    if (c.Lisible()) {
      for (qint64 reste = taille; reste > 0;) {
        const qint64 voulus = std::min(reste, TailleMorceau);
        const char* p = c.Prendre(voulus);
        if (!flux || flux->write(p, voulus) != voulus) return EchecEcriture();
        reste -= voulus;
      }
      return int32_t(4 + taille);
    }
  }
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
    for (int32_t i = 0; i < n && r >= 0; ++i)
      CumulerResultat(r, Read(info.Tableau->Element(a, std::size_t(i)), *info.Element));
    return r;
  }
  default: break;
  }
  return ReadTypeBase(a, info);
}

// ---- sized variant

TBinaryFormatterWithSize::~TBinaryFormatterWithSize() = default;

void TBinaryFormatterWithSize::ChangerProfondeur(int profondeur)
{
  FProfondeur = profondeur;
  FFluxActif = profondeur > 0 ? FBuffers[std::size_t(profondeur - 1)].get() : FFlux;
}

int32_t TBinaryFormatterWithSize::Write(const void* buffer, int32_t n)
{
  uchar t[4];
  qToLittleEndian(uint32_t(n), t);
  if (n >= 0 && n <= INT32_MAX - 4) {
    if (QBuffer* m = Memoire(FFluxActif)) {
      TCurseurMemoire c(*m);
      if (c.Inscriptible()) {
        char* p = c.Place(4 + qint64(n));
        std::memcpy(p, t, 4);
        if (n > 0) std::memcpy(p + 4, buffer, size_t(n));
        c.Avancer(4 + qint64(n));
        return 4 + n;
      }
    }
  }
  if (EcrireOctets(t, 4) < 0) return -1;
  if (EcrireOctets(buffer, n) < 0) return -1;
  return 4 + n;
}

int32_t TBinaryFormatterWithSize::Read(void* buffer, int32_t n)
{
  uint32_t s = 0;
  if (QBuffer* m = n >= 0 ? Memoire(FFluxActif) : nullptr) {
    TCurseurMemoire c(*m);
    if (c.Lisible()) {
      const char* t = c.Prendre(4);
      if (!t) return EchecLecture();
      s = qFromLittleEndian<uint32_t>(t);
      if (s == uint32_t(n)) {
        const char* p = c.Prendre(n);
        if (!p) return EchecLecture();
        if (n > 0) std::memcpy(buffer, p, size_t(n));
        return 4 + n;
      }
      if (FLeverExceptions) throw ErreurLecture();
      // Skip the stored value so that the next read starts at the next one.
      if (s <= uint64_t(c.Restants())) c.Prendre(s);
      return -1;
    }
  }
  uchar t[4];
  if (LireOctets(t, 4) < 0) return -1;
  s = qFromLittleEndian<uint32_t>(t);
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
  // Emptied below: no position of its old content may be put back into it.
  if (b.get() == Tenue.flux) RelacherTenue();
  b->close();
  b->buffer().resize(0); // keeps its capacity for the next use
  b->open(QIODevice::ReadWrite);
  return b.get();
}

int32_t TBinaryFormatterWithSize::OuvrirBlocEcriture(const QString&)
{
  if (FProfondeur >= ProfondeurMaximale) return EchecEcriture();
  BufferProfondeur(FProfondeur + 1);
  ChangerProfondeur(FProfondeur + 1);
  return 0;
}

int32_t TBinaryFormatterWithSize::FermerBlocEcriture()
{
  if (FProfondeur == 0) return -1;
  QBuffer* b = FBuffers[std::size_t(FProfondeur - 1)].get();
  ChangerProfondeur(FProfondeur - 1);
  return TBinaryFormatter::Write(static_cast<QIODevice*>(b));
}

int32_t TBinaryFormatterWithSize::OuvrirBlocLecture(const QString&)
{
  if (FProfondeur >= ProfondeurMaximale) return EchecLecture();
  QBuffer* b = BufferProfondeur(FProfondeur + 1);
  const int32_t r = TBinaryFormatter::Read(static_cast<QIODevice*>(b));
  if (r >= 0) {
    b->seek(0);
    ChangerProfondeur(FProfondeur + 1);
  }
  return r;
}

int32_t TBinaryFormatterWithSize::FermerBlocLecture()
{
  if (FProfondeur == 0) return -1;
  ChangerProfondeur(FProfondeur - 1);
  return 0;
}

Possede<TBinaryFormatter> FormatterMemoire(const QByteArray& octets, IInterface* contexte)
{
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  if (!octets.isEmpty()) {
    // The bytes are shared, not copied: a write copies them then, and the caller's array never changes.
    auto* memoire = static_cast<QBuffer*>(f->Flux());
    const QIODevice::OpenMode mode = memoire->openMode();
    memoire->close();
    memoire->setData(octets);
    memoire->open(mode);
  }
  if (contexte) f->SetContexte(Supports<IContexteSerialisation>(contexte));
  return f;
}

} // namespace kol
