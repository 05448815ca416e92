// The product's connection states against recording doubles of what they call: the windows, the data module, the
// file manager, the news service, the test automaton, the inactivity controller, the net base's helpers and the
// previous-years service; each test reads what was done, in order, from one journal.
#include "app/client/MachineAEtatsKolvaneClient.h"
#include "app/application/LigneDeCommande.h"
#include "app/client/AutomateClient.h"
#include "app/client/InformationsConnexion.h"
#include "app/client/InterfacesEtatsClient.h"
#include "app/client/MessagesUtilisateurs.h"
#include "app/testing/EssaisApplication.h"
#include "core/object/Extensions.h"
#include "core/object/ListeNetBases.h"
#include "core/testing/Essais.h"
#include "net/base/NetBase.h"
#include "net/client/VhClient.h"
#include "net/testing/UtilisateurConnecteEssai.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace kol;

namespace {

QStringList* g_journal = nullptr;
void Noter(const QString& a)
{
  if (g_journal) g_journal->append(a);
}

QString OuiNon(bool a)
{
  return a ? QStringLiteral("oui") : QStringLiteral("non");
}

class TEcransEssai : public TObjetInterfacable, public virtual IEcransConnexion {
  KOL_CLASSE(TEcransEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IEcransConnexion)
public:
  TEcransEssai() : TObjetInterfacable(true) {}
  void RestaurerApplication() override { Noter(QStringLiteral("restaurer")); }
  void AfficherEcranPrincipal(bool v) override { Noter(QStringLiteral("principal visible ") + OuiNon(v)); }
  void ActiverEcranPrincipal(bool a) override
  {
    PrincipalActif = a;
    Noter(QStringLiteral("principal actif ") + OuiNon(a));
  }
  bool EcranPrincipalActif() override { return PrincipalActif; }
  void AfficherEcranClient(bool v) override { Noter(QStringLiteral("client visible ") + OuiNon(v)); }
  void AfficherIdentification(bool v) override { Noter(QStringLiteral("identification visible ") + OuiNon(v)); }
  void ActiverIdentification(bool a) override { Noter(QStringLiteral("identification active ") + OuiNon(a)); }
  void ActiverValiderIdentification(bool a) override { Noter(QStringLiteral("valider actif ") + OuiNon(a)); }
  bool DemanderFinSaisieEnCours(bool e) override
  {
    Noter(QStringLiteral("fin saisie ") + OuiNon(e));
    return std::exchange(SaisieOuverte, false);
  }
  bool FermerFenetresSecondaires(TypeFenetreReference r) override
  {
    Noter(r == TypeFenetreReference::EcranClient ? QStringLiteral("fermer sauf client")
                                                 : QStringLiteral("fermer sauf principal"));
    if (FenetresOuvertes == 0) return false;
    --FenetresOuvertes;
    return true;
  }
  int32_t NombreSousEntreesMenuEcranClient(const QString& e) override
  {
    return e == QLatin1String("CmdParamsInfosDynamiques") ? SousEntrees : 0;
  }
  void AfficherMenuEcranClient(const QString& m, bool v) override
  {
    Noter(m + QStringLiteral(" visible ") + OuiNon(v));
  }
  bool CompositionCouranteConstruite() override { return CompositionConstruite; }
  void RafraichirEcranPrincipal() override
  {
    Noter(QStringLiteral("rafraîchir, base %1").arg(GetNumeroBaseCourante()));
  }

  bool PrincipalActif = false;
  bool SaisieOuverte = false;
  int FenetresOuvertes = 0;
  int32_t SousEntrees = 0;
  bool CompositionConstruite = false;
};

class TTelechargeurNomme : public TObjetInterfacable, public virtual ITelechargeurNetBase {
  KOL_CLASSE(TTelechargeurNomme, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ITelechargeurNetBase)
public:
  explicit TTelechargeurNomme(const QString& aNom) : TObjetInterfacable(true), Nom(aNom) {}
  void Telecharger(IProgression*, uint8_t, uint32_t, uint32_t, std::unique_ptr<QIODevice>&, std::unique_ptr<QIODevice>&,
                   QString&) override
  {}
  QString Nom;
};

class TInstanciateurEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
  KOL_CLASSE(TInstanciateurEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInstanciateurBase)
public:
  explicit TInstanciateurEssai(int aGenre) : TObjetInterfacable(true), Genre(aGenre) {}
  void Instancier(int32_t n, Possede<TObject>&, Possede<TObject>& aNetBase) override
  {
    Noter(QStringLiteral("instancier genre %1, base %2").arg(Genre).arg(n));
    aNetBase.reset(Nouveau<TNetBase>(n, nullptr, nullptr, nullptr, nullptr, nullptr, 0u, nullptr));
  }
  TObject* GetNetBasePubliee() override { return nullptr; }
  int Genre;
};

