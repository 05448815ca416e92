#pragma once
// The sub-items: finer items of a competence, from the official reference or made by a teacher or a staff member.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiCompetence;

struct TypeSousItem {
  uint32_t Ident = 0;
  uint32_t NumeroCompetence = 0;
  QString Libelle;               // unique within its competence
  QString Code;                  // unique when not empty
  uint32_t NumeroProfesseur = 0; // its author, not checked as a reference
  uint32_t NumeroPersonnel = 0;  // its author, not checked as a reference
  bool EstReferenceParBO = false;
  int32_t Ordre = 0; // unique within its competence
  bool Optionnel = false;
  QString IdSousItem;
  bool DepuisXML = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeSousItem,
    (Ident)(NumeroCompetence)(Libelle)(Code)(NumeroProfesseur)(NumeroPersonnel)(EstReferenceParBO)(Ordre)(Optionnel)(IdSousItem)(DepuisXML))
KOL_TABLE_BRI_EXTERNE(TypeSousItem)

class TXiSousItem_Base : public TXiBri<TypeSousItem> {
  KOL_CLASSE(TXiSousItem_Base, TXiClientServeur_)
  explicit TXiSousItem_Base(TXiCompetence* ACompetences);
  void DeclarerReferencements() override;
  virtual bool FiltreCode(const TypeSousItem& AEnregistrement) const = 0;
  TIndexComparaison<TypeSousItem>* TriCompetence;
  TIndexComparaison<TypeSousItem>* TriLibelleCompetence;
  TIndexComparaison<TypeSousItem>* TriCode;
  TIndexComparaison<TypeSousItem>* TriCompetenceOrdre;
  TIndexComparaison<TypeSousItem>* TriIdSousItem;
  TIndexComparaison<TypeSousItem>* TriOrdre;

protected:
  TXiCompetence* FCompetences;
};

class TXiSousItem : public TXiSousItem_Base {
  KOL_CLASSE(TXiSousItem, TXiSousItem_Base)
  using TXiSousItem_Base::TXiSousItem_Base;
  bool FiltreCode(const TypeSousItem& AEnregistrement) const override { return !AEnregistrement.Code.isEmpty(); }

  // 0 when none.
  uint32_t NumeroParLibelleEtCompetence(const QString& ALibelle, uint32_t ACompetence) const;
  uint32_t NumeroParCode(const QString& ACode) const;
  uint32_t NumeroParCompetenceEtOrdre(uint32_t ACompetence, int32_t AOrdre) const;
  uint32_t NumeroParIdSousItem(const QString& AIdSousItem) const;
  // By order.
  std::vector<uint32_t> SousItemsDeLaCompetence(uint32_t ACompetence) const;
  // 0 when the competence has none.
  int32_t OrdreMaxDeLaCompetence(uint32_t ACompetence) const;
  std::vector<uint32_t> SousItemsDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const;
  // False, or 0, for a sub-item that is not live.
  bool EstOptionnel(uint32_t ANumero) const;
  uint32_t ElementDuSousItem(uint32_t ANumero) const;
  uint32_t PilierDuSousItem(uint32_t ANumero) const;
};

} // namespace kol
