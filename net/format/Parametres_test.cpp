// Typed parameters written and read with the plain binary formatter.
#include "core/serial/Parametres.h"
#include "net/testing/Binaire.h"
#include <QBuffer>
#include <cmath>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::Binaire;

namespace {

template <class P>
IPtr<P> Relu(Binaire& b)
{
  b.Relire();
  IPtr<IInterface> lu;
  b->LireObjet(TFSComplet::Classe(), lu);
  EXPECT_TRUE(b.Fini());
  auto* p = dynamic_cast<P*>(lu.get());
  EXPECT_NE(p, nullptr);
  return IPtr<P>(p);
}

// Pins a value and gives it back after a round trip through the complete form.
template <class P>
void AllerRetour(const typename P::TValeur& valeur, int tailleValeur)
{
  SCOPED_TRACE(P::Classe()->Nom);
  IPtr<P> p(P::Creer(QStringLiteral("Nom"), valeur));
  p->SetProprietaire(true);
  p->SetValeurComplementaire(-7);
  Binaire b;
  p->Serialiser(b.get(), TFSComplet::Classe());
  // header 1, name 4 + 3, owner flag 1, complementary value 4, then the value
  EXPECT_EQ(b.Octets().size(), 13 + tailleValeur);
  Binaire o;
  o->EcrireObjet(static_cast<IInterface*>(p.get()), TFSComplet::Classe());
  IPtr<P> r = Relu<P>(o);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Nom(), QStringLiteral("Nom"));
  EXPECT_TRUE(r->Proprietaire());
  EXPECT_EQ(r->ValeurComplementaire(), -7);
  EXPECT_EQ(P::TMethodesValeur::Comparer(r->GetValeur(), valeur, 0), 0);
}

} // namespace

TEST(Parametres, FormeCompleteDUnCardinal)
{
  IPtr<TParametreCardinal> p(TParametreCardinal::Creer(QStringLiteral("N"), 5));
  Binaire b;
  p->Serialiser(b.get(), TFSComplet::Classe());
  EXPECT_EQ(b.Octets().toHex(' '), QByteArray("00 01 00 00 00 4e 00 00 00 00 00 05 00 00 00"));
  // The elements form is the value alone.
  Binaire e;
  TFSElements::Classe()->Serialiser(p->AsIInterface(), e.get());
  EXPECT_EQ(e.Octets().toHex(' '), QByteArray("05 00 00 00"));
  // Written as an object: the class's meta-information name first.
  Binaire o;
  o->EcrireObjet(p->AsIInterface(), TFSComplet::Classe());
  EXPECT_EQ(o.Octets(), QByteArray::fromHex("12000000") + "TPARAMETRECARDINAL" + b.Octets());
}

TEST(Parametres, AllerRetourParGenre)
{
  AllerRetour<TParametreBooleen>(true, 1);
  AllerRetour<TParametreCardinal>(4000000000u, 4);
  AllerRetour<TParametreDateTime>(TDateTime(45000.25), 8);
  AllerRetour<TParametreDuree>(TypeDuree::De(1440, 90), 8);
  AllerRetour<TParametreInt64>(-(int64_t(1) << 40), 8);
  AllerRetour<TParametreInteger>(-12, 4);
  AllerRetour<TParametreReal>(3.25, 8);
  AllerRetour<TParametreSingle>(1.5f, 8); // travels as a Double
  AllerRetour<TParametreString>(QStringLiteral("été"), 4 + 5);
}

