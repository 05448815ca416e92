#include "app/client/ServicesConnexionClient.h"
#include "app/client/ControleurActiviteUtilisateur.h"
#include "app/client/EcransConnexionSansFenetre.h"
#include "app/client/GestionBaseUtilisateurs.h"
#include "app/client/GestionBasesAnneesPrecedentesClient.h"
#include "app/client/GestionCacheNetBaseClient.h"
#include "app/client/GestionUtilisateurConnecte.h"
#include "app/client/GestionnaireTransfertFluxClient.h"
#include "app/client/InformationsConnexion.h"
#include "app/client/KolFormattersKolVane.h"
#include "app/client/MachineAEtatsKolvaneClient.h"
#include "app/client/OutilsBasesClient.h"
#include "app/client/ServiceTransfertFlux.h"
#include "core/object/Evenements.h"
#include "core/object/Extensions.h"
#include "core/object/ListeNetBases.h"
#include "core/values/InformationApplication.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "net/base/GestionCacheNetBase.h"
#include "net/client/ModuleConnexionClient.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/client/VhClient.h"
#include "net/files/InfosTransfert.h"
#include "net/remote/InterlocuteurReseau.h"
#include <QCoreApplication>

namespace kol {

TServicesConnexionClient::TServicesConnexionClient(TParametresServicesConnexion AParametres)
    : FEvenements(std::make_unique<TMulticastEventsManager>())
{
  auto* informations = Nouveau<TInformationsConnexion>();
  FInformations = informations;
  Enregistrer({IInformationsConnexion::IID}, informations->AsIInterface());

  auto* utilisateurs = Nouveau<TGestionBaseUtilisateurs>();
  FBaseUtilisateurs = utilisateurs;
  Enregistrer({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID}, utilisateurs->AsIInterface());
  auto* connecte = Nouveau<TGestionUtilisateurConnecte>(
      IPtr<IGestionBaseUtilisateurs>(static_cast<IGestionBaseUtilisateurs*>(utilisateurs)));
  Enregistrer({IGestionUtilisateurConnecte::IID}, connecte->AsIInterface());

  Enregistrer({IServiceTransfertFlux::IID}, Nouveau<TServiceTransfertFlux>()->AsIInterface());
  auto* transfert = Nouveau<TGestionnaireTransfertFluxClient>();
  Enregistrer({IGestionnaireTransfertFluxClient::IID}, transfert->AsIInterface());
  const IPtr<IGestionnaireTransfertFluxClient> refTransfert(static_cast<IGestionnaireTransfertFluxClient*>(transfert));

  if (!AParametres.Formatters)
    AParametres.Formatters = NouvelleInterface<IListeNetFormatterClass, TListeNetFormatterClassKolVane>();
  // The login mode is asked at each use, so the file follows whoever logs in next.
  auto* cache = Nouveau<TGestionCacheNetBaseClient>(GetInformationApplication(), AParametres.Formatters, [] {
    IPtr<IGestionUtilisateurConnecte> u = GetExtensionDe<IGestionUtilisateurConnecte>();
    return u ? u->GetModeDeLogin() : uint8_t(0);
  });
  FCache = cache;
  Enregistrer({IGestionCacheNetBase::IID}, cache->AsIInterface());

  auto* outils = Nouveau<TOutilsBasesClient>(AParametres.FabriqueNetBase, AParametres.FabriqueLocaux,
                                             AParametres.FabriqueDistants);
  FOutils = outils;
  Enregistrer({IOutilsBasesClient::IID}, outils->AsIInterface());
  ListeNetBases()->SetInstanciateurBase(
      outils->CreerInstanciateurBaseClient(uint8_t(TypeGenreBaseDemandee::GBD_BasePubliee)));
  Enregistrer({IGestionBasesAnneesPrecedentesClient::IID},
              Nouveau<TGestionBasesAnneesPrecedentesClient>(
                  refTransfert,
                  outils->CreerInstanciateurBaseClient(uint8_t(TypeGenreBaseDemandee::GBD_BaseAnneePrecedente)),
                  GetInformationApplication())
                  ->AsIInterface());

  if (!AParametres.Ecrans) {
    auto* ecrans = Nouveau<TEcransConnexionSansFenetre>();
    AParametres.Ecrans = IPtr<IEcransConnexion>(static_cast<IEcransConnexion*>(ecrans));
    AParametres.EcransFiche = IPtr<IEcransFicheNetClient>(static_cast<IEcransFicheNetClient*>(ecrans));
  }
  Enregistrer({IEcransConnexion::IID}, AParametres.Ecrans.get());
  if (IPtr<IGestionnaireFichierClient> fichier = Supports<IGestionnaireFichierClient>(AParametres.Ecrans))
    Enregistrer({IGestionnaireFichierClient::IID}, fichier.get());

  auto* controleur = Nouveau<TControleurActiviteUtilisateurClient>();
  FControleur = controleur;
  Enregistrer({IControleurActiviteUtilisateur::IID}, controleur->AsIInterface());

  auto* machine = Nouveau<TMachineAEtatsKolvaneClient>();
  FMachine = machine;
  Enregistrer({IMachineAEtatsKolvaneClient::IID, IMachineAEtatsClientBrivel::IID, IMachineAEtatsClientVarnholt::IID,
               IGestionVerificationMDPAvecMode::IID},
              machine->AsIInterface());

  FFiche.reset(Nouveau<TFicheNetClient>(AParametres.Emplacements, AParametres.EcransFiche, AParametres.Services,
                                        std::move(AParametres.Reglages)));
  // Not counted: removed before it goes, without a guard.
  for (const TGUID& iid : {IGestionClient::IID, IModuleDonneesClient::IID})
    TSingletonDictionnaireExtensions::AjouterExtension(iid, static_cast<IGestionClient*>(FFiche.get()));
  TVhClientDonnees* lien = FFiche->ClientDonnees();
  lien->GestionnaireEvenements = FEvenements.get();
  CreerInterlocuteursClient(lien, FEvenements.get());
  FInterlocuteurs = true;
}

TServicesConnexionClient::~TServicesConnexionClient()
{
  if (FMachine && FMachine->EnMarche()) FMachine->Arreter();
  if (FInterlocuteurs) RetirerGestionnaireInterlocuteurs();
  for (const TGUID& iid : {IGestionClient::IID, IModuleDonneesClient::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(iid);
  FFiche.reset();
  // An interlocutor the closed link left to a deferred deletion still names the events manager: it goes first.
  if (QCoreApplication::instance()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (auto it = FEnregistres.rbegin(); it != FEnregistres.rend(); ++it)
    TSingletonDictionnaireExtensions::SupprimerExtension(*it);
  ListeNetBases()->SetInstanciateurBase({});
}

void TServicesConnexionClient::Enregistrer(const std::vector<TGUID>& AIID, IInterface* AObjet)
{
  FGardes.emplace_back(AObjet);
  for (const TGUID& iid : AIID) {
    TSingletonDictionnaireExtensions::AjouterExtension(iid, AObjet);
    FEnregistres.push_back(iid);
  }
}

void TServicesConnexionClient::Demarrer()
{
  FMachine->Demarrer(IPtr<IGestionClient>(static_cast<IGestionClient*>(FFiche.get())));
}

} // namespace kol
