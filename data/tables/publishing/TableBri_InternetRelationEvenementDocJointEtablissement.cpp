#include "data/tables/publishing/TableBri_InternetRelationEvenementDocJointEtablissement.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/publishing/TableBri_DocJointEtablissement.h"
#include "data/tables/publishing/TableBri_InternetEvenement.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInternetRelationEvenementDocJointEtablissement)

TXiInternetRelationEvenementDocJointEtablissement_Base::TXiInternetRelationEvenementDocJointEtablissement_Base(
    TXiDocJointEtablissement* ADocuments, TXiInternetEvenement* AEvenements)
    : FDocuments(ADocuments), FEvenements(AEvenements)
{
  TriDocumentEvenement = DeclarerIndex(false, {"NumeroDocJointEtablissement", "NumeroInternetEvenement"});
  TriEvenementDocument = DeclarerIndex(false, {"NumeroInternetEvenement", "NumeroDocJointEtablissement"});
  TriEvenement = DeclarerIndex(false, {"NumeroInternetEvenement"});
}

void TXiInternetRelationEvenementDocJointEtablissement_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDocJointEtablissement", FDocuments, false);
  DeclarerReference("NumeroInternetEvenement", FEvenements, false);
}

std::vector<uint32_t>
TXiInternetRelationEvenementDocJointEtablissement::RelationsDuDocument(uint32_t ANumeroDocument) const
{
  return ListeNumerosChamp(TriDocumentEvenement,
                           &TypeInternetRelationEvenementDocJointEtablissement::NumeroDocJointEtablissement,
                           ANumeroDocument);
}

std::vector<uint32_t>
TXiInternetRelationEvenementDocJointEtablissement::RelationsDeLEvenement(uint32_t ANumeroEvenement) const
{
  return ListeNumerosChamp(TriEvenement, &TypeInternetRelationEvenementDocJointEtablissement::NumeroInternetEvenement,
                           ANumeroEvenement);
}

} // namespace kol
