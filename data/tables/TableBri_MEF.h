#pragma once
// The school's formation modules (MEF: a level plus a course of study, the unit of schooling a pupil follows in a
// year), each tied to the ministry's MEF nomenclature and to a level.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TParametresPrevisionnel;
class TXiMEFGEP;
class TXiNiveau;

struct TypeMEF {
  uint32_t Ident = 0;
  QString Matricule;
  QString Code;
  QString Code2; // (Code, Code2) is unique
  QString Libelle;
  QString LibelleLong;
  uint32_t NumeroNiveau = 0; // 0: none
  uint32_t NumeroMEFGEP = 0; // 0: none
  uint32_t EffectifParClasse = 0;
  uint32_t EffectifMEF = 0;
  bool CreationManuelle = false; // made by hand rather than from the nomenclature
  friend bool operator==(const TypeMEF&, const TypeMEF&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeMEF,
    (Ident)(Matricule)(Code)(Code2)(Libelle)(LibelleLong)(NumeroNiveau)(NumeroMEFGEP)(EffectifParClasse)(EffectifMEF)(CreationManuelle))
KOL_TABLE_BRI_EXTERNE(TypeMEF)

class TXiMEF_Base : public TXiBri<TypeMEF> {
  KOL_CLASSE(TXiMEF_Base, TXiClientServeur_)
  TXiMEF_Base(TParametresPrevisionnel* AParametresPrevisionnel, TXiNiveau* ANiveaux, TXiMEFGEP* AMEFGEP);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeMEF>* TriCode;
  TIndexComparaison<TypeMEF>* TriMEFGEP;
  TIndexComparaison<TypeMEF>* TriLibelleLong;
  TIndexComparaison<TypeMEF>* TriNiveauCode;

protected:
  TParametresPrevisionnel* FParametresPrevisionnel;
  TXiNiveau* FNiveaux;
  TXiMEFGEP* FMEFGEP;
};

class TXiMEF : public TXiMEF_Base {
  KOL_CLASSE(TXiMEF, TXiMEF_Base)
  using TXiMEF_Base::TXiMEF_Base;
  // The forecast's number of pupils per class; every other field 0 or empty.
  void InitialiserEnregistrementType(TypeMEF& AEnregistrement) override;

  // Exact search in TriCode (both codes); 0 when none.
  uint32_t NumeroParCode(const QString& ACode, const QString& ACode2) const;
  std::vector<uint32_t> MEFsDuMEFGEP(uint32_t AMEFGEP) const;
  // Ordered by Code.
  std::vector<uint32_t> MEFsDuNiveau(uint32_t ANiveau) const;
  // 0 when the number is not a live MEF.
  uint32_t NiveauDuMEF(uint32_t AMEF) const;
};

} // namespace kol
