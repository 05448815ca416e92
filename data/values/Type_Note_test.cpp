#include "data/values/Type_Note.h"
#include "core/object/Exception.h"
#include <gtest/gtest.h>

namespace kol {
namespace {

constexpr TypeNote Note(uint32_t AEntier, uint32_t ACentiemes)
{
  return TypeNote((AEntier << 8) | ACentiemes);
}

TEST(TypeNote, ValeursConnues)
{
  struct Cas {
    TypeNote code;
    double signee;
    double brute;
  };
  const Cas cas[] = {
      {0x8100, -1.0, 129.0}, {25600, 100.0, 100.0},          {2610, 10.5, 10.5},     {256, 1.0, 1.0},
      {5120, 20.0, 20.0},    {0x0C32, 12.5, 12.5},           {0x8C32, -12.5, 140.5}, {0x7F63, 127.99, 127.99},
      {0, 0.0, 0.0},         {cNoteAbsent, 0.0, 255 + 2.53},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.code);
    EXPECT_DOUBLE_EQ(NoteSigneeEnReel(k.code), k.signee);
    EXPECT_DOUBLE_EQ(NoteEnReel(k.code), k.brute);
  }
}

TEST(TypeNote, CodesSpeciaux)
{
  for (uint32_t code = 65529; code <= 65535; ++code) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(EstNoteEffective(TypeNote(code)));
    EXPECT_EQ(SigneDeNote(TypeNote(code)), 0);
    EXPECT_EQ(EstNoteRenseignee(TypeNote(code)), code < 65534);
  }
  EXPECT_TRUE(EstNoteEffective(65528));
  EXPECT_EQ(SigneDeNote(0x8100), -1);
  EXPECT_EQ(SigneDeNote(0), 1);
}

TEST(TypeNote, ReelEnNote)
{
  struct Cas {
    long double reel;
    TypeNote signee;
  };
  const Cas cas[] = {
      {12.5L, 0x0C32}, {-12.5L, 0x8C32},       {12.999L, Note(12, 99)}, {12.345L, Note(12, 34)},
      {0.07L, 7},      {100.0L, 25600},        {-1.0L, 0x8100},         {127.99L, Note(127, 99)},
      {0.3L, 30},      {19.99L, Note(19, 99)}, {10.5L, 2610},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(double(k.reel));
    EXPECT_EQ(ReelSigneEnNote(k.reel), k.signee);
    EXPECT_EQ(ReelSigneEnNoteLongue(k.reel), k.signee);
    if (k.reel >= 0) {
      EXPECT_EQ(ReelEnNote(k.reel), k.signee);
      EXPECT_EQ(ReelEnNoteLongue(k.reel), k.signee);
    }
  }
  EXPECT_EQ(ReelEnNoteLongue(140.5L), 0x8C32u);
  EXPECT_EQ(ReelEnNoteLongue(1000.25L), (1000u << 8) | 25u);
}

// A value whose integer part would reach the sign bit is refused, never stored as another mark.
TEST(TypeNote, DebordementRefuse)
{
  EXPECT_THROW(ReelSigneEnNote(128.0L), ERangeError);
  EXPECT_THROW(ReelSigneEnNote(-128.0L), ERangeError);
  EXPECT_THROW(ReelSigneEnNote(1e30L), ERangeError);
  EXPECT_THROW(ReelSigneEnNote(std::numeric_limits<long double>::quiet_NaN()), ERangeError);
  EXPECT_THROW(ReelEnNote(140.5L), ERangeError);
  EXPECT_THROW(ReelEnNote(-3.0L), ERangeError);
  EXPECT_THROW(ReelSigneEnNoteLongue(-200.0L), ERangeError);
  EXPECT_THROW(ReelEnNoteLongue(16777216.0L), ERangeError);
  EXPECT_THROW(AdditionnerNotes(Note(100, 0), Note(28, 0)), ERangeError);
  EXPECT_THROW(AdditionnerNotes(Note(100, 50), Note(27, 50)), ERangeError);
  EXPECT_THROW(DiviserNotes(Note(100, 0), Note(0, 50)), ERangeError);
  EXPECT_THROW(ComposerNote(256, 0), ERangeError);
  EXPECT_THROW(MultiplierNoteLongueParEntier(Note(127, 0), 200000), ERangeError);
  EXPECT_EQ(AdditionnerNotes(Note(100, 0), Note(27, 99)), Note(127, 99));
}

