#pragma once
// A teacher's planned teaching for a subject and a level.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiMatiere;
class TXiNiveau;

struct TypeProgression {
  uint32_t Ident = 0;
  QString Titre;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiere = 0;
  QString ReferenceBO;
};
KOL_DECRIRE_ENREGISTREMENT(TypeProgression, (Ident)(Titre)(NumeroNiveau)(NumeroMatiere)(ReferenceBO))
KOL_TABLE_BRI_EXTERNE(TypeProgression)

class TXiProgression_Base : public TXiBri<TypeProgression> {
  KOL_CLASSE(TXiProgression_Base, TXiClientServeur_)
  TXiProgression_Base(TXiMatiere* AMatieres, TXiNiveau* ANiveaux);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  TIndexComparaison<TypeProgression>* TriTitreNiveauMatiere;
  TIndexComparaison<TypeProgression>* TriNiveauMatiere;
  TIndexComparaison<TypeProgression>* TriMatiere;

  std::vector<uint32_t> ProgressionsDeLaMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ProgressionsDuNiveau(uint32_t ANiveau);
  std::vector<uint32_t> ProgressionsDuNiveauEtMatiere(uint32_t ANiveau, uint32_t AMatiere);
  // 0 when not live.
  uint32_t MatiereDeLaProgression(uint32_t ANumero) const;
  uint32_t NiveauDeLaProgression(uint32_t ANumero) const;
  // Ascending; the title's start compared with the prefix in the user's locale, case counting.
  void ProgressionsCommencantPar(uint32_t ANiveau, uint32_t AMatiere, const QString& APrefixe,
                                 std::vector<uint32_t>& AEnsemble);

protected:
  TXiMatiere* FMatieres;
  TXiNiveau* FNiveaux;
};

class TXiProgression : public TXiProgression_Base {
  KOL_CLASSE(TXiProgression, TXiProgression_Base)
  using TXiProgression_Base::TXiProgression_Base;
};

} // namespace kol
