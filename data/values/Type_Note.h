#pragma once
// The mark word: every mark, coefficient, scale and average is a 16-bit code, the integer part in bits 8 to 14, the
// hundredths in bits 0 to 7 and the sign in bit 15, so that marks compare, add and sort as integers. The seven
// codes at the top of the range are not numbers. The long form holds sums and products past 127 in 32 bits,
// without sign.
//
// A result that the 16-bit code cannot hold (an integer part past 127 spilling into the sign bit) or that the long
// form cannot hold raises ERangeError: such a value is refused, never stored as another mark.
#include <QString>
#include <cstdint>

namespace kol {

using TypeNote = uint16_t;
using TypeNoteLongue = uint32_t;

// The special codes, -1 to -7 as signed 16-bit values.
inline constexpr TypeNote cNoteVide = 0xFFFF;         // no mark
inline constexpr TypeNote cNoteIndeterminee = 0xFFFE; // no mark: no value found, a quotient by zero
inline constexpr TypeNote cNoteAbsent = 0xFFFD;
inline constexpr TypeNote cNoteDispense = 0xFFFC;
inline constexpr TypeNote cNoteNonNote = 0xFFFB;
inline constexpr TypeNote cNoteInapte = 0xFFFA;
inline constexpr TypeNote cNoteNonRendu = 0xFFF9;
inline constexpr TypeNote cNoteUn = 0x0100;    // 1.00, the neutral coefficient
inline constexpr TypeNote cNoteVingt = 0x1400; // 20.00, the default scale

// ---- codes and bits ----
constexpr bool EstNoteEffective(TypeNote ANote)
{
  return ANote < cNoteNonRendu;
}
constexpr bool EstNoteRenseignee(TypeNote ANote)
{
  return ANote != cNoteVide && ANote != cNoteIndeterminee;
}
// 0 for a special code, -1 when negative, +1 otherwise.
constexpr int32_t SigneDeNote(TypeNote ANote)
{
  return !EstNoteEffective(ANote) ? 0 : (ANote & 0x8000) ? -1 : 1;
}
constexpr TypeNote NoteAbsolue(TypeNote ANote)
{
  return TypeNote(ANote & 0x7FFF);
}
constexpr TypeNote NoteNegative(TypeNote ANote)
{
  return TypeNote(ANote | 0x8000);
}
// Bits 8 to 15: the sign bit is not interpreted.
constexpr uint32_t PartieEntiereDeNote(TypeNote ANote)
{
  return ANote >> 8;
}
constexpr uint32_t CentiemesDeNote(TypeNote ANote)
{
  return ANote & 0xFF;
}
constexpr void DecomposerNote(TypeNote ANote, uint32_t& AEntier, uint32_t& ACentiemes)
{
  AEntier = PartieEntiereDeNote(ANote);
  ACentiemes = CentiemesDeNote(ANote);
}
constexpr uint32_t PartieEntiereDeNoteLongue(TypeNoteLongue ANote)
{
  return ANote >> 8;
}
constexpr uint32_t CentiemesDeNoteLongue(TypeNoteLongue ANote)
{
  return ANote & 0xFF;
}
// Raise ERangeError when the code does not hold them (an integer part past 255, hundredths past 255; for the long
// form an integer part past 2^24 - 1).
TypeNote ComposerNote(uint32_t AEntier, uint32_t ACentiemes);
TypeNoteLongue ComposerNoteLongue(uint32_t AEntier, uint32_t ACentiemes);

// ---- real values ----
// The signed value; 0 for a special code.
double NoteSigneeEnReel(TypeNote ANote);
// The sign bit read as the integer part's bit 7: 0x8C32 is 140.50.
double NoteEnReel(TypeNote ANote);
double NoteLongueEnReel(TypeNoteLongue ANote);
// Hundredths truncated with 0.01 of tolerance: 12.999 gives 12.99, 0.07 stays 0.07. An absolute value of 128 or more
// is refused.
TypeNote ReelSigneEnNote(long double AReel);
// Negative values keep only the low 16 bits, with the sign bit.
TypeNoteLongue ReelSigneEnNoteLongue(long double AReel);
// For values of 0 and more: a negative one is refused, as is 128 or more for the 16-bit code.
TypeNote ReelEnNote(long double AReel);
TypeNoteLongue ReelEnNoteLongue(long double AReel);

// ---- arithmetic, on codes of 0 and more ----
// Decimal additions with carry.
TypeNote AdditionnerNotes(TypeNote A, TypeNote B);
TypeNoteLongue AdditionnerNotesLongues(TypeNoteLongue A, TypeNoteLongue B);
// The larger minus the smaller.
TypeNote EcartEntreNotes(TypeNote A, TypeNote B);
TypeNoteLongue EcartEntreNotesLongues(TypeNoteLongue A, TypeNoteLongue B);
TypeNoteLongue MultiplierNoteLongueParEntier(TypeNoteLongue ANote, uint32_t AFacteur);
// The product by the integer part exactly, plus the product by the hundredths truncated to the hundredth.
TypeNoteLongue MultiplierNoteLongueParNote(TypeNoteLongue ANote, TypeNote AFacteur);
// Through reals; the caller narrows it to 16 bits where it stores a code.
TypeNoteLongue MultiplierNotes(TypeNote A, TypeNote B);
// cNoteIndeterminee for a divisor of 0. Halves round up, which can give 100 hundredths (3.99 / 2 is 1 and 100
// hundredths, worth 2.00): such a code keeps its value in every operation here.
TypeNoteLongue DiviserNoteLongueParEntier(TypeNoteLongue ANote, uint32_t ADiviseur);
TypeNote DiviserNotes(TypeNote A, TypeNote B);

// ---- rounding in place (the value read signed, written back signed) ----
void ArrondirAuDemiPointSuperieur(TypeNote& ANote);
void ArrondirAuPointSuperieur(TypeNote& ANote);
void ArrondirAuDixiemeSuperieur(TypeNote& ANote);
void ArrondirAuDemiPointLePlusProche(TypeNote& ANote);
void ArrondirAuPointLePlusProche(TypeNote& ANote);
void ArrondirAuDixiemeLePlusProche(TypeNote& ANote);
void ArrondirNoteLongueAuDemiPointLePlusProche(TypeNoteLongue& ANote);

// ---- order and texts ----
// Sorts marks from the highest down, then the special codes: not handed in, absent, unfit, exempt, not marked, and
// the two empty ones.
TypeNote CleDeTriDeNote(TypeNote ANote);
// Empty for the two empty codes; "00.00" (long) or "0.00" with the program's decimal separator.
QString NoteEnTexte(TypeNote ANote, bool AFormatLong);
// Empty for the two empty codes; "0.00" with decimals, "0" without.
QString BaremeEnTexte(TypeNote ANote, bool AAvecDecimales);

} // namespace kol
