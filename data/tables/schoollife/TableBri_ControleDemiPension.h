#pragma once
// The canteen count of one day: per meal, whether it is locked, the pupils registered and expected absent, the meals
// to prepare and served (with extras). One control per day; days are compared as the stored values.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreRepasEleve.h"

namespace kol {

struct TypeControleDemiPension {
  uint32_t Ident = 0;
  TDateTime Date;
  TDateTime Heure;
  TypeTableauBooleanGenreRepasEleve Verrouille;
  TypeTableauCardinalGenreRepasEleve NombreInscrits;
  TypeTableauCardinalGenreRepasEleve NombreAbsentsPrevus;
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparer;
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparerSup;
  TypeTableauCardinalGenreRepasEleve NombreRepasServis;
  TypeTableauCardinalGenreRepasEleve NombreRepasServisSup;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeControleDemiPension,
    (Ident)(Date)(Heure)(Verrouille)(NombreInscrits)(NombreAbsentsPrevus)(NombreRepasAPreparer)(NombreRepasAPreparerSup)(NombreRepasServis)(NombreRepasServisSup))
KOL_TABLE_BRI_EXTERNE(TypeControleDemiPension)

class TXiControleDemiPension : public TXiBri<TypeControleDemiPension> {
  KOL_CLASSE(TXiControleDemiPension, TXiClientServeur_)
  TXiControleDemiPension();
  // 0 when none.
  uint32_t NumeroParDate(TDateTime AJour);
  // False for a meal out of range.
  bool RepasVerrouille(TypeGenreRepasEleve ARepas, TDateTime AJour);
  // AControle: the day's control (0 when none); True when it counts, for that meal, meals to prepare or registered
  // pupils.
  bool RepasRenseigne(TypeGenreRepasEleve ARepas, uint32_t& AControle, TDateTime AJour);

  TIndexComparaison<TypeControleDemiPension>* TriDate;
};

} // namespace kol
