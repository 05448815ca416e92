#pragma once
// The connection road end to end against the stand-in server on 127.0.0.1: the server with one user ("dupont"), a
// published base, and the client's services registered as the program registers them over the fixture's net bases;
// the state machine is stepped from the idle calls of the event loop.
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
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace kol::essai {

// Bases in the container layout, which a stream from the server is read in; an unloaded base is told to the
// program's instanciator, when there is one.
class TPersonnalisationRouteEssai : public netbase_test::TPersonnalisationEssai {
public:
  explicit TPersonnalisationRouteEssai(IPtr<IPersonnalisationNetBase> aInstanciateur = {})
      : FInstanciateur(std::move(aInstanciateur))
  {
    Identificateur = NouvelleInterface<IIdentificateurFichiers, TIdentificateurFichiers>(
        NouvelleInterface<IListeNetFormatterClass, TListeFormatterBaseEssai>(), TypeProduitVarnholt::PVH_KOLVANE);
  }
  void BaseLiberee(TNetBase* aNetBase) override
  {
    netbase_test::TPersonnalisationEssai::BaseLiberee(aNetBase);
    if (FInstanciateur) FInstanciateur->BaseLiberee(aNetBase);
  }

private:
  IPtr<IPersonnalisationNetBase> FInstanciateur;
};

// Keeps the fixture's school base when the list of open bases gives it the one the instanciator made.
class TNetBaseRouteEssai : public TNetBaseClientEssai {
  KOL_CLASSE(TNetBaseRouteEssai, TNetBaseClientEssai)
  using TNetBaseClientEssai::TNetBaseClientEssai;
  void SetBaseXi(TBaseXi* ABaseXi) override
  {
    if (!BaseXi() || dynamic_cast<netbase_test::TBaseEssai*>(ABaseXi)) TNetBaseClientEssai::SetBaseXi(ABaseXi);
  }
};

inline Possede<TNetBaseRouteEssai> NetBaseRoute(int32_t numero, TBaseXi* baseXi,
                                                IPtr<IPersonnalisationNetBase> instanciateur = {})
{
  return Possede<TNetBaseRouteEssai>(
      Nouveau<TNetBaseRouteEssai>(numero, nullptr, ClasseNetFichier<netbase_test::TFichierParametresEssai>(), nullptr,
                                  IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(
                                      Nouveau<TPersonnalisationRouteEssai>(std::move(instanciateur)))),
                                  nullptr, 0u, baseXi));
}

