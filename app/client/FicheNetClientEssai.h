#pragma once
// Test doubles (tests only): recording doubles of what the client's TCP data module reaches: the state machine, the
// inactivity controller, the screens and the services of other parts, and the message boxes. Registered for the life of
// the object.
#include "app/client/FicheNetClient.h"
#include "core/object/Extensions.h"
#include "net/files/Progression.h"
#include "net/transport/MessagesAvecDelai.h"
#include <functional>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

namespace kol::essai {

// Every call, by name, in order.
struct TJournalAppels {
  QStringList Appels;
  void Noter(const QString& a) { Appels.append(a); }
  bool Contient(const QString& a) const { return Appels.contains(a); }
  void Vider() { Appels.clear(); }
};

class TMachineNotee : public TObjetInterfacable, public virtual IMachineAEtatsKolvaneClient {
  KOL_CLASSE(TMachineNotee, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IMachineAEtatsKolvaneClient, IMachineAEtatsClientBrivel,
                 IMachineAEtatsClientVarnholt)
public:
  explicit TMachineNotee(TJournalAppels& aJournal) : TObjetInterfacable(true), FJ(aJournal) {}
  void Demarrer(const IPtr<IGestionClient>&) override { FJ.Noter(QStringLiteral("Demarrer")); }
  void Suspendre() override {}
  void Reprendre() override {}
  void Arreter() override {}
  void Traiter(bool& aFini) override { aFini = true; }
  bool LancerRechercheServeurs() override { return true; }
  bool RecupererBaseUtilisateurs() override { return true; }
  bool RechercherServeurs() override { return true; }
  void PasserEnRechercheDeServeurs() override {}
  bool SuspendreRechercheServeurs() override { return true; }
  void PasserEnRechercheSuspendue() override {}
  bool SeConnecter() override { return true; }
  void PasserConnecte() override { FJ.Noter(QStringLiteral("PasserConnecte")); }
  bool SeDeconnecter() override { return true; }
  void PasserDeconnecte() override { FJ.Noter(QStringLiteral("PasserDeconnecte")); }
  bool SeLoguer(TypeStatutConnection) override { return true; }
  void PasserLogue() override { FJ.Noter(QStringLiteral("PasserLogue")); }
  bool SeDeloguer() override
  {
    FJ.Noter(QStringLiteral("SeDeloguer"));
    return true;
  }
  void PasserDelogue() override { FJ.Noter(QStringLiteral("PasserDelogue")); }
  void PasserBaseChargee() override { FJ.Noter(QStringLiteral("PasserBaseChargee")); }
  bool Activer() override { return true; }
  void PasserActive() override {}
  bool Desactiver() override { return true; }
  void PasserDesactive() override {}
  void DeloguerPourInactivite() override {}
  void VerifierMiseAJourClient() override {}

private:
  TJournalAppels& FJ;
};

class TControleurActiviteEssai : public TObjetInterfacable, public virtual IControleurActiviteUtilisateur {
  KOL_CLASSE(TControleurActiviteEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IControleurActiviteUtilisateur)
public:
  explicit TControleurActiviteEssai(TJournalAppels& aJournal) : TObjetInterfacable(true), FJ(aJournal) {}
  void Arreter() override { FJ.Noter(QStringLiteral("Inactivite.Arreter")); }
  void Demarrer() override { FJ.Noter(QStringLiteral("Inactivite.Demarrer")); }
  void SetDelai(int32_t) override {}
  bool EstActif() override { return false; }
  int32_t GetDelai() override { return 0; }
  void InitialiserDelai() override {}
  TDateTime GetHeureExpiration() override { return {}; }

private:
  TJournalAppels& FJ;
};

class TProgressionJournalEssai : public TObjetInterfacable, public virtual IProgression {
  KOL_CLASSE(TProgressionJournalEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IProgression)
public:
  TProgressionJournalEssai(TJournalAppels& aJournal, uint8_t aGenre) : TObjetInterfacable(true), FJ(aJournal)
  {
    FJ.Noter(QStringLiteral("Progression %1").arg(aGenre));
  }
  void SetTexte(const QString& t) override { FJ.Noter(QStringLiteral("Texte ") + t); }
  void SetPosition(int64_t) override {}
  void SetMaximum(int64_t) override {}
  void Afficher() override {}
  void Fermer() override { FJ.Noter(QStringLiteral("Progression fermée")); }

private:
  TJournalAppels& FJ;
};

class TEcransEssai : public TObjetInterfacable, public virtual IEcransFicheNetClient {
  KOL_CLASSE(TEcransEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IEcransFicheNetClient)
public:
  explicit TEcransEssai(TJournalAppels& aJournal) : TObjetInterfacable(true), FJ(aJournal) {}
  IPtr<IProgression> CreerProgression(uint8_t aGenre) override
  {
    return NouvelleInterface<IProgression, TProgressionJournalEssai>(FJ, aGenre);
  }
  // Waits for the answer like the modal window, 10 s at most.
  void AttendreModeExclusif(const QString& aTexte) override
  {
    FJ.Noter(QStringLiteral("Attente ") + aTexte);
    FFermee = false;
    if (PendantAttente) PendantAttente();
    QElapsedTimer t;
    t.start();
    while (!FFermee && t.elapsed() < 10000) QEventLoop().processEvents(QEventLoop::AllEvents, 20);
  }
  void FermerAttenteModeExclusif() override
  {
    FFermee = true;
    FJ.Noter(QStringLiteral("Attente fermée"));
  }
  bool SortirDesSaisiesEnCours() override { return SaisieOuverte > 0 && SaisieOuverte--; }
  // What happens as the wait begins (a connection lost, say).
  std::function<void()> PendantAttente;
  bool FermerFenetresSecondaires() override { return false; }
  void RafraichirAffichages() override { FJ.Noter(QStringLiteral("RafraichirAffichages")); }
  void RafraichirAdministrationUtilisateurs() override { FJ.Noter(QStringLiteral("RafraichirAdministration")); }
  void FermerBaseDansInterface() override { FJ.Noter(QStringLiteral("FermerBaseDansInterface")); }
  void RestaurerFenetrePrincipale() override { FJ.Noter(QStringLiteral("RestaurerFenetrePrincipale")); }
  // How many calls still find an entry open.
  int SaisieOuverte = 0;

private:
  TJournalAppels& FJ;
  bool FFermee = false;
};

class TServicesEssai : public TObjetInterfacable, public virtual IServicesFicheNetClient {
  KOL_CLASSE(TServicesEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServicesFicheNetClient)
public:
  explicit TServicesEssai(TJournalAppels& aJournal) : TObjetInterfacable(true), FJ(aJournal) {}
  void EnregistrerLaBaseCourante() override { FJ.Noter(QStringLiteral("EnregistrerLaBaseCourante")); }
  bool MiseAJourAutomatique(const TypeVersion& v) override
  {
    FJ.Noter(QStringLiteral("MiseAJour ") + v.EnChaine());
    return MiseAJourLancee;
  }
  void RecalculerRessourcesVisiblesPersonnel(uint32_t i) override { FJ.Noter(QStringLiteral("Personnel %1").arg(i)); }
  bool ClassesVisiblesProfesseur(uint32_t) override { return ClassesVisibles; }
  void RecalculerVisibiliteProfesseur(uint32_t i, bool g, bool f) override
  {
    FJ.Noter(QStringLiteral("Professeur %1 groupes=%2 force=%3").arg(i).arg(g).arg(f));
  }
  void ControlerFichiers(const TypeVersion& v, TNetBase*) override
  {
    FJ.Noter(QStringLiteral("ControlerFichiers ") + v.EnChaine());
  }
  bool ProfesseurReference(TNetBase*, uint32_t& p) override
  {
    p = Reference;
    return Reference != 0;
  }
  QString MotDePasseHorsLigne(TNetBase*, uint32_t) override { return MotDePasse; }
  void StockerMotDePasseHorsLigne(TNetBase*, uint32_t p, const QString& m) override
  {
    MotDePasse = m;
    FJ.Noter(QStringLiteral("StockerMotDePasse %1").arg(p));
  }
  bool MiseAJourLancee = false;
  bool ClassesVisibles = false;
  uint32_t Reference = 0;
  QString MotDePasse;

private:
  TJournalAppels& FJ;
};

// The doubles registered, the message boxes recorded (answering Reponse), "Client.cfg" in a temporary folder.
class TFicheNetClientEssai {
public:
  explicit TFicheNetClientEssai(TReglagesFicheNetClient aReglages = {})
  {
    TSingletonDictionnaireExtensions::AjouterExtension(
        IMachineAEtatsKolvaneClient::IID, NouvelleInterface<IMachineAEtatsKolvaneClient, TMachineNotee>(Journal).get());
    TSingletonDictionnaireExtensions::AjouterExtension(
        IControleurActiviteUtilisateur::IID,
        NouvelleInterface<IControleurActiviteUtilisateur, TControleurActiviteEssai>(Journal).get());
    GestionnaireMessageAvecDelai = [this](TGenreBoiteMessage, const QString& aTexte, const QString& aTitre,
                                          TBoutonsMessage, uint32_t) {
      Messages.append(aTitre + QStringLiteral("|") + aTexte);
      return Reponse;
    };
    GestionnaireMessageTemporise = [this](const QString& aTexte, const QString& aTitre, uint32_t aDelai,
                                          TGenreBoiteMessage, TBoutonsMessage, int32_t, bool) {
      Messages.append(aTitre + QStringLiteral("|") + aTexte + QStringLiteral("|%1").arg(aDelai));
    };
    Emplacements.RepertoireProgramme = FDossier.path();
    Emplacements.RepertoirePoste = FDossier.path();
    Emplacements.LireValeurClient = [](const QString&) { return QString(); };
    Ecrans = Nouveau<TEcransEssai>(Journal);
    Services = Nouveau<TServicesEssai>(Journal);
    FRefEcrans = IPtr<IEcransFicheNetClient>(Ecrans);
    FRefServices = IPtr<IServicesFicheNetClient>(Services);
    Fiche.reset(Nouveau<TFicheNetClient>(Emplacements, FRefEcrans, FRefServices, std::move(aReglages)));
  }
  ~TFicheNetClientEssai()
  {
    Fiche.reset();
    GestionnaireMessageAvecDelai = nullptr;
    GestionnaireMessageTemporise = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IMachineAEtatsKolvaneClient::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IControleurActiviteUtilisateur::IID);
  }
  TFicheNetClientEssai(const TFicheNetClientEssai&) = delete;
  TFicheNetClientEssai& operator=(const TFicheNetClientEssai&) = delete;

  TJournalAppels Journal;
  QStringList Messages;
  TBoutonMessage Reponse = bmOui;
  TEmplacementsParametresClient Emplacements;
  TEcransEssai* Ecrans = nullptr;
  TServicesEssai* Services = nullptr;
  Possede<TFicheNetClient> Fiche;

private:
  QTemporaryDir FDossier;
  IPtr<IEcransFicheNetClient> FRefEcrans;
  IPtr<IServicesFicheNetClient> FRefServices;
};

} // namespace kol::essai
