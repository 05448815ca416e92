#pragma once
// The postponements of punishment executions: a day and a place of the grid, a room, supervisors and whether it
// was held. The executions moved there point to it.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_EtatPunition.h"

namespace kol {

class TXiPersonnel;
class TXiProfesseur;

struct TypeReportPunition {
  uint32_t Ident = 0;
  TDateTime DateReport;
  uint32_t PlaceReport = 0;
  uint32_t NumeroLieuDossier = 0; // the room, a place of the pupil-file vocabulary
  uint32_t NumeroPersonnelSurveillant = 0;
  uint32_t NumeroProfesseurSurveillant = 0;
  TypeEtatPunition Etat = TypeEtatPunition::EP_NonDetermine;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeReportPunition,
    (Ident)(DateReport)(PlaceReport)(NumeroLieuDossier)(NumeroPersonnelSurveillant)(NumeroProfesseurSurveillant)(Etat))
KOL_TABLE_BRI_EXTERNE(TypeReportPunition)

class TXiReportPunition_Base : public TXiBri<TypeReportPunition> {
  KOL_CLASSE(TXiReportPunition_Base, TXiClientServeur_)
  TXiReportPunition_Base(TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ReportsDuLieu(uint32_t ALieu) const;
  std::vector<uint32_t> ReportsDuPersonnelSurveillant(uint32_t APersonnel) const;
  std::vector<uint32_t> ReportsDuProfesseurSurveillant(uint32_t AProfesseur) const;

  TIndexComparaison<TypeReportPunition>* TriDatePlace;
  TIndexComparaison<TypeReportPunition>* TriLieuDossier;
  TIndexComparaison<TypeReportPunition>* TriPersonnelSurveillant;
  TIndexComparaison<TypeReportPunition>* TriProfesseurSurveillant;

protected:
  TXiProfesseur* FProfesseurs;
  TXiPersonnel* FPersonnels;
};

class TXiReportPunition : public TXiReportPunition_Base {
  KOL_CLASSE(TXiReportPunition, TXiReportPunition_Base)
  using TXiReportPunition_Base::TXiReportPunition_Base;
  // 0 (30 December 1899) when the number is no postponement.
  TDateTime DateDuReport(uint32_t ANumero) const;
};

} // namespace kol
