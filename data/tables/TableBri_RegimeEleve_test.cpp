#include "data/tables/TableBri_CompagnieAssurance.h"
#include "data/tables/TableBri_MotifDeSortie.h"
#include "data/tables/TableBri_Provenance.h"
#include "data/tables/TableBri_RegimeEleve.h"
#include "data/tables/TableBri_RegimeSortie.h"
#include "data/tables/TableBri_StatutEleve.h"
#include <gtest/gtest.h>
#include <functional>

namespace kol::data_test {

namespace {

// The long label is the key, the ministry code is shared, the short label is not looked at.
template <class X>
void VerifierListeParLibelleLong()
{
  X table;
  typename X::TypeEnregistrement a, b;
  a.LibelleLong = "Demi-pensionnaire";
  a.LibelleCourt = "DP";
  a.CodeSconet = "2";
  b = a;
  b.LibelleLong = "Demi-pensionnaire 4 jours";
  const uint32_t na = table.CreerArticle(a);
  const uint32_t nb = table.CreerArticle(b);
  EXPECT_NE(na, 0u);
  EXPECT_NE(nb, 0u);
  auto c = a;
  c.Ident = 0;
  c.CodeSconet = "9";
  EXPECT_THROW(table.CreerArticle(c), EExceptionCreationImpossible);
  EXPECT_EQ(table.NumeroParLibelle("Demi-pensionnaire"), na);
  EXPECT_EQ(table.NumeroParLibelle("DP"), 0u);
  EXPECT_EQ(table.NumeroParLibelle(""), 0u);
  EXPECT_EQ(table.TriCodeSconet->ListeNumeros().size(), 2u);
}

} // namespace

TEST(ListesEleve, LibelleLongUniqueCodeSconetPartage)
{
  {
    SCOPED_TRACE("regimes");
    VerifierListeParLibelleLong<TXiRegimeEleve>();
  }
  {
    SCOPED_TRACE("statuts");
    VerifierListeParLibelleLong<TXiStatutEleve>();
  }
  {
    SCOPED_TRACE("provenances");
    VerifierListeParLibelleLong<TXiProvenance>();
  }
  {
    SCOPED_TRACE("motifs de sortie");
    VerifierListeParLibelleLong<TXiMotifDeSortie>();
  }
  TXiCompagnieAssurance compagnies;
  compagnies.CreerArticle(TypeCompagnieAssurance{0, "MAE"});
  EXPECT_THROW(compagnies.CreerArticle(TypeCompagnieAssurance{0, "MAE"}), EExceptionCreationImpossible);
}

TEST(ListesEleve, RepasEtInternat)
{
  TXiRegimeEleve regimes;
  TypeRegimeEleve r;
  r.LibelleLong = "Demi-pensionnaire";
  r.GenreRegime = {TypeGenreRepasEleve::RepasMidi};
  const uint32_t dp = regimes.CreerArticle(r);
  r = {};
  r.LibelleLong = "Interne";
  r.GenreRegime = {TypeGenreRepasEleve::RepasMidi, TypeGenreRepasEleve::RepasSoir};
  r.Internat = true;
  const uint32_t interne = regimes.CreerArticle(r);
  r = {};
  const uint32_t sansLibelle = regimes.CreerArticle(r);
  struct Cas {
    const char* nom;
    uint32_t regime;
    bool midi, soir, internat;
  };
  for (const Cas& k : {Cas{"demi-pension", dp, true, false, false}, Cas{"internat", interne, true, true, true},
                       Cas{"externe", sansLibelle, false, false, false}, Cas{"zero", 0, false, false, false},
                       Cas{"absent", 99, false, false, false}}) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(regimes.AvecRepasMidi(k.regime), k.midi);
    EXPECT_EQ(regimes.AvecRepasSoir(k.regime), k.soir);
    EXPECT_EQ(regimes.EstInternat(k.regime), k.internat);
  }
  EXPECT_EQ(regimes.NumeroRegimeSansLibelle(), sansLibelle);
  std::vector<uint32_t> liste;
  regimes.RegimesParLibelle(liste);
  EXPECT_EQ(liste, (std::vector<uint32_t>{sansLibelle, dp, interne}));
}

TEST(ListesEleve, RegimeDeSortieReserve)
{
  TXiRegimeSortie regimes;
  const uint32_t libre = regimes.CreerArticle(TypeRegimeSortie{0, "L", "Sortie libre"});
  // a downloaded base without the empty regime: nothing created, nothing protected
  TGestionnaireArticlesInitiauxRegimeSortie(&regimes).GererArticlesFixes(true);
  EXPECT_EQ(regimes.RegimeSortieParDefaut(), 0u);
  EXPECT_EQ(regimes.NombreArticles(), 1u);
  TGestionnaireArticlesInitiauxRegimeSortie(&regimes).GererArticlesFixes(false);
  const uint32_t vide = regimes.RegimeSortieParDefaut();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(regimes.NumeroParCode(""), vide);
  EXPECT_FALSE(regimes.ArticleModifiable(vide));
  EXPECT_FALSE(regimes.ArticleSupprimable(vide));
  EXPECT_TRUE(regimes.ArticleSupprimable(libre));
  EXPECT_THROW(regimes.CreerArticle(TypeRegimeSortie{0, "L", "autre"}), EExceptionCreationImpossible);
  // found again, not made twice
  TGestionnaireArticlesInitiauxRegimeSortie(&regimes).GererArticlesFixes(false);
  EXPECT_EQ(regimes.RegimeSortieParDefaut(), vide);
  EXPECT_EQ(regimes.NombreArticles(), 2u);
  regimes.Vider();
  EXPECT_EQ(regimes.RegimeSortieParDefaut(), 0u);
}

} // namespace kol::data_test
