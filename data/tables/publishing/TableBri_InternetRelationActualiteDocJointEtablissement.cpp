#include "data/tables/publishing/TableBri_InternetRelationActualiteDocJointEtablissement.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/publishing/TableBri_DocJointEtablissement.h"
#include "data/tables/publishing/TableBri_InternetInfosDiverses.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInternetRelationActualiteDocJointEtablissement)

TXiInternetRelationActualiteDocJointEtablissement_Base::TXiInternetRelationActualiteDocJointEtablissement_Base(
    TXiDocJointEtablissement* ADocuments, TXiInternetInfosDiverses* AActualites)
    : FDocuments(ADocuments), FActualites(AActualites)
{
  TriDocumentActualite = DeclarerIndex(false, {"NumeroDocJointEtablissement", "NumeroInternetActualite"});
  TriActualiteDocument = DeclarerIndex(false, {"NumeroInternetActualite", "NumeroDocJointEtablissement"});
  TriActualite = DeclarerIndex(false, {"NumeroInternetActualite"});
}

void TXiInternetRelationActualiteDocJointEtablissement_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDocJointEtablissement", FDocuments, false);
  DeclarerReference("NumeroInternetActualite", FActualites, false);
}

std::vector<uint32_t>
TXiInternetRelationActualiteDocJointEtablissement::RelationsDuDocument(uint32_t ANumeroDocument) const
{
  return ListeNumerosChamp(TriDocumentActualite,
                           &TypeInternetRelationActualiteDocJointEtablissement::NumeroDocJointEtablissement,
                           ANumeroDocument);
}

std::vector<uint32_t>
TXiInternetRelationActualiteDocJointEtablissement::RelationsDeLActualite(uint32_t ANumeroActualite) const
{
  return ListeNumerosChamp(TriActualite, &TypeInternetRelationActualiteDocJointEtablissement::NumeroInternetActualite,
                           ANumeroActualite);
}

std::vector<uint32_t>
TXiInternetRelationActualiteDocJointEtablissement::DocumentsDeLActualite(uint32_t ANumeroActualite) const
{
  std::vector<uint32_t> documents;
  for (uint32_t n : ListeNumerosChamp(TriActualiteDocument,
                                      &TypeInternetRelationActualiteDocJointEtablissement::NumeroInternetActualite,
                                      ANumeroActualite))
    documents.push_back(EnregistrementType(n)->NumeroDocJointEtablissement);
  return documents;
}

} // namespace kol
