#include "net/platform/Cryptage.h"
#include "core/object/Exception.h"
#include "core/object/Sources.h"
#include "platform/codepage/PageDeCode.h"
#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cstring>

namespace kol {

KOL_RS(Cryptage_RS_ValeurHexaIncorrecte, u"Valeur héxadécimale incorrecte");
KOL_RS(Cryptage_RS_TamponTailleImpaire, u"La mémoire tampon de cryptage doit être de taille paire");
KOL_RS(Cryptage_RS_LongueurTableHorsLimites, u"Longueur de table de cryptage hors limites");
KOL_RS(Cryptage_RS_CleTropLongue, u"Clé de cryptage plus longue que la mémoire tampon");
KOL_RS(Cryptage_RS_BlocTropCourt, u"Bloc crypté trop court");

namespace {
constexpr char kChiffres[] = "0123456789ABCDEF";

int ValeurChiffre(QChar c)
{
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  return -1;
}

TParametresCryptage& Parametres()
{
  static TParametresCryptage p = ParametresCryptageParDefaut();
  return p;
}

inline uint16_t Rot8(uint16_t w)
{
  return uint16_t((w << 8) | (w >> 8));
}

inline uint16_t Pas(uint16_t& x, uint16_t& y, uint16_t& k)
{
  const uint16_t t = Rot8(uint16_t(x + y + k));
  x = y;
  y = t;
  ++k;
  return t;
}
} // namespace

QString OctetsEnHexa(const void* adresse, size_t longueur)
{
  const auto* o = static_cast<const uint8_t*>(adresse);
  QString r(qsizetype(longueur * 2), Qt::Uninitialized);
  QChar* d = r.data();
  for (size_t i = 0; i < longueur; ++i) {
    d[2 * i] = QLatin1Char(kChiffres[o[i] >> 4]);
    d[2 * i + 1] = QLatin1Char(kChiffres[o[i] & 15]);
  }
  return r;
}

bool HexaEnOctets(QStringView texte, void* destination, int n)
{
  if (n < 0 || texte.size() != qsizetype(n) * 2) return false;
  auto* d = static_cast<uint8_t*>(destination);
  for (int i = 0; i < n; ++i) {
    const int h = ValeurChiffre(texte[2 * i]);
    const int l = ValeurChiffre(texte[2 * i + 1]);
    if (h < 0 || l < 0) return false;
    d[i] = uint8_t(h << 4 | l);
  }
  return true;
}

void HexaEnOctetsOuErreur(QStringView texte, void* destination, int n)
{
  if (!HexaEnOctets(texte, destination, n)) throw EConvertError(Cryptage_RS_ValeurHexaIncorrecte);
}

TParametresCryptage ParametresCryptageParDefaut()
{
  return TParametresCryptage{{0x6A09, 0xBB67, 0x3C6E, 0xA54F}, 0x510E, 0x9B05, 61, u'\x02', u'\x1F', u'\x1E'};
}

const TParametresCryptage& ParametresCryptage()
{
  return Parametres();
}

void DefinirParametresCryptage(const TParametresCryptage& p)
{
  if (p.LongueurTable < 1 || p.LongueurTable > 65536)
    throw ERangeError(ChargerChaineRessource(Cryptage_RS_LongueurTableHorsLimites));
  Parametres() = p;
}

void InitialiserCryptage(TEtatCryptage& e, const uint8_t* cle, int longueurCle)
{
  const TParametresCryptage& p = Parametres();
  e.x1 = p.Graines[0];
  e.y1 = p.Graines[1];
  e.x2 = p.Graines[2];
  e.y2 = p.Graines[3];
  e.k1 = p.DebutK1;
  e.k2 = p.DebutK2;
  for (int i = 0; i < longueurCle; ++i) {
    const uint16_t c = cle[i];
    const uint16_t v = e.k1;
    const uint16_t t1 = Rot8(uint16_t(e.x1 + e.y1 + v));
    const uint16_t t2 = Rot8(uint16_t(c + t1 + e.y2 + v + 1));
    const uint16_t t3 = Rot8(uint16_t(c + t2 + t1 + v + 2));
    const uint16_t t4 = Rot8(uint16_t(t1 + t2 + v + 3));
    e.x1 = e.y2;
    e.y1 = uint16_t(c + t3);
    e.k1 = uint16_t(v + 4);
    e.x2 = t2;
    e.y2 = uint16_t(c + t4);
  }
  e.T.resize(size_t(p.LongueurTable));
  for (uint16_t& t : e.T) t = Pas(e.x1, e.y1, e.k1);
}

uint16_t MotSuivantCryptage(TEtatCryptage& e)
{
  const uint16_t s = Pas(e.x2, e.y2, e.k2);
  const size_t i = s % e.T.size();
  const uint16_t r = e.T[i];
  e.T[i] = Pas(e.x1, e.y1, e.k1);
  return r;
}

uint32_t SelAleatoire()
{
  return Aleatoire32();
}

void CrypterTampon(uint8_t* tampon, int longueurTotale, int longueurCle, bool impairAutorise)
{
  if (longueurCle < 0 || longueurCle > longueurTotale)
    throw ERangeError(ChargerChaineRessource(Cryptage_RS_CleTropLongue));
  const int partie = longueurTotale - longueurCle;
  if (!impairAutorise && (partie & 1)) throw ERangeError(Cryptage_RS_TamponTailleImpaire);
  TEtatCryptage e;
  InitialiserCryptage(e, tampon, longueurCle);
  uint8_t* p = tampon + longueurCle;
  for (int i = 0; i + 1 < partie; i += 2) {
    const uint16_t m = MotSuivantCryptage(e);
    p[i] ^= uint8_t(m);
    p[i + 1] ^= uint8_t(m >> 8);
  }
}

void CrypterBloc(const void* donnees, int longueurDonnees, uint8_t* bloc, bool impairAutorise, int tailleBloc)
{
  if (tailleBloc < 4) throw ERangeError(ChargerChaineRessource(Cryptage_RS_BlocTropCourt));
  const int n = std::clamp(longueurDonnees, 0, tailleBloc - 4);
  std::memset(bloc, 0, size_t(tailleBloc));
  const uint32_t sel = SelAleatoire();
  for (int i = 0; i < 4; ++i) bloc[i] = uint8_t(sel >> (8 * i));
  if (n > 0) std::memcpy(bloc + 4, donnees, size_t(n));
  CrypterTampon(bloc, tailleBloc, 4, impairAutorise);
}

void DecrypterBloc(const uint8_t* bloc, int longueurBloc, void* destination, bool impairAutorise, int tailleDestination)
{
  if (tailleDestination > 0) std::memset(destination, 0, size_t(tailleDestination));
  if (longueurBloc < 4) return;
  const int n = std::clamp(longueurBloc - 4, 0, std::max(tailleDestination, 0));
  std::vector<uint8_t> copie(bloc, bloc + longueurBloc);
  CrypterTampon(copie.data(), longueurBloc, 4, impairAutorise);
  if (n > 0) std::memcpy(destination, copie.data() + 4, size_t(n));
}

void CrypterChaine(const QString& chaine, uint8_t* bloc, int tailleBloc)
{
  const qsizetype n = std::min<qsizetype>(chaine.size(), std::max(tailleBloc - 4, 0) / 2);
  std::vector<uint8_t> octets(size_t(n) * 2);
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = chaine[i].unicode();
    octets[size_t(2 * i)] = uint8_t(u);
    octets[size_t(2 * i + 1)] = uint8_t(u >> 8);
  }
  CrypterBloc(octets.data(), int(octets.size()), bloc, false, tailleBloc);
}

