#include "data/tables/schoollife/TableBri_InfosDemandeRemplacement.h"
#include "core/serial/Domaine.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/schoollife/TableBri_AnnulationCours.h"
#include "data/tables/schoollife/TableBri_LettreEnvoyee.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInfosDemandeRemplacement)

TXiInfosDemandeRemplacement_Base::TXiInfosDemandeRemplacement_Base(TXiAnnulationCours* AAnnulations,
                                                                   TXiProfesseur* AProfesseurs,
                                                                   TXiLettreEnvoyee* ALettresEnvoyees)
    : FAnnulations(AAnnulations), FProfesseurs(AProfesseurs), FLettresEnvoyees(ALettresEnvoyees)
{
  TriAnnulationSemaineProfesseur = DeclarerIndex(true, {"NumeroAnnulation", "SemaineRemplacement", "NumeroProfesseur"});
  TriLettreEnvoyee = DeclarerIndex(false, {"NumeroLettreEnvoyee"});
  TriProfesseur = DeclarerIndex(false, {"NumeroProfesseur"});
}

void TXiInfosDemandeRemplacement_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAnnulation", FAnnulations, false);
  DeclarerReference("NumeroProfesseur", FProfesseurs, false);
  DeclarerReference("NumeroLettreEnvoyee", FLettresEnvoyees, true);
}

std::vector<uint32_t> TXiInfosDemandeRemplacement::NumerosDemandesDeLAnnulation(uint32_t AAnnulation) const
{
  TypeInfosDemandeRemplacement clef;
  clef.NumeroAnnulation = AAnnulation;
  return TriAnnulationSemaineProfesseur->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiInfosDemandeRemplacement::NumerosDemandesParLettreEnvoyee(uint32_t ALettre) const
{
  TypeInfosDemandeRemplacement clef;
  clef.NumeroLettreEnvoyee = ALettre;
  return TriLettreEnvoyee->ListeNumerosCle(clef);
}

std::vector<uint32_t> TXiInfosDemandeRemplacement::NumerosDemandesDuProfesseur(uint32_t AProfesseur) const
{
  TypeInfosDemandeRemplacement clef;
  clef.NumeroProfesseur = AProfesseur;
  return TriProfesseur->ListeNumerosCle(clef);
}

std::vector<uint32_t> TXiInfosDemandeRemplacement::DemandesDeLAnnulationDansDomaine(uint32_t AAnnulation,
                                                                                    const TypeDomaine& ASemaines) const
{
  std::vector<uint32_t> r;
  for (const uint32_t n : NumerosDemandesDeLAnnulation(AAnnulation)) {
    const uint32_t semaine = EnregistrementType(n)->SemaineRemplacement;
    // a week beyond the domain's range is in no set of weeks
    if (semaine <= uint32_t(TypeDomaine::NombreSemainesMax) && ASemaines.Contient(int32_t(semaine))) r.push_back(n);
  }
  return r;
}

} // namespace kol
