// The pupils in a school base: what a new pupil holds, what is refused, the searches by identity that ignore accents
// and find homonyms, schooling and regimes, exits and age, certificates and the extraction.
#include "core/object/Sources.h"
#include "data/tables/TableBri_CompagnieAssurance.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/TableBri_DossierMedical.h"
#include "data/tables/TableBri_ExamenScolaire.h"
#include "data/tables/TableBri_MotifDeSortie.h"
#include "data/tables/TableBri_Pays.h"
#include "data/tables/TableBri_Provenance.h"
#include "data/tables/TableBri_StatutEleve.h"
#include "data/tables/TableBri_Ville.h"
#include "data/tables/TableBri_DivisionGEP.h"
#include "data/tables/TableBri_EleveGEP.h"
#include "data/tables/TableBri_MEF.h"
#include "data/tables/TableBri_RegimeEleve.h"
#include "data/tables/TableBri_RegimeSortie.h"
#include "data/tables/TableCP_ReriRuz.h"
#include "data/testing/ElevesEssai.h"
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using EE = TElevesEssai;

// Refuses the modifications of one pupil.
class THookRefus : public THookXi {
public:
  THookRefus(TXi* ATable, uint32_t ARefuse) : THookXi(ATable), FRefuse(ARefuse) {}
  bool AvantModification(uint32_t n, const void*, const void*) override { return n != FRefuse; }
  std::unique_ptr<TObject> InitTransaction() override { return nullptr; }
  void Rollback(TObject*) override {}
  void Commit(TObject*) override {}

private:
  uint32_t FRefuse;
};

TEST(Eleves, NouvelEleveEtRefus)
{
  EE essai;
  TypeEleve e;
  essai.Eleves.InitialiserEnregistrementType(e);
  EXPECT_EQ(e.IdPrv, 4294967295u);
  EXPECT_EQ(e.NumeroDefautEtablissementBase, essai.Principal);
  EXPECT_NE(e.ScolariteActive.NumeroRegimeSortie, 0u);
  EXPECT_EQ(e.ScolariteActive.NumeroRegimeSortie, essai.Base->XiRegimeSortie->RegimeSortieParDefaut());
  TypeEleve attendu;
  attendu.IdPrv = e.IdPrv;
  attendu.NumeroDefautEtablissementBase = e.NumeroDefautEtablissementBase;
  attendu.ScolariteActive.NumeroRegimeSortie = e.ScolariteActive.NumeroRegimeSortie;
  EXPECT_EQ(e, attendu);

  const TDateTime naissance = EE::Date(2010, 3, 1);
  const uint32_t loginCas = essai.Login();
  essai.Creer("Martin", "Léa", naissance, [&](TypeEleve& x) {
    x.NumeroNational = "123456789AB";
    x.NumeroAuthentifiantCAS = loginCas;
  });
  // Each row: a change to a valid new pupil, and whether its creation is accepted.
  struct Cas {
    const char* nom;
    std::function<void(TypeEleve&)> changer;
    bool accepte;
  };
  const std::vector<Cas> cas = {
      {"meme identite", [&](TypeEleve& x) { x.Nom = "MARTIN", x.Prenom = "léa", x.InfoNaissance.Date = naissance; },
       false},
      {"meme nom, autre date", [&](TypeEleve& x) { x.Nom = "Martin", x.Prenom = "Léa"; }, true},
      {"sans login", [](TypeEleve& x) { x.NumeroAuthentifiant = 0; }, false},
      {"sans login ENT", [](TypeEleve& x) { x.NumeroAuthentifiantENT = 0; }, false},
      {"sans regime de sortie", [](TypeEleve& x) { x.ScolariteActive.NumeroRegimeSortie = 0; }, false},
      {"MEF absent", [](TypeEleve& x) { x.ScolariteActive.NumeroMEF = 99; }, false},
      {"meme numero national", [](TypeEleve& x) { x.NumeroNational = "123456789AB"; }, false},
      {"meme login CAS", [&](TypeEleve& x) { x.NumeroAuthentifiantCAS = loginCas; }, false},
      {"sans etablissement de la base", [](TypeEleve& x) { x.NumeroDefautEtablissementBase = 0; }, true},
  };
  int32_t i = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeEleve x = essai.Nouveau("Durand", QStringLiteral("Élève %1").arg(++i));
    c.changer(x);
    if (c.accepte)
      EXPECT_NO_THROW(essai.Eleves.CreerArticle(x));
    else
      EXPECT_ANY_THROW(essai.Eleves.CreerArticle(x));
  }
  // pupils without a national identifier are not in its index
  EXPECT_EQ(essai.Eleves.NumeroParNumeroNational(""), 0u);
  EXPECT_NE(essai.Eleves.NumeroParNumeroNational("123456789AB"), 0u);
  EXPECT_EQ(essai.Eleves.ElevesDeLAuthentifiantCAS(loginCas).size(), 1u);
}

