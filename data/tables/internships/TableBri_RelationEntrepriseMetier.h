#pragma once
// Which company offers which job, each pair once.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiEntreprise;
class TXiMetier;

struct TypeRelationEntrepriseMetier {
  uint32_t Ident = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroMetier = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationEntrepriseMetier, (Ident)(NumeroEntreprise)(NumeroMetier))
KOL_TABLE_BRI_EXTERNE(TypeRelationEntrepriseMetier)

class TXiRelationEntrepriseMetier_Base : public TXiBri<TypeRelationEntrepriseMetier> {
  KOL_CLASSE(TXiRelationEntrepriseMetier_Base, TXiClientServeur_)
  TXiRelationEntrepriseMetier_Base(TXiEntreprise* AEntreprises, TXiMetier* AMetiers);
  void DeclarerReferencements() override;
  // By job number.
  std::vector<uint32_t> RelationsDeLEntreprise(uint32_t AEntreprise) const;
  std::vector<uint32_t> MetiersDeLEntreprise(uint32_t AEntreprise) const;
  // By link number.
  std::vector<uint32_t> RelationsDuMetier(uint32_t AMetier) const;
  std::vector<uint32_t> EntreprisesDuMetier(uint32_t AMetier) const;

  TIndexComparaison<TypeRelationEntrepriseMetier>* TriEntrepriseMetier;
  TIndexComparaison<TypeRelationEntrepriseMetier>* TriMetier;

protected:
  TXiEntreprise* FEntreprises;
  TXiMetier* FMetiers;
};

class TXiRelationEntrepriseMetier : public TXiRelationEntrepriseMetier_Base {
  KOL_CLASSE(TXiRelationEntrepriseMetier, TXiRelationEntrepriseMetier_Base)
  using TXiRelationEntrepriseMetier_Base::TXiRelationEntrepriseMetier_Base;
};

} // namespace kol
