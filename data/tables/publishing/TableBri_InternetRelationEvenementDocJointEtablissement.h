#pragma once
// The school documents attached to agenda events.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiDocJointEtablissement;
class TXiInternetEvenement;

struct TypeInternetRelationEvenementDocJointEtablissement {
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEtablissement = 0;
  uint32_t NumeroInternetEvenement = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInternetRelationEvenementDocJointEtablissement,
                           (Ident)(NumeroDocJointEtablissement)(NumeroInternetEvenement))
KOL_TABLE_BRI_EXTERNE(TypeInternetRelationEvenementDocJointEtablissement)

class TXiInternetRelationEvenementDocJointEtablissement_Base
    : public TXiBri<TypeInternetRelationEvenementDocJointEtablissement> {
  KOL_CLASSE(TXiInternetRelationEvenementDocJointEtablissement_Base, TXiClientServeur_)
  TXiInternetRelationEvenementDocJointEtablissement_Base(TXiDocJointEtablissement* ADocuments,
                                                         TXiInternetEvenement* AEvenements);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeInternetRelationEvenementDocJointEtablissement>* TriDocumentEvenement;
  TIndexComparaison<TypeInternetRelationEvenementDocJointEtablissement>* TriEvenementDocument;
  TIndexComparaison<TypeInternetRelationEvenementDocJointEtablissement>* TriEvenement;

protected:
  TXiDocJointEtablissement* FDocuments;
  TXiInternetEvenement* FEvenements;
};

class TXiInternetRelationEvenementDocJointEtablissement
    : public TXiInternetRelationEvenementDocJointEtablissement_Base {
  KOL_CLASSE(TXiInternetRelationEvenementDocJointEtablissement, TXiInternetRelationEvenementDocJointEtablissement_Base)
  using TXiInternetRelationEvenementDocJointEtablissement_Base::TXiInternetRelationEvenementDocJointEtablissement_Base;
  std::vector<uint32_t> RelationsDuDocument(uint32_t ANumeroDocument) const;
  std::vector<uint32_t> RelationsDeLEvenement(uint32_t ANumeroEvenement) const;
};

} // namespace kol
