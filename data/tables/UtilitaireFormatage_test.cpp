#include "data/tables/UtilitaireFormatage.h"
#include "data/values/Type_TelephonePortable.h"
#include <gtest/gtest.h>

namespace kol::utilitaireformatage {
namespace {

QString T(const char16_t* s)
{
  return QString::fromUtf16(s);
}

TEST(UtilitaireFormatage, Telephones)
{
  const struct {
    const char16_t* saisi;
    const char16_t* masque;  // FormateNumeroDeTelephonePourTMaskEdit
    const char16_t* espaces; // FormateNumeroDeTelephoneAvecEspaces
    const char16_t* stocke;  // StrTelephoneToNumeroTelephone
  } cas[] = {
      {u"0123456789", u"0123456789  ", u"01 23 45 67 89", u"0123456789"},
      {u" 0123456789 ", u"0123456789  ", u"0123456789", u"0123456789"},
      {u" 01 23 ", u"01 23       ", u"01  2 3  ", u"0123"},
      {u"0123", u"0123        ", u"01 23   ", u"0123"},
      {u"0", u"0           ", u"0    ", u"0"},
      {u"01.23/45-67 89", u"01.23/45-67 89", u"01.23/45-67 89", u"0123456789"},
      {u"+33612345678", u"+33612345678", u"+33612345678", u"+33612345678"},
      {u"+33 6 12 34 56 78", u"+33 6 12 34 56 78", u"+33 6 12 34 56 78", u"+33612345678"},
      {u"+44 (0)20 7946", u"+44 (0)20 7946", u"+44 (0)20 7946", u"+44(0)207946"},
      {u"   ", u"", u"", u""},
      {u"", u"", u"", u""},
      {u"\t\r\n", u"", u"", u""},
  };
  for (const auto& c : cas) {
    const QString saisi = T(c.saisi);
    SCOPED_TRACE(saisi.toStdString());
    EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephonePourTMaskEdit(saisi), T(c.masque));
    EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephoneAvecEspaces(saisi), T(c.espaces));
    EXPECT_EQ(TUtilitaireTelephone::StrTelephoneToNumeroTelephone(saisi), T(c.stocke));
  }
}

TEST(UtilitaireFormatage, TelephonesPortables)
{
  const struct {
    const char16_t* indicatif;
    const char16_t* numero;
    bool avecIndicatif;
    const char16_t* attendu;
  } cas[] = {
      {u"33", u"0612345678", true, u"(33) 06 12 34 56 78"},
      {u" +33 ", u"0612345678", true, u"(+33) 06 12 34 56 78"},
      {u"33", u"0612345678", false, u"06 12 34 56 78"},
      {u"  ", u"0612345678", true, u"06 12 34 56 78"},
      {u"33", u"", true, u""},
      {u"33", u"   ", true, u""},
      {u"44", u"07700 900123", true, u"(44) 07700 900123"},
  };
  for (const auto& c : cas) {
    const TypeTelephonePortable t{T(c.indicatif), T(c.numero)};
    EXPECT_EQ(TUtilitaireTelephone::FormateNumeroDeTelephonePortable(t, c.avecIndicatif), T(c.attendu))
        << t.Numero.toStdString();
  }
}

TEST(UtilitaireFormatage, Dates)
{
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, false), "dd/mm");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(true, true), "dd/mm/yy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, false), "dd mmm");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateCourt(false, true), "dd mmm yy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateLong(false), "dd mmmmm");
  EXPECT_EQ(TUtilitaireDate::GetFormatDateLong(true), "dd mmmmm yyyy");
  EXPECT_EQ(TUtilitaireDate::GetFormatDatePourComparaison(false), "yyyymmdd");
  EXPECT_EQ(TUtilitaireDate::GetFormatDatePourComparaison(true), "yyyymmddhhnn");
}

