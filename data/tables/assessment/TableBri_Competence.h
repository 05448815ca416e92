#pragma once
// The competences: the assessed items of a pillar element, in their order.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiElementPilierDeCompetence;

struct TypeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroElementPilierDeCompetence = 0;
  int32_t Ordre = 0; // within its element
  QString CodeReference;
  QString Libelle;
  QString IdCompetence; // a GUID's text for the competences made in the base
  bool DepuisXML = false;
  QString IdLPC; // empty when the national booklet does not know the competence
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeCompetence,
    (Ident)(NumeroElementPilierDeCompetence)(Ordre)(CodeReference)(Libelle)(IdCompetence)(DepuisXML)(IdLPC))
KOL_TABLE_BRI_EXTERNE(TypeCompetence)

class TXiCompetence_Base : public TXiBri<TypeCompetence> {
  KOL_CLASSE(TXiCompetence_Base, TXiClientServeur_)
  explicit TXiCompetence_Base(TXiElementPilierDeCompetence* AElements);
  void DeclarerReferencements() override;
  virtual bool FiltreIdLPC(const TypeCompetence& AEnregistrement) const = 0;
  TIndexComparaison<TypeCompetence>* TriElementOrdre;
  TIndexComparaison<TypeCompetence>* TriElementCode;
  TIndexComparaison<TypeCompetence>* TriIdCompetence;
  TIndexComparaison<TypeCompetence>* TriIdLPC;

protected:
  TXiElementPilierDeCompetence* FElements;
};

class TXiCompetence : public TXiCompetence_Base {
  KOL_CLASSE(TXiCompetence, TXiCompetence_Base)
  using TXiCompetence_Base::TXiCompetence_Base;
  bool FiltreIdLPC(const TypeCompetence& AEnregistrement) const override { return !AEnregistrement.IdLPC.isEmpty(); }

  // 0 when none.
  uint32_t NumeroParElementEtOrdre(uint32_t AElement, int32_t AOrdre) const;
  uint32_t NumeroParIdCompetence(const QString& AIdCompetence) const;
  uint32_t NumeroParIdLPC(const QString& AIdLPC) const;
  // By reference code.
  std::vector<uint32_t> CompetencesDeLElement(uint32_t AElement) const;
  // By order.
  std::vector<uint32_t> CompetencesDeLElementParIndexPropre(uint32_t AElement) const;
  // Element after element of that pillar and step, each by order.
  std::vector<uint32_t> CompetencesDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const;
  // 0 when the element has none.
  int32_t OrdreMaxDeLElement(uint32_t AElement) const;
  // 0 for a number that is not live.
  int32_t OrdreDeLaCompetence(uint32_t ANumero) const;
  uint32_t PilierDeLaCompetence(uint32_t ANumero) const;
  uint32_t PalierDeLaCompetence(uint32_t ANumero) const;
  // The element's code, "." and the ident the next competence will receive; raises EExceptionArticleInexistant for
  // an element that is not live.
  QString CodeReferenceParDefaut(uint32_t AElement) const;
  static QString NouvelIdCompetence();
  // The element's answer; false for a competence that is not live.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;
  // Whether the import must rewrite an article: every field but DepuisXML.
  static bool CompetencesEgales(const TypeCompetence& A, const TypeCompetence& B);
  static bool CompetencesDifferentes(const TypeCompetence& A, const TypeCompetence& B)
  {
    return !CompetencesEgales(A, B);
  }
};

} // namespace kol
