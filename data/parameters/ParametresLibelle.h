#pragma once
// The label settings of a base: the names of the two fortnight weeks, the hours shown at the start and end of each
// place of the timetable grid, and the labels of the sequences; they follow the grid's places and sequences.
#include "core/serial/Description.h"
#include "core/xi/Publication.h"
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace kol {

class TParametresGrille;

KOL_ENUMERATION(TypePositionPlage, uint8_t, (H_Debut)(H_Fin))
KOL_ENUMERATION(TypeSortie, uint8_t, (Ecran)(Imprimante))

struct TypeInfosLibelleHoraire {
  QString StrHeure;
  TDateTime Heure;
  std::array<bool, 2> AffichageHeure{}; // by TypeSortie
  friend bool operator==(const TypeInfosLibelleHoraire&, const TypeInfosLibelleHoraire&) = default;
};
// PlacesParJour + 1 entries: entry p of the start row is the start of place p, of the end row its end.
using TypeLibellesHoraire = std::vector<TypeInfosLibelleHoraire>;
using TypeLibellesHoraires = std::array<TypeLibellesHoraire, 2>; // by TypePositionPlage

struct TypeSequence {
  QString StrSequence;
  std::array<bool, 2> AffichageSequence{}; // by TypeSortie
  friend bool operator==(const TypeSequence&, const TypeSequence&) = default;
};

class TParametresLibelle : public TParametresBase {
  KOL_CLASSE(TParametresLibelle, TParametresBase)
  // The grid is not owned.
  explicit TParametresLibelle(TParametresGrille* AGrille);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  // ---- setters and operations that send (property number in the comment) ----
  void ModifierLibelleSemaineA(const QString& valeur);                                              // 0
  void ModifierLibelleSemaineB(const QString& valeur);                                              // 1
  void ReinitialiserLibellesHoraires();                                                             // 3
  void ModifierHeureLibelleHoraire(TypePositionPlage position, uint32_t place, TDateTime heure);   // 4
  void ModifierAfficherHeureLibelleHoraire(TypePositionPlage position, uint32_t place, TypeSortie sortie,
                                           bool visible);                                          // 5
  void RemplirLibelleHeures(uint32_t place, TypePositionPlage position, bool repercuter, bool depuisSaisie,
                            TDateTime heure);                                                      // 6
  void ModifierStrLibelleHoraire(TypePositionPlage position, uint32_t place, const QString& texte); // 7
  void ModifierStrSequence(uint32_t sequence, const QString& texte);                                // 8
  void ModifierAffichageSequence(uint32_t sequence, TypeSortie sortie, bool valeur);                // 9
  void RemplirSequencesParDefaut();                                                                 // 10
  // Through the setters 4 and 5, from 08:00.
  void RemplirLibellesHeuresParDefaut();
  // Sends nothing.
  void RemplirLibellesDepuisHeure(TDateTime heure);
  void AffecterSequences(const std::vector<TypeSequence>& sequences);

  // ---- readers (neutral past the end of a row) ----
  const QString& LibelleSemaineA() const { return FLibelleSemaineA; }
  const QString& LibelleSemaineB() const { return FLibelleSemaineB; }
  const TypeLibellesHoraires& LibellesHoraires() const { return FLibellesHoraires; }
  const std::vector<TypeSequence>& Sequences() const { return FSequences; }
  TDateTime HeureDuLibelle(TypePositionPlage position, uint32_t place) const;
  QString TexteDuLibelle(TypePositionPlage position, uint32_t place) const;
  bool OptionDuLibelle(TypePositionPlage position, uint32_t place, TypeSortie sortie) const;
  QString LibelleHoraireDePlace(uint32_t place) const;
  QString LibelleHoraireFinDePlace(uint32_t place) const;
  QString TexteSequence(uint32_t sequence) const;
  bool AffichageSequence(uint32_t sequence, TypeSortie sortie) const;

  // ---- hour texts ----
  // "08h00".
  static QString TexteDeHeure(TDateTime heure);
  // 0 for an empty text; hours before the first "h", minutes after it; 0 when either is not a whole number.
  static TDateTime HeureDeTexte(const QString& texte);
  static void NormaliserTexteHeure(QString& texte);

private:
  TypeInfosLibelleHoraire* Entree(TypePositionPlage position, uint32_t place);
  const TypeInfosLibelleHoraire* Entree(TypePositionPlage position, uint32_t place) const;
  TypeInfosLibelleHoraire& EntreeVerifiee(TypePositionPlage position, uint32_t place);
  void AfficherDeuxSorties(TypePositionPlage position, uint32_t place, bool visible);
  void RemplirDepuisHeure(uint32_t place, TDateTime heure);
  // The last place that both rows hold; -1 when they are empty.
  int64_t DernierePlace() const;

  TParametresGrille* FGrille; // not owned
  QString FLibelleSemaineA;
  QString FLibelleSemaineB;
  TypeLibellesHoraires FLibellesHoraires;
  std::vector<TypeSequence> FSequences;
};

} // namespace kol
