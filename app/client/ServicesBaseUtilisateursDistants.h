#pragma once
// The users-base services of a client connected to a server: each creation is asked of the server, which alone
// changes the users base; the client then takes in what the server's base holds, and answers the number its own copy
// gives the new article. A refusal of the server reaches the caller, and the copy is left as it was.
#include "net/client/ProxiesBaseCliente.h"
#include "net/client/ServicesBaseUtilisateurs.h"
#include <memory>

namespace kol {

class TBaseXiUtilisateurs;

// The server's services of the users base (base kind 2) for a client of kind 16.
class TProxiesServicesDistantsClientUTI : public TProxiesBaseCliente {
  KOL_CLASSE(TProxiesServicesDistantsClientUTI, TProxiesBaseCliente)
  explicit TProxiesServicesDistantsClientUTI(IInterlocuteur* AInterlocuteur)
      : TProxiesBaseCliente(AInterlocuteur, 2, 16)
  {}
};

class TServicesBaseUtilisateursDistants : public TObjetInterfacable,
                                          public virtual IServiceProfilServeur,
                                          public virtual IServiceUtilisateur,
                                          public virtual IServiceGroupeUtilisateurs,
                                          public virtual IServiceAffectationUtilisateur {
  KOL_CLASSE(TServicesBaseUtilisateursDistants, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceProfilServeur, IServiceUtilisateur, IServiceGroupeUtilisateurs,
                 IServiceAffectationUtilisateur)
public:
  // AFluxServeur gives the server's users base as it stands (the fetch order on the users-base link).
  TServicesBaseUtilisateursDistants(TBaseXiUtilisateurs& ABase,
                                    std::unique_ptr<TListeProxiesServicesInvocables> ADistants,
                                    std::function<QByteArray()> AFluxServeur);
  ~TServicesBaseUtilisateursDistants() override;

  void Creer(const QString& aNom, const QString& aPortTcp, uint32_t& aNumeroCree) override;
  void Creer(const QString& aNom, const TypeLoginCrypte& aLogin, TypeGenreUtilisateur aGenre,
             uint32_t& aNumeroCree) override;
  void Creer(TypeGenreAutorisation aAutorisation, const QString& aNom, const std::vector<uint8_t>& aDroits,
             uint32_t& aNumeroCree) override;
  void Creer(uint32_t aNumeroProfilServeur, uint32_t aNumeroGroupeUtilisateurs, uint32_t aNumeroUtilisateur,
             uint32_t& aNumeroCree) override;

private:
  // Takes in the articles of the server's base that the copy lacks.
  void Actualiser();

  TBaseXiUtilisateurs& FBase;
  std::unique_ptr<TListeProxiesServicesInvocables> FDistants;
  std::function<QByteArray()> FFluxServeur;
};

// While it lives, the users base creates its articles through the server the interlocutor speaks to.
class TServicesDistantsBaseUtilisateurs {
public:
  // Raises as TProxiesBaseCliente when the server cannot be asked.
  TServicesDistantsBaseUtilisateurs(TBaseXiUtilisateurs& ABase, IInterlocuteur* AInterlocuteur);
  ~TServicesDistantsBaseUtilisateurs();
  TServicesDistantsBaseUtilisateurs(const TServicesDistantsBaseUtilisateurs&) = delete;
  TServicesDistantsBaseUtilisateurs& operator=(const TServicesDistantsBaseUtilisateurs&) = delete;

private:
  TBaseXiUtilisateurs& FBase;
  std::unique_ptr<TListeProxiesServicesInvocables> FListe;
};

} // namespace kol