class TOutilsEssai : public TObjetInterfacable, public virtual IOutilsBasesClient {
  KOL_CLASSE(TOutilsEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IOutilsBasesClient)
public:
  TOutilsEssai() : TObjetInterfacable(true) {}
  void DefinirProfilServeurCourant(uint32_t i) override { Noter(QStringLiteral("profil serveur %1").arg(i)); }
  QStringList NomsTablesAPart(uint8_t m) override
  {
    return m == 1 ? QStringList{"LETTREENVOYEE", "SMSENVOYE", "SUIVIABSENCERETARD"} : QStringList{};
  }
  IPtr<ITelechargeurNetBase> CreerTelechargeurServeurPublie(const IPtr<IGestionCacheNetBase>& c, const QStringList& t,
                                                            const QString& b) override
  {
    Noter(QStringLiteral("téléchargeur publié, cache %1, tables [%2], base %3")
              .arg(OuiNon(bool(c)), t.join(QLatin1Char(' ')), b));
    return NouvelleInterface<ITelechargeurNetBase, TTelechargeurNomme>(QStringLiteral("publié"));
  }
  IPtr<IInstanciateurBase> CreerInstanciateurBaseClient(uint8_t g) override
  {
    return NouvelleInterface<IInstanciateurBase, TInstanciateurEssai>(g);
  }
  IPtr<ITelechargeurNetBase> CreerTelechargeurArchive(const QString& i, uint8_t g) override
  {
    Noter(QStringLiteral("téléchargeur archive %1, genre %2").arg(i).arg(g));
    return NouvelleInterface<ITelechargeurNetBase, TTelechargeurNomme>(QStringLiteral("archive"));
  }
};

class TPrecedentesEssai : public TObjetInterfacable, public virtual IGestionBasesAnneesPrecedentesClient {
  KOL_CLASSE(TPrecedentesEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionBasesAnneesPrecedentesClient)
public:
  TPrecedentesEssai() : TObjetInterfacable(true) {}
  void ListeBasesAnneesPrecedentes(TArrayInfosBaseAnneePrecedente& l) override
  {
    TypeInfosBaseAnneePrecedente i;
    i.Identifiant = QStringLiteral("2024-2025");
    l.push_back(i);
  }
  void CreerTelechargeur(const QString& b, uint8_t o, IPtr<IInstanciateurBase>& i,
                         IPtr<ITelechargeurNetBase>& t) override
  {
    Noter(QStringLiteral("téléchargeur année précédente %1, option %2").arg(b).arg(o));
    i = NouvelleInterface<IInstanciateurBase, TInstanciateurEssai>(2);
    t = NouvelleInterface<ITelechargeurNetBase, TTelechargeurNomme>(QStringLiteral("précédente"));
  }
  void EnvoyerBaseAnneePrecedente(const QString&, const QString&, const TypeDonneesBaseAnneePrecedente&) override {}
};

class TControleurNote : public TObjetInterfacable, public virtual IControleurActiviteUtilisateur {
  KOL_CLASSE(TControleurNote, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IControleurActiviteUtilisateur)
public:
  TControleurNote() : TObjetInterfacable(true) {}
  void Arreter() override { Noter(QStringLiteral("inactivité arrêtée")); }
  void Demarrer() override { Noter(QStringLiteral("inactivité démarrée")); }
  void SetDelai(int32_t) override {}
  bool EstActif() override { return false; }
  int32_t GetDelai() override { return 0; }
  void InitialiserDelai() override {}
  TDateTime GetHeureExpiration() override { return {}; }
};

class TDiversEssai : public TObjetInterfacable,
                     public virtual IGestionnaireFichierClient,
                     public virtual IAvertissementsImport,
                     public virtual IGestionInfosDynamiques {
  KOL_CLASSE(TDiversEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionnaireFichierClient, IAvertissementsImport, IGestionInfosDynamiques)
public:
  TDiversEssai() : TObjetInterfacable(true) {}
  void FermerBaseDansInterface() override { Noter(QStringLiteral("fermer la base")); }
  void AfficherAvertissementsDernierImport() override { Noter(QStringLiteral("avertissements d'import")); }
  int32_t ModeAffichage() override { return Mode; }
  void AfficherInfos(const std::vector<uint8_t>& g, bool f) override
  {
    QStringList genres;
    for (uint8_t n : g) genres << QString::number(n);
    Noter(QStringLiteral("infos {%1}, forcer %2").arg(genres.join(QLatin1Char(',')), OuiNon(f)));
  }
  void ConstruireMenusDynamiques(const QString& e, bool b, bool) override
  {
    Noter(QStringLiteral("menus dynamiques à %1, base chargée %2").arg(e, OuiNon(b)));
  }
  int32_t Mode = 0;
};

class TAutomateEssai : public TObjetInterfacable, public virtual IAutomateClient {
  KOL_CLASSE(TAutomateEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IAutomateClient)
public:
  TAutomateEssai() : TObjetInterfacable(true) {}
  bool EssaiConnexion() override
  {
    Noter(QStringLiteral("automate : connexion"));
    return Connexion;
  }
  bool EssaiLogin() override
  {
    Noter(QStringLiteral("automate : login"));
    return Login;
  }
  bool TraiterBaseChargee() override
  {
    Noter(QStringLiteral("automate : idle base chargée"));
    return false;
  }
  void Connecte() override {}
  void ReponseLogin(TypeResultatReponseLogin) override {}
  void Logue() override {}
  void BaseChargee() override { Noter(QStringLiteral("automate : base chargée")); }
  bool Connexion = false;
  bool Login = false;
};

