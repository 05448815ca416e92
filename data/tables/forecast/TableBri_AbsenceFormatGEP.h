#pragma once
// Pupils' absences and lateness in the ministry's format: one article per absence period or per lateness count; the
// reason is an absence reason or a lateness reason after the kind.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreAbsence.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiMotifAbsenceEleve;
class TXiMotifRetard;

struct TypeAbsenceFormatGEP {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMotif = 0; // 0: none
  TDateTime DateHeureDebut;
  TDateTime DateHeureFin;
  TypeGenreAbsence Genre = TypeGenreAbsence::T_Absence;
  float DjAjustees = 0;
  uint32_t NbRetards = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeAbsenceFormatGEP, (Ident)(NumeroEleve)(NumeroMotif)(DateHeureDebut)(DateHeureFin)(Genre)(DjAjustees)(NbRetards))
KOL_TABLE_BRI_EXTERNE(TypeAbsenceFormatGEP)

class TXiAbsenceFormatGEP_Base : public TXiBri<TypeAbsenceFormatGEP> {
  KOL_CLASSE(TXiAbsenceFormatGEP_Base, TXiClientServeur_)
  TXiAbsenceFormatGEP_Base(TXiEleve* AEleves, TXiMotifAbsenceEleve* AMotifsAbsence, TXiMotifRetard* AMotifsRetard);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeAbsenceFormatGEP>* TriGenreEleveDebut;
  TIndexComparaison<TypeAbsenceFormatGEP>* TriGenreEleveFin;
  TIndexComparaison<TypeAbsenceFormatGEP>* TriMotif;
  TIndexComparaison<TypeAbsenceFormatGEP>* TriEleve;
  TIndexComparaison<TypeAbsenceFormatGEP>* TriGenreMotif;

protected:
  TXiEleve* FEleves;
  TXiMotifAbsenceEleve* FMotifsAbsence;
  TXiMotifRetard* FMotifsRetard;
};

class TXiAbsenceFormatGEP : public TXiAbsenceFormatGEP_Base {
  KOL_CLASSE(TXiAbsenceFormatGEP, TXiAbsenceFormatGEP_Base)
  using TXiAbsenceFormatGEP_Base::TXiAbsenceFormatGEP_Base;
  std::vector<uint32_t> AbsencesDeLEleve(uint32_t AEleve) const;
  // The articles of that reason number and that kind only.
  std::vector<uint32_t> AbsencesDuMotif(uint32_t AMotif, TypeGenreAbsence AGenre) const;
  int32_t NombreDAbsences() const;
  int32_t NombreDeRetards() const;
};

} // namespace kol
