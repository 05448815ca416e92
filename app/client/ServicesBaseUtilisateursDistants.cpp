#include "app/client/ServicesBaseUtilisateursDistants.h"
#include "core/serial/ProxyServiceLocal.h"
#include "data/base/ArticlesInitiauxUtilisateurs.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/base/NetBaseUtilisateurs.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_GroupeUtilisateurs.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include "net/client/UtilisateurConnecte.h"

namespace kol {

namespace {

// The users base as the server holds it now, fetched whole on the users-base link.
QByteArray FluxBaseServeur()
{
  Possede<TCommandeRecupererBaseUtilisateurs> commande(TCommandeRecupererBaseUtilisateurs::Creer(false));
  IPtr<IResultat> resultat;
  commande->Executer(TComportementSynchrone::Classe(), 0, resultat);
  if (resultat && resultat->EstErreur()) resultat->Lever();
  return commande->Flux();
}

} // namespace

TServicesBaseUtilisateursDistants::TServicesBaseUtilisateursDistants(
    TBaseXiUtilisateurs& ABase, std::unique_ptr<TListeProxiesServicesInvocables> ADistants,
    std::function<QByteArray()> AFluxServeur)
    : TObjetInterfacable(true), FBase(ABase), FDistants(std::move(ADistants)), FFluxServeur(std::move(AFluxServeur))
{}

TServicesBaseUtilisateursDistants::~TServicesBaseUtilisateursDistants()
{
  // the proxies hold the server's invoker, not this object: emptied, nothing is left to call
  if (FDistants) FDistants->Vider();
}

void TServicesBaseUtilisateursDistants::Actualiser()
{
  std::unique_ptr<TBaseXiUtilisateurs> serveur = TBaseXi::Creer<TBaseXiUtilisateurs>(1);
  serveur->XiProfilServeur()->FixerModeMonoProfil(true);
  LireBaseUtilisateurs(FFluxServeur(), *serveur);
  FBase.SynchroniserDepuis(*serveur);
}

void TServicesBaseUtilisateursDistants::Creer(const QString& aNom, const QString& aPortTcp, uint32_t& aNumeroCree)
{
  uint32_t ident = 0;
  ServiceDe<IServiceProfilServeur>(*FDistants)->Creer(aNom, aPortTcp, ident);
  Actualiser();
  aNumeroCree = FBase.XiProfilServeur()->NumeroParIdent(ident);
}

void TServicesBaseUtilisateursDistants::Creer(const QString& aNom, const TypeLoginCrypte& aLogin,
                                              TypeGenreUtilisateur aGenre, uint32_t& aNumeroCree)
{
  uint32_t ident = 0;
  ServiceDe<IServiceUtilisateur>(*FDistants)->Creer(aNom, aLogin, aGenre, ident);
  Actualiser();
  aNumeroCree = FBase.XiUtilisateur()->NumeroParIdent(ident);
}

void TServicesBaseUtilisateursDistants::Creer(TypeGenreAutorisation aAutorisation, const QString& aNom,
                                              const std::vector<uint8_t>& aDroits, uint32_t& aNumeroCree)
{
  uint32_t ident = 0;
  ServiceDe<IServiceGroupeUtilisateurs>(*FDistants)->Creer(aAutorisation, aNom, aDroits, ident);
  Actualiser();
  aNumeroCree = FBase.XiGroupeUtilisateurs()->NumeroParIdent(ident);
}

void TServicesBaseUtilisateursDistants::Creer(uint32_t aNumeroProfilServeur, uint32_t aNumeroGroupeUtilisateurs,
                                              uint32_t aNumeroUtilisateur, uint32_t& aNumeroCree)
{
  uint32_t ident = 0;
  ServiceDe<IServiceAffectationUtilisateur>(*FDistants)
      ->Creer(FBase.XiProfilServeur()->IdentParNumero(aNumeroProfilServeur),
              FBase.XiGroupeUtilisateurs()->IdentParNumero(aNumeroGroupeUtilisateurs),
              FBase.XiUtilisateur()->IdentParNumero(aNumeroUtilisateur), ident);
  Actualiser();
  aNumeroCree = FBase.XiAffectationUtilisateur()->NumeroParIdent(ident);
}

TServicesDistantsBaseUtilisateurs::TServicesDistantsBaseUtilisateurs(TBaseXiUtilisateurs& ABase,
                                                                     IInterlocuteur* AInterlocuteur)
    : FBase(ABase), FListe(std::make_unique<TListeProxiesServicesInvocables>())
{
  auto distants = std::make_unique<TProxiesServicesDistantsClientUTI>(AInterlocuteur);
  const IPtr<IInterface> services(static_cast<IServiceUtilisateur*>(
      Nouveau<TServicesBaseUtilisateursDistants>(ABase, std::move(distants), &FluxBaseServeur)));
  for (const TGUID& guid : {IServiceProfilServeur::IID, IServiceUtilisateur::IID, IServiceGroupeUtilisateurs::IID,
                            IServiceAffectationUtilisateur::IID})
    RecenserProxy(*FListe, guid, IPtr<IProxyServiceInvocable>(Nouveau<TProxyServiceLocal>()).get(), services.get(),
                  TypesClientServiceLocal);
  TSetupBaseXi::FixerServices(&FBase, FListe.get());
}

TServicesDistantsBaseUtilisateurs::~TServicesDistantsBaseUtilisateurs()
{
  TSetupBaseXi::FixerServices(&FBase, nullptr);
  FListe->Vider();
}

} // namespace kol
