#pragma once
// The ReriRuz accounts (the suite's mail and single-sign-on service): a table shared with the other products of the
// suite, kept in step with the users base by its synchronisation.
#include "data/tables/TableBri.h"
#include "data/values/Type_EtatReriRuz.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include <QString>

namespace kol {

struct TypeReriRuz {
  uint32_t Ident = 0;
  QString Email;
  TypeMotDePasseCrypte MotDePasse;
  QString Guid; // the account's identifier at the service
  TypeEtatReriRuz Etat = TypeEtatReriRuz::ELE_DemandeCreation;
  QString Details;          // of the state
  bool Synchronise = false; // confirmed by the last synchronisation
};
KOL_DECRIRE_ENREGISTREMENT(TypeReriRuz, (Ident)(Email)(MotDePasse)(Guid)(Etat)(Details)(Synchronise))
KOL_TABLE_BRI_EXTERNE(TypeReriRuz)

class TXiReriRuz_Base : public TXiBri<TypeReriRuz> {
  KOL_CLASSE(TXiReriRuz_Base, TXiClientServeur_)
  TXiReriRuz_Base();

  TIndexComparaison<TypeReriRuz>* TriEtat;
};

class TXiReriRuz : public TXiReriRuz_Base {
  KOL_CLASSE(TXiReriRuz, TXiReriRuz_Base)
  // A new account is taken for synchronised.
  void InitialiserEnregistrementType(TypeReriRuz& AEnregistrement) override;

  // Readers of one account: the empty text, the empty password and ELE_DemandeCreation for a number that is not
  // live.
  QString EmailReriRuz(uint32_t ANumero) const;
  void MotDePasseReriRuz(uint32_t ANumero, TypeMotDePasseCrypte& ABloc) const;
  TypeEtatReriRuz EtatReriRuz(uint32_t ANumero) const;

  // The synchronisation with another base: every account marked, the other's accounts taken by ident (modified, or
  // created with the same ident), the accounts left unconfirmed deleted unless a user or a group still names them.
  void MarquerTousNonSynchronises();
  void FusionnerDepuis(const TXiReriRuz& AAutre);
  void SupprimerNonSynchronises();

private:
  void CreerAvecIdent(TypeReriRuz& AEnregistrement);
};

} // namespace kol
