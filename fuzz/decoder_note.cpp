// Fuzz target: every 16-bit mark word (the input read as little-endian words) decodes to a value that encodes back
// to the same word when the code can hold it; the arithmetic on any pair of words gives a word or refuses with the
// range error, never anything else.
#include "data/values/Type_Note.h"
#include "core/object/Exception.h"
#include <cstddef>
#include <cmath>
#include <cstdint>

namespace {

using namespace kol;

template <class F>
void Essayer(F&& f)
{
  try {
    f();
  } catch (const ERangeError&) {}
}

void Verifier(TypeNote n)
{
  const uint32_t entier = PartieEntiereDeNote(NoteAbsolue(n)), centiemes = CentiemesDeNote(n);
  if (EstNoteEffective(n) && centiemes <= 99) {
    const TypeNote attendue = NoteAbsolue(n) == 0 ? 0 : n;
    if (ReelSigneEnNote(NoteSigneeEnReel(n)) != attendue) __builtin_trap();
    if (entier <= 127 && !(n & 0x8000) && ReelEnNote(NoteEnReel(n)) != n) __builtin_trap();
  }
  if (!EstNoteEffective(n) && (NoteSigneeEnReel(n) != 0 || SigneDeNote(n) != 0)) __builtin_trap();
  NoteEnTexte(n, true);
  BaremeEnTexte(n, false);
  CleDeTriDeNote(n);
  TypeNote arrondie = n;
  Essayer([&] { ArrondirAuDemiPointSuperieur(arrondie); });
  arrondie = n;
  Essayer([&] { ArrondirAuDixiemeLePlusProche(arrondie); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  for (size_t i = 0; i + 1 < taille; i += 2) {
    const TypeNote a = TypeNote(data[i] | (data[i + 1] << 8));
    Verifier(a);
    if (i + 3 < taille) {
      const TypeNote b = TypeNote(data[i + 2] | (data[i + 3] << 8));
      Essayer([&] { AdditionnerNotes(a, b); });
      Essayer([&] { DiviserNotes(a, b); });
      Essayer([&] { MultiplierNoteLongueParNote(a, b); });
      Essayer([&] { MultiplierNotes(a, b); });
      const TypeNote ecart = EcartEntreNotes(a, b);
      if (CentiemesDeNote(a) <= 99 && CentiemesDeNote(b) <= 99 && !(a & 0x8000) && !(b & 0x8000) &&
          NoteEnReel(ecart) - std::abs(NoteEnReel(a) - NoteEnReel(b)) > 0.001)
        __builtin_trap();
    }
  }
  return 0;
}
