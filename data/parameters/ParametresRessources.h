#pragma once
// The resource parameters: how the program names the parts of classes and the groups it creates by itself, and the
// default weekly service of a new teacher.
#include "core/serial/Description.h"
#include "core/serial/Duree.h"
#include "core/xi/Publication.h"
#include <array>
#include <cstdint>
#include <vector>

namespace kol {

// "#" in the patterns marks where the part's number goes.
struct TypeNommagePartie {
  bool FPrefixerAvecClasse = false;
  bool FPrefixerAvecMatiere = false;
  QString FPrefixeStd;
  QString FNomPartieFille;
  QString FNomPartieGarcon;
  QString FNomPartie1Tiers;
  QString FNomPartie2Tiers;
  QString FPartitionDedoublement;
  QString FPartitionUnTiersDeuxTiers;
  QString FPartitionGarconsFilles;
  QString FPartitionArbitraire;
  bool FPrefixerPartiesDblAvecClasse = false;
  QString FSuffixePartiesDbl;

  // The settings of a new base, in the current language.
  static TypeNommagePartie ParDefaut();
  friend bool operator==(const TypeNommagePartie&, const TypeNommagePartie&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeNommagePartie,
    (FPrefixerAvecClasse)(FPrefixerAvecMatiere)(FPrefixeStd)(FNomPartieFille)(FNomPartieGarcon)(FNomPartie1Tiers)(FNomPartie2Tiers)(FPartitionDedoublement)(FPartitionUnTiersDeuxTiers)(FPartitionGarconsFilles)(FPartitionArbitraire)(FPrefixerPartiesDblAvecClasse)(FSuffixePartiesDbl))

// The elements of an automatic group's name.
KOL_ENUMERATION(TEnumOptionsNomGroupe, uint8_t,
                (eongVide)(eongNiveau)(eongClasse)(eongCodeMatiere)(eongSuff)(eongNumABC)(eongNum123)(eongNumParClasse))
using TypePatternNommageGroupe = std::array<TEnumOptionsNomGroupe, 4>;
using TDynTypePatternNommageGroupe = std::vector<TEnumOptionsNomGroupe>;

struct TypeNommageGroupe {
  TypePatternNommageGroupe PatternNom{};
  QString SuffixeNom;

  static TypeNommageGroupe ParDefaut();
  friend bool operator==(const TypeNommageGroupe&, const TypeNommageGroupe&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNommageGroupe, (PatternNom)(SuffixeNom))

class TParametresRessources : public TParametresBase {
  KOL_CLASSE(TParametresRessources, TParametresBase)
  TParametresRessources();

  // Nothing is sent.
  void InitialiserValeursParDefaut() override;
  // Values of another kind, a missing unnamed value, an unknown property or a pattern element outside the options
  // raise EModificationParametresIncorrecte before anything is stored.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  const TypeNommagePartie& NommageParties() const { return FNommageParties; }
  const TypeNommageGroupe& NommageGroupes() const { return FNommageGroupes; }
  TypeDuree QuotiteProfesseurParDefaut() const { return FQuotiteProfesseurParDefaut; }

  // Property 1: the changed fields, each under its name.
  void ModifierNommageParties(const TypeNommagePartie& nommage);
  // Property 2: "PatternNom" (its four elements as one little-endian Cardinal) and "SuffixeNom", when changed.
  void ModifierNommageGroupes(const TypeNommageGroupe& nommage);
  // Property 3: one unnamed Real.
  void ModifierQuotiteProfesseurParDefaut(double quotite);

private:
  TypeNommagePartie FNommageParties;
  TypeNommageGroupe FNommageGroupes;
  TypeDuree FQuotiteProfesseurParDefaut;
};

} // namespace kol
