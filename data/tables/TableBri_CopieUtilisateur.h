#pragma once
// The copies, inside the school base, of the user accounts of the users base, each in the copy of its group.
// NumeroOriginal is the user's number in the users base (0: none), unique when set.
#include "data/tables/TableBri_CopieGroupeUtilisateur.h"

namespace kol {

struct TypeCopieUtilisateur {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t NumeroOriginal = 0;
  uint32_t NumeroCopieGroupe = 0; // 0: none
  friend bool operator==(const TypeCopieUtilisateur&, const TypeCopieUtilisateur&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCopieUtilisateur, (Ident)(Nom)(NumeroOriginal)(NumeroCopieGroupe))
KOL_TABLE_BRI_EXTERNE(TypeCopieUtilisateur)

class TXiCopieUtilisateur_Base : public TXiBri<TypeCopieUtilisateur> {
  KOL_CLASSE(TXiCopieUtilisateur_Base, TXiClientServeur_)
  explicit TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur* ACopiesGroupes);
  void DeclarerReferencements() override;
  virtual TypeModeIndexation FiltreNumeroOriginal(const TypeCopieUtilisateur& AEnregistrement) const
  {
    return copiesutilisateurs::FiltreOriginal(AEnregistrement.NumeroOriginal);
  }
  TIndexComparaison<TypeCopieUtilisateur>* TriNom;
  TIndexComparaison<TypeCopieUtilisateur>* TriOriginal;
  TIndexComparaison<TypeCopieUtilisateur>* TriCopieGroupe;

protected:
  TXiCopieGroupeUtilisateur* FCopiesGroupes;
};

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base {
  KOL_CLASSE(TXiCopieUtilisateur, TXiCopieUtilisateur_Base)
  using TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base;
  uint32_t NumeroParOriginal(uint32_t ANumeroOriginal) const
  {
    return copiesutilisateurs::NumeroParOriginal(TriOriginal, ANumeroOriginal);
  }
  uint32_t NumeroParNom(const QString& ANom) const { return copiesutilisateurs::NumeroParNom(*this, TriNom, ANom); }
  std::vector<uint32_t> CopiesDuGroupe(uint32_t ACopieGroupe) const;
};

} // namespace kol