TEST(Parametres, ValeursReferencesEtNil)
{
  // An interface holding a parameter, an object holding a parameter, and both empty ("NIL").
  IPtr<TParametreInterface> i(TParametreInterface::Creer(
      QStringLiteral("I"),
      IPtr<IInterface>(TParametreString::Creer(QStringLiteral("S"), QStringLiteral("x"))->AsIInterface())));
  auto* objet = Nouveau<TParametreInteger>(QStringLiteral("O"), false);
  objet->SetValeur(42);
  IPtr<TParametreObject> o(TParametreObject::Creer(QStringLiteral("P"), objet));
  o->SetProprietaire(true);
  IPtr<TParametreInterface> iv(TParametreInterface::Creer(QStringLiteral("V"), {}));
  IPtr<TParametreObject> ov(TParametreObject::Creer(QStringLiteral("W"), nullptr));

  Binaire b;
  for (TCustomParametre* p : std::initializer_list<TCustomParametre*>{i.get(), o.get(), iv.get(), ov.get()})
    b->EcrireObjet(p->AsIInterface(), TFSComplet::Classe());
  EXPECT_TRUE(b.Octets().endsWith(QByteArray::fromHex("03000000") + "NIL"));

  b.Relire();
  IPtr<IInterface> lu;
  b->LireObjet(TFSComplet::Classe(), lu);
  auto* ri = dynamic_cast<TParametreInterface*>(lu.get());
  ASSERT_NE(ri, nullptr);
  auto* s = dynamic_cast<TParametreString*>(ri->GetValeur().get());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GetValeur(), QStringLiteral("x"));

  b->LireObjet(TFSComplet::Classe(), lu);
  auto* ro = dynamic_cast<TParametreObject*>(lu.get());
  ASSERT_NE(ro, nullptr);
  EXPECT_TRUE(ro->Proprietaire());
  auto* entier = dynamic_cast<TParametreInteger*>(ro->GetValeur());
  ASSERT_NE(entier, nullptr);
  EXPECT_EQ(entier->GetValeur(), 42);

  b->LireObjet(TFSComplet::Classe(), lu);
  ASSERT_TRUE(lu);
  EXPECT_FALSE(dynamic_cast<TParametreInterface*>(lu.get())->GetValeur());
  b->LireObjet(TFSComplet::Classe(), lu);
  ASSERT_TRUE(lu);
  EXPECT_EQ(dynamic_cast<TParametreObject*>(lu.get())->GetValeur(), nullptr);
  EXPECT_TRUE(b.Fini());
}

TEST(Parametres, ObjetLuNeDoitPasSortirDuTypeAttendu)
{
  // A parameter object whose value names a class that is no TObjetSerialisable subclass still reads; but a reader
  // expecting a parameter refuses a stream naming another class.
  Binaire b;
  IPtr<TParametreCardinal> p(TParametreCardinal::Creer(QStringLiteral("N"), 1));
  b->EcrireObjet(p->AsIInterface(), TFSComplet::Classe());
  b.Relire();
  EXPECT_THROW(b->LireObjet(TFSComplet::Classe(), TParametreString::Classe()), EReadError);
}

TEST(Parametres, Comparaisons)
{
  EXPECT_EQ(TMethodesString::Comparer(QStringLiteral("abc"), QStringLiteral("ABC"), 0), 0);
  EXPECT_EQ(TMethodesString::Comparer(QStringLiteral("abc"), QStringLiteral("abd"), 1), 1);
  EXPECT_EQ(TMethodesCardinal::Comparer(1, 2, 0), -1);
  EXPECT_EQ(TMethodesCardinal::Comparer(1, 2, 1), 1);
  EXPECT_EQ(TMethodesCardinal::Comparer(0xFFFFFFFFu, 1, 0), 1); // unsigned
  EXPECT_EQ(TMethodesInteger::Comparer(-1, 1, 0), -1);
  EXPECT_EQ(TMethodesBooleen::Comparer(false, true, 0), -1);
  EXPECT_EQ(TMethodesReal::Comparer(0.1, std::nextafter(0.1, 1.0), 0), -1); // exact, no tolerance
  EXPECT_EQ(TMethodesReal::Comparer(0.1, 0.1, 0), 0);
  EXPECT_EQ(TMethodesDateTime::Comparer(TDateTime(2), TDateTime(1), 0), 1);
  EXPECT_EQ(TMethodesDuree::Comparer(TypeDuree::De(1440, 30), TypeDuree::De(1440, 45), 1), 1);

  // Objects: IComparable when one side has it (negated on the second side), else by address.
  struct TComparableEssai : TCustomComparable {
    int v;
    explicit TComparableEssai(int x) : v(x) {}
    TypeResultatComparaison ComparerA(TObject* autre, int32_t mode) override
    {
      auto* a = dynamic_cast<TComparableEssai*>(autre);
      const int w = a ? a->v : 0;
      return AppliquerMode(v < w ? -1 : (v > w ? 1 : 0), mode);
    }
  };
  TComparableEssai un(1), deux(2);
  TObject simple;
  EXPECT_EQ(TMethodesObject::Comparer(&un, &deux, 0), -1);
  EXPECT_EQ(TMethodesObject::Comparer(&simple, &deux, 0), -1); // -(2 against 0)
  TObject a, b;
  EXPECT_EQ(TMethodesObject::Comparer(&a, &b, 0), ComparerAdresses(&a, &b, 0));
  EXPECT_EQ(TMethodesObject::Comparer(&a, &a, 1), 0);
}

