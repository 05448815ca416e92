#include "data/tables/TableBri_DivisionGEP.h"
#include "data/tables/TableBri_Contrat.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_ProfesseurGEP.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDivisionGEP)

TXiDivisionGEP_Base::TXiDivisionGEP_Base(TXiContrat* AContrats, TXiProfesseurGEP* AProfesseurs,
                                         TXiEtablissementBase* AEtablissementsBase)
    : FContrats(AContrats), FProfesseurs(AProfesseurs), FEtablissementsBase(AEtablissementsBase)
{
  TriNomDivision = DeclarerIndex(true, {"NumeroEtablissementBase", "Partie", "Nom"});
  TriPartieNom = DeclarerIndex(false, {"Partie", "Nom"});
  TriContrat = DeclarerIndex(false, {"NumeroContrat"});
  TriProfPrincipal = DeclarerIndex(false, {"NumeroProfPrincipal"});
}

void TXiDivisionGEP_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroContrat", FContrats, false);
  DeclarerReference("NumeroEtablissementBase", FEtablissementsBase, false);
  DeclarerReference("NumeroProfPrincipal", FProfesseurs, true);
}

void TXiDivisionGEP::InitialiserEnregistrementType(TypeDivisionGEP& AEnregistrement)
{
  TXiDivisionGEP_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
  AEnregistrement.NumeroContrat = FContrats->ContratParDefaut();
}

uint32_t TXiDivisionGEP::NumeroParNom(uint32_t AEtablissementBase, bool APartie, const QString& ANom) const
{
  TypeDivisionGEP clef;
  clef.NumeroEtablissementBase = AEtablissementBase;
  clef.Partie = APartie;
  clef.Nom = ANom;
  return TriNomDivision->Chercher(clef);
}

std::vector<uint32_t> TXiDivisionGEP::DivisionsDuContrat(uint32_t AContrat) const
{
  TypeDivisionGEP clef;
  clef.NumeroContrat = AContrat;
  return TriContrat->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiDivisionGEP::DivisionsDuProfPrincipal(uint32_t AProfesseurGEP) const
{
  TypeDivisionGEP clef;
  clef.NumeroProfPrincipal = AProfesseurGEP;
  return TriProfPrincipal->ListeNumerosCle(clef, 1);
}

uint32_t TXiDivisionGEP::PremiereDivisionParNom(const QString& ANom, bool APartie) const
{
  TypeDivisionGEP clef;
  clef.Partie = APartie;
  clef.Nom = ANom;
  return TriPartieNom->Chercher(clef);
}

} // namespace kol
