#pragma once
// The course contents and homework of a workbook entry, in order, with the progression element each was taken from.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreElementCDT.h"
#include <vector>

namespace kol {

class TXiCahierDeTexte;
class TXiContenuDeCours;
class TXiRelationDossierProgressionElement;
class TXiTravailAFaire;

struct TypeRelationCahierDeTexteElement {
  uint32_t Ident = 0;
  uint32_t NumeroCahierDeTexte = 0;
  TypeGenreElementCDT GenreElementCDT = TypeGenreElementCDT::tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0; // in the table of GenreElementCDT's kind
  int32_t Ordre = 0;
  uint32_t NumeroRelationDossierProgressionElement = 0; // 0: typed in directly
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationCahierDeTexteElement,
    (Ident)(NumeroCahierDeTexte)(GenreElementCDT)(NumeroElementCDT)(Ordre)(NumeroRelationDossierProgressionElement))
KOL_TABLE_BRI_EXTERNE(TypeRelationCahierDeTexteElement)

class TXiRelationCahierDeTexteElement_Base : public TXiBri<TypeRelationCahierDeTexteElement> {
  KOL_CLASSE(TXiRelationCahierDeTexteElement_Base, TXiClientServeur_)
  TXiRelationCahierDeTexteElement_Base(TXiCahierDeTexte* ACahiers, TXiContenuDeCours* AContenus,
                                       TXiRelationDossierProgressionElement* ARelationsDossier,
                                       TXiTravailAFaire* ATravaux);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeRelationCahierDeTexteElement>* TriCahierElement;
  TIndexComparaison<TypeRelationCahierDeTexteElement>* TriCahierGenreOrdre;
  TIndexComparaison<TypeRelationCahierDeTexteElement>* TriElement;
  TIndexComparaison<TypeRelationCahierDeTexteElement>* TriRelationDossier;

  // 0 when none.
  uint32_t ChercherElement(uint32_t ACahier, TypeGenreElementCDT AGenre, uint32_t AElement);
  // Course contents first, then homework, each by rank.
  std::vector<uint32_t> RelationsDuCahierDeTexte(uint32_t ACahier);
  std::vector<uint32_t> RelationsDuCahierDeTexteEtGenre(uint32_t ACahier, TypeGenreElementCDT AGenre);
  std::vector<uint32_t> RelationsDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);
  std::vector<uint32_t> RelationsDeLaRelationDossier(uint32_t ARelationDossier);

  // 0 when not live.
  int32_t OrdreDeLaRelation(uint32_t ANumero) const;
  uint32_t ElementDeLaRelation(uint32_t ANumero) const;
  uint32_t CahierDeTexteDeLaRelation(uint32_t ANumero) const;
  uint32_t RelationDossierDeLaRelation(uint32_t ANumero) const;

  uint32_t NombreElements(uint32_t ACahier);
  uint32_t NombreElementsDuGenre(uint32_t ACahier, TypeGenreElementCDT AGenre);
  bool AContenus(uint32_t ACahier);
  bool ATravaux(uint32_t ACahier);
  // The highest rank of that kind in the entry; -1 when it has none.
  int32_t DernierOrdre(uint32_t ACahier, TypeGenreElementCDT AGenre);

  // Element numbers by rank.
  void ElementsDuCahierDeTexte(uint32_t ACahier, TypeGenreElementCDT AGenre, std::vector<uint32_t>& ANumeros);
  uint32_t PremierContenu(uint32_t ACahier);
  std::vector<uint32_t> TravauxAApprendre(uint32_t ACahier);
  std::vector<uint32_t> TravauxAFaire(uint32_t ACahier);
  uint32_t NombreTravauxAApprendre(uint32_t ACahier);
  uint32_t NombreTravauxAFaire(uint32_t ACahier);

  // Through the element's first relation; 0 when none.
  uint32_t CahierDeTexteDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre);

  // Ascending, without repeats or zeros.
  std::vector<uint32_t> RelationsDossierDuCahierDeTexte(uint32_t ACahier);
  std::vector<uint32_t> RelationsDossierDesCahiersDeTexte(const std::vector<uint32_t>& ACahiers);
  std::vector<uint32_t> CahiersDeTexteDeLaRelationDossier(uint32_t ARelationDossier);
  // 0 when none.
  uint32_t RelationDuCahierDeTexteVenantDe(uint32_t ACahier, uint32_t ARelationDossier);

protected:
  TXiCahierDeTexte* FCahiers;
  TXiContenuDeCours* FContenus;
  TXiRelationDossierProgressionElement* FRelationsDossier;
  TXiTravailAFaire* FTravaux;
};

class TXiRelationCahierDeTexteElement : public TXiRelationCahierDeTexteElement_Base {
  KOL_CLASSE(TXiRelationCahierDeTexteElement, TXiRelationCahierDeTexteElement_Base)
  using TXiRelationCahierDeTexteElement_Base::TXiRelationCahierDeTexteElement_Base;
};

} // namespace kol
