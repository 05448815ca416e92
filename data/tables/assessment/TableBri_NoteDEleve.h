#pragma once
// The pupils' marks: one article per assignment and pupil, the mark as a mark word (a number, or absent, exempted,
// not marked...). Mark entry, averages and report cards read and write it.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_Note.h"
#include <vector>

namespace kol {

class TXiDevoir;
class TXiEleve;

struct TypeNoteDEleve {
  uint32_t Ident = 0;
  TypeNote Note = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroDevoir = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNoteDEleve, (Ident)(Note)(NumeroEleve)(NumeroDevoir))
KOL_TABLE_BRI_EXTERNE(TypeNoteDEleve)

class TXiNoteDEleve_Base : public TXiBri<TypeNoteDEleve> {
  KOL_CLASSE(TXiNoteDEleve_Base, TXiClientServeur_)
  TXiNoteDEleve_Base(TXiDevoir* ADevoirs, TXiEleve* AEleves);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeNoteDEleve>* TriDevoirEleve;
  TIndexComparaison<TypeNoteDEleve>* TriEleveDevoir;

protected:
  TXiDevoir* FDevoirs;
  TXiEleve* FEleves;
};

// Every mark counts whatever its value, except where said. Dates are the assignments' DateDevoir.
class TXiNoteDEleve : public TXiNoteDEleve_Base {
  KOL_CLASSE(TXiNoteDEleve, TXiNoteDEleve_Base)
  using TXiNoteDEleve_Base::TXiNoteDEleve_Base;

  // 0 when the pupil has no mark in the assignment.
  uint32_t NumeroNote(uint32_t ADevoir, uint32_t AEleve) const;
  // By pupil number.
  std::vector<uint32_t> NotesDuDevoir(uint32_t ADevoir) const;
  // By assignment number.
  std::vector<uint32_t> NotesDeLEleve(uint32_t AEleve) const;
  std::vector<uint32_t> ElevesNotesDuDevoir(uint32_t ADevoir) const;
  std::vector<uint32_t> DevoirsDeLEleve(uint32_t AEleve) const;

  // The latest date of the pupil's assignments not after ADate; 0 when none.
  TDateTime DateDernierDevoirJusquA(uint32_t AEleve, TDateTime ADate) const;
  // The latest strictly after ADate, the assignments where the pupil was absent left out.
  TDateTime DateDernierDevoirPresentApres(uint32_t AEleve, TDateTime ADate) const;
  // The latest within [ADebut, AFin]; an assignment that is gone raises the article-missing exception.
  TDateTime DateDernierDevoirEntre(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;
  // The pupil's marks whose assignment falls within [ADebut, AFin]; none when AFin is not after 0.
  std::vector<uint32_t> NotesDeLElevePourDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const;

private:
  // AAction(mark) on each of the pupil's marks, in assignment order.
  template <class F>
  void PourChaqueNoteDeLEleve(uint32_t AEleve, F AAction) const;
};

} // namespace kol
