#pragma once
// The connection road against the stand-in server on 127.0.0.1: a server with one user ("dupont") and a published
// base of two records, and the client's services registered as the program registers them, the state machine
// stepped from the idle calls of the event loop.
#include "app/client/EcransConnexionSansFenetre.h"
#include "app/client/InformationsConnexion.h"
#include "app/client/MachineAEtatsKolvaneClient.h"
#include "app/client/NetBaseClientEssai.h"
#include "app/client/ServicesConnexionClient.h"
#include "app/testing/EssaisApplication.h"
#include "core/object/ListeNetBases.h"
#include "core/testing/Essais.h"
#include "net/base/OrdresStreamBase.h"
#include "net/client/VhClient.h"
#include "net/format/BinaryFormatter.h"
#include "net/testing/BaseEssai.h"
#include "net/testing/SqueletteEssai.h"
#include "net/transport/MessagesAvecDelai.h"
#include "platform/paths/Chemins.h"
#include "server/serveur/BasesServeur.h"
#include "server/serveur/ServeurKolvane.h"
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace kol::essai {

using netbase_test::TBaseEssai;

// Bases in the container layout, which a stream from the server is read in.
class TPersonnalisationRouteEssai : public netbase_test::TPersonnalisationEssai {
public:
  TPersonnalisationRouteEssai()
  {
    Identificateur = NouvelleInterface<IIdentificateurFichiers, TIdentificateurFichiers>(
        NouvelleInterface<IListeNetFormatterClass, TListeFormatterBaseEssai>(),
        TypeProduitVarnholt::PVH_KOLVANE);
  }
};

// Keeps the fixture's school base when the list of open bases gives it the one the instanciator made.
class TNetBaseRouteEssai : public TNetBaseClientEssai {
  KOL_CLASSE(TNetBaseRouteEssai, TNetBaseClientEssai)
  using TNetBaseClientEssai::TNetBaseClientEssai;
  void SetBaseXi(TBaseXi* ABaseXi) override
  {
    if (!BaseXi() || dynamic_cast<TBaseEssai*>(ABaseXi)) TNetBaseClientEssai::SetBaseXi(ABaseXi);
  }
};

inline Possede<TNetBaseRouteEssai> NetBaseRoute(int32_t numero, TBaseXi* baseXi)
{
  return Possede<TNetBaseRouteEssai>(Nouveau<TNetBaseRouteEssai>(
      numero, nullptr, ClasseNetFichier<netbase_test::TFichierParametresEssai>(), nullptr,
      IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationRouteEssai>())),
      nullptr, 0u, baseXi));
}

// The base the server publishes: two records in its table, as the net base writes it without its first 4 bytes.
inline QByteArray BasePubliee(const QString& chemin)
{
  auto baseXi = TBaseXi::Creer<TBaseEssai>(7);
  Possede<TNetBaseClientEssai> source = NetBaseRoute(7, baseXi.get());
  IPtr<IResultat> e;
  source->CreerNouvelleBase(chemin, {}, e, nullptr, 0, 0, nullptr, TRappelInitialisationBase::Fonction([](TNetBase* b) {
                              auto* x = static_cast<TBaseEssai*>(b->BaseXi());
                              uint32_t ident = 0;
                              for (const char16_t* nom : {u"Dupré", u"Léa"}) {
                                netxi_test::TypeFicheEssai f;
                                f.Ident = ++ident;
                                f.Valeur = int32_t(ident);
                                f.Nom = QString::fromUtf16(nom);
                                x->Fiches->Creer(&f);
                              }
                            }));
  EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
  QBuffer flux;
  flux.open(QIODevice::ReadWrite);
  EcrireStreamBase(source.get(), {}, &flux);
  source->FermerBase();
  flux.seek(0);
  Possede<TBinaryFormatterWithSize> f(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, &flux, false));
  QString nom;
  f->Read(nom);
  QBuffer fichier;
  fichier.open(QIODevice::ReadWrite);
  f->Read(&fichier);
  return fichier.data();
}