// The TCP data module: a link whose transports are only asked for, and what the states ask beyond IGestionClient.
class TModuleEssai : public TObjetInterfacable, public virtual IGestionClient, public virtual IModuleDonneesClient {
  KOL_CLASSE(TModuleEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionClient, IModuleDonneesClient)
public:
  TModuleEssai() : TObjetInterfacable(true)
  {
    using TRequete = TCommunicationIp::TSurRequete;
    Client.SurRequeteActivationUdp = TRequete::Fonction([](TObject*) { return Demande("+udp", false); });
    Client.SurRequeteActivationTcp = TRequete::Fonction([](TObject*) { return Demande("+tcp", false); });
    Client.SurRequeteDesactivationUdp = TRequete::Fonction([](TObject*) { return Demande("-udp", true); });
    Client.SurRequeteDesactivationTcp = TRequete::Fonction([](TObject*) { return Demande("-tcp", true); });
  }
  static bool Demande(const char* a, bool r)
  {
    Noter(QStringLiteral("lien ") + QLatin1String(a));
    return r;
  }
  TVhClientDonnees* ClientDonnees() override { return &Client; }
  TDateTime FinSuspension() override { return {}; }
  uint8_t GetModeAcces() override { return ModeAcces; }
  void SetModeAcces(uint8_t m) override
  {
    ModeAcces = m;
    Noter(QStringLiteral("mode d'accès %1").arg(m));
  }
  void SauverParametresConnexion() override {}
  void AfficherErreurEnAttente() override { Noter(QStringLiteral("erreur en attente")); }
  QString IdentifiantBase() override { return QStringLiteral("BASE-2026"); }
  void DefinirMessageInactivite() override { Noter(QStringLiteral("message d'inactivité")); }
  void AfficherMessageDeconnexionEnAttente() override { Noter(QStringLiteral("message de déconnexion")); }
  // As the real one: logs out, then queues the logged-out state.
  void Deloguer() override
  {
    Noter(QStringLiteral("module : déloguer"));
    if (IPtr<IMachineAEtatsKolvaneClient> m = GetExtensionDe<IMachineAEtatsKolvaneClient>()) m->PasserDelogue();
  }
  bool ChargerBase(TNetBase*& aNetBase, const IPtr<ITelechargeurNetBase>& t, uint8_t g) override
  {
    auto* tel = dynamic_cast<TTelechargeurNomme*>(t.identite());
    Noter(QStringLiteral("charger base %1 avec %2, genre %3")
              .arg(aNetBase ? QString::number(aNetBase->NumeroBase()) : QStringLiteral("aucune"),
                   tel ? tel->Nom : QStringLiteral("rien"))
              .arg(g));
    Base = aNetBase;
    if (!Charge) aNetBase = nullptr;
    return Charge;
  }
  TVhClientDonnees Client;
  uint8_t ModeAcces = 2;
  bool Charge = true;
  TNetBase* Base = nullptr;
};

// The users-base fetch, the search and the program's disk are played by the test.
class TMachineKolvaneEssai : public TMachineAEtatsKolvaneClient {
  KOL_CLASSE(TMachineKolvaneEssai, TMachineAEtatsKolvaneClient)
  TMachineKolvaneEssai() : TMachineAEtatsKolvaneClient(true) {}
  bool RecupererBaseUtilisateurs() override
  {
    Noter(QStringLiteral("base utilisateurs"));
    return BaseUtilisateurs;
  }
  bool LancerRechercheServeurs() override
  {
    Noter(QStringLiteral("recherche des serveurs"));
    PasserEnRechercheDeServeurs();
    return true;
  }
  bool ProgrammeSurDisqueDistant() override { return SurDisqueDistant; }
  bool BaseUtilisateurs = true;
  bool SurDisqueDistant = false;
};

