#include "core/object/Exception.h"
#include "core/object/Sources.h"
#include "net/platform/Cryptage.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include <gtest/gtest.h>
#include <vector>

using namespace kol;

namespace {

// Heads drawn from a fixed source, so that block bytes are known.
class Brouilleur : public ::testing::Test {
protected:
  void SetUp() override
  {
    DefinirSourceAleatoire([this](void* d, size_t n) {
      auto* p = static_cast<uint8_t*>(d);
      for (size_t i = 0; i < n; ++i) p[i] = uint8_t(m_suivant++);
    });
  }
  void TearDown() override
  {
    DefinirSourceAleatoire({});
    DefinirParametresCryptage(ParametresCryptageParDefaut());
  }
  uint8_t m_suivant = 0x11;
};

std::vector<uint16_t> Flot(const std::vector<uint8_t>& cle, int n)
{
  TEtatCryptage e;
  InitialiserCryptage(e, cle.data(), int(cle.size()));
  std::vector<uint16_t> r;
  for (int i = 0; i < n; ++i) r.push_back(MotSuivantCryptage(e));
  return r;
}

} // namespace

// Stored blocks depend on these words: a change to the generator or its default setting breaks every stored secret.
TEST_F(Brouilleur, FlotDeClesConnu)
{
  const std::vector<uint16_t> attendu = {34207, 8740, 12607, 60639, 61199, 4612};
  EXPECT_EQ(Flot({0x11, 0x12, 0x13, 0x14}, 6), attendu);
  EXPECT_NE(Flot({0x11, 0x12, 0x13, 0x15}, 6), attendu);
}

TEST_F(Brouilleur, TamponInvolutif)
{
  std::vector<uint8_t> t = {1, 2, 3, 4, 'a', 0, 'b', 0, 'c', 0, 0, 0};
  const std::vector<uint8_t> avant = t;
  CrypterTampon(t.data(), int(t.size()), 4, false);
  EXPECT_NE(t, avant);
  EXPECT_TRUE(std::equal(t.begin(), t.begin() + 4, avant.begin())); // the key is left as it is
  CrypterTampon(t.data(), int(t.size()), 4, false);
  EXPECT_EQ(t, avant);
}

TEST_F(Brouilleur, DisposeDuBlocDeLogin)
{
  TypeLoginCrypte b;
  CrypterChaine(QStringLiteral("DUPONT"), b.FValeurCryptee.data(), 68);
  // Head: the random value, little-endian.
  EXPECT_EQ(b.FValeurCryptee[0], 0x11);
  EXPECT_EQ(b.FValeurCryptee[3], 0x14);
  // Unscrambled payload: UTF-16 little-endian text, zero-filled.
  std::vector<uint8_t> clair(b.FValeurCryptee.begin(), b.FValeurCryptee.end());
  const std::vector<uint16_t> flot = Flot({0x11, 0x12, 0x13, 0x14}, 32);
  for (int i = 0; i < 32; ++i) {
    clair[size_t(4 + 2 * i)] ^= uint8_t(flot[size_t(i)]);
    clair[size_t(5 + 2 * i)] ^= uint8_t(flot[size_t(i)] >> 8);
  }
  const std::vector<uint8_t> debut = {'D', 0, 'U', 0, 'P', 0, 'O', 0, 'N', 0, 'T', 0, 0, 0};
  EXPECT_TRUE(std::equal(debut.begin(), debut.end(), clair.begin() + 4));
  EXPECT_TRUE(std::all_of(clair.begin() + 18, clair.end(), [](uint8_t o) { return o == 0; }));
  EXPECT_EQ(LireLoginCrypte(b), QStringLiteral("DUPONT"));
}

TEST_F(Brouilleur, ChainesCoupeesALaTailleDuBloc)
{
  const QString longue = QStringLiteral("éèçàùÉ0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  TypeLoginCrypte l;
  CrypterChaine(longue, l.FValeurCryptee.data(), 68);
  EXPECT_EQ(LireLoginCrypte(l), longue.left(32));
  TypeMotDePasseCrypte m;
  CrypterChaine(longue, m.FValeurCryptee.data(), 28);
  EXPECT_EQ(LireMotDePasseCrypte(m), longue.left(12));
  CrypterChaine(QString(), m.FValeurCryptee.data(), 28);
  EXPECT_EQ(LireMotDePasseCrypte(m), QString());
}

TEST_F(Brouilleur, ComparaisonParTexteSansCasse)
{
  uint8_t a[28], b[28], c[28], d[28];
  CrypterChaine(QStringLiteral("abc"), a, 28);
  CrypterChaine(QStringLiteral("abc"), b, 28);
  CrypterChaine(QStringLiteral("ABC"), c, 28);
  CrypterChaine(QStringLiteral("abd"), d, 28);
  EXPECT_NE(std::memcmp(a, b, 28), 0); // different heads
  EXPECT_EQ(ComparerBlocsCryptes(a, b, 28), 0);
  EXPECT_EQ(ComparerBlocsCryptes(a, c, 28), 0);
  EXPECT_EQ(ComparerBlocsCryptes(a, a, 28), 0);
  EXPECT_EQ(ComparerBlocsCryptes(a, d, 28), -1);
  EXPECT_EQ(ComparerBlocsCryptes(d, c, 28), 1);
}

TEST_F(Brouilleur, TaillesImpaires)
{
  uint8_t bloc[27];
  EXPECT_THROW(CrypterChaine(QStringLiteral("abc"), bloc, 27), ERangeError);
  try {
    uint8_t t[7] = {};
    CrypterTampon(t, 7, 4, false);
    FAIL();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("La mémoire tampon de cryptage doit être de taille paire"));
  }
  // Single-byte text: odd sizes allowed, the last byte left clear.
  const QByteArray texte = QByteArray(22, 'x') + "\xE9"; // 23 bytes fill the payload of a 27-byte block
  CrypterBloc(texte.constData(), int(texte.size()), bloc, true, 27);
  EXPECT_EQ(bloc[26], 0xE9);
  EXPECT_EQ(DecrypterChaineAnsi(bloc, 27), QString(22, u'x') + QStringLiteral("é"));
  CrypterBloc("ab\0cd", 5, bloc, true, 27);
  EXPECT_EQ(DecrypterChaineAnsi(bloc, 27), QStringLiteral("ab"));
}

TEST_F(Brouilleur, DecrypterBlocBorneALaDestination)
{
  uint8_t bloc[12];
  CrypterBloc("12345678", 8, bloc, false, 12);
  char d[5] = {'z', 'z', 'z', 'z', 'z'};
  DecrypterBloc(bloc, 12, d, false, 4);
  EXPECT_EQ(QByteArray(d, 5), QByteArray("1234z"));
  DecrypterBloc(bloc, 2, d, false, 4); // shorter than a head: nothing but zeros
  EXPECT_EQ(QByteArray(d, 4), QByteArray(4, '\0'));
}

TEST_F(Brouilleur, ReglageDesConstantes)
{
  TParametresCryptage p = ParametresCryptageParDefaut();
  const std::vector<uint16_t> avant = Flot({1, 2, 3, 4}, 8);
  p.Graines[0] ^= 1;
  DefinirParametresCryptage(p);
  EXPECT_NE(Flot({1, 2, 3, 4}, 8), avant);
  p.LongueurTable = 0;
  EXPECT_THROW(DefinirParametresCryptage(p), ERangeError);
  DefinirParametresCryptage(ParametresCryptageParDefaut());
  EXPECT_EQ(Flot({1, 2, 3, 4}, 8), avant);
}
