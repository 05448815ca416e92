#include "data/tables/assessment/TableBri_RelationDocumentJointTAF.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_DocumentJoint.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationDocumentJointTAF)

using enum TypeGenreElementCDT;

TXiRelationDocumentJointTAF_Base::TXiRelationDocumentJointTAF_Base(TXiContenuDeCours*, TXiTravailAFaire*,
                                                                   TXiDocumentJoint* ADocuments)
    : FDocuments(ADocuments)
{
  TriDocumentElement = DeclarerIndex(true, {"NumeroDocumentJoint", "GenreElementCDT", "NumeroElementCDT"});
  TriElement = DeclarerIndex(false, {"GenreElementCDT", "NumeroElementCDT"});
}

void TXiRelationDocumentJointTAF_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDocumentJoint", FDocuments, false);
  DeclarerReferenceParGenre<TypeGenreElementCDT>(false, false, "GenreElementCDT", "NumeroElementCDT");
}

uint32_t TXiRelationDocumentJointTAF::ChercherRelation(uint32_t ADocument, TypeGenreElementCDT AGenre,
                                                       uint32_t AElement)
{
  TypeRelationDocumentJointTAF clef;
  clef.NumeroDocumentJoint = ADocument;
  clef.GenreElementCDT = AGenre;
  clef.NumeroElementCDT = AElement;
  return TriDocumentElement->Chercher(clef, 3);
}

std::vector<uint32_t> TXiRelationDocumentJointTAF::RelationsDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre)
{
  TypeRelationDocumentJointTAF clef;
  clef.GenreElementCDT = AGenre;
  clef.NumeroElementCDT = AElement;
  return TriElement->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiRelationDocumentJointTAF::RelationsDuTravailAFaire(uint32_t AElement)
{
  return RelationsDeLElement(AElement, tGECDT_TravailAFaire);
}
std::vector<uint32_t> TXiRelationDocumentJointTAF::RelationsDuContenuDeCours(uint32_t AElement)
{
  return RelationsDeLElement(AElement, tGECDT_ContenuDeCours);
}
int32_t TXiRelationDocumentJointTAF::NombreRelationsDuTravailAFaire(uint32_t AElement)
{
  return int32_t(RelationsDuTravailAFaire(AElement).size());
}
int32_t TXiRelationDocumentJointTAF::NombreRelationsDuContenuDeCours(uint32_t AElement)
{
  return int32_t(RelationsDuContenuDeCours(AElement).size());
}

std::vector<uint32_t> TXiRelationDocumentJointTAF::RelationsDuDocument(uint32_t ADocument)
{
  return ListeNumerosChamp(TriDocumentElement, &TypeRelationDocumentJointTAF::NumeroDocumentJoint, ADocument);
}
int32_t TXiRelationDocumentJointTAF::NombreRelationsDuDocument(uint32_t ADocument)
{
  return int32_t(RelationsDuDocument(ADocument).size());
}

uint32_t TXiRelationDocumentJointTAF::DocumentDeLaRelation(uint32_t ARelation) const
{
  const TypeRelationDocumentJointTAF* r = EnregistrementType(ARelation);
  return r ? r->NumeroDocumentJoint : 0;
}

namespace relationdocumentjointtaf {
enum class TypeTri : uint8_t { Tous, Fichiers, Liens };

std::vector<uint32_t> DocumentsTries(TXiRelationDocumentJointTAF& ATable, TXiDocumentJoint* ADocuments,
                                     uint32_t AElement, TypeGenreElementCDT AGenre,
                                     relationdocumentjointtaf::TypeTri ATri)
{
  using enum relationdocumentjointtaf::TypeTri;
  std::vector<uint32_t> r;
  for (const uint32_t n : ATable.RelationsDeLElement(AElement, AGenre)) {
    const uint32_t d = ATable.DocumentDeLaRelation(n);
    if (d == 0 || std::find(r.begin(), r.end(), d) != r.end()) continue;
    if (ATri == Fichiers && !(ADocuments && ADocuments->DocumentEstFichier(d))) continue;
    if (ATri == Liens && !(ADocuments && ADocuments->DocumentEstURL(d))) continue;
    r.push_back(d);
  }
  return r;
}

} // namespace relationdocumentjointtaf

std::vector<uint32_t> TXiRelationDocumentJointTAF::DocumentsDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre)
{
  return relationdocumentjointtaf::DocumentsTries(*this, FDocuments, AElement, AGenre,
                                                  relationdocumentjointtaf::TypeTri::Tous);
}
std::vector<uint32_t> TXiRelationDocumentJointTAF::DocumentsDuTravailAFaire(uint32_t AElement)
{
  return DocumentsDeLElement(AElement, tGECDT_TravailAFaire);
}
std::vector<uint32_t> TXiRelationDocumentJointTAF::FichiersDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre)
{
  return relationdocumentjointtaf::DocumentsTries(*this, FDocuments, AElement, AGenre,
                                                  relationdocumentjointtaf::TypeTri::Fichiers);
}
std::vector<uint32_t> TXiRelationDocumentJointTAF::FichiersDuTravailAFaire(uint32_t AElement)
{
  return FichiersDeLElement(AElement, tGECDT_TravailAFaire);
}
std::vector<uint32_t> TXiRelationDocumentJointTAF::LiensDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre)
{
  return relationdocumentjointtaf::DocumentsTries(*this, FDocuments, AElement, AGenre,
                                                  relationdocumentjointtaf::TypeTri::Liens);
}
std::vector<uint32_t> TXiRelationDocumentJointTAF::LiensDuTravailAFaire(uint32_t AElement)
{
  return LiensDeLElement(AElement, tGECDT_TravailAFaire);
}

} // namespace kol
