#pragma once
// The elements of a competence pillar at one level step, in their order.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiPalier;
class TXiPilierDeCompetence;

struct TypeElementPilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
  int32_t Ordre = 0; // within its pillar and step
  QString CodeReference;
  QString Libelle;
  bool DepuisXML = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeElementPilierDeCompetence,
                           (Ident)(NumeroPilierDeCompetence)(NumeroPalier)(Ordre)(CodeReference)(Libelle)(DepuisXML))
KOL_TABLE_BRI_EXTERNE(TypeElementPilierDeCompetence)

class TXiElementPilierDeCompetence_Base : public TXiBri<TypeElementPilierDeCompetence> {
  KOL_CLASSE(TXiElementPilierDeCompetence_Base, TXiClientServeur_)
  TXiElementPilierDeCompetence_Base(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeElementPilierDeCompetence>* TriPilierPalierOrdre;
  TIndexComparaison<TypeElementPilierDeCompetence>* TriPilier;
  TIndexComparaison<TypeElementPilierDeCompetence>* TriPalier;

protected:
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
};

class TXiElementPilierDeCompetence : public TXiElementPilierDeCompetence_Base {
  KOL_CLASSE(TXiElementPilierDeCompetence, TXiElementPilierDeCompetence_Base)
  using TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base;

  // 0 when none.
  uint32_t NumeroParPilierPalierOrdre(uint32_t APilier, uint32_t APalier, int32_t AOrdre) const;
  std::vector<uint32_t> ElementsDuPilier(uint32_t APilier) const;
  std::vector<uint32_t> ElementsDuPalier(uint32_t APalier) const;
  // In ascending order.
  std::vector<uint32_t> ElementsDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const;
  // 0 when the pillar has no element at that step.
  int32_t OrdreMaxDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const;
  // 0 for a number that is not live.
  int32_t OrdreDeLElement(uint32_t ANumero) const;
  uint32_t PilierDeLElement(uint32_t ANumero) const;
  uint32_t PalierDeLElement(uint32_t ANumero) const;
  QString CodeReferenceDeLElement(uint32_t ANumero) const;
  // The pillar's code, "." and the ident the next element will receive; raises EExceptionArticleInexistant for a
  // pillar that is not live.
  QString CodeReferenceParDefaut(uint32_t APilier) const;
  // The pillar's answer; false for an element that is not live.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;
};

} // namespace kol
