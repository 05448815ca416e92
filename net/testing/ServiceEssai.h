#pragma once
// A fixture service interface with one method per kind of parameter, its implementation, and the two ends of an
// in-process connection: a "server" interlocutor owning a proxy list, and the client's server interlocutor over a
// test channel.
#include "core/serial/Description.h"
#include "net/format/NetFormatter.h"
#include "net/testing/CanalEssai.h"
#include "net/remote/GestionDonneesAnnexesBaseXi.h"
#include "net/remote/InterlocuteurServeur.h"
#include "net/remote/ProxyGeneriqueServiceInvocable.h"
#include "net/remote/ServiceGestionProxies.h"
#include <QStringList>

namespace kol::essai {

struct TypeFiche {
  int32_t Numero = 0;
  QString Nom;
  std::vector<int32_t> Notes;
};
KOL_DECRIRE_ENREGISTREMENT(TypeFiche, (Numero)(Nom)(Notes))

class TObjetEssai : public TObjetSerialisable {
  KOL_SERIALISABLE(TObjetEssai, TObjetSerialisable)
  explicit TObjetEssai(bool liberationAutomatique = false) : TObjetSerialisable(liberationAutomatique) {}
  explicit TObjetEssai(const QString& texte) : TObjetSerialisable(false), Texte(texte) {}
  void Serialiser(IFormatter* f, TypeClasseFormatSerialisation) override { f->Write(Texte); }
  void Deserialiser(IFormatter* f, TypeClasseFormatSerialisation) override { f->Read(Texte); }
  QString Texte;
};

KOL_INTERFACE_DISTANTE(
    IServiceEssai, "{CE33CC90-B3FC-4606-AA6E-FEB981830851}",
    ((stdcall, int32_t, Ajouter, (valeur, int32_t, A),
      (valeur, int32_t, B)))((stdcall, void, Echanger, (var, QString, ATexte), (out, int32_t, ALongueur)))(
        (stdcall, bool, Fiche, (constante, TypeFiche, AFiche), (out, TypeFiche, ACopie)))(
        (stdcall, QString, Decrire, (valeur, TObjetEssai*, AObjet),
         (out, TObjetEssai*, ACopie)))((safecall, double, Moyenne, (constante, std::vector<int32_t>, AValeurs)))(
        (stdcall, void, Mettre, (constante, double, AReel), (constante, int64_t, AGrand),
         (var, std::vector<QString>, ANoms)))((stdcall, void, Echouer, (constante, QString, AMessage)))(
        (stdcall, void, Notifier, (valeur, uint32_t, ACode)))((stdcall, int32_t, Compter))(
        (stdcall, uint32_t, Somme, (constante, TTableauOuvert<uint32_t>, ANumeros),
         (valeur, TTableauOuvert<QString>, ANoms))))

class TServiceEssai : public TObjetInterfacable, public virtual IServiceEssai {
  KOL_CLASSE(TServiceEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceEssai)
  TServiceEssai() : TObjetInterfacable(true) {}

