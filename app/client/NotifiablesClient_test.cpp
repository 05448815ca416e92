// The graphical client's listener on a school base: what each change of a followed table or setting does to the
// statistics selections and the criteria, and that unsubscribing leaves nothing behind.
#include "app/client/NotifiablesClient.h"
#include "app/testing/CriteresEnregistres.h"
#include "app/application/PublisherListeBases.h"
#include "app/client/ControleurActiviteUtilisateur.h"
#include "app/client/KolColon.h"
#include "app/client/Type_AffichageDomaineEvents.h"
#include "core/object/ListeNetBases.h"
#include "core/xi/BaseXi.h"
#include "data/base/BaseXiKol.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresConfiguration.h"
#include "data/parameters/ParametresGrille.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/schoollife/TableBri_MotifAbsenceEleve.h"
#include "data/tables/schoollife/TableBri_MotifRetard.h"
#include "data/tables/schoollife/TableBri_NaturePunition.h"
#include "data/tables/schoollife/TableBri_NatureSanction.h"
#include "data/tables/schoollife/TableBri_ObjetDossier.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/testing/NouvelleBaseEssai.h"
#include "app/client/FicheNetClientEssai.h"
#include "app/testing/EssaisApplication.h"
#include "app/client/NetBaseClientEssai.h"
#include "net/testing/UtilisateurConnecteEssai.h"
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

namespace {

using O = TypeOperation;

// A school base with the listener subscribed, the selections emptied and the criteria journaled.
class EcouteEcole : public ::testing::Test {
protected:
  void SetUp() override
  {
    SelectionsStatistiquesAbsences() = {};
    essai::JournaliserCriteresClient(Journal);
    TCriteresClient& c = CriteresClient();
    c.RecalculerDomaines = [this] { Journal << QStringLiteral("domaines"); };
    c.InclureDansExtraction = [this](TXi* t, uint32_t n) {
      Journal << QStringLiteral("extrait %1 %2").arg(t ? t->ClassName() : QString()).arg(n);
    };
    Ecoute.AAbonner(true);
  }
  void TearDown() override
  {
    Ecoute.AAbonner(false);
    CriteresClient() = {};
    SelectionsStatistiquesAbsences() = {};
  }
  void Notifier(TXi* table, O operation, uint32_t numero)
  {
    Base->Publisher()->NotifierTable(table, operation, nullptr, numero);
  }
  const TSelectionsStatistiquesAbsences& Selections() const { return SelectionsStatistiquesAbsences(); }

  std::unique_ptr<TBaseXiKol> Base = data_test::NouvelleBaseEcole();
  TNotifiableKOL_ClientsGraphiques Ecoute{nullptr, Base.get()};
  QStringList Journal;
};

} // namespace

TEST_F(EcouteEcole, ClassesCreeesModifieesSupprimees)
{
  Notifier(Base->XiClasse, O::cNotifApresCreation, 41);
  EXPECT_EQ(Journal, (QStringList{"extrait TXiClasse 41", "classes", "courriers"}));
  for (const auto& v : Selections().Vues) EXPECT_TRUE(v.Classes.Contient(41));

  Journal.clear();
  Notifier(Base->XiClasse, O::cNotifAvantSuppression, 41);
  Notifier(Base->XiClasse, O::cNotifApresSuppression, 0);
  EXPECT_EQ(Journal, (QStringList{"classes", "courriers"}));
  for (const auto& v : Selections().Vues) EXPECT_FALSE(v.Classes.Contient(41));
}

// The reserved class made by the base resets no criteria.
TEST_F(EcouteEcole, ClasseReserveeSansReinitialisation)
{
  const uint32_t vide = Base->XiClasse->ClasseVide();
  ASSERT_NE(vide, 0u);
  Notifier(Base->XiClasse, O::cNotifApresCreation, vide);
  EXPECT_FALSE(Journal.contains(QStringLiteral("classes")));
}