struct TUtilisateurEssai : TObjetInterfacable, essai::TUtilisateurConnecteValeurs {
  KOL_CLASSE(TUtilisateurEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
  TUtilisateurEssai() : TObjetInterfacable(true) {}
};

struct TEtatsEssai {
  TEtatsEssai()
  {
    g_journal = &Journal;
    TCmdLine::DefinirParametres({QStringLiteral("kolvane")});
    Enregistrer(IEcransConnexion::IID, Ecrans);
    Enregistrer(IOutilsBasesClient::IID, Nouveau<TOutilsEssai>());
    Enregistrer(IGestionBasesAnneesPrecedentesClient::IID, Nouveau<TPrecedentesEssai>());
    Enregistrer(IControleurActiviteUtilisateur::IID, Nouveau<TControleurNote>());
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionnaireFichierClient::IID, IAvertissementsImport::IID, IGestionInfosDynamiques::IID},
        Divers->AsIInterface());
    FGuids.insert(FGuids.end(),
                  {IGestionnaireFichierClient::IID, IAvertissementsImport::IID, IGestionInfosDynamiques::IID});
    Enregistrer(IInformationsConnexion::IID, Info);
    Enregistrer(IGestionUtilisateurConnecte::IID, Utilisateur);
    Enregistrer(IServiceMessagesUtilisateurs::IID, Messages);
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IMachineAEtatsKolvaneClient::IID, IMachineAEtatsClientBrivel::IID, IMachineAEtatsClientVarnholt::IID},
        static_cast<IMachineAEtatsKolvaneClient*>(Machine));
    FGuids.push_back(IMachineAEtatsKolvaneClient::IID);
    FAncienInstanciateur = ListeNetBases()->InstanciateurBase();
    ListeNetBases()->SetInstanciateurBase(NouvelleInterface<IInstanciateurBase, TInstanciateurEssai>(1));
    ListeNetBases()->FreeNetBase(0);
    SetNumeroBaseCourante(0);
  }
  ~TEtatsEssai()
  {
    Machine->Arreter();
    for (const TGUID& g : FGuids) TSingletonDictionnaireExtensions::SupprimerExtension(g);
    ListeNetBases()->FreeNetBase(0);
    ListeNetBases()->SetInstanciateurBase(FAncienInstanciateur);
    TCmdLine::DefinirParametres(QCoreApplication::arguments());
    g_journal = nullptr;
  }
  TEtatsEssai(const TEtatsEssai&) = delete;
  TEtatsEssai& operator=(const TEtatsEssai&) = delete;

  template <class T>
  void Enregistrer(const TGUID& g, T* o)
  {
    TSingletonDictionnaireExtensions::AjouterExtension(g, o->AsIInterface());
    FGuids.push_back(g);
  }
  TAutomateEssai* AvecAutomate()
  {
    auto* a = Nouveau<TAutomateEssai>();
    Enregistrer(IAutomateClient::IID, a);
    return a;
  }
  void Demarrer()
  {
    Machine->Demarrer(IPtr<IGestionClient>(Module));
    Traiter();
  }
  // One idle call; the journal then holds only what it did.
  void Traiter()
  {
    Journal.clear();
    bool fini = true;
    Machine->Traiter(fini);
  }
  // The state of that class made current from the state in place.
  void Aller(TClasse aClasse)
  {
    Machine->EmpilerEtat(Machine->EtatDeClasse(aClasse));
    Traiter();
    ASSERT_TRUE(Machine->EtatCourant()->InheritsFrom(aClasse));
  }
  QString Courant() const { return Machine->EtatCourant() ? Machine->EtatCourant()->ClassName() : QString(); }

  QStringList Journal;
  TMachineKolvaneEssai* Machine = Nouveau<TMachineKolvaneEssai>();
  IPtr<IMachineAEtatsKolvaneClient> MachineRef{static_cast<IMachineAEtatsKolvaneClient*>(Machine)};
  TModuleEssai* Module = Nouveau<TModuleEssai>();
  IPtr<IGestionClient> ModuleRef{static_cast<IGestionClient*>(Module)};
  TEcransEssai* Ecrans = Nouveau<TEcransEssai>();
  TDiversEssai* Divers = Nouveau<TDiversEssai>();
  TInformationsConnexion* Info = Nouveau<TInformationsConnexion>();
  TUtilisateurEssai* Utilisateur = Nouveau<TUtilisateurEssai>();
  TServiceMessagesUtilisateurs* Messages = Nouveau<TServiceMessagesUtilisateurs>();

private:
  std::vector<TGUID> FGuids;
  IPtr<IInstanciateurBase> FAncienInstanciateur;
};

const QStringList ChoixServeur{"restaurer", "principal visible non", "client visible oui",
                               "identification visible non"};

} // namespace

TEST(EtatsKolvaneClient, SansAdresseNiPortLaRechercheCommenceAuPremierIdle)
{
  TEtatsEssai e;
  e.Ecrans->SousEntrees = 2;
  e.Demarrer();
  EXPECT_EQ(e.Courant(), "TEtatKolvaneClientRechercheDeServeursSuspendue");
  EXPECT_EQ(e.Journal, ChoixServeur);

  // The product states leave the done flag to the application.
  e.Journal.clear();
  bool fini = false;
  e.Machine->Traiter(fini);
  EXPECT_FALSE(fini);
  EXPECT_EQ(e.Journal, (QStringList{"fin saisie oui", "fermer sauf client", "fermer la base", "erreur en attente",
                                    "recherche des serveurs"}));
  e.Traiter();
  EXPECT_EQ(e.Courant(), "TEtatKolvaneClientEnRechercheDeServeurs");
  EXPECT_EQ(e.Journal,
            (QStringList{"infos {1,3}, forcer non", "menus dynamiques à CmdParamsInfosDynamiques, base chargée non",
                         "Assistance visible oui"}));
}

