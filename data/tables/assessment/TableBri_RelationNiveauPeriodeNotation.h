#pragma once
// The levels a marking period belongs to. Two example relations tie the mock exams' periods to the 3rd-year and
// final-year levels.
#include "data/tables/TableBri.h"
#include <QString>
#include <vector>

namespace kol {

class TXiNiveau;
class TXiPeriodeNotation;
enum class TypeOrigineCreationNiveau : uint8_t;
enum class TypeOrigineCreationPeriodeNotation : uint8_t;

KOL_ENUMERATION(TypeOrigineCreationRelationNiveauperiodeNotation, uint8_t,
                (OCRNPN_Utilisateur)(OCRNPN_Expl_3iemeBrevetBlanc)(OCRNPN_Expl_TerminaleBacBlanc))

struct TypeRelationNiveauPeriodeNotation {
  uint32_t Ident = 0;
  TypeOrigineCreationRelationNiveauperiodeNotation OrigineCreation =
      TypeOrigineCreationRelationNiveauperiodeNotation::OCRNPN_Utilisateur;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroPeriodeNotation = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationNiveauPeriodeNotation,
                           (Ident)(OrigineCreation)(NumeroNiveau)(NumeroPeriodeNotation))
KOL_TABLE_BRI_EXTERNE(TypeRelationNiveauPeriodeNotation)

class TXiRelationNiveauPeriodeNotation_Base : public TXiBri<TypeRelationNiveauPeriodeNotation> {
  KOL_CLASSE(TXiRelationNiveauPeriodeNotation_Base, TXiClientServeur_)
  TXiRelationNiveauPeriodeNotation_Base(TXiNiveau* ANiveaux, TXiPeriodeNotation* APeriodes);
  void DeclarerReferencements() override;
  // Which articles the origin index holds: the example relations, each origin once.
  virtual bool FiltreOrigineExemple(const TypeRelationNiveauPeriodeNotation& AEnregistrement) const = 0;

  TIndexComparaison<TypeRelationNiveauPeriodeNotation>* TriPeriodeNiveau;
  TIndexComparaison<TypeRelationNiveauPeriodeNotation>* TriNiveauPeriode;
  // TriOrigine, the origin index, is the common layer's.

protected:
  TXiNiveau* FNiveaux;
  TXiPeriodeNotation* FPeriodes;
};

class TXiRelationNiveauPeriodeNotation : public TXiRelationNiveauPeriodeNotation_Base {
  KOL_CLASSE(TXiRelationNiveauPeriodeNotation, TXiRelationNiveauPeriodeNotation_Base)
  using TXiRelationNiveauPeriodeNotation_Base::TXiRelationNiveauPeriodeNotation_Base;

  bool FiltreOrigineExemple(const TypeRelationNiveauPeriodeNotation& AEnregistrement) const override;
  // The example relations are the users' to change: only a live article is asked for.
  bool ArticleModifiable(uint32_t ANumero) override { return NumeroValide(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return NumeroValide(ANumero); }

  // 0 when none.
  uint32_t NumeroRelation(uint32_t APeriode, uint32_t ANiveau) const;
  // By period.
  std::vector<uint32_t> RelationsDuNiveau(uint32_t ANiveau) const;
  // By level.
  std::vector<uint32_t> RelationsDeLaPeriode(uint32_t APeriode) const;
  // Ascending.
  std::vector<uint32_t> NiveauxDeLaPeriode(uint32_t APeriode) const;
  // The names of those levels joined with ",".
  QString LibellesNiveauxDeLaPeriode(uint32_t APeriode) const;
  // The example origin of the relation between a level and a period of these origins.
  static TypeOrigineCreationRelationNiveauperiodeNotation
  OrigineCreationPour(TypeOrigineCreationNiveau ANiveau, TypeOrigineCreationPeriodeNotation APeriode);
};

} // namespace kol
