#include "core/text/Utilitaires.h"
#include <gtest/gtest.h>
#include <thread>

using namespace kol;

namespace {

QString Q(const char16_t* s)
{
  return QString::fromUtf16(s);
}

struct CasDecoupe {
  const char16_t* texte;
  const char16_t* separateur;
  int nombre;
  QStringList attendu;
};

TEST(Utilitaires, DecouperChaine)
{
  const CasDecoupe cas[] = {
      {u"a;b;c", u";", 2, {"a", "b;c"}},
      {u"a;b;c", u";", -1, {"a", "b", "c"}},
      {u"a;b;c", u";", 1, {"a;b;c"}},
      {u"a;b;c", u";", 0, {}},
      {u"a;b;c", u";", 10, {"a", "b", "c"}},
      {u"a;b;", u";", -1, {"a", "b", ""}},
      {u"", u";", -1, {""}},
      {u";", u";", -1, {"", ""}},
      {u"a--b--c", u"--", -1, {"a", "b", "c"}},
      {u"abc", u"", -1, {"abc"}},
  };
  for (const CasDecoupe& c : cas)
    EXPECT_EQ(DecouperChaine(Q(c.texte), Q(c.separateur), c.nombre), c.attendu)
        << Q(c.texte).toStdString() << " / " << c.nombre;
}

TEST(Utilitaires, Extraire)
{
  QString t = "key=value=x", tete;
  ExtraireJusquA(t, u'=', tete);
  EXPECT_EQ(tete, "key");
  EXPECT_EQ(t, "value=x");
  t = "sans";
  ExtraireJusquA(t, u'=', tete);
  EXPECT_EQ(tete, "sans");
  EXPECT_TRUE(t.isEmpty());
  ExtraireJusquA(t, u'=', tete);
  EXPECT_TRUE(tete.isEmpty());

  t = "a::b::c";
  ExtraireJusquAChaine(t, "::", tete);
  EXPECT_EQ(tete, "a");
  EXPECT_EQ(t, "b::c");
  t = "a:b";
  ExtraireJusquAChaine(t, "::", tete);
  EXPECT_EQ(tete, "a:b");
  EXPECT_TRUE(t.isEmpty());
}

TEST(Utilitaires, Blancs)
{
  QString t = "  x\t";
  EXPECT_EQ(SupprimerBlancs(t), 3);
  EXPECT_EQ(t, "x");
  t = "\t a b \n";
  EXPECT_EQ(SupprimerBlancsDebut(t), 2);
  EXPECT_EQ(SupprimerBlancsFin(t), 0); // only blanks and tabs count
  EXPECT_EQ(t, "a b \n");
  t = " \t ";
  EXPECT_EQ(SupprimerBlancs(t), 3);
  EXPECT_TRUE(t.isEmpty());
  EXPECT_EQ(CompleterADroite("ab", 4), "ab  ");
  EXPECT_EQ(CompleterADroite("abcde", 4), "abcde");
}

TEST(Utilitaires, CaracteresEtSeparateurs)
{
  QString t = "a-b_c-d";
  SupprimerCaracteres(t, u"-_");
  EXPECT_EQ(t, "abcd");
  t = "a-b_c";
  RemplacerCaracteres(t, u"-_", "<>");
  EXPECT_EQ(t, "a<>b<>c");
  t = "Tél : 01.23-45";
  GarderChiffres(t);
  EXPECT_EQ(t, "012345");
  t = "abc";
  RemplirAvec(t, u'*');
  EXPECT_EQ(t, "***");
  EXPECT_EQ(RemplacerFin("nom.ext.bak", ".", ".txt"), "nom.txt");
  EXPECT_EQ(RemplacerFin("nom", ".", ".txt"), "nom.txt");
  EXPECT_TRUE(EstChiffre(u'7'));
  EXPECT_FALSE(EstChiffre(QChar(0x0663))); // an Arabic-Indic digit is not one of "0123456789"
  EXPECT_TRUE(ContientCaractere(u'b', u"abc"));
  QString l;
  AjouterLigne(l, "un");
  AjouterLigne(l, "deux");
  EXPECT_EQ(l, "un\r\ndeux");
  AjouterAvecSeparateur(l, "", ";");
  EXPECT_EQ(l, "un\r\ndeux;");
  EXPECT_FALSE(ContientNonAscii(u"abc~\x7F"));
  EXPECT_TRUE(ContientNonAscii(u"abé"));
}

TEST(Utilitaires, Casse)
{
  EXPECT_EQ(AnsiUpperCase(u"élève ßtraße œ"), Q(u"ÉLÈVE ßTRAßE Œ")); // one to one: ß stays
  EXPECT_EQ(AnsiLowerCase(u"ÉLÈVE Ǆ"), Q(u"élève ǆ"));
  EXPECT_EQ(AnsiUpperCase(u"\U00010428"), Q(u"\U00010400")); // outside the basic plane
  EXPECT_TRUE(CaracteresEgauxSansCasse(u'é', u'É'));
  EXPECT_FALSE(CaracteresEgauxSansCasse(u'é', u'E'));
}

struct CasComparaison {
  const char16_t* a;
  const char16_t* b;
  int attendu;
};

TEST(Utilitaires, ComparerSansAccents)
{
  const CasComparaison cas[] = {
      {u"élève", u"ELEVE", 0},
      {u"Noël", u"noel", 0},
      {u"cote", u"côté", 0},
      {u"abc", u"abd", -1},
      {u"b", u"A", 1},
      {u"ecole", u"École normale", -1},
      {u"Jean-Pierre", u"Jeanpierre", -1}, // the hyphen counts
      {u"l'école", u"lecole", -1},
      {u"", u"a", -1},
      {u"Ça", u"ca", 0},
  };
  for (const CasComparaison& c : cas) {
    EXPECT_EQ(ComparerSansAccents(c.a, c.b), c.attendu) << Q(c.a).toStdString() << " / " << Q(c.b).toStdString();
    EXPECT_EQ(ComparerSansAccents(c.b, c.a), -c.attendu);
  }
  int autreThread = 2;
  std::thread([&] { autreThread = ComparerSansAccents(u"Élève", u"eleve"); }).join();
  EXPECT_EQ(autreThread, 0);
}

// Equality ignoring case and accents answers as the collator's comparison, whichever path decides it: every pair of
// single characters of Latin-1 and a few beyond (in a word, so that ignorable ones show), and
// every pair of names and hostile texts.
TEST(Utilitaires, MemesSansAccentsCommeLaComparaison)
{
  QList<QString> caracteres;
  for (char16_t c = 1; c < 0x100; ++c) caracteres.append(QString(QChar(c)));
  for (const char16_t* c : {u"\u0131", u"\u0141", u"\u0152", u"\u0153", u"\u0178", u"\u0300", u"\u0301", u"\u0327",
                            u"\u2019", u"\u00A0", u"\u2010", u"\uFB01", u"\uFF21", u"\u1E9E", u"\U0001D400"})
    caracteres.append(Q(c));
  caracteres.append(QString(QChar(0xD800))); // a lone surrogate
  auto verifier = [](const QString& a, const QString& b) {
    const bool attendu = ComparerSansAccents(a, b) == 0;
    ASSERT_EQ(MemesSansAccents(a, b, TypeRognage::Aucun), attendu) << a.toStdString() << " / " << b.toStdString();
  };
  for (const QString& c : caracteres)
    for (const QString& d : caracteres) ASSERT_NO_FATAL_FAILURE(verifier(u'x' + c + u'a', u'x' + d + u'a'));
  const char16_t* textes[] = {
      u"",      u"a",      u"A",       u"é",       u"E",           u"Léa",        u"LEA",         u"lea ",   u"Lea",
      u"Léà",   u"Müller", u"MULLER",  u"Mueller", u"Strauß",      u"STRAUSS",    u"Straus",      u"Æsa",    u"AEsa",
      u"Œuvre", u"OEUVRE", u"e\u0301", u"\u00E9",  u"Jean-Pierre", u"Jeanpierre", u"jean pierre", u"L'Été",  u"l’ete",
      u"Øre",   u"Ore",    u"Ÿves",    u"yves",    u"a\u0001b",    u"ab",         u"1",           u"\uFF11", u"Ñandú",
      u"nandu", u"ﬁn",     u"fin",     u"Þorn",    u"thorn",       u"Zoë"};
  for (const char16_t* a : textes)
    for (const char16_t* b : textes) {
      ASSERT_NO_FATAL_FAILURE(verifier(Q(a), Q(b)));
      ASSERT_EQ(MemesSansAccents(u' ' + Q(a) + QStringLiteral("  "), Q(b), TypeRognage::Rogner),
                ComparerSansAccents(Rogner(Q(a)), Rogner(Q(b))) == 0);
    }
}

TEST(Utilitaires, ReplierAscii)
{
  const std::pair<const char16_t*, const char16_t*> cas[] = {
      {u"Dupont", u"Dupont"}, {u"Élodie", u"Elodie"}, {u"Œ ß", u"? ?"}, {u"", u""}, {u"a\u0001", u"a\u0001"}};
  for (const auto& [texte, attendu] : cas) EXPECT_EQ(ReplierAscii(Q(texte)), Q(attendu));
}

TEST(Utilitaires, AsciiApproche)
{
  EXPECT_EQ(VersAsciiApproche(u"Élève à l'île, Ça ǖ"), QByteArray("Eleve a l'ile, Ca u"));
  EXPECT_EQ(VersAsciiApproche(u"€ œ ß 中 \U0001F600"), QByteArray("? ? ? ? ?")); // a surrogate pair is one character
  EXPECT_EQ(VersAsciiApproche(u"1\u00A0234"), QByteArray("1 234"));
  EXPECT_EQ(TEncoding::ASCII()->GetString("a\xE9"), "a?");
}

TEST(Utilitaires, NomFichierValide)
{
  EXPECT_EQ(NomFichierValide(Q(u"Relevé de notes : 3ème A")), "Releve_de_notes__3eme_A");
  EXPECT_EQ(NomFichierValide(Q(u"a/b\\c<d>e|f\"g*h?i,j~k")), "abcdefghijk");
  EXPECT_EQ(NomFichierValide(Q(u"€uro\tnet\n")), "uronet"); // "?" of unknown characters is removed too
}

TEST(Utilitaires, Encodages)
{
  struct Cas {
    QByteArray octets;
    TEncoding* attendu;
    int longueur;
  };
  const Cas cas[] = {
      {QByteArray("\xEF\xBB\xBFx"), TEncoding::UTF8(), 3},
      {QByteArray("\xFF\xFEx\0", 4), TEncoding::Unicode(), 2},
      {QByteArray("\xFE\xFF\0x", 4), TEncoding::BigEndianUnicode(), 2},
      {QByteArray("\xEF\xBB"), TEncoding::ANSI(), 0},
      {QByteArray(), TEncoding::ANSI(), 0},
  };
  for (const Cas& c : cas) {
    TEncoding* e = nullptr;
    EXPECT_EQ(DetecterEncodage(c.octets, e, TEncoding::ANSI()), c.longueur);
    EXPECT_EQ(e, c.attendu);
  }

  const QString texte = Q(u"Élève € \U0001F600");
  for (TEncoding* e : {TEncoding::UTF8(), TEncoding::Unicode(), TEncoding::BigEndianUnicode()})
    EXPECT_EQ(ConvertirEncodage(texte, e), texte) << e->CodePage();
  EXPECT_EQ(TEncoding::Unicode()->GetBytes(u"aé"), QByteArray("a\0\xE9\0", 4));
  EXPECT_EQ(TEncoding::BigEndianUnicode()->GetBytes(u"aé"), QByteArray("\0a\0\xE9", 4));
  EXPECT_EQ(ConvertirEncodage(Q(u"Élève € œ ő \U0001F600"), TEncoding::ANSI()), Q(u"Élève € œ o ?"));
  EXPECT_EQ(TEncoding::ANSI()->GetBytes(u"€’"), QByteArray("\x80\x92"));
  EXPECT_EQ(TEncoding::ANSI()->GetString("\x80\x81\x9C\xE9"), Q(u"€\u0081œé"));
  EXPECT_EQ(ConvertirEncodage(Q(u"Élève"), TEncoding::ASCII()), "Eleve");

  TEncoding* propre = TEncoding::GetEncoding(1252);
  ASSERT_NE(propre, nullptr);
  EXPECT_FALSE(TEncoding::IsStandardEncoding(propre));
  LibererEncodage(propre); // freed (the sanitizer build checks it)
  EXPECT_EQ(propre, nullptr);
  TEncoding* standard = TEncoding::UTF8();
  LibererEncodage(standard);
  EXPECT_EQ(standard, nullptr);
  EXPECT_EQ(TEncoding::UTF8()->CodePage(), 65001); // still alive
  EXPECT_EQ(TEncoding::GetEncoding(12345), nullptr);
}

} // namespace
