#pragma once
// The copies, inside the school base, of the user groups of the users base, so that staff members can be linked to
// the accounts they log in with. NumeroOriginal is the group's number in the users base (0: none), unique when set.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

struct TypeCopieGroupeUtilisateur {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t NumeroOriginal = 0;
  friend bool operator==(const TypeCopieGroupeUtilisateur&, const TypeCopieGroupeUtilisateur&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCopieGroupeUtilisateur, (Ident)(Nom)(NumeroOriginal))
KOL_TABLE_BRI_EXTERNE(TypeCopieGroupeUtilisateur)

namespace copiesutilisateurs {

// Through a filter: only the copies whose original is set, each original once.
inline TypeModeIndexation FiltreOriginal(uint32_t ANumeroOriginal)
{
  return ANumeroOriginal != 0 ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonIndexe;
}

// Among the copies of that exact name (in the name index's order), the first, or, when several share the name, the
// first of them whose original is not set; 0 when none has the name.
template <class T>
uint32_t NumeroParNom(const TXiC<T, TXiClientServeur_>& ATable, TIndexComparaison<T>* ATriNom, const QString& ANom)
{
  T clef{};
  clef.Nom = ANom;
  const std::vector<uint32_t> homonymes = ATriNom->ListeNumerosCle(clef, 1);
  if (homonymes.size() > 1)
    for (uint32_t n : homonymes)
      if (ATable.EnregistrementType(n)->NumeroOriginal == 0) return n;
  return homonymes.empty() ? 0 : homonymes.front();
}

// The copy of that set original; 0 for 0 or when none.
template <class T>
uint32_t NumeroParOriginal(TIndexComparaison<T>* ATriOriginal, uint32_t ANumeroOriginal)
{
  if (ANumeroOriginal == 0) return 0;
  T clef{};
  clef.NumeroOriginal = ANumeroOriginal;
  return ATriOriginal->Chercher(clef, 1);
}

} // namespace copiesutilisateurs

class TXiCopieGroupeUtilisateur_Base : public TXiBri<TypeCopieGroupeUtilisateur> {
  KOL_CLASSE(TXiCopieGroupeUtilisateur_Base, TXiClientServeur_)
  TXiCopieGroupeUtilisateur_Base();
  virtual TypeModeIndexation FiltreNumeroOriginal(const TypeCopieGroupeUtilisateur& AEnregistrement) const
  {
    return copiesutilisateurs::FiltreOriginal(AEnregistrement.NumeroOriginal);
  }
  TIndexComparaison<TypeCopieGroupeUtilisateur>* TriNom;
  TIndexComparaison<TypeCopieGroupeUtilisateur>* TriOriginal;
};

class TXiCopieGroupeUtilisateur : public TXiCopieGroupeUtilisateur_Base {
  KOL_CLASSE(TXiCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur_Base)
  uint32_t NumeroParOriginal(uint32_t ANumeroOriginal) const
  {
    return copiesutilisateurs::NumeroParOriginal(TriOriginal, ANumeroOriginal);
  }
  uint32_t NumeroParNom(const QString& ANom) const { return copiesutilisateurs::NumeroParNom(*this, TriNom, ANom); }
};

} // namespace kol
