#pragma once
// The internship offers of companies: how many places, of which type, on which subject.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiEntreprise;
class TXiSujetDeStage;
class TXiTypeDeStage;

struct TypeOffreDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroTypeDeStage = 0;
  uint32_t NumeroSujetDeStage = 0;
  QString SujetDetaille;
  QString Commentaire;
  int32_t Nombre = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeOffreDeStage,
                           (Ident)(NumeroEntreprise)(NumeroTypeDeStage)(NumeroSujetDeStage)(SujetDetaille)(Commentaire)(Nombre))
KOL_TABLE_BRI_EXTERNE(TypeOffreDeStage)

class TXiOffreDeStage_Base : public TXiBri<TypeOffreDeStage> {
  KOL_CLASSE(TXiOffreDeStage_Base, TXiClientServeur_)
  TXiOffreDeStage_Base(TXiEntreprise* AEntreprises, TXiTypeDeStage* ATypes, TXiSujetDeStage* ASujets);
  void DeclarerReferencements() override;
  // By company number, then article number.
  std::vector<uint32_t> OffresDuType(uint32_t AType) const;

  TIndexComparaison<TypeOffreDeStage>* TriEntrepriseType;
  TIndexComparaison<TypeOffreDeStage>* TriTypeEntreprise;
  TIndexComparaison<TypeOffreDeStage>* TriSujet;

protected:
  TXiEntreprise* FEntreprises;
  TXiTypeDeStage* FTypes;
  TXiSujetDeStage* FSujets;
};

class TXiOffreDeStage : public TXiOffreDeStage_Base {
  KOL_CLASSE(TXiOffreDeStage, TXiOffreDeStage_Base)
  using TXiOffreDeStage_Base::TXiOffreDeStage_Base;
  // By type number, then article number.
  std::vector<uint32_t> OffresDeLEntreprise(uint32_t AEntreprise) const;
  // By article number.
  std::vector<uint32_t> OffresDuSujet(uint32_t ASujet) const;
};

} // namespace kol
