#include "data/tables/TableBri_GroupeGEP.h"
#include "data/tables/TableBri_Contrat.h"
#include "data/tables/TableBri_EtablissementBase.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeGroupeGEP)

TXiGroupeGEP_Base::TXiGroupeGEP_Base(TXiContrat* AContrats, TXiEtablissementBase* AEtablissementsBase)
    : FContrats(AContrats), FEtablissementsBase(AEtablissementsBase)
{
  TriEtablissementBaseNom = DeclarerIndex(true, {"NumeroEtablissementBase", "Nom"});
  TriContrat = DeclarerIndex(false, {"NumeroContrat"});
}

void TXiGroupeGEP_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroContrat", FContrats, false);
  DeclarerReference("NumeroEtablissementBase", FEtablissementsBase, false);
}

void TXiGroupeGEP::InitialiserEnregistrementType(TypeGroupeGEP& AEnregistrement)
{
  TXiGroupeGEP_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
  AEnregistrement.NumeroContrat = FContrats->ContratParDefaut();
}

uint32_t TXiGroupeGEP::NumeroParNom(uint32_t AEtablissementBase, const QString& ANom)
{
  TypeGroupeGEP clef;
  clef.NumeroEtablissementBase = AEtablissementBase;
  clef.Nom = ANom;
  return TriEtablissementBaseNom->Chercher(clef);
}

std::vector<uint32_t> TXiGroupeGEP::GroupesGEPDuContrat(uint32_t AContrat)
{
  TypeGroupeGEP clef;
  clef.NumeroContrat = AContrat;
  return TriContrat->ListeNumerosCle(clef, 1);
}

} // namespace kol
