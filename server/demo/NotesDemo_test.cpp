// The marks of a demo school: about 300 per pupil, each assignment marked for the whole of its service's class, the
// special codes in their proportions, every number a mark out of 20.
#include "server/demo/NotesDemo.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/assessment/TableBri_Devoir.h"
#include "data/tables/assessment/TableBri_NoteDEleve.h"
#include "data/tables/assessment/TableBri_RelationDevoirService.h"
#include "data/tables/assessment/TableBri_Service.h"
#include "server/demo/EcoleDemo.h"
#include <gtest/gtest.h>
#include <map>

namespace kol::demo {

namespace {

TEST(NotesDemo, NotesDesClasses)
{
  const auto base = CreerEcoleDemo(TypeEcoleDemo::Minimale, 2026);
  const TXiNoteDEleve& notes = *base->XiNoteDEleve;
  const TXiDevoir& devoirs = *base->XiDevoir;
  const int32_t eleves = EffectifsDemo(TypeEcoleDemo::Minimale).Eleves;
  EXPECT_NEAR(double(notes.NombreArticles()) / eleves, 300.0, 15.0);

  std::map<TypeNote, int32_t> speciales;
  for (uint32_t n : notes.ListeNumeros()) {
    const TypeNote note = notes.EnregistrementType(n)->Note;
    if (EstNoteEffective(note))
      ASSERT_LE(note, cNoteVingt) << n;
    else
      ++speciales[note];
  }
  const double total = notes.NombreArticles();
  EXPECT_NEAR(speciales[cNoteAbsent] / total, 0.04, 0.01);
  for (TypeNote code : {cNoteDispense, cNoteNonRendu, cNoteNonNote, cNoteInapte}) EXPECT_GT(speciales[code], 0) << code;
  EXPECT_EQ(speciales.count(cNoteVide) + speciales.count(cNoteIndeterminee), 0u);

  // every assignment: its service's class marked, counted in one term
  std::map<uint32_t, size_t> elevesParClasse;
  for (uint32_t devoir : devoirs.ListeNumeros()) {
    const uint32_t service = devoirs.ServiceDuDevoir(devoir);
    const uint32_t classe = base->XiService->ClasseDuService(service);
    ASSERT_NE(classe, 0u);
    const size_t marques = notes.NotesDuDevoir(devoir).size();
    const auto it = elevesParClasse.emplace(classe, marques).first;
    EXPECT_EQ(it->second, marques) << devoir;
    EXPECT_EQ(base->XiRelationDevoirService->ServicesDuDevoir(devoir), std::vector<uint32_t>{service});
  }
  EXPECT_EQ(elevesParClasse.size(), size_t(EffectifsDemo(TypeEcoleDemo::Minimale).Classes));
}

} // namespace

} // namespace kol::demo
