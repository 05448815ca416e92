#pragma once
// A teaching service marked in a marking period, with the settings of its average there: active or not,
// coefficients as mark words, rounding, bonus, hours and ECTS credits (in thousandths).
#include "data/tables/TableBri.h"
#include "data/values/Type_Arrondi.h"
#include "data/values/Type_Note.h"
#include <QString>
#include <vector>

namespace kol {

class TXiPeriodeNotation;
class TXiService;

struct TypeRelationPeriodeNotationService {
  uint32_t Ident = 0;
  uint32_t NumeroService = 0;
  uint32_t NumeroPeriodeNotation = 0;
  bool PeriodeActive = false;
  bool MoyenneParSousMatiere = false;
  bool AvecBonus = false;
  bool UniquementNotesSupA10 = false;
  bool RefBulletinSurLaClasse = false;
  TypeNote CoefficientService = 0;
  TypeNote CoefficientNoteHaute = 0;
  TypeNote CoefficientNoteBasse = 0;
  type_arrondi::TypeArrondi Arrondi = type_arrondi::TypeArrondi::PasDArrondi;
  type_arrondi::TypeArrondi ArrondiMoyClasseGroupe = type_arrondi::TypeArrondi::PasDArrondi;
  uint32_t VolumeHoraire = 0;
  int32_t NombreECTS = 0; // thousandths: 2500 is 2.5 credits
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationPeriodeNotationService,
    (Ident)(NumeroService)(NumeroPeriodeNotation)(PeriodeActive)(MoyenneParSousMatiere)(AvecBonus)(UniquementNotesSupA10)(RefBulletinSurLaClasse)(CoefficientService)(CoefficientNoteHaute)(CoefficientNoteBasse)(Arrondi)(ArrondiMoyClasseGroupe)(VolumeHoraire)(NombreECTS))
KOL_TABLE_BRI_EXTERNE(TypeRelationPeriodeNotationService)

class TXiRelationPeriodeNotationService_Base : public TXiBri<TypeRelationPeriodeNotationService> {
  KOL_CLASSE(TXiRelationPeriodeNotationService_Base, TXiClientServeur_)
  TXiRelationPeriodeNotationService_Base(TXiPeriodeNotation* APeriodes, TXiService* AServices);
  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t NumeroRelation(uint32_t APeriode, uint32_t AService) const;

  TIndexComparaison<TypeRelationPeriodeNotationService>* TriPeriodeService;
  TIndexComparaison<TypeRelationPeriodeNotationService>* TriServicePeriode;

protected:
  TXiPeriodeNotation* FPeriodes;
  TXiService* FServices;
};

class TXiRelationPeriodeNotationService : public TXiRelationPeriodeNotationService_Base {
  KOL_CLASSE(TXiRelationPeriodeNotationService, TXiRelationPeriodeNotationService_Base)
  using TXiRelationPeriodeNotationService_Base::TXiRelationPeriodeNotationService_Base;

  // Active, coefficients of 1.00, no rounding.
  void InitialiserEnregistrementType(TypeRelationPeriodeNotationService& AEnregistrement) override;

  // By service.
  std::vector<uint32_t> RelationsDeLaPeriode(uint32_t APeriode) const;
  // By period.
  std::vector<uint32_t> RelationsDuService(uint32_t AService) const;
  // Ascending.
  std::vector<uint32_t> PeriodesDuService(uint32_t AService) const;
  // A service of a class and a group is looked up as its group-level service.
  uint32_t NumeroRelationDuService(uint32_t APeriode, uint32_t AService) const;
  // 0 for period 0 or no relation.
  int32_t NombreECTS(uint32_t APeriode, uint32_t AService) const;
  static double ECTSEnReel(int32_t AValeur);
  // Up to three decimals, none shown when zero, with the program's decimal separator.
  static QString ECTSEnTexte(int32_t AValeur);
  // Halves to even.
  static int32_t ECTSDepuisReel(double AReel);
};

} // namespace kol