// A deleted teacher leaves the selections even when it was never in them; a new one joins every selection.
TEST_F(EcouteEcole, Professeurs)
{
  Notifier(Base->XiProfesseur, O::cNotifAvantSuppression, 9);
  Notifier(Base->XiProfesseur, O::cNotifApresSuppression, 0);
  EXPECT_EQ(Journal, QStringList{"punitions"});
  Journal.clear();
  Notifier(Base->XiProfesseur, O::cNotifApresCreation, 12);
  EXPECT_EQ(Journal, (QStringList{"punitions", "extrait TXiProfesseur 12"}));
  for (const auto& v : Selections().Vues) EXPECT_TRUE(v.Professeurs.Contient(12));
  EXPECT_TRUE(Selections().ProfesseursParRessource.Contient(12));
  Notifier(Base->XiMatiere, O::cNotifApresCreation, 3);
  EXPECT_TRUE(Selections().MatieresParRessource.Contient(3));
}

namespace {

enum class SelectionSuivie { Aucune, MotifsAbsence, MotifsRetard, Matieres };

bool DansLesTroisVues(const TSelectionsStatistiquesAbsences& s, SelectionSuivie quoi, uint32_t n)
{
  int dans = 0;
  for (const auto& v : s.Vues) {
    const TypeEnsembleCardinal& e = quoi == SelectionSuivie::MotifsAbsence  ? v.MotifsAbsence
                                    : quoi == SelectionSuivie::MotifsRetard ? v.MotifsRetard
                                                                            : v.Matieres;
    dans += e.Contient(n) ? 1 : 0;
  }
  EXPECT_TRUE(dans == 0 || dans == 3) << "the three views disagree";
  return dans == 3;
}

struct CasEcoute {
  const char* Nom;
  TXi* (*Table)(TBaseXiKol&);
  std::vector<std::pair<O, uint32_t>> Notifications;
  QStringList Journal;
  SelectionSuivie Selection = SelectionSuivie::Aucune;
  uint32_t Numero = 0;
  bool Present = false;
};

#define KOL_TABLE_ECOUTE(X) [](TBaseXiKol& b) -> TXi* { return b.X; }
const std::pair<O, uint32_t> cSupprimer9[] = {{O::cNotifAvantSuppression, 9}, {O::cNotifApresSuppression, 0}};

} // namespace

