#include "data/tables/TableBri_FonctionProf.h"
#include "data/tables/TableBri_Grade.h"
#include "data/tables/TableBri_ModaliteAffectation.h"
#include "data/tables/TableBri_ModaliteService.h"
#include "data/tables/TableBri_NatureSupport.h"
#include "data/tables/TableBri_Statut.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>
#include <functional>

namespace kol::data_test {
namespace {

// One list of the teachers' reference lists whose built-in articles are kept by their origin: a user's label, a
// built-in one, a second built-in of the same origin, a homonym, and the table's own test of a built-in number.
struct Liste {
  const char* nom;
  std::function<void()> essayer;
};

template <class TTable, class E>
void EssayerListe(E APredefini, const std::function<bool(TTable&, uint32_t)>& AEstPredefini)
{
  using T = typename TTable::TypeEnregistrement;
  TTable t;
  T u;
  u.Libelle = "Contractuel";
  const uint32_t utilisateur = t.CreerArticle(u);
  T p;
  p.Libelle = "Prédéfini";
  p.OrigineCreation = APredefini;
  const uint32_t predefini = t.CreerArticle(p);
  p.Libelle = "Autre";
  EXPECT_THROW(t.CreerArticle(p), EExceptionCreationImpossible);
  u.Ident = 0;
  EXPECT_THROW(t.CreerArticle(u), EExceptionCreationImpossible);

  EXPECT_FALSE(t.ArticleModifiable(predefini));
  EXPECT_FALSE(t.ArticleSupprimable(predefini));
  EXPECT_TRUE(t.ArticleModifiable(utilisateur));
  EXPECT_TRUE(t.ArticleSupprimable(utilisateur));
  EXPECT_TRUE(t.ArticleModifiable(9));
  EXPECT_TRUE(t.ArticleSupprimable(0));
  EXPECT_TRUE(AEstPredefini(t, predefini));
  EXPECT_FALSE(AEstPredefini(t, utilisateur));
  EXPECT_FALSE(AEstPredefini(t, 9));
  EXPECT_EQ(t.ArticleDOrigine(APredefini), predefini);
  EXPECT_EQ(t.TriLibelle->ListeNumeros(), (std::vector<uint32_t>{utilisateur, predefini}));
  if constexpr (requires { t.NumeroParLibelle(QString()); }) {
    EXPECT_EQ(t.NumeroParLibelle("Prédéfini"), predefini);
    EXPECT_EQ(t.NumeroParLibelle("Titulaire"), 0u);
  }
}

TEST(ListesProfesseurs, ArticlesPredefinis)
{
  const std::vector<Liste> listes = {
      {"grades",
       [] {
         EssayerListe<TXiGrade>(TypeOrigineCreationGrade::OCG_Pre_AE,
                                [](TXiGrade& t, uint32_t n) { return t.EstGradePredefini(n); });
       }},
      {"statuts",
       [] {
         EssayerListe<TXiStatut>(
             TypeOrigineCreationStatutProfesseur::OCST_Pre_Provisoire, [](TXiStatut& t, uint32_t n) {
               return t.StatutPredefini(TypeOrigineCreationStatutProfesseur::OCST_Pre_Provisoire) == n;
             });
       }},
      {"modalites d'affectation",
       [] {
         EssayerListe<TXiModaliteAffectation>(
             TypeOrigineCreationModaliteAffectation::OCMA_Pre_Remplacement,
             [](TXiModaliteAffectation& t, uint32_t n) { return t.EstModaliteAffectationPredefinie(n); });
       }},
      {"modalites de service",
       [] {
         EssayerListe<TXiModaliteService>(
             TypeOrigineCreationModaliteService::OCMS_Pre_MiTemps,
             [](TXiModaliteService& t, uint32_t n) { return t.EstModaliteServicePredefinie(n); });
       }},
      {"natures de support",
       [] {
         EssayerListe<TXiNatureSupport>(
             TypeOrigineCreationNatureSupport::OCNS_Pre_SNB,
             [](TXiNatureSupport& t, uint32_t n) { return t.EstNatureSupportPredefinie(n); });
       }},
  };
  for (const Liste& l : listes) {
    SCOPED_TRACE(l.nom);
    l.essayer();
  }
}

TEST(ListesProfesseurs, StatutsPredefinis)
{
  using enum TypeOrigineCreationStatutProfesseur;
  TXiStatut t;
  EXPECT_EQ(t.StatutDefinitif(), 0u);
  TypeStatut s;
  s.Libelle = "Stagiaire";
  s.Statut = TypeStatutProfesseur::STP_Aucun;
  const uint32_t stagiaire = t.CreerArticle(s);
  s.Libelle = "Titulaire";
  s.OrigineCreation = OCST_Pre_Definitif;
  s.Statut = TypeStatutProfesseur::STP_Definitif;
  const uint32_t titulaire = t.CreerArticle(s);
  s.Libelle = "Provisoire";
  s.OrigineCreation = OCST_Pre_Provisoire;
  s.Statut = TypeStatutProfesseur::STP_Provisoire;
  const uint32_t provisoire = t.CreerArticle(s);
  EXPECT_EQ(t.StatutDefinitif(), titulaire);
  EXPECT_EQ(t.StatutPredefini(OCST_Pre_Provisoire), provisoire);
  EXPECT_EQ(t.StatutPredefini(OCST_Utilisateur), 0u);
  EXPECT_EQ(t.StatutPredefini(TypeOrigineCreationStatutProfesseur(3)), 0u);
  // the built-in statuses first, the latest origin first
  EXPECT_EQ(t.TriOrigineLibelle->ListeNumeros(), (std::vector<uint32_t>{titulaire, provisoire, stagiaire}));
  EXPECT_EQ(t.TriOrigineStatut->ListeNumeros(), (std::vector<uint32_t>{titulaire, provisoire, stagiaire}));
  TypeStatut nouveau;
  nouveau.Statut = TypeStatutProfesseur::STP_Aucun;
  t.InitialiserEnregistrement(&nouveau);
  EXPECT_EQ(nouveau.Statut, TypeStatutProfesseur::STP_Definitif);
  EXPECT_EQ(nouveau.OrigineCreation, OCST_Utilisateur);
}

// The protected functions follow the table's transactions and its emptying; the origin alone protects nothing.
TEST(ListesProfesseurs, FonctionsProtegees)
{
  using enum TypeOrigineCreationFonctionProf;
  TXiFonctionProf t;
  TypeFonctionProf f;
  f.Libelle = "Enseignement";
  f.OrigineCreation = OCFP_Pre_Enseignement;
  const uint32_t enseignement = t.CreerArticle(f);
  f.Libelle = "Documentation";
  f.OrigineCreation = OCFP_Pre_Documentation;
  const uint32_t documentation = t.CreerArticle(f);
  f.Libelle = "Laboratoire";
  f.OrigineCreation = OCFP_Utilisateur;
  const uint32_t laboratoire = t.CreerArticle(f);
  EXPECT_TRUE(t.ArticleModifiable(enseignement));

  TGestionnaireArticlesInitiauxFonctionProf(&t).GererArticlesStandards(true);
  for (uint32_t n : {enseignement, documentation}) {
    EXPECT_FALSE(t.ArticleModifiable(n));
    EXPECT_FALSE(t.ArticleSupprimable(n));
  }
  EXPECT_TRUE(t.ArticleSupprimable(laboratoire));

  t.InitTransaction();
  t.ProtegerFonction(laboratoire);
  EXPECT_FALSE(t.ArticleModifiable(laboratoire));
  t.Rollback();
  EXPECT_TRUE(t.ArticleModifiable(laboratoire));
  t.InitTransaction();
  t.ProtegerFonction(laboratoire);
  t.Commit();
  EXPECT_FALSE(t.ArticleModifiable(laboratoire));

  t.Vider();
  t.CreerArticle(f);
  EXPECT_TRUE(t.ArticleModifiable(1));
}

} // namespace
} // namespace kol::data_test
