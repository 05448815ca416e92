#include "server/demo/NotesDemo.h"
#include "data/base/BaseXiBri.h"
#include "data/tables/assessment/TableBri_Devoir.h"
#include "data/tables/assessment/TableBri_NoteDEleve.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"
#include "data/tables/assessment/TableBri_RelationDevoirService.h"
#include "data/tables/assessment/TableBri_Service.h"
#include "server/demo/AleaDemo.h"
#include <algorithm>
#include <cmath>

namespace kol::demo {

namespace {

constexpr uint32_t cMatieresParClasse = 10;
constexpr int32_t cNotesParEleve = 300;

struct TNotesDemo {
  TBaseXiBri& Base;
  TAleaDemo& Alea;
  std::vector<std::vector<uint32_t>> ElevesParClasse;
  std::vector<uint32_t> Trimestres; // first term to third
};

// A main service names itself as its parent.
uint32_t CreerService(TBaseXiBri& ABase, uint32_t AMatiere, uint32_t AProfesseur, uint32_t AClasse)
{
  TXiService& services = *ABase.XiService;
  tablebri_service::TypeService s;
  services.InitialiserEnregistrementType(s);
  s.GenreService = TypeGenreService::GS_Matiere;
  s.NumeroMatiere = AMatiere;
  s.NumeroProfesseur = AProfesseur;
  s.NumeroClasse = AClasse;
  const uint32_t n = services.CreerArticle(s);
  s.IdentServicePere = s.Ident;
  services.ModifierArticle(n, s);
  return n;
}

// Out of 20: around 12, in quarter points; a few pupils absent, exempted, not marked, unfit or without their work.
TypeNote NoteDemo(TAleaDemo& AAlea)
{
  const uint32_t tirage = AAlea.Entier(1000);
  if (tirage < 40) return cNoteAbsent;
  if (tirage < 48) return cNoteNonRendu;
  if (tirage < 54) return cNoteDispense;
  if (tirage < 58) return cNoteNonNote;
  if (tirage < 60) return cNoteInapte;
  // the sum of four draws leans towards the middle
  int32_t quarts = 0;
  for (int k = 0; k < 4; ++k) quarts += int32_t(AAlea.Entier(21));
  quarts = std::clamp(quarts + 8, 0, 80); // 0 to 80 quarters, around 48
  return ComposerNote(uint32_t(quarts / 4), uint32_t(quarts % 4) * 25);
}

uint32_t TrimestreDeLaDate(const TNotesDemo& N, TDateTime ADate)
{
  const TXiPeriodeNotation& periodes = *N.Base.XiPeriodeNotation;
  for (uint32_t t : N.Trimestres)
    if (ADate <= periodes.DateFinPeriode(t)) return t;
  return N.Trimestres.back();
}

void CreerDevoirsDuService(TNotesDemo& N, uint32_t AService, const std::vector<uint32_t>& AEleves, int32_t ANombre,
                           TDateTime ADebut, double AJours)
{
  TXiDevoir& devoirs = *N.Base.XiDevoir;
  TXiRelationDevoirService& relations = *N.Base.XiRelationDevoirService;
  TXiNoteDEleve& notes = *N.Base.XiNoteDEleve;
  for (int32_t i = 0; i < ANombre; ++i) {
    TypeDevoir d;
    devoirs.InitialiserEnregistrementType(d);
    d.NumeroService = AService;
    // spread evenly over the year, a few days either way
    d.DateDevoir = TDateTime(ADebut.Valeur + std::floor(AJours * (i + 0.5) / ANombre) + N.Alea.Entre(-3, 3));
    d.DateCreation = TDateTime(d.DateDevoir.Valeur - 7 + i / 1000.0);
    d.Coefficient = N.Alea.Chance(200) ? ComposerNote(2, 0) : cNoteUn;
    d.Bareme = cNoteVingt;
    d.Facultatif = N.Alea.Chance(20);
    const uint32_t devoir = devoirs.CreerArticle(d);
    TypeRelationDevoirService r;
    relations.InitialiserEnregistrementType(r);
    r.NumeroDevoir = devoir;
    r.NumeroService = AService;
    r.NumeroPeriodeNotationPrincipale = TrimestreDeLaDate(N, d.DateDevoir);
    relations.CreerArticle(r);
    TypeNoteDEleve note;
    for (uint32_t eleve : AEleves) {
      notes.InitialiserEnregistrementType(note);
      note.NumeroDevoir = devoir;
      note.NumeroEleve = eleve;
      note.Note = NoteDemo(N.Alea);
      notes.CreerArticle(note);
    }
  }
}

} // namespace

void CreerServicesEtNotes(TBaseXiBri& ABase, TAleaDemo& AAlea, const std::vector<uint32_t>& AClasses,
                          const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& AMatieres,
                          const std::vector<uint32_t>& AProfesseurs)
{
  if (AClasses.empty() || AMatieres.empty() || AProfesseurs.empty()) return;
  TNotesDemo N{ABase, AAlea, std::vector<std::vector<uint32_t>>(AClasses.size()), {}};
  for (size_t i = 0; i < AEleves.size(); ++i) N.ElevesParClasse[i % AClasses.size()].push_back(AEleves[i]);
  const TXiPeriodeNotation& periodes = *ABase.XiPeriodeNotation;
  for (auto g : {TypeGenrePeriodeNotation::pnTrimestre1, TypeGenrePeriodeNotation::pnTrimestre2,
                 TypeGenrePeriodeNotation::pnTrimestre3})
    if (const uint32_t t = periodes.NumeroPeriodeParGenre(g)) N.Trimestres.push_back(t);
  if (N.Trimestres.empty()) return;
  const TDateTime debut = periodes.DateDebutPeriode(N.Trimestres.front());
  const double jours = std::max(periodes.DateFinPeriode(N.Trimestres.back()).Valeur - debut.Valeur - 7, 1.0);

  const uint32_t parClasse = std::min<uint32_t>(cMatieresParClasse, uint32_t(AMatieres.size()));
  const int32_t devoirsParService = std::max<int32_t>(cNotesParEleve / int32_t(parClasse), 1);
  ABase.XiNoteDEleve->PrevoirArticles(uint32_t(AEleves.size()) * uint32_t(cNotesParEleve));
  for (size_t c = 0; c < AClasses.size(); ++c) {
    // the class's subjects: a run of the list from a drawn start
    const size_t depart = AAlea.Entier(uint32_t(AMatieres.size()));
    for (uint32_t k = 0; k < parClasse; ++k) {
      const size_t m = (depart + k) % AMatieres.size();
      const uint32_t professeur = AProfesseurs[(m * 7 + c / 4) % AProfesseurs.size()];
      const uint32_t service = CreerService(ABase, AMatieres[m], professeur, AClasses[c]);
      CreerDevoirsDuService(N, service, N.ElevesParClasse[c], devoirsParService + AAlea.Entre(-2, 2), debut, jours);
    }
  }
}

} // namespace kol::demo
