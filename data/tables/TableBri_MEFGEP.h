#pragma once
// The MEF nomenclature (elementary training modules) as the ministry's files bring it.
#include "data/tables/TableBri.h"

namespace kol {

class TXiMEFStat4GEP;

struct TypeMEFGEP {
  uint32_t Ident = 0;
  QString Matricule;
  QString Code;
  QString Code2; // with Code, the MEF's identity
  QString Libelle;
  QString LibelleLong;
  uint32_t Effectif = 0;
  uint32_t NumeroMEFStat4 = 0; // 0: none
};
KOL_DECRIRE_ENREGISTREMENT(TypeMEFGEP, (Ident)(Matricule)(Code)(Code2)(Libelle)(LibelleLong)(Effectif)(NumeroMEFStat4))
KOL_TABLE_BRI_EXTERNE(TypeMEFGEP)

class TXiMEFGEP_Base : public TXiBri<TypeMEFGEP> {
  KOL_CLASSE(TXiMEFGEP_Base, TXiClientServeur_)
  explicit TXiMEFGEP_Base(TXiMEFStat4GEP* AMEFStat4);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeMEFGEP>* TriCodes;
  TIndexComparaison<TypeMEFGEP>* TriMEFStat4;

protected:
  TXiMEFStat4GEP* FMEFStat4;
};

class TXiMEFGEP : public TXiMEFGEP_Base {
  KOL_CLASSE(TXiMEFGEP, TXiMEFGEP_Base)
  using TXiMEFGEP_Base::TXiMEFGEP_Base;
  // 0 when none.
  uint32_t NumeroParCodes(const QString& ACode, const QString& ACode2) const;
  std::vector<uint32_t> MEFDuMEFStat4(uint32_t AMEFStat4) const;
};

} // namespace kol
