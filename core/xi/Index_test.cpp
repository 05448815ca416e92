#include "core/object/OptionsLibrairies.h"
#include "core/values/Comparateurs.h"
#include "core/testing/XiEssai.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <tuple>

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

// ---- the key cache of comparison indexes ----

// One field of each kind the cache holds, and a second key column.
struct TypeCles {
  int32_t Entier = 0;
  uint32_t Cardinal = 0;
  int8_t Petit = 0;
  uint16_t Mot = 0;
  int64_t Long = 0;
  double Reel = 0;
  float Simple = 0;
  TDateTime Date;
  bool Drapeau = false;
  QChar Car;
  QString Nom;
  int32_t Rang = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCles, (Entier)(Cardinal)(Petit)(Mot)(Long)(Reel)(Simple)(Date)(Drapeau)(Car)(Nom)(Rang))

// Texts where a collation differs from a comparison of code units: accents, case, ligatures, empty and null,
// digits, blanks and punctuation, characters the collation ignores, a pair of surrogates; long texts alike up to
// their last character, whose keys differ far beyond their first bytes.
const QStringList& TextesDelicats()
{
  static const QStringList t = {QString(),
                                QStringLiteral(""),
                                QStringLiteral("a"),
                                QStringLiteral("A"),
                                QStringLiteral("à"),
                                QStringLiteral("À"),
                                QStringLiteral("â"),
                                QStringLiteral("b"),
                                QStringLiteral("e"),
                                QStringLiteral("E"),
                                QStringLiteral("é"),
                                QStringLiteral("É"),
                                QStringLiteral("è"),
                                QStringLiteral("ê"),
                                QStringLiteral("ë"),
                                QStringLiteral("œuvre"),
                                QStringLiteral("oeuvre"),
                                QStringLiteral("Œuvre"),
                                QStringLiteral("æ"),
                                QStringLiteral("ae"),
                                QStringLiteral("ß"),
                                QStringLiteral("ss"),
                                QStringLiteral("ç"),
                                QStringLiteral("c"),
                                QStringLiteral("Ç"),
                                QStringLiteral("ﬁ"),
                                QStringLiteral("fi"),
                                QStringLiteral("2"),
                                QStringLiteral("9"),
                                QStringLiteral("10"),
                                QStringLiteral("élève"),
                                QStringLiteral("Élève"),
                                QStringLiteral("eleve"),
                                QStringLiteral("ELEVE"),
                                QStringLiteral("cote"),
                                QStringLiteral("côte"),
                                QStringLiteral("coté"),
                                QStringLiteral("côté"),
                                QStringLiteral(" a"),
                                QStringLiteral("a b"),
                                QStringLiteral("a-b"),
                                QStringLiteral("ab"),
                                QStringLiteral("l'école"),
                                QStringLiteral("lécole"),
                                QString(QChar(1)),
                                QString(QChar(0x200B)),
                                QStringLiteral("z\u0301"),
                                QStringLiteral("ź"),
                                QStringLiteral("ÿ"),
                                QStringLiteral("\U0001F600"),
                                QStringLiteral("Élève 1234567"),
                                QStringLiteral("Élève 1234568"),
                                QStringLiteral("élève 1234567"),
                                QStringLiteral("Saint-Étienne-de-Saint-Geoirs, lycée général a"),
                                QStringLiteral("Saint-Étienne-de-Saint-Geoirs, lycée général b"),
                                QStringLiteral("SAINT-ÉTIENNE-DE-SAINT-GEOIRS, LYCÉE GÉNÉRAL A"),
                                QStringLiteral("Z")};
  return t;
}

TypeCles Cles(int i)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infini = std::numeric_limits<double>::infinity();
  static const int32_t entiers[] = {std::numeric_limits<int32_t>::min(), -1, 0, 1, 2,
                                    std::numeric_limits<int32_t>::max()};
  static const uint32_t cardinaux[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
  static const int8_t petits[] = {-128, -1, 0, 1, 127};
  static const uint16_t mots[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF};
  static const int64_t longs[] = {std::numeric_limits<int64_t>::min(), -1, 0, 1LL << 40,
                                  std::numeric_limits<int64_t>::max()};
  static const double reels[] = {-infini, -1.5, -0.0, 0.0, 1e-300, 0.1 + 0.2, 0.3, 1e300, infini, nan};
  static const float simples[] = {-1.0f, -0.0f, 0.0f, 0.5f, 3e38f};
  static const double dates[] = {-1.0, 0.0, 0.75, 31.0, 45000.5, 45001.0};
  static const char16_t cars[] = {u'a', u'A', u'é', u'z', 0xFFFF};
  const auto de = [i](const auto& t) { return t[size_t(i) % std::size(t)]; };
  TypeCles c;
  c.Entier = de(entiers);
  c.Cardinal = de(cardinaux);
  c.Petit = de(petits);
  c.Mot = de(mots);
  c.Long = de(longs);
  c.Reel = de(reels);
  c.Simple = de(simples);
  c.Date = TDateTime(de(dates));
  c.Drapeau = i % 3 == 1;
  c.Car = QChar(de(cars));
  c.Nom = TextesDelicats()[i % TextesDelicats().size()];
  c.Rang = i % 4;
  return c;
}

// An index opened onto the cached comparisons.
class TIndexSonde : public TIndexComparaison_ {
public:
  TIndexSonde(TXi* ATable, const QStringList& AChamps,
              TFiltreIndex AFiltre = TAuxDeclIndex::MethodeDeclarationIndex(false))
      : TIndexComparaison_(ATable, nullptr, AFiltre,
                           TComparateurChamps::CreerDepuisChamps(AChamps, ATable->GetInfosChamps()))
  {}
  bool AvecCache() const { return FGenreCle != TypeCleCache::Aucune; }
  int32_t ParCache(uint32_t ANumero, const void* AClef, int32_t ANbChamps)
  {
    AssurerCache();
    TypeModeIndexation mode;
    return ComparerAuCache(ANumero, CleRecherche(AClef), ANbChamps, mode);
  }
  int32_t OrdreParCache(uint32_t A, uint32_t B)
  {
    AssurerCache();
    return OrdreAuCache(A, B);
  }
};

struct TXiCles : TXiC<TypeCles> {};

TEST(IndexCache, LaComparaisonEnCacheEstCelleDesEnregistrements)
{
  struct Cas {
    const char* champ;
    bool enCache;
  };
  const Cas cas[] = {{"Entier", true}, {"Cardinal", true}, {"Petit", true},   {"Mot", true}, {"Reel", true},
                     {"Simple", true}, {"Date", false},    {"Drapeau", true}, {"Car", true}, {"Nom", true}};
  TXiCles t;
  const int nombre = int(TextesDelicats().size()) + 7;
  for (int i = 0; i < nombre; ++i) ASSERT_NE(t.Creer(Cles(i)), 0u);
  for (const Cas& c : cas) {
    const QString champ = QString::fromLatin1(c.champ);
    for (const QStringList& champs :
         {QStringList{champ}, QStringList{u'!' + champ}, QStringList{champ, "Rang"}, QStringList{u'!' + champ, "!Rang"},
          QStringList{"Drapeau", u'!' + champ, "Mot"}, QStringList{"!Petit", champ, "Cardinal", "Nom"}}) {
      SCOPED_TRACE(champs.join(u',').toStdString());
      auto* index = new TIndexSonde(&t, champs); // owned by the table
      if (c.enCache) {
        EXPECT_TRUE(index->AvecCache());
      }
      for (uint32_t a = 1; a <= uint32_t(nombre); ++a)
        for (int j = 0; j < nombre; ++j) {
          const TypeCles clef = Cles(j);
          for (int32_t nb : {0, 1, 2, 3}) {
            ASSERT_EQ(index->ParCache(a, &clef, nb), index->Comparer(t.EnregistrementType(a), &clef, nb))
                << a << " / " << j << " sur " << nb;
          }
          const uint32_t b = uint32_t(j + 1);
          const int32_t direct = index->Comparer(t.EnregistrementType(a), t.EnregistrementType(b), 0);
          ASSERT_EQ(index->OrdreParCache(a, b), direct != 0 ? direct : (a < b ? -1 : (a > b ? 1 : 0)))
              << a << " / " << b;
        }
    }
  }
}

