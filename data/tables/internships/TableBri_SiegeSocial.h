#pragma once
// The head offices that group companies, with their own registration numbers and insurance.
#include "data/tables/TableBri.h"

namespace kol {

class TXiCompagnieAssurance;
class TXiCoordonnees;
struct TypeCoordonnees;

struct TypeSiegeSocial {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t NumeroCoordonnees = 0;
  QString NoSIRET;
  QString NoURSSAF;
  uint32_t NumeroCompagnieAssurance = 0;
  QString PoliceAssurance;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSiegeSocial,
                           (Ident)(Nom)(NumeroCoordonnees)(NoSIRET)(NoURSSAF)(NumeroCompagnieAssurance)(PoliceAssurance))
KOL_TABLE_BRI_EXTERNE(TypeSiegeSocial)

class TXiSiegeSocial_Base : public TXiBri<TypeSiegeSocial> {
  KOL_CLASSE(TXiSiegeSocial_Base, TXiClientServeur_)
  TXiSiegeSocial_Base(TXiCompagnieAssurance* ACompagnies, TXiCoordonnees* ACoordonnees);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeSiegeSocial>* TriNom;
  TIndexComparaison<TypeSiegeSocial>* TriCompagnieAssurance;
  TIndexComparaison<TypeSiegeSocial>* TriCoordonnees;

protected:
  TXiCompagnieAssurance* FCompagnies;
  TXiCoordonnees* FCoordonnees;
};

class TXiSiegeSocial : public TXiSiegeSocial_Base {
  KOL_CLASSE(TXiSiegeSocial, TXiSiegeSocial_Base)
  using TXiSiegeSocial_Base::TXiSiegeSocial_Base;
  // The contact table's initial record when the head office or its contact article is missing.
  void LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
};

} // namespace kol
