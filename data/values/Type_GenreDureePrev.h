#pragma once
// The three weekly durations of a forecast service (whole class, split groups, reduced groups), and the course
// compositions of a forecast course: how many courses of which length, fortnightly or not, split or not.
#include "core/serial/Description.h"
#include "core/serial/Duree.h"
#include <cstdint>
#include <span>
#include <vector>

namespace kol {

KOL_ENUMERATION(TypeGenreDureePrev, uint8_t, (gdpClasse)(gdpDedoublee)(gdpReduite))

struct TypeCompositionCoursPrev {
  uint32_t NombreCours = 0;
  TypeDuree DureeCours;
  bool Quinzaine = false;
  bool Dedoublement = false;
  friend bool operator==(const TypeCompositionCoursPrev&, const TypeCompositionCoursPrev&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCompositionCoursPrev, (NombreCours)(DureeCours)(Quinzaine)(Dedoublement))

// Same length, same fortnight and same split: the counts of two such compositions add up.
bool EstMemeComposition(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B);

// A growable list of compositions: FCount entries in use in a storage of FItems.size() entries.
struct TypeListeCompositionCoursPrev {
  int32_t FCount = 0;
  std::vector<TypeCompositionCoursPrev> FItems;

  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return int32_t(FItems.size()); }
  // The index of the new entry; a full storage grows to 8, then by half.
  int32_t Ajouter(const TypeCompositionCoursPrev& AComposition);
  void AjouterTableau(std::span<const TypeCompositionCoursPrev> AValeurs);
  void AffecterTableau(std::span<const TypeCompositionCoursPrev> AValeurs);
  void Vider() { FCount = 0; }
  void Liberer();
  // A negative index counts from the end; outside the entries in use, ERangeError.
  TypeCompositionCoursPrev GetElement(int32_t AIndice) const;
  void SetElement(int32_t AIndice, const TypeCompositionCoursPrev& AComposition);
  void SetCapacite(int32_t ACapacite);
  std::vector<TypeCompositionCoursPrev> VersTableau() const;

  // Walks the entries as they were when the iterator was made.
  class TIterateurFwd {
  public:
    TIterateurFwd(std::vector<TypeCompositionCoursPrev> AItems, int32_t ALim)
        : FItems(std::move(AItems)), FLimIndex(ALim)
    {}
    bool ExisteSuivant() const { return FIndexCourant != FLimIndex; }
    TypeCompositionCoursPrev Suivant() { return FItems[std::size_t(FIndexCourant++)]; }

  private:
    std::vector<TypeCompositionCoursPrev> FItems;
    int32_t FLimIndex;
    int32_t FIndexCourant = 0;
  };
  TIterateurFwd IterateurFwd() const { return TIterateurFwd(VersTableau(), FCount); }

  friend bool operator==(const TypeListeCompositionCoursPrev&, const TypeListeCompositionCoursPrev&) = default;

private:
  int32_t IndiceVerifie(int32_t AIndice) const;
};
KOL_DECRIRE_ENREGISTREMENT(TypeListeCompositionCoursPrev, (FCount)(FItems))

} // namespace kol
