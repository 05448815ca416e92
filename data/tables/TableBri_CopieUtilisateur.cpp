#include "data/tables/TableBri_CopieUtilisateur.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCopieUtilisateur)

namespace {

TypeModeIndexation FiltreOriginalCopieUtilisateur(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiCopieUtilisateur_Base*>(ATable)->FiltreNumeroOriginal(
      *static_cast<const TypeCopieUtilisateur*>(AEnregistrement));
}

} // namespace

TXiCopieUtilisateur_Base::TXiCopieUtilisateur_Base(TXiCopieGroupeUtilisateur* ACopiesGroupes)
    : FCopiesGroupes(ACopiesGroupes)
{
  TriNom = DeclarerIndex(false, {"Nom"});
  TriOriginal = DeclarerIndexFiltre({"NumeroOriginal"}, TFiltreIndex{&FiltreOriginalCopieUtilisateur, this}, nullptr);
  TriCopieGroupe = DeclarerIndex(false, {"NumeroCopieGroupe"});
}

void TXiCopieUtilisateur_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCopieGroupe", FCopiesGroupes, true);
}

std::vector<uint32_t> TXiCopieUtilisateur::CopiesDuGroupe(uint32_t ACopieGroupe) const
{
  TypeCopieUtilisateur clef;
  clef.NumeroCopieGroupe = ACopieGroupe;
  return TriCopieGroupe->ListeNumerosCle(clef, 1);
}

} // namespace kol
