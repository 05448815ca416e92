#include "core/object/OptionsLibrairies.h"
#include "core/xi/XiTestFixture.h"
#include <gtest/gtest.h>

namespace kol::xi_test {
namespace {

TEST(Index, NonUniqueDonneLOrdreDesNumerosAEgaliteDeCle)
{
  TXiFiche t;
  for (int i = 1; i <= 3; ++i) t.Creer(Fiche(i, 7));
  // keys made equal in the order 3, 1, 2: the read still gives 1, 2, 3
  t.Creer(Fiche(10, 1));
  EXPECT_EQ(t.FIndexGroupe->ListeNumeros(), (std::vector<uint32_t>{4, 1, 2, 3}));
  t.Modifier(3, Fiche(3, 0));
  t.Modifier(1, Fiche(1, 0));
  t.Modifier(2, Fiche(2, 0));
  EXPECT_EQ(t.FIndexGroupe->ListeNumeros(), (std::vector<uint32_t>{1, 2, 3, 4}));
}

TEST(Index, FiltreSurBooleen)
{
  struct TXiInverse : TXiC<TypeFiche> {
    TXiInverse() { FInactifs = DeclarerIndexFiltre({"Rang"}, "!Actif", true); }
    TIndexComparaison<TypeFiche>* FInactifs;
  };
  TXiFiche t;
  TXiInverse inv;
  for (auto* x : std::initializer_list<TXi*>{&t, &inv}) {
    x->Creer(&static_cast<const TypeFiche&>(Fiche(3, 0, true)));
    x->Creer(&static_cast<const TypeFiche&>(Fiche(1, 0, false)));
    x->Creer(&static_cast<const TypeFiche&>(Fiche(2, 0, true)));
  }
  EXPECT_EQ(t.FIndexActifs->ListeNumeros(), (std::vector<uint32_t>{3, 1}));
  EXPECT_EQ(inv.FInactifs->ListeNumeros(), (std::vector<uint32_t>{2}));
  // switching the field moves the article in or out
  t.Modifier(2, Fiche(1, 0, true));
  t.Modifier(1, Fiche(3, 0, false));
  EXPECT_EQ(t.FIndexActifs->ListeNumeros(), (std::vector<uint32_t>{2, 3}));
  // an inverted unique filter refuses an equal key among the indexed articles only
  EXPECT_EQ(inv.Creer(Fiche(1, 0, true)), 4u);
  EXPECT_EQ(inv.Creer(Fiche(1, 0, false)), 0u);
}

TEST(Index, SuppressionDUnArticleEnAttente)
{
  TXiFiche t;
  t.Creer(Fiche(1, 5));
  t.FIndexGroupe->ListeNumeros();
  t.Creer(Fiche(2, 4)); // pending
  t.Supprimer(2);
  EXPECT_EQ(t.FIndexGroupe->ListeNumeros(), (std::vector<uint32_t>{1}));
}

TEST(Index, LecturesParCle)
{
  TXiFiche t;
  for (int g : {4, 2, 2, 6, 2}) t.Creer(Fiche(int32_t(t.NombreArticles() + 1), g));
  bool trouve;
  struct Cas {
    int32_t groupe;
    uint32_t rang;
    bool trouve;
    uint32_t nombre;
    uint32_t chercher;
  };
  for (const Cas& c : {Cas{2, 1, true, 3, 2}, Cas{3, 4, false, 0, 0}, Cas{4, 4, true, 1, 1}, Cas{1, 1, false, 0, 0},
                       Cas{7, 6, false, 0, 0}}) {
    SCOPED_TRACE(c.groupe);
    const TypeFiche clef = Fiche(0, c.groupe);
    EXPECT_EQ(t.FIndexGroupe->RangCle(&clef, 0, trouve), c.rang);
    EXPECT_EQ(trouve, c.trouve);
    EXPECT_EQ(t.FIndexGroupe->NombreArticlesCle(&clef), c.nombre);
    EXPECT_EQ(t.FIndexGroupe->Chercher(clef), c.chercher);
  }
  EXPECT_EQ(t.FIndexGroupe->ListeNumerosCle(Fiche(0, 2)), (std::vector<uint32_t>{2, 3, 5}));
  // leading fields only: Groupe of the active index
  t.Modifier(2, Fiche(2, 2, true));
  t.Modifier(5, Fiche(5, 2, true));
  t.Modifier(4, Fiche(4, 6, true));
  const TypeFiche clef = Fiche(99, 2);
  EXPECT_EQ(t.FIndexActifs->ListeNumerosCle(&clef, 1), (std::vector<uint32_t>{2, 5}));
  EXPECT_EQ(t.FIndexActifs->ListeNumerosCle(&clef, 0), std::vector<uint32_t>{});

  TypeParcoursIndex p;
  EXPECT_TRUE(InitialiserParcoursCle(p, t.FIndexGroupe, &clef, 1));
  std::vector<uint32_t> vus;
  TypeFiche lu;
  while (LireParcoursIndex(p, &lu)) vus.push_back(uint32_t(lu.Rang));
  EXPECT_EQ(vus, (std::vector<uint32_t>{2, 3, 5, 1, 4})); // on to the end of the index
  EXPECT_EQ(TrierNumerosSelonIndex(t.FIndexGroupe, std::vector<uint32_t>{4, 9, 1, 3, 3, 2}, true),
            (std::vector<uint32_t>{2, 3, 1, 4}));
}

TEST(Index, NumerosLibresEtIndexDesNumeros)
{
  TXiFiche t;
  for (int i = 1; i <= 5; ++i) t.Creer(Fiche(i));
  t.Supprimer(2);
  t.Supprimer(4);
  TIndexXi* idx = t.IndexCreation();
  EXPECT_EQ(idx->NumeroDeRang(0), 0u);
  EXPECT_EQ(idx->NumeroDeRang(4), 0u);
  EXPECT_EQ((std::vector<uint32_t>{idx->NumeroDeRang(1), idx->NumeroDeRang(2), idx->NumeroDeRang(3)}),
            (std::vector<uint32_t>{1, 3, 5}));
  EXPECT_EQ(idx->RangDeNumero(4), 0u);
  EXPECT_EQ(idx->RangDeNumero(5), 3u);
  // more than 7 free numbers: the bisection gives the ranks of a plain walk
  TXiFiche g;
  for (int i = 1; i <= 60; ++i) g.Creer(Fiche(i));
  for (uint32_t n : {2u, 3u, 4u, 10u, 11u, 20u, 30u, 31u, 32u, 33u, 47u, 59u}) g.Supprimer(n);
  const std::vector<uint32_t> vivants = g.ListeNumeros();
  for (uint32_t r = 0; r <= vivants.size() + 1; ++r)
    EXPECT_EQ(g.IndexCreation()->NumeroDeRang(r), r >= 1 && r <= vivants.size() ? vivants[r - 1] : 0u) << r;
}

TEST(Index, DeclarationsEtErreurs)
{
  struct TXiMauvais : TXiC<TypeFiche> {
    explicit TXiMauvais(const QStringList& champs) { DeclarerIndex(false, champs); }
  };
  EXPECT_THROW(TXiMauvais({"Inconnu"}), EExceptionErreurCreationIndex);
  struct TXiMauvaisFiltre : TXiC<TypeFiche> {
    TXiMauvaisFiltre() { DeclarerIndexFiltre({"Rang"}, "Absent", false); }
  };
  EXPECT_THROW(TXiMauvaisFiltre(), EExceptionErreurCreationIndex);

  TXiFiche t;
  EXPECT_EQ(t.IndexesUniques(), std::vector<TIndexComparaison_*>{t.FIndexRang});
  EXPECT_EQ(t.IndexSurChamps({"rang"}), t.FIndexRang);
  EXPECT_EQ(t.IndexSurChamps({"Groupe"}), t.FIndexGroupe);
  EXPECT_EQ(t.IndexSurChamps({"Actif"}), nullptr); // the filtered index is not a declared one
  EXPECT_TRUE(t.FIndexRang->EstIndexDeclare());
  EXPECT_FALSE(t.FIndexActifs->EstIndexDeclare());
  EXPECT_TRUE(t.FIndexRang->ToString().startsWith(u"TIndexComparaison_"));
}

// The debug check catches an index whose order was broken behind its back.
TEST(Index, VerificationDuTri)
{
  TXiFiche t;
  t.Creer(Fiche(1));
  t.Creer(Fiche(2));
  EXPECT_NO_THROW(t.FIndexRang->VerifierTri());
  // write the record in place, bypassing the hooks
  const_cast<TypeFiche*>(t.EnregistrementType(1))->Rang = 5;
  EXPECT_THROW(t.FIndexRang->VerifierTri(), Exception);
}

} // namespace
} // namespace kol::xi_test
