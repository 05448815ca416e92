#include "net/format/ChaineCourte.h"
#include "core/object/Exception.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;

namespace {

struct CasTaille {
  const char* nom;
  const TInfoType* type;
  size_t tailleMemoire;
  int32_t tailleOctets;
};

template <class T>
CasTaille Cas()
{
  return {InfoTypeDe<T>()->Nom, InfoTypeDe<T>(), sizeof(T), T::TailleOctets};
}

TEST(ChaineCourte, TaillesDesEnregistrementsDeLaFamille)
{
  const std::pair<CasTaille, int32_t> cas[] = {
      {Cas<TypeChaineCourte30>(), 62},       {Cas<TypeChaineCourte30Ansi>(), 31}, {Cas<TypeChaineCourte31Ansi>(), 32},
      {Cas<TypeChaineCourte32>(), 66},       {Cas<TypeChaineCourte40>(), 82},     {Cas<TypeChaineCourte40Ansi>(), 41},
      {Cas<TypeChaineCourte50>(), 102},      {Cas<TypeChaineCourte50Ansi>(), 51}, {Cas<TypeChaineCourte60>(), 122},
      {Cas<TypeChaineCourte128>(), 258},     {Cas<TypeChaineCourte200>(), 402},   {Cas<TypeChaineCourte255>(), 512},
      {Cas<TypeChaineCourte255Ansi>(), 256},
  };
  for (const auto& [c, attendu] : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(c.tailleMemoire, size_t(attendu));
    EXPECT_EQ(c.tailleOctets, attendu);
    EXPECT_EQ(DispositionOriginale(c.type).Taille, attendu);
    EXPECT_EQ(c.type->Genre, TGenreType::tkRecord);
  }
  EXPECT_STREQ(InfoTypeDe<TypeChaineCourte30>()->Nom, "TypeChaineCourte30");
  EXPECT_STREQ(InfoTypeDe<TypeChaineCourte255Ansi>()->Nom, "TypeChaineCourte255Ansi");
}

TEST(ChaineCourte, LongueurStockeeTropGrandeRefuseeAvecSonMessage)
{
  TypeChaineCourte30 c(QStringLiteral("abc"));
  c.FLongueur = 31;
  try {
    c.VersChaine();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              QStringLiteral("Une chaîne courte de taille 31 ne peut être traitée en tant que TypeChaineCourte30"));
  }
  EXPECT_THROW((void)(c == QStringLiteral("abc")), Exception);

  TypeChaineCourte40Ansi a(QStringLiteral("abc"));
  a.FLongueur = 200;
  try {
    a.VersChaine();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(
        e.Message(),
        QStringLiteral("Une chaîne courte ANSI de taille 200 ne peut être traitée en tant que TypeChaineCourte40Ansi"));
  }
  // At the capacity exactly, the record reads.
  c.FLongueur = 30;
  EXPECT_EQ(c.VersChaine().size(), 30);
}

TEST(ChaineCourte, TexteTropLongCoupeSansErreur)
{
  const QString long70(70, u'x');
  const TypeChaineCourte60 c(long70);
  EXPECT_EQ(c.FLongueur, 60);
  EXPECT_EQ(c.VersChaine(), long70.left(60));

  const TypeChaineCourte30Ansi a(QString(40, u'é'));
  EXPECT_EQ(a.FLongueur, 30);
  EXPECT_EQ(a.VersChaine(), QString(30, u'é'));
}

TEST(ChaineCourte, CasesApresLeTexteRemisesAZero)
{
  TypeChaineCourte30 c(QStringLiteral("abcdef"));
  c = QStringLiteral("ab");
  EXPECT_EQ(c.FLongueur, 2);
  for (int i = 2; i < 30; ++i) EXPECT_EQ(c.FCaracteres[size_t(i)], u'\0') << i;

  TypeChaineCourte30Ansi a(QStringLiteral("abcdef"));
  a = QStringLiteral("ab");
  for (int i = 2; i < 30; ++i) EXPECT_EQ(a.FCaracteres[size_t(i)], 0) << i;
}

TEST(ChaineCourte, FormeOctetsPetitBoutiste)
{
  const TChaineCourte<4> c(QStringLiteral("aé"));
  EXPECT_EQ(c.EnOctets().toHex(' '), QByteArray("02 00 61 00 e9 00 00 00 00 00"));
  const TChaineCourteAnsi<4> a(QStringLiteral("aé€"));
  EXPECT_EQ(a.EnOctets().toHex(' '), QByteArray("03 61 e9 80 00"));

  // A record read from bytes keeps what it was given; its length is judged when it is read as text.
  const auto lu = TChaineCourte<4>::DepuisOctets(QByteArray::fromHex("0500 4100 4200 4300 4400"));
  EXPECT_EQ(lu.FLongueur, 5);
  EXPECT_EQ(lu.FCaracteres[3], u'D');
  EXPECT_THROW(lu.VersChaine(), Exception);
  EXPECT_EQ(TChaineCourte<4>::DepuisOctets(c.EnOctets()) == QStringLiteral("aé"), true);
  EXPECT_THROW(TChaineCourte<4>::DepuisOctets(QByteArray(9, '\0')), EReadError);
  EXPECT_THROW(TChaineCourteAnsi<4>::DepuisOctets(QByteArray(4, '\0')), EReadError);
}

