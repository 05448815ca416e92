#include "data/parameters/ParametresMonoposte.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

using data_test::TexteValeurs;
using data_test::TPersistanceParametresEnregistree;
using data_test::Valeurs;

TEST(ParametresMonoposte, ValeursParDefaut)
{
  TParametresMonoposte p;
  EXPECT_FALSE(p.IndicateurMonoposte());
  EXPECT_EQ(p.ValeurMonoposte(), 0u);
  for (int32_t n : {1, 2}) EXPECT_EQ(LireMotDePasseCrypte(*p.MotDePasse(n)), QString());
  EXPECT_EQ(p.MotDePasse(0), nullptr);
  EXPECT_EQ(p.MotDePasse(3), nullptr);

  TypeOptionsMonoposte premier;
  premier.Indicateurs = {true, true, true, true, true, true, true, false};
  premier.Entier2 = 1;
  premier.IndicateurFinal = true;
  EXPECT_EQ(*p.OptionsMonoposte(0), premier);
  TypeOptionsMonoposte second;
  second.Entier2 = 1;
  EXPECT_EQ(*p.OptionsMonoposte(1), second);
  TypeOptionsMonoposte troisieme = premier;
  troisieme.Indicateurs[7] = true;
  EXPECT_EQ(p.OptionsMonoposte3(), troisieme);
  EXPECT_EQ(p.OptionsMonoposte(2), nullptr);

  TypeFonctionsMonoposte fonctions{};
  for (std::size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 20, 21, 22, 24}) fonctions[i] = true;
  EXPECT_EQ(*p.FonctionsMonoposte(0), fonctions);
  EXPECT_EQ(*p.FonctionsMonoposte(1), TypeFonctionsMonoposte{});
}

TEST(ParametresMonoposte, MotsDePasse)
{
  TParametresMonoposte p;
  TPersistanceParametresEnregistree persistance(&p);
  const TypeMotDePasseCrypte bloc = EcrireMotDePasseCrypte(u"abc");
  p.ModifierMotDePasse(bloc, 2);
  ASSERT_EQ(persistance.Modifications.size(), 1u);
  EXPECT_EQ(persistance.Modifications[0].Numero, 1);
  EXPECT_EQ(TexteValeurs(persistance.Modifications[0]),
            std::vector<std::string>{"|String|" + MotDePasseCrypteEnHexa(bloc).toStdString()});
  EXPECT_EQ(LireMotDePasseCrypte(*p.MotDePasse(2)), QStringLiteral("ABC"));
  // The block travels, but traces leave it out.
  EXPECT_FALSE(Supports<ITracable>(persistance.Modifications[0].Valeurs[0])->GetTracable());
  EXPECT_EQ(persistance.AvantModifications, 1);

  // The same bytes again: no notice, nothing sent; an unknown number does nothing.
  p.ModifierMotDePasse(bloc, 2);
  p.ModifierMotDePasse(bloc, 3);
  p.ModifierMotDePasse(bloc, 0);
  EXPECT_EQ(persistance.Modifications.size(), 1u);
  EXPECT_EQ(persistance.AvantModifications, 1);

  p.ModifierMotDePasse(bloc, 1);
  ASSERT_EQ(persistance.Modifications.size(), 2u);
  EXPECT_EQ(persistance.Modifications[1].Numero, 0);

  // Each workstation keeps its own passwords: what is received is left aside.
  TParametresMonoposte autre;
  TPersistanceParametresEnregistree reception(&autre);
  persistance.Rejouer(autre);
  EXPECT_EQ(LireMotDePasseCrypte(*autre.MotDePasse(1)), QString());
  EXPECT_EQ(reception.AvantModifications, 0);
  EXPECT_TRUE(reception.Modifications.empty());
}

TEST(ParametresMonoposte, OptionsEtFonctionsNonEnvoyees)
{
  TParametresMonoposte p;
  TPersistanceParametresEnregistree persistance(&p);
  TypeOptionsMonoposte options = *p.OptionsMonoposte(1);
  p.ModifierOptionsMonoposte(1, options);
  EXPECT_EQ(persistance.AvantModifications, 0);
  options.Entier1 = -4;
  p.ModifierOptionsMonoposte(1, options);
  EXPECT_EQ(*p.OptionsMonoposte(1), options);
  TypeFonctionsMonoposte fonctions{};
  fonctions[27] = true;
  p.ModifierFonctionsMonoposte(0, fonctions);
  EXPECT_EQ(*p.FonctionsMonoposte(0), fonctions);
  EXPECT_EQ(persistance.AvantModifications, 2);
  // Positions other than 0 and 1 change nothing; the third options have no writer.
  p.ModifierOptionsMonoposte(2, options);
  p.ModifierFonctionsMonoposte(-1, fonctions);
  EXPECT_EQ(persistance.AvantModifications, 2);
  EXPECT_NE(p.OptionsMonoposte3(), options);
  EXPECT_TRUE(persistance.Modifications.empty());
}

TEST(ParametresMonoposte, ProprietesInconnues)
{
  TParametresMonoposte p;
  for (int32_t numero : {-1, 2, 7}) {
    data_test::VerifierRefus({"inconnue", numero, {}}, p, [](const TParametresMonoposte& x) {
      return std::make_tuple(*x.OptionsMonoposte(0), *x.FonctionsMonoposte(0), x.ValeurMonoposte());
    });
  }
}

} // namespace
} // namespace kol
