#include "app/configuration/FormateurTexte.h"
#include "core/testing/Essais.h"
#include <QBuffer>
#include <gtest/gtest.h>

namespace kol {
namespace {

KOL_ENUMERATION(TypeCouleurEssai, uint8_t, (cRouge)(cVert))

QString Ecrit(const std::function<void(TFormateurTexte&)>& ecrire)
{
  QBuffer b;
  b.open(QIODevice::ReadWrite);
  TFormateurTexte f(&b, QStringLiteral("  "));
  ecrire(f);
  return QString::fromUtf8(b.data());
}

TEST(FormateurTexte, ValeursEcritesEnTexte)
{
  const struct {
    const char* nom;
    std::function<void(TFormateurTexte&)> ecrire;
    const char16_t* attendu;
  } cas[] = {
      {"booléen", [](TFormateurTexte& f) { f.Write(true); }, u"true"},
      {"entier 8 bits", [](TFormateurTexte& f) { f.Write(int8_t(-128)); }, u"-128"},
      {"naturel 32 bits", [](TFormateurTexte& f) { f.Write(uint32_t(4294967295u)); }, u"4294967295"},
      {"entier 64 bits", [](TFormateurTexte& f) { f.Write(int64_t(-9223372036854775807LL)); }, u"-9223372036854775807"},
      {"réel, séparateur point", [](TFormateurTexte& f) { f.Write(2.5); }, u"2.5"},
      {"date",
       [](TFormateurTexte& f) { f.Write(TDateTime::DepuisQDateTime(QDateTime(QDate(2012, 3, 5), QTime(14, 7, 9)))); },
       u"2012-03-05T14:07:09"},
      {"caractère", [](TFormateurTexte& f) { f.Write(QChar(u'é')); }, u"é"},
      {"guid", [](TFormateurTexte& f) { f.Write(GuidDe("{8C3E1776-61BC-4147-8CA4-D6C349E29413}")); },
       u"{8C3E1776-61BC-4147-8CA4-D6C349E29413}"},
      {"énumération", [](TFormateurTexte& f) { f.EcrireEnumeration(TypeCouleurEssai::cVert); }, u"cVert"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(Ecrit(c.ecrire), QString::fromUtf16(c.attendu) + QStringLiteral("\r\n"));
  }
  EXPECT_EQ(essai::ClasseEtMessage([] { Ecrit([](TFormateurTexte& f) { f.EcrireEnumeration(TypeCouleurEssai(7)); }); }),
            "ERangeError|Erreur d'écriture dans le flux");
}

TEST(FormateurTexte, BlocsEtPreambule)
{
  QBuffer b;
  b.open(QIODevice::ReadWrite);
  TFormateurTexte f(&b, QStringLiteral("  "));
  f.Preambule = QStringLiteral("#");
  f.Write(QStringLiteral("a"));
  f.OuvrirBlocEcriture({});
  f.Write(QStringLiteral("b"));
  f.FermerBlocEcriture();
  f.FermerBlocEcriture();
  f.Write(QStringLiteral("c"));
  EXPECT_EQ(b.data(), QByteArray("#a\r\n  b\r\nc\r\n")) << "the preamble only at the stream's start";
  QString s;
  EXPECT_THROW(f.Read(s), EReadError) << "no token reader";
  f.SetLeverExceptions(false);
  EXPECT_EQ(f.Read(s), -1);
}

TEST(FormateurTexte, ConversionsDesJetons)
{
  using F = TCustomFormateurTexte;
  EXPECT_TRUE(F::VersBooleen(QStringLiteral("true")));
  EXPECT_EQ(F::VersEntier(QStringLiteral("-128"), INT8_MIN, INT8_MAX), -128);
  const struct {
    std::function<void()> f;
    const char* attendu;
  } erreurs[] = {
      {[] { F::VersBooleen(QStringLiteral("vrai")); }, "EConvertError|'vrai' n'est pas une valeur booléenne"},
      {[] { F::VersEntier(QStringLiteral("128"), INT8_MIN, INT8_MAX); }, "EConvertError|Débordement d'entier"},
      {[] { F::VersNaturel(QStringLiteral("-1"), UINT32_MAX); }, "EConvertError|Débordement d'entier"},
      {[] { F::VersDateHeure(QStringLiteral("2012-03-05 14:07:09")); }, "Exception|Mauvais format"},
      {[] { F::VersDateHeure(QStringLiteral("2012-13-05T14:07:09")); }, "Exception|Mauvais format"},
      {[] { F::VersCaractere(QStringLiteral("ab")); },
       "EConvertError|L'expression \"ab\" n'a pas le nombre de caractères attendu."},
  };
  for (const auto& e : erreurs) EXPECT_EQ(essai::ClasseEtMessage(e.f), e.attendu);
}

} // namespace
} // namespace kol