  int32_t Ajouter(int32_t A, int32_t B) override
  {
    Journal << QStringLiteral("Ajouter %1 %2").arg(A).arg(B);
    return A + B;
  }
  void Echanger(QString& ATexte, int32_t& ALongueur) override
  {
    Journal << QStringLiteral("Echanger ") + ATexte;
    ALongueur = int32_t(ATexte.size());
    ATexte = ATexte.toUpper();
  }
  bool Fiche(const TypeFiche& AFiche, TypeFiche& ACopie) override
  {
    ACopie = AFiche;
    ACopie.Numero += 1;
    ACopie.Notes.push_back(20);
    return !AFiche.Notes.empty();
  }
  QString Decrire(TObjetEssai* AObjet, TObjetEssai*& ACopie) override
  {
    ACopie = AObjet ? Nouveau<TObjetEssai>(AObjet->Texte + QStringLiteral("!")) : nullptr;
    return AObjet ? AObjet->Texte : QStringLiteral("nil");
  }
  double Moyenne(const std::vector<int32_t>& AValeurs) override
  {
    double s = 0;
    for (int32_t v : AValeurs) s += v;
    return AValeurs.empty() ? 0 : s / double(AValeurs.size());
  }
  void Mettre(const double& AReel, const int64_t& AGrand, std::vector<QString>& ANoms) override
  {
    ANoms.push_back(QString::number(AReel) + QLatin1Char('/') + QString::number(AGrand));
  }
  void Echouer(const QString& AMessage) override { throw Exception(AMessage); }
  void Notifier(uint32_t ACode) override { Journal << QStringLiteral("Notifier %1").arg(ACode); }
  int32_t Compter() override { return int32_t(Journal.size()); }
  uint32_t Somme(const TTableauOuvert<uint32_t>& ANumeros, TTableauOuvert<QString> ANoms) override
  {
    uint32_t s = 0;
    for (uint32_t n : ANumeros) s += n;
    for (const QString& n : ANoms) s += uint32_t(n.size()) * 1000;
    return s;
  }

  QStringList Journal;
};

// The server's service that hands out its proxies.
class TServiceGestionProxiesEssai : public TObjetInterfacable, public virtual IServiceGestionProxies {
  KOL_CLASSE(TServiceGestionProxiesEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceGestionProxies)
  TServiceGestionProxiesEssai(TListeProxiesServicesInvocables* liste, IGestionDonneesAnnexes* gestion)
      : TObjetInterfacable(true), FListe(liste), FGestion(gestion)
  {}
  void RecupererProxies(uint32_t ATypeDeClient, TypeTableauProxies& ATableauProxies,
                        IPtr<IGestionDonneesAnnexes>& AGestion) override
  {
    ++Appels;
    ATableauProxies = FListe->TableauProxies(ATypeDeClient);
    AGestion = FGestion;
  }
  int Appels = 0;

private:
  TListeProxiesServicesInvocables* FListe;
  IPtr<IGestionDonneesAnnexes> FGestion;
};

// A base that records its transactions.
class TBaseEssai : public TObjetInterfacable, public virtual IBaseTrans {
  KOL_CLASSE(TBaseEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IBaseTrans)
  TBaseEssai() : TObjetInterfacable(false) {}

  class TTransaction : public TObjetInterfacable, public virtual ITransactionBase {
    KOL_CLASSE(TTransaction, TObjetInterfacable)
    KOL_INTERFACES(TObjetInterfacable, ITransactionBase)
    TTransaction(QStringList& journal, bool simulation)
        : TObjetInterfacable(true), FJournal(journal), FSimulation(simulation)
    {}
    void Rollback() override { FJournal << QStringLiteral("rollback"); }
    void Commit() override { FJournal << QStringLiteral("commit"); }
    bool EstSimulation() override { return FSimulation; }
    int32_t Niveau() override { return 1; }
    void DemarrerSousTransaction(IPtr<ITransactionBase>& ATransaction) override { ATransaction = nullptr; }
    void AjouterInfosSupplementaires(std::vector<TInfosTransactionSupplementaire*> AInfos) override
    {
      for (TInfosTransactionSupplementaire* i : AInfos) delete i;
    }
    TInfosTransactionSupplementaire* GetInfosSupplementaires(const QString&) override { return nullptr; }
    void GetTransactionParente(IPtr<ITransactionBase>& ATransaction) override { ATransaction = nullptr; }

  private:
    QStringList& FJournal;
    bool FSimulation;
  };

  void DemarrerTransaction(bool simulation, IPtr<ITransactionBase>& transaction) override
  {
    Journal << (simulation ? QStringLiteral("debut simulation") : QStringLiteral("debut"));
    transaction = NouvelleInterface<ITransactionBase, TTransaction>(Journal, simulation);
  }
  bool EstEnSimulation() override { return Simulation; }
  void GetTransaction(IPtr<ITransactionBase>& ATransaction) override { ATransaction = nullptr; }
  void SetTransaction(ITransactionBase*) override {}

