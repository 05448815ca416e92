#pragma once
// The teachers concerned by an absence of a group, a class or a class part.
#include "data/tables/TableBri.h"

namespace kol {

class TXiAbsenceRessource;
class TXiProfesseur;

// Options for walking the resources related to an absent resource.
KOL_ENUMERATION(TypeOptionParcoursAbsenceRessource, uint8_t, (opaAvecClasseMere)(opaAvecComposantes))
using TypeOptionsParcoursAbsenceRessource = TEnsemble<TypeOptionParcoursAbsenceRessource>;

struct TypeRelationAbsenceRessourceProf {
  uint32_t Ident = 0;
  uint32_t NumeroAbsenceRessource = 0;
  uint32_t NumeroProf = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationAbsenceRessourceProf, (Ident)(NumeroAbsenceRessource)(NumeroProf))
KOL_TABLE_BRI_EXTERNE(TypeRelationAbsenceRessourceProf)

class TXiRelationAbsenceRessourceProf_Base : public TXiBri<TypeRelationAbsenceRessourceProf> {
  KOL_CLASSE(TXiRelationAbsenceRessourceProf_Base, TXiClientServeur_)
  TXiRelationAbsenceRessourceProf_Base(TXiAbsenceRessource* AAbsences, TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeRelationAbsenceRessourceProf>* TriAbsenceProf;
  TIndexComparaison<TypeRelationAbsenceRessourceProf>* TriProfAbsence;

protected:
  TXiAbsenceRessource* FAbsences;
  TXiProfesseur* FProfesseurs;
};

class TXiRelationAbsenceRessourceProf : public TXiRelationAbsenceRessourceProf_Base {
  KOL_CLASSE(TXiRelationAbsenceRessourceProf, TXiRelationAbsenceRessourceProf_Base)
  using TXiRelationAbsenceRessourceProf_Base::TXiRelationAbsenceRessourceProf_Base;
  // 0 when none.
  uint32_t NumeroRelation(uint32_t AAbsence, uint32_t AProfesseur) const;
  std::vector<uint32_t> RelationsDeLAbsence(uint32_t AAbsence) const;      // by teacher
  std::vector<uint32_t> RelationsDuProfesseur(uint32_t AProfesseur) const; // by absence
  // The teachers of the absence of a group, a class or a class part, by teacher number; none for other kinds.
  // Raises EExceptionArticleInexistant when the number is no absence.
  void ProfesseursDeLAbsence(uint32_t AAbsence, std::vector<uint32_t>& AProfesseurs) const;
};

} // namespace kol
