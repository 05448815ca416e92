#pragma once
// The course contents and homework of a progression's folders, in order.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreElementCDT.h"
#include <vector>

namespace kol {

class TXiContenuDeCours;
class TXiDossierProgression;
class TXiTravailAFaire;

struct TypeRelationDossierProgressionElement {
  uint32_t Ident = 0;
  uint32_t NumeroDossierProgression = 0;
  TypeGenreElementCDT GenreElementCDT = TypeGenreElementCDT::tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0; // in the table of GenreElementCDT's kind
  int32_t Ordre = 0;
  bool EstPublic = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationDossierProgressionElement,
                           (Ident)(NumeroDossierProgression)(GenreElementCDT)(NumeroElementCDT)(Ordre)(EstPublic))
KOL_TABLE_BRI_EXTERNE(TypeRelationDossierProgressionElement)

class TXiRelationDossierProgressionElement_Base : public TXiBri<TypeRelationDossierProgressionElement> {
  KOL_CLASSE(TXiRelationDossierProgressionElement_Base, TXiClientServeur_)
  TXiRelationDossierProgressionElement_Base(TXiContenuDeCours* AContenus, TXiDossierProgression* ADossiers,
                                            TXiTravailAFaire* ATravaux);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeRelationDossierProgressionElement>* TriDossierElement;
  TIndexComparaison<TypeRelationDossierProgressionElement>* TriDossierOrdre;
  TIndexComparaison<TypeRelationDossierProgressionElement>* TriElement;

  // 0 when none.
  uint32_t ChercherElementDossier(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement);
  uint32_t PremiereRelationDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);
  std::vector<uint32_t> RelationsDeLElementDossier(uint32_t AElement, TypeGenreElementCDT AGenre);
  // By rank.
  std::vector<uint32_t> RelationsDuDossier(uint32_t ADossier);
  std::vector<uint32_t> RelationsDuDossierAPartirDe(uint32_t ADossier, int32_t AOrdre);
  int32_t DernierOrdre(uint32_t ADossier);

  // 0 (False) when not live.
  int32_t OrdreDeLaRelation(uint32_t ANumero) const;
  uint32_t ElementDeLaRelation(uint32_t ANumero) const;
  TypeGenreElementCDT GenreDeLaRelation(uint32_t ANumero) const;
  uint32_t DossierDeLaRelation(uint32_t ANumero) const;
  bool EstContenu(uint32_t ANumero) const;
  bool EstTravail(uint32_t ANumero) const;

  // Element numbers of that kind, by rank or in the given order.
  std::vector<uint32_t> ContenusDuDossier(uint32_t ADossier);
  std::vector<uint32_t> TravauxDuDossier(uint32_t ADossier);
  std::vector<uint32_t> ContenusDesRelations(const std::vector<uint32_t>& ARelations) const;
  std::vector<uint32_t> TravauxDesRelations(const std::vector<uint32_t>& ARelations) const;

  // Through the element's first relation; 0 when none.
  uint32_t DossierDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);
  uint32_t ProgressionDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);

protected:
  TXiContenuDeCours* FContenus;
  TXiDossierProgression* FDossiers;
  TXiTravailAFaire* FTravaux;

private:
  std::vector<uint32_t> ElementsDuDossier(uint32_t ADossier, TypeGenreElementCDT AGenre);
  std::vector<uint32_t> ElementsDesRelations(const std::vector<uint32_t>& ARelations, TypeGenreElementCDT AGenre) const;
};

class TXiRelationDossierProgressionElement : public TXiRelationDossierProgressionElement_Base {
  KOL_CLASSE(TXiRelationDossierProgressionElement, TXiRelationDossierProgressionElement_Base)
  using TXiRelationDossierProgressionElement_Base::TXiRelationDossierProgressionElement_Base;
};

} // namespace kol
