#include "core/serial/InfosChamps.h"
#include "core/object/DateTime.h"
#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/repetition/repeat.hpp>
#include <gtest/gtest.h>
#include <cmath>

namespace kol::infoschamps_test {

KOL_ENUMERATION(TypeCouleur, uint8_t, (cRouge)(cVert)(cBleu))

struct TypeAdresse {
  QString Ville;
  int32_t CodePostal = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAdresse, (Ville)(CodePostal))

struct TypePoint {
  int16_t X = 0;
  int16_t Y = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypePoint, (X)(Y))

// A value type that declares its own comparer (by its last digit only) and text form.
struct TypeChiffre {
  int32_t Valeur = 0;
};
struct TComparerChiffre {
  static int32_t Comparer(const void* a, const void* b)
  {
    const int32_t x = static_cast<const TypeChiffre*>(a)->Valeur % 10,
                  y = static_cast<const TypeChiffre*>(b)->Valeur % 10;
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  static TComparateur_ GetComparateur() { return &Comparer; }
};
struct TStringReprChiffre : TStringReprDecl {
  QString ToStringRepr(const void* v) const override
  {
    return u'#' + QString::number(static_cast<const TypeChiffre*>(v)->Valeur);
  }
  static const TStringReprChiffre Instance;
};
const TStringReprChiffre TStringReprChiffre::Instance{};
KOL_DECRIRE_ENREGISTREMENT(TypeChiffre, (Valeur))
KOL_DEFAULT_COMPARER(TypeChiffre, TComparerChiffre)
KOL_DEFAULT_STRINGREPR(TypeChiffre, TStringReprChiffre)

struct TypeEleve {
  int32_t Numero = 0;
  QString Nom;
  uint8_t Age = 0;
  double Moyenne = 0;
  TypeAdresse Adresse;
  TTableauEnum<TypeCouleur, TypePoint> Points;
  TypeCouleur Couleur = TypeCouleur::cRouge;
  TEnsemble<TypeCouleur> Couleurs;
  TypeChiffre Chiffre;
  int64_t Grand = 0;
  bool Actif = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeEleve,
                           (Numero)(Nom)(Age)(Moyenne)(Adresse)(Points)(Couleur)(Couleurs)(Chiffre)(Grand)(Actif))

struct TypeCompacte {
  uint8_t A = 0;
  double B = 0;
  uint16_t C = 0;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(TypeCompacte, (A)(B)(C))

struct TypeDesordre {
  int32_t A = 0;
  int32_t B = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeDesordre, (B)(A))

// Wider than Boost.Describe allows: 70 fields, 60 enumeration values.
#define KOL_TEST_CHAMP(z, n, _) int32_t BOOST_PP_CAT(C, n) = 0;
#define KOL_TEST_NOM(z, n, _) (BOOST_PP_CAT(C, n))
#define KOL_TEST_VALEUR(z, n, _) (BOOST_PP_CAT(v, n))
struct TypeLarge {
  BOOST_PP_REPEAT(70, KOL_TEST_CHAMP, ~)
};
KOL_DECRIRE_ENREGISTREMENT(TypeLarge, BOOST_PP_REPEAT(70, KOL_TEST_NOM, ~))
KOL_ENUMERATION(TypeLargeEnum, uint8_t, BOOST_PP_REPEAT(60, KOL_TEST_VALEUR, ~))

TEST(Description, GrandsEnregistrementsEtEnumerations)
{
  const auto& infos = TInfosChamps::De<TypeLarge>();
  ASSERT_EQ(infos.GetListeChamps().size(), 70u);
  EXPECT_EQ(infos.GetInfoChamp(QStringLiteral("C69"))->FOffset, 276);
  EXPECT_STREQ(NomValeur(TypeLargeEnum::v59), "v59");
  TypeLargeEnum e{};
  EXPECT_TRUE(ValeurDeNom("v42", e));
  EXPECT_EQ(e, TypeLargeEnum::v42);
  // A set's byte form: bit i of value i.
  TEnsemble<TypeLargeEnum> ens{TypeLargeEnum::v0, TypeLargeEnum::v9, TypeLargeEnum::v59};
  static_assert(sizeof(ens) == 8);
  EXPECT_EQ(ens.Octets[0], 0x01);
  EXPECT_EQ(ens.Octets[1], 0x02);
  EXPECT_EQ(ens.Octets[7], 0x08);
  EXPECT_TRUE(ens.Contient(TypeLargeEnum::v9));
  ens.Exclure(TypeLargeEnum::v9);
  EXPECT_FALSE(ens.Contient(TypeLargeEnum::v9));
  EXPECT_EQ(InfoTypeDe<TEnsemble<TypeLargeEnum>>()->Taille, 8u);
}

const TInfosChamps& Infos()
{
  return TInfosChamps::De<TypeEleve>();
}

TEST(InfosChamps, NomsDesChampsImbriquesEtDesTableauxIndexes)
{
  QStringList noms;
  for (const TInfoChamp* c : Infos().GetListeChamps()) noms << c->FNomChamp;
  EXPECT_EQ(noms.join(u' '),
            QStringLiteral("Numero Nom Age Moyenne Adresse Adresse.Ville Adresse.CodePostal Points "
                           "Points[cRouge] Points[cRouge].X Points[cRouge].Y Points[cVert] Points[cVert].X "
                           "Points[cVert].Y Points[cBleu] Points[cBleu].X Points[cBleu].Y Couleur Couleurs Chiffre "
                           "Chiffre.Valeur Grand Actif"));
  const TInfoChamp* ville = Infos().GetInfoChamp(QStringLiteral("ADRESSE.ville"));
  ASSERT_NE(ville, nullptr);
  EXPECT_EQ(ville->FParent, Infos().GetInfoChamp(QStringLiteral("Adresse")));
  EXPECT_EQ(Infos().GetInfoChamp(QStringLiteral("Points"))->FValeursEnum,
            (std::vector<QString>{QStringLiteral("cRouge"), QStringLiteral("cVert"), QStringLiteral("cBleu")}));
  EXPECT_EQ(Infos().GetInfoChamp(QStringLiteral("Inconnu")), nullptr);
}

TEST(InfosChamps, GetChampsEtoile)
{
  const TTableauInfoChamp tous = Infos().GetChamps(QStringLiteral("Points[*].Y"));
  ASSERT_EQ(tous.size(), 3u);
  EXPECT_EQ(tous[0]->FNomChamp, QStringLiteral("Points[cRouge].Y"));
  EXPECT_EQ(tous[2]->FNomChamp, QStringLiteral("Points[cBleu].Y"));
  EXPECT_EQ(Infos().GetChamps(QStringLiteral("points[*]")).size(), 3u);
  EXPECT_TRUE(Infos().GetChamps(QStringLiteral("Numero[*]")).empty()); // not an indexed array
  const TTableauInfoChamp un = Infos().GetChamps(QStringLiteral("Absent"));
  ASSERT_EQ(un.size(), 1u);
  EXPECT_EQ(un[0], nullptr);
}

// The original's 32-bit layout: strings are 4-byte references, fields aligned to min(size, 8).
TEST(InfosChamps, DispositionOriginale)
{
  struct Cas {
    const char* nom;
    int32_t offset, taille;
    TGenreType genre;
  };
  const Cas cas[] = {
      {"Numero", 0, 4, TGenreType::tkInteger},       {"Nom", 4, 4, TGenreType::tkUString},
      {"Age", 8, 1, TGenreType::tkInteger},          {"Moyenne", 16, 8, TGenreType::tkFloat},
      {"Adresse", 24, 8, TGenreType::tkRecord},      {"Adresse.CodePostal", 28, 4, TGenreType::tkInteger},
      {"Points", 32, 12, TGenreType::tkArray},       {"Points[cVert].Y", 38, 2, TGenreType::tkInteger},
      {"Couleur", 44, 1, TGenreType::tkEnumeration}, {"Couleurs", 45, 1, TGenreType::tkSet},
      {"Chiffre", 48, 4, TGenreType::tkRecord},      {"Grand", 56, 8, TGenreType::tkInt64},
      {"Actif", 64, 1, TGenreType::tkEnumeration},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TInfoChamp* i = Infos().GetInfoChamp(QString::fromLatin1(c.nom));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->FOffset, c.offset);
    EXPECT_EQ(i->FSize, c.taille);
    EXPECT_EQ(i->FTypeKind, c.genre);
  }
  EXPECT_EQ(DispositionOriginale(InfoTypeDe<TypeEleve>()).Taille, 72);
  EXPECT_EQ(DispositionOriginale(InfoTypeDe<TypeEleve>()).Alignement, 8);
  const auto& compacte = TInfosChamps::De<TypeCompacte>();
  EXPECT_EQ(compacte.GetInfoChamp(QStringLiteral("B"))->FOffset, 1);
  EXPECT_EQ(compacte.GetInfoChamp(QStringLiteral("C"))->FOffset, 9);
  EXPECT_EQ(DispositionOriginale(InfoTypeDe<TypeCompacte>()).Taille, 11);
  EXPECT_EQ(Infos().GetInfoChamp(QStringLiteral("Moyenne"))->ToString(), QStringLiteral("Moyenne @16 : tkFloat"));
}

TEST(InfosChamps, DescriptionHorsOrdreRefusee)
{
  EXPECT_THROW(TInfosChamps::CreerDepuisType(InfoTypeDe<TypeDesordre>()), Exception);
}

// Behaviours by kind, and a type's own declaration before its kind's default.
TEST(InfosChamps, ComportementsParGenre)
{
  auto champ = [](const char* n) { return Infos().GetInfoChamp(QString::fromLatin1(n)); };
  EXPECT_EQ(champ("Numero")->FComparateur, &TBaseComparer::ComparerInteger);
  EXPECT_EQ(champ("Numero")->FSerialiseur, &TBaseSerialiseur::SerialiserInteger);
  EXPECT_EQ(champ("Nom")->FComparateur, &TBaseComparer::ComparerTexte);
  EXPECT_EQ(champ("Nom")->FSerialiseur, &TBaseSerialiseur::SerialiserString);
  EXPECT_EQ(champ("Age")->FComparateur, &TBaseComparer::ComparerByte);
  EXPECT_EQ(champ("Moyenne")->FComparateur, &TBaseComparer::ComparerReal);
  EXPECT_EQ(champ("Couleur")->FComparateur, &TBaseComparer::ComparerByte);
  EXPECT_EQ(champ("Couleur")->FSerialiseur, nullptr);
  EXPECT_EQ(champ("Couleurs")->FComparateur, &TBaseComparer::ComparerByte);
  EXPECT_EQ(champ("Points[cBleu].X")->FComparateur, &TBaseComparer::ComparerWord);
  EXPECT_EQ(champ("Adresse")->FComparateur, nullptr);
  EXPECT_EQ(champ("Grand")->FComparateur, nullptr); // Int64 has no default
  EXPECT_EQ(champ("Chiffre")->FComparateur, &TComparerChiffre::Comparer);
  EXPECT_EQ(champ("Chiffre")->FStringRepr, &TStringReprChiffre::Instance);
  EXPECT_EQ(champ("Chiffre.Valeur")->FComparateur, &TBaseComparer::ComparerInteger);
  EXPECT_TRUE(champ("Chiffre.Valeur")->Parent_Has_Repr());
}

class ComparateurChamps : public ::testing::Test {
protected:
  void SetUp() override
  {
    a.Numero = 1;
    a.Nom = QStringLiteral("dupont");
    b.Numero = 2;
    b.Nom = QStringLiteral("Martin");
  }
  TypeEleve a, b;
};

TEST_F(ComparateurChamps, InversionEtNiveau)
{
  auto parNom = TComparateurChamps::CreerDepuisChamps({QStringLiteral("nom"), QStringLiteral("Numero")}, Infos());
  EXPECT_EQ(parNom->ComparerArticles(&a, &b), -1);
  auto inverse = TComparateurChamps::CreerDepuisChamps({QStringLiteral("!Nom"), QStringLiteral("Numero")}, Infos());
  EXPECT_EQ(inverse->ComparerArticles(&a, &b), 1);
  EXPECT_EQ(inverse->ToString(), QStringLiteral("[!Nom, Numero]"));

  b.Nom = QStringLiteral("DUPONT"); // the name compares without regard to case
  EXPECT_EQ(parNom->ComparerArticles(&a, &b), -1);
  EXPECT_EQ(parNom->ComparerArticles(&a, &b, 1), 0); // level 1: the name only
  EXPECT_EQ(parNom->CompareContenus_(&a, &b), (TTableauInfoChamp{Infos().GetInfoChamp(QStringLiteral("Numero"))}));
}

TEST_F(ComparateurChamps, ComparateurDeclareParLeType)
{
  a.Chiffre.Valeur = 19;
  b.Chiffre.Valeur = 21;
  auto c = TComparateurChamps::CreerDepuisChamps({QStringLiteral("Chiffre")}, Infos());
  EXPECT_EQ(c->ComparerArticles(&a, &b), 1);
}

TEST_F(ComparateurChamps, ErreursDeDeclaration)
{
  try {
    TComparateurChamps::CreerDepuisChamps({QStringLiteral("Numero"), QStringLiteral("!Absent")}, Infos());
    FAIL();
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Erreur lors de la création de l'index : Champ \"Absent\" inexistant ou "
                                          "infos RTTI non renseignées ! : "));
  }
  try {
    TComparateurChamps::CreerDepuisChamps({QStringLiteral("Adresse")}, Infos());
    FAIL();
  } catch (const EExceptionErreurCreationIndex& e) {
    EXPECT_EQ(e.Message(),
              QStringLiteral("Erreur lors de la création de l'index : par de comparateur pour le champ \"Adresse\""));
  }
}

