#include "data/tables/assessment/TableBri_NoteDEleve.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/assessment/TableBri_Devoir.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeNoteDEleve)

TXiNoteDEleve_Base::TXiNoteDEleve_Base(TXiDevoir* ADevoirs, TXiEleve* AEleves) : FDevoirs(ADevoirs), FEleves(AEleves)
{
  TriDevoirEleve = DeclarerIndex(true, {"NumeroDevoir", "NumeroEleve"});
  TriEleveDevoir = DeclarerIndex(false, {"NumeroEleve", "NumeroDevoir"});
}

void TXiNoteDEleve_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDevoir", FDevoirs, false);
  DeclarerReference("NumeroEleve", FEleves, false);
}

uint32_t TXiNoteDEleve::NumeroNote(uint32_t ADevoir, uint32_t AEleve) const
{
  TypeNoteDEleve clef;
  clef.NumeroDevoir = ADevoir;
  clef.NumeroEleve = AEleve;
  return TriDevoirEleve->Chercher(clef, 2);
}

std::vector<uint32_t> TXiNoteDEleve::NotesDuDevoir(uint32_t ADevoir) const
{
  TypeNoteDEleve clef;
  clef.NumeroDevoir = ADevoir;
  return TriDevoirEleve->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiNoteDEleve::NotesDeLEleve(uint32_t AEleve) const
{
  TypeNoteDEleve clef;
  clef.NumeroEleve = AEleve;
  return TriEleveDevoir->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiNoteDEleve::ElevesNotesDuDevoir(uint32_t ADevoir) const
{
  std::vector<uint32_t> r = NotesDuDevoir(ADevoir);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroEleve;
  return r;
}

std::vector<uint32_t> TXiNoteDEleve::DevoirsDeLEleve(uint32_t AEleve) const
{
  std::vector<uint32_t> r = NotesDeLEleve(AEleve);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroDevoir;
  return r;
}

template <class F>
void TXiNoteDEleve::PourChaqueNoteDeLEleve(uint32_t AEleve, F AAction) const
{
  for (uint32_t n : NotesDeLEleve(AEleve)) AAction(n, *EnregistrementType(n));
}

TDateTime TXiNoteDEleve::DateDernierDevoirJusquA(uint32_t AEleve, TDateTime ADate) const
{
  double r = 0;
  for (uint32_t devoir : DevoirsDeLEleve(AEleve)) {
    const double d = FDevoirs->DateDuDevoir(devoir).Valeur;
    if (d > r && d <= ADate.Valeur) r = d;
  }
  return TDateTime(r);
}

TDateTime TXiNoteDEleve::DateDernierDevoirPresentApres(uint32_t AEleve, TDateTime ADate) const
{
  double r = 0;
  PourChaqueNoteDeLEleve(AEleve, [&](uint32_t, const TypeNoteDEleve& ANote) {
    if (ANote.Note == cNoteAbsent) return;
    const TypeDevoir* devoir = FDevoirs->EnregistrementType(ANote.NumeroDevoir);
    if (!devoir) return;
    const double d = devoir->DateDevoir.Valeur;
    if (d > ADate.Valeur && d > r) r = d;
  });
  return TDateTime(r);
}

TDateTime TXiNoteDEleve::DateDernierDevoirEntre(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const
{
  double r = 0;
  PourChaqueNoteDeLEleve(AEleve, [&](uint32_t, const TypeNoteDEleve& ANote) {
    TypeDevoir devoir;
    FDevoirs->LireArticleExistant(ANote.NumeroDevoir, devoir);
    const double d = devoir.DateDevoir.Valeur;
    if (r <= d && d >= ADebut.Valeur && d <= AFin.Valeur) r = d;
  });
  return TDateTime(r);
}

std::vector<uint32_t> TXiNoteDEleve::NotesDeLElevePourDates(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) const
{
  std::vector<uint32_t> r;
  if (!(AFin.Valeur > 0)) return r;
  PourChaqueNoteDeLEleve(AEleve, [&](uint32_t ANumero, const TypeNoteDEleve& ANote) {
    const TypeDevoir* devoir = FDevoirs->EnregistrementType(ANote.NumeroDevoir);
    if (!devoir) return;
    const double d = devoir->DateDevoir.Valeur;
    if (ADebut.Valeur <= d && d <= AFin.Valeur) r.push_back(ANumero);
  });
  return r;
}

} // namespace kol