// The server with one user and a published base, and the client's services over the fixture's net bases.
class TRouteConnexionEssai {
public:
  // The screens are the headless ones when nil (both must then be nil).
  explicit TRouteConnexionEssai(std::function<IPtr<IEcransConnexion>()> aEcrans = {}) : FEcrans(std::move(aEcrans))
  {
    QDir(platform::RepertoireCache() + QStringLiteral("/KOLVANE-21-0")).removeRecursively();
    GestionnaireMessageAvecDelai = [this](TGenreBoiteMessage, const QString& aTexte, const QString& aTitre,
                                          TBoutonsMessage, uint32_t) {
      Messages.append(aTitre + u'|' + aTexte);
      return bmOui;
    };
    GestionnaireMessageTemporise = [this](const QString& aTexte, const QString& aTitre, uint32_t, TGenreBoiteMessage,
                                          TBoutonsMessage, int32_t, bool) { Messages.append(aTitre + u'|' + aTexte); };
    serveur::TUtilisateursServeur u;
    u.Ajouter(QStringLiteral("dupont"), QStringLiteral("s3cret"));
    serveur::TOptionsServeur o;
    o.Version = TypeVersion::Creer({21, 0, 0, 15});
    Serveur = std::make_unique<serveur::TServeurKolvane>(o, std::move(u));
    Serveur->Bases().PublierBase(QStringLiteral("Ecole"), BasePubliee(FDossier.filePath(QStringLiteral("source.kol"))),
                                 NouvelleInterface<IListeNetFormatterClass, TListeFormatterBaseEssai>());
    Serveur->Demarrer();

    CreerServices();
  }
  // The program's services, as at each start.
  void CreerServices()
  {
    TParametresServicesConnexion p;
    p.Emplacements.RepertoireProgramme = FDossier.path();
    p.Emplacements.RepertoirePoste = FDossier.path();
    p.Emplacements.LireValeurClient = [](const QString&) { return QString(); };
    p.Formatters = NouvelleInterface<IListeNetFormatterClass, TListeFormatterBaseEssai>();
    if (FEcrans) {
      p.Ecrans = FEcrans();
      p.EcransFiche = Supports<IEcransFicheNetClient>(p.Ecrans);
    }
    p.FabriqueNetBase = [this](int32_t numero, TBaseXiKol*, TInstanciateurBaseClient&) -> Possede<TNetBase> {
      BasesXi.push_back(TBaseXi::Creer<TBaseEssai>(numero));
      return Possede<TNetBase>(NetBaseRoute(numero, BasesXi.back().get()).release());
    };
    Services = std::make_unique<TServicesConnexionClient>(std::move(p));
    Services->Informations().SetAdresseIP(QStringLiteral("127.0.0.1"));
    Services->Informations().SetPortTCP(QString::number(Serveur->Port()));
  }
  // Stops the program: the base goes while its net-base cache and the server are still there.
  void Arreter()
  {
    if (listenetbases::EstNetBaseAssignee(0)) listenetbases::LibererNetBase(0);
    Services.reset();
  }
  ~TRouteConnexionEssai()
  {
    Arreter();
    Serveur.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GestionnaireMessageAvecDelai = nullptr;
    GestionnaireMessageTemporise = nullptr;
  }
  TRouteConnexionEssai(const TRouteConnexionEssai&) = delete;
  TRouteConnexionEssai& operator=(const TRouteConnexionEssai&) = delete;

  TMachineAEtatsKolvaneClient& Machine() const { return Services->Machine(); }
  template <class E>
  bool En() const
  {
    return dynamic_cast<E*>(Machine().EtatCourant()) != nullptr;
  }
  // Idle calls between the events, until the condition holds; false when it did not in time.
  bool Avancer(const std::function<bool()>& aCondition, int aDelai = 10000)
  {
    return Attendre(
        [&] {
          bool fini = false;
          Machine().Traiter(fini);
          return aCondition();
        },
        aDelai);
  }
  template <class E>
  bool AvancerJusquA()
  {
    return Avancer([&] { return En<E>(); });
  }

  // Logged in, the published base loaded.
  bool Charger()
  {
    if (!Connecter()) return false;
    Identifier(QStringLiteral("s3cret"));
    return AvancerJusquA<TEtatKolvaneClientBaseChargee>();
  }
  bool MessageContient(const char* aTexte) const { return Messages.join(u'\n').contains(QString::fromUtf8(aTexte)); }

  // From the start to "connecté", through the address and port.
  bool Connecter()
  {
    Services->Demarrer();
    if (!Avancer([&] { return Machine().EtatCourant() != nullptr; })) return false;
    if (!Machine().SeConnecter()) return false;
    return AvancerJusquA<TEtatKolvaneClientConnecte>();
  }
  // Through the login dialog's check, asking for the published base.
  void Identifier(const QString& aMotDePasse)
  {
    IGestionVerificationMDPAvecMode& verification = Machine();
    uint8_t mode = 0;
    QString identifiant;
    TArrayInfosBaseAnneePrecedente precedentes;
    verification.InformationsIdentification(mode, identifiant, precedentes);
    verification.Identifier(QStringLiteral("dupont"), aMotDePasse, {}, {},
                            uint8_t(TypeGenreBaseDemandee::GBD_BasePubliee), identifiant, 0,
                            uint8_t(TypeModeDeLogin::ML_ModeAdministratif), TypeStatutConnection::DemandeModif);
  }
  // The names in the table of the loaded base of number 0.
  QStringList NomsLus() const
  {
    auto* base = dynamic_cast<TNetBase*>(listenetbases::NetBaseNumero(0));
    auto* xi = base ? dynamic_cast<TBaseEssai*>(base->BaseXi()) : nullptr;
    QStringList noms;
    if (!xi || !base->EstChargee()) return noms;
    for (uint32_t n : xi->Fiches->ListeNumeros())
      noms << static_cast<const netxi_test::TypeFicheEssai*>(xi->Fiches->EnregistrementDe(n))->Nom;
    return noms;
  }

  TInformationApplicationEnregistree Information;
  // The message boxes shown, "title|text".
  QStringList Messages;
  std::vector<std::unique_ptr<TBaseEssai>> BasesXi;
  std::unique_ptr<serveur::TServeurKolvane> Serveur;
  std::unique_ptr<TServicesConnexionClient> Services;

  const QTemporaryDir& Dossier() const { return FDossier; }

private:
  QTemporaryDir FDossier;
  std::function<IPtr<IEcransConnexion>()> FEcrans;
};

} // namespace kol::essai
