#include "data/values/Type_ArrayDemiJourOfTDateTime.h"
#include "core/serial/Formatter.h"
#include <cmath>

namespace kol {

void TArrayDemiJourOfTDateTime::AjouterOuRetirerDate(TypeDemiJournee demiJournee, bool ajouter, TDateTime date)
{
  if (std::size_t(demiJournee) >= FDates.Elements.size()) return;
  if (ajouter)
    FDates[demiJournee].Ajouter(date);
  else
    FDates[demiJournee].Retirer(date);
}

void TArrayDemiJourOfTDateTime::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TObjetSerialisable::Serialiser(formatter, format);
  for (const TypeEnsembleDateTime& dates : FDates.Elements) {
    formatter->Write(dates.Nombre());
    for (int32_t i = 0; i < dates.Nombre(); ++i) formatter->Write(dates.Date(i).Valeur);
  }
}

void TArrayDemiJourOfTDateTime::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TObjetSerialisable::Deserialiser(formatter, format);
  const auto refuser = [formatter] {
    if (formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
  };
  for (TypeEnsembleDateTime& dates : FDates.Elements) {
    dates.Vider();
    int32_t nombre = 0;
    if (formatter->Read(nombre) < 0) return;
    if (nombre < 0 || int64_t(nombre) * int64_t(sizeof(double)) > formatter->OctetsRestants()) return refuser();
    dates.Reserver(nombre);
    for (int32_t i = 0; i < nombre; ++i) {
      double date = 0;
      if (formatter->Read(date) < 0) return;
      if (std::isnan(date)) return refuser();
      dates.Ajouter(TDateTime(date));
    }
  }
}

void InitialiserArrayDemiJourOfTDateTime()
{
  TVerrouMetaInfo verrou;
  TArrayDemiJourOfTDateTime::DeclarerMetaInfoClasse();
}

} // namespace kol
