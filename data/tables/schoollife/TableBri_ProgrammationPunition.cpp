#include "data/tables/schoollife/TableBri_ProgrammationPunition.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/schoollife/TableBri_LieuDossier.h"
#include "data/tables/schoollife/TableBri_Punition.h"
#include "data/tables/schoollife/TableBri_ReportPunition.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeProgrammationPunition)

TXiProgrammationPunition_Base::TXiProgrammationPunition_Base(TXiReportPunition* AReports, TXiPunition* APunitions,
                                                             TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels,
                                                             TXiLieuDossier* ALieux)
    : FReports(AReports), FPunitions(APunitions), FProfesseurs(AProfesseurs), FPersonnels(APersonnels), FLieux(ALieux)
{
  TriPunitionDatePlace = DeclarerIndex(false, {"NumeroPunition", "DateExecution", "PlaceExecution"});
  TriLieuDossier = DeclarerIndex(false, {"NumeroLieuDossier"});
  TriPersonnelSurveillant = DeclarerIndex(false, {"NumeroPersonnelSurveillant"});
  TriProfesseurSurveillant = DeclarerIndex(false, {"NumeroProfesseurSurveillant"});
  TriReportPunition = DeclarerIndex(false, {"NumeroReportPunition"});
}

void TXiProgrammationPunition_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroPunition", FPunitions, false);
  DeclarerReference("NumeroLieuDossier", FLieux, true);
  DeclarerReference("NumeroPersonnelSurveillant", FPersonnels, true);
  DeclarerReference("NumeroProfesseurSurveillant", FProfesseurs, true);
  DeclarerReference("NumeroReportPunition", FReports, true);
}

std::vector<uint32_t> TXiProgrammationPunition_Base::ProgrammationsDeLaPunition(uint32_t APunition) const
{
  return ListeNumerosChamp(TriPunitionDatePlace, &TypeProgrammationPunition::NumeroPunition, APunition);
}

std::vector<uint32_t> TXiProgrammationPunition_Base::ProgrammationsDuLieu(uint32_t ALieu) const
{
  return ListeNumerosChamp(TriLieuDossier, &TypeProgrammationPunition::NumeroLieuDossier, ALieu);
}

std::vector<uint32_t> TXiProgrammationPunition_Base::ProgrammationsDuPersonnelSurveillant(uint32_t APersonnel) const
{
  return ListeNumerosChamp(TriPersonnelSurveillant, &TypeProgrammationPunition::NumeroPersonnelSurveillant, APersonnel);
}

std::vector<uint32_t> TXiProgrammationPunition_Base::ProgrammationsDuProfesseurSurveillant(uint32_t AProfesseur) const
{
  return ListeNumerosChamp(TriProfesseurSurveillant, &TypeProgrammationPunition::NumeroProfesseurSurveillant,
                           AProfesseur);
}

std::vector<uint32_t> TXiProgrammationPunition_Base::ProgrammationsDuReport(uint32_t AReport) const
{
  return ListeNumerosChamp(TriReportPunition, &TypeProgrammationPunition::NumeroReportPunition, AReport);
}

uint32_t TXiProgrammationPunition::ProgrammationUnique(uint32_t APunition, bool& APlusieurs) const
{
  TypeProgrammationPunition clef;
  clef.NumeroPunition = APunition;
  uint32_t rang = 0;
  const uint32_t nombre = TriPunitionDatePlace->PremierRangEtNombreCle(&clef, 1, rang);
  APlusieurs = nombre > 1;
  return nombre == 1 ? TriPunitionDatePlace->NumeroDeRang(rang) : 0;
}

bool TXiProgrammationPunition::EstReportee(uint32_t ANumero) const
{
  const TypeProgrammationPunition* p = EnregistrementType(ANumero);
  return p && p->NumeroReportPunition != 0;
}

} // namespace kol
