#include "data/parameters/ParametresRessources.h"
#include "core/serial/Parametres.h"
#include "data/parameters/ModificationParametres.h"
#include "data/testing/CycleParametres.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

using namespace kol;
using data_test::Etat;
using data_test::TexteValeurs;
using data_test::TPersistanceParametresEnregistree;
using data_test::Valeurs;

namespace {

using G = TEnumOptionsNomGroupe;

void AttendreMemeEtat(const TParametresRessources& a, const TParametresRessources& b)
{
  EXPECT_EQ(a.NommageParties(), b.NommageParties());
  EXPECT_EQ(a.NommageGroupes(), b.NommageGroupes());
  EXPECT_EQ(a.QuotiteProfesseurParDefaut().FValeur, b.QuotiteProfesseurParDefaut().FValeur);
}

} // namespace

TEST(ParametresRessources, ValeursParDefaut)
{
  TParametresRessources p;
  const TypeNommagePartie& n = p.NommageParties();
  EXPECT_TRUE(n.FPrefixerAvecClasse && n.FPrefixerAvecMatiere && n.FPrefixerPartiesDblAvecClasse);
  EXPECT_EQ(n.FPrefixeStd, QStringLiteral("P#"));
  EXPECT_EQ(n.FSuffixePartiesDbl, QStringLiteral("P.#"));
  EXPECT_EQ(n.FNomPartieFille, QStringLiteral("Filles"));
  EXPECT_EQ(n.FNomPartieGarcon, QStringLiteral("Garçons"));
  EXPECT_EQ(n.FNomPartie1Tiers, QStringLiteral("1Tiers"));
  EXPECT_EQ(n.FNomPartie2Tiers, QStringLiteral("2Tiers"));
  EXPECT_EQ(n.FPartitionDedoublement, QStringLiteral("Dédoublement"));
  EXPECT_EQ(n.FPartitionUnTiersDeuxTiers, QStringLiteral("UnTiersDeuxTiers"));
  EXPECT_EQ(n.FPartitionGarconsFilles, QStringLiteral("Fille/Garçon"));
  EXPECT_EQ(n.FPartitionArbitraire, QStringLiteral("Partition"));
  EXPECT_EQ(p.NommageGroupes().PatternNom,
            (TypePatternNommageGroupe{G::eongClasse, G::eongCodeMatiere, G::eongSuff, G::eongNum123}));
  EXPECT_EQ(p.NommageGroupes().SuffixeNom, QStringLiteral("Gr."));
  EXPECT_EQ(p.QuotiteProfesseurParDefaut().FValeur, 0.75);
  EXPECT_EQ(p.QuotiteProfesseurParDefaut().DureeEnEntierArrondi(24), 18);

  // Back to the defaults without sending anything.
  TPersistanceParametresEnregistree persistance(&p);
  p.ModifierQuotiteProfesseurParDefaut(0.5);
  p.ModifierNommageGroupes({{G::eongVide, G::eongVide, G::eongVide, G::eongVide}, QStringLiteral("G")});
  persistance.Modifications.clear();
  p.InitialiserValeursParDefaut();
  AttendreMemeEtat(p, TParametresRessources());
  EXPECT_TRUE(persistance.Modifications.empty());
}

TEST(ParametresRessources, NommageDesGroupes)
{
  TParametresRessources p;
  TPersistanceParametresEnregistree persistance(&p);
  TypeNommageGroupe n = p.NommageGroupes();
  p.ModifierNommageGroupes(n);
  EXPECT_TRUE(persistance.Modifications.empty());

  n.SuffixeNom = QStringLiteral("Grp ");
  p.ModifierNommageGroupes(n);
  ASSERT_EQ(persistance.Modifications.size(), 1u);
  EXPECT_EQ(persistance.Modifications[0].Numero, 2);
  EXPECT_EQ(TexteValeurs(persistance.Modifications[0]), std::vector<std::string>{"SuffixeNom|String|Grp "});

  n.PatternNom = {G::eongNiveau, G::eongNumParClasse, G::eongVide, G::eongVide};
  p.ModifierNommageGroupes(n);
  EXPECT_EQ(TexteValeurs(persistance.Modifications[1]), std::vector<std::string>{"PatternNom|Cardinal|1793"}); // $0701
  // The default pattern travels as $06040302.
  n.PatternNom = TypeNommageGroupe::ParDefaut().PatternNom;
  p.ModifierNommageGroupes(n);
  EXPECT_EQ(TexteValeurs(persistance.Modifications[2]), std::vector<std::string>{"PatternNom|Cardinal|100926210"});
  EXPECT_EQ(persistance.AvantModifications, 3);

  // A received modification holding only the pattern keeps the suffix.
  p.AppliquerModification(2, Valeurs({TParametresBase::ParametreCardinal(QStringLiteral("PatternNom"), 0x07000605)}));
  EXPECT_EQ(p.NommageGroupes().PatternNom,
            (TypePatternNommageGroupe{G::eongNumABC, G::eongNum123, G::eongVide, G::eongNumParClasse}));
  EXPECT_EQ(p.NommageGroupes().SuffixeNom, QStringLiteral("Grp "));
}

