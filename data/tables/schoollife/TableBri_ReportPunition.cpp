#include "data/tables/schoollife/TableBri_ReportPunition.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/schoollife/TableBri_LieuDossier.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeReportPunition)

TXiReportPunition_Base::TXiReportPunition_Base(TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels,
                                               TXiLieuDossier* ALieux)
    : FProfesseurs(AProfesseurs), FPersonnels(APersonnels), FLieux(ALieux)
{
  TriDatePlace = DeclarerIndex(false, {"DateReport", "PlaceReport"});
  TriLieuDossier = DeclarerIndex(false, {"NumeroLieuDossier"});
  TriPersonnelSurveillant = DeclarerIndex(false, {"NumeroPersonnelSurveillant"});
  TriProfesseurSurveillant = DeclarerIndex(false, {"NumeroProfesseurSurveillant"});
}

void TXiReportPunition_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroLieuDossier", FLieux, true);
  DeclarerReference("NumeroPersonnelSurveillant", FPersonnels, true);
  DeclarerReference("NumeroProfesseurSurveillant", FProfesseurs, true);
}

std::vector<uint32_t> TXiReportPunition_Base::ReportsDuLieu(uint32_t ALieu) const
{
  TypeReportPunition clef;
  clef.NumeroLieuDossier = ALieu;
  return TriLieuDossier->ListeNumerosCle(clef);
}

std::vector<uint32_t> TXiReportPunition_Base::ReportsDuPersonnelSurveillant(uint32_t APersonnel) const
{
  TypeReportPunition clef;
  clef.NumeroPersonnelSurveillant = APersonnel;
  return TriPersonnelSurveillant->ListeNumerosCle(clef);
}

std::vector<uint32_t> TXiReportPunition_Base::ReportsDuProfesseurSurveillant(uint32_t AProfesseur) const
{
  TypeReportPunition clef;
  clef.NumeroProfesseurSurveillant = AProfesseur;
  return TriProfesseurSurveillant->ListeNumerosCle(clef);
}

TDateTime TXiReportPunition::DateDuReport(uint32_t ANumero) const
{
  const TypeReportPunition* r = EnregistrementType(ANumero);
  return r ? r->DateReport : TDateTime();
}

} // namespace kol