TEST(TypeNote, Arithmetique)
{
  EXPECT_EQ(AdditionnerNotes(Note(12, 75), Note(3, 50)), Note(16, 25));
  EXPECT_EQ(AdditionnerNotes(Note(0, 99), Note(0, 1)), Note(1, 0));
  EXPECT_EQ(AdditionnerNotesLongues(Note(120, 60), Note(120, 60)), (241u << 8) | 20u);
  EXPECT_EQ(EcartEntreNotes(Note(3, 50), Note(12, 75)), Note(9, 25));
  EXPECT_EQ(EcartEntreNotes(Note(12, 25), Note(3, 50)), Note(8, 75));
  EXPECT_EQ(EcartEntreNotes(Note(5, 0), Note(5, 0)), 0);
  EXPECT_EQ(DiviserNotes(Note(15, 0), Note(20, 0)), Note(0, 75));
  EXPECT_EQ(DiviserNotes(Note(10, 0), Note(3, 0)), Note(3, 33));
  EXPECT_EQ(DiviserNotes(Note(15, 0), 0), cNoteIndeterminee);
  EXPECT_EQ(DiviserNoteLongueParEntier(Note(3, 99), 0), cNoteIndeterminee);
  EXPECT_EQ(DiviserNoteLongueParEntier(Note(3, 99), 1), Note(3, 99));
  const TypeNoteLongue moitie = DiviserNoteLongueParEntier(Note(3, 99), 2);
  EXPECT_EQ(PartieEntiereDeNoteLongue(moitie), 1u);
  EXPECT_EQ(CentiemesDeNoteLongue(moitie), 100u);
  EXPECT_DOUBLE_EQ(NoteLongueEnReel(moitie), 2.0);
  // The code with 100 hundredths keeps its value through an addition.
  EXPECT_DOUBLE_EQ(NoteLongueEnReel(AdditionnerNotesLongues(moitie, Note(0, 50))), 2.5);
  EXPECT_EQ(MultiplierNoteLongueParEntier(Note(12, 75), 3), Note(38, 25));
  EXPECT_EQ(MultiplierNoteLongueParNote(Note(12, 75), Note(1, 50)), Note(19, 12));
  EXPECT_EQ(MultiplierNoteLongueParNote(Note(10, 0), cNoteUn), Note(10, 0));
  EXPECT_EQ(MultiplierNotes(Note(12, 50), Note(2, 0)), Note(25, 0));
  EXPECT_EQ(MultiplierNotes(Note(19, 99), Note(19, 99)), (399u << 8) | 60u);
}

TEST(TypeNote, Arrondis)
{
  using Fonction = void (*)(TypeNote&);
  struct Cas {
    Fonction arrondir;
    TypeNote avant, apres;
  };
  const Cas cas[] = {
      {ArrondirAuDixiemeSuperieur, Note(12, 31), Note(12, 40)},
      {ArrondirAuDixiemeSuperieur, Note(12, 30), Note(12, 30)},
      {ArrondirAuDemiPointSuperieur, Note(12, 1), Note(12, 50)},
      {ArrondirAuDemiPointSuperieur, Note(12, 50), Note(12, 50)},
      {ArrondirAuPointSuperieur, Note(12, 1), Note(13, 0)},
      {ArrondirAuPointSuperieur, Note(12, 0), Note(12, 0)},
      {ArrondirAuDemiPointLePlusProche, Note(12, 25), Note(12, 50)},
      {ArrondirAuDemiPointLePlusProche, Note(12, 24), Note(12, 0)},
      {ArrondirAuPointLePlusProche, Note(12, 50), Note(13, 0)},
      {ArrondirAuPointLePlusProche, Note(11, 49), Note(11, 0)},
      {ArrondirAuDixiemeLePlusProche, Note(12, 25), Note(12, 30)},
      {ArrondirAuDixiemeLePlusProche, Note(12, 24), Note(12, 20)},
      {ArrondirAuPointLePlusProche, NoteNegative(Note(2, 50)), NoteNegative(Note(2, 0))},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.avant);
    TypeNote n = k.avant;
    k.arrondir(n);
    EXPECT_EQ(n, k.apres);
  }
  TypeNoteLongue l = (300u << 8) | 26u;
  ArrondirNoteLongueAuDemiPointLePlusProche(l);
  EXPECT_EQ(l, (300u << 8) | 50u);
}

TEST(TypeNote, CleDeTri)
{
  const TypeNote ordre[] = {Note(15, 0), Note(12, 0),   Note(0, 0),   cNoteNonRendu,     cNoteAbsent,
                            cNoteInapte, cNoteDispense, cNoteNonNote, cNoteIndeterminee, cNoteVide};
  for (size_t i = 1; i < std::size(ordre); ++i) EXPECT_LT(CleDeTriDeNote(ordre[i - 1]), CleDeTriDeNote(ordre[i])) << i;
}

TEST(TypeNote, Textes)
{
  EXPECT_EQ(NoteEnTexte(Note(7, 50), true), QStringLiteral("07,50"));
  EXPECT_EQ(NoteEnTexte(Note(7, 50), false), QStringLiteral("7,50"));
  EXPECT_EQ(NoteEnTexte(Note(15, 5), true), QStringLiteral("15,05"));
  EXPECT_EQ(NoteEnTexte(cNoteIndeterminee, true), QString());
  EXPECT_EQ(NoteEnTexte(cNoteVide, false), QString());
  EXPECT_EQ(BaremeEnTexte(cNoteVingt, false), QStringLiteral("20"));
  EXPECT_EQ(BaremeEnTexte(Note(12, 50), true), QStringLiteral("12,50"));
}

// Every code of a value the 16-bit form can hold reads back to itself.
TEST(TypeNote, AllerRetourDeChaqueCode)
{
  for (uint32_t e = 0; e <= 127; ++e)
    for (uint32_t c = 0; c <= 99; ++c) {
      const TypeNote n = Note(e, c);
      ASSERT_EQ(ReelEnNote(NoteEnReel(n)), n) << n;
      ASSERT_EQ(ReelSigneEnNote(NoteSigneeEnReel(n)), n) << n;
      if (n != 0) {
        ASSERT_EQ(ReelSigneEnNote(NoteSigneeEnReel(NoteNegative(n))), NoteNegative(n)) << n;
      }
    }
}

} // namespace
} // namespace kol
