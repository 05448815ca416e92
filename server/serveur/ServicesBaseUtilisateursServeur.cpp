#include "server/serveur/ServicesBaseUtilisateursServeur.h"
#include "core/object/Format.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/base/ServicesBaseUtilisateursLocaux.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_GroupeUtilisateurs.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include "net/remote/ProxyGeneriqueServiceInvocable.h"
#include "server/serveur/ServeurKolvane.h"

namespace kol::serveur {

KOL_RS(ServicesBaseUtilisateursServeur_RS_Refus, u"Seul un administrateur peut modifier la base des utilisateurs.");

namespace {

// The local services over the server's base (the base's own service list is not relied upon: a net base made over
// it to write a stream takes its list away when it goes).
template <class I>
IPtr<I> ServiceLocal(TBaseXiUtilisateurs& ABase)
{
  return IPtr<I>(static_cast<I*>(Nouveau<TServicesBaseUtilisateursLocaux>(&ABase)));
}

} // namespace

void TServicesBaseUtilisateursServeur::Offrir()
{
  for (const auto& [guid, proxy] :
       {std::pair{IServiceProfilServeur::IID, TProxyAutoServiceInvocable::Pour<IServiceProfilServeur>()},
        std::pair{IServiceUtilisateur::IID, TProxyAutoServiceInvocable::Pour<IServiceUtilisateur>()},
        std::pair{IServiceGroupeUtilisateurs::IID, TProxyAutoServiceInvocable::Pour<IServiceGroupeUtilisateurs>()},
        std::pair{IServiceAffectationUtilisateur::IID,
                  TProxyAutoServiceInvocable::Pour<IServiceAffectationUtilisateur>()}})
    RecenserProxy(FServeur.Proxies(), guid, proxy, AsIInterface(), 0xFFFFFFFFu);
}

void TServicesBaseUtilisateursServeur::VerifierAdministrateur() const
{
  if (!FServeur.ConnexionCouranteAdministre())
    throw Exception(ChargerChaineRessource(ServicesBaseUtilisateursServeur_RS_Refus));
}

void TServicesBaseUtilisateursServeur::Creer(const QString& aNom, const QString& aPortTcp, uint32_t& aNumeroCree)
{
  VerifierAdministrateur();
  TBaseXiUtilisateurs& base = FServeur.BaseUtilisateursAJour().Base();
  uint32_t numero = 0;
  ServiceLocal<IServiceProfilServeur>(base)->Creer(aNom, aPortTcp, numero);
  aNumeroCree = base.XiProfilServeur()->IdentParNumero(numero);
}

void TServicesBaseUtilisateursServeur::Creer(const QString& aNom, const TypeLoginCrypte& aLogin,
                                             TypeGenreUtilisateur aGenre, uint32_t& aNumeroCree)
{
  VerifierAdministrateur();
  TBaseXiUtilisateurs& base = FServeur.BaseUtilisateursAJour().Base();
  uint32_t numero = 0;
  ServiceLocal<IServiceUtilisateur>(base)->Creer(aNom, aLogin, aGenre, numero);
  aNumeroCree = base.XiUtilisateur()->IdentParNumero(numero);
}

void TServicesBaseUtilisateursServeur::Creer(TypeGenreAutorisation aAutorisation, const QString& aNom,
                                             const std::vector<uint8_t>& aDroits, uint32_t& aNumeroCree)
{
  VerifierAdministrateur();
  TBaseXiUtilisateurs& base = FServeur.BaseUtilisateursAJour().Base();
  uint32_t numero = 0;
  ServiceLocal<IServiceGroupeUtilisateurs>(base)->Creer(aAutorisation, aNom, aDroits, numero);
  aNumeroCree = base.XiGroupeUtilisateurs()->IdentParNumero(numero);
}

void TServicesBaseUtilisateursServeur::Creer(uint32_t aNumeroProfilServeur, uint32_t aNumeroGroupeUtilisateurs,
                                             uint32_t aNumeroUtilisateur, uint32_t& aNumeroCree)
{
  VerifierAdministrateur();
  TBaseXiUtilisateurs& base = FServeur.BaseUtilisateursAJour().Base();
  uint32_t numero = 0;
  ServiceLocal<IServiceAffectationUtilisateur>(base)->Creer(
      base.XiProfilServeur()->NumeroParIdent(aNumeroProfilServeur),
      base.XiGroupeUtilisateurs()->NumeroParIdent(aNumeroGroupeUtilisateurs),
      base.XiUtilisateur()->NumeroParIdent(aNumeroUtilisateur), numero);
  aNumeroCree = base.XiAffectationUtilisateur()->IdentParNumero(numero);
}

} // namespace kol::serveur
