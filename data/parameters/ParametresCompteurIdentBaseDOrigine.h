#pragma once
// The last ident taken from each base that data came from (by the base's name), kept for the teachers' off-line
// marks product. Written as: the serialisable object's common part, the count of entries (Integer), then each name
// (string) and counter (Cardinal) in name order.
#include "core/serial/ObjetSerialisable.h"
#include "net/platform/Tableaux.h"

namespace kol {

class TCompteurIdentBaseDOrigine : public TObjetSerialisable {
  KOL_SERIALISABLE(TCompteurIdentBaseDOrigine, TObjetSerialisable)
  explicit TCompteurIdentBaseDOrigine(bool liberationAutomatique = false);

  // A counter of 0 forgets the name.
  void DefinirIdentDeLaBase(const QString& nom, uint32_t ident);
  // 0 for a name never set.
  uint32_t IdentDeLaBase(const QString& nom) const;
  // Empties the counters and gives them.
  TAssociationStringCardinal& ViderCompteurs();
  const TAssociationStringCardinal& Compteurs() const { return *FCompteurs; }

  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // Read whole or not at all: a count the stream cannot hold, or a stream that ends early, is a read error and leaves
  // the counters as they were.
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

private:
  Possede<TAssociationStringCardinal> FCompteurs;
};

// Declares the class, so that a stream may name it.
void InitialiserCompteurIdentBaseDOrigine();

} // namespace kol