TEST(EtatsKolvaneClient, AvecAdresseEtPortLaConnexionEstDirecte)
{
  TEtatsEssai e;
  TCmdLine::DefinirParametres({QStringLiteral("kolvane"), QStringLiteral("127.0.0.1"), QStringLiteral("49200")});
  e.Info->SetAdresseIP(QStringLiteral("127.0.0.1"));
  e.Info->SetPortTCP(QStringLiteral("49200"));
  e.Demarrer();
  EXPECT_EQ(e.Journal, ChoixServeur + QStringList({"lien -udp", "lien +tcp"}));
  EXPECT_EQ(e.Module->Client.AdresseIpServeur(), "127.0.0.1");
  EXPECT_EQ(e.Module->Client.PortTcpServeur(), "49200");
  e.Traiter();
  EXPECT_EQ(e.Courant(), "TEtatKolvaneClientEnCoursDeConnexion");
  EXPECT_TRUE(e.Journal.isEmpty());
  e.Traiter();
  EXPECT_FALSE(e.Journal.contains("recherche des serveurs"));

  // Coming back to the suspended search later does not connect again.
  e.Aller(TEtatRechercheDeServeursSuspendue::Classe());
  EXPECT_EQ(e.Journal, ChoixServeur);
}

TEST(EtatsKolvaneClient, LesNouvellesSelonLeModeEtLAutomate)
{
  struct Cas {
    int32_t mode;
    int32_t sousEntrees;
    int automate; // 0 none, 1 declines, 2 connects itself
    QStringList journal;
  };
  const Cas cas[] = {
      {2, 0, 0, {"infos {3}, forcer non", "menus dynamiques à CmdParamsInfosDynamiques, base chargée non"}},
      {1,
       1,
       0,
       {"infos {1,3}, forcer non", "menus dynamiques à CmdParamsInfosDynamiques, base chargée non",
        "Assistance visible oui"}},
      {0,
       0,
       1,
       {"automate : connexion", "infos {1,3}, forcer non",
        "menus dynamiques à CmdParamsInfosDynamiques, base chargée non"}},
      {0, 1, 2, {"automate : connexion"}},
  };
  for (const Cas& c : cas) {
    TEtatsEssai e;
    e.Divers->Mode = c.mode;
    e.Ecrans->SousEntrees = c.sousEntrees;
    if (c.automate) e.AvecAutomate()->Connexion = c.automate == 2;
    e.Demarrer();
    e.Aller(TEtatEnRechercheDeServeurs::Classe());
    EXPECT_EQ(e.Journal, c.journal) << c.mode << " " << c.automate;
  }
}

TEST(EtatsKolvaneClient, UneFenetreOuverteRetientLeRetourALaRecherche)
{
  TEtatsEssai e;
  e.Demarrer();
  e.Aller(TEtatDeconnecte::Classe());
  EXPECT_EQ(e.Journal, ChoixServeur + QStringList{"inactivité arrêtée"});

  // An entry in place and two modal windows open when the connection was lost.
  e.Ecrans->SaisieOuverte = true;
  e.Ecrans->FenetresOuvertes = 2;
  e.Traiter();
  EXPECT_EQ(e.Journal, (QStringList{"fin saisie oui", "fermer sauf client"}));
  e.Traiter();
  EXPECT_EQ(e.Journal, (QStringList{"fin saisie oui", "fermer sauf client"}));
  EXPECT_EQ(e.Ecrans->FenetresOuvertes, 0);
  e.Traiter();
  EXPECT_EQ(e.Journal, (QStringList{"fin saisie oui", "fermer sauf client", "fermer la base", "erreur en attente",
                                    "recherche des serveurs"}));
  e.Traiter();
  EXPECT_EQ(e.Courant(), "TEtatKolvaneClientEnRechercheDeServeurs");
}

TEST(EtatsKolvaneClient, ConnecteRecupereLaBaseUtilisateursPuisMontreLIdentification)
{
  const QStringList identification{"profil serveur 7",   "principal visible oui",     "principal actif non",
                                   "client visible non", "identification active oui", "identification visible oui",
                                   "valider actif oui"};
  struct Cas {
    bool baseUtilisateurs;
    int automate; // 0 none, 1 declines, 2 logs in itself
    QStringList journal;
  };
  const Cas cas[] = {
      {true, 0, QStringList{"base utilisateurs"} + identification + QStringList{"inactivité arrêtée"}},
      {true, 1,
       QStringList{"base utilisateurs", "automate : login"} + identification + QStringList{"inactivité arrêtée"}},
      {true, 2, {"base utilisateurs", "automate : login", "inactivité arrêtée"}},
      // A failed fetch leaves the client connected without the login dialog.
      {false, 0, {"base utilisateurs", "inactivité arrêtée"}},
  };
  for (const Cas& c : cas) {
    TEtatsEssai e;
    e.Module->Client.SetNumeroProfilServeur(7);
    e.Machine->BaseUtilisateurs = c.baseUtilisateurs;
    if (c.automate) e.AvecAutomate()->Login = c.automate == 2;
    e.Demarrer();
    e.Aller(TEtatConnecte::Classe());
    EXPECT_EQ(e.Journal, c.journal) << c.baseUtilisateurs << " " << c.automate;
  }
}

TEST(EtatsKolvaneClient, UnLoginRefuseRemontreLIdentification)
{
  TEtatsEssai e;
  e.Demarrer();
  e.Aller(TEtatConnecte::Classe());
  e.Machine->PasserConnecte();
  e.Traiter();
  EXPECT_EQ(e.Courant(), "TEtatKolvaneClientConnecte");
  EXPECT_TRUE(e.Journal.contains("identification visible oui"));
}

