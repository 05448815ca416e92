#pragma once
// The sub-families of a family.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiFamille;

struct TypeSousFamille {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t NumeroFamille = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSousFamille, (Ident)(Nom)(NumeroFamille))
KOL_TABLE_BRI_EXTERNE(TypeSousFamille)

class TXiSousFamille_Base : public TXiBri<TypeSousFamille> {
  KOL_CLASSE(TXiSousFamille_Base, TXiClientServeur_)
  explicit TXiSousFamille_Base(TXiFamille* AFamilles);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeSousFamille>* TriFamilleNom;

private:
  TXiFamille* FFamilles;
};

class TXiSousFamille : public TXiSousFamille_Base {
  KOL_CLASSE(TXiSousFamille, TXiSousFamille_Base)
  using TXiSousFamille_Base::TXiSousFamille_Base;
  // In name order.
  std::vector<uint32_t> SousFamillesDeLaFamille(uint32_t ANumeroFamille);
  // 0 when ANumero is not live.
  uint32_t FamilleDeLaSousFamille(uint32_t ANumero) const;
};

} // namespace kol
