#pragma once
// The teachers' statuses: the two built-in ones (provisional, permanent) and those the school adds, each of a kind.
#include "data/tables/TableBri.h"
#include "data/values/Type_OrigineCreationStatutProfesseur.h"
#include "data/values/Type_StatutProfesseur.h"

namespace kol {

struct TypeStatut {
  uint32_t Ident = 0;
  TypeOrigineCreationStatutProfesseur OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Utilisateur;
  QString Libelle;
  TypeStatutProfesseur Statut = TypeStatutProfesseur::STP_Definitif;
  friend bool operator==(const TypeStatut&, const TypeStatut&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeStatut, (Ident)(OrigineCreation)(Libelle)(Statut))
KOL_TABLE_BRI_EXTERNE(TypeStatut)

class TXiStatut_Base : public TXiBri<TypeStatut> {
  KOL_CLASSE(TXiStatut_Base, TXiClientServeur_)
  TXiStatut_Base();
  TIndexComparaison<TypeStatut>* TriLibelle;
  // The built-in statuses first.
  TIndexComparaison<TypeStatut>* TriOrigineLibelle;
  TIndexComparaison<TypeStatut>* TriOrigineStatut;
};

class TXiStatut : public TXiStatut_Base {
  KOL_CLASSE(TXiStatut, TXiStatut_Base)
  // The built-in status of that origin; 0 for the user's origin, a value past the built-in ones, or when none.
  uint32_t StatutPredefini(TypeOrigineCreationStatutProfesseur AOrigine) const;
  // What a new teacher is given.
  uint32_t StatutDefinitif() const { return StatutPredefini(TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif); }
};

} // namespace kol