QString DecrypterChaine(const uint8_t* bloc, int tailleBloc)
{
  std::vector<uint8_t> texte(size_t(std::max(tailleBloc - 4, 0)));
  DecrypterBloc(bloc, tailleBloc, texte.data(), false, int(texte.size()));
  QString r;
  r.reserve(qsizetype(texte.size() / 2));
  for (size_t i = 0; i + 1 < texte.size(); i += 2) {
    const char16_t u = char16_t(texte[i] | texte[i + 1] << 8);
    if (u == 0) break;
    r.append(QChar(u));
  }
  return r;
}

QString DecrypterChaineAnsi(const uint8_t* bloc, int tailleBloc)
{
  std::vector<uint8_t> texte(size_t(std::max(tailleBloc - 4, 0)));
  DecrypterBloc(bloc, tailleBloc, texte.data(), true, int(texte.size()));
  const auto fin = std::find(texte.begin(), texte.end(), uint8_t(0));
  return platform::DecoderAnsi(reinterpret_cast<const char*>(texte.data()), size_t(fin - texte.begin()));
}

namespace {
constexpr int cCaracteresBlocCourt = 64;

// The text of a block of at most 4 + 2 x 64 bytes, even, into a buffer: its length, up to the first null. Indexes
// compare blocks by their texts: no allocation here.
qsizetype DecrypterBlocCourt(const uint8_t* bloc, int tailleBloc, char16_t* texte)
{
  thread_local TEtatCryptage e; // its table's storage serves every block
  InitialiserCryptage(e, bloc, 4);
  const int n = (tailleBloc - 4) / 2;
  for (int i = 0; i < n; ++i) {
    const char16_t u = char16_t((bloc[4 + 2 * i] | bloc[5 + 2 * i] << 8) ^ MotSuivantCryptage(e));
    if (u == 0) return i;
    texte[i] = u;
  }
  return n;
}
} // namespace

int ComparerBlocsCryptes(const uint8_t* bloc1, const uint8_t* bloc2, int tailleBloc)
{
  if (bloc1 == bloc2 || std::memcmp(bloc1, bloc2, size_t(tailleBloc)) == 0) return 0;
  thread_local QCollator collateur = [] {
    QCollator c{QLocale()};
    c.setCaseSensitivity(Qt::CaseInsensitive);
    return c;
  }();
  int r = 0;
  if (tailleBloc >= 4 && tailleBloc % 2 == 0 && (tailleBloc - 4) / 2 <= cCaracteresBlocCourt) {
    char16_t a[cCaracteresBlocCourt], b[cCaracteresBlocCourt];
    const qsizetype na = DecrypterBlocCourt(bloc1, tailleBloc, a);
    const qsizetype nb = DecrypterBlocCourt(bloc2, tailleBloc, b);
    r = collateur.compare(QStringView(a, na), QStringView(b, nb));
  } else {
    r = collateur.compare(DecrypterChaine(bloc1, tailleBloc), DecrypterChaine(bloc2, tailleBloc));
  }
  return (r > 0) - (r < 0);
}

} // namespace kol
