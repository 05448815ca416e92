// Reference declarations read directly: texts, genre tables shared by several values, forbidden values per genre.
#include "core/xi/References.h"
#include "core/serial/InfosChamps.h"
#include "core/xi/XiClientServeur.h"
#include <gtest/gtest.h>

namespace kol::references_test {

KOL_ENUMERATION(TypeGenreLien, uint8_t, (glTitulaire)(glSuppleant)(glSansTable))

struct TypePersonne {
  uint32_t Ident = 0;
  int32_t Code = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypePersonne, (Ident)(Code))

struct TypeLien {
  uint32_t Ident = 0;
  TypeGenreLien Genre = TypeGenreLien::glTitulaire;
  uint32_t Cible = 0;
  uint32_t Autre = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeLien, (Ident)(Genre)(Cible)(Autre))

class TXiPersonne : public TXiClientServeur<TypePersonne> {
  KOL_CLASSE(TXiPersonne, TXiClientServeur_)
};
class TXiLien : public TXiClientServeur<TypeLien> {
  KOL_CLASSE(TXiLien, TXiClientServeur_)
};

TypeLien Lien(TypeGenreLien AGenre, uint32_t ACible)
{
  TypeLien l;
  l.Genre = AGenre;
  l.Cible = ACible;
  return l;
}

// Two genre values lead to the same table; the third to none.
class References : public ::testing::Test {
protected:
  void SetUp() override
  {
    assoc.Declarer(TypeGenreLien::glTitulaire, &personnes);
    assoc.Declarer(TypeGenreLien::glSuppleant, &personnes);
    liens.FixerAssocGenre(&assoc);
    liens.DeclarerReferenceParGenre<TypeGenreLien>(false, true, "Genre", "Cible");
    for (int32_t c : {10, 20, 30}) personnes.CreerArticle(TypePersonne{0, c});
  }
  TReferencement* Declaration() const { return liens.ReferencementsSortants().front(); }

  TAssocParGenreValeurEtTable assoc;
  TXiPersonne personnes;
  TXiLien liens;
};

TEST_F(References, UneTablePartageeParDeuxGenres)
{
  const uint32_t l1 = liens.CreerArticle(Lien(TypeGenreLien::glTitulaire, 2));
  const uint32_t l2 = liens.CreerArticle(Lien(TypeGenreLien::glSuppleant, 2));
  liens.CreerArticle(Lien(TypeGenreLien::glSansTable, 2)); // no table: not a reference to anything
  // one incoming declaration, each referencing article counted once
  EXPECT_EQ(personnes.TablesReferencant(), std::vector<TXiClientServeur_*>{&liens});
  EXPECT_EQ(personnes.NombreReferencements(2), 2u);
  EXPECT_EQ(personnes.ListeNumerosReferencantDepuisTable(2, &liens), (TypeListeCardinal{l1, l2}));
  EXPECT_EQ(personnes.NombreReferencements(1), 0u);
  EXPECT_EQ(Declaration()->TablesReferencees(), (std::vector<TXiClientServeur_*>{&personnes, &personnes, nullptr}));
  EXPECT_FALSE(Declaration()->EstAutoReference());
}

// Searching for the value 0 finds the articles holding no reference in a genre of that table.
TEST_F(References, ValeurZeroTrouveLesReferencesNulles)
{
  const uint32_t nul = liens.CreerArticle(Lien(TypeGenreLien::glSuppleant, 0));
  liens.CreerArticle(Lien(TypeGenreLien::glTitulaire, 1));
  liens.CreerArticle(Lien(TypeGenreLien::glSansTable, 0)); // its genre has no table
  TypeListeCardinal r;
  Declaration()->ListeNumerosReferencant(&personnes, 0, r, false);
  EXPECT_EQ(r, TypeListeCardinal{nul});
  Declaration()->ListeNumerosReferencant(&personnes, 1, r, false);
  EXPECT_EQ(r.Count(), 1);
}

TEST_F(References, MemeReferenceEtRemplacement)
{
  const TReferencement* d = Declaration();
  const TypeLien a = Lien(TypeGenreLien::glTitulaire, 2), b = Lien(TypeGenreLien::glSuppleant, 2);
  EXPECT_TRUE(d->MemeReference(&a, &a));
  EXPECT_FALSE(d->MemeReference(&a, &b)); // same number, another genre
  EXPECT_EQ(d->TableReferencee(&b), &personnes);
  EXPECT_EQ(d->NumeroReference(&b), 2u);

  int appels = 0;
  auto plusCent = [](void* AData, TXiClientServeur_*, uint32_t AValeur, bool) -> uint32_t {
    ++*static_cast<int*>(AData);
    return AValeur + 100;
  };
  TypeLien r = b;
  d->RemplacerReference(&r, plusCent, &appels);
  EXPECT_EQ(r.Cible, 102u);
  TypeLien sans = Lien(TypeGenreLien::glSansTable, 2);
  d->RemplacerReference(&sans, plusCent, &appels);
  EXPECT_EQ(sans.Cible, 2u);
  EXPECT_EQ(appels, 1);
}

TEST_F(References, ValeursInterditesParGenre)
{
  liens.DeclarerValeurInterditeParGenre("Cible", int32_t(TypeGenreLien::glSuppleant), 3);
  liens.DeclarerValeurInterditeParGenre("Cible", int32_t(TypeGenreLien::glSansTable) + 5, 1); // no such value
  struct Cas {
    TypeGenreLien genre;
    uint32_t cible;
    bool valide;
  };
  const Cas cas[] = {
      {TypeGenreLien::glTitulaire, 3, true},  {TypeGenreLien::glSuppleant, 3, false},
      {TypeGenreLien::glSuppleant, 1, true},  {TypeGenreLien::glSuppleant, 4, false},
      {TypeGenreLien::glSansTable, 99, true}, {TypeGenreLien::glTitulaire, 0, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.genre) << " " << c.cible);
    const TypeLien l = Lien(c.genre, c.cible);
    EXPECT_EQ(Declaration()->ReferenceValide(&l), c.valide);
  }
}