  bool Simulation = false;
  QStringList Journal;
};

// The server's interlocutor: its own list holds the fixture service and the proxies' service.
class TInterlocuteurServeurEssai : public TInterlocuteur {
  KOL_CLASSE(TInterlocuteurServeurEssai, TInterlocuteur)
  TInterlocuteurServeurEssai() : TInterlocuteur(1, TComportementLocal::Classe())
  {
    FListeProxies.reset(new TListeProxiesServicesInvocables());
  }
  TListeProxiesServicesInvocables& Liste() { return *FListeProxies; }
};

// Both ends: the server with its services and base, the client's interlocutor over the channel.
struct TConnexionEssai {
  TConnexionEssai()
  {
    RecenserInterfaceDistante(IServiceEssai::DeclarationDistante());
    Serveur = Nouveau<TInterlocuteurServeurEssai>();
    RefServeur = IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Serveur));
    auto contexteServeur = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
    contexteServeur->EnregistrerObjet(QStringLiteral("BaseXi"), &BaseServeur);
    Serveur->SetContexte(contexteServeur.identite());
    Implementation = Nouveau<TServiceEssai>();
    RefImplementation = IPtr<IServiceEssai>(static_cast<IServiceEssai*>(Implementation));
    auto gestion =
        NouvelleInterface<IGestionDonneesAnnexes, TGestionDonneesAnnexesBaseXi>(static_cast<IBaseTrans*>(&BaseServeur));
    Serveur->Liste().SetGestionDonneesAnnexes(gestion.get());
    RecenserProxy(Serveur->Liste(), IServiceEssai::IID, TProxyAutoServiceInvocable::Pour<IServiceEssai>(),
                  Implementation->AsIInterface(), 0xFFFFFFFFu);
    GestionProxies = Nouveau<TServiceGestionProxiesEssai>(&Serveur->Liste(), gestion.get());
    RecenserProxy(Serveur->Liste(), IServiceGestionProxies::IID,
                  TProxyAutoServiceInvocable::Pour<IServiceGestionProxies>(), GestionProxies->AsIInterface(),
                  0xFFFFFFFFu);

    Canal = Nouveau<TCanalEssai>(RefServeur.get());
    RefCanal = IPtr<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(Canal));
    CreerInterlocuteurServeur(2, {RefCanal}, Client, &Evenements, 0);
    auto contexteClient = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
    contexteClient->EnregistrerObjet(QStringLiteral("BaseXi"), &BaseClient);
    Client->SetContexte(contexteClient.identite());
  }
  ~TConnexionEssai()
  {
    if (auto* s = dynamic_cast<TInterlocuteurServeur*>(Client.get())) s->OublierProxiesDistants();
    Client.reset();
    Serveur->Liste().Vider();
    Serveur->Liste().SetGestionDonneesAnnexes(nullptr);
  }
  TInterlocuteurServeur& InterlocuteurClient() { return *dynamic_cast<TInterlocuteurServeur*>(Client.get()); }
  IPtr<IServiceEssai> ServiceDistant()
  {
    TListeProxiesServicesInvocables* liste = Client->ListeProxies();
    if (!liste) return {};
    return ServiceDe<IServiceEssai>(*liste);
  }

  TBaseEssai BaseServeur;
  TBaseEssai BaseClient;
  TMulticastEventsManager Evenements;
  TInterlocuteurServeurEssai* Serveur = nullptr;
  IPtr<IInterlocuteur> RefServeur;
  TServiceEssai* Implementation = nullptr;
  IPtr<IServiceEssai> RefImplementation;
  TServiceGestionProxiesEssai* GestionProxies = nullptr;
  TCanalEssai* Canal = nullptr;
  IPtr<ICommuniquantReseau> RefCanal;
  IPtr<IInterlocuteur> Client;
};

} // namespace kol::essai
