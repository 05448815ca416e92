#include "data/base/BaseXiBri.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_ExamenScolaire.h"
#include "data/tables/TableBri_Filiere.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_RegimeSortie.h"
#include <gtest/gtest.h>

namespace kol::data_test {

// Each row: whether the base was downloaded; the built-in exams, streams and levels and the reserved exit regime
// are made on a new base only.
TEST(ArticlesInitiauxStructure, CreesSurUneBaseNeuveSeulement)
{
  for (const bool telechargee : {false, true}) {
    SCOPED_TRACE(telechargee);
    const auto base = TBaseXi::Creer<TBaseXiKol>(0);
    base->GererArticlesInitiaux(nullptr, telechargee);
    const uint32_t attendus = telechargee ? 0 : 1;
    EXPECT_EQ(base->XiExamenScolaire->NombreArticles(), 20 * attendus);
    EXPECT_EQ(base->XiFiliere->NombreArticles(), 40 * attendus);
    EXPECT_EQ(base->XiNiveau->NombreArticles(), 7 * attendus);
    EXPECT_EQ(base->XiRegimeSortie->NombreArticles(), attendus);
    EXPECT_EQ(base->XiRegimeSortie->RegimeSortieParDefaut() != 0, !telechargee);
    EXPECT_EQ(base->XiNiveau->NiveauDeNomDeClasse("TS") != 0, !telechargee);
    if (telechargee) continue;
    const uint32_t spa =
        base->XiExamenScolaire->NumeroExamenPredefini(TypeOrigineCreationExamenScolaire::OCES_Pre_BrevetSPA);
    EXPECT_FALSE(base->XiExamenScolaire->ArticleSupprimable(spa));
    QString libelle;
    base->XiNiveau->LibelleNiveau(base->XiNiveau->Numero3eme(), true, libelle);
    EXPECT_EQ(libelle, "3EME (4)");
    // a second pass finds them and makes no other
    base->GererArticlesInitiaux(nullptr, false);
    EXPECT_EQ(base->XiFiliere->NombreArticles(), 40u);
    EXPECT_EQ(base->XiNiveau->NombreArticles(), 7u);
  }
}

// Each resource kind has its table.
TEST(ArticlesInitiauxStructure, TableDeGenreRessource)
{
  const auto base = TBaseXi::Creer<TBaseXiKol>(0);
  const std::pair<TypeGenreRessource, const char*> cas[] = {{TypeGenreRessource::Professeur, "TXiProfesseur"},
                                                            {TypeGenreRessource::Groupe, "TXiGroupe"},
                                                            {TypeGenreRessource::Classe, "TXiClasse"},
                                                            {TypeGenreRessource::PartieDivision, "TXiPartieDeClasse"},
                                                            {TypeGenreRessource::Salle, "TXiSalle"}};
  for (const auto& [g, attendu] : cas) {
    SCOPED_TRACE(NomValeur(g));
    const TXiClientServeur_* t = base->TableDeGenreRessource(g);
    EXPECT_EQ(t ? t->ClassName() : QString(), attendu);
  }
}

} // namespace kol::data_test
