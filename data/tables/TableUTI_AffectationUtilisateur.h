#pragma once
// The user assignments: a user works on a server profile as a member of one group, which gives the authorisation.
// At most one assignment per (profile, user).
#include "core/xi/XiClientServeur.h"
#include "data/tables/TableUTI_GroupeUtilisateurs.h"
#include <vector>

namespace kol {

class TXiProfilServeur;
class TXiUtilisateur;

struct TypeAffectationUtilisateur {
  uint32_t Ident = 0;
  uint32_t NumeroProfilServeur = 0;
  uint32_t NumeroGroupeUtilisateurs = 0;
  uint32_t NumeroUtilisateur = 0;
  bool Synchronise = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAffectationUtilisateur,
                           (Ident)(NumeroProfilServeur)(NumeroGroupeUtilisateurs)(NumeroUtilisateur)(Synchronise))
extern template class TXiC<TypeAffectationUtilisateur, TXiClientServeur_>;
extern template class TXiClientServeur<TypeAffectationUtilisateur>;

class TXiAffectationUtilisateur : public TXiClientServeur<TypeAffectationUtilisateur> {
  KOL_CLASSE(TXiAffectationUtilisateur, TXiClientServeur_)
  TXiAffectationUtilisateur(TXiGroupeUtilisateurs* AGroupes, TXiUtilisateur* AUtilisateurs, TXiProfilServeur* AProfils);

  void DeclarerReferencements() override;
  void InitialiserEnregistrementType(TypeAffectationUtilisateur& AEnregistrement) override;

  std::vector<uint32_t> AffectationsDuGroupe(uint32_t AGroupe) const;
  // 0 when the pair has none (the record is then left empty).
  uint32_t AffectationDeLUtilisateur(uint32_t AUtilisateur, uint32_t AProfil,
                                     TypeAffectationUtilisateur& AAffectation) const;
  // The supervisor's group is the Administration group on every profile.
  uint32_t GroupeDeLUtilisateur(uint32_t AUtilisateur, uint32_t AProfil) const;
  // Raises EExceptionArticleInexistant when the assignment names a group that is not live.
  uint32_t LireGroupeDeLUtilisateur(uint32_t AUtilisateur, uint32_t AProfil, TypeGroupeUtilisateurs& AGroupe) const;
  TypeGenreAutorisation AutorisationDeLUtilisateur(uint32_t AUtilisateur, uint32_t AProfil) const;
  bool EstAdministrateur(uint32_t AUtilisateur, uint32_t AProfil) const;
  bool PeutSeConnecter(uint32_t AUtilisateur, uint32_t AProfil) const;

  void MarquerNonSynchronises();
  void SynchroniserDepuis(const TXiAffectationUtilisateur& ASource);
  void SupprimerNonSynchronises();

  TIndexComparaison<TypeAffectationUtilisateur>* TriProfilUtilisateur;
  TIndexComparaison<TypeAffectationUtilisateur>* TriGroupe;
  TIndexComparaison<TypeAffectationUtilisateur>* TriUtilisateur;

private:
  TXiGroupeUtilisateurs* FGroupes;
  TXiUtilisateur* FUtilisateurs;
  TXiProfilServeur* FProfils;
};

} // namespace kol
