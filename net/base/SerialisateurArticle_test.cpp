// Whole article records as service parameters: they travel in their network table's wire layout, references as
// idents.
#include "net/base/SerialisateurArticle.h"
#include "net/testing/NetXiEssai.h"
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::netxi_test;

TEST(SerialisateurArticle, EcritPuisRelit)
{
  TXiFicheEssai table;
  TypeFicheEssai a;
  a.Ident = 3;
  a.Nom = QStringLiteral("A");
  a.Valeur = 1;
  ASSERT_EQ(table.Creer(&a), 1u);
  TNetXiFiche netXi(nullptr, &table);

  IPtr<ISerialisateurParametre> s(
      static_cast<ISerialisateurParametre*>(Nouveau<TSerialisateurArticle>(&table, &netXi)));
  EXPECT_EQ(s->TailleValeur(), int32_t(sizeof(TypeFicheEssai)));
  TGestionnaireConteneurs gestionnaire;
  TConteneurParametre* source = s->CreerConteneur(&gestionnaire, QStringLiteral("AGrade"));
  TConteneurParametre* cible = s->CreerConteneur(&gestionnaire, QStringLiteral("AGrade"));

  TypeFicheEssai b;
  b.Ident = 9;
  b.Nom = QStringLiteral("Bé");
  b.Valeur = 2;
  b.Parent = 1; // number of A
  s->CopierValeur(&b, source->FAdresseValeur, false);
  b.Nom = QStringLiteral("changé");
  EXPECT_EQ(static_cast<TypeFicheEssai*>(source->FAdresseValeur)->Nom, QStringLiteral("Bé"));

  auto f = FormatterEcriture();
  s->EcrireValeur(source, f.get(), false);
  // The parent travels as A's ident.
  QByteArray attendu;
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) attendu.append(char(v >> (8 * i)));
  };
  u32(9);
  u32(3);
  attendu.append("B\xC3\xA9", 3);
  u32(2);
  u32(3);
  EXPECT_EQ(Octets(*f).toHex(' '), attendu.toHex(' '));

  QByteArray copie = Octets(*f);
  QBuffer flux(&copie);
  flux.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> l(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
  s->LireValeur(cible, l.get(), false);
  const auto& relu = *static_cast<TypeFicheEssai*>(cible->FAdresseValeur);
  EXPECT_EQ(relu.Ident, 9u);
  EXPECT_EQ(relu.Nom, QStringLiteral("Bé"));
  EXPECT_EQ(relu.Valeur, 2);
  EXPECT_EQ(relu.Parent, 1u);

  // An ident of no article: the conversion error is raised.
  copie = Octets(*f);
  copie[copie.size() - 4] = 42;
  QBuffer flux2(&copie);
  flux2.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> l2(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux2, false));
  EXPECT_THROW(s->LireValeur(cible, l2.get(), false), EResultat);
}
