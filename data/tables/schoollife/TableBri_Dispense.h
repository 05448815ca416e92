#pragma once
// The exemptions of pupils from a subject between two dates (a medical exemption from physical education ...).
#include "data/tables/TableBri.h"

namespace kol {

class TXiEleve;
class TXiMatiere;

struct TypeDispense {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;   // never 0
  uint32_t NumeroMatiere = 0; // never 0
  TDateTime DateDebut;
  TDateTime DateFin;
  QString Commentaire;
};
KOL_DECRIRE_ENREGISTREMENT(TypeDispense, (Ident)(NumeroEleve)(NumeroMatiere)(DateDebut)(DateFin)(Commentaire))
KOL_TABLE_BRI_EXTERNE(TypeDispense)

class TXiDispense_Base : public TXiBri<TypeDispense> {
  KOL_CLASSE(TXiDispense_Base, TXiClientServeur_)
  TXiDispense_Base(TXiEleve* AEleves, TXiMatiere* AMatieres);
  void DeclarerReferencements() override;
  // By subject, then first day, then last day.
  std::vector<uint32_t> DispensesDeLEleve(uint32_t AEleve) const;

  TIndexComparaison<TypeDispense>* TriEleveMatiereDates;
  TIndexComparaison<TypeDispense>* TriMatiere;

protected:
  TXiEleve* FEleves;
  TXiMatiere* FMatieres;
};

class TXiDispense : public TXiDispense_Base {
  KOL_CLASSE(TXiDispense, TXiDispense_Base)
  using TXiDispense_Base::TXiDispense_Base;
  std::vector<uint32_t> DispensesDeLaMatiere(uint32_t AMatiere) const;
  // Empty when the number is no exemption.
  void LireCommentaire(uint32_t ANumero, QString& ACommentaire) const;
};

} // namespace kol
