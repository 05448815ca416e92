#pragma once
// The internship sessions: a label and an internship type; pupils of the linked classes and groups take part.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiTypeDeStage;

struct TypeSessionDeStage {
  uint32_t Ident = 0;
  QString Libelle;
  uint32_t NumeroTypeDeStage = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSessionDeStage, (Ident)(Libelle)(NumeroTypeDeStage))
KOL_TABLE_BRI_EXTERNE(TypeSessionDeStage)

class TXiSessionDeStage_Base : public TXiBri<TypeSessionDeStage> {
  KOL_CLASSE(TXiSessionDeStage_Base, TXiClientServeur_)
  explicit TXiSessionDeStage_Base(TXiTypeDeStage* ATypes);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeSessionDeStage>* TriTypeLibelle;
  TIndexComparaison<TypeSessionDeStage>* TriLibelle;

protected:
  TXiTypeDeStage* FTypes;
};

class TXiSessionDeStage : public TXiSessionDeStage_Base {
  KOL_CLASSE(TXiSessionDeStage, TXiSessionDeStage_Base)
  using TXiSessionDeStage_Base::TXiSessionDeStage_Base;
  // A new session is of the default type.
  void InitialiserEnregistrementType(TypeSessionDeStage& AEnregistrement) override;

  // In label order.
  std::vector<uint32_t> SessionsDuType(uint32_t AType) const;
  // 0 when none was set.
  uint32_t TypeDeStageParDefaut() const;
  // AReplier: found through the label's ASCII best fit, kept only when it is of that type and its label equals the
  // given one (both trimmed) ignoring case and accents.
  uint32_t NumeroParTypeEtLibelle(uint32_t AType, const QString& ATexte, bool AReplier) const;
};

} // namespace kol
