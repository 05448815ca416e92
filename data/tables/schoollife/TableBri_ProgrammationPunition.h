#pragma once
// The executions scheduled for a punishment: a day and a place of the grid, a duration, a room, supervisors, the day
// it was served and whether it was; an execution moved to a postponement names it.
#include "core/serial/Duree.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_EtatPunition.h"

namespace kol {

class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;
class TXiPunition;
class TXiReportPunition;

struct TypeProgrammationPunition {
  uint32_t Ident = 0;
  uint32_t NumeroPunition = 0; // never 0
  TDateTime DateExecution;
  uint32_t PlaceExecution = 0;
  TypeDuree DureeExecution;
  uint32_t NumeroLieuDossier = 0; // the room
  uint32_t NumeroPersonnelSurveillant = 0;
  uint32_t NumeroProfesseurSurveillant = 0;
  TDateTime DateRealisation;
  TypeEtatPunition Etat = TypeEtatPunition::EP_NonDetermine;
  QString Commentaire;
  uint32_t NumeroReportPunition = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeProgrammationPunition,
    (Ident)(NumeroPunition)(DateExecution)(PlaceExecution)(DureeExecution)(NumeroLieuDossier)(NumeroPersonnelSurveillant)(NumeroProfesseurSurveillant)(DateRealisation)(Etat)(Commentaire)(NumeroReportPunition))
KOL_TABLE_BRI_EXTERNE(TypeProgrammationPunition)

class TXiProgrammationPunition_Base : public TXiBri<TypeProgrammationPunition> {
  KOL_CLASSE(TXiProgrammationPunition_Base, TXiClientServeur_)
  TXiProgrammationPunition_Base(TXiReportPunition* AReports, TXiPunition* APunitions, TXiProfesseur* AProfesseurs,
                                TXiPersonnel* APersonnels, TXiLieuDossier* ALieux);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ProgrammationsDeLaPunition(uint32_t APunition) const; // by execution date, then place
  std::vector<uint32_t> ProgrammationsDuLieu(uint32_t ALieu) const;
  std::vector<uint32_t> ProgrammationsDuPersonnelSurveillant(uint32_t APersonnel) const;
  std::vector<uint32_t> ProgrammationsDuProfesseurSurveillant(uint32_t AProfesseur) const;
  std::vector<uint32_t> ProgrammationsDuReport(uint32_t AReport) const;

  TIndexComparaison<TypeProgrammationPunition>* TriPunitionDatePlace;
  TIndexComparaison<TypeProgrammationPunition>* TriLieuDossier;
  TIndexComparaison<TypeProgrammationPunition>* TriPersonnelSurveillant;
  TIndexComparaison<TypeProgrammationPunition>* TriProfesseurSurveillant;
  TIndexComparaison<TypeProgrammationPunition>* TriReportPunition;

protected:
  TXiReportPunition* FReports;
  TXiPunition* FPunitions;
  TXiProfesseur* FProfesseurs;
  TXiPersonnel* FPersonnels;
  TXiLieuDossier* FLieux;
};

class TXiProgrammationPunition : public TXiProgrammationPunition_Base {
  KOL_CLASSE(TXiProgrammationPunition, TXiProgrammationPunition_Base)
  using TXiProgrammationPunition_Base::TXiProgrammationPunition_Base;
  // The only scheduling of the punishment, else 0; APlusieurs tells 0 for several from 0 for none.
  uint32_t ProgrammationUnique(uint32_t APunition, bool& APlusieurs) const;
  // Live and moved to a postponement.
  bool EstReportee(uint32_t ANumero) const;
};

} // namespace kol
