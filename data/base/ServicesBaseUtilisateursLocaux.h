#pragma once
// The users-base services run where the base lives (the server): each creation goes through its table's guarded
// operation, and a refused one raises to the caller.
#include "core/object/Objet.h"
#include "net/client/ServicesBaseUtilisateurs.h"

namespace kol {

class TBaseXiUtilisateurs;
class TListeProxiesServicesInvocables;

class TServicesBaseUtilisateursLocaux : public TObjetInterfacable,
                                        public virtual IServiceProfilServeur,
                                        public virtual IServiceUtilisateur,
                                        public virtual IServiceGroupeUtilisateurs,
                                        public virtual IServiceAffectationUtilisateur {
  KOL_CLASSE(TServicesBaseUtilisateursLocaux, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceProfilServeur, IServiceUtilisateur, IServiceGroupeUtilisateurs,
                 IServiceAffectationUtilisateur)
  explicit TServicesBaseUtilisateursLocaux(TBaseXiUtilisateurs* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  void Creer(const QString& aNom, const QString& aPortTcp, uint32_t& aNumeroCree) override;
  void Creer(const QString& aNom, const TypeLoginCrypte& aLogin, TypeGenreUtilisateur aGenre,
             uint32_t& aNumeroCree) override;
  void Creer(TypeGenreAutorisation aAutorisation, const QString& aNom, const std::vector<uint8_t>& aDroits,
             uint32_t& aNumeroCree) override;
  void Creer(uint32_t aNumeroProfilServeur, uint32_t aNumeroGroupeUtilisateurs, uint32_t aNumeroUtilisateur,
             uint32_t& aNumeroCree) override;

private:
  TBaseXiUtilisateurs* FBase;
};

// Registers the four services over the base in the list and gives the list to the base.
void InstallerServicesBaseUtilisateursLocaux(TBaseXiUtilisateurs& ABase, TListeProxiesServicesInvocables& AListe);

} // namespace kol
