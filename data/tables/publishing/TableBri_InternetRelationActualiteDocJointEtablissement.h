#pragma once
// The school documents attached to news items.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiDocJointEtablissement;
class TXiInternetInfosDiverses;

struct TypeInternetRelationActualiteDocJointEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEtablissement = 0;
  uint32_t NumeroInternetActualite = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInternetRelationActualiteDocJointEtablissement,
                           (Ident)(NumeroDocJointEtablissement)(NumeroInternetActualite))
KOL_TABLE_BRI_EXTERNE(TypeInternetRelationActualiteDocJointEtablissement)

class TXiInternetRelationActualiteDocJointEtablissement_Base
    : public TXiBri<TypeInternetRelationActualiteDocJointEtablissement> {
  KOL_CLASSE(TXiInternetRelationActualiteDocJointEtablissement_Base, TXiClientServeur_)
  TXiInternetRelationActualiteDocJointEtablissement_Base(TXiDocJointEtablissement* ADocuments,
                                                         TXiInternetInfosDiverses* AActualites);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeInternetRelationActualiteDocJointEtablissement>* TriDocumentActualite;
  TIndexComparaison<TypeInternetRelationActualiteDocJointEtablissement>* TriActualiteDocument;
  TIndexComparaison<TypeInternetRelationActualiteDocJointEtablissement>* TriActualite;

protected:
  TXiDocJointEtablissement* FDocuments;
  TXiInternetInfosDiverses* FActualites;
};

class TXiInternetRelationActualiteDocJointEtablissement
    : public TXiInternetRelationActualiteDocJointEtablissement_Base {
  KOL_CLASSE(TXiInternetRelationActualiteDocJointEtablissement, TXiInternetRelationActualiteDocJointEtablissement_Base)
  using TXiInternetRelationActualiteDocJointEtablissement_Base::TXiInternetRelationActualiteDocJointEtablissement_Base;
  std::vector<uint32_t> RelationsDuDocument(uint32_t ANumeroDocument) const;
  std::vector<uint32_t> RelationsDeLActualite(uint32_t ANumeroActualite) const;
  // The documents (their numbers) attached to the item.
  std::vector<uint32_t> DocumentsDeLActualite(uint32_t ANumeroActualite) const;
};

} // namespace kol