// The searches that ignore accents start at the ASCII form of the names and walk TriIdentite.
TEST(Eleves, RechercheParIdentiteAccentsEtHomonymes)
{
  EE essai;
  TXiEleve& eleves = essai.Eleves;
  const TDateTime d1 = EE::Date(2010, 3, 1), d2 = EE::Date(2011, 5, 2);
  const uint32_t elodie1 = essai.Creer("Bérard", "Élodie", d1);
  const uint32_t elodie2 = essai.Creer("Bérard", "Élodie", d2);
  const uint32_t sansAccent = essai.Creer("Berard", "Élodie", EE::Date(2012, 9, 9));
  const uint32_t prenomSansAccent = essai.Creer("Bérard", "Elodie", EE::Date(2009, 1, 1));
  const uint32_t emma = essai.Creer("Bérard", "Emma", d1);
  const uint32_t zoe = essai.Creer("Bérard", "Zoé", d2);
  const uint32_t noel = essai.Creer("Noël", "Anaïs", d1);
  const uint32_t parti =
      essai.Creer("Lefèvre", "Hugo", d1, [](TypeEleve& e) { e.DateSortieEtablissement = EE::Date(2020, 1, 6); });

  struct Cas {
    const char* nom;
    const char16_t* Nom;
    const char16_t* Prenom;
    TDateTime Date;
    bool SansAccents;
    uint32_t attendu;
  };
  const Cas cas[] = {
      {"exacte", u"Bérard", u"Élodie", d2, false, elodie2},
      {"exacte sans les accents", u"Berard", u"Elodie", d1, false, 0},
      {"sans accents ni casse", u"BERARD", u"elodie", d1, true, elodie1},
      {"seconde homonyme", u"berard", u"ELODIE", d2, true, elodie2},
      {"nom sans accent", u"Bérard", u"Elodie", EE::Date(2012, 9, 9), true, sansAccent},
      {"autre date", u"Berard", u"Elodie", EE::Date(2012, 1, 1), true, 0},
      {"trema", u"noel", u"anais", d1, true, noel},
      {"inconnu", u"Bernard", u"Elodie", d1, true, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(eleves.EleveParIdentite(QString::fromUtf16(c.Nom), QString::fromUtf16(c.Prenom), c.Date, c.SansAccents),
              c.attendu);
  }
  EXPECT_EQ(eleves.NumeroParIdentite("Bérard", "Élodie", d1), elodie1);

  // the unaccented surname sorts first; other first names between are passed over, another surname ends the walk
  EXPECT_EQ(eleves.ElevesHomonymes("berard", "elodie"),
            (std::vector<uint32_t>{sansAccent, prenomSansAccent, elodie1, elodie2}));
  EXPECT_EQ(eleves.ElevesHomonymes("Bérard", "Emma"), (std::vector<uint32_t>{emma}));
  EXPECT_TRUE(eleves.ElevesHomonymes("Bérard", "Léa").empty());
  EXPECT_EQ(eleves.ElevesParNomEtDateNaissance("BERARD", d1), (std::vector<uint32_t>{elodie1, emma}));
  EXPECT_EQ(eleves.ElevesParNomEtDateNaissance("berard", d2), (std::vector<uint32_t>{elodie2, zoe}));
  // present today, no homonym: the two Élodie and the pupil who left are out
  EXPECT_EQ(eleves.ElevesIdentifiablesParNomPrenom(2, false), (std::vector<uint32_t>{emma, zoe, noel}));
  EXPECT_TRUE(eleves.ElevesIdentifiablesParNomPrenom(1, false).empty());
  eleves.MarquerExtraits({zoe}, true);
  EXPECT_EQ(eleves.ElevesIdentifiablesParNomPrenom(2, true), (std::vector<uint32_t>{zoe}));
  EXPECT_FALSE(eleves.EstPresent(parti, TDateTime()));
}

TEST(Eleves, ScolariteEtRegimes)
{
  EE essai;
  TXiEleve& eleves = essai.Eleves;
  TypeRegimeEleve r;
  r.LibelleLong = "Demi-pensionnaire";
  const uint32_t dp = essai.Base->XiRegimeEleve->CreerArticle(r);
  TypeMEF m;
  essai.Base->XiMEF->InitialiserEnregistrementType(m);
  m.Code = "10010012110";
  const uint32_t mef = essai.Base->XiMEF->CreerArticle(m);

  const uint32_t a = essai.Creer("Petit", "Jules", {}, [&](TypeEleve& e) {
    e.ScolariteActive.NumeroMEF = mef;
    e.ScolariteActive.NumeroRegimeEleve = dp;
    e.RegimeHebdomadaire[0].Inclure(TypeGenreRepasEleve::RepasMidi);
    e.RegimeHebdomadaire[3].Inclure(TypeGenreRepasEleve::RepasSoir);
  });
  const uint32_t b = essai.Creer("Grand", "Inès", {}, [&](TypeEleve& e) { e.ScolaritePrecedente.NumeroMEF = mef; });
  EXPECT_EQ(eleves.ElevesDuMEF(mef), (std::vector<uint32_t>{a}));
  EXPECT_EQ(eleves.ElevesDuMEFPrecedent(mef), (std::vector<uint32_t>{b}));
  EXPECT_EQ(eleves.ElevesDuRegime(dp), (std::vector<uint32_t>{a}));
  EXPECT_EQ(eleves.RegimeDeEleve(a), dp);
  EXPECT_EQ(eleves.RegimeDeEleve(99), 0u);
  EXPECT_TRUE(eleves.ExisteEleveSansRegime());
  TypeEleve x;
  eleves.LireArticle(b, x);
  x.ScolariteActive.NumeroRegimeEleve = dp;
  eleves.ModifierArticle(b, x);
  EXPECT_FALSE(eleves.ExisteEleveSansRegime());
  eleves.LireArticle(a, x);
  EXPECT_TRUE(x.RegimeHebdomadaire[0].Contient(TypeGenreRepasEleve::RepasMidi));
  EXPECT_FALSE(x.RegimeHebdomadaire[0].Contient(TypeGenreRepasEleve::RepasSoir));
  EXPECT_TRUE(x.RegimeHebdomadaire[3].Contient(TypeGenreRepasEleve::RepasSoir));
  // the regime and the module are referred to
  EXPECT_THROW(essai.Base->XiRegimeEleve->SupprimerArticle(dp), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.Base->XiMEF->SupprimerArticle(mef), EExceptionReferencementArticleSurSuppression);
}

// Each row: the exit date, the date asked, whether the pupil has left then.
TEST(Eleves, SortieEtMajorite)
{
  EE essai;
  TXiEleve& eleves = essai.Eleves;
  const TDateTime x = EE::Date(2024, 3, 15), veille = EE::Date(2024, 3, 14);
  struct Cas {
    const char* nom;
    TDateTime Sortie;
    bool sorti;
  };
  const Cas cas[] = {
      {"sortie le jour meme", x, false}, {"sortie la veille", veille, true}, {"pas de sortie", {}, false}};
  int32_t i = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t n = essai.Creer("Roux", QStringLiteral("N%1").arg(++i), {},
                                   [&](TypeEleve& e) { e.DateSortieEtablissement = c.Sortie; });
    TDateTime d(1);
    EXPECT_EQ(eleves.EstSorti(n, d, x), c.sorti);
    EXPECT_EQ(d, c.sorti ? c.Sortie : TDateTime());
    EXPECT_EQ(eleves.EstPresent(n, x), !c.sorti);
  }
  TDateTime d;
  EXPECT_FALSE(eleves.EstSorti(0, d, x));
  EXPECT_TRUE(eleves.EstPresent(0, x));

  // of age during the day that falls 6575 days after the birth
  const TDateTime naissance = EE::Date(2006, 5, 10);
  const uint32_t n = essai.Creer("Blanc", "Chloé", naissance);
  const uint32_t sansDate = essai.Creer("Blanc", "Léo");
  TDateTime maintenant;
  DefinirSourceHorloge([&] { return maintenant.VersQDateTime(); });
  const auto remettre = qScopeGuard([] { DefinirSourceHorloge({}); });
  for (const auto& [decalage, majeur] : {std::pair{6575.0, false}, {6575.5, true}, {6574.9, false}, {9000.0, true}}) {
    SCOPED_TRACE(decalage);
    maintenant = TDateTime(naissance.Valeur + decalage);
    EXPECT_EQ(eleves.EstMajeur(n), majeur);
    EXPECT_FALSE(eleves.EstMajeur(sansDate));
  }
}

