#pragma once
// The users-base services the server offers its clients: each creation is made in the server's users base, which the
// clients fetch again to see it. Only a connection whose user administers the users base may create; anyone else is
// refused, and nothing is created. Article numbers travel as idents.
#include "net/client/ServicesBaseUtilisateurs.h"

namespace kol::serveur {

KOL_RS_DECLARER(ServicesBaseUtilisateursServeur_RS_Refus);

class TServeurKolvane;

class TServicesBaseUtilisateursServeur : public TObjetInterfacable,
                                         public virtual IServiceProfilServeur,
                                         public virtual IServiceUtilisateur,
                                         public virtual IServiceGroupeUtilisateurs,
                                         public virtual IServiceAffectationUtilisateur {
  KOL_CLASSE(TServicesBaseUtilisateursServeur, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceProfilServeur, IServiceUtilisateur, IServiceGroupeUtilisateurs,
                 IServiceAffectationUtilisateur)
public:
  explicit TServicesBaseUtilisateursServeur(TServeurKolvane& AServeur) : TObjetInterfacable(true), FServeur(AServeur) {}
  // Offers the four services in the server's proxy list, which then holds them.
  void Offrir();

  void Creer(const QString& aNom, const QString& aPortTcp, uint32_t& aNumeroCree) override;
  void Creer(const QString& aNom, const TypeLoginCrypte& aLogin, TypeGenreUtilisateur aGenre,
             uint32_t& aNumeroCree) override;
  void Creer(TypeGenreAutorisation aAutorisation, const QString& aNom, const std::vector<uint8_t>& aDroits,
             uint32_t& aNumeroCree) override;
  void Creer(uint32_t aNumeroProfilServeur, uint32_t aNumeroGroupeUtilisateurs, uint32_t aNumeroUtilisateur,
             uint32_t& aNumeroCree) override;

private:
  // Raises the refusal unless the calling connection's user administers the users base.
  void VerifierAdministrateur() const;

  TServeurKolvane& FServeur;
};

} // namespace kol::serveur
