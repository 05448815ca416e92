#pragma once
// The subjects of the ministry's exchange, with their ministry code and registration number, per establishment.
#include "data/tables/TableBri.h"

namespace kol {

class TXiEtablissementBase;

struct TypeMatiereGEP {
  uint32_t Ident = 0;
  QString Matricule;
  QString Code;
  QString Libelle;
  QString LibelleLong;
  bool ETP = false;
  bool Traite = false;
  uint32_t NumeroEtablissementBase = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeMatiereGEP,
                           (Ident)(Matricule)(Code)(Libelle)(LibelleLong)(ETP)(Traite)(NumeroEtablissementBase))
KOL_TABLE_BRI_EXTERNE(TypeMatiereGEP)

class TXiMatiereGEP_Base : public TXiBri<TypeMatiereGEP> {
  KOL_CLASSE(TXiMatiereGEP_Base, TXiClientServeur_)
  explicit TXiMatiereGEP_Base(TXiEtablissementBase* AEtablissements);
  void DeclarerReferencements() override;
  // 0 when absent.
  uint32_t NumeroParCode(uint32_t AEtablissement, const QString& ACode) const;
  uint32_t NumeroParMatricule(uint32_t AEtablissement, const QString& AMatricule) const;
  TIndexComparaison<TypeMatiereGEP>* TriEtablissementCode;
  TIndexComparaison<TypeMatiereGEP>* TriEtablissementMatricule;
  TIndexComparaison<TypeMatiereGEP>* TriLibelleLong;
  TIndexComparaison<TypeMatiereGEP>* TriLibelle;

protected:
  TXiEtablissementBase* FEtablissements;
};

class TXiMatiereGEP : public TXiMatiereGEP_Base {
  KOL_CLASSE(TXiMatiereGEP, TXiMatiereGEP_Base)
  using TXiMatiereGEP_Base::TXiMatiereGEP_Base;
  // The main establishment.
  void InitialiserEnregistrementType(TypeMatiereGEP& AEnregistrement) override;
};

} // namespace kol
