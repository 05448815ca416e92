#include "data/base/ServicesBaseUtilisateursLocaux.h"
#include "core/serial/ProxyServiceLocal.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/TableUTI_ProfilServeur.h"

namespace kol {

void TServicesBaseUtilisateursLocaux::Creer(const QString& aNom, const QString& aPortTcp, uint32_t& aNumeroCree)
{
  TypeProfilServeur p;
  FBase->XiProfilServeur()->InitialiserEnregistrement(&p);
  p.Nom = aNom;
  p.PortTcpEcoute = aPortTcp;
  aNumeroCree = FBase->XiProfilServeur()->CreerArticle(p);
}

void TServicesBaseUtilisateursLocaux::Creer(const QString& aNom, const TypeLoginCrypte& aLogin,
                                            TypeGenreUtilisateur aGenre, uint32_t& aNumeroCree)
{
  TypeUtilisateur u;
  FBase->XiUtilisateur()->InitialiserEnregistrement(&u);
  u.NomUtilisateur = aNom;
  u.LoginUtilisateur = aLogin;
  u.GenreUtilisateur = aGenre;
  aNumeroCree = FBase->XiUtilisateur()->CreerArticle(u);
}

void TServicesBaseUtilisateursLocaux::Creer(TypeGenreAutorisation aAutorisation, const QString& aNom,
                                            const std::vector<uint8_t>& aDroits, uint32_t& aNumeroCree)
{
  TypeGroupeUtilisateurs g;
  FBase->XiGroupeUtilisateurs()->InitialiserEnregistrement(&g);
  g.Nom = aNom;
  g.Autorisations = aAutorisation;
  g.Droits = aDroits;
  aNumeroCree = FBase->XiGroupeUtilisateurs()->CreerArticle(g);
}

void TServicesBaseUtilisateursLocaux::Creer(uint32_t aNumeroProfilServeur, uint32_t aNumeroGroupeUtilisateurs,
                                            uint32_t aNumeroUtilisateur, uint32_t& aNumeroCree)
{
  TypeAffectationUtilisateur a;
  FBase->XiAffectationUtilisateur()->InitialiserEnregistrement(&a);
  a.NumeroProfilServeur = aNumeroProfilServeur;
  a.NumeroGroupeUtilisateurs = aNumeroGroupeUtilisateurs;
  a.NumeroUtilisateur = aNumeroUtilisateur;
  aNumeroCree = FBase->XiAffectationUtilisateur()->CreerArticle(a);
}

void InstallerServicesBaseUtilisateursLocaux(TBaseXiUtilisateurs& ABase, TListeProxiesServicesInvocables& AListe)
{
  const IPtr<IInterface> services(static_cast<IServiceUtilisateur*>(Nouveau<TServicesBaseUtilisateursLocaux>(&ABase)));
  for (const TGUID& guid : {IServiceProfilServeur::IID, IServiceUtilisateur::IID, IServiceGroupeUtilisateurs::IID,
                            IServiceAffectationUtilisateur::IID})
    RecenserProxy(AListe, guid, IPtr<IProxyServiceInvocable>(Nouveau<TProxyServiceLocal>()).get(), services.get(),
                  TypesClientServiceLocal);
  TSetupBaseXi::FixerServices(&ABase, &AListe);
}

} // namespace kol