TEST(Eleves, AttestationsEtExtraction)
{
  EE essai;
  TXiEleve& eleves = essai.Eleves;
  using enum TypeEtatAttestation;
  const uint32_t aper = essai.Creer("A", "a", {}, [](TypeEleve& e) { e.APER = ATT_Delivree, e.APS = ATT_Delivree; });
  const uint32_t assr = essai.Creer("B", "b", {}, [](TypeEleve& e) { e.ASSR2 = ATT_Delivree; });
  const uint32_t psc1 = essai.Creer("C", "c", {}, [](TypeEleve& e) {
    e.PSC1 = ATT_NonDelivree;
    e.DateSortieEtablissement = EE::Date(2024, 1, 8);
  });
  EXPECT_EQ(eleves.NombreElevesAvecAttestation(), 1);
  EXPECT_TRUE(eleves.APERDelivree(aper));
  EXPECT_TRUE(eleves.PSC1NonDelivree(psc1));
  EXPECT_FALSE(eleves.PSC1Delivree(psc1));
  EXPECT_FALSE(eleves.ASSR1Delivree(assr));

  auto extraits = [&] {
    std::vector<uint32_t> r;
    for (uint32_t n : {aper, assr, psc1}) r.push_back(eleves.EnregistrementType(n)->EstExtrait);
    return r;
  };
  eleves.MarquerTousExtraits(true);
  EXPECT_EQ(extraits(), (std::vector<uint32_t>{1, 1, 1}));
  EXPECT_TRUE(eleves.ExtraireElevesSortis());
  EXPECT_EQ(extraits(), (std::vector<uint32_t>{0, 0, 1}));
  // the second modification refused: the third pupil is left as it was
  eleves.AjouterHook(new THookRefus(&eleves, assr));
  EXPECT_FALSE(eleves.MarquerExtraits({aper, 77, assr, psc1}, true));
  EXPECT_EQ(extraits(), (std::vector<uint32_t>{1, 0, 1}));
  EXPECT_TRUE(eleves.MarquerExtraits({77, psc1}, false));
  EXPECT_EQ(extraits(), (std::vector<uint32_t>{1, 0, 0}));
}

