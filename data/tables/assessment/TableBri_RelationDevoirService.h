#pragma once
// Which teaching services an assignment counts in, and in which marking periods there: a principal one, always
// given, and an optional second one.
#include "core/object/DateTime.h"
#include "core/serial/Description.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_PeriodeDeNotation.h"
#include <vector>

namespace kol {

class TXiDevoir;
class TXiPeriodeNotation;
class TXiService;

// For the averages computations.
KOL_ENUMERATION(TypeEtatDevoirElement, uint8_t, (DevoirVerrouille)(DevoirCloture))
using TypeEtatDevoir = TEnsemble<TypeEtatDevoirElement>;
KOL_ENUMERATION(TypeChoixNotation, uint8_t, (TousLesDevoirs)(AnneeComplete)(NotationParDefaut)(EntreDates)(ParPeriode))
// The span of assignments a computation takes.
struct TypePeriodeNotationCalcul {
  TypeChoixNotation ChoixNotation = TypeChoixNotation::TousLesDevoirs;
  uint32_t NumeroPeriodeNotation = 0;
  TypePeriodeDeNotation InfosPeriodeNotation;
  TDateTime DateDebutNotation;
  TDateTime DateFinNotation;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypePeriodeNotationCalcul,
    (ChoixNotation)(NumeroPeriodeNotation)(InfosPeriodeNotation)(DateDebutNotation)(DateFinNotation))

struct TypeRelationDevoirService {
  uint32_t Ident = 0;
  uint32_t NumeroDevoir = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroPeriodeNotationPrincipale = 0;
  uint32_t NumeroPeriodeNotationSecondaire = 0; // 0 for none
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationDevoirService,
    (Ident)(NumeroDevoir)(NumeroService)(NumeroPeriodeNotationPrincipale)(NumeroPeriodeNotationSecondaire))
KOL_TABLE_BRI_EXTERNE(TypeRelationDevoirService)

class TXiRelationDevoirService_Base : public TXiBri<TypeRelationDevoirService> {
  KOL_CLASSE(TXiRelationDevoirService_Base, TXiClientServeur_)
  TXiRelationDevoirService_Base(TXiDevoir* ADevoirs, TXiPeriodeNotation* APeriodes, TXiService* AServices);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeRelationDevoirService>* TriDevoirService;
  TIndexComparaison<TypeRelationDevoirService>* TriServiceDevoir;
  TIndexComparaison<TypeRelationDevoirService>* TriServicePeriodePrincipale;
  TIndexComparaison<TypeRelationDevoirService>* TriServicePeriodeSecondaire;
  TIndexComparaison<TypeRelationDevoirService>* TriPeriodePrincipale;
  TIndexComparaison<TypeRelationDevoirService>* TriPeriodeSecondaire;

protected:
  TXiDevoir* FDevoirs;
  TXiPeriodeNotation* FPeriodes;
  TXiService* FServices;
};

class TXiRelationDevoirService : public TXiRelationDevoirService_Base {
  KOL_CLASSE(TXiRelationDevoirService, TXiRelationDevoirService_Base)
  using TXiRelationDevoirService_Base::TXiRelationDevoirService_Base;

  // Counts in the first term, no second period.
  void InitialiserEnregistrementType(TypeRelationDevoirService& AEnregistrement) override;

  uint32_t NumeroRelation(uint32_t ADevoir, uint32_t AService) const;
  // By service.
  std::vector<uint32_t> RelationsDuDevoir(uint32_t ADevoir) const;
  std::vector<uint32_t> RelationsDePeriodePrincipale(uint32_t APeriode) const;
  // 0: the relations without a second period.
  std::vector<uint32_t> RelationsDePeriodeSecondaire(uint32_t APeriode) const;
  // By second period.
  std::vector<uint32_t> RelationsDuService(uint32_t AService) const;
  // Ascending.
  std::vector<uint32_t> ServicesDuDevoir(uint32_t ADevoir) const;
  // The lowest service number; 0 when none.
  uint32_t PremierServiceDuDevoir(uint32_t ADevoir) const;
};

} // namespace kol