// A base as the server hands it out: its records' names in its table, as the net base writes it without its first
// 4 bytes.
inline QByteArray BaseRoute(const QString& chemin, const QStringList& noms)
{
  auto baseXi = TBaseXi::Creer<netbase_test::TBaseEssai>(7);
  Possede<TNetBaseClientEssai> source = NetBaseRoute(7, baseXi.get());
  IPtr<IResultat> e;
  source->CreerNouvelleBase(chemin, {}, e, nullptr, 0, 0, nullptr,
                            TRappelInitialisationBase::Fonction([&](TNetBase* b) {
                              auto* x = static_cast<netbase_test::TBaseEssai*>(b->BaseXi());
                              uint32_t ident = 0;
                              for (const QString& nom : noms) {
                                netxi_test::TypeFicheEssai f;
                                f.Ident = ++ident;
                                f.Valeur = int32_t(ident);
                                f.Nom = nom;
                                x->Fiches->Creer(&f);
                              }
                            }));
  if (e) throw Exception(e->Message());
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

class TRouteConnexionEssai {
public:
  TRouteConnexionEssai()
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
    Serveur->Bases().PublierBase(QStringLiteral("Ecole"),
                                 BaseRoute(FDossier.filePath(QStringLiteral("source.kol")), NomsPublies()),
                                 NouvelleInterface<IListeNetFormatterClass, TListeFormatterBaseEssai>());
    Serveur->Demarrer();

    CreerServices();
  }
  static QStringList NomsPublies() { return {QStringLiteral("Dupré"), QStringLiteral("Léa")}; }
  // The program's services, as at each start.
  void CreerServices()
  {
    TParametresServicesConnexion p;
    p.Emplacements.RepertoireProgramme = FDossier.path();
    p.Emplacements.RepertoirePoste = FDossier.path();
    p.Emplacements.LireValeurClient = [](const QString&) { return QString(); };
    p.Formatters = NouvelleInterface<IListeNetFormatterClass, TListeFormatterBaseEssai>();
    p.FabriqueNetBase = [this](int32_t numero, TBaseXiKol*,
                               TInstanciateurBaseClient& instanciateur) -> Possede<TNetBase> {
      BasesXi.push_back(TBaseXi::Creer<netbase_test::TBaseEssai>(numero));
      return Possede<TNetBase>(
          NetBaseRoute(numero, BasesXi.back().get(),
                       IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(&instanciateur)))
              .release());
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
  std::string Trace() const { return Messages.join(u'\n').toStdString(); }

  // From the start to "connecté", through the address and port.
  bool Connecter()
  {
    Services->Demarrer();
    if (!Avancer([&] { return Machine().EtatCourant() != nullptr; })) return false;
    if (!Machine().SeConnecter()) return false;
    return AvancerJusquA<TEtatKolvaneClientConnecte>();
  }
  // Through the login dialog's check in the administrative mode, asking for the published base.
  void Identifier(const QString& aMotDePasse)
  {
    IdentifierEn(TypeModeDeLogin::ML_ModeAdministratif, QStringLiteral("dupont"), aMotDePasse);
  }
  // As the login dialog sends each access mode: a teacher or a school-life member connects under the guest account
  // with an empty password, the typed ones travelling as the person's. A previous year's base is asked for in
  // consultation.
  void IdentifierEn(TypeModeDeLogin aMode, const QString& aLogin, const QString& aMotDePasse,
                    const QString& aAnneePrecedente = {})
  {
    IGestionVerificationMDPAvecMode& verification = Machine();
    uint8_t mode = 0;
    QString identifiant;
    TArrayInfosBaseAnneePrecedente precedentes;
    verification.InformationsIdentification(mode, identifiant, precedentes);
    using S = TypeStatutConnection;
    uint8_t genre = uint8_t(TypeGenreBaseDemandee::GBD_BasePubliee);
    if (!aAnneePrecedente.isEmpty()) {
      genre = uint8_t(TypeGenreBaseDemandee::GBD_BaseAnneePrecedente);
      identifiant = aAnneePrecedente;
    }
    if (aMode == TypeModeDeLogin::ML_ModeAdministratif)
      verification.Identifier(aLogin, aMotDePasse, {}, {}, genre, identifiant, 0, uint8_t(aMode),
                              aAnneePrecedente.isEmpty() ? S::DemandeModif : S::DemandeConsult);
    else
      verification.Identifier(QStringLiteral("INV"), {}, aLogin, aMotDePasse, genre, identifiant, 0, uint8_t(aMode),
                              aMode == TypeModeDeLogin::ML_ModeEnseignant ? S::DemandeInvite
                                                                          : S::DemandeModifRestreinte);
  }
  // The loaded base of number 0, nil when none.
  TNetBase* BaseChargee() const
  {
    auto* base = dynamic_cast<TNetBase*>(listenetbases::NetBaseNumero(0));
    return base && base->EstChargee() ? base : nullptr;
  }
  // The names in the table of the loaded base of number 0.
  QStringList NomsLus() const
  {
    TNetBase* base = BaseChargee();
    auto* xi = base ? dynamic_cast<netbase_test::TBaseEssai*>(base->BaseXi()) : nullptr;
    QStringList noms;
    if (!xi) return noms;
    for (uint32_t n : xi->Fiches->ListeNumeros())
      noms << static_cast<const netxi_test::TypeFicheEssai*>(xi->Fiches->EnregistrementDe(n))->Nom;
    return noms;
  }
  // The copy of the published base the net-base cache keeps for a login mode.
  static QString FichierCache(uint8_t aModeDeLogin = 0)
  {
    return platform::RepertoireCache() +
           QStringLiteral("/KOLVANE-21-0/Ecole_%1.cnb").arg(aModeDeLogin, 2, 10, QLatin1Char('0'));
  }
  QString Dossier(const QString& aNom) const { return FDossier.filePath(aNom); }

  TInformationApplicationEnregistree Information;
  // The message boxes shown, "title|text".
  QStringList Messages;
  std::vector<std::unique_ptr<netbase_test::TBaseEssai>> BasesXi;
  std::unique_ptr<serveur::TServeurKolvane> Serveur;
  std::unique_ptr<TServicesConnexionClient> Services;

private:
  QTemporaryDir FDossier;
};

} // namespace kol::essai