TEST(ReferencesTextes, DrapeauxEtCible)
{
  TXiPersonne personnes;
  struct Cas {
    bool parIdent, nullOk;
    const char* texte;
  };
  const Cas cas[] = {
      {false, false, "TXiLien : Autre -> TXiPersonne"},
      {true, false, "TXiLien : (par_ident) Autre -> TXiPersonne"},
      {false, true, "TXiLien : (null_ok) Autre -> TXiPersonne"},
      {true, true, "TXiLien : (par_ident, null_ok) Autre -> TXiPersonne"},
  };
  for (const Cas& c : cas) {
    TXiLien liens;
    if (c.parIdent)
      liens.DeclarerReferenceParIdent("Autre", &personnes, c.nullOk);
    else
      liens.DeclarerReference("Autre", &personnes, c.nullOk);
    const TReferencement* d = liens.ReferencementsSortants().front();
    EXPECT_EQ(d->ToString(), c.texte);
    EXPECT_EQ(d->ToStringAvecNumeros(TypeListeCardinal{4, 7}), QString::fromLatin1(c.texte) + "[4, 7]");
  }
  // a genre declared before its association has no table: every value passes
  TXiLien liens;
  TAssocParGenreValeurEtTable vide;
  liens.FixerAssocGenre(&vide);
  liens.DeclarerReferenceParGenre<TypeGenreLien>(true, false, "Genre", "Cible");
  const TReferencement* d = liens.ReferencementsSortants().front();
  EXPECT_EQ(d->ToString(), "TXiLien : (par_ident) Cible -> Table du genre Genre");
  const TypeLien l = Lien(TypeGenreLien::glTitulaire, 0);
  EXPECT_TRUE(d->ReferenceValide(&l));
  EXPECT_TRUE(d->TablesReferencees().empty());

  // a referenced table that goes first leaves "NIL"
  auto cible = std::make_unique<TXiPersonne>();
  TXiLien orphelin;
  orphelin.DeclarerReference("Autre", cible.get(), false);
  cible.reset();
  EXPECT_EQ(orphelin.ReferencementsSortants().front()->NomCible(), "NIL");
}

} // namespace kol::references_test

namespace kol::references_test {

// The records shared by the suite's products keep the genre in an Integer: its low byte is the genre.
struct TypeLienEntier {
  uint32_t Ident = 0;
  int32_t Genre = 0;
  uint32_t Cible = 0;
  double Poids = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeLienEntier, (Ident)(Genre)(Cible)(Poids))

class TXiLienEntier : public TXiClientServeur<TypeLienEntier> {
  KOL_CLASSE(TXiLienEntier, TXiClientServeur_)
};

TEST(ReferencesGenreEntier, LeGenreDansUnEntier)
{
  TAssocParGenreValeurEtTable assoc;
  TXiPersonne personnes;
  TXiLienEntier liens;
  assoc.Declarer(TypeGenreLien::glSuppleant, &personnes);
  liens.FixerAssocGenre(&assoc);
  liens.DeclarerReferenceParGenre<TypeGenreLien>(false, true, "Genre", "Cible");
  for (int32_t c : {10, 20}) personnes.CreerArticle(TypePersonne{0, c});
  const uint32_t l = liens.CreerArticle(TypeLienEntier{0, 1, 2, 0});
  EXPECT_THROW(liens.CreerArticle(TypeLienEntier{0, 1, 9, 0}), EExceptionReferencementInvalide);
  EXPECT_EQ(personnes.ListeNumerosReferencantDepuisTable(2, &liens), TypeListeCardinal{l});
  EXPECT_THROW(personnes.SupprimerArticle(2), EExceptionReferencementArticleSurSuppression);
  // a genre of no table refers to nothing
  liens.CreerArticle(TypeLienEntier{0, 0, 9, 0});
  // a real is no genre
  TXiLienEntier autres;
  try {
    autres.DeclarerReferenceParGenre<TypeGenreLien>(false, true, "Poids", "Cible");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Reference champ invalide : Poids");
  }
}

} // namespace kol::references_test