TEST(UtilitaireFormatage, Textes)
{
  EXPECT_EQ(TUtilitaireChaine::EnleveRetourChariot(T(u"a\r\nb\rc\nd\r\n\r\n")), T(u"a b\rc\nd  "));
  const struct {
    int32_t valeur, longueur;
    const char* attendu;
  } nombres[] = {{42, 5, "00042"}, {123456, 3, "123456"}, {0, 0, "0"}, {7, -3, "7"}, {-5, 4, "00-5"}};
  for (const auto& n : nombres)
    EXPECT_EQ(TUtilitaireChaine::StrIntegerToCompare(n.valeur, n.longueur), n.attendu) << n.valeur;
  EXPECT_EQ(TUtilitaireChaine::StrIntegerToInverseCompare(0), "2147483647");
  EXPECT_EQ(TUtilitaireChaine::StrIntegerToInverseCompare(2147483647), "0");
  EXPECT_EQ(TUtilitaireChaine::StrIntegerToInverseCompare(-1), "2147483648");
  EXPECT_EQ(TUtilitaireChaine::StrIntegerToInverseCompare(INT32_MIN), "4294967295");

  const struct {
    const char16_t* texte;
    bool elision;
  } elisions[] = {{u"Histoire", true}, {u"histoire", true},  {u"école", true}, {u"École", true},
                  {u"Ÿ", false},       {u"ÿ", false},        {u"Yves", true},  {u"Xavier", false},
                  {u"", false},        {u" anglais", false}, {u"Ùn", true},    {u"œuvre", false}};
  for (const auto& e : elisions)
    EXPECT_EQ(TUtilitaireChaine::CommenceParUneVoyelleOuH(T(e.texte)), e.elision) << T(e.texte).toStdString();

  EXPECT_FALSE(TextesDifferents(T(u" Élève"), T(u"eleve")));
  EXPECT_FALSE(TextesDifferents(T(u"\tCÔTE "), T(u"cote")));
  EXPECT_TRUE(TextesDifferents(T(u"élève"), T(u"élèves")));
  EXPECT_FALSE(TextesDifferents(T(u""), T(u"  ")));
}

TEST(UtilitaireFormatage, Listes)
{
  QString l;
  AjouterAvecSeparateur(l, "", ", ");
  EXPECT_EQ(l, "");
  AjouterAvecSeparateur(l, T(u"élève"), ", ");
  EXPECT_EQ(l, T(u"Élève"));
  AjouterAvecSeparateur(l, "professeur", ", ");
  AjouterAvecSeparateur(l, "", ", ");
  EXPECT_EQ(l, T(u"Élève, professeur, "));

  QString n;
  AjouterNombreEtLibelle(n, 0, "absence", "absences", " / ");
  AjouterNombreEtLibelle(n, 1, "retard", "retards", " / ");
  AjouterNombreEtLibelle(n, 2, "exclusion", "exclusions", " / ");
  AjouterNombreEtLibelle(n, -3, "point", "points", " / ");
  EXPECT_EQ(n, "0 absence / 1 retard / 2 exclusions / -3 points");
  QString m;
  AjouterNombreEtLibelle(m, 2, "heure", "heures", ", ");
  EXPECT_EQ(m, "2 heures") << "no letter changed";
}

TEST(UtilitaireFormatage, StylesDePolice)
{
  const int32_t permutation[8] = {0, 2, 1, 3, 4, 6, 5, 7};
  for (int32_t s = 0; s < 8; ++s) {
    EXPECT_EQ(IndiceStylePolice(s), permutation[s]);
    EXPECT_EQ(PermutationStylePolice(IndiceStylePolice(s), -1), s) << "its own inverse";
  }
  for (int32_t s : {-1, 8, 15, INT32_MAX}) {
    EXPECT_EQ(IndiceStylePolice(s), 0);
    EXPECT_EQ(PermutationStylePolice(s, 9), 9);
  }
}

} // namespace
} // namespace kol::utilitaireformatage
