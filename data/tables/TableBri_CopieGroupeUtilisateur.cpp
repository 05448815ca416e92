#include "data/tables/TableBri_CopieGroupeUtilisateur.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCopieGroupeUtilisateur)

namespace {

TypeModeIndexation FiltreOriginalCopieGroupe(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiCopieGroupeUtilisateur_Base*>(ATable)->FiltreNumeroOriginal(
      *static_cast<const TypeCopieGroupeUtilisateur*>(AEnregistrement));
}

} // namespace

TXiCopieGroupeUtilisateur_Base::TXiCopieGroupeUtilisateur_Base()
{
  TriNom = DeclarerIndex(false, {"Nom"});
  TriOriginal = DeclarerIndexFiltre({"NumeroOriginal"}, TFiltreIndex{&FiltreOriginalCopieGroupe, this}, nullptr);
}

} // namespace kol
