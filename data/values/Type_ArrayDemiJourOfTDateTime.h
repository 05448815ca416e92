#pragma once
// Two sets of dates, one per half-day (morning, afternoon), written and read as a serialisable object.
#include "core/serial/ObjetSerialisable.h"
#include "data/values/Type_EnsembleDateTime.h"
#include "data/values/Type_ParametresCalculateur.h"

namespace kol {

class TArrayDemiJourOfTDateTime : public TObjetSerialisable {
  KOL_SERIALISABLE(TArrayDemiJourOfTDateTime, TObjetSerialisable)
  explicit TArrayDemiJourOfTDateTime(bool liberationAutomatique = false) : TObjetSerialisable(liberationAutomatique) {}

  // Adds the date to the half-day's set, or removes it.
  void AjouterOuRetirerDate(TypeDemiJournee demiJournee, bool ajouter, TDateTime date);
  void Copier(const TArrayDemiJourOfTDateTime& autre) { FDates = autre.FDates; }
  const TypeEnsembleDateTime& Dates(TypeDemiJournee demiJournee) const { return FDates[demiJournee]; }

  // The object's own part, then for the morning then the afternoon: the count (Integer), then each date (Double).
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // A count that the remaining bytes cannot hold, or a date that is not a number, is refused (the formatter's read
  // error) before anything is allocated; each set is emptied first.
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  friend bool operator==(const TArrayDemiJourOfTDateTime& a, const TArrayDemiJourOfTDateTime& b)
  {
    return a.FDates == b.FDates;
  }

private:
  TTableauEnum<TypeDemiJournee, TypeEnsembleDateTime> FDates;
};

void InitialiserArrayDemiJourOfTDateTime();

} // namespace kol
