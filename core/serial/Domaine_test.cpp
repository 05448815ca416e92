#include "core/serial/Domaine.h"
#include "core/testing/FormatterJournal.h"
#include "core/values/Calendrier.h"
#include <QDate>
#include <gtest/gtest.h>
#include <initializer_list>

namespace kol {
namespace {

TypeDomaine Semaines(std::initializer_list<int> semaines)
{
  TypeDomaine d;
  for (int s : semaines) d.Inclure(s);
  return d;
}
TypeDomaine Intervalle(int premiere, int derniere)
{
  TypeDomaine d;
  d.InclureIntervalle(premiere, derniere);
  return d;
}
TDateTime D(int a, int m, int j)
{
  return TDateTime::DepuisQDate(QDate(a, m, j));
}

TEST(TypeDomaine, FormeTexte)
{
  struct Cas {
    TypeDomaine domaine;
    const char* texte;
  };
  const Cas cas[] = {
      {TypeDomaine(), "[]"},
      {Semaines({1, 2, 3, 5, 9, 10}), "[1..3,5,9..10]"},
      {Semaines({4, 5}), "[4..5]"},
      {Semaines({7}), "[7]"},
      {Intervalle(1, 52), "[1..52]"},
      {Semaines({52}), "[52]"},
      {Semaines({0, 53, 55, 2}), "[2]"}, // bits that are no weeks
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(c.domaine.EnChaine(), QString::fromLatin1(c.texte));
  }
  // The type's own text form lists every week.
  EXPECT_EQ(TStringReprDomaine::Instance.ToStringRepr(&cas[1].domaine), QStringLiteral("[1,2,3,5,9,10]"));
}

TEST(TypeDomaine, Lecture)
{
  struct Cas {
    const char* texte;
    bool ok;
    const char* lu; // the domain after reading, in text form
  };
  const Cas cas[] = {
      {"[1..3,5]", true, "[1..3,5]"}, {"[]", true, "[]"},       {"[3..1]", true, "[]"},
      {"[52,1]", true, "[1,52]"},     {"[0]", false, "[]"},     {"[53]", false, "[]"},
      {"1..3", false, "[]"},          {"[1,,2]", false, "[1]"}, // earlier items stay
      {"[a]", false, "[]"},           {"[", false, "[]"},       {"[1..3..5]", false, "[]"},
      {"[2,4..x]", false, "[2]"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    TypeDomaine d = Intervalle(20, 30);
    EXPECT_EQ(d.DepuisChaine(QString::fromLatin1(c.texte)), c.ok);
    EXPECT_EQ(d.EnChaine(), QString::fromLatin1(c.lu));
  }
}

TEST(TypeDomaine, ImageDeHuitOctets)
{
  TypeDomaine d = Semaines({1, 8, 52});
  d.FEmpty = 0xAB;
  EXPECT_EQ(d.Image(), 0xAB10000000000102ull);
  EXPECT_EQ(d.FSemaines[0], 0x02);
  EXPECT_EQ(d.FSemaines[1], 0x01);
  EXPECT_EQ(d.FSemaines[6], 0x10);
  EXPECT_EQ(TMethodesDomaine::DomaineEnInt64(d), int64_t(0xAB10000000000102ull));
  EXPECT_EQ(TMethodesDomaine::Int64EnDomaine(TMethodesDomaine::DomaineEnInt64(d)).Image(), d.Image());

  // Equality looks at the weeks only; Affecter drops the eighth byte.
  TypeDomaine e = Semaines({1, 8, 52, 53});
  EXPECT_TRUE(d == e);
  TypeDomaine f;
  f.Affecter(d);
  EXPECT_EQ(f.FEmpty, 0);
  EXPECT_EQ(f.Image(), 0x0010000000000102ull);

  // The serialiser writes the whole image as one 64-bit integer and reads it back.
  test::TFormatterJournal journal;
  test::TFormatterJournal* formatter = &journal;
  EXPECT_GT(TSerializerDomaine::SerialiserDomaine(false, &d, formatter), 0);
  EXPECT_EQ(formatter->Journal(), QStringList{QStringLiteral("i64:") + QString::number(int64_t(d.Image()))});
  formatter->Rembobiner();
  TypeDomaine lu;
  EXPECT_GT(TSerializerDomaine::SerialiserDomaine(true, &lu, formatter), 0);
  EXPECT_EQ(lu.Image(), d.Image());
}

TEST(TypeDomaine, Comparaisons)
{
  const TypeDomaine a = Semaines({1, 50}), b = Semaines({2, 3, 4, 49});
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(&a, &b), 1); // the latest week not in the other
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(&b, &a), -1);
  EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(&a, &b), -1); // the first week in one only
  EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(&b, &a), 1);
  TypeDomaine c = a;
  c.FEmpty = 7;
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(&a, &c), 0);
  EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(&a, &c), 0);
  EXPECT_TRUE(TMethodesDomaine::PlusTardQue(a, b));
  EXPECT_EQ(InfoTypeDe<TypeDomaine>()->Taille, 8u);
  EXPECT_EQ(ExtensionDe(InfoTypeDe<TypeDomaine>())->Comparateur, &TComparerDomaine::ComparerDomaines);
}

