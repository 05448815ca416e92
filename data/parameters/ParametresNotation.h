#pragma once
// The marking settings of a base: default kind of marking periods and mark scale, averages shown, the comparison with
// the other pupils and its gaps, and the longest appraisals.
#include "core/xi/Publication.h"
#include "data/values/Type_GenreAppreciation.h"
#include "data/values/Type_GenreNotation.h"
#include "data/values/Type_GenreSorvandel.h"
#include <array>
#include <cstdint>

namespace kol {

class TParametresNotation : public TParametresBase {
  KOL_CLASSE(TParametresNotation, TParametresBase)
  // With the defaults.
  TParametresNotation() = default;

  using TypeTaillesMaxAppreciation = std::array<uint32_t, 7>; // by TypeGenreAppreciation

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  // ---- setters (property number in the comment) ----
  void ModifierGenreSorvandelParDefaut(TypeGenreSorvandel valeur);          // 0
  void ModifierEcartSorvandelHaut(uint32_t valeur);                         // 1
  void ModifierEcartSorvandelBas(uint32_t valeur);                          // 2
  void ModifierAfficherMoyenneGenerale(bool valeur);                        // 3
  void ModifierResultatAfficherRegroupement(bool valeur);                   // 4
  void ModifierNotationParDefaut(TypeGenreNotation valeur);                 // 5
  void ModifierBaremeServiceNotation(uint32_t valeur);                      // 6
  void ModifierTaillesMaxAppreciation(const TypeTaillesMaxAppreciation& valeurs); // 7
  void ModifierAfficherMoyenneAnnuelleDesServices(bool valeur);             // 8
  void ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool valeur);        // 9
  void ModifierAfficherAbbreviationNiveauDAcquisition(bool valeur);         // 10

  TypeGenreSorvandel GenreSorvandelParDefaut() const { return FGenreSorvandelParDefaut; }
  uint32_t EcartSorvandelHaut() const { return FEcartSorvandelHaut; }
  uint32_t EcartSorvandelBas() const { return FEcartSorvandelBas; }
  bool AfficherMoyenneGenerale() const { return FAfficherMoyenneGenerale; }
  bool ResultatAfficherRegroupement() const { return FResultatAfficherRegroupement; }
  TypeGenreNotation NotationParDefaut() const { return FNotationParDefaut; }
  // A packed mark: integer part in the high byte, hundredths in the low byte.
  uint32_t BaremeServiceNotation() const { return FBaremeServiceNotation; }
  const TypeTaillesMaxAppreciation& TaillesMaxAppreciation() const { return FTailleMaxAppreciation; }
  uint32_t TailleMaxAppreciation(TypeGenreAppreciation genre) const;
  bool AfficherMoyenneAnnuelleDesServices() const { return FAfficherMoyenneAnnuelleDesServices; }
  bool AfficherMoyenneGeneraleSuiviPluriannuel() const { return FAfficherMoyenneGeneraleSuiviPluriannuel; }
  bool AfficherAbbreviationNiveauDAcquisition() const { return FAfficherAbbreviationNiveauDAcquisition; }

private:
  TypeGenreSorvandel FGenreSorvandelParDefaut = TypeGenreSorvandel::SurLEtablissement;
  uint32_t FEcartSorvandelHaut = 2;
  uint32_t FEcartSorvandelBas = 2;
  bool FAfficherMoyenneGenerale = true;
  bool FResultatAfficherRegroupement = false;
  TypeGenreNotation FNotationParDefaut = TypeGenreNotation::Trimestrielle;
  uint32_t FBaremeServiceNotation = 5120;
  TypeTaillesMaxAppreciation FTailleMaxAppreciation{255, 255, 255, 255, 255, 255, 255};
  bool FAfficherMoyenneAnnuelleDesServices = false;
  bool FAfficherMoyenneGeneraleSuiviPluriannuel = true;
  bool FAfficherAbbreviationNiveauDAcquisition = false;
};

} // namespace kol