TEST_F(ComparateurChamps, DepuisInfosChampsAvecEntreeVide)
{
  auto c = TComparateurChamps::CreerDepuisInfosChamps({Infos().GetInfoChamp(QStringLiteral("Numero")), nullptr});
  EXPECT_EQ(c->ToString(), QStringLiteral("[Numero, (nil)]"));
  EXPECT_EQ(c->ComparerArticles(&a, &b), -1);
  EXPECT_EQ(c->CompareContenusGaranti_(&a, &b).size(), 1u);
}

TEST(InfosChamps, ContenusEtDifferences)
{
  TypeEleve a;
  a.Numero = 7;
  a.Nom = QStringLiteral("Élise");
  a.Moyenne = 12.5;
  a.Couleur = TypeCouleur::cBleu;
  a.Couleurs = {TypeCouleur::cRouge, TypeCouleur::cBleu};
  a.Points[TypeCouleur::cVert].Y = -3;
  a.Chiffre.Valeur = 4;
  a.Actif = true;
  const QStringList t = Infos().StrContenu(&a, true);
  EXPECT_TRUE(t.contains(QStringLiteral("Numero:7")));
  EXPECT_TRUE(t.contains(QStringLiteral("Nom:Élise")));
  EXPECT_TRUE(t.contains(QStringLiteral("Moyenne:12,5")));
  EXPECT_TRUE(t.contains(QStringLiteral("Couleur:cBleu")));
  EXPECT_TRUE(t.contains(QStringLiteral("Couleurs:[cRouge,cBleu]")));
  EXPECT_TRUE(t.contains(QStringLiteral("Points[cVert].Y:-3")));
  EXPECT_TRUE(t.contains(QStringLiteral("Adresse:(record)")));
  EXPECT_TRUE(t.contains(QStringLiteral("Chiffre:#4")));
  EXPECT_TRUE(t.contains(QStringLiteral("Actif:True")));

  TypeEleve b = a;
  b.Points[TypeCouleur::cBleu].X = 1;
  b.Adresse.CodePostal = 75001;
  QStringList differents;
  for (const TInfoChamp* c : Infos().CompareContenus(&a, &b)) differents << c->FNomChamp;
  EXPECT_EQ(differents.join(u' '), QStringLiteral("Adresse Adresse.CodePostal Points Points[cBleu] Points[cBleu].X"));
}

