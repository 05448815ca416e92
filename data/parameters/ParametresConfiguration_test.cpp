#include "data/parameters/ParametresConfiguration.h"
#include "data/parameters/ModificationParametres.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresGrille.h"
#include "core/object/Sources.h"
#include "data/testing/CycleParametres.h"
#include <QScopeGuard>
#include <cmath>
#include <optional>
#include <gtest/gtest.h>
#include <tuple>

namespace kol {
namespace {

using namespace data_test;
using enum TypeGenreAffichageRessourceEleve;

// A configuration over a school year from Monday 2 September 2024 to Friday 4 July 2025.
class Configuration : public ::testing::Test {
protected:
  Configuration() { annee.ModifierPremiereEtDerniereDate(false, Date(2024, 9, 2), Date(2025, 7, 4)); }
  TParametresGrille grille;
  TParametresAnnee annee{&grille};
  TParametresConfiguration a{&annee}, b{&annee};
};

TEST_F(Configuration, Defauts)
{
  a.ModifierCommentaireBase("autre");
  a.ModifierParametresServiceParDefaut({});
  a.ModifierDeconnexionAutomatique({true, 60});
  a.InitialiserValeursParDefaut();
  EXPECT_TRUE(data_test::Etat(a) == data_test::Etat(TParametresConfiguration(&annee)));
  EXPECT_EQ(a.AffichageRessourceEleve(), greElevesDeClasse);
  EXPECT_EQ(a.CommentaireBase(), QStringLiteral("Ici, vous pouvez saisir un commentaire lié  à votre fichier."));
  EXPECT_TRUE(a.CompresserFichierDeNotes());
  EXPECT_TRUE(a.GestionFilieres());
  EXPECT_EQ(a.TailleMaxDocJointEtablissement(), 10240);
  EXPECT_EQ(a.CreneauSuspensionImport(1).HeureDebut.Valeur, 1.0 / 3);
  EXPECT_EQ(a.CreneauSuspensionImport(1).HeureFin.Valeur, 0.5);
  EXPECT_EQ(a.CreneauSuspensionImport(2).HeureDebut.Valeur, 7.0 / 12);
  EXPECT_EQ(a.CreneauSuspensionImport(2).HeureFin.Valeur, 0.75);
  EXPECT_FALSE(a.CreneauSuspensionImport(2).Active);
  EXPECT_THROW(a.CreneauSuspensionImport(3), EModificationParametresIncorrecte);
  EXPECT_TRUE(a.DemiPensionActivePour(TypeGenreRepasEleve::RepasMidi));
  EXPECT_FALSE(a.DemiPensionActivePour(TypeGenreRepasEleve::RepasSoir));
  EXPECT_TRUE(a.ParametresServiceParDefaut().ProfResponsable);
  EXPECT_FALSE(a.ParametresServiceParDefaut().AppreciationParSousService);
  EXPECT_FALSE(a.ActivationDeconnexionAutomatique());
  EXPECT_EQ(a.DelaiDeconnexionAutomatique(), 3600u);
}

// The wire vocabulary: each property's number and the values it sends for one change; replayed into a twin, the same
// state, and nothing sent back.
TEST_F(Configuration, VocabulaireDesModifications)
{
  using C = TCasModification<TParametresConfiguration>;
  using P = TParametresConfiguration;
  struct Cas {
    C cycle;
    std::vector<std::string> valeurs;
  };
  TypeSuspensionImport suspension = a.SuspensionImport();
  suspension.DateFinSuspensionImport = TDateTime(45600);
  suspension.CreneauxSuspensionImport[1].Active = true;
  suspension.CreneauxSuspensionImport[1].HeureFin = TDateTime(0.8125);
  TypeParametresServiceParDefaut service;
  service.AvecSousServices = false;
  service.MatiereProfSurMemeLigne = true;
  const Cas cas[] = {
      {{"GestionParEleves", [](P& p) { p.ModifierGestionParEleves(true); }, 0, {""}}, {"|Booleen|True"}},
      {{"GenreAffichageEtRang",
        [](P& p) { p.ModifierGenreAffichageEtRangRessourceEleve(greElevesDeNiveau, -2); },
        1,
        {"GA", "RS"}},
       {"GA|Cardinal|3", "RS|Integer|-2"}},
      {{"Rang seul", [](P& p) { p.ModifierGenreAffichageEtRangRessourceEleve(greElevesDeClasse, 4); }, 1, {"RS"}},
       {"RS|Integer|4"}},
      {{"AffichageRessourceEleve", [](P& p) { p.ModifierAffichageRessourceEleve(grePersonnalise); }, 2, {""}},
       {"|Cardinal|0"}},
      {{"RangRessourceEleve", [](P& p) { p.ModifierRangRessourceEleve(7); }, 3, {""}}, {"|Integer|7"}},
      {{"AfficherSequences", [](P& p) { p.ModifierAfficherSequences(true); }, 4, {""}}, {"|Booleen|True"}},
      {{"DisciplineProfesseurAffichee", [](P& p) { p.ModifierDisciplineProfesseurAffichee(true); }, 5, {""}},
       {"|Booleen|True"}},
      {{"CommentaireBase", [](P& p) { p.ModifierCommentaireBase("Année 2024"); }, 6, {""}}, {"|String|Année 2024"}},
      {{"FichierRacineHTML", [](P& p) { p.ModifierFichierRacineHTML("index.html"); }, 7, {""}}, {"|String|index.html"}},
      {{"SemainesCloturees",
        [](P& p) {
          p.ModifierSemainesCloturees({TypeDomaine::DepuisSemaines(0x1E), true});
        },
        8,
        {"ClotureAuto", "DomaineVerrou"}},
       {"ClotureAuto|Booleen|True", "DomaineVerrou|Domaine|1e"}},
      // one member changed: only it travels
      {{"Domaine seul",
        [](P& p) {
          p.ModifierSemainesCloturees({TypeDomaine::DepuisSemaines(0x2), false});
        },
        8,
        {"DomaineVerrou"}},
       {"DomaineVerrou|Domaine|2"}},
      {{"NomFichierDOS", [](P& p) { p.ModifierNomFichierDOS(true); }, 9, {""}}, {"|Booleen|True"}},
      {{"CompresserFichierDeNotes", [](P& p) { p.ModifierCompresserFichierDeNotes(false); }, 10, {""}},
       {"|Booleen|False"}},
      {{"GestionFilieres", [](P& p) { p.ModifierGestionFilieres(false); }, 11, {""}}, {"|Booleen|False"}},
      {{"SuspensionImport", [&](P& p) { p.ModifierSuspensionImport(suspension); }, 12, {"DFSI", "SA2", "SF2"}},
       {"DFSI|DateTime|45600", "SA2|Booleen|True", "SF2|DateTime|0.8125"}},
      {{"NumeroCourrier", [](P& p) { p.ModifierNumeroCourrier(41); }, 13, {""}}, {"|Cardinal|41"}},
      {{"GestionEntrepriseActive", [](P& p) { p.ModifierGestionEntrepriseActive(false); }, 14, {""}},
       {"|Booleen|False"}},
      {{"GestionENTActive", [](P& p) { p.ModifierGestionENTActive(true); }, 15, {""}}, {"|Booleen|True"}},
      {{"GestionAppelsNonFaits", [](P& p) { p.ModifierGestionAppelsNonFaits(false); }, 16, {""}}, {"|Booleen|False"}},
      {{"ActivationGestionDemiPension",
        [](P& p) {
          p.ModifierActivationGestionDemiPension({false, true});
        },
        17,
        {"ADPM", "ADPS"}},
       {"ADPM|Booleen|False", "ADPS|Booleen|True"}},
      {{"ParametresServiceParDefaut",
        [&](P& p) { p.ModifierParametresServiceParDefaut(service); },
        18,
        {"ASS", "MPSML"}},
       {"ASS|Booleen|False", "MPSML|Booleen|True"}},
      {{"DeconnexionAutomatique",
        [](P& p) {
          p.ModifierDeconnexionAutomatique({true, 900});
        },
        19,
        {"DECO", "DELAI"}},
       {"DECO|Booleen|True", "DELAI|Cardinal|900"}},
      {{"TailleMaxDocJointEtablissement", [](P& p) { p.ModifierTailleMaxDocJointEtablissement(2048); }, 20, {""}},
       {"|Integer|2048"}},
      {{"VerrouillerCDTVises", [](P& p) { p.ModifierVerrouillerCDTVises(true); }, 21, {""}}, {"|Booleen|True"}},
      {{"SemainesCalendaires", [](P& p) { p.ModifierSemainesCalendaires(true); }, 22, {""}}, {"|Booleen|True"}},
      {{"GestionB2I", [](P& p) { p.ModifierGestionB2I(true); }, 23, {""}}, {"|Booleen|True"}},
      {{"GestionECTS", [](P& p) { p.ModifierGestionECTS(true); }, 24, {""}}, {"|Booleen|True"}},
      {{"MiseAJourBrevet", [](P& p) { p.ModifierMiseAJourBrevet(true); }, 25, {""}}, {"|Booleen|True"}},
      {{"ModifierActivationParGenreRepas",
        [](P& p) { p.ModifierActivationParGenreRepas(true, TypeGenreRepasEleve::RepasSoir); },
        17,
        {"ADPS"}},
       {"ADPS|Booleen|True"}},
  };
  for (const Cas& k : cas) {
    TParametresConfiguration x(&annee), y(&annee);
    if (k.cycle.Nom == "Domaine seul") {
      x.ModifierSemainesCloturees({TypeDomaine::DepuisSemaines(0x1E), false});
      y.ModifierSemainesCloturees({TypeDomaine::DepuisSemaines(0x1E), false});
    }
    const auto envoyee = VerifierCycle(k.cycle, x, y, [](const P& p) { return data_test::Etat(p); });
    EXPECT_EQ(TexteValeurs(envoyee), k.valeurs) << k.cycle.Nom;
  }
  // the counter goes on from where it stands, each step sent
  a.ModifierNumeroCourrier(9);
  TPersistanceParametresEnregistree envoi(&a);
  a.IncrementerNumeroCourrier();
  a.IncrementerNumeroCourrier();
  EXPECT_EQ(a.NumeroCourrier(), 11u);
  ASSERT_EQ(envoi.Modifications.size(), 2u);
  EXPECT_EQ(envoi.Modifications[1].Numero, 13);
  EXPECT_EQ(TexteValeurs(envoi.Modifications[1]), std::vector<std::string>{"|Cardinal|11"});
}

// Each row: a received multi-valued property with some of its values; the others keep the receiver's own.
TEST_F(Configuration, ValeursPartielles)
{
  using P = TParametresBase;
  b.ModifierGenreAffichageEtRangRessourceEleve(greElevesDeGroupe, 3);
  b.AppliquerModification(1, Valeurs({P::ParametreInteger("RS", 8)}));
  EXPECT_EQ(b.AffichageRessourceEleve(), greElevesDeGroupe);
  EXPECT_EQ(b.RangRessourceEleve(), 8);

  b.AppliquerModification(12, Valeurs({P::ParametreBooleen("SA2", true)}));
  EXPECT_TRUE(b.CreneauSuspensionImport(2).Active);
  EXPECT_EQ(b.CreneauSuspensionImport(2).HeureDebut.Valeur, 7.0 / 12);
  EXPECT_EQ(b.CreneauSuspensionImport(2).HeureFin.Valeur, 0.75);
  EXPECT_FALSE(b.CreneauSuspensionImport(1).Active);

  // a name the property does not know is passed over
  b.AppliquerModification(19, Valeurs({P::ParametreCardinal("DELAI", 120), P::ParametreCardinal("AUTRE", 1)}));
  EXPECT_FALSE(b.ActivationDeconnexionAutomatique());
  EXPECT_EQ(b.DelaiDeconnexionAutomatique(), 120u);
}

TEST_F(Configuration, ModificationsRecuesIncorrectes)
{
  using P = TParametresBase;
  const TCasRefus cas[] = {
      {"propriete inconnue", 26, {}},
      {"propriete negative", -1, {}},
      {"valeur absente", 0, {}, "Valeur \"\" absente de la modification 0 des paramètres TParametresConfiguration"},
      {"valeur d'un autre type", 0, Valeurs({P::ParametreCardinal({}, 1)}),
       "Valeur \"\" de type incorrect dans la modification 0 des paramètres TParametresConfiguration"},
      {"genre d'affichage hors limites", 2, Valeurs({P::ParametreCardinal({}, 4)})},
      {"GA hors limites", 1, Valeurs({P::ParametreCardinal("GA", 4), P::ParametreInteger("RS", 1)})},
      {"domaine d'un autre type", 8, Valeurs({P::ParametreCardinal("DomaineVerrou", 6)})},
      {"delai d'un autre type", 19, Valeurs({P::ParametreBooleen("DECO", true), P::ParametreInteger("DELAI", 6)})},
      {"heure sans valeur", 12, Valeurs({P::ParametreDateTime("SD1", TDateTime(std::nan("")))})},
      {"texte d'un autre type", 6, Valeurs({P::ParametreBooleen({}, true)})},
  };
  for (const TCasRefus& c : cas) {
    TParametresConfiguration p(&annee);
    VerifierRefus(c, p, [](const TParametresConfiguration& x) { return data_test::Etat(x); });
  }
}

// The properties that tell their subscribers of a change: only on a change, sent or not.
TEST_F(Configuration, Notifications)
{
  TPublisherEnregistre publisher;
  a.SetPublisher(&publisher);
  const QString racine = QStringLiteral("PARAMBASE/TParametresConfiguration/ApresModification/");
  struct Cas {
    const char* nom;
    std::function<void(TParametresConfiguration&)> modifier;
    const char* notification;
    QStringList envoyees;
  };
  const Cas cas[] = {
      {"filieres", [](auto& p) { p.ModifierGestionFilieres(false); }, "FILIERE", {""}},
      {"delai seul",
       [](auto& p) {
         p.ModifierDeconnexionAutomatique({false, 1800});
       },
       "DECONNEXION",
       {"DELAI"}},
      {"taille", [](auto& p) { p.ModifierTailleMaxDocJointEtablissement(1); }, "TAILLEMAXDOCJOINTETABLISSEMENT", {""}},
      {"semaines calendaires", [](auto& p) { p.ModifierSemainesCalendaires(true); }, "SEMAINESCALENDAIRES", {""}},
      {"sans notification", [](auto& p) { p.ModifierGestionB2I(true); }, nullptr, {""}},
  };
  for (bool avecPersistance : {false, true}) {
    for (const Cas& k : cas) {
      SCOPED_TRACE(std::string(k.nom) + (avecPersistance ? " envoye" : " sans envoi"));
      a.InitialiserValeursParDefaut();
      publisher.Chemins.clear();
      std::optional<TPersistanceParametresEnregistree> envoi;
      if (avecPersistance) envoi.emplace(&a);
      k.modifier(a);
      const QStringList attendu = k.notification ? QStringList{racine + k.notification} : QStringList{};
      EXPECT_EQ(publisher.Chemins, attendu);
      k.modifier(a);
      EXPECT_EQ(publisher.Chemins, attendu) << "notified again with nothing changed";
      if (envoi) {
        ASSERT_EQ(envoi->Modifications.size(), 1u);
        EXPECT_EQ(envoi->AvantModifications, 1);
        QStringList noms;
        for (const auto& v : envoi->Modifications[0].Valeurs) noms << v->GetNom();
        EXPECT_EQ(noms, k.envoyees);
      }
    }
  }
  a.SetPublisher(nullptr);
}

// Each row: today, whether weeks close by themselves, and the closed weeks after the update (weeks 20 and 30 closed
// by hand before).
TEST_F(Configuration, SemainesCloturees)
{
  struct Cas {
    const char* nom;
    QDate aujourdhui;
    bool automatique;
    uint64_t semaines;
  };
  const uint64_t main = (uint64_t(1) << 20) | (uint64_t(1) << 30);
  const Cas cas[] = {
      {"sans cloture automatique", QDate(2024, 11, 20), false, main},
      {"avant l'annee", QDate(2024, 8, 20), true, main},
      {"en cours d'annee", QDate(2024, 11, 20), true, main | 0xFFE},
      {"apres l'annee", QDate(2025, 8, 20), true, ((uint64_t(1) << 44) - 2)},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    DefinirSourceHorloge([d = k.aujourdhui] { return QDateTime(d, QTime(9, 0)); });
    const auto horloge = qScopeGuard([] { DefinirSourceHorloge({}); });
    TParametresConfiguration p(&annee);
    p.ModifierSemainesCloturees({TypeDomaine::DepuisSemaines(main), k.automatique});
    TPersistanceParametresEnregistree envoi(&p);
    p.MAJSemainesClotureesSiClotureAutomatique();
    EXPECT_EQ(p.DomaineVerrouillageSemaines().Semaines(), k.semaines);
    EXPECT_EQ(p.ClotureAutomatiqueSemaines(), k.automatique);
    EXPECT_EQ(envoi.Modifications.size(), k.semaines == main ? 0u : 1u);
  }
}

} // namespace
} // namespace kol