// A new ministry record carries the school's own establishment and the reserved exit regime; neither may be 0.
TEST(Eleves, ElevesGEP)
{
  EE essai;
  TXiEleveGEP& gep = *essai.Base->XiEleveGEP;
  TypeEleveGEP e;
  gep.InitialiserEnregistrementType(e);
  TypeEleveGEP attendu;
  attendu.NumeroEtablissementBase = essai.Principal;
  attendu.InfoAnneeEnCours.NumeroRegimeSortie = essai.Base->XiRegimeSortie->RegimeSortieParDefaut();
  EXPECT_EQ(e, attendu);
  e.Nom = "Bérard";
  e.Prenom = "Élodie";
  e.InfoNaissance.Date = EE::Date(2010, 3, 1);
  TypeEleveGEP f = e;
  const uint32_t n = gep.CreerArticle(e);
  EXPECT_EQ(gep.NumeroParIdentite("Bérard", "Élodie", EE::Date(2010, 3, 1)), n);
  EXPECT_THROW(gep.CreerArticle(f), EExceptionCreationImpossible);
  f.InfoNaissance.Date = EE::Date(2011, 3, 1);
  for (const auto& annuler : std::vector<std::function<void(TypeEleveGEP&)>>{
           [](TypeEleveGEP& g) { g.NumeroEtablissementBase = 0; },
           [](TypeEleveGEP& g) { g.InfoAnneeEnCours.NumeroRegimeSortie = 0; }}) {
    TypeEleveGEP g = f;
    annuler(g);
    EXPECT_THROW(gep.CreerArticle(g), EExceptionReferencementInvalide);
  }
  const uint32_t m = gep.CreerArticle(f);
  EXPECT_EQ(gep.ElevesGEPDuRegimeDeSortie(attendu.InfoAnneeEnCours.NumeroRegimeSortie), (std::vector<uint32_t>{n, m}));
  const uint32_t eleve = essai.Creer("Bérard", "Élodie", {}, [&](TypeEleve& x) { x.NumeroEleveGEP = m; });
  EXPECT_EQ(essai.Eleves.ElevesDeLEleveGEP(m), (std::vector<uint32_t>{eleve}));
}

