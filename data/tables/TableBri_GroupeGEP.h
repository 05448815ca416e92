#pragma once
// The ministry's groups, as its structure files give them, per establishment base.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiContrat;
class TXiEtablissementBase;

struct TypeGroupeGEP {
  uint32_t Ident = 0;
  QString Nom; // unique per establishment base
  uint32_t Effectif = 0;
  bool Traite = false; // already processed by the import
  QString ANFF;
  uint32_t NumeroEtablissementBase = 0;
  uint32_t NumeroContrat = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeGroupeGEP, (Ident)(Nom)(Effectif)(Traite)(ANFF)(NumeroEtablissementBase)(NumeroContrat))
KOL_TABLE_BRI_EXTERNE(TypeGroupeGEP)

class TXiGroupeGEP_Base : public TXiBri<TypeGroupeGEP> {
  KOL_CLASSE(TXiGroupeGEP_Base, TXiClientServeur_)
  TXiGroupeGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeGroupeGEP>* TriEtablissementBaseNom;
  TIndexComparaison<TypeGroupeGEP>* TriContrat;

protected:
  TXiContrat* FContrats;
  TXiEtablissementBase* FEtablissementsBase;
};

class TXiGroupeGEP : public TXiGroupeGEP_Base {
  KOL_CLASSE(TXiGroupeGEP, TXiGroupeGEP_Base)
  using TXiGroupeGEP_Base::TXiGroupeGEP_Base;

  // The school's own establishment and the reserved empty contract.
  void InitialiserEnregistrementType(TypeGroupeGEP& AEnregistrement) override;

  // 0 when none.
  uint32_t NumeroParNom(uint32_t AEtablissementBase, const QString& ANom);
  // In index order.
  std::vector<uint32_t> GroupesGEPDuContrat(uint32_t AContrat);
};

} // namespace kol
