// The guardians and pupil files of the demo schools.
#include "core/text/Utilitaires.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/schoollife/TableBri_Dossier.h"
#include "data/tables/schoollife/TableBri_RelationEleveResponsable.h"
#include "data/tables/schoollife/TableBri_Responsable.h"
#include "server/demo/EcoleDemo.h"
#include "server/testing/LyceeDemoPartage.h"
#include <gtest/gtest.h>

namespace kol::demo {

namespace {

// Every pupil with a first legal guardian and at most a second, brothers and sisters sharing theirs, and each
// guardian found again by its name typed without accents.
TEST(ResponsablesDemo, FamillesEtDossiers)
{
  for (TypeEcoleDemo e : {TypeEcoleDemo::Minimale, TypeEcoleDemo::Lycee}) {
    SCOPED_TRACE(NomEcoleDemo(e).toStdString());
    const std::unique_ptr<TBaseXiKol> propre = e == TypeEcoleDemo::Lycee ? nullptr : CreerEcoleDemo(e, 3);
    TBaseXiKol* base = propre ? propre.get() : &LyceeDemoPartage();
    TXiResponsable& responsables = *base->XiResponsable;
    TXiRelationEleveResponsable& relations = *base->XiRelationEleveResponsable;
    const int32_t eleves = EffectifsDemo(e).Eleves;
    if (e == TypeEcoleDemo::Lycee) {
      EXPECT_GE(responsables.NombreArticles(), 3600u);
      EXPECT_LE(responsables.NombreArticles(), 4400u);
    }
    EXPECT_EQ(base->XiDossier->NombreArticles(), uint32_t(eleves / 8));
    int32_t fratries = 0;
    for (uint32_t n : base->XiEleve->ListeNumeros()) {
      ASSERT_NE(relations.PremierResponsableLegal(n), 0u) << n;
      EXPECT_LE(relations.ResponsablesDeLEleve(n).size(), 2u);
    }
    for (uint32_t r : responsables.ListeNumeros()) {
      if (relations.NombreDElevesDuResponsable(r) > 1) ++fratries;
      const TypeResponsable& x = *responsables.EnregistrementType(r);
      const QString nom = ConvertirEncodage(x.Nom, TEncoding::ASCII()).toUpper();
      const QString prenoms = ConvertirEncodage(x.Prenoms, TEncoding::ASCII());
      // a letter that US-ASCII cannot hold even without its accent ("Œ", "Ø") becomes "?": no longer the name
      if (nom.contains(u'?') || prenoms.contains(u'?')) continue;
      const std::vector<uint32_t> trouves =
          responsables.ResponsablesParNomPrenomsCivilite(nom, prenoms, x.NumeroCivilite, true);
      EXPECT_NE(std::find(trouves.begin(), trouves.end(), r), trouves.end()) << x.Nom.toStdString();
    }
    // a small school may draw no two pupils of one surname
    if (e == TypeEcoleDemo::Lycee) {
      EXPECT_GT(fratries, 0);
    }
  }
}

} // namespace

} // namespace kol::demo
