#include "data/parameters/ParametresPropriete.h"
#include "core/object/Sources.h"
#include "data/testing/CycleParametres.h"
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace kol {
namespace {

using data_test::Date;
using data_test::TCasModification;
using data_test::TexteValeurs;
using data_test::TPersistanceParametresEnregistree;
using data_test::Valeurs;
using P = TParametresBase;

TEST(ParametresPropriete, Initialiser)
{
  DefinirSourceAleatoire([](void* d, size_t n) { std::memset(d, 0xFF, n); });
  auto retablir = qScopeGuard([] { DefinirSourceAleatoire({}); });
  TParametresPropriete p;
  TPersistanceParametresEnregistree persistance(&p);
  p.ModifierNomBaseKolvane(QStringLiteral("Lycée"));
  p.SetTypeLecteur(3);
  persistance.Modifications.clear();
  p.InitialiserValeursParDefaut();
  // 0xFFFFFFFF drawn: the identifier stays below 65535
  EXPECT_EQ(p.IdentificateurBase(), 0xFFFFFFFFu % 65535);
  EXPECT_LE(p.IdentificateurBase(), 65534u);
  EXPECT_TRUE(p.NomBaseKolvane().isEmpty());
  EXPECT_EQ(p.InfosSupportBase().TypeLecteur, 0);
  EXPECT_TRUE(persistance.Modifications.empty());
}

TEST(ParametresPropriete, Modifications)
{
  const TCasModification<TParametresPropriete> cas[] = {
      {"identificateur", [](TParametresPropriete& p) { p.ModifierIdentificateurBase(1234); }, 0, {""}},
      {"proprietaire", [](TParametresPropriete& p) { p.ModifierNumeroProfesseurProprietaire(8); }, 1, {""}},
      {"nom", [](TParametresPropriete& p) { p.ModifierNomBaseKolvane(QStringLiteral("Base")); }, 3, {""}},
      {"sms", [](TParametresPropriete& p) { p.ModifierDateDerniereMAJSMS(Date(2011, 3, 4)); }, 5, {""}},
  };
  const std::vector<std::string> valeurs[] = {
      {"|Cardinal|1234"}, {"|Cardinal|8"}, {"|String|Base"}, {"|DateTime|40606"}};
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    TParametresPropriete a, b;
    const auto m = data_test::VerifierCycle(cas[i], a, b, [](const auto& x) { return data_test::Etat(x); });
    EXPECT_EQ(TexteValeurs(m), valeurs[i]) << cas[i].Nom;
  }
}

TEST(ParametresPropriete, NotificationDeLIdentificateur)
{
  TParametresPropriete p;
  data_test::TPublisherEnregistre publisher;
  p.SetPublisher(&publisher);
  p.ModifierIdentificateurBase(p.IdentificateurBase());
  EXPECT_TRUE(publisher.Chemins.isEmpty());
  // Without persistence nothing is sent, the notice still goes out.
  p.ModifierIdentificateurBase(p.IdentificateurBase() + 1);
  ASSERT_EQ(publisher.Chemins.size(), 1);
  EXPECT_TRUE(publisher.Chemins[0].endsWith(QStringLiteral("PARIDENTIFICATEUR"))) << publisher.Chemins[0].toStdString();
  p.ModifierNomBaseKolvane(QStringLiteral("x"));
  EXPECT_EQ(publisher.Chemins.size(), 1);
}

TEST(ParametresPropriete, DatesEtEcrituresNonEnvoyees)
{
  TParametresPropriete p;
  TPersistanceParametresEnregistree persistance(&p);
  p.ModifierDateDerniereModification(Date(2012, 1, 2));
  EXPECT_EQ(persistance.AvantModifications, 1);
  p.ModifierDateDerniereModification(Date(2012, 1, 2));
  EXPECT_EQ(persistance.AvantModifications, 1);
  p.ModifierDateCNIL(Date(2010, 5, 6));
  p.ModifierDateReceptCNIL(Date(2010, 6, 7));
  EXPECT_EQ(persistance.AvantModifications, 1);
  EXPECT_EQ(p.DateCNIL(), Date(2010, 5, 6));
  EXPECT_EQ(p.DateReceptCNIL(), Date(2010, 6, 7));
  p.SetCarteIdentiteBase(QStringLiteral("<carte/>"));
  p.SetCarteIdentiteBase(QStringLiteral("<carte/>"));
  EXPECT_EQ(persistance.AvantModifications, 2);
  p.SetInfosOrigineClientServeur({true, false, {QStringLiteral("0750001A"), 2011, 3}});
  p.SetVersionCreation(TypeVersion::Creer({21, 0, 0, 15}));
  EXPECT_TRUE(persistance.Modifications.empty());
  EXPECT_EQ(p.InfosOrigineClientServeur().FInfosEtablissementSconet.FAnneeScolaireSconet, 2011);

  // Received, each lands on its own date; 6 is left aside.
  TParametresPropriete recu;
  recu.AppliquerModification(4, Valeurs({P::ParametreDateTime(QString(), Date(2013, 1, 1))}));
  recu.AppliquerModification(7, Valeurs({P::ParametreDateTime(QString(), Date(2009, 1, 1))}));
  recu.AppliquerModification(8, Valeurs({P::ParametreDateTime(QString(), Date(2009, 2, 1))}));
  recu.AppliquerModification(6, {});
  EXPECT_EQ(recu.DateDerniereModification(), Date(2013, 1, 1));
  EXPECT_EQ(recu.DateCNIL(), Date(2009, 1, 1));
  EXPECT_EQ(recu.DateReceptCNIL(), Date(2009, 2, 1));
}

TEST(ParametresPropriete, ValeursRecuesRefusees)
{
  const data_test::TCasRefus cas[] = {
      {"inconnue 2", 2, {}, "Propriété 2 inconnue dans une modification des paramètres TParametresPropriete"},
      {"inconnue 9", 9, {}, "Propriété 9 inconnue dans une modification des paramètres TParametresPropriete"},
      {"identificateur absent", 0, {}, "Valeur \"\" absente de la modification 0 des paramètres TParametresPropriete"},
      {"nom de type", 3, Valeurs({P::ParametreCardinal(QString(), 3)}),
       "Valeur \"\" de type incorrect dans la modification 3 des paramètres TParametresPropriete"},
      {"date NaN", 7, Valeurs({P::ParametreDateTime(QString(), TDateTime(std::nan("")))}),
       "Valeur \"\" hors limites dans la modification 7 des paramètres TParametresPropriete"},
  };
  TParametresPropriete p;
  for (const auto& c : cas) data_test::VerifierRefus(c, p, [](const auto& x) { return data_test::Etat(x); });
}

} // namespace
} // namespace kol