TEST(ChaineCourte, CaracteresHorsPageDeCodePerdusEnAnsi)
{
  const TypeChaineCourte50Ansi a(QStringLiteral("Zoë ☃ 𝄞 Œuvre"));
  EXPECT_EQ(a.VersChaine(), QStringLiteral("Zoë ? ?? Œuvre"));
  // The UTF-16 form keeps them, surrogate pairs included.
  EXPECT_EQ(TypeChaineCourte50(QStringLiteral("Zoë ☃ 𝄞")).VersChaine(), QStringLiteral("Zoë ☃ 𝄞"));
}

TEST(ChaineCourte, ConversionDepuisShortStringClassique)
{
  const uint8_t ss[] = {4, 'N', 0xE9, 'e', '!'};
  EXPECT_TRUE(TypeChaineCourte30::DepuisShortString(ss) == QStringLiteral("Née!"));
  EXPECT_TRUE(TChaineCourteAnsi<2>::DepuisShortString(ss) == QStringLiteral("Né"));
}

TEST(ChaineCourte, ComparateurSansCasseEgaliteExacte)
{
  const TypeChaineCourte40 a(QStringLiteral("Abc")), b(QStringLiteral("aBC")), c(QStringLiteral("abd"));
  const TComparateur_ comparer = TComparerChaineCourte<40>::GetComparateur();
  EXPECT_EQ(comparer(&a, &b), 0);
  EXPECT_LT(comparer(&a, &c), 0);
  EXPECT_GT(comparer(&c, &b), 0);
  EXPECT_FALSE(a == QStringLiteral("aBC"));
  EXPECT_TRUE(a != QStringLiteral("aBC"));
  EXPECT_TRUE(a == QStringLiteral("Abc"));

  const TypeChaineCourte40Ansi x(QStringLiteral("Élève")), y(QStringLiteral("élève"));
  EXPECT_EQ(TComparerChaineCourteAnsi<40>::GetComparateur()(&x, &y), 0);
  EXPECT_FALSE(x == QStringLiteral("élève"));
}

TEST(ChaineCourte, ComparateurNeLitJamaisAuDelaDeLaCapacite)
{
  // Records received from outside may carry any length: the comparer cuts it to the capacity.
  TChaineCourte<3> a(QStringLiteral("xyz")), b(QStringLiteral("XYZ"));
  a.FLongueur = 65535;
  EXPECT_EQ(TComparerChaineCourte<3>::ComparerChaineCourte(&a, &b), 0);
  TChaineCourteAnsi<3> c(QStringLiteral("xyz")), d(QStringLiteral("XYZ"));
  c.FLongueur = 255;
  EXPECT_EQ(TComparerChaineCourteAnsi<3>::ComparerChaineCourteAnsi(&c, &d), 0);
}

// A record holding short strings, described like the tables' records.
struct TypeHoteEssai {
  int32_t Numero = 0;
  TypeChaineCourte30 Nom;
  TypeChaineCourte31Ansi Hote;
};
KOL_DECRIRE_ENREGISTREMENT(TypeHoteEssai, (Numero)(Nom)(Hote))

