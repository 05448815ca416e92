#pragma once
// The users base: a base of its own, apart from the school base, holding who may log in to which server profile and
// with which authorisation.
#include "core/xi/BaseXi.h"

namespace kol {

class TXiReriRuz;
class TXiUtilisateur;
class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiAffectationUtilisateur;

class TBaseXiUtilisateurs : public TBaseXi {
  KOL_CLASSE(TBaseXiUtilisateurs, TBaseXi)
  explicit TBaseXiUtilisateurs(int32_t ANumero) : TBaseXi(ANumero) {}
  void CreerTables() override;

  // Each table's synchronisation, in table order: ReriRuz, users, groups, profiles, assignments.
  void MarquerNonSynchronises();
  void SynchroniserDepuis(const TBaseXiUtilisateurs& ASource);
  void SupprimerNonSynchronises();

  TXiReriRuz* XiReriRuz() const { return FReriRuz; }
  TXiUtilisateur* XiUtilisateur() const { return FUtilisateurs; }
  TXiGroupeUtilisateurs* XiGroupeUtilisateurs() const { return FGroupes; }
  TXiProfilServeur* XiProfilServeur() const { return FProfils; }
  TXiAffectationUtilisateur* XiAffectationUtilisateur() const { return FAffectations; }

private:
  TXiReriRuz* FReriRuz = nullptr;
  TXiUtilisateur* FUtilisateurs = nullptr;
  TXiGroupeUtilisateurs* FGroupes = nullptr;
  TXiProfilServeur* FProfils = nullptr;
  TXiAffectationUtilisateur* FAffectations = nullptr;
};

} // namespace kol