TEST(InfosChamps, FiltreStandard)
{
  TDebugStream brut, standard;
  Infos().AjouterNomsChamps(brut, TypeModeFiltreChamps::mfRaw);
  Infos().AjouterNomsChamps(standard, TypeModeFiltreChamps::mfStd);
  const QStringList b = TDebugStream::Decoder(brut.Octets());
  const QStringList s = TDebugStream::Decoder(standard.Octets());
  EXPECT_EQ(b.size(), qsizetype(Infos().GetListeChamps().size()));
  // Records without a text form give way to their fields; fields under a text form are left out.
  EXPECT_FALSE(s.contains(QStringLiteral("Adresse @24 : tkRecord")));
  EXPECT_TRUE(s.contains(QStringLiteral("Adresse.Ville @24 : tkUString")));
  EXPECT_TRUE(s.contains(QStringLiteral("Chiffre @48 : tkRecord")));
  EXPECT_FALSE(s.contains(QStringLiteral("Chiffre.Valeur @48 : tkInteger")));
  EXPECT_TRUE(s.contains(QStringLiteral("Points @32 : tkArray")));
  EXPECT_FALSE(s.contains(QStringLiteral("Points[cRouge] @32 : tkRecord")));
  TDebugStream inexistant;
  Infos().AjouterContenuInexistant(inexistant, TypeModeFiltreChamps::mfStd);
  EXPECT_EQ(TDebugStream::Decoder(inexistant.Octets()), QStringList(s.size(), QStringLiteral("<>")));
}

