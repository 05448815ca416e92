#include "data/tables/forecast/TableBri_MatiereGEP.h"
#include "data/tables/TableBri_EtablissementBase.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeMatiereGEP)

TXiMatiereGEP_Base::TXiMatiereGEP_Base(TXiEtablissementBase* AEtablissements) : FEtablissements(AEtablissements)
{
  TriEtablissementCode = DeclarerIndex(true, {"NumeroEtablissementBase", "Code"});
  TriEtablissementMatricule = DeclarerIndex(true, {"NumeroEtablissementBase", "Matricule"});
  TriLibelleLong = DeclarerIndex(false, {"LibelleLong"});
  TriLibelle = DeclarerIndex(false, {"Libelle"});
}

void TXiMatiereGEP_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEtablissementBase", FEtablissements, false);
}

uint32_t TXiMatiereGEP_Base::NumeroParCode(uint32_t AEtablissement, const QString& ACode) const
{
  TypeMatiereGEP clef;
  clef.NumeroEtablissementBase = AEtablissement;
  clef.Code = ACode;
  return TriEtablissementCode->Chercher(clef, 2);
}

uint32_t TXiMatiereGEP_Base::NumeroParMatricule(uint32_t AEtablissement, const QString& AMatricule) const
{
  TypeMatiereGEP clef;
  clef.NumeroEtablissementBase = AEtablissement;
  clef.Matricule = AMatricule;
  return TriEtablissementMatricule->Chercher(clef, 2);
}

void TXiMatiereGEP::InitialiserEnregistrementType(TypeMatiereGEP& AEnregistrement)
{
  AEnregistrement = TypeMatiereGEP{};
  AEnregistrement.NumeroEtablissementBase = FEtablissements ? FEtablissements->NumeroEtablissementPrincipal() : 0;
}

} // namespace kol