// The first article of a table, made from its new record when it has none.
uint32_t Premier(TXiClientServeur_& ATable)
{
  if (ATable.NombreArticles() > 0) return ATable.ListeNumeros().front();
  void* r = ATable.AllouerEnregistrement();
  const auto liberer = qScopeGuard([&] { ATable.LibererEnregistrement(r); });
  ATable.InitialiserEnregistrement(r);
  return ATable.CreerArticle(r);
}

// Each row: a field of a pupil made for the row, and the list of the pupils referring to its value, which must be
// that pupil alone (a list reading another field's index finds the pupil of another row, or none).
TEST(Eleves, ListesParArticleReference)
{
  EE essai;
  TBaseXiKol& b = *essai.Base;
  struct Cas {
    const char* nom;
    std::function<uint32_t()> valeur;
    std::function<void(TypeEleve&, uint32_t)> fixer;
    std::vector<uint32_t> (TXiEleve::*liste)(uint32_t) const;
  };
  auto premier = [](TXiClientServeur_* t) { return [t] { return Premier(*t); }; };
  auto login = [&] { return essai.Login(); };
  const std::vector<Cas> cas = {
      {"login", login, [](TypeEleve& e, uint32_t v) { e.NumeroAuthentifiant = v; }, &TXiEleve::ElevesDeLAuthentifiant},
      {"login CAS", login, [](TypeEleve& e, uint32_t v) { e.NumeroAuthentifiantCAS = v; },
       &TXiEleve::ElevesDeLAuthentifiantCAS},
      {"login ENT", login, [](TypeEleve& e, uint32_t v) { e.NumeroAuthentifiantENT = v; },
       &TXiEleve::ElevesDeLAuthentifiantENT},
      {"assurance", premier(static_cast<TXiClientServeur_*>(b.XiCompagnieAssurance)),
       [](TypeEleve& e, uint32_t v) { e.NumeroCompagnieAssurance = v; }, &TXiEleve::ElevesDeLaCompagnieAssurance},
      {"coordonnees", premier(static_cast<TXiClientServeur_*>(b.XiCoordonnees)),
       [](TypeEleve& e, uint32_t v) { e.NumeroCoordonnees = v; }, &TXiEleve::ElevesDesCoordonnees},
      {"dossier medical", premier(static_cast<TXiClientServeur_*>(b.XiDossierMedical)),
       [](TypeEleve& e, uint32_t v) { e.NumeroDossierMedical = v; }, &TXiEleve::ElevesDuDossierMedical},
      {"eleve GEP", premier(static_cast<TXiClientServeur_*>(b.XiEleveGEP)),
       [](TypeEleve& e, uint32_t v) { e.NumeroEleveGEP = v; }, &TXiEleve::ElevesDeLEleveGEP},
      {"dernier etablissement", premier(static_cast<TXiClientServeur_*>(b.XiEtablissement)),
       [](TypeEleve& e, uint32_t v) { e.NumeroDernierEtablissement = v; }, &TXiEleve::ElevesDuDernierEtablissement},
      {"etablissement precedent", premier(static_cast<TXiClientServeur_*>(b.XiEtablissement)),
       [](TypeEleve& e, uint32_t v) { e.ScolaritePrecedente.NumeroEtablissement = v; },
       &TXiEleve::ElevesDeLEtablissementPrecedent},
      {"examen", premier(static_cast<TXiClientServeur_*>(b.XiExamenScolaire)),
       [](TypeEleve& e, uint32_t v) { e.NumeroExamenScolaire = v; }, &TXiEleve::ElevesDeLExamenScolaire},
      {"MEF", premier(static_cast<TXiClientServeur_*>(b.XiMEF)),
       [](TypeEleve& e, uint32_t v) { e.ScolariteActive.NumeroMEF = v; }, &TXiEleve::ElevesDuMEF},
      {"MEF precedent", premier(static_cast<TXiClientServeur_*>(b.XiMEF)),
       [](TypeEleve& e, uint32_t v) { e.ScolaritePrecedente.NumeroMEF = v; }, &TXiEleve::ElevesDuMEFPrecedent},
      {"motif de sortie", premier(static_cast<TXiClientServeur_*>(b.XiMotifDeSortie)),
       [](TypeEleve& e, uint32_t v) { e.NumeroMotifDeSortie = v; }, &TXiEleve::ElevesDuMotifDeSortie},
      {"pays de naissance", premier(static_cast<TXiClientServeur_*>(b.XiPays)),
       [](TypeEleve& e, uint32_t v) { e.InfoNaissance.NumeroPaysNaissance = v; }, &TXiEleve::ElevesDuPaysDeNaissance},
      {"nationalite", premier(static_cast<TXiClientServeur_*>(b.XiPays)),
       [](TypeEleve& e, uint32_t v) { e.InfoNaissance.NumeroPaysNat = v; }, &TXiEleve::ElevesDuPaysDeNationalite},
      {"provenance", premier(static_cast<TXiClientServeur_*>(b.XiProvenance)),
       [](TypeEleve& e, uint32_t v) { e.NumeroProvenance = v; }, &TXiEleve::ElevesDeLaProvenance},
      {"regime", premier(static_cast<TXiClientServeur_*>(b.XiRegimeEleve)),
       [](TypeEleve& e, uint32_t v) { e.ScolariteActive.NumeroRegimeEleve = v; }, &TXiEleve::ElevesDuRegime},
      {"regime de sortie",
       [&] {
         return b.XiRegimeSortie->CreerArticle(TypeRegimeSortie{0, QStringLiteral("EXT"), {}});
       },
       [](TypeEleve& e, uint32_t v) { e.ScolariteActive.NumeroRegimeSortie = v; }, &TXiEleve::ElevesDuRegimeDeSortie},
      {"statut", premier(static_cast<TXiClientServeur_*>(b.XiStatutEleve)),
       [](TypeEleve& e, uint32_t v) { e.ScolariteActive.NumeroStatutEleve = v; }, &TXiEleve::ElevesDuStatut},
      {"statut precedent", premier(static_cast<TXiClientServeur_*>(b.XiStatutEleve)),
       [](TypeEleve& e, uint32_t v) { e.ScolaritePrecedente.NumeroStatutEleve = v; },
       &TXiEleve::ElevesDuStatutPrecedent},
      {"ville de naissance", premier(static_cast<TXiClientServeur_*>(b.XiVille)),
       [](TypeEleve& e, uint32_t v) { e.InfoNaissance.NumeroVilleNaissance = v; },
       &TXiEleve::ElevesDeLaVilleDeNaissance},
      {"ident Sconet", [] { return 4242u; }, [](TypeEleve& e, uint32_t v) { e.IdentSconet = v; },
       &TXiEleve::ElevesDeLIdentSconet},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t v = c.valeur();
    ASSERT_NE(v, 0u);
    const uint32_t n = essai.Creer("Liste", QString::fromLatin1(c.nom), {}, [&](TypeEleve& e) { c.fixer(e, v); });
    EXPECT_EQ((essai.Eleves.*c.liste)(v), std::vector<uint32_t>{n});
  }
}

