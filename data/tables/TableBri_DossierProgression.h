#pragma once
// The ordered folders of a progression.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiProgression;

struct TypeDossierProgression {
  uint32_t Ident = 0;
  uint32_t NumeroProgression = 0;
  QString Titre;
  int32_t Ordre = 0; // only folders above 0 are the progression's ordered ones
};
KOL_DECRIRE_ENREGISTREMENT(TypeDossierProgression, (Ident)(NumeroProgression)(Titre)(Ordre))
KOL_TABLE_BRI_EXTERNE(TypeDossierProgression)

class TXiDossierProgression_Base : public TXiBri<TypeDossierProgression> {
  KOL_CLASSE(TXiDossierProgression_Base, TXiClientServeur_)
  explicit TXiDossierProgression_Base(TXiProgression* AProgressions);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeDossierProgression>* TriProgressionOrdre;

  // By rank.
  std::vector<uint32_t> DossiersDeLaProgression(uint32_t AProgression);
  std::vector<uint32_t> DossiersOrdonnes(uint32_t AProgression);
  std::vector<uint32_t> DossiersAPartirDe(uint32_t AProgression, int32_t AOrdre);
  // 0 when not live.
  int32_t OrdreDuDossier(uint32_t ANumero) const;
  uint32_t ProgressionDuDossier(uint32_t ANumero) const;
  // The highest rank, 0 without folders.
  int32_t DernierOrdreDossier(uint32_t AProgression);

protected:
  TXiProgression* FProgressions;
};

class TXiDossierProgression : public TXiDossierProgression_Base {
  KOL_CLASSE(TXiDossierProgression, TXiDossierProgression_Base)
  using TXiDossierProgression_Base::TXiDossierProgression_Base;
};

} // namespace kol