TEST(Parametres, ValeursNullesEtVider)
{
  TDateTime d(12.5);
  EXPECT_FALSE(TMethodesDateTime::EstValeurNulle(TDateTime(0.0)));
  EXPECT_TRUE(TMethodesDateTime::EstValeurNulle(TDateTime(std::nan(""))));
  TMethodesDateTime::Vider(d, true);
  EXPECT_EQ(d.Valeur, 0.0);
  EXPECT_TRUE(TMethodesReal::EstValeurNulle(std::nan("")));
  EXPECT_FALSE(TMethodesInteger::EstValeurNulle(0));
  EXPECT_TRUE(TMethodesString::EstValeurNulle(QString()));
  EXPECT_TRUE(TMethodesObject::EstValeurNulle(nullptr));
  EXPECT_TRUE(TMethodesDuree::EstValeurNulle(TypeDuree::Nan()));
  TypeDuree duree = TypeDuree::De(24, 3);
  TMethodesDuree::Vider(duree, false);
  EXPECT_EQ(duree.FValeur, 0.0);
}

TEST(Parametres, SingleHorsDomaineSatureEnInfini)
{
  Binaire b;
  b->Write(1e300);
  b.Relire();
  EXPECT_EQ(TMethodesSingle::Deserialiser(b.get(), TFSComplet::Classe()), std::numeric_limits<float>::infinity());
}

namespace {
struct Temoin : TObject {
  explicit Temoin(int* d) : detruits(d) {}
  ~Temoin() override { ++*detruits; }
  int* detruits;
};
} // namespace

TEST(Parametres, ProprietaireDeLObjet)
{
  int detruits = 0;
  auto* premier = new Temoin(&detruits);
  auto* second = new Temoin(&detruits);
  {
    IPtr<TParametreObject> p(TParametreObject::Creer(QStringLiteral("O"), premier));
    p->SetProprietaire(true);
    p->SetValeur(second);
    EXPECT_EQ(detruits, 1);
    // A copy refers to the object without owning it.
    IPtr<TParametreObject> copie(TParametreObject::Creer(QString(), nullptr));
    copie->Affecter(p.get());
    EXPECT_EQ(copie->GetValeur(), second);
    EXPECT_FALSE(copie->Proprietaire());
    EXPECT_EQ(copie->Nom(), QStringLiteral("O"));
  }
  EXPECT_EQ(detruits, 2);
  auto* libre = new Temoin(&detruits);
  {
    IPtr<TParametreObject> p(TParametreObject::Creer(QStringLiteral("O"), libre));
    p->SetValeur(nullptr);
  }
  EXPECT_EQ(detruits, 2);
  delete libre;
}

