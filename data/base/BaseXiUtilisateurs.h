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

  // Each table's synchronisation, in table order: ReriRuz, users, groups, profiles, assignments. References are
  // carried through idents; an article that a unique index refuses is tried again, and one still refused that this
  // base holds keeps its former record rather than being deleted.
  void MarquerNonSynchronises();
  void SynchroniserDepuis(const TBaseXiUtilisateurs& ASource);
  // In the reverse order. With the source, synchronises from it again once the deletions freed the keys that held
  // some of its articles back.
  void SupprimerNonSynchronises(const TBaseXiUtilisateurs* ASource = nullptr);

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

// The tables of the users base that the users-base manager holds; none when it is not available (see
// TableDeLaBaseUtilisateurs, which TableProfilsServeur shares).
TXiGroupeUtilisateurs* TableGroupesUtilisateurs();
TXiUtilisateur* TableUtilisateurs();
TXiAffectationUtilisateur* TableAffectationsUtilisateurs();
TXiReriRuz* TableReriRuz();

} // namespace kol