// Each followed table, each operation: what reaches the criteria and the statistics selections.
TEST_F(EcouteEcole, OperationsParTable)
{
  const auto creer = [](uint32_t n) { return std::pair{O::cNotifApresCreation, n}; };
  const auto modifier = [](uint32_t n) { return std::pair{O::cNotifApresModification, n}; };
  const std::vector<std::pair<O, uint32_t>> supprimer9(std::begin(cSupprimer9), std::end(cSupprimer9));
  const auto puis = [](std::vector<std::pair<O, uint32_t>> a, const std::vector<std::pair<O, uint32_t>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  using S = SelectionSuivie;
  const CasEcoute cas[] = {
      {"motif d'absence créé", KOL_TABLE_ECOUTE(XiMotifAbsenceEleve), {creer(9)}, {}, S::MotifsAbsence, 9, true},
      {"motif d'absence modifié", KOL_TABLE_ECOUTE(XiMotifAbsenceEleve), {modifier(9)}, {}, S::MotifsAbsence, 9, true},
      {"motif d'absence supprimé",
       KOL_TABLE_ECOUTE(XiMotifAbsenceEleve),
       puis({creer(9)}, supprimer9),
       {},
       S::MotifsAbsence,
       9,
       false},
      {"motif de retard créé", KOL_TABLE_ECOUTE(XiMotifRetard), {creer(9)}, {}, S::MotifsRetard, 9, true},
      {"motif de retard modifié", KOL_TABLE_ECOUTE(XiMotifRetard), {modifier(9)}, {}, S::MotifsRetard, 9, false},
      {"motif de retard supprimé",
       KOL_TABLE_ECOUTE(XiMotifRetard),
       puis({creer(9)}, supprimer9),
       {},
       S::MotifsRetard,
       9,
       false},
      {"nature de punition créée", KOL_TABLE_ECOUTE(XiNaturePunition), {creer(9)}, {"punitions"}},
      {"nature de punition modifiée", KOL_TABLE_ECOUTE(XiNaturePunition), {modifier(9)}, {}},
      {"nature de punition supprimée", KOL_TABLE_ECOUTE(XiNaturePunition), supprimer9, {"punitions"}},
      {"nature de sanction créée", KOL_TABLE_ECOUTE(XiNatureSanction), {creer(9)}, {"sanctions"}},
      {"nature de sanction supprimée", KOL_TABLE_ECOUTE(XiNatureSanction), supprimer9, {"sanctions"}},
      {"objet de dossier créé", KOL_TABLE_ECOUTE(XiObjetDossier), {creer(9)}, {"punitions", "sanctions"}},
      {"objet de dossier modifié", KOL_TABLE_ECOUTE(XiObjetDossier), {modifier(9)}, {}},
      {"objet de dossier supprimé", KOL_TABLE_ECOUTE(XiObjetDossier), supprimer9, {"punitions", "sanctions"}},
      {"établissement modifié", KOL_TABLE_ECOUTE(XiEtablissement), {modifier(9)}, {"classes"}},
      {"établissement supprimé", KOL_TABLE_ECOUTE(XiEtablissement), supprimer9, {}},
      {"niveau créé sans article", KOL_TABLE_ECOUTE(XiNiveau), {creer(0)}, {}},
      {"niveau supprimé", KOL_TABLE_ECOUTE(XiNiveau), supprimer9, {"classes", "courriers", "classes", "courriers"}},
      {"élève créé", KOL_TABLE_ECOUTE(XiEleve), {creer(9)}, {"extrait TXiEleve 9"}},
      {"élève modifié", KOL_TABLE_ECOUTE(XiEleve), {modifier(9)}, {}},
      {"groupe créé", KOL_TABLE_ECOUTE(XiGroupe), {creer(9)}, {"extrait TXiGroupe 9", "classes", "courriers"}},
      {"groupe supprimé", KOL_TABLE_ECOUTE(XiGroupe), supprimer9, {"classes"}},
      {"matière créée", KOL_TABLE_ECOUTE(XiMatiere), {creer(9)}, {}, S::Matieres, 9, true},
      // subjects are followed on their creations only
      {"matière modifiée", KOL_TABLE_ECOUTE(XiMatiere), {modifier(9)}, {}, S::Matieres, 9, false},
      {"personnel modifié", KOL_TABLE_ECOUTE(XiPersonnel), {modifier(9)}, {"punitions", "extrait TXiPersonnel 9"}},
  };
  for (const CasEcoute& c : cas) {
    SCOPED_TRACE(c.Nom);
    SelectionsStatistiquesAbsences() = {};
    Journal.clear();
    TXi* table = c.Table(*Base);
    ASSERT_TRUE(table);
    for (const auto& [operation, numero] : c.Notifications) Notifier(table, operation, numero);
    EXPECT_EQ(Journal, c.Journal);
    if (c.Selection != SelectionSuivie::Aucune) {
      EXPECT_EQ(DansLesTroisVues(Selections(), c.Selection, c.Numero), c.Present);
    }
  }
}

// The reserved group made by the base is not extracted and resets nothing.
TEST_F(EcouteEcole, GroupeReserveSansEffet)
{
  const uint32_t vide = Base->XiGroupe->GroupeVide();
  ASSERT_NE(vide, 0u);
  Notifier(Base->XiGroupe, O::cNotifApresCreation, vide);
  EXPECT_TRUE(Journal.isEmpty());
}

// Once staff members change, the deciders of the sanction lists are those allowed to give sanctions, and no decider.
TEST_F(EcouteEcole, DecideursDesSanctions)
{
  CriteresExtractionSanction() = {};
  Base->XiPersonnel->AutoriserReferencesNulles(true);
  TypePersonnel p;
  Base->XiPersonnel->InitialiserEnregistrementType(p);
  p.Nom = QStringLiteral("MARTIN");
  p.Prenom = QStringLiteral("Léa");
  p.AutoriseSanction = true;
  const uint32_t decideur = Base->XiPersonnel->CreerArticle(p);
  p.Nom = QStringLiteral("DURAND");
  p.AutoriseSanction = false;
  const uint32_t autre = Base->XiPersonnel->CreerArticle(p);
  Notifier(Base->XiPersonnel, O::cNotifApresCreation, autre);
  const TypeEnsembleCardinal& d = CriteresExtractionSanction().TabDecideur;
  EXPECT_TRUE(d.Contient(0));
  EXPECT_TRUE(d.Contient(decideur));
  EXPECT_FALSE(d.Contient(autre));
  CriteresExtractionSanction() = {};
}

// The streams setting shows or hides the classes' stream column of the printed list, and of that list only.
TEST_F(EcouteEcole, FilieresMontrentLaColonne)
{
  CreerInfosColonnes();
  const auto liberer = qScopeGuard([] { CreerInfosColonnes(); });
  const auto attributs = [](TypeEnumereListe l) {
    return InfosColonnes()->Chercher(l, QStringLiteral("colclassefiliere"))->Attributs;
  };
  const TypeAttributsColonne tous = attributs(TypeEnumereListe::ListeImpressionClasse);
  const bool avant = Base->ParametresConfiguration->GestionFilieres();
  Base->ParametresConfiguration->ModifierGestionFilieres(!avant);
  Base->ParametresConfiguration->ModifierGestionFilieres(false);
  const TypeAttributsColonne montree{TypeAttributColonne::ColAutorise, TypeAttributColonne::ColVisible};
  EXPECT_EQ(attributs(TypeEnumereListe::ListeImpressionClasse), tous - montree);
  EXPECT_EQ(attributs(TypeEnumereListe::ListeAffichageClasse), tous);
  Base->ParametresConfiguration->ModifierGestionFilieres(true);
  EXPECT_EQ(attributs(TypeEnumereListe::ListeImpressionClasse), tous);
}

// The settings of the year's calendar reach the domain displays through the application's events.
TEST_F(EcouteEcole, EvenementsDesDomaines)
{
  TMulticastEventsManager* m = MulticastEventsManager();
  ASSERT_TRUE(m);
  TypeDomaine recu;
  const auto feries = m->Event<TJoursFeriesMettreAJourObjetDomaineEvent>().Add([this] { Journal << "fériés"; });
  const auto dates = m->Event<TReinitialiserDatesObjetDomaineEvent>().Add([&](const TypeDomaine& d) {
    recu = d;
    Journal << "dates";
  });
  const auto semaines =
      m->Event<TSemainesCalendairesMettreAJourObjetDomaineEvent>().Add([this] { Journal << "semaines"; });
  const auto retirer = qScopeGuard([&] {
    m->Event<TJoursFeriesMettreAJourObjetDomaineEvent>().Remove(feries);
    m->Event<TReinitialiserDatesObjetDomaineEvent>().Remove(dates);
    m->Event<TSemainesCalendairesMettreAJourObjetDomaineEvent>().Remove(semaines);
  });
  CriteresClient().RecalculerPeriodes = [this] { Journal << QStringLiteral("périodes"); };

  Base->Publisher()->NotifierParametreBase(Base->ParametresGrille, O::cNotifApresModification, nullptr,
                                           QStringLiteral("JOURSOUVRES"));
  EXPECT_EQ(Journal, (QStringList{"appels", "domaines", "fériés"}));
  Journal.clear();
  Base->Publisher()->NotifierParametreBase(Base->ParametresAnnee, O::cNotifApresModification, nullptr,
                                           QStringLiteral("DATESANNEESCOLAIRE"));
  EXPECT_EQ(Journal, (QStringList{"dates", "périodes", "domaines", "fériés"}));
  EXPECT_TRUE(recu == Base->ParametresAnnee->DomaineAnnee());
  Journal.clear();
  Base->ParametresConfiguration->ModifierSemainesCalendaires(!Base->ParametresConfiguration->SemainesCalendaires());
  EXPECT_EQ(Journal, QStringList{"semaines"});
}

TEST_F(EcouteEcole, JoursOuvres)
{
  Base->Publisher()->NotifierParametreBase(Base->ParametresGrille, O::cNotifApresModification, nullptr,
                                           QStringLiteral("JOURSOUVRES"));
  EXPECT_EQ(Journal, (QStringList{"appels", "domaines"}));
}

// Unsubscribing removes every subscription that subscribing made: nothing is told afterwards.
TEST_F(EcouteEcole, DesabonnementComplet)
{
  Ecoute.AAbonner(false);
  for (TXi* t : Base->Tables()) EXPECT_EQ(Base->Publisher()->NombreAbonnements(t), 0) << t->ClassName().toStdString();
  Notifier(Base->XiClasse, O::cNotifApresCreation, 41);
  Notifier(Base->XiNatureSanction, O::cNotifApresCreation, 2);
  Base->Publisher()->NotifierParametreBase(Base->ParametresGrille, O::cNotifApresModification, nullptr,
                                           QStringLiteral("JOURSOUVRES"));
  Base->Publisher()->NotifierParametreBase(Base->ParametresAnnee, O::cNotifApresModification, nullptr,
                                           QStringLiteral("DATESANNEESCOLAIRE"));
  EXPECT_TRUE(Journal.isEmpty());
  Ecoute.AAbonner(true);
  Ecoute.AAbonner(true);
  Notifier(Base->XiMatiere, O::cNotifApresCreation, 4);
  EXPECT_EQ(Base->Publisher()->NombreAbonnements(Base->XiMatiere), 1);
}

namespace {

// The current base reads as loaded, so that the client's inactivity controller takes its settings.
struct TAccesBaseChargeeEcoute : TAccesNetBases {
  bool EstChargee(TObject*) override { return true; }
};

class EcouteDeconnexion : public EcouteEcole {
protected:
  void SetUp() override
  {
    ListeNetBases()->SetAcces(std::make_unique<TAccesBaseChargeeEcoute>());
    ListeNetBases()->AssignerNetBase(GetNumeroBaseCourante(), new TObject);
    EcouteEcole::SetUp();
  }
  void TearDown() override
  {
    EcouteEcole::TearDown();
    TControleurActiviteUtilisateurClient::DefinirLectureParametres({});
    ListeNetBases()->FreeNetBase(GetNumeroBaseCourante());
    InitialiserListeNetBasesApplication();
  }
  void Modifier(bool active, uint32_t delai)
  {
    Base->ParametresConfiguration->ModifierDeconnexionAutomatique({active, delai});
  }
  IPtr<TControleurActiviteUtilisateurClient> Controleur{Nouveau<TControleurActiviteUtilisateurClient>()};
};

} // namespace

// The watch follows the base's automatic-disconnection settings as they change, and no longer once unsubscribed.
TEST_F(EcouteDeconnexion, ParametresDeLaBaseSuivis)
{
  EXPECT_EQ(Controleur->GetDelai(), 0); // off by default
  Modifier(true, 900);
  EXPECT_EQ(Controleur->GetDelai(), 900);
  EXPECT_TRUE(Controleur->EstActif());
  Modifier(false, 900);
  EXPECT_FALSE(Controleur->EstActif());
  Modifier(true, 4000000000u); // beyond what the controller counts in
  EXPECT_EQ(Controleur->GetDelai(), std::numeric_limits<int32_t>::max());

  Ecoute.AAbonner(false);
  Controleur->Arreter();
  EXPECT_EQ(Controleur->GetDelai(), 0);
  Modifier(true, 600);
  EXPECT_FALSE(Controleur->EstActif());
}

// The watch reads the base of the listener subscribed last: an earlier one going away does not take that reading.
TEST_F(EcouteDeconnexion, LaDerniereBaseSuivieResteLue)
{
  std::unique_ptr<TBaseXiKol> autreBase = data_test::NouvelleBaseEcole();
  autreBase->ParametresConfiguration->ModifierDeconnexionAutomatique({true, 1200});
  TNotifiableKOL_ClientsGraphiques autre{nullptr, autreBase.get()};
  autre.AAbonner(true);
  Ecoute.AAbonner(false);
  EXPECT_EQ(Controleur->GetDelai(), 1200);
  autre.AAbonner(false);
  EXPECT_EQ(Controleur->GetDelai(), 0);
}

// ---- the heavy client's listener, through its net base ----

namespace {

class TUtilisateurVisibiliteEssai : public TObjetInterfacable, public essai::TUtilisateurConnecteValeurs {
  KOL_CLASSE(TUtilisateurVisibiliteEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
public:
  TUtilisateurVisibiliteEssai() : TObjetInterfacable(true) {}
};

// A client net base whose one net table is named "CLASSE": "SERVICE" and "GROUPE" are missing.
class TNetBaseClassesEssai : public essai::TNetBaseClientEssai {
  KOL_CLASSE(TNetBaseClassesEssai, essai::TNetBaseClientEssai)
  using essai::TNetBaseClientEssai::TNetBaseClientEssai;
  void InstancierDonnees() override
  {
    TKolNetBaseClient::InstancierDonnees();
    EnregistrerTable(ClasseNetXi<monofichier_test::TNetXiFicheMono>(), netxi_test::TXiFicheEssai::Classe(), 3,
                     {10, 0, 0}, QStringLiteral("CLASSE"));
  }
};

} // namespace

// Live, the base of number 0 has its listener follow its classes: a change recomputes what the connected staff
// member sees; closed, nothing is left subscribed, the missing tables skipped.
TEST(EcouteClientLourd, VisibiliteSuitLesClassesDeLaBaseChargee)
{
  // a base of this version holds its net tables
  essai::TInformationApplicationEnregistree info;
  essai::TFicheNetClientEssai fiche;
  auto* utilisateur = Nouveau<TUtilisateurVisibiliteEssai>();
  const IPtr<IGestionUtilisateurConnecte> garde(utilisateur);
  utilisateur->ModeDeLogin = 2;
  utilisateur->IdentEtendu = 77;
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, utilisateur);
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionClient::IID, fiche.Fiche->AsIInterface());
  const auto retirer = qScopeGuard([] {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionClient::IID);
  });

  auto baseXi = TBaseXi::Creer<netbase_test::TBaseEssai>(0);
  Possede<TNetBaseClassesEssai> base(
      Nouveau<TNetBaseClassesEssai>(0, nullptr, ClasseNetFichier<netbase_test::TFichierParametresEssai>(), nullptr,
                                    IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(
                                        Nouveau<monofichier_test::TPersonnalisationMonoEssai>())),
                                    nullptr, 0u, baseXi.get()));
  base->AbonnerEvenementsNetBase();
  QStringList criteres;
  essai::JournaliserCriteresClient(criteres);
  const auto oublier = qScopeGuard([] { CriteresClient() = {}; });
  QTemporaryDir dossier;
  IPtr<IResultat> erreur;
  base->CreerNouvelleBase(dossier.filePath(QStringLiteral("ecole.kol")), {}, erreur, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(erreur) << erreur->Message().toStdString();
  ASSERT_TRUE(base->EstChargee());
  ASSERT_TRUE(base->Notifiable);
  EXPECT_TRUE(base->Notifiable->Abonne());
  ASSERT_TRUE(base->TableParNom(QStringLiteral("CLASSE")));
  TXiClientServeur_* classes = base->TableParNom(QStringLiteral("CLASSE"))->Table();
  EXPECT_EQ(baseXi->Publisher()->NombreAbonnements(classes), 1);
  // read through, the base has what the person sees computed, then every criterion started again
  EXPECT_EQ(fiche.Journal.Appels.count(QStringLiteral("Personnel 77")), 1);
  EXPECT_EQ(criteres, (QStringList{"classes", "courriers", "punitions", "sanctions", "appels"}));

  fiche.Journal.Vider();
  baseXi->Publisher()->NotifierTable(classes, TypeOperation::cNotifAvantSuppression, nullptr, 4);
  EXPECT_TRUE(fiche.Journal.Appels.isEmpty());
  for (TypeOperation o : {TypeOperation::cNotifApresCreation, TypeOperation::cNotifApresModification,
                          TypeOperation::cNotifApresSuppression})
    baseXi->Publisher()->NotifierTable(classes, o, nullptr, 4);
  EXPECT_EQ(fiche.Journal.Appels, QStringList(3, QStringLiteral("Personnel 77")));

  base->FermerBase();
  EXPECT_FALSE(base->Notifiable->Abonne());
  EXPECT_EQ(baseXi->Publisher()->NombreAbonnements(classes), 0);
}