TEST(Parametres, LiensEntreClasseEtType)
{
  TParametreInteger::DeclarerMetaInfoClasse();
  TParametreInteger::DeclarerMetaInfoClasse();
  IPtr<IMetaInfo> integer = TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("INTEGER"));
  ASSERT_TRUE(integer);
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("longint")), integer);
  auto avec = Supports<IAvecClasseParametre>(integer);
  ASSERT_TRUE(avec);
  EXPECT_EQ(avec->GetMetaInfoClasseParametre()->GetClasse(), TParametreInteger::Classe());
  auto classe = TParametreInteger::DeclarerMetaInfoClasse();
  EXPECT_TRUE(Supports<IInstanciateurParametre>(classe));
  auto lien = Supports<IAvecMetaInfoTypeDonnee>(classe);
  ASSERT_TRUE(lien);
  EXPECT_EQ(lien->GetMetaInfoTypeDonnee(), integer);
  // The object kind serves the root class.
  auto racine = TSingletonMetaInfo::GetMetaInfoClasse(TObject::Classe());
  auto avecObjet = Supports<IAvecClasseParametre>(racine);
  ASSERT_TRUE(avecObjet);
  EXPECT_EQ(avecObjet->GetMetaInfoClasseParametre()->GetClasse(), TParametreObject::Classe());
  EXPECT_EQ(racine->GetNom(), QStringLiteral("TOBJECT"));
  // Aliases of the cardinal kind.
  for (const char* alias : {"LONGWORD", "LongCard", "uint32"})
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(alias))->GetNom(), QStringLiteral("CARDINAL"));
  // A parameter made by name through the instanciator.
  auto inst = Supports<IInstanciateurParametre>(classe);
  IPtr<ICustomParametre> p = inst->Instancier(QStringLiteral("X"));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetNom(), QStringLiteral("X"));
}

TEST(Parametres, Traces)
{
  TTraceurTexte t;
  IPtr<TParametreCardinal> c(TParametreCardinal::Creer(QStringLiteral("N"), 5));
  EXPECT_EQ(c->Tracer(true, &t), QStringLiteral("TParametreCardinal\r\n"
                                                "    CARDINAL\r\n"
                                                "      Valeur = 5\r\n"));
  IPtr<TParametreInterface> vide(TParametreInterface::Creer(QStringLiteral("I"), {}));
  const QString trace = vide->Tracer(true, &t);
  EXPECT_TRUE(trace.contains(QStringLiteral("Valeur = $00000000\r\n")));
  EXPECT_TRUE(trace.contains(QStringLiteral("NIL\r\n")));
  // A traceable value traces itself inside; a plain object says it cannot.
  IPtr<TParametreInterface> plein(TParametreInterface::Creer(QStringLiteral("I"), IPtr<IInterface>(c->AsIInterface())));
  EXPECT_TRUE(plein->Tracer(true, &t).contains(QStringLiteral("TParametreCardinal")));
  TObject nu;
  IPtr<TParametreObject> o(TParametreObject::Creer(QStringLiteral("O"), &nu));
  EXPECT_TRUE(o->Tracer(true, &t).contains(QStringLiteral("Objet non traçable")));
  IPtr<TParametreBooleen> b(TParametreBooleen::Creer(QStringLiteral("B"), true));
  EXPECT_TRUE(b->EnTexte().contains(QStringLiteral("Valeur = TRUE")));
  b->SetTracable(false);
  EXPECT_EQ(b->EnTexte(), QString());
  EXPECT_EQ(TMethodesDateTime::Texte(TDateTime::DepuisQDateTime(QDateTime(QDate(2024, 3, 1), QTime(8, 30)))),
            QStringLiteral("01/03/2024 08:30:00"));
  EXPECT_EQ(TMethodesDateTime::Texte(TDateTime::DepuisQDate(QDate(2024, 3, 1))), QStringLiteral("01/03/2024"));
  IPtr<TParametreDuree> duree(TParametreDuree::Creer(QStringLiteral("D"), TypeDuree{0.75}));
  EXPECT_TRUE(duree->Tracer(false, &t).contains(QStringLiteral("TypeDuree\r\n")));
  EXPECT_EQ(t.Indentation(), 0);
}

TEST(Parametres, LectureTronqueeSansExceptions)
{
  IPtr<TParametreString> p(TParametreString::Creer(QStringLiteral("Nom"), QStringLiteral("valeur")));
  Binaire b;
  p->Serialiser(b.get(), TFSComplet::Classe());
  QByteArray octets = b.Octets();
  octets.chop(3);
  QBuffer tampon(&octets);
  tampon.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &tampon));
  IPtr<TParametreString> r(TParametreString::Creer(QString(), QString()));
  EXPECT_THROW(r->Deserialiser(f.get(), TFSComplet::Classe()), EReadError);
}
