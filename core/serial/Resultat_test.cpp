#include "core/object/Modules.h"
#include "core/serial/Resultat.h"
#include <gtest/gtest.h>

using namespace kol;

namespace {
IPtr<IErreur> Erreur(const char* texte)
{
  return IPtr<IErreur>(Nouveau<TErreur>(QString::fromUtf8(texte)));
}

QStringList Messages(const std::vector<IPtr<IResultat>>& l)
{
  QStringList r;
  for (const auto& e : l) r << e->Message();
  return r;
}
} // namespace

TEST(Resultat, SousResultatsEnProfondeur)
{
  IPtr<IErreur> racine = Erreur("racine");
  IPtr<IErreur> a = Erreur("a"), b = Erreur("b"), a1 = Erreur("a1");
  a->AjouterSousResultat(a1.identite());
  racine->AjouterSousResultat(a.identite());
  b->AjouterAuResultat(racine.get());
  racine->AjouterSousResultat(nullptr);
  EXPECT_EQ(racine->NombreSousResultats(), 2);
  EXPECT_EQ(Messages(racine->SousResultats()), (QStringList{"a", "b"}));
  EXPECT_EQ(Messages(racine->TousLesSousResultats()), (QStringList{"a", "a1", "b"}));
  racine->AjouterSousResultat(racine.identite()); // itself: ignored
  EXPECT_EQ(racine->NombreSousResultats(), 2);
}

TEST(Resultat, RegrouperLesErreurs)
{
  IPtr<IErreur> parent;
  for (const char* m : {"e1", "e2", "e3"}) Erreur(m)->AjouterAErreur(parent, QString::fromUtf8("Opération") + m);
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->Message(), QStringLiteral("Opératione1"));
  EXPECT_EQ(Messages(parent->SousResultats()), (QStringList{"e1", "e2", "e3"}));
}

TEST(Resultat, GenresEtLever)
{
  IPtr<IResultat> simple(Nouveau<TResultat>());
  EXPECT_FALSE(simple->EstErreur());
  EXPECT_EQ(simple->Message(), QString());
  IPtr<IResultat> annulation(Nouveau<TErreurAnnulation>(QStringLiteral("Annulé")));
  EXPECT_TRUE(annulation->EstErreur());
  EXPECT_TRUE(annulation->EstAnnulation());
  try {
    annulation->Lever();
  } catch (const EResultatAnnulation& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Annulé"));
    EXPECT_EQ(const_cast<EResultatAnnulation&>(e).GetResultat(), annulation);
  }
  IPtr<IResultat> erreur = Erreur("échec");
  try {
    erreur->Lever();
  } catch (EResultatAnnulation&) {
    FAIL();
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("échec"));
    // Reached through the interface of a caught exception.
    auto avec = Supports<IExceptionAvecResultat>(e.AsIInterface());
    ASSERT_TRUE(avec);
    EXPECT_EQ(avec->GetResultat(), erreur);
    IPtr<IResultat> parent = Erreur("parent");
    e.AjouterResultatParent(parent);
    EXPECT_EQ(e.Message(), QStringLiteral("parent"));
    EXPECT_EQ(parent->SousResultats().front(), erreur);
  }
  EResultat sans(IPtr<IResultat>{});
  EXPECT_EQ(sans.Message(), QString());
  EXPECT_FALSE(sans.GetResultat());
  IPtr<IResultatAvecTitre> titre =
      Supports<IResultatAvecTitre>(IPtr<IInterface>(Nouveau<TResultatAvecTitre>()->AsIInterface()));
  ASSERT_TRUE(titre);
  EXPECT_EQ(titre->Titre(), QString());
}

TEST(Resultat, ClassesDeclareesAuDemarrage)
{
  // Through the module table (another test may have finalised the registry since start-up).
  const TModule* module = nullptr;
  for (const TModule& m : ModulesCore())
    if (QLatin1String(m.Nom) == QLatin1String("Resultat")) module = &m;
  ASSERT_NE(module, nullptr);
  module->Initialiser();
  for (const char* nom : {"TRESULTAT", "TRESULTATAVECTITRE", "TERREUR_", "TERREUR", "TERREURANNULATION",
                          "EEXCEPTIONSERIALISABLE", "ERESULTAT", "ERESULTATANNULATION"}) {
    IPtr<IMetaInfo> m = TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(nom));
    EXPECT_TRUE(Supports<IInstanciateur>(m)) << nom;
  }
}