// A filter of its own may read more than the record: its mode is asked each time, so nothing is kept.
TEST(IndexCache, PasDeCacheSousUnFiltreQuelconque)
{
  static int appels = 0;
  const TFiltreIndex filtre{[](const void*, const void*) {
                              ++appels;
                              return TypeModeIndexation::modeNonUnique;
                            },
                            nullptr};
  TXiCles t;
  auto* index = new TIndexSonde(&t, {"Entier"}, filtre);
  EXPECT_FALSE(index->AvecCache());
  for (int i = 0; i < 6; ++i) t.Creer(Cles(i));
  EXPECT_EQ(index->NombreArticles(), 6);
  const int avant = appels;
  const TypeCles clef = Cles(2);
  EXPECT_EQ(index->ListeNumerosCle(&clef).size(), 1u);
  EXPECT_GT(appels, avant);
}

// The direct collator comparison of the tricky texts, against the cached one, in both senses.
TEST(IndexCache, LesTextesSuiventLaCollation)
{
  TXiCles t;
  auto* index = new TIndexSonde(&t, {"Nom"});
  ASSERT_TRUE(index->AvecCache());
  const QStringList& textes = TextesDelicats();
  for (const QString& x : textes) {
    TypeCles c;
    c.Nom = x;
    t.Creer(c);
  }
  for (qsizetype i = 0; i < textes.size(); ++i)
    for (qsizetype j = 0; j < textes.size(); ++j) {
      TypeCles clef;
      clef.Nom = textes[j];
      int32_t attendu = 0;
      ComparerTextes(textes[i], textes[j], attendu);
      EXPECT_EQ(index->ParCache(uint32_t(i + 1), &clef, 0), attendu)
          << textes[i].toStdString() << " / " << textes[j].toStdString();
    }
}

