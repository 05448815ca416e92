// The classes, parts and groups of the demo schools: their counts, groups across classes, every reference valid, and
// one seed giving one structure.
#include "server/demo/StructureDemo.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/TableBri_Partition.h"
#include "data/tables/TableBri_RelationGroupeComposante.h"
#include "server/demo/EcoleDemo.h"
#include "server/testing/LyceeDemoPartage.h"
#include <gtest/gtest.h>

namespace kol::demo {

namespace {

// Each group's names and components, in number order.
QStringList Structure(TBaseXiKol& ABase)
{
  QStringList r;
  const TXiGroupe& groupes = *ABase.XiGroupe;
  for (uint32_t g : groupes.ListeNumeros()) {
    const TypeGroupe* x = groupes.EnregistrementType(g);
    QString s = x->NomKOLVANE + u'|' + x->NomZRT;
    for (const TypeGenreRessourceEtNumero& c : ABase.XiRelationGroupeComposante->ComposantesDuGroupe(g))
      s += QStringLiteral("|%1:%2").arg(int(c.Genre)).arg(c.Numero);
    r << s;
  }
  return r;
}

TEST(StructureDemo, ClassesPartiesEtGroupes)
{
  for (TypeEcoleDemo ecole : {TypeEcoleDemo::Minimale, TypeEcoleDemo::Lycee}) {
    SCOPED_TRACE(NomEcoleDemo(ecole).toStdString());
    const std::unique_ptr<TBaseXiKol> propre = ecole == TypeEcoleDemo::Lycee ? nullptr : CreerEcoleDemo(ecole, 2026);
    TBaseXiKol* base = propre ? propre.get() : &LyceeDemoPartage();
    const TypeEffectifsDemo& effectifs = EffectifsDemo(ecole);
    EXPECT_EQ(base->XiClasse->NombreClasses(), effectifs.Classes);
    EXPECT_EQ(base->XiGroupe->NombreGroupes(), effectifs.Groupes);
    ASSERT_NE(base->XiClasse->ClasseVide(), 0u);
    ASSERT_NE(base->XiPartieDeClasse->PartieVide(), 0u);
    ASSERT_NE(base->XiGroupe->GroupeVide(), 0u);
    EXPECT_EQ(base->XiPartition->NombreArticles(), uint32_t(2 * effectifs.Classes));
    int32_t aCheval = 0;
    for (uint32_t g : base->XiGroupe->ListeNumeros()) {
      if (g == base->XiGroupe->GroupeVide()) continue;
      EXPECT_FALSE(base->XiRelationGroupeComposante->ComposantesDuGroupe(g).Count() == 0) << g;
      aCheval += base->XiRelationGroupeComposante->ClassesDuGroupe(g).size() > 1;
    }
    EXPECT_GT(aCheval, effectifs.Groupes / 2);
    for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
             base->XiPartition, base->XiPartieDeClasse, base->XiGroupe, base->XiRelationGroupeComposante})
      for (uint32_t n : t->ListeNumeros()) EXPECT_TRUE(t->ReferencesValides(n)) << t->ClassName().toStdString() << n;
  }
}

TEST(StructureDemo, UneGraineUneStructure)
{
  const auto a = CreerEcoleDemo(TypeEcoleDemo::Minimale, 7), b = CreerEcoleDemo(TypeEcoleDemo::Minimale, 7),
             c = CreerEcoleDemo(TypeEcoleDemo::Minimale, 8);
  EXPECT_EQ(Structure(*a), Structure(*b));
  EXPECT_NE(Structure(*a), Structure(*c));
}

} // namespace

} // namespace kol::demo
