#pragma once
// The parameter classes of the primitive kinds. Each is declared at start (InitialiserParametres), which also
// declares its value type's meta-information and links the two.
#include "core/serial/CustomParametre.h"
#include "core/serial/Methodes.h"

namespace kol {

#define KOL_PARAMETRE(Nom, Valeur, Methodes)                                                                           \
  class Nom : public TParametreDe<Nom, Valeur, Methodes> {                                                             \
    KOL_SERIALISABLE(Nom, TCustomParametre)                                                                            \
    using TParametreDe::TParametreDe;                                                                                  \
  };

KOL_PARAMETRE(TParametreBooleen, bool, TMethodesBooleen)
KOL_PARAMETRE(TParametreCardinal, uint32_t, TMethodesCardinal)
KOL_PARAMETRE(TParametreDateTime, TDateTime, TMethodesDateTime)
KOL_PARAMETRE(TParametreDuree, TypeDuree, TMethodesDuree)
KOL_PARAMETRE(TParametreInt64, int64_t, TMethodesInt64)
KOL_PARAMETRE(TParametreInteger, int32_t, TMethodesInteger)
KOL_PARAMETRE(TParametreInterface, IPtr<IInterface>, TMethodesInterface)
KOL_PARAMETRE(TParametreReal, double, TMethodesReal)
KOL_PARAMETRE(TParametreSingle, float, TMethodesSingle)
KOL_PARAMETRE(TParametreString, QString, TMethodesString)

class TParametreObject : public TParametreDe<TParametreObject, TObject*, TMethodesObject> {
  KOL_SERIALISABLE(TParametreObject, TCustomParametre)
  using TParametreDe::TParametreDe;
  // The copy refers to the other's object without owning it: two owners would free it twice.
  void Affecter(TCustomParametre* autre) override;
};

// Declares the parameter classes and their value types, in the order the serialisable objects use.
void DeclarerClassesParametres();
void InitialiserParametres();

} // namespace kol
