#pragma once
// Documents attached to the elements of the teachers' workbook: a course content or a homework.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreElementCDT.h"
#include <vector>

namespace kol {

class TXiContenuDeCours;
class TXiDocumentJoint;
class TXiTravailAFaire;

struct TypeRelationDocumentJointTAF {
  uint32_t Ident = 0;
  uint32_t NumeroDocumentJoint = 0;
  TypeGenreElementCDT GenreElementCDT = TypeGenreElementCDT::tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0; // in the table of its kind
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationDocumentJointTAF,
                           (Ident)(NumeroDocumentJoint)(GenreElementCDT)(NumeroElementCDT))
KOL_TABLE_BRI_EXTERNE(TypeRelationDocumentJointTAF)

class TXiRelationDocumentJointTAF_Base : public TXiBri<TypeRelationDocumentJointTAF> {
  KOL_CLASSE(TXiRelationDocumentJointTAF_Base, TXiClientServeur_)
  // The tables of the kinds are reached through the base's association of TypeGenreElementCDT.
  TXiRelationDocumentJointTAF_Base(TXiContenuDeCours* AContenus, TXiTravailAFaire* ATravaux,
                                   TXiDocumentJoint* ADocuments);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRelationDocumentJointTAF>* TriDocumentElement;
  TIndexComparaison<TypeRelationDocumentJointTAF>* TriElement;

protected:
  TXiDocumentJoint* FDocuments;
};

// Lists of documents hold distinct numbers in first-seen order.
class TXiRelationDocumentJointTAF : public TXiRelationDocumentJointTAF_Base {
  KOL_CLASSE(TXiRelationDocumentJointTAF, TXiRelationDocumentJointTAF_Base)
  using TXiRelationDocumentJointTAF_Base::TXiRelationDocumentJointTAF_Base;

  // 0 when none.
  uint32_t ChercherRelation(uint32_t ADocument, TypeGenreElementCDT AGenre, uint32_t AElement);
  std::vector<uint32_t> RelationsDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);
  std::vector<uint32_t> RelationsDuTravailAFaire(uint32_t AElement);
  std::vector<uint32_t> RelationsDuContenuDeCours(uint32_t AElement);
  int32_t NombreRelationsDuTravailAFaire(uint32_t AElement);
  int32_t NombreRelationsDuContenuDeCours(uint32_t AElement);
  std::vector<uint32_t> RelationsDuDocument(uint32_t ADocument);
  int32_t NombreRelationsDuDocument(uint32_t ADocument);
  // 0 when ARelation is not live.
  uint32_t DocumentDeLaRelation(uint32_t ARelation) const;
  std::vector<uint32_t> DocumentsDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);
  std::vector<uint32_t> DocumentsDuTravailAFaire(uint32_t AElement);
  // Only documents that exist and are files (links).
  std::vector<uint32_t> FichiersDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);
  std::vector<uint32_t> FichiersDuTravailAFaire(uint32_t AElement);
  std::vector<uint32_t> LiensDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);
  std::vector<uint32_t> LiensDuTravailAFaire(uint32_t AElement);
};

} // namespace kol