// Every way a record changes reaches the cache: lookups answer from the records as they are now.
TEST(IndexCache, ChaqueChangementRafraichitLaCle)
{
  struct TXiNoms : TXiC<TypeFiche> {
    TXiNoms()
    {
      FNom = DeclarerIndex(true, {"Nom"});
      FRang = DeclarerIndex(false, {"!Rang", "Nom"});
    }
    TIndexComparaison<TypeFiche>* FNom;
    TIndexComparaison<TypeFiche>* FRang;
  };
  struct Cas {
    const char* nom;
    std::function<void(TXiNoms&)> faire;
    std::vector<std::pair<QString, uint32_t>> attendus; // text searched, number found
  };
  auto ecrireSurPlace = [](TXiNoms& t, uint32_t n, const QString& nom) {
    const_cast<TypeFiche*>(t.EnregistrementType(n))->Nom = nom;
    t.Modifier(n, static_cast<const void*>(t.EnregistrementType(n)));
  };
  const Cas cas[] = {
      {"modification", [](TXiNoms& t) { t.Modifier(2, Fiche(2, 0, false, "e")); }, {{"d", 0}, {"é", 0}, {"E", 2}}},
      {"écriture sur place", [&](TXiNoms& t) { ecrireSurPlace(t, 2, "e"); }, {{"d", 0}, {"E", 2}}},
      {"suppression puis création du même numéro",
       [](TXiNoms& t) {
         t.Supprimer(2);
         t.Creer(Fiche(9, 0, false, "z"));
       },
       {{"d", 0}, {"Z", 2}}},
      {"retour sur modification",
       [](TXiNoms& t) {
         t.InitTransaction();
         t.Modifier(2, Fiche(2, 0, false, "e"));
         t.FNom->Chercher(Fiche(0, 0, false, "e"));
         t.Rollback();
       },
       {{"e", 0}, {"D", 2}}},
      // the backup is taken after the write: the rollback keeps it
      {"retour après écriture sur place",
       [&](TXiNoms& t) {
         t.InitTransaction();
         ecrireSurPlace(t, 2, "e");
         t.FNom->Chercher(Fiche(0, 0, false, "e"));
         t.Rollback();
       },
       {{"d", 0}, {"e", 2}}},
      {"retour sur suppression",
       [](TXiNoms& t) {
         t.InitTransaction();
         t.Supprimer(2);
         t.Creer(Fiche(9, 0, false, "y"));
         t.FNom->Chercher(Fiche(0, 0, false, "y"));
         t.Rollback();
       },
       {{"y", 0}, {"d", 2}}},
      {"vidage puis retour",
       [](TXiNoms& t) {
         t.InitTransaction();
         t.Vider();
         t.Creer(Fiche(1, 0, false, "d"));
         t.FNom->Chercher(Fiche(0, 0, false, "d"));
         t.Rollback();
       },
       {{"b", 1}, {"d", 2}, {"f", 3}}},
      {"vidage puis création",
       [](TXiNoms& t) {
         t.Vider();
         t.Creer(Fiche(1, 0, false, "f"));
         t.Creer(Fiche(2, 0, false, "b"));
       },
       {{"b", 2}, {"d", 0}, {"f", 1}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TXiNoms t;
    t.Creer(Fiche(1, 0, false, "b"));
    t.Creer(Fiche(2, 0, false, "d"));
    t.Creer(Fiche(3, 0, false, "f"));
    for (const char* x : {"b", "d", "f"}) t.FNom->Chercher(Fiche(0, 0, false, x)); // every key in the cache
    t.FRang->ListeNumeros();
    c.faire(t);
    for (const auto& [texte, numero] : c.attendus) {
      EXPECT_EQ(t.FNom->Chercher(Fiche(0, 0, false, texte)), numero) << texte.toStdString();
      // leading field only, then both fields, on the second index
      if (numero != 0) {
        const TypeFiche clef = *t.EnregistrementType(numero);
        EXPECT_EQ(t.FRang->ListeNumerosCle(&clef, 0), std::vector<uint32_t>{numero}) << texte.toStdString();
        std::vector<uint32_t> memeRang = TrierNumerosSelonIndex(t.FRang, t.ListeNumeros(), false);
        std::erase_if(memeRang, [&](uint32_t n) { return t.EnregistrementType(n)->Rang != clef.Rang; });
        EXPECT_EQ(t.FRang->ListeNumerosCle(&clef, 1), memeRang) << texte.toStdString();
      }
    }
    EXPECT_NO_THROW(t.FNom->VerifierTri());
    EXPECT_NO_THROW(t.FRang->VerifierTri());
  }
}

// A unique integer key written in place then given back to Modifier: the key beside the number and the hash follow
// it. The backup is taken after such a write, so a rollback keeps it; a normal change before it is undone.
TEST(Index, CleEntiereEcriteSurPlace)
{
  auto ecrire = [](TXiFiche& t, uint32_t n, int32_t rang) {
    const_cast<TypeFiche*>(t.EnregistrementType(n))->Rang = rang;
    return t.Modifier(n, static_cast<const void*>(t.EnregistrementType(n)));
  };
  struct Cas {
    const char* nom;
    bool modifierAvant; // 20 -> 22 by Modifier first
    int32_t rangFinal;  // of article 2 after the rollback
  };
  for (const Cas& c : {Cas{"seule", false, 25}, Cas{"après une modification", true, 20}}) {
    SCOPED_TRACE(c.nom);
    TXiFiche t;
    for (int32_t r : {10, 20, 30}) t.Creer(Fiche(r, r));
    t.InitTransaction();
    if (c.modifierAvant) {
      ASSERT_TRUE(t.Modifier(2, Fiche(22, 20)));
    }
    ASSERT_TRUE(ecrire(t, 2, 25));
    EXPECT_EQ(t.FIndexRang->Chercher(Fiche(25)), 2u);
    EXPECT_EQ(t.FIndexRang->Chercher(Fiche(20)), 0u);
    const TypeFiche vingtCinq = Fiche(25);
    bool trouve;
    EXPECT_EQ(t.FIndexRang->RangCle(&vingtCinq, 0, trouve), 2u);
    EXPECT_TRUE(trouve);
    t.Rollback();
    ASSERT_EQ(t.EnregistrementType(2)->Rang, c.rangFinal);
    for (int32_t r : {20, 22, 25}) {
      const TypeFiche clef = Fiche(r);
      EXPECT_EQ(t.FIndexRang->Chercher(clef), r == c.rangFinal ? 2u : 0u) << r;
      EXPECT_EQ(t.FIndexRang->RangCle(&clef, 0, trouve), r <= c.rangFinal ? 2u : 3u) << r;
      EXPECT_EQ(trouve, r == c.rangFinal) << r;
    }
    EXPECT_EQ(t.FIndexRang->ListeNumeros(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_NO_THROW(t.FIndexRang->VerifierTri());
  }
}

// A key written in place after look-ups enough for them to read the list's blocks by their last keys: the look-ups
// after it see the new key (the block's last here).
TEST(Index, CleEcriteSurPlaceApresDesRecherches)
{
  TXiFiche t;
  for (int32_t r : {10, 20, 30}) t.Creer(Fiche(r, r));
  bool trouve;
  const TypeFiche trente = Fiche(30);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(t.FIndexRang->RangCle(&trente, 0, trouve), 3u);
  const_cast<TypeFiche*>(t.EnregistrementType(3))->Rang = 35;
  ASSERT_TRUE(t.Modifier(3, static_cast<const void*>(t.EnregistrementType(3))));
  const TypeFiche trenteCinq = Fiche(35);
  EXPECT_EQ(t.FIndexRang->RangCle(&trenteCinq, 0, trouve), 3u);
  EXPECT_TRUE(trouve);
  EXPECT_EQ(t.FIndexRang->RangCle(&trente, 0, trouve), 3u);
  EXPECT_FALSE(trouve);
}

// A table of names with a unique text index, a descending one and one filtered on the active records.
struct TXiNomsFiltres : TXiC<TypeFiche> {
  TXiNomsFiltres()
  {
    FNom = DeclarerIndex(true, {"Nom"});
    FInverse = DeclarerIndex(false, {"!Nom", "Rang"});
    FActifs = DeclarerIndexFiltre({"Nom"}, "Actif", false);
  }
  TIndexComparaison<TypeFiche>* FNom;
  TIndexComparaison<TypeFiche>* FInverse;
  TIndexComparaison<TypeFiche>* FActifs;
};

// Random changes, transactions and rollbacks on text keys: after every step each index holds the order that the
// records give directly, and every lookup agrees with a scan of the records.
class IndexCacheAleatoire : public ::testing::TestWithParam<uint32_t> {};

TEST_P(IndexCacheAleatoire, SuitLesEnregistrements)
{
  // no text the collation ignores whole: beside the empty text it would make the order depend on the path
  const QStringList textes = {"",   "a", "A",     "à",     "b",    "é",    "E", "œuvre", "oeuvre", "ß", "ss",  "ç",
                              "10", "9", "élève", "Élève", "côte", "coté", "ﬁ", "fi",    "z",      "ÿ", "a b", "l'été"};
  OptionsLibrairies().xi.verifindexes = true;
  std::mt19937 alea(GetParam());
  auto tirage = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  TXiNomsFiltres t;
  int niveaux = 0;
  for (int pas = 0; pas < 1200; ++pas) {
    SCOPED_TRACE(pas);
    const TypeFiche f = Fiche(tirage(0, 3), 0, tirage(0, 1) == 1, textes[tirage(0, int(textes.size()) - 1)]);
    const std::vector<uint32_t> vivants = t.ListeNumeros();
    const uint32_t auHasard = vivants.empty() ? 0 : vivants[size_t(tirage(0, int(vivants.size()) - 1))];
    const int op = tirage(0, 99);
    if (op < 35) {
      t.Creer(f);
    } else if (op < 55 && auHasard) {
      t.Modifier(auHasard, f);
    } else if (op < 60 && auHasard) {
      // in place, keeping the key: only the other fields change
      const_cast<TypeFiche*>(t.EnregistrementType(auHasard))->Rang = f.Rang;
      t.Modifier(auHasard, static_cast<const void*>(t.EnregistrementType(auHasard)));
    } else if (op < 75 && auHasard) {
      t.Supprimer(auHasard);
    } else if (op < 85) {
      t.InitTransaction();
      ++niveaux;
    } else if (op < 90 && niveaux > 0) {
      t.Commit();
      --niveaux;
    } else if (op < 98 && niveaux > 0) {
      t.Rollback();
      --niveaux;
    } else if (op >= 98) {
      t.Vider();
    }
    const std::vector<uint32_t> tous = t.ListeNumeros();
    for (TIndexComparaison<TypeFiche>* index : {t.FNom, t.FInverse, t.FActifs}) {
      const std::vector<uint32_t> ordre = TrierNumerosSelonIndex(index, tous, false);
      ASSERT_EQ(index->ListeNumeros(), ordre) << index->ToString().toStdString();
      const TypeFiche clef = Fiche(0, 0, false, textes[tirage(0, int(textes.size()) - 1)]);
      std::vector<uint32_t> egaux;
      uint32_t avant = 0;
      for (uint32_t n : ordre) {
        const int32_t c = index->Comparer(t.EnregistrementType(n), &clef, 1);
        if (c < 0) ++avant;
        if (c == 0) egaux.push_back(n);
      }
      bool trouve;
      ASSERT_EQ(index->RangCle(&clef, 1, trouve), avant + 1) << clef.Nom.toStdString();
      ASSERT_EQ(trouve, !egaux.empty());
      ASSERT_EQ(index->ListeNumerosCle(&clef, 1), egaux) << clef.Nom.toStdString();
    }
  }
  while (niveaux-- > 0) t.Rollback();
  for (TIndexComparaison<TypeFiche>* index : {t.FNom, t.FInverse, t.FActifs})
    EXPECT_EQ(index->ListeNumeros(), TrierNumerosSelonIndex(index, t.ListeNumeros(), false));
  OptionsLibrairies().xi.verifindexes = false;
}

INSTANTIATE_TEST_SUITE_P(Graines, IndexCacheAleatoire, ::testing::Values(3u, 11u, 99u, 2026u));

// Thousands of articles in random key order, so that the sorted lists span many blocks: after bulk creation, random
// changes and nested transactions, each index holds its multiset order and answers ranks and key searches as the
// multiset does.
TEST(Index, GrandeTableContreMultiset)
{
  std::mt19937 alea(5);
  auto tirage = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  TXiFiche t;
  std::map<uint32_t, TypeFiche> articles;
  std::vector<std::map<uint32_t, TypeFiche>> pile;
  auto verifier = [&] {
    std::multiset<std::pair<int32_t, uint32_t>> rangs, groupes;
    for (const auto& [n, f] : articles) {
      rangs.insert({f.Rang, n});
      groupes.insert({f.Groupe, n});
    }
    auto numeros = [](const auto& m) {
      std::vector<uint32_t> r;
      for (const auto& e : m) r.push_back(e.second);
      return r;
    };
    const std::vector<uint32_t> parRang = numeros(rangs);
    ASSERT_EQ(t.FIndexRang->ListeNumeros(), parRang);
    // the hash beside the unique index answers as the sorted list does
    ASSERT_TRUE(t.FIndexRang->AvecHachage());
    for (const auto& [n, f] : articles) ASSERT_EQ(t.FIndexRang->Chercher(f), n);
    ASSERT_EQ(t.FIndexGroupe->ListeNumeros(), numeros(groupes));
    for (int k = 0; k < 50 && !parRang.empty(); ++k) {
      const uint32_t r = uint32_t(tirage(1, int(parRang.size())));
      ASSERT_EQ(t.FIndexRang->NumeroDeRang(r), parRang[r - 1]);
      ASSERT_EQ(t.FIndexRang->RangDeNumero(parRang[r - 1]), r);
      const TypeFiche clef = Fiche(tirage(0, 100000));
      bool trouve;
      const auto lb = rangs.lower_bound({clef.Rang, 0});
      ASSERT_EQ(t.FIndexRang->RangCle(&clef, 0, trouve), uint32_t(std::distance(rangs.begin(), lb)) + 1);
      ASSERT_EQ(trouve, lb != rangs.end() && lb->first == clef.Rang);
      ASSERT_EQ(t.FIndexRang->Chercher(clef), trouve ? lb->second : 0u);
      const TypeFiche groupe = Fiche(0, tirage(0, 30));
      std::vector<uint32_t> duGroupe;
      for (auto it = groupes.lower_bound({groupe.Groupe, 0}); it != groupes.end() && it->first == groupe.Groupe; ++it)
        duGroupe.push_back(it->second);
      ASSERT_EQ(t.FIndexGroupe->NombreArticlesCle(&groupe), duGroupe.size());
      ASSERT_EQ(t.FIndexGroupe->ListeNumerosCle(&groupe), duGroupe);
    }
  };
  auto creer = [&] {
    const TypeFiche f = Fiche(tirage(0, 100000), tirage(0, 30));
    const bool pris =
        std::any_of(articles.begin(), articles.end(), [&](const auto& e) { return e.second.Rang == f.Rang; });
    const uint32_t n = t.Creer(f);
    ASSERT_EQ(n == 0, pris);
    if (n) articles[n] = f;
  };
  for (int i = 0; i < 3000; ++i) ASSERT_NO_FATAL_FAILURE(creer());
  ASSERT_NO_FATAL_FAILURE(verifier());
  for (int pas = 0; pas < 3000; ++pas) {
    SCOPED_TRACE(pas);
    const int op = tirage(0, 99);
    if (op < 30) {
      ASSERT_NO_FATAL_FAILURE(creer());
    } else if (op < 60 && !articles.empty()) {
      auto it = std::next(articles.begin(), tirage(0, int(articles.size()) - 1));
      TypeFiche f = it->second;
      if (tirage(0, 1)) f.Rang = tirage(0, 100000);
      f.Groupe = tirage(0, 30);
      const bool pris = f.Rang != it->second.Rang && std::any_of(articles.begin(), articles.end(), [&](const auto& e) {
                          return e.second.Rang == f.Rang;
                        });
      ASSERT_EQ(t.Modifier(it->first, f), !pris);
      if (!pris) it->second = f;
    } else if (op < 85 && !articles.empty()) {
      auto it = std::next(articles.begin(), tirage(0, int(articles.size()) - 1));
      ASSERT_TRUE(t.Supprimer(it->first));
      articles.erase(it);
    } else if (op < 91 && pile.size() < 3) {
      t.InitTransaction();
      pile.push_back(articles);
    } else if (op < 95 && !pile.empty()) {
      t.Commit();
      pile.pop_back();
    } else if (op == 95 && !pile.empty()) {
      t.Vider();
      articles.clear();
    } else if (!pile.empty()) {
      t.Rollback();
      articles = pile.back();
      pile.pop_back();
      ASSERT_NO_FATAL_FAILURE(verifier());
    }
    if (pas % 250 == 0) {
      ASSERT_NO_FATAL_FAILURE(verifier());
    }
  }
  while (!pile.empty()) {
    t.Rollback();
    articles = pile.back();
    pile.pop_back();
  }
  ASSERT_NO_FATAL_FAILURE(verifier());
}

// A walk in index order steps inside a block of the sorted list without asking the index (and, on an index keeping
// no key beside its numbers, reads each article's address from the list rather than the slot): it must go exactly as
// a walk by Suivant goes, also when the list changes under it (moves, deletions, creations waiting to be merged) and
// across the blocks of a long list.
template <class TTable, class FFiche>
void ComparerParcoursRapideEtParRang(TTable& t, std::initializer_list<TIndexXi*> AIndexes, FFiche AFiche)
{
  std::mt19937 alea(17);
  auto tirage = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  for (int i = 0; i < 2500; ++i) t.Creer(AFiche(tirage, false));
  for (TIndexXi* index : AIndexes) {
    SCOPED_TRACE(index->ToString().toStdString());
    for (int changements : {0, 1, 20}) { // in a hundred steps
      TypeParcoursIndex rapide, parRang;
      InitialiserParcoursIndex(rapide, index);
      InitialiserParcoursIndex(parRang, index);
      for (int pas = 0;; ++pas) {
        const bool a = AvancerParcoursIndex(rapide);
        const bool b = AvancerParcoursIndexParRang(parRang);
        ASSERT_EQ(a, b) << pas;
        ASSERT_EQ(rapide.Rang, parRang.Rang) << pas;
        ASSERT_EQ(rapide.Numero, parRang.Numero) << pas;
        ASSERT_EQ(rapide.Article, parRang.Article) << pas;
        if (!a) break;
        ASSERT_EQ(rapide.Article, t.ArticleValide(rapide.Numero)) << pas;
        if (tirage(0, 99) >= changements) continue;
        const std::vector<uint32_t> vivants = t.ListeNumeros();
        const uint32_t n = vivants[size_t(tirage(0, int(vivants.size()) - 1))];
        switch (tirage(0, 3)) {
        case 0: t.Modifier(n, AFiche(tirage, tirage(0, 1) == 1)); break;
        case 1: t.Supprimer(n == rapide.Numero ? n : vivants.front()); break;
        case 2: t.Creer(AFiche(tirage, true)); break;
        default: t.Modifier(rapide.Numero, AFiche(tirage, tirage(0, 1) == 1)); break;
        }
      }
    }
  }
}

TEST(Index, ParcoursRapideCommeParcoursParRang)
{
  TXiFiche t;
  ASSERT_EQ(t.FIndexRang->ArticlesDansListe(), TIndexComparaison_::TypeArticlesDansListe::Poignee);
  ComparerParcoursRapideEtParRang(t, {t.FIndexRang, t.FIndexGroupe, t.FIndexActifs}, [](auto& tirage, bool actif) {
    return Fiche(tirage(0, 1000000), tirage(0, 40), actif);
  });
  TXiNomsFiltres noms;
  ASSERT_TRUE(noms.FNom->AdressesDansListe());
  ComparerParcoursRapideEtParRang(noms, {noms.FNom, noms.FInverse, noms.FActifs}, [](auto& tirage, bool actif) {
    return Fiche(tirage(0, 40), 0, actif,
                 (tirage(0, 1) ? QStringLiteral("Élève ") : QStringLiteral("eleve ")) +
                     QString::number(tirage(0, 1000000)));
  });
}

// Text keys under the French collation, case and accents ignored, against a model held apart from the table: after
// random creations, modifications, deletions, emptyings and nested commits and rollbacks, the table holds the model's
// records and each index the order that a stable sort of the model gives (key by the collator, then number), walked
// and read by rank.
TEST(Index, TextesContreModeleTrie)
{
  const QStringList textes = {"",      "a",     "A",     "à",      "Â",    "b",     "é",     "E",     "è",
                              "Ê",     "œuvre", "Œuvre", "oeuvre", "ç",    "Ç",     "élève", "Élève", "ELEVE",
                              "eleve", "côte",  "Côte",  "coté",   "côté", "l'été", "z",     "Zoé",   "zoe"};
  auto texte = [](const TypeFiche& a, const TypeFiche& b) {
    int32_t r = 0;
    ComparerTextes(a.Nom, b.Nom, r);
    return r;
  };
  struct Modele {
    const char* nom;
    std::function<bool(const TypeFiche&)> indexe;
    std::function<int32_t(const TypeFiche&, const TypeFiche&)> cle;
  };
  const Modele modeles[] = {
      {"Nom", [](const TypeFiche&) { return true; }, texte},
      {"!Nom, Rang", [](const TypeFiche&) { return true; },
       [&](const TypeFiche& a, const TypeFiche& b) {
         const int32_t c = -texte(a, b);
         return c != 0 ? c : (a.Rang < b.Rang ? -1 : (a.Rang > b.Rang ? 1 : 0));
       }},
      {"Nom des actifs", [](const TypeFiche& f) { return f.Actif; }, texte},
  };
  std::mt19937 alea(31);
  auto tirage = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  TXiNomsFiltres t;
  const TIndexComparaison<TypeFiche>* index[] = {t.FNom, t.FInverse, t.FActifs};
  std::map<uint32_t, TypeFiche> articles;
  std::vector<std::map<uint32_t, TypeFiche>> pile;
  auto nomPris = [&](const TypeFiche& f, uint32_t sauf) {
    return std::any_of(articles.begin(), articles.end(),
                       [&](const auto& e) { return e.first != sauf && texte(e.second, f) == 0; });
  };
  auto verifier = [&] {
    ASSERT_EQ(t.ListeNumeros().size(), articles.size());
    for (const auto& [n, f] : articles) ASSERT_EQ(*t.EnregistrementType(n), f) << n;
    for (size_t k = 0; k < std::size(modeles); ++k) {
      SCOPED_TRACE(modeles[k].nom);
      std::vector<uint32_t> ordre;
      for (const auto& [n, f] : articles)
        if (modeles[k].indexe(f)) ordre.push_back(n);
      std::stable_sort(ordre.begin(), ordre.end(),
                       [&](uint32_t a, uint32_t b) { return modeles[k].cle(articles[a], articles[b]) < 0; });
      auto* i = const_cast<TIndexComparaison<TypeFiche>*>(index[k]);
      ASSERT_EQ(i->ListeNumeros(), ordre);
      // the addresses the list carries are those of the slots
      ASSERT_NO_THROW(i->VerifierTri());
      std::vector<uint32_t> parcours;
      TypeParcoursIndex p;
      InitialiserParcoursIndex(p, i);
      while (AvancerParcoursIndex(p)) {
        ASSERT_EQ(p.Article, t.ArticleValide(p.Numero));
        parcours.push_back(p.Numero);
      }
      ASSERT_EQ(parcours, ordre);
      for (uint32_t r = 1; r <= ordre.size(); r += 7) ASSERT_EQ(i->NumeroDeRang(r), ordre[r - 1]);
    }
    // each text is found, under any case and accents, by the unique index
    for (const QString& x : textes) {
      const TypeFiche clef = Fiche(0, 0, false, x);
      uint32_t attendu = 0;
      for (const auto& [n, f] : articles)
        if (texte(f, clef) == 0) attendu = n;
      ASSERT_EQ(t.FNom->Chercher(clef), attendu) << x.toStdString();
    }
  };
  for (int pas = 0; pas < 1500; ++pas) {
    SCOPED_TRACE(pas);
    const TypeFiche f = Fiche(tirage(0, 3), 0, tirage(0, 1) == 1, textes[tirage(0, int(textes.size()) - 1)]);
    const int op = tirage(0, 99);
    auto auHasard = [&] { return std::next(articles.begin(), tirage(0, int(articles.size()) - 1)); };
    if (op < 35) {
      const bool pris = nomPris(f, 0);
      const uint32_t n = t.Creer(f);
      ASSERT_EQ(n == 0, pris);
      if (n) articles[n] = f;
    } else if (op < 60 && !articles.empty()) {
      const auto it = auHasard();
      const bool pris = nomPris(f, it->first);
      ASSERT_EQ(t.Modifier(it->first, f), !pris);
      if (!pris) it->second = f;
    } else if (op < 78 && !articles.empty()) {
      const auto it = auHasard();
      ASSERT_TRUE(t.Supprimer(it->first));
      articles.erase(it);
    } else if (op < 87 && pile.size() < 4) {
      t.InitTransaction();
      pile.push_back(articles);
    } else if (op < 92 && !pile.empty()) {
      t.Commit();
      pile.pop_back();
    } else if (op < 98 && !pile.empty()) {
      t.Rollback();
      articles = pile.back();
      pile.pop_back();
    } else if (op >= 98) {
      t.Vider();
      articles.clear();
    }
    if (pas % 5 == 0) {
      ASSERT_NO_FATAL_FAILURE(verifier());
    }
  }
  while (!pile.empty()) {
    t.Rollback();
    articles = pile.back();
    pile.pop_back();
  }
  ASSERT_NO_FATAL_FAILURE(verifier());
}

// ---- Cardinal keys ----

// A year (Cardinal: "none" is all bits set), a one-byte kind and a rank.
struct TypeAnneeCle {
  uint32_t Ident = 0;
  uint32_t Annee = 0;
  uint8_t Genre = 0;
  int32_t Rang = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAnneeCle, (Ident)(Annee)(Genre)(Rang))

struct TXiAnneesCle : TXiC<TypeAnneeCle> {
  TXiAnneesCle()
  {
    FAnnee = DeclarerIndex(true, {"Annee"});
    FInverse = DeclarerIndex(false, {"!Annee"});
    FGenreAnnee = DeclarerIndex(false, {"Genre", "Annee"});
    FRangAnnee = DeclarerIndex(false, {"Rang", "!Annee"});
  }
  TIndexComparaison<TypeAnneeCle>* FAnnee;
  TIndexComparaison<TypeAnneeCle>* FInverse;
  TIndexComparaison<TypeAnneeCle>* FGenreAnnee;
  TIndexComparaison<TypeAnneeCle>* FRangAnnee;
};

// Cardinals compare by value: those above 2^31 come after the small ones, in the sorted lists, the key beside the
// numbers, the hash of a unique key, walks and range look-ups, leading column or not.
TEST(IndexCardinal, LesGrandesValeursSuiventLesPetites)
{
  const uint32_t annees[] = {0xFFFFFFFFu, 7u, 0x80000000u, 0u, 0x7FFFFFFFu, 2026u, 0xFFFFFFFEu, 1u, 0x80000001u};
  TXiAnneesCle t;
  for (size_t i = 0; i < std::size(annees); ++i)
    ASSERT_NE(t.Creer(TypeAnneeCle{0, annees[i], uint8_t(i % 2), int32_t(i % 3)}), 0u);
  using Cle = std::tuple<int64_t, int64_t>;
  struct Cas {
    const char* nom;
    TIndexComparaison<TypeAnneeCle>* index;
    std::function<Cle(const TypeAnneeCle&)> cle;
  };
  const Cas cas[] = {
      {"Annee", t.FAnnee,
       [](const TypeAnneeCle& e) {
         return Cle{e.Annee, 0};
       }},
      {"!Annee", t.FInverse,
       [](const TypeAnneeCle& e) {
         return Cle{-int64_t(e.Annee), 0};
       }},
      {"Genre, Annee", t.FGenreAnnee,
       [](const TypeAnneeCle& e) {
         return Cle{e.Genre, e.Annee};
       }},
      {"Rang, !Annee", t.FRangAnnee,
       [](const TypeAnneeCle& e) {
         return Cle{e.Rang, -int64_t(e.Annee)};
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<uint32_t> ordre = t.ListeNumeros();
    std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t a, uint32_t b) {
      return c.cle(*t.EnregistrementType(a)) < c.cle(*t.EnregistrementType(b));
    });
    EXPECT_EQ(c.index->ListeNumeros(), ordre);
    std::vector<uint32_t> parcours;
    TypeParcoursIndex p;
    InitialiserParcoursIndex(p, c.index);
    while (AvancerParcoursIndex(p)) parcours.push_back(p.Numero);
    EXPECT_EQ(parcours, ordre);
    EXPECT_NO_THROW(c.index->VerifierTri());
    // every stored key, and one between, looked up on every field: the rank of the first not below it
    for (size_t i = 0; i < ordre.size(); ++i) {
      TypeAnneeCle clef = *t.EnregistrementType(ordre[i]);
      bool trouve;
      EXPECT_EQ(c.index->RangCle(&clef, 0, trouve), uint32_t(i) + 1) << clef.Annee;
      EXPECT_TRUE(trouve);
      EXPECT_EQ(c.index->ListeNumerosCle(&clef), std::vector<uint32_t>{ordre[i]}) << clef.Annee;
    }
  }
  // a walk from a key goes on from there: 2^31 and above
  TypeParcoursIndex p;
  const TypeAnneeCle moitie{0, 0x80000000u, 0, 0};
  ASSERT_TRUE(InitialiserParcoursCle(p, t.FAnnee, &moitie, 1));
  std::vector<uint32_t> suite;
  while (AvancerParcoursIndex(p)) suite.push_back(t.EnregistrementType(p.Numero)->Annee);
  EXPECT_EQ(suite, (std::vector<uint32_t>{0x80000000u, 0x80000001u, 0xFFFFFFFEu, 0xFFFFFFFFu}));
  // the unique key's hash answers the same values
  ASSERT_TRUE(t.FAnnee->AvecHachage());
  for (uint32_t a : annees) EXPECT_EQ(t.EnregistrementType(t.FAnnee->Chercher(TypeAnneeCle{0, a, 0, 0}))->Annee, a);
  EXPECT_EQ(t.Creer(TypeAnneeCle{0, 0xFFFFFFFFu, 0, 0}), 0u);
}

// ---- keys of several integer columns ----

// One-byte leading columns that tie on nearly every comparison, then wider integers and a text.
struct TypeColonnesCle {
  uint32_t Ident = 0;
  uint8_t Genre = 0;
  bool Drapeau = false;
  uint16_t Mot = 0;
  int32_t Entier = 0;
  uint32_t Cardinal = 0;
  QString Nom;
  friend bool operator==(const TypeColonnesCle&, const TypeColonnesCle&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeColonnesCle, (Ident)(Genre)(Drapeau)(Mot)(Entier)(Cardinal)(Nom))

// Keys of at most 4 bytes (the article's name beside them), of 8 bytes, wider than the key (the records decide the
// ties), a text after integers, a filtered index, and a unique key packed whole (hashed).
struct TXiColonnesCle : TXiC<TypeColonnesCle> {
  TXiColonnesCle()
  {
    FCourt = DeclarerIndex(false, {"Genre", "Drapeau", "!Mot"});
    FUnique = DeclarerIndex(true, {"Genre", "!Cardinal", "Entier"});
    FTexte = DeclarerIndex(false, {"Genre", "Entier", "Nom"});
    FFiltre = DeclarerIndexFiltre({"Mot", "!Genre"}, "Drapeau", false);
    FLong = DeclarerIndex(false, {"!Entier", "Cardinal"});
    FPackeUnique = DeclarerIndex(true, {"Genre", "Mot", "!Entier"});
  }
  TIndexComparaison<TypeColonnesCle>* FCourt;
  TIndexComparaison<TypeColonnesCle>* FUnique;
  TIndexComparaison<TypeColonnesCle>* FTexte;
  TIndexComparaison<TypeColonnesCle>* FFiltre;
  TIndexComparaison<TypeColonnesCle>* FLong;
  TIndexComparaison<TypeColonnesCle>* FPackeUnique;
};

template <class T>
int32_t SigneColonne(T a, T b)
{
  return a < b ? -1 : (b < a ? 1 : 0);
}

// After random creations, modifications, deletions, emptyings and nested commits and rollbacks, each index holds the
// order a stable sort of a model gives (columns by value, "!" reversed, then number), walked, and answers range
// look-ups over each count of leading fields as a scan of the model does.
TEST(IndexColonnesEntieres, ContreModeleTrie)
{
  using Comparaison = std::function<int32_t(const TypeColonnesCle&, const TypeColonnesCle&, int32_t)>;
  // the first ANb columns (0: all) of a list of column comparisons
  auto colonnes = [](std::vector<std::function<int32_t(const TypeColonnesCle&, const TypeColonnesCle&)>> c) {
    return Comparaison([c](const TypeColonnesCle& a, const TypeColonnesCle& b, int32_t nb) {
      for (size_t i = 0; i < c.size() && (nb == 0 || int32_t(i) < nb); ++i)
        if (const int32_t r = c[i](a, b)) return r;
      return 0;
    });
  };
  const auto genre = [](const TypeColonnesCle& a, const TypeColonnesCle& b) { return SigneColonne(a.Genre, b.Genre); };
  const auto entier = [](const TypeColonnesCle& a, const TypeColonnesCle& b) {
    return SigneColonne(a.Entier, b.Entier);
  };
  const auto cardinal = [](const TypeColonnesCle& a, const TypeColonnesCle& b) {
    return SigneColonne(a.Cardinal, b.Cardinal);
  };
  const auto mot = [](const TypeColonnesCle& a, const TypeColonnesCle& b) { return SigneColonne(a.Mot, b.Mot); };
  const auto inverse = [](auto f) {
    return [f](const TypeColonnesCle& a, const TypeColonnesCle& b) { return f(b, a); };
  };
  const auto nom = [](const TypeColonnesCle& a, const TypeColonnesCle& b) {
    int32_t r = 0;
    ComparerTextes(a.Nom, b.Nom, r);
    return r;
  };
  const auto drapeau = [](const TypeColonnesCle& a, const TypeColonnesCle& b) {
    return SigneColonne(a.Drapeau, b.Drapeau);
  };
  TXiColonnesCle t;
  ASSERT_EQ(t.FCourt->ArticlesDansListe(), TIndexComparaison_::TypeArticlesDansListe::Poignee);
  struct Modele {
    const char* nom;
    TIndexComparaison<TypeColonnesCle>* index;
    int32_t nbChamps;
    std::function<bool(const TypeColonnesCle&)> indexe;
    Comparaison cle;
  };
  const auto tous = [](const TypeColonnesCle&) { return true; };
  const Modele modeles[] = {
      {"Genre, Drapeau, !Mot", t.FCourt, 3, tous, colonnes({genre, drapeau, inverse(mot)})},
      {"Genre, !Cardinal, Entier", t.FUnique, 3, tous, colonnes({genre, inverse(cardinal), entier})},
      {"Genre, Entier, Nom", t.FTexte, 3, tous, colonnes({genre, entier, nom})},
      {"Mot, !Genre des marqués", t.FFiltre, 2, [](const TypeColonnesCle& f) { return f.Drapeau; },
       colonnes({mot, inverse(genre)})},
      {"!Entier, Cardinal", t.FLong, 2, tous, colonnes({inverse(entier), cardinal})},
      {"Genre, Mot, !Entier", t.FPackeUnique, 3, tous, colonnes({genre, mot, inverse(entier)})},
  };
  const int32_t entiers[] = {std::numeric_limits<int32_t>::min(), -2, -1, 0, 1, 2, std::numeric_limits<int32_t>::max()};
  const uint32_t cardinaux[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
  const uint16_t mots[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF};
  const QString noms[] = {"", "a", "À", "b", "é", "E"};
  std::mt19937 alea(41);
  auto tirage = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  auto fiche = [&] {
    TypeColonnesCle f;
    f.Genre = uint8_t(tirage(0, 2) == 2 ? 255 : tirage(0, 1));
    f.Drapeau = tirage(0, 1) == 1;
    f.Mot = mots[tirage(0, int(std::size(mots)) - 1)];
    f.Entier = entiers[tirage(0, int(std::size(entiers)) - 1)];
    f.Cardinal = cardinaux[tirage(0, int(std::size(cardinaux)) - 1)];
    f.Nom = noms[tirage(0, int(std::size(noms)) - 1)];
    return f;
  };
  std::map<uint32_t, TypeColonnesCle> articles;
  std::vector<std::map<uint32_t, TypeColonnesCle>> pile;
  auto pris = [&](const TypeColonnesCle& f, uint32_t sauf) {
    return std::any_of(articles.begin(), articles.end(), [&](const auto& e) {
      return e.first != sauf && (modeles[1].cle(e.second, f, 0) == 0 || modeles[5].cle(e.second, f, 0) == 0);
    });
  };
  auto verifier = [&] {
    ASSERT_EQ(t.ListeNumeros().size(), articles.size());
    for (const Modele& m : modeles) {
      SCOPED_TRACE(m.nom);
      std::vector<uint32_t> ordre;
      for (const auto& [n, f] : articles)
        if (m.indexe(f)) ordre.push_back(n);
      std::stable_sort(ordre.begin(), ordre.end(),
                       [&](uint32_t a, uint32_t b) { return m.cle(articles[a], articles[b], 0) < 0; });
      ASSERT_EQ(m.index->ListeNumeros(), ordre);
      ASSERT_NO_THROW(m.index->VerifierTri());
      std::vector<uint32_t> parcours;
      TypeParcoursIndex p;
      InitialiserParcoursIndex(p, m.index);
      while (AvancerParcoursIndex(p)) {
        ASSERT_EQ(p.Article, t.ArticleValide(p.Numero));
        parcours.push_back(p.Numero);
      }
      ASSERT_EQ(parcours, ordre);
      for (int k = 0; k < 4; ++k) {
        const TypeColonnesCle clef = fiche();
        for (int32_t nb = 0; nb <= m.nbChamps; ++nb) {
          SCOPED_TRACE(nb);
          std::vector<uint32_t> egaux;
          uint32_t avant = 0;
          for (uint32_t n : ordre) {
            const int32_t c = m.cle(articles[n], clef, nb);
            avant += c < 0;
            if (c == 0) egaux.push_back(n);
          }
          bool trouve;
          ASSERT_EQ(m.index->RangCle(&clef, nb, trouve), avant + 1);
          ASSERT_EQ(trouve, !egaux.empty());
          ASSERT_EQ(m.index->ListeNumerosCle(&clef, nb), egaux);
          ASSERT_EQ(m.index->Chercher(&clef, nb), egaux.empty() ? 0u : egaux.front());
        }
      }
    }
  };
  for (int pas = 0; pas < 1500; ++pas) {
    SCOPED_TRACE(pas);
    const TypeColonnesCle f = fiche();
    const int op = tirage(0, 99);
    auto auHasard = [&] { return std::next(articles.begin(), tirage(0, int(articles.size()) - 1)); };
    if (op < 35) {
      const bool occupe = pris(f, 0);
      const uint32_t n = t.Creer(f);
      ASSERT_EQ(n == 0, occupe);
      if (n) articles[n] = f;
    } else if (op < 60 && !articles.empty()) {
      const auto it = auHasard();
      const bool occupe = pris(f, it->first);
      ASSERT_EQ(t.Modifier(it->first, f), !occupe);
      if (!occupe) it->second = f;
    } else if (op < 78 && !articles.empty()) {
      const auto it = auHasard();
      ASSERT_TRUE(t.Supprimer(it->first));
      articles.erase(it);
    } else if (op < 87 && pile.size() < 4) {
      t.InitTransaction();
      pile.push_back(articles);
    } else if (op < 92 && !pile.empty()) {
      t.Commit();
      pile.pop_back();
    } else if (op < 99 && !pile.empty()) {
      t.Rollback();
      articles = pile.back();
      pile.pop_back();
    } else if (op == 99) {
      t.Vider();
      articles.clear();
    }
    if (pas % 5 == 0) {
      ASSERT_NO_FATAL_FAILURE(verifier());
    }
  }
  while (!pile.empty()) {
    t.Rollback();
    articles = pile.back();
    pile.pop_back();
  }
  ASSERT_NO_FATAL_FAILURE(verifier());
}


// ---- integer keys at their bounds ----

} // namespace

KOL_ENUMERATION(TypeGenreBorne, uint8_t, (gbPremier)(gbSecond)(gbTroisieme))

namespace {

// Every integer kind a key packs (signed and unsigned, 1 to 4 bytes, a boolean and an enumeration).
struct TypeBornesCle {
  uint32_t Ident = 0;
  int32_t Entier = 0;
  uint32_t Cardinal = 0;
  uint16_t Mot = 0;
  uint8_t Octet = 0;
  bool Drapeau = false;
  TypeGenreBorne Genre = TypeGenreBorne::gbPremier;
};
KOL_DECRIRE_ENREGISTREMENT(TypeBornesCle, (Ident)(Entier)(Cardinal)(Mot)(Octet)(Drapeau)(Genre))

struct TXiBornesCle : TXiC<TypeBornesCle> {
  TIndexComparaison_* Declarer(bool AUnique, const QStringList& AChamps) { return DeclarerIndex(AUnique, AChamps); }
};

TypeBornesCle BorneAuHasard(std::mt19937& AAlea)
{
  static const int32_t entiers[] = {std::numeric_limits<int32_t>::min(), -2, -1, 0, 1, 0x7FFFFFFF};
  static const uint32_t cardinaux[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};
  static const uint16_t mots[] = {0, 1, 0x7FFF, 0x8000, 0xFFFF};
  static const uint8_t octets[] = {0, 1, 0x7F, 0x80, 0xFF};
  const auto de = [&AAlea](const auto& t) {
    return t[std::uniform_int_distribution<size_t>(0, std::size(t) - 1)(AAlea)];
  };
  TypeBornesCle b;
  b.Entier = de(entiers);
  b.Cardinal = de(cardinaux);
  b.Mot = de(mots);
  b.Octet = de(octets);
  b.Drapeau = std::uniform_int_distribution<int>(0, 1)(AAlea) == 1;
  b.Genre = TypeGenreBorne(std::uniform_int_distribution<int>(0, 2)(AAlea));
  return b;
}

// Keys of bound values (0, 1, 2^31 - 1, 2^31, 2^32 - 1, negative integers, the ends of shorter ones), several
// columns packed in one integer (unique ones hashed), reversed: each index's order, range and exact look-ups over
// each count of leading fields agree with the field comparers read on the records, and a unique key is refused once
// taken, after creations and after modifications.
TEST(IndexClesEntieres, BornesSelonLesComparateurs)
{
  struct Forme {
    QStringList champs;
    bool unique;
  };
  const Forme formes[] = {
      {{"Cardinal", "Mot", "!Octet"}, true},       // 56 bits, hashed
      {{"Octet", "!Mot", "Drapeau"}, true},        // 32 bits beside the article's name, hashed
      {{"!Entier", "Drapeau", "Octet"}, false},    // 48 bits
      {{"Genre", "!Cardinal", "Mot"}, false},      // 56 bits
      {{"!Cardinal", "Entier", "Octet"}, false},   // wider than the key: the records decide the ties
      {{"Drapeau", "Entier", "!Cardinal"}, false}, // likewise
  };
  TXiBornesCle t;
  std::vector<TIndexComparaison_*> index;
  for (const Forme& f : formes) index.push_back(t.Declarer(f.unique, f.champs));
  std::mt19937 alea(15);
  // whether another live article has the record's key on a unique index, by the comparers
  auto pris = [&](const TypeBornesCle& ARecord, uint32_t ASauf) {
    for (size_t k = 0; k < index.size(); ++k)
      if (formes[k].unique)
        for (uint32_t n : t.ListeNumeros())
          if (n != ASauf && index[k]->Comparer(t.EnregistrementType(n), &ARecord, 0) == 0) return true;
    return false;
  };
  auto verifier = [&] {
    for (size_t k = 0; k < index.size(); ++k) {
      SCOPED_TRACE(formes[k].champs.join(u',').toStdString());
      TIndexComparaison_& i = *index[k];
      std::vector<uint32_t> ordre = t.ListeNumeros();
      std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t a, uint32_t b) {
        return i.Comparer(t.EnregistrementType(a), t.EnregistrementType(b), 0) < 0;
      });
      ASSERT_EQ(i.ListeNumeros(), ordre);
      ASSERT_NO_THROW(i.VerifierTri());
      std::vector<TypeBornesCle> clefs;
      for (uint32_t n : ordre) clefs.push_back(*t.EnregistrementType(n));
      for (int j = 0; j < 40; ++j) clefs.push_back(BorneAuHasard(alea));
      for (const TypeBornesCle& clef : clefs)
        for (int32_t nb = 0; nb <= int32_t(formes[k].champs.size()); ++nb) {
          std::vector<uint32_t> egaux;
          uint32_t avant = 0;
          for (uint32_t n : ordre) {
            const int32_t c = i.Comparer(t.EnregistrementType(n), &clef, nb);
            avant += c < 0;
            if (c == 0) egaux.push_back(n);
          }
          SCOPED_TRACE(testing::Message() << "sur " << nb << " champs, " << clef.Entier << " " << clef.Cardinal << " "
                                          << clef.Mot << " " << int(clef.Octet) << " " << clef.Drapeau << " "
                                          << int(clef.Genre));
          bool trouve;
          ASSERT_EQ(i.RangCle(&clef, nb, trouve), avant + 1);
          ASSERT_EQ(trouve, !egaux.empty());
          ASSERT_EQ(i.ListeNumerosCle(&clef, nb), egaux);
          ASSERT_EQ(i.NombreArticlesCle(&clef, nb), egaux.size());
          uint32_t rang = 0;
          ASSERT_EQ(i.PremierRangEtNombreCle(&clef, nb, rang), egaux.size());
          ASSERT_EQ(rang, avant + 1);
          ASSERT_EQ(i.Chercher(&clef, nb), egaux.empty() ? 0u : egaux.front());
        }
    }
  };
  for (int j = 0; j < 150; ++j) {
    const TypeBornesCle b = BorneAuHasard(alea);
    const bool occupe = pris(b, 0);
    ASSERT_EQ(t.Creer(b) == 0, occupe) << j;
  }
  ASSERT_GT(t.NombreArticles(), 30u);
  ASSERT_NO_FATAL_FAILURE(verifier());
  const std::vector<uint32_t> numeros = t.ListeNumeros();
  for (size_t j = 0; j < numeros.size(); j += 2) {
    const TypeBornesCle b = BorneAuHasard(alea);
    const bool occupe = pris(b, numeros[j]);
    ASSERT_EQ(t.Modifier(numeros[j], b), !occupe) << j;
  }
  ASSERT_NO_FATAL_FAILURE(verifier());
}
} // namespace
} // namespace kol::xi_test