TEST(Eleves, LecturesDUnEleve)
{
  EE essai;
  TBaseXiKol& b = *essai.Base;
  TXiEleve& eleves = essai.Eleves;
  const uint32_t ville = Premier(*b.XiVille);
  TypeCoordonnees c;
  b.XiCoordonnees->InitialiserEnregistrementType(c);
  c.Email = QStringLiteral(" \tjade@ecole.fr ");
  c.EmailAutorise = true;
  c.NumeroVille = ville;
  const uint32_t adresse = b.XiCoordonnees->CreerArticle(c);
  c.Email = QStringLiteral(" \t ");
  c.NumeroVille = 0;
  const uint32_t sansEmail = b.XiCoordonnees->CreerArticle(c);
  TypeReriRuz compte;
  b.XiReriRuz->InitialiserEnregistrementType(compte);
  compte.Email = QStringLiteral("jade@reriruz.fr");
  compte.Etat = TypeEtatReriRuz::ELE_Normal;
  compte.MotDePasse.FValeurCryptee.fill(7);
  const uint32_t reriruz = b.XiReriRuz->CreerArticle(compte);
  TypeDivisionGEP d;
  b.XiDivisionGEP->InitialiserEnregistrementType(d);
  d.Nom = QStringLiteral("2NDE A");
  const uint32_t division = b.XiDivisionGEP->CreerArticle(d);
  const uint32_t etablissement = Premier(*b.XiEtablissement);

  const uint32_t jade = essai.Creer("Roy", "Jade", {}, [&](TypeEleve& e) {
    e.NumeroCoordonnees = adresse;
    e.NumeroReriRuz = reriruz;
    e.NomDivisionGEP = QStringLiteral("2NDE A");
    e.EstDelegue = true;
    e.NumeroNational = QStringLiteral("070123456AB");
    e.RencontresSepareesDesResponsables = true;
  });
  const uint32_t paul = essai.Creer("Roy", "Paul", {}, [&](TypeEleve& e) {
    e.NumeroCoordonnees = sansEmail;
    e.NomDivisionGEP = QStringLiteral("2nde A");
    e.NumeroDernierEtablissement = etablissement;
  });
  EXPECT_TRUE(eleves.AEmail(jade));
  EXPECT_FALSE(eleves.AEmail(paul));
  EXPECT_FALSE(eleves.AEmail(99));
  EXPECT_TRUE(eleves.EmailAutoriseDeEleve(jade));
  EXPECT_EQ(eleves.VilleDeEleve(jade), ville);
  EXPECT_EQ(eleves.VilleDeEleve(99), 0u);
  EXPECT_EQ(eleves.ElevesDeLaVille(ville), std::vector<uint32_t>{jade});
  EXPECT_EQ(eleves.ElevesDeLaVille(0), std::vector<uint32_t>{paul});
  // the division's name exactly: not the pupil written in other case
  EXPECT_EQ(eleves.ElevesDeLaDivisionGEP(division), std::vector<uint32_t>{jade});
  EXPECT_TRUE(eleves.ElevesDeLaDivisionGEP(99).empty());
  EXPECT_EQ(eleves.ElevesDelegues(), std::vector<uint32_t>{jade});
  EXPECT_EQ(eleves.NombreElevesDelegues(), 1);
  EXPECT_TRUE(eleves.EtablissementEstDernierDUnEleve(etablissement));
  EXPECT_TRUE(eleves.EtablissementEstDernierDUnEleve(0));
  EXPECT_FALSE(eleves.EtablissementEstDernierDUnEleve(99));
  EXPECT_EQ(eleves.NumeroNationalDeEleve(jade), "070123456AB");
  EXPECT_EQ(eleves.NumeroNationalDeEleve(99), QString());
  EXPECT_TRUE(eleves.RencontresSeparees(jade));
  EXPECT_EQ(eleves.EmailReriRuz(jade), "jade@reriruz.fr");
  EXPECT_EQ(eleves.EtatReriRuz(jade), TypeEtatReriRuz::ELE_Normal);
  TypeMotDePasseCrypte bloc;
  eleves.MotDePasseReriRuz(jade, bloc);
  EXPECT_EQ(bloc.FValeurCryptee, compte.MotDePasse.FValeurCryptee);
  eleves.MotDePasseReriRuz(paul, bloc);
  EXPECT_EQ(bloc.FValeurCryptee, TypeMotDePasseCrypte{}.FValeurCryptee);
  EXPECT_EQ(eleves.EmailReriRuz(paul), QString());
}

} // namespace

} // namespace kol::data_test
