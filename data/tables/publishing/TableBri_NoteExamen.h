#pragma once
// The pupils' national-exam marks, one per subject group, with the marking period each was taken from.
#include "data/tables/TableBri.h"

namespace kol {

class TXiEleve;
class TXiMetaMatiere;
class TXiPeriodeNotation;

struct TypeNoteExamen {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroPeriodeNotation = 0; // 0: none
  uint16_t Note = 0;                  // stored and passed on as given
};
KOL_DECRIRE_ENREGISTREMENT(TypeNoteExamen, (Ident)(NumeroEleve)(NumeroMetaMatiere)(NumeroPeriodeNotation)(Note))
KOL_TABLE_BRI_EXTERNE(TypeNoteExamen)

class TXiNoteExamen_Base : public TXiBri<TypeNoteExamen> {
  KOL_CLASSE(TXiNoteExamen_Base, TXiClientServeur_)
  TXiNoteExamen_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres, TXiPeriodeNotation* APeriodes);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeNoteExamen>* TriEleveMetaMatiere;
  TIndexComparaison<TypeNoteExamen>* TriMetaMatiere;
  TIndexComparaison<TypeNoteExamen>* TriPeriode;

private:
  TXiEleve* FEleves;
  TXiMetaMatiere* FMetaMatieres;
  TXiPeriodeNotation* FPeriodes;
};

class TXiNoteExamen : public TXiNoteExamen_Base {
  KOL_CLASSE(TXiNoteExamen, TXiNoteExamen_Base)
  using TXiNoteExamen_Base::TXiNoteExamen_Base;
};

} // namespace kol