TEST(TypeDomaine, SemainesPresentes)
{
  const TypeDomaine d = Semaines({3, 4, 5, 9});
  EXPECT_EQ(d.NombreSemaines(), 4);
  EXPECT_EQ(d.PremiereSemaine(), 3);
  EXPECT_EQ(d.DerniereSemaine(), 9);
  EXPECT_EQ(d.NiemeSemaine(4), 9);
  EXPECT_EQ(d.NiemeSemaine(5), 0);
  int32_t p, f;
  bool continu;
  d.BornesPremiereSuite(p, f, continu);
  EXPECT_EQ((std::array{p, f}), (std::array{3, 5}));
  EXPECT_FALSE(continu);
  Intervalle(3, 5).BornesPremiereSuite(p, f, continu);
  EXPECT_TRUE(continu);
  TypeDomaine().BornesPremiereSuite(p, f, continu);
  EXPECT_EQ((std::array{p, f}), (std::array{0, 0}));
  EXPECT_EQ(TypeDomaine().PremiereSemaine(), 0);

  const TypeDomaine r = Semaines({2, 5});
  EXPECT_EQ(TMethodesDomaine::RangSemaine(5, r), 2);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(4, r), 3); // 1, 3 and 4 are absent
  EXPECT_EQ(TMethodesDomaine::PremieresSemaines(d, 2).EnChaine(), QStringLiteral("[3..4]"));
}

TEST(MethodesDomaine, Operations)
{
  struct Cas {
    TypeDomaine domaine;
    int avant, apres;
    const char* etendu;
  };
  const Cas cas[] = {
      {Semaines({1, 5, 6}), 1, 1, "[1..2,4..7]"},
      {Semaines({52}), 1, 1, "[51..52]"},
      {Semaines({3, 5}), 0, 2, "[3..5]"}, // week 5, swallowed by the first run's extension, is not extended again
      {Semaines({10}), 0, 0, "[10]"},
      {Semaines({10}), -3, -3, "[10]"}, // a negative extension extends nothing
      {Semaines({2}), 5, 0, "[1..2]"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.etendu);
    TypeDomaine e;
    const bool change = TMethodesDomaine::Etendre(c.avant, c.apres, e, c.domaine);
    EXPECT_EQ(change, !(e == c.domaine));
    EXPECT_EQ(e.EnChaine(), QString::fromLatin1(c.etendu));
  }

  int32_t p, f;
  bool q;
  TMethodesDomaine::EstEnQuinzaine(Semaines({3, 5, 7, 10}), p, q, f);
  EXPECT_EQ((std::array{p, f}), (std::array{3, 7}));
  EXPECT_TRUE(q);
  TMethodesDomaine::EstEnQuinzaine(Semaines({3, 4}), p, q, f);
  EXPECT_EQ((std::array{p, f}), (std::array{3, 4}));
  EXPECT_FALSE(q);
  TMethodesDomaine::EstEnQuinzaine(Semaines({3, 5, 6}), p, q, f);
  EXPECT_EQ((std::array{p, f}), (std::array{3, 3}));
  EXPECT_FALSE(q);

  TypeDomaine r = Semaines({1, 3, 5, 10, 11, 20, 22});
  TMethodesDomaine::RemplirLesSemainesEnQuinzaine(r);
  EXPECT_EQ(r.EnChaine(), QStringLiteral("[1..5,10..11,20..22]"));

  TypeDomaine c = Semaines({2, 9});
  EXPECT_FALSE(TMethodesDomaine::EstContinu(c));
  TMethodesDomaine::RendreContinu(c);
  EXPECT_EQ(c.EnChaine(), QStringLiteral("[2..9]"));
  TMethodesDomaine::SupprimerLesSemaines(4, 6, c);
  EXPECT_EQ(c.EnChaine(), QStringLiteral("[2..3,7..9]"));
  TMethodesDomaine::InverserLesSemaines(c, Intervalle(1, 4));
  EXPECT_EQ(c.EnChaine(), QStringLiteral("[1,4,7..9]"));

  EXPECT_EQ(TMethodesDomaine::ToStringWithoutBracket(Semaines({1, 52})),
            QStringLiteral("1") + QString(50, u'0') + u'1');
  EXPECT_EQ(TMethodesDomaine::CreerDepuisString(QStringLiteral("0x0") + QString(49, u'0')).EnChaine(),
            QStringLiteral("[2]"));
  EXPECT_TRUE(TMethodesDomaine::CreerDepuisString(QStringLiteral("111")).EstVide());
}