TEST(DebugStream, EcritureEtDecodage)
{
  TDebugStream f;
  f.AjouterChaine(QStringLiteral("a"));
  f.AjouterChaine(QStringLiteral("é"));
  EXPECT_EQ(f.Octets().size(), 4 + 1 + 4 + 2);
  EXPECT_EQ(TDebugStream::Decoder(f.Octets()), (QStringList{QStringLiteral("a"), QStringLiteral("é")}));

  QByteArray fin = f.Octets() + QByteArray("\xff\xff\xff\xff"
                                           "xyz",
                                           7);
  EXPECT_EQ(TDebugStream::Decoder(fin).size(), 2); // a negative count ends the reading
  EXPECT_THROW(TDebugStream::Decoder(QByteArray("\x10\0\0\0"
                                                "ab",
                                                6)),
               EReadError);
  EXPECT_THROW(TDebugStream::Decoder(QByteArray("\x01\0", 2)), EReadError);
}

TEST(BaseComparer, Regles)
{
  const double un = 1.0, presque = 1.0 + 1e-13, deux = 2.0;
  EXPECT_EQ(TBaseComparer::ComparerReal(&un, &presque), 0);
  EXPECT_EQ(TBaseComparer::ComparerDouble(&un, &presque), -1);
  EXPECT_EQ(TBaseComparer::ComparerReal(&deux, &un), 1);
  const double nan = std::nan("");
  EXPECT_EQ(TBaseComparer::ComparerReal(&nan, &nan), 0); // same bit pattern
  const int32_t m1 = -1, p1 = 1;
  EXPECT_EQ(TBaseComparer::ComparerInteger(&m1, &p1), -1);
  EXPECT_EQ(TBaseComparer::ComparerCardinal(&m1, &p1), 1);
  const uint8_t court1[] = {3, 'a', 'b', 'c'}, court2[] = {3, 'A', 'B', 'C'};
  EXPECT_EQ(TBaseComparer::ComparerShortTexte(court1, court2), 0);
  EXPECT_NE(TBaseComparer::ComparerShortString(court1, court2), 0);
  const TGUID g1 = GuidDe("{00000001-0000-0000-0000-000000000000}"),
              g2 = GuidDe("{00000100-0000-0000-0000-000000000000}");
  EXPECT_EQ(TBaseComparer::ComparerTGUID(&g1, &g2), 1); // memory order: Data1's low byte first
  const TDateTime jan31(45322.0), jan1(45292.0);
  EXPECT_EQ(TBaseComparer::ComparerMois(&jan31, &jan1), 0);
}

} // namespace kol::infoschamps_test