TEST(ParametresRessources, NommageDesParties)
{
  TParametresRessources p;
  TPersistanceParametresEnregistree persistance(&p);
  TypeNommagePartie n = p.NommageParties();
  p.ModifierNommageParties(n);
  EXPECT_TRUE(persistance.Modifications.empty());
  EXPECT_EQ(persistance.AvantModifications, 0);

  // Every field changed: all thirteen names, in the record's order.
  n = {false, false, "a", "b", "c", "d", "e", "f", "g", "h", "i", false, "j"};
  p.ModifierNommageParties(n);
  ASSERT_EQ(persistance.Modifications.size(), 1u);
  EXPECT_EQ(persistance.Modifications[0].Numero, 1);
  EXPECT_EQ(TexteValeurs(persistance.Modifications[0]),
            (std::vector<std::string>{
                "PrefAvecClasse|Booleen|False", "PrefAvecMatiere|Booleen|False", "PrefStd|String|a",
                "NomPartFille|String|b", "NomPartGars|String|c", "NomPart1Tiers|String|d", "NomPart2Tiers|String|e",
                "PartitionDed|String|f", "PartitionUnTiers2Tiers|String|g", "PartitionGarsFilles|String|h",
                "PartitionArb|String|i", "PrefPartiesDblAvecClasse|Booleen|False", "PrefSuffPartiesDebl|String|j"}));
  EXPECT_EQ(p.NommageParties(), n);

  // Texts compare exactly.
  n.FNomPartieFille = QStringLiteral("B");
  n.FPrefixerAvecMatiere = true;
  p.ModifierNommageParties(n);
  EXPECT_EQ(TexteValeurs(persistance.Modifications[1]),
            (std::vector<std::string>{"PrefAvecMatiere|Booleen|True", "NomPartFille|String|B"}));

  // A received modification overwrites only the fields it holds.
  p.AppliquerModification(1, Valeurs({TParametresBase::ParametreString(QStringLiteral("PartitionArb"), "Z"),
                                      TParametresBase::ParametreBooleen(QStringLiteral("PrefAvecClasse"), true)}));
  n.FPartitionArbitraire = QStringLiteral("Z");
  n.FPrefixerAvecClasse = true;
  EXPECT_EQ(p.NommageParties(), n);
}

TEST(ParametresRessources, Quotite)
{
  TParametresRessources p;
  TPersistanceParametresEnregistree persistance(&p);
  p.ModifierQuotiteProfesseurParDefaut(0.75);
  EXPECT_TRUE(persistance.Modifications.empty());
  p.ModifierQuotiteProfesseurParDefaut(15.0 / 24);
  ASSERT_EQ(persistance.Modifications.size(), 1u);
  EXPECT_EQ(persistance.Modifications[0].Numero, 3);
  EXPECT_EQ(TexteValeurs(persistance.Modifications[0]), std::vector<std::string>{"|Real|0.625"});
  EXPECT_EQ(p.QuotiteProfesseurParDefaut().DureeEnEntierArrondi(24), 15);

  // Stored but not sent while the base applies received changes; nothing at all without a persistence.
  persistance.Locale = true;
  p.ModifierQuotiteProfesseurParDefaut(0.5);
  EXPECT_EQ(persistance.Modifications.size(), 1u);
  EXPECT_EQ(persistance.AvantModifications, 2);
  EXPECT_EQ(p.QuotiteProfesseurParDefaut().FValeur, 0.5);
  TParametresRessources seul;
  seul.ModifierQuotiteProfesseurParDefaut(0.25);
  EXPECT_EQ(seul.QuotiteProfesseurParDefaut().FValeur, 0.25);
}