TEST(EtatsKolvaneClient, LogueChargeLaBaseDuGenreDemande)
{
  const QStringList debut{"principal visible oui", "principal actif non", "client visible non",
                          "identification visible non", "fermer la base"};
  struct Cas {
    uint8_t genre;
    uint8_t mode;
    QStringList chargement;
  };
  const Cas cas[] = {
      {1,
       1,
       {"instancier genre 1, base 0",
        "téléchargeur publié, cache non, tables [LETTREENVOYEE SMSENVOYE SUIVIABSENCERETARD], base DEMANDEE",
        "charger base 0 avec publié, genre 1"}},
      {1,
       0,
       {"instancier genre 1, base 0", "téléchargeur publié, cache non, tables [], base DEMANDEE",
        "charger base 0 avec publié, genre 1"}},
      {2,
       0,
       {"téléchargeur année précédente DEMANDEE, option 0", "instancier genre 2, base 0",
        "charger base 0 avec précédente, genre 2"}},
      {3,
       0,
       {"instancier genre 3, base 0", "téléchargeur archive DEMANDEE, genre 3",
        "charger base 0 avec archive, genre 3"}},
      {4,
       0,
       {"instancier genre 4, base 0", "téléchargeur archive DEMANDEE, genre 4",
        "charger base 0 avec archive, genre 4"}},
      {0, 0, {"charger base aucune avec rien, genre 0"}},
      {5, 0, {"charger base aucune avec rien, genre 5"}},
  };
  for (const Cas& c : cas) {
    TEtatsEssai e;
    e.Info->SetGenreBaseDemandee(c.genre);
    e.Info->SetBaseDemandee(QStringLiteral("DEMANDEE"));
    e.Utilisateur->ModeDeLogin = c.mode;
    e.Demarrer();
    e.Aller(TEtatLogue::Classe());
    EXPECT_EQ(e.Journal, debut + c.chargement + QStringList{"inactivité arrêtée"}) << int(c.genre);
    if (c.genre >= 1 && c.genre <= 4) {
      ASSERT_NE(e.Module->Base, nullptr);
      EXPECT_EQ(e.Module->Base->Etat(12), c.genre >= 3) << int(c.genre);
      EXPECT_EQ(e.Module->Base->NomAffichage(), c.genre == 2 ? "DEMANDEE" : "") << int(c.genre);
    }
  }
  // A failed loading gives the net base back freed: its title is not touched.
  TEtatsEssai e;
  e.Info->SetGenreBaseDemandee(2);
  e.Module->Charge = false;
  e.Demarrer();
  e.Aller(TEtatLogue::Classe());
  EXPECT_EQ(e.Journal.last(), "inactivité arrêtée");
}

TEST(EtatsKolvaneClient, DelogueRevientAConnecteUneFoisLesFenetresFermees)
{
  TEtatsEssai e;
  e.Demarrer();
  e.Aller(TEtatDelogue::Classe());
  EXPECT_EQ(e.Journal, QStringList{"inactivité arrêtée"});
  e.Ecrans->FenetresOuvertes = 1;
  e.Traiter();
  EXPECT_EQ(e.Journal, (QStringList{"fin saisie oui", "fermer sauf principal"}));
  e.Traiter();
  EXPECT_EQ(e.Journal,
            (QStringList{"fin saisie oui", "fermer sauf principal", "fermer la base", "message de déconnexion"}));
  e.Traiter();
  EXPECT_EQ(e.Courant(), "TEtatKolvaneClientConnecte");
}

TEST(EtatsKolvaneClient, BaseChargee)
{
  TEtatsEssai e;
  e.AvecAutomate();
  e.Demarrer();
  e.Aller(TEtatBaseChargee::Classe());
  EXPECT_EQ(e.Journal, (QStringList{"principal visible oui", "principal actif oui", "client visible non",
                                    "identification visible non", "automate : base chargée", "inactivité démarrée"}));
  // The refresh runs with base 0 current; the number in place comes back after it.
  SetNumeroBaseCourante(4);
  e.Traiter();
  EXPECT_EQ(e.Journal, (QStringList{"automate : idle base chargée", "rafraîchir, base 0", "avertissements d'import"}));
  EXPECT_EQ(GetNumeroBaseCourante(), 4);
  // Nothing to refresh once the composition is built, nor while the main window is disabled.
  e.Ecrans->CompositionConstruite = true;
  e.Traiter();
  EXPECT_EQ(e.Journal, QStringList{"automate : idle base chargée"});
  e.Ecrans->CompositionConstruite = false;
  e.Ecrans->PrincipalActif = false;
  e.Traiter();
  EXPECT_EQ(e.Journal, QStringList{"automate : idle base chargée"});
  SetNumeroBaseCourante(0);
}

