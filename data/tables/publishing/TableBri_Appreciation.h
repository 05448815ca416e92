#pragma once
// The appreciations of the report cards written for a marking period: per class, optionally per pupil and per
// service, at a rank, each with the pupil's trend for the period.
#include "data/tables/TableBri.h"
#include "data/values/Type_Evolution.h"
#include <vector>

namespace kol {

class TXiClasse;
class TXiEleve;
class TXiPeriodeNotation;
class TXiService;

struct TypeAppreciation {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0; // 0: no single pupil
  uint32_t NumeroClasse = 0;
  uint32_t NumeroService = 0; // 0: a general appreciation
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t Rang = 0;
  QString Intitule;
  TypeEvolution Evolution = TypeEvolution::Vide;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeAppreciation,
    (Ident)(NumeroEleve)(NumeroClasse)(NumeroService)(NumeroPeriodeNotation)(Rang)(Intitule)(Evolution))
KOL_TABLE_BRI_EXTERNE(TypeAppreciation)

class TXiAppreciation_Base : public TXiBri<TypeAppreciation> {
  KOL_CLASSE(TXiAppreciation_Base, TXiClientServeur_)
  TXiAppreciation_Base(TXiClasse* AClasses, TXiEleve* AEleves, TXiPeriodeNotation* APeriodes, TXiService* AServices);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeAppreciation>* TriCle;
  TIndexComparaison<TypeAppreciation>* TriService;
  TIndexComparaison<TypeAppreciation>* TriEleveService;
  TIndexComparaison<TypeAppreciation>* TriPeriode;
  TIndexComparaison<TypeAppreciation>* TriClassePeriodeRang;

private:
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiPeriodeNotation* FPeriodes;
  TXiService* FServices;
};

class TXiAppreciation : public TXiAppreciation_Base {
  KOL_CLASSE(TXiAppreciation, TXiAppreciation_Base)
  using TXiAppreciation_Base::TXiAppreciation_Base;

  // The exact key; 0 when none.
  uint32_t NumeroAppreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode,
                              uint32_t ARang) const;
  // By period, then rank.
  void AppreciationsDeLaClasse(uint32_t AClasse, std::vector<uint32_t>& ANumeros) const;
  // By service.
  void AppreciationsDeLEleve(uint32_t AEleve, std::vector<uint32_t>& ANumeros) const;
  void AppreciationsDeLaPeriode(uint32_t APeriode, std::vector<uint32_t>& ANumeros) const;
  void AppreciationsDuService(uint32_t AService, std::vector<uint32_t>& ANumeros) const;

  // The longest text, in UTF-16 units, over one kind of appreciation; 0 when there is none. The settings of
  // appreciation lengths check a new maximum against them.
  int32_t LongueurMaxGeneralesRangs1a6() const;
  int32_t LongueurMaxGeneralesRang7() const;
  int32_t LongueurMaxGeneralesRang0() const;
  int32_t LongueurMaxServicesRangNonNul() const;
  int32_t LongueurMaxServicesRang0() const;

private:
  template <class F>
  int32_t LongueurMax(F AChoisir) const;
};

} // namespace kol
