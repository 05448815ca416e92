#include "data/tables/TableBri_Authentifiant.h"
#include "core/object/Sources.h"
#include "core/xi/XiClientServeur.h"
#include "net/platform/Cryptage.h"
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace kol;
using G = TypeGenreAuthentifiant;
using C = TypeGenreConnexion;

namespace {

class Authentifiants : public ::testing::Test {
protected:
  uint32_t Creer(const QString& ALogin, G AGenre = G::GAut_Brivel, C AConnexion = C::GConnex_PersonnelProfs)
  {
    TypeAuthentifiant r;
    Table.InitialiserAuthentifiant(AConnexion, AGenre, r);
    r.Login = EcrireLoginCrypte(ALogin);
    return Table.CreerArticle(r);
  }
  QString Login(uint32_t ANumero) { return LireLoginCrypte(Table.EnregistrementType(ANumero)->Login); }

  TXiAuthentifiant Table;
};

} // namespace

TEST_F(Authentifiants, InitialisationDUnNouveauDetenteur)
{
  const QDateTime maintenant(QDate(2024, 9, 2), QTime(8, 30));
  DefinirSourceHorloge([&] { return maintenant; });
  auto retablir = qScopeGuard([] { DefinirSourceHorloge({}); });
  TypeAuthentifiant r;
  r.MasquerMDP = true;
  r.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Utilisateur;
  Table.InitialiserAuthentifiantENT(C::GConnex_Eleves, r);
  EXPECT_EQ(r.GenreAuthentifiant, G::GAut_ENT);
  EXPECT_EQ(r.GenreConnexion, C::GConnex_Eleves);
  EXPECT_FALSE(r.MasquerMDP);
  EXPECT_EQ(r.GenreModifMDP, TypeModificationMotDePasse::TMMDP_Initialisation);
  EXPECT_EQ(r.DateModifMDP, Maintenant());
  // Real empty blocks, not zeros (which would read as the keystream).
  EXPECT_EQ(LireLoginCrypte(r.Login), QString());
  EXPECT_EQ(LireMotDePasseCrypte(r.MotDePasse), QString());
  EXPECT_NE(r.Login.FValeurCryptee, TypeLoginCrypte{}.FValeurCryptee);
  TypeAuthentifiant s;
  Table.InitialiserAuthentifiant(C::GConnex_Academie, G::GAut_Marvik, s);
  EXPECT_EQ(s.GenreAuthentifiant, G::GAut_Marvik);
  EXPECT_EQ(s.GenreConnexion, C::GConnex_Academie);
  EXPECT_NE(s.Login.FValeurCryptee, r.Login.FValeurCryptee); // a fresh head each time
}

TEST_F(Authentifiants, RechercheParLogin)
{
  const uint32_t dupont = Creer(QStringLiteral("DUPONT"));
  const uint32_t dupontEleve = Creer(QStringLiteral("DUPONT"), G::GAut_Brivel, C::GConnex_Eleves);
  const uint32_t dupontEnt = Creer(QStringLiteral("DUPONT"), G::GAut_ENT, C::GConnex_Eleves);
  Creer(QStringLiteral("MARTIN"));
  // Another head, another case: the same login.
  TypeLoginCrypte cherche;
  CrypterChaine(QStringLiteral("dupont"), cherche.FValeurCryptee.data(), 68);
  EXPECT_EQ(Table.NumeroAuthentifiantParLogin(cherche, G::GAut_Brivel, C::GConnex_PersonnelProfs), dupont);
  EXPECT_EQ(Table.NumeroAuthentifiantParLogin(cherche, G::GAut_Brivel, C::GConnex_Eleves), dupontEleve);
  EXPECT_EQ(Table.NumeroAuthentifiantParLogin(cherche, G::GAut_ENT, C::GConnex_Eleves), dupontEnt);
  EXPECT_EQ(Table.NumeroAuthentifiantParLogin(cherche, G::GAut_Brivel, C::GConnex_Resp), 0u);
  EXPECT_EQ(Table.NumeroAuthentifiantParLogin(EcrireLoginCrypte(u"durand"), G::GAut_Brivel, C::GConnex_PersonnelProfs),
            0u);
  EXPECT_EQ(Table.TriGenres->ListeNumerosCle(*Table.EnregistrementType(dupontEleve)),
            (std::vector<uint32_t>{dupontEleve}));
}

// One holder per login text (case ignored) and pair of kinds; a refused creation uses no ident.
TEST_F(Authentifiants, LoginUniqueParGenres)
{
  const uint32_t premier = Creer(QStringLiteral("Dupont"));
  EXPECT_THROW(Creer(QStringLiteral("  DUPONT ")), EExceptionCreationImpossible);
  EXPECT_EQ(Table.CompteurIdent(), 1u);
  const uint32_t autre = Creer(QStringLiteral("Martin"));
  TypeAuthentifiant r = *Table.EnregistrementType(autre);
  r.Login = EcrireLoginCrypte(u"dupont");
  EXPECT_THROW(Table.ModifierArticle(autre, r), EExceptionModificationImpossible);
  r.GenreConnexion = C::GConnex_Resp;
  Table.ModifierArticle(autre, r);
  EXPECT_EQ(Login(autre), QStringLiteral("DUPONT"));
  EXPECT_EQ(Login(premier), QStringLiteral("DUPONT"));
}

// The login index walks the holders in the order of their texts ignoring case, whatever the heads.
TEST_F(Authentifiants, OrdreDeLIndexDesLogins)
{
  for (const char16_t* l : {u"martin", u"Bernard", u"zoé", u"émile", u"alice", u"ÉLODIE"}) Creer(QString::fromUtf16(l));
  QStringList ordre;
  for (uint32_t n : Table.TriLogin->ListeNumeros()) ordre << Login(n);
  EXPECT_EQ(ordre, (QStringList{QStringLiteral("ALICE"), QStringLiteral("BERNARD"), QStringLiteral("ÉLODIE"),
                                QStringLiteral("ÉMILE"), QStringLiteral("MARTIN"), QStringLiteral("ZOÉ")}));
  Table.TriLogin->VerifierTri();
}