TEST(EtatsKolvaneClient, GardesDesEtatsDuProduit)
{
  const QStringList toutes{"rechercher", "suspendre", "connecter", "déconnecter",
                           "loguer",     "déloguer",  "activer",   "désactiver"};
  struct Cas {
    TClasse classe;
    QStringList permises;
  };
  const Cas cas[] = {
      {TEtatKolvaneClientEnRechercheDeServeurs::Classe(), {"connecter"}},
      {TEtatKolvaneClientRechercheDeServeursSuspendue::Classe(), {"rechercher", "connecter"}},
      {TEtatKolvaneClientEnCoursDeConnexion::Classe(), {}},
      {TEtatKolvaneClientConnecte::Classe(), {"déconnecter", "loguer"}},
      {TEtatKolvaneClientDeconnecte::Classe(), {"rechercher", "connecter"}},
      {TEtatKolvaneClientLogue::Classe(), {"déloguer"}},
      {TEtatKolvaneClientDelogue::Classe(), {}},
      // The product level adds logging in and disconnecting to the loaded base.
      {TEtatKolvaneClientBaseChargee::Classe(), {"déconnecter", "loguer", "déloguer", "activer"}},
  };
  ASSERT_EQ(TMachineKolvaneEssai().Etats().size(), 8u);
  for (const Cas& c : cas) {
    TEtatsEssai e;
    e.Demarrer();
    e.Aller(c.classe);
    const bool resultats[] = {e.Machine->RechercherServeurs(),
                              e.Machine->SuspendreRechercheServeurs(),
                              e.Machine->SeConnecter(),
                              e.Machine->SeDeconnecter(),
                              e.Machine->SeLoguer(TypeStatutConnection::DemandeModif),
                              e.Machine->SeDeloguer(),
                              e.Machine->Activer(),
                              e.Machine->Desactiver()};
    QStringList permises;
    for (int i = 0; i < toutes.size(); ++i)
      if (resultats[i]) permises << toutes[i];
    EXPECT_EQ(permises, c.permises) << c.classe->NomClasse().toStdString();
  }
  // No object stands for the active and inactive states here.
  TEtatsEssai e;
  e.Demarrer();
  e.Machine->PasserActive();
  e.Machine->PasserDesactive();
  EXPECT_TRUE(e.Machine->Pile().empty());
}

TEST(EtatsKolvaneClient, DeconnexionPourInactivite)
{
  TEtatsEssai e;
  e.Demarrer();
  e.Aller(TEtatBaseChargee::Classe());
  e.Journal.clear();
  e.Machine->DeloguerPourInactivite();
  EXPECT_EQ(e.Journal, (QStringList{"message d'inactivité", "module : déloguer"}));
  e.Traiter();
  EXPECT_EQ(e.Courant(), "TEtatKolvaneClientDelogue");
  // Not logged in: the message is set, nothing is logged out.
  e.Aller(TEtatConnecte::Classe());
  e.Journal.clear();
  e.Machine->DeloguerPourInactivite();
  EXPECT_EQ(e.Journal, QStringList{"message d'inactivité"});
}

