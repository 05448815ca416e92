#include "data/tables/timetable/Type_IncompatibiliteMatiereClasse.h"
#include <array>

namespace kol {

bool IncompatibilitesEnConflit(TypeIncompatibiliteMatiereClasse ANouvelle, TypeIncompatibiliteMatiereClasse AExistante)
{
  using enum TypeIncompatibiliteMatiereClasse;
  static constexpr std::array<TypeEnsembleIncompatibiliteMatiereClasse, 9> cEnConflit = {{
      {MemeJournee, DeuxJours, SuccessionInterdite, MaxHDemiJournee, Rien},                  // MemeDemiJournee
      {MemeDemiJournee, DeuxJours, SuccessionInterdite, MaxHDemiJournee, MaxHJournee, Rien}, // MemeJournee
      {MemeDemiJournee, MemeJournee, SuccessionInterdite, MaxHDemiJournee, MaxHJournee, SuccessionImposee,
       Rien},                                          // DeuxJours
      {MemeDemiJournee, MemeJournee, DeuxJours, Rien}, // SuccessionInterdite
      {MemeDemiJournee, MemeJournee, DeuxJours, Rien}, // MaxHDemiJournee
      {MemeJournee, DeuxJours, Rien},                  // MaxHJournee
      {SuccessionImposee},                             // OrdreHebdo
      {DeuxJours, OrdreHebdo},                         // SuccessionImposee
      {},                                              // Rien
  }};
  const size_t n = size_t(ANouvelle);
  return n < cEnConflit.size() && cEnConflit[n].Contient(AExistante);
}

} // namespace kol
