#pragma once
// The pupil regimes (day pupil, half-board, boarding ...): the meals each includes, with the ministry's code.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreRepasEleve.h"
#include <vector>

namespace kol {

struct TypeRegimeEleve {
  uint32_t Ident = 0;
  QString LibelleCourt;
  QString LibelleLong;
  TypeRepasEleve GenreRegime; // the meals the regime includes
  bool Internat = false;
  QString CodeSconet;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRegimeEleve, (Ident)(LibelleCourt)(LibelleLong)(GenreRegime)(Internat)(CodeSconet))
KOL_TABLE_BRI_EXTERNE(TypeRegimeEleve)

class TXiRegimeEleve_Base : public TXiBri<TypeRegimeEleve> {
  KOL_CLASSE(TXiRegimeEleve_Base, TXiClientServeur_)
  TXiRegimeEleve_Base();
  TIndexComparaison<TypeRegimeEleve>* TriLibelleLong;
  TIndexComparaison<TypeRegimeEleve>* TriCodeSconet;
};

class TXiRegimeEleve : public TXiRegimeEleve_Base {
  KOL_CLASSE(TXiRegimeEleve, TXiRegimeEleve_Base)
  // Exact on the long label, as the index compares it; 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle);
  uint32_t NumeroRegimeSansLibelle() { return NumeroParLibelle({}); }
  // False for a number that is not live.
  bool EstInternat(uint32_t ARegime) const;
  bool AvecRepas(uint32_t ARegime, TypeGenreRepasEleve ARepas) const;
  bool AvecRepasMidi(uint32_t ARegime) const { return AvecRepas(ARegime, TypeGenreRepasEleve::RepasMidi); }
  bool AvecRepasSoir(uint32_t ARegime) const { return AvecRepas(ARegime, TypeGenreRepasEleve::RepasSoir); }
  void RegimesParLibelle(std::vector<uint32_t>& AListe) const { AListe = TriLibelleLong->ListeNumeros(); }
};

} // namespace kol
