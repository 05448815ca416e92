// Availabilities of a room: by article, by weeks, by kind, and the reference to the article's table.
#include "data/tables/assessment/TableBri_Disponibilite.h"
#include "data/tables/assessment/TableBri_Salle.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {
namespace {

using TNumerosDispo = std::vector<uint32_t>;

TypeDomaine SemainesDispo(int32_t APremiere, int32_t ADerniere)
{
  TypeDomaine d;
  d.InclureIntervalle(APremiere, ADerniere);
  return d;
}

TEST(Disponibilites, ParArticleSemainesEtGenre)
{
  using enum TypeGenreArticleDispo;
  using enum TypeGenreDisponibilite;
  const auto base = NouvelleBaseEcole();
  auto salle = [&](const QString& ANom) {
    TypeSalle s;
    base->XiSalle->InitialiserEnregistrementType(s);
    s.Nom = ANom;
    return base->XiSalle->CreerArticle(s);
  };
  const uint32_t a = salle("A"), b = salle("B");
  TXiDisponibilite& dispos = *base->XiDisponibilite;
  auto dispo = [&](TypeGenreArticleDispo AGenre, uint32_t AArticle, TypeGenreDisponibilite AGenreDispo,
                   const TypeDomaine& ASemaines) {
    return dispos.CreerArticle({0, AGenre, AArticle, 1, 4, AGenreDispo, ASemaines});
  };
  const uint32_t dureFin = dispo(GA_Salle, a, GD_IndisponibiliteDure, SemainesDispo(10, 12));
  const uint32_t voeu = dispo(GA_Salle, a, GD_Voeu, SemainesDispo(1, 5));
  const uint32_t dureDebut = dispo(GA_Salle, a, GD_IndisponibiliteDure, SemainesDispo(1, 2));
  // the next entries of the index: another room, then a kind after the one asked
  dispo(GA_Salle, b, GD_Voeu, SemainesDispo(1, 5));
  const uint32_t priorite = dispo(GA_Salle, a, GD_Priorite1, SemainesDispo(1, 3));

  EXPECT_EQ(dispos.DisponibilitesDeLArticle(a, GA_Salle), (TNumerosDispo{voeu, dureFin, dureDebut, priorite}));
  EXPECT_TRUE(dispos.DisponibilitesDeLArticle(a, GA_Classe).empty());
  EXPECT_EQ(dispos.DisponibilitesDeLArticleSurDomaine(a, GA_Salle, SemainesDispo(2, 3)),
            (TNumerosDispo{voeu, dureDebut, priorite}));
  EXPECT_EQ(dispos.DisponibilitesDuGenreSurDomaine(a, GA_Salle, GD_IndisponibiliteDure, SemainesDispo(2, 11)),
            (TNumerosDispo{dureFin, dureDebut}));
  EXPECT_EQ(dispos.DisponibilitesDuGenreSurDomaine(a, GA_Salle, GD_IndisponibiliteDure, SemainesDispo(3, 9)),
            TNumerosDispo{});
  EXPECT_EQ(dispos.DisponibilitesDuGenreSurDomaine(a, GA_Salle, GD_IndisponibiliteSouple, SemainesDispo(1, 40)),
            TNumerosDispo{});

  EXPECT_EQ(base->TableDeGenreArticleDispo(GA_Cours), base->TableParNom("TXiCours"));
  EXPECT_THROW(dispo(GA_Cours, a + 1000, GD_Voeu, SemainesDispo(1, 2)), EExceptionReferencementInvalide);
}

} // namespace
} // namespace kol::data_test