TEST(ChaineCourte, ComportementsVusParLesDescriptionsDEnregistrements)
{
  const TInfosChamps& infos = TInfosChamps::De<TypeHoteEssai>();
  const TInfoChamp* nom = infos.GetInfoChamp(QStringLiteral("Nom"));
  const TInfoChamp* hote = infos.GetInfoChamp(QStringLiteral("Hote"));
  ASSERT_TRUE(nom && hote);
  EXPECT_EQ(nom->FOffset, 4);
  EXPECT_EQ(nom->FSize, 62);
  EXPECT_EQ(hote->FOffset, 66);
  EXPECT_EQ(hote->FSize, 32);
  EXPECT_EQ(DispositionOriginale(InfoTypeDe<TypeHoteEssai>()).Taille, 100);
  EXPECT_TRUE(nom->FSousChamps.empty());

  TypeHoteEssai e;
  e.Nom = QStringLiteral("Serveur");
  e.Hote = QStringLiteral("hôte");
  EXPECT_EQ(nom->StrContenuChamp(&e), QStringLiteral("Serveur"));
  EXPECT_EQ(hote->StrContenuChamp(&e), QStringLiteral("hôte"));
  ASSERT_TRUE(nom->FStringRepr);
  EXPECT_TRUE(nom->FStringRepr->FromStrinRepr(nom->Adresse(&e), QStringLiteral("Autre")));
  EXPECT_TRUE(e.Nom == QStringLiteral("Autre"));

  // Index on the name: case ignored.
  TypeHoteEssai f = e;
  f.Nom = QStringLiteral("AUTRE");
  auto comparateur = TComparateurChamps::CreerDepuisChamps({QStringLiteral("Nom")}, infos);
  EXPECT_EQ(comparateur->ComparerArticles(&e, &f), 0);
  auto inverse = TComparateurChamps::CreerDepuisChamps({QStringLiteral("Hote")}, infos);
  f.Hote = QStringLiteral("zz");
  EXPECT_LT(inverse->ComparerArticles(&e, &f), 0);

  // A bad stored length never escapes the text form.
  e.Nom.FLongueur = 40;
  EXPECT_NE(nom->StrContenuChamp(&e), QStringLiteral("Autre"));
}

TEST(ChaineCourte, SerialiseCommeUneChaineOrdinaire)
{
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  TypeChaineCourte30 c(QStringLiteral("Née"));
  TypeChaineCourte30Ansi a(QStringLiteral("Née"));
  ASSERT_GE(TSerializerChaineCourte<30>::GetSerialiseur()(false, &c, f.get()), 0);
  ASSERT_GE(TSerializerChaineCourteAnsi<30>::GetSerialiseur()(false, &a, f.get()), 0);
  ASSERT_GE(f->Write(QString(45, u'y')), 0);
  const QByteArray octets = static_cast<QBuffer*>(f->Flux())->data();
  EXPECT_EQ(octets.left(8).toHex(' '), QByteArray("04 00 00 00 4e c3 a9 65"));
  EXPECT_EQ(octets.mid(8, 8), octets.left(8)); // same form for both kinds

  f->Flux()->seek(0);
  TypeChaineCourte30 c2, lu;
  TypeChaineCourte30Ansi a2;
  EXPECT_EQ(TSerializerChaineCourte<30>::SerialiserChaineCourte(true, &c2, f.get()), 8);
  EXPECT_EQ(TSerializerChaineCourteAnsi<30>::SerialiserChaineCourteAnsi(true, &a2, f.get()), 8);
  EXPECT_TRUE(c2 == QStringLiteral("Née"));
  EXPECT_TRUE(a2 == QStringLiteral("Née"));
  // A longer string from the stream is cut to the capacity.
  EXPECT_EQ(TSerializerChaineCourte<30>::SerialiserChaineCourte(true, &lu, f.get()), 49);
  EXPECT_EQ(lu.VersChaine(), QString(30, u'y'));
}

TEST(ChaineCourte, VersionReseau)
{
  const TypeVersion v = TypeVersion::Creer({7, 1, 3, 12}, QStringLiteral("Kolvane"));
  const TypeNetVersion n = TypeNetVersion::DepuisVersion(v);
  EXPECT_EQ(n.NoVersion, 7u);
  EXPECT_EQ(n.NoSousRelease, 12u);
  EXPECT_EQ(n.VersVersion(), v);
  EXPECT_EQ(n.VersVersion().NomApplication, QStringLiteral("Kolvane"));

  const QByteArray o = n.EnOctets();
  ASSERT_EQ(o.size(), 272);
  EXPECT_EQ(o.left(8), QByteArray("\x07Kolvane"));
  EXPECT_EQ(o.mid(256).toHex(' '), QByteArray("07 00 00 00 01 00 00 00 03 00 00 00 0c 00 00 00"));
  EXPECT_EQ(TypeNetVersion::DepuisOctets(o).VersVersion(), v);
  EXPECT_THROW(TypeNetVersion::DepuisOctets(o.left(271)), EReadError);

  // Short versions are padded with zeros, long names cut.
  const TypeNetVersion courte = TypeNetVersion::DepuisVersion(TypeVersion::Creer({2}, QString(300, u'n')));
  EXPECT_EQ(courte.VersVersion(), TypeVersion::Creer({2, 0, 0, 0}));
  EXPECT_EQ(courte.NomApplication.FLongueur, 255);

  const TInfosChamps& infos = TInfosChamps::De<TypeNetVersion>();
  EXPECT_EQ(infos.GetInfoChamp(QStringLiteral("NoVersion"))->FOffset, 256);
  EXPECT_EQ(infos.GetInfoChamp(QStringLiteral("NoSousRelease"))->FOffset, 268);
  EXPECT_EQ(DispositionOriginale(InfoTypeDe<TypeNetVersion>()).Taille, 272);
}

} // namespace
