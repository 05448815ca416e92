#pragma once
// The pupils' absence settings of a base: half-day counts on report cards, automatic settling, the letter and SMS
// templates used when a motive is not given, open absences, lateness duration and absences on internship days.
#include "core/xi/Publication.h"
#include <cstdint>

namespace kol {

// Article numbers of letter and SMS templates; 0: none.
struct TypeModelesMotifInconnu {
  uint32_t LettreTypeAbsenceDeMotifInconnu = 0;
  uint32_t LettreTypeRetardDeMotifInconnu = 0;
  uint32_t SMSTypeAbsenceDeMotifInconnu = 0;
  uint32_t SMSTypeRetardDeMotifInconnu = 0;
  friend bool operator==(const TypeModelesMotifInconnu&, const TypeModelesMotifInconnu&) = default;
};

class TParametresAbsenceEleve : public TParametresBase {
  KOL_CLASSE(TParametresAbsenceEleve, TParametresBase)
  TParametresAbsenceEleve();

  void InitialiserValeursParDefaut() override;
  // A missing unnamed value, a value of another kind or an unknown property raise EModificationParametresIncorrecte
  // before anything is stored.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  // ---- setters (property number in the comment) ----
  void ModifierDemiJourneeBruteBulletin(bool valeur);                         // 0
  void ModifierReglementAbsenceAuto(bool valeur);                             // 1
  void ModifierModelesMotifInconnu(const TypeModelesMotifInconnu& valeur);    // 2: the changed numbers
  void ModifierLettreTypeAbsenceDeMotifInconnu(uint32_t numero);              // 2
  void ModifierLettreTypeRetardDeMotifInconnu(uint32_t numero);               // 2
  void ModifierSMSTypeAbsenceDeMotifInconnu(uint32_t numero);                 // 2
  void ModifierSMSTypeRetardDeMotifInconnu(uint32_t numero);                  // 2
  void ModifierPriseEnCompteCoursCalculDansDJ(bool valeur);                   // 3
  void ModifierSaisieAbsOuverteAutorisee(bool valeur);                        // 4
  void ModifierDureeRetardDefaut(uint32_t minutes);                           // 5
  void ModifierAutorisationProfASupprimerAbsenceVS(bool valeur);              // 6
  void ModifierSaisieAbsDElevesEnStageAutorise(bool valeur);                  // 7
  void ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool valeur); // 8

  bool DemiJourneeBruteBulletin() const { return FDemiJourneeBruteBulletin; }
  bool ReglementAbsenceAuto() const { return FReglementAbsenceAuto; }
  const TypeModelesMotifInconnu& ModelesMotifInconnu() const { return FModelesMotifInconnu; }
  bool PriseEnCompteCoursCalculDansDJ() const { return FPriseEnCompteCoursCalculDansDJ; }
  bool SaisieAbsOuverteAutorisee() const { return FSaisieAbsOuverteAutorisee; }
  uint32_t DureeRetardDefaut() const { return FDureeRetardDefaut; }
  bool AutorisationProfASupprimerAbsenceVS() const { return FAutorisationProfASupprimerAbsenceVS; }
  bool SaisieAbsDElevesEnStageAutorise() const { return FSaisieAbsDElevesEnStageAutorise; }
  // The stored flag only while the product counts internship absences in half-days; True otherwise.
  bool PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const;
  // The flag as stored and sent.
  bool PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJStockee() const
  {
    return FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
  }

private:
  bool FDemiJourneeBruteBulletin = true;
  bool FReglementAbsenceAuto = false;
  TypeModelesMotifInconnu FModelesMotifInconnu;
  bool FPriseEnCompteCoursCalculDansDJ = false;
  bool FSaisieAbsOuverteAutorisee = false;
  uint32_t FDureeRetardDefaut = 5;
  bool FAutorisationProfASupprimerAbsenceVS = false;
  bool FSaisieAbsDElevesEnStageAutorise = false;
  bool FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = false;
};

} // namespace kol