TEST(MethodesDomaine, DomainesDeDatesEtDeMois)
{
  const TDateTime p = D(2012, 9, 3);
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDate(true, true, p, D(2012, 9, 20)).EnChaine(), QStringLiteral("[1..3]"));
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDate(true, false, p, D(2012, 9, 20)).EnChaine(), QStringLiteral("[1..2]"));
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDate(false, true, p, D(2012, 9, 20)).EnChaine(), QStringLiteral("[3]"));
  EXPECT_TRUE(TMethodesDomaine::CreerDepuisDate(true, true, p, D(2012, 9, 2)).EstVide());
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDate(true, true, p, D(2013, 10, 1)).EnChaine(), QStringLiteral("[1..52]"));
  EXPECT_TRUE(TMethodesDomaine::CreerDepuisDate(false, true, p, D(2013, 10, 1)).EstVide());
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDates(p, D(2012, 10, 1), D(2012, 9, 10)).EnChaine(), QStringLiteral("[2..5]"));
  EXPECT_TRUE(TMethodesDomaine::CreerDepuisDates(p, D(2012, 9, 1), D(2012, 9, 10)).EstVide());

  // October 2012 holds weeks 5 to 8; the week of 29 October goes to November.
  EXPECT_EQ(TMethodesDomaine::SemainesDuMois(2, p).EnChaine(), QStringLiteral("[5..8]"));
  EXPECT_TRUE(TMethodesDomaine::SemainesDuMois(14, p).EstVide());
  TypeDomaineMensuel mois;
  mois.Inclure(2);
  mois.Inclure(3);
  TypeDomaine d;
  d.DomaineDepuisMois(mois, p);
  EXPECT_EQ(d.EnChaine(), QStringLiteral("[5..13]"));
  const TypeDomaineMensuel complets = (d + Semaines({1})).MoisComplets(p);
  EXPECT_EQ(TMethodesDomaine::TypeDomaineMensuelToCardinal(complets), 0b110u);
  EXPECT_EQ(TypeDomaine::PremierMois(complets), 2);
  EXPECT_EQ(TypeDomaine::DernierMois(complets), 3);
  EXPECT_EQ(TMethodesDomaine::CardinalToTypeDomaineMensuel(0b110u), complets);
  EXPECT_EQ(TypeDomaine::PremierMois(TypeDomaineMensuel()), 0);
}