TEST(ParametresRessources, RejouerSansEcho)
{
  TParametresRessources source, cible;
  TPersistanceParametresEnregistree envoyees(&source), recues(&cible);
  recues.Locale = true;
  TypeNommagePartie parties = source.NommageParties();
  parties.FNomPartie1Tiers = QStringLiteral("Tiers 1");
  parties.FPrefixerPartiesDblAvecClasse = false;
  source.ModifierNommageParties(parties);
  source.ModifierNommageGroupes({{G::eongNiveau, G::eongSuff, G::eongNumABC, G::eongVide}, QString()});
  source.ModifierQuotiteProfesseurParDefaut(20.0 / 24);
  parties.FSuffixePartiesDbl = QStringLiteral("Demi #");
  source.ModifierNommageParties(parties);
  ASSERT_EQ(envoyees.Modifications.size(), 4u);

  envoyees.Rejouer(cible);
  AttendreMemeEtat(source, cible);
  EXPECT_TRUE(recues.Modifications.empty());
  EXPECT_EQ(recues.AvantModifications, 4);
  cible.AppliquerModification(envoyees.Modifications[3].Numero, envoyees.Dictionnaire(3));
  EXPECT_EQ(recues.AvantModifications, 4);
}

TEST(ParametresRessources, ValeursRecuesRefusees)
{
  using P = TParametresBase;
  const data_test::TCasRefus cas[] = {
      {"inconnue 0", 0, {}, "Propriété 0 inconnue dans une modification des paramètres TParametresRessources"},
      {"inconnue 4", 4, {}, "Propriété 4 inconnue dans une modification des paramètres TParametresRessources"},
      {"element 8", 2, Valeurs({P::ParametreCardinal(QStringLiteral("PatternNom"), 0x06040308)}),
       "Valeur \"PatternNom\" hors limites dans la modification 2 des paramètres TParametresRessources"},
      {"element 255", 2, Valeurs({P::ParametreCardinal(QStringLiteral("PatternNom"), 0xFF040302)}),
       "Valeur \"PatternNom\" hors limites dans la modification 2 des paramètres TParametresRessources"},
      {"pattern de type", 2,
       Valeurs({P::ParametreString(QStringLiteral("PatternNom"), "1"),
                P::ParametreString(QStringLiteral("SuffixeNom"), "x")}),
       "Valeur \"PatternNom\" de type incorrect dans la modification 2 des paramètres TParametresRessources"},
      {"suffixe de type", 2,
       Valeurs({P::ParametreCardinal(QStringLiteral("PatternNom"), 0x06040302),
                P::ParametreBooleen(QStringLiteral("SuffixeNom"), true)}),
       "Valeur \"SuffixeNom\" de type incorrect dans la modification 2 des paramètres TParametresRessources"},
      {"texte de type", 1,
       Valeurs({P::ParametreString(QStringLiteral("NomPartFille"), "F"),
                P::ParametreBooleen(QStringLiteral("PrefStd"), true)}),
       "Valeur \"PrefStd\" de type incorrect dans la modification 1 des paramètres TParametresRessources"},
      {"booleen de type", 1, Valeurs({P::ParametreString(QStringLiteral("PrefAvecClasse"), "True")}),
       "Valeur \"PrefAvecClasse\" de type incorrect dans la modification 1 des paramètres TParametresRessources"},
      {"quotite absente", 3, {}, "Valeur \"\" absente de la modification 3 des paramètres TParametresRessources"},
      {"quotite NaN", 3, Valeurs({P::ParametreReal(QString(), std::nan(""))}),
       "Valeur \"\" hors limites dans la modification 3 des paramètres TParametresRessources"},
      {"quotite de type", 3, Valeurs({P::ParametreCardinal(QString(), 18)}),
       "Valeur \"\" de type incorrect dans la modification 3 des paramètres TParametresRessources"},
  };
  TParametresRessources p;
  for (const auto& c : cas) data_test::VerifierRefus(c, p, [](const TParametresRessources& x) { return Etat(x); });
  AttendreMemeEtat(p, TParametresRessources());

  // Names the block does not know are left aside.
  TPersistanceParametresEnregistree persistance(&p);
  p.AppliquerModification(2, Valeurs({P::ParametreBooleen(QStringLiteral("Autre"), true)}));
  EXPECT_TRUE(persistance.Modifications.empty());
}
