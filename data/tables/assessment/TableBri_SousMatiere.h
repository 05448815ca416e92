#pragma once
// The sub-subjects: named parts of a subject (the oral and the written part of a language) under which teaching
// services are split.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiMatiere;

struct TypeSousMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroMatiereMere = 0;
  QString Libelle; // unique within the subject
};
KOL_DECRIRE_ENREGISTREMENT(TypeSousMatiere, (Ident)(NumeroMatiereMere)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeSousMatiere)

class TXiSousMatiere_Base : public TXiBri<TypeSousMatiere> {
  KOL_CLASSE(TXiSousMatiere_Base, TXiClientServeur_)
  explicit TXiSousMatiere_Base(TXiMatiere* AMatieres);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeSousMatiere>* TriMatiereLibelle;
  TIndexComparaison<TypeSousMatiere>* TriLibelle;

protected:
  TXiMatiere* FMatieres;
};

class TXiSousMatiere : public TXiSousMatiere_Base {
  KOL_CLASSE(TXiSousMatiere, TXiSousMatiere_Base)
  using TXiSousMatiere_Base::TXiSousMatiere_Base;

  // 0 when the subject has no sub-subject of exactly that label.
  uint32_t NumeroParMatiereEtLibelle(uint32_t AMatiere, const QString& ALibelle) const;
  // With AApproche, the label's accent-free form finds the place, and the sub-subject there must belong to the
  // subject and carry the label ignoring case, accents and the blanks at both ends; 0 otherwise.
  uint32_t NumeroParMatiereEtLibelleApproche(uint32_t AMatiere, const QString& ALibelle, bool AApproche) const;
  // By label.
  std::vector<uint32_t> SousMatieresDeLaMatiere(uint32_t AMatiere) const;
  // 0 (or empty) when ANumero is not live.
  uint32_t MatiereMereDe(uint32_t ANumero) const;
  QString LibelleDe(uint32_t ANumero) const;
};

} // namespace kol