TEST(MethodesDomaine, SemainesCalendaires)
{
  const TDateTime p = D(2012, 9, 3); // ISO week 36
  struct Cas {
    const char* texte;
    bool calendaires;
    const char* domaine;
  };
  const Cas cas[] = {
      {"[36..37]", true, "[1..2]"},
      {"[52..2]", true, "[17..19]"}, // 2012 has no week 53; weeks 1 and 2 are in 2013
      {"[50..2]", false, "[1..2,50..52]"},
      {"[5...7,9]", false, "[5..7,9]"},
      {"[1000..2]", false, "[]"}, // the walk never reaches its end: bounded
      {"[-3..2]", false, "[1..2]"},
      {"[1,x]", false, "[]"},
      {"[1]]", false, "[]"},
      {"[]", false, "[]"},
      {"1,2", false, "[]"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(TMethodesDomaine::CreerDepuisStrDomaine(QString::fromLatin1(c.texte), c.calendaires, p).EnChaine(),
              QString::fromLatin1(c.domaine));
  }
  const TypeDomaine d = Semaines({1, 2, 17, 18, 19});
  EXPECT_EQ(TMethodesDomaine::ToStrDomaine(d, true, p), QStringLiteral("[36..37,52..2]"));
  EXPECT_EQ(TMethodesDomaine::ToStrDomaine(d, false, p), QStringLiteral("[1..2,17..19]"));
  EXPECT_EQ(TMethodesDomaine::ToStrSemaineDomaine(d, true, p), QStringLiteral("semaine 36 - 2"));
  EXPECT_EQ(TMethodesDomaine::ToStrSemaineDomaine(Semaines({4}), false, p), QStringLiteral("semaine 4"));
}

TEST(MethodesDomaine, LibellesDeDates)
{
  const TDateTime debut = D(2012, 9, 3), loin = D(2100, 1, 1), tot = D(1900, 1, 1);
  struct Cas {
    TypeDomaine domaine;
    int jourDebut, jourFin;
    const char* format;
    const char* texte;
  };
  const Cas cas[] = {
      {Intervalle(2, 3), 0, 4, "audu dd mmmm yyyy", "du 10 au 21 septembre 2012"},
      {Intervalle(2, 3), 0, 4, "duau dd mmmm yyyy", "du 10 au 21 septembre 2012"},
      {Intervalle(4, 6), 0, 4, "audu dd mmmm yyyy", "du 24 septembre au 12 octobre 2012"},
      {Intervalle(2, 3), 0, 4, "au dd/mm/yyyy", "10/09/2012 au 21/09/2012"},
      {Intervalle(2, 3), 0, 4, "entrele jjjj dd mmmm", "entre le lundi 10 et le vendredi 21 septembre"},
      {Intervalle(2, 3), 0, 4, "tiret dd mmmm yyyy", "10 septembre 2012 - 21 septembre 2012"},
      {Intervalle(2, 3), 0, 4, "audu dd/mm/fyy", "du 10/09 au 21/09"},
      {Intervalle(16, 18), 0, 4, "audu dd/mm/fyy", "du 17/12/12 au 04/01/13"},
      {Semaines({2}), 2, 2, "audu jjjj dd mmmm yyyy", "le mercredi 12 septembre 2012"},
      {Semaines({2}), 2, 2, "entrele dd/mm", "le 12/09"},
      {Semaines({2}), 2, 2, "tiret dd/mm", "12/09"},
      {Semaines({2}), 0, 4, "audu dd mmm", "du 10 au 14 sept."},
      {TypeDomaine(), 0, 4, "audu dd mmmm yyyy", "?"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(
        TMethodesDomaine::ToStrDate(c.domaine, c.jourDebut, QString::fromLatin1(c.format), c.jourFin, loin, tot, debut),
        QString::fromUtf8(c.texte));
  }
  // The earliest and latest dates bound the wording.
  EXPECT_EQ(TMethodesDomaine::ToStrDate(Intervalle(2, 3), 0, QStringLiteral("audu dd mmmm"), 4, D(2012, 9, 19),
                                        D(2012, 9, 12), debut),
            QStringLiteral("du 12 au 19 septembre"));
  EXPECT_EQ(TMethodesDomaine::ToStrDatesAvecSeparateur(Semaines({2, 5, 6}), 0, QStringLiteral("audu dd mmmm"), 4,
                                                       QStringLiteral("et"), loin, tot, debut),
            QStringLiteral("du 10 au 14 septembre et du 01 au 12 octobre"));
  EXPECT_EQ(TMethodesDomaine::ToStrDates(Semaines({2, 5}), 0, QStringLiteral("au dd/mm"), 4, loin, tot, debut),
            QStringLiteral("10/09 au 14/09 01/10 au 05/10"));
  EXPECT_EQ(
      TMethodesDomaine::ToStrDatePremiereSemaine(Intervalle(2, 3), 1, QStringLiteral("le dd/mm/yyyy"), tot, debut),
      QStringLiteral("le 11/09/2012"));
  EXPECT_EQ(TMethodesDomaine::ToStrDatePremiereSemaine(TypeDomaine(), 1, QStringLiteral("le dd"), tot, debut),
            QStringLiteral("?"));
}

TEST(ParametreDomaine, Valeur)
{
  IPtr<ICustomParametre> p(TParametreDomaine::Creer(QStringLiteral("Semaines"), Semaines({1, 2})));
  auto* type = dynamic_cast<TParametreDomaine*>(p.get());
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->GetValeur().EnChaine(), QStringLiteral("[1..2]"));
  EXPECT_TRUE(TMethodesValeurDomaine::EstValeurNulle(TypeDomaine()));
  EXPECT_EQ(TMethodesValeurDomaine::Comparer(Semaines({1}), Semaines({2}), 0), -1);
  EXPECT_EQ(TMethodesValeurDomaine::DeclarerMetaInfo()->GetNom(), QStringLiteral("TypeDomaine"));
}

} // namespace
} // namespace kol
