#include "data/values/Type_Note.h"
#include "core/object/Format.h"
#include "core/values/Arithmetique.h"
#include "core/values/EnsembleCardinal.h"
#include <cmath>

namespace kol {

namespace type_note {

constexpr uint64_t cEntierMaxLong = 0xFFFFFF;

// Integer part and hundredths of |x|, the hundredths truncated with 0.01 of tolerance.
void Decomposer(long double AReel, int64_t& AEntier, int64_t& ACentiemes)
{
  const long double a = std::fabs(AReel);
  AEntier = Trunc(a);
  ACentiemes = Trunc(Frac(a) * 100.0L + 0.01L);
}

TypeNoteLongue Composer64(uint64_t AEntier, uint64_t ACentiemes)
{
  if (AEntier > cEntierMaxLong || ACentiemes > 0xFF) ErreurEtendue();
  return TypeNoteLongue((AEntier << 8) + ACentiemes);
}

// A 16-bit code of 0 and more: its integer part must leave the sign bit alone.
TypeNote NotePositive(uint64_t AEntier, uint64_t ACentiemes)
{
  if (AEntier > 127 || ACentiemes > 0xFF) ErreurEtendue();
  return TypeNote((AEntier << 8) + ACentiemes);
}

// The value in hundredths.
uint64_t EnCentiemes(TypeNoteLongue ANote)
{
  return uint64_t(PartieEntiereDeNoteLongue(ANote)) * 100 + CentiemesDeNoteLongue(ANote);
}

template <class F>
void Arrondir(TypeNote& ANote, F AFonction)
{
  ANote = ReelSigneEnNote(AFonction((long double)NoteSigneeEnReel(ANote)));
}

} // namespace type_note

using namespace type_note;

TypeNote ComposerNote(uint32_t AEntier, uint32_t ACentiemes)
{
  if (AEntier > 0xFF || ACentiemes > 0xFF) ErreurEtendue();
  return TypeNote((AEntier << 8) + ACentiemes);
}

TypeNoteLongue ComposerNoteLongue(uint32_t AEntier, uint32_t ACentiemes)
{
  return Composer64(AEntier, ACentiemes);
}

double NoteSigneeEnReel(TypeNote ANote)
{
  const TypeNote a = NoteAbsolue(ANote);
  return double(((long double)(a >> 8) + (long double)(a & 0xFF) / 100.0L) * SigneDeNote(ANote));
}

double NoteEnReel(TypeNote ANote)
{
  return double((long double)(ANote >> 8) + (long double)(ANote & 0xFF) / 100.0L);
}

double NoteLongueEnReel(TypeNoteLongue ANote)
{
  return double((long double)(ANote >> 8) + (long double)(ANote & 0xFF) / 100.0L);
}

TypeNote ReelSigneEnNote(long double AReel)
{
  int64_t e, c;
  Decomposer(AReel, e, c);
  const TypeNote n = NotePositive(uint64_t(e), uint64_t(c));
  return AReel < 0 ? NoteNegative(n) : n;
}

TypeNoteLongue ReelSigneEnNoteLongue(long double AReel)
{
  int64_t e, c;
  Decomposer(AReel, e, c);
  if (AReel < 0) return NoteNegative(NotePositive(uint64_t(e), uint64_t(c)));
  return Composer64(uint64_t(e), uint64_t(c));
}

TypeNote ReelEnNote(long double AReel)
{
  const int64_t e = Trunc(AReel);
  const int64_t c = Trunc(Frac(AReel) * 100.0L + 0.01L);
  if (e < 0 || c < 0) ErreurEtendue();
  return NotePositive(uint64_t(e), uint64_t(c));
}

TypeNoteLongue ReelEnNoteLongue(long double AReel)
{
  const int64_t e = Trunc(AReel);
  const int64_t c = Trunc(Frac(AReel) * 100.0L + 0.01L);
  if (e < 0 || c < 0) ErreurEtendue();
  return Composer64(uint64_t(e), uint64_t(c));
}

TypeNote AdditionnerNotes(TypeNote A, TypeNote B)
{
  const TypeNoteLongue r = AdditionnerNotesLongues(A, B);
  return NotePositive(PartieEntiereDeNoteLongue(r), CentiemesDeNoteLongue(r));
}

TypeNoteLongue AdditionnerNotesLongues(TypeNoteLongue A, TypeNoteLongue B)
{
  uint64_t e = uint64_t(PartieEntiereDeNoteLongue(A)) + PartieEntiereDeNoteLongue(B);
  uint64_t c = uint64_t(CentiemesDeNoteLongue(A)) + CentiemesDeNoteLongue(B);
  // One carry at most, as adding 156 to the packed sum does: 100 hundredths may stay.
  if (c >= 100) {
    c -= 100;
    ++e;
  }
  return Composer64(e, c);
}

TypeNote EcartEntreNotes(TypeNote A, TypeNote B)
{
  return TypeNote(EcartEntreNotesLongues(A, B));
}

TypeNoteLongue EcartEntreNotesLongues(TypeNoteLongue A, TypeNoteLongue B)
{
  const TypeNoteLongue haut = A > B ? A : B;
  const TypeNoteLongue bas = A > B ? B : A;
  TypeNoteLongue r = haut - bas;
  if (CentiemesDeNoteLongue(haut) < CentiemesDeNoteLongue(bas)) r -= 156;
  return r;
}

TypeNoteLongue MultiplierNoteLongueParEntier(TypeNoteLongue ANote, uint32_t AFacteur)
{
  const uint64_t c = uint64_t(CentiemesDeNoteLongue(ANote)) * AFacteur;
  return Composer64(uint64_t(PartieEntiereDeNoteLongue(ANote)) * AFacteur + c / 100, c % 100);
}

TypeNoteLongue MultiplierNoteLongueParNote(TypeNoteLongue ANote, TypeNote AFacteur)
{
  const TypeNoteLongue entier = MultiplierNoteLongueParEntier(ANote, PartieEntiereDeNote(AFacteur));
  const uint64_t centiemes = EnCentiemes(ANote) * CentiemesDeNote(AFacteur) / 100;
  return AdditionnerNotesLongues(entier, Composer64(centiemes / 100, centiemes % 100));
}

TypeNoteLongue MultiplierNotes(TypeNote A, TypeNote B)
{
  return ReelEnNoteLongue((long double)NoteEnReel(A) * (long double)NoteEnReel(B));
}

TypeNoteLongue DiviserNoteLongueParEntier(TypeNoteLongue ANote, uint32_t ADiviseur)
{
  if (ADiviseur == 0) return cNoteIndeterminee;
  if (ADiviseur == 1) return ANote;
  const uint64_t e = PartieEntiereDeNoteLongue(ANote);
  const uint64_t c = (CentiemesDeNoteLongue(ANote) + 100 * (e % ADiviseur) + ADiviseur / 2) / ADiviseur;
  return Composer64(e / ADiviseur, c);
}

TypeNote DiviserNotes(TypeNote A, TypeNote B)
{
  const uint64_t a = EnCentiemes(A), b = EnCentiemes(B);
  if (b == 0) return cNoteIndeterminee;
  return NotePositive(a / b, ((a % b) * 100 + b / 2) / b);
}

void ArrondirAuDemiPointSuperieur(TypeNote& ANote)
{
  Arrondir(ANote, [](long double v) { return (long double)(Trunc(v * 100 + 49.9L) / 50) / 2; });
}

void ArrondirAuPointSuperieur(TypeNote& ANote)
{
  Arrondir(ANote, [](long double v) { return (long double)(Trunc(v * 100 + 99.9L) / 100); });
}

void ArrondirAuDixiemeSuperieur(TypeNote& ANote)
{
  Arrondir(ANote, [](long double v) { return (long double)(Trunc(v * 100 + 9.9L) / 10) / 10; });
}

// Round takes halves to even; the added 0.0001 takes them up.
void ArrondirAuDemiPointLePlusProche(TypeNote& ANote)
{
  Arrondir(ANote, [](long double v) { return (long double)Round(v * 2 + 0.0001L) / 2; });
}

void ArrondirAuPointLePlusProche(TypeNote& ANote)
{
  Arrondir(ANote, [](long double v) { return (long double)Round(v + 0.0001L); });
}

void ArrondirAuDixiemeLePlusProche(TypeNote& ANote)
{
  Arrondir(ANote, [](long double v) { return (long double)Round(v * 10 + 0.0001L) / 10; });
}

void ArrondirNoteLongueAuDemiPointLePlusProche(TypeNoteLongue& ANote)
{
  ANote = ReelSigneEnNoteLongue((long double)Round((long double)NoteLongueEnReel(ANote) * 2 + 0.0001L) / 2);
}

TypeNote CleDeTriDeNote(TypeNote ANote)
{
  switch (ANote) {
  case cNoteNonRendu: return 0xFFF9;
  case cNoteAbsent: return 0xFFFA;
  case cNoteInapte: return 0xFFFB;
  case cNoteDispense: return 0xFFFC;
  case cNoteNonNote: return 0xFFFD;
  case cNoteIndeterminee: return 0xFFFE;
  case cNoteVide: return 0xFFFF;
  default: return TypeNote(65535 - (ANote + 100));
  }
}

QString NoteEnTexte(TypeNote ANote, bool AFormatLong)
{
  if (!EstNoteRenseignee(ANote)) return {};
  QString texte = FormaterFixe(NoteEnReel(ANote), 2);
  if (AFormatLong && texte.indexOf(FormatSettings().DecimalSeparator) < 2) texte.prepend(u'0');
  return texte;
}

QString BaremeEnTexte(TypeNote ANote, bool AAvecDecimales)
{
  if (!EstNoteRenseignee(ANote)) return {};
  return FormaterFixe(NoteEnReel(ANote), AAvecDecimales ? 2 : 0);
}

} // namespace kol
