// What a school table may declare beyond plain unique and repeatable indexes: one index holding both unique and
// repeatable entries (its filter decides per record), and keys on a field of a nested record or of an element of an
// enumeration-indexed array.
#include "data/tables/TableBri.h"
#include "core/object/DateTime.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>
#include <functional>

namespace kol::tablebri_test {

KOL_ENUMERATION(TypeGenreRecuperationEssai, uint8_t, (ExportBulletin)(ExportBaseProfesseur))

struct TypeInfoRecupereeEssai {
  TDateTime Date;
  uint32_t Nombre = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInfoRecupereeEssai, (Date)(Nombre))

struct TypeLienEssai {
  QString LibellePublie;
  uint32_t NumeroFichier = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeLienEssai, (LibellePublie)(NumeroFichier))

// Mode: 0 out of the key index, 1 its key unique, 2 its key may repeat.
struct TypeAnneeEssai {
  uint32_t Ident = 0;
  QString Nom;
  uint8_t Mode = 0;
  TypeLienEssai Lien;
  TTableauEnum<TypeGenreRecuperationEssai, TypeInfoRecupereeEssai> InfosRecuperees;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAnneeEssai, (Ident)(Nom)(Mode)(Lien)(InfosRecuperees))

class TXiAnneeEssai : public TXiBri<TypeAnneeEssai> {
  KOL_CLASSE(TXiAnneeEssai, TXiClientServeur_)
  TXiAnneeEssai()
  {
    TriNomMode = DeclarerIndexFiltre({"Nom"}, {&FiltreMode, nullptr}, nullptr);
    TriLien = DeclarerIndex(false, {"Lien.LibellePublie"});
    TriRecuperation = DeclarerIndex(false, {"InfosRecuperees[ExportBaseProfesseur].Date", "!Nom"});
  }
  static TypeModeIndexation FiltreMode(const void*, const void* AEnregistrement)
  {
    return TypeModeIndexation(static_cast<const TypeAnneeEssai*>(AEnregistrement)->Mode);
  }
  TIndexComparaison<TypeAnneeEssai>* TriNomMode;
  TIndexComparaison<TypeAnneeEssai>* TriLien;
  TIndexComparaison<TypeAnneeEssai>* TriRecuperation;
};

TypeAnneeEssai AnneeEssai(const QString& ANom, uint8_t AMode)
{
  TypeAnneeEssai a;
  a.Nom = ANom;
  a.Mode = AMode;
  return a;
}

// Each row: a record offered to a table holding "B" unique (1), "C" repeatable (2) and "D" out of the index (0).
TEST(TableBriIndexMixte, UnSeulIndexUniqueEtRepetable)
{
  struct Cas {
    const char* nom;
    QString cle;
    uint8_t mode;
    bool accepte;
  };
  const Cas cas[] = {
      {"unique sur une cle unique", "B", 1, false},    {"repetable sur une cle unique", "B", 2, true},
      {"unique sur une cle repetable", "C", 1, false}, {"repetable sur une cle repetable", "C", 2, true},
      {"unique sur une cle hors index", "D", 1, true}, {"hors index sur une cle unique", "B", 0, true},
      {"unique sur une cle nouvelle", "E", 1, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    TXiAnneeEssai t;
    t.CreerArticle(AnneeEssai("B", 1));
    t.CreerArticle(AnneeEssai("C", 2));
    t.CreerArticle(AnneeEssai("D", 0));
    const std::string attendu =
        k.accepte ? "" : "EExceptionCreationImpossible|Erreur : création de l'article impossible\n\rTXiAnneeEssai";
    EXPECT_EQ(essai::ClasseEtMessage([&] { t.CreerArticle(AnneeEssai(k.cle, k.mode)); }), attendu);
    EXPECT_EQ(t.NombreArticles(), k.accepte ? 4u : 3u);
    // a refused creation gives its ident back
    EXPECT_EQ(t.CompteurIdent(), t.NombreArticles());
  }
}

// A unique entry may not meet any other entry of its key, placed or pending; repeatable ones may meet it. Equal
// keys: the unique entry first, then the repeatable ones by number; the entries out of the index never listed.
TEST(TableBriIndexMixte, OrdreEtModifications)
{
  TXiAnneeEssai t;
  const uint32_t u = t.CreerArticle(AnneeEssai("a", 1));
  const uint32_t r1 = t.CreerArticle(AnneeEssai("A", 2));
  const uint32_t r2 = t.CreerArticle(AnneeEssai("A", 2));
  const uint32_t hors = t.CreerArticle(AnneeEssai("A", 0));
  const uint32_t z = t.CreerArticle(AnneeEssai("Z", 2));
  EXPECT_EQ(t.TriNomMode->ListeNumeros(), (std::vector<uint32_t>{u, r1, r2, z}));
  EXPECT_EQ(t.TriNomMode->Chercher(AnneeEssai("A", 0), 1), u);
  EXPECT_EQ(t.TriNomMode->ListeNumerosCle(AnneeEssai("a", 0), 1), (std::vector<uint32_t>{u, r1, r2}));

  auto modifier = [&](uint32_t ANumero, const QString& ANom, uint8_t AMode) {
    TypeAnneeEssai r;
    t.LireArticle(ANumero, r);
    r.Nom = ANom;
    r.Mode = AMode;
    return essai::ClasseEtMessage([&] { t.ModifierArticle(ANumero, r); }).empty();
  };
  // the article out of the index may not become a second unique "A", but may repeat it
  EXPECT_FALSE(modifier(hors, "A", 1));
  EXPECT_TRUE(modifier(hors, "A", 2));
  EXPECT_EQ(t.TriNomMode->ListeNumeros(), (std::vector<uint32_t>{u, r1, r2, hors, z}));
  // the unique one leaves: a repeatable "A" may not become unique while other "A"s remain, pending ones included
  EXPECT_TRUE(modifier(u, "a", 0));
  EXPECT_TRUE(modifier(z, "A", 2));
  EXPECT_FALSE(modifier(r2, "A", 1));
  for (uint32_t n : {r1, hors, z}) EXPECT_TRUE(modifier(n, "B", 2));
  // alone with its key, it may: its own entry does not count
  EXPECT_TRUE(modifier(r2, "A", 1));
  EXPECT_EQ(t.TriNomMode->ListeNumeros(), (std::vector<uint32_t>{r2, r1, hors, z}));
  // a rollback puts the entries back in their places
  t.InitTransaction();
  t.SupprimerArticle(r2);
  t.CreerArticle(AnneeEssai("A", 1));
  t.Rollback();
  EXPECT_EQ(t.TriNomMode->ListeNumeros(), (std::vector<uint32_t>{r2, r1, hors, z}));
  EXPECT_NO_THROW(t.TriNomMode->VerifierTri());
}

// Keys read a field of a nested record and a field of one element of an enumeration-indexed array.
TEST(TableBriIndexMixte, ClesSurChampsImbriques)
{
  TXiAnneeEssai t;
  auto creer = [&](const QString& ANom, const QString& ALibelle, double AExportProf, double AExportBulletin) {
    TypeAnneeEssai a = AnneeEssai(ANom, 0);
    a.Lien.LibellePublie = ALibelle;
    a.InfosRecuperees[TypeGenreRecuperationEssai::ExportBaseProfesseur].Date = TDateTime(AExportProf);
    a.InfosRecuperees[TypeGenreRecuperationEssai::ExportBulletin].Date = TDateTime(AExportBulletin);
    return t.CreerArticle(a);
  };
  const uint32_t a = creer("A", "site", 45000, 1);
  const uint32_t b = creer("B", "Portail", 44000, 3);
  const uint32_t c = creer("C", "portail", 45000, 2);
  EXPECT_EQ(t.TriLien->ListeNumeros(), (std::vector<uint32_t>{b, c, a}));
  // the other element's date plays no part; equal dates by name, descending
  EXPECT_EQ(t.TriRecuperation->ListeNumeros(), (std::vector<uint32_t>{b, c, a}));
  TypeAnneeEssai clef;
  clef.InfosRecuperees[TypeGenreRecuperationEssai::ExportBaseProfesseur].Date = TDateTime(45000);
  EXPECT_EQ(t.TriRecuperation->ListeNumerosCle(clef, 1), (std::vector<uint32_t>{c, a}));
  // a change of that element moves the article
  TypeAnneeEssai r;
  t.LireArticle(b, r);
  r.InfosRecuperees[TypeGenreRecuperationEssai::ExportBaseProfesseur].Date = TDateTime(46000);
  t.ModifierArticle(b, r);
  EXPECT_EQ(t.TriRecuperation->ListeNumeros(), (std::vector<uint32_t>{c, a, b}));

  struct TXiMalDeclaree : TXiBri<TypeAnneeEssai> {
    explicit TXiMalDeclaree(const QString& AChamp) { DeclarerIndex(false, {AChamp}); }
  };
  for (const char* nom : {"Lien.Adresse", "InfosRecuperees[ExportInconnu].Date", "InfosRecuperees[*].Date"}) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(essai::ClasseEtMessage([&] { TXiMalDeclaree{QString::fromLatin1(nom)}; }),
              "EExceptionErreurCreationIndex|Erreur lors de la création de l'index : Champ \"" + std::string(nom) +
                  "\" inexistant ou infos RTTI non renseignées ! : ");
  }
}

} // namespace kol::tablebri_test