TEST(EtatsKolvaneClient, MiseAJourDuClientDepuisLeDisqueDuServeur)
{
  struct Cas {
    TypeVersion serveur;
    bool distant;
    bool message;
  };
  const Cas cas[] = {
      {TypeVersion::Creer({21, 0, 0, 16}), true, true},   {TypeVersion::Creer({21, 0, 1, 0}), true, true},
      {TypeVersion::Creer({21, 0, 0, 16}), false, false}, {TypeVersion::Creer({21, 0, 0, 15}), true, false},
      {TypeVersion::Creer({20, 9, 0, 0}), true, false},
  };
  essai::TInformationApplicationEnregistree application(TypeVersion::Creer({21, 0, 0, 15}));
  for (const Cas& c : cas) {
    TEtatsEssai e;
    e.Demarrer();
    e.Module->Client.VerifierVersionServeur(c.serveur);
    e.Machine->SurDisqueDistant = c.distant;
    e.Machine->VerifierMiseAJourClient();
    const auto& postes = e.Messages->Messages(QStringLiteral("APPLICATIF"));
    ASSERT_EQ(postes.size(), c.message ? 1u : 0u) << c.serveur.EnChaine().toStdString();
    if (!c.message) continue;
    auto* m = dynamic_cast<TMessageMiseAJourClientSurDisqueDistant*>(postes[0].get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->NomMiseAJour, "KOLVANE");
    EXPECT_EQ(m->Repertoire, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    EXPECT_EQ(m->VersionServeur, c.serveur.EnChaine(QStringLiteral("."), 1));
    EXPECT_EQ(m->VersionProgramme, "0.0.15");
  }
}

TEST(EtatsKolvaneClient, LeDialogueDIdentificationPasseParLaMachine)
{
  TEtatsEssai e;
  e.Demarrer();
  e.Aller(TEtatConnecte::Classe());
  uint8_t mode = 9;
  QString base = QStringLiteral("ancienne");
  TArrayInfosBaseAnneePrecedente precedentes(3);
  e.Machine->InformationsIdentification(mode, base, precedentes);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(base, "BASE-2026");
  ASSERT_EQ(precedentes.size(), 1u);
  EXPECT_EQ(precedentes[0].Identifiant, "2024-2025");

  e.Journal.clear();
  EXPECT_TRUE(e.Machine->Identifier(QStringLiteral("dupont"), QStringLiteral("s3cret"), QStringLiteral("prof"),
                                    QStringLiteral("autre"), 2, QStringLiteral("2024-2025"), 0, 1,
                                    TypeStatutConnection::DemandeConsult));
  EXPECT_EQ(e.Info->GetModeDeLogin(), 1);
  EXPECT_EQ(LireLoginCrypte(e.Info->GetLogin()), "DUPONT");
  EXPECT_EQ(LireMotDePasseCrypte(e.Info->GetMotDePasse()), "S3CRET");
  EXPECT_EQ(LireLoginCrypte(e.Info->GetLoginEtendu()), "PROF");
  EXPECT_EQ(LireMotDePasseCrypte(e.Info->GetMotDePasseEtendu()), "AUTRE");
  EXPECT_EQ(e.Info->GetGenreBaseDemandee(), 2);
  EXPECT_EQ(e.Info->GetBaseDemandee(), "2024-2025");
  EXPECT_EQ(e.Journal, QStringList{"mode d'accès 1"});
  // The login order went through the link with those blocks.
  TVhClientDonnees& client = e.Module->Client;
  EXPECT_EQ(client.StatutDemande, TypeStatutConnection::DemandeConsult);
  EXPECT_EQ(client.ModeDeLogin, TypeModeDeLogin::ML_ModeEnseignant);
  EXPECT_EQ(LireLoginCrypte(client.Login), "DUPONT");
  EXPECT_EQ(LireLoginCrypte(client.LoginEtendu), "PROF");

  e.Journal.clear();
  e.Machine->AnnulerIdentification();
  EXPECT_EQ(e.Journal, (QStringList{"lien -udp", "lien -tcp"}));
}

TEST(EtatsKolvaneClient, SansServiceDesAnneesPrecedentesLaListeEstVide)
{
  TEtatsEssai e;
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBasesAnneesPrecedentesClient::IID);
  e.Demarrer();
  uint8_t mode = 9;
  QString base;
  TArrayInfosBaseAnneePrecedente precedentes(2);
  e.Machine->InformationsIdentification(mode, base, precedentes);
  EXPECT_TRUE(precedentes.empty());
}

TEST(EtatsKolvaneClient, LaRouteDuDemarrageALaBaseChargeeEtRetour)
{
  // Driven as its callers drive it: through the interfaces registered under the three GUIDs.
  TEtatsEssai e;
  IPtr<IMachineAEtatsClientVarnholt> varnholt = GetExtensionDe<IMachineAEtatsClientVarnholt>();
  IPtr<IMachineAEtatsClientBrivel> brivel = GetExtensionDe<IMachineAEtatsClientBrivel>();
  IPtr<IMachineAEtatsKolvaneClient> kolvane = GetExtensionDe<IMachineAEtatsKolvaneClient>();
  IPtr<IGestionVerificationMDPAvecMode> dialogue = Supports<IGestionVerificationMDPAvecMode>(kolvane);
  ASSERT_TRUE(varnholt && brivel && kolvane && dialogue);
  QStringList etats;
  auto noter = [&] { etats << e.Courant().mid(int(strlen("TEtatKolvaneClient"))); };
  auto pas = [&] {
    e.Journal.clear();
    bool fini = true;
    varnholt->Traiter(fini);
    noter();
  };
  varnholt->Demarrer(IPtr<IGestionClient>(e.Module));
  pas();
  pas();                              // idle: the search starts
  pas();                              // en recherche
  EXPECT_TRUE(brivel->SeConnecter()); // "Se connecter"
  pas();                              // en cours de connexion
  varnholt->PasserConnecte();         // the server described itself
  pas();                              // connecté: the login dialog
  EXPECT_TRUE(dialogue->Identifier(QStringLiteral("dupont"), QStringLiteral("s3cret"), {}, {}, 1, {}, 0, 0,
                                   TypeStatutConnection::DemandeModif));
  varnholt->PasserLogue(); // login accepted
  pas();                   // logué: the base loaded
  varnholt->PasserBaseChargee();
  pas();                   // base chargée
  varnholt->PasserLogue(); // exclusive mode left without saving: reloaded
  pas();
  varnholt->PasserBaseChargee();
  pas();
  kolvane->DeloguerPourInactivite();
  pas();                        // délogué
  pas();                        // idle: nothing left to close
  pas();                        // connecté again
  varnholt->PasserDeconnecte(); // the connection is lost
  pas();                        // déconnecté
  pas();                        // idle: the search starts again
  pas();
  EXPECT_EQ(etats,
            (QStringList{"RechercheDeServeursSuspendue", "RechercheDeServeursSuspendue", "EnRechercheDeServeurs",
                         "EnCoursDeConnexion", "Connecte", "Logue", "BaseChargee", "Logue", "BaseChargee", "Delogue",
                         "Delogue", "Connecte", "Deconnecte", "Deconnecte", "EnRechercheDeServeurs"}));
  varnholt->Arreter();
  EXPECT_FALSE(e.Machine->EnMarche());
}
