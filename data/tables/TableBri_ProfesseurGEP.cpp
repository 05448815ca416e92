#include "data/tables/TableBri_ProfesseurGEP.h"
#include "data/tables/TableBri_DisciplineGEP.h"
#include "data/tables/TableBri_EtablissementBase.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeProfesseurGEP)

TXiProfesseurGEP_Base::TXiProfesseurGEP_Base(TXiDisciplineGEP* ADisciplines, TXiEtablissementBase* AEtablissementsBase)
    : FDisciplines(ADisciplines), FEtablissementsBase(AEtablissementsBase)
{
  TriNomPrenom = DeclarerIndex(false, {"NumeroEtablissementBase", "Nom", "Prenom"});
  TriIndividu = DeclarerIndex(true, {"NumeroEtablissementBase", "NumeroIndividu"});
  TriDiscipline = DeclarerIndex(false, {"NumeroDiscipline"});
}

void TXiProfesseurGEP_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDiscipline", FDisciplines, true);
  DeclarerReference("NumeroEtablissementBase", FEtablissementsBase, false);
}

void TXiProfesseurGEP::InitialiserEnregistrementType(TypeProfesseurGEP& AEnregistrement)
{
  TXiProfesseurGEP_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NumeroDiscipline = 0;
  AEnregistrement.NumeroEtablissementBase = FEtablissementsBase->NumeroEtablissementPrincipal();
  AEnregistrement.TypeRessourceProf = TypeRessourceProfesseur::RP_Epp;
}

uint32_t TXiProfesseurGEP::NumeroParIndividu(uint32_t AEtablissementBase, const QString& ANumeroIndividu) const
{
  TypeProfesseurGEP clef;
  clef.NumeroEtablissementBase = AEtablissementBase;
  clef.NumeroIndividu = ANumeroIndividu;
  return TriIndividu->Chercher(clef);
}

std::vector<uint32_t> TXiProfesseurGEP::ProfesseursDeLaDiscipline(uint32_t ADiscipline) const
{
  TypeProfesseurGEP clef;
  clef.NumeroDiscipline = ADiscipline;
  return TriDiscipline->ListeNumerosCle(clef, 1);
}

} // namespace kol
