#include "server/demo/AbsencesDemo.h"
#include "data/base/BaseXiBri.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresGrille.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/schoollife/TableBri_AbsenceEleve.h"
#include "data/tables/schoollife/TableBri_MotifAbsenceEleve.h"
#include "data/tables/schoollife/TableBri_MotifRetard.h"
#include "data/tables/schoollife/TableBri_Retard.h"
#include "server/demo/AleaDemo.h"
#include "server/demo/EcoleDemo.h"
#include <algorithm>

namespace kol::demo {

namespace {

// absences, lateness
const TypeAbsencesDemo cAbsencesEtRetardsDemo[] = {{300, 120}, {70000, 30000}, {100000, 45000}};

struct TPlaceCoursAbsence {
  uint32_t Place; // in the week
  uint32_t Duree;
};

class TTirageAbsences {
public:
  TTirageAbsences(TBaseXiBri& ABase, TAleaDemo& AAlea, const std::vector<uint32_t>& AProfesseurs)
      : FAlea(AAlea), FProfesseurs(AProfesseurs), FEleves(ABase.XiEleve->ListeNumeros())
  {
    const TParametresGrille& grille = *ABase.ParametresGrille;
    FParJour = std::max<uint32_t>(grille.PlacesParJour(), 1);
    const TypeDomaine& annee = ABase.ParametresAnnee->DomaineAnnee();
    for (int32_t s = 1; s <= TypeDomaine::NombreSemainesMax; ++s)
      if (annee.Contient(s)) FSemaines.push_back(uint32_t(s));
    if (FSemaines.empty()) FSemaines.push_back(1);
    TypeParcoursArticles parcours;
    TXi::InitialiserParcoursArticles(ABase.XiCours, parcours);
    while (TXi::AvancerParcoursArticles(parcours)) {
      const TypeCours& c = *ABase.XiCours->EnregistrementType(parcours.Numero);
      if (c.Parente != TypeParenteCours::CoursFils && c.Duree > 0) FCours.push_back({c.Place, c.Duree});
    }
    if (FCours.empty()) FCours.push_back({0, 1});
    // a pupil in seven is often away: they take about half of the absences
    const size_t frequents = std::max<size_t>(FEleves.size() / 7, 1);
    for (size_t i = 0; i < frequents && !FEleves.empty(); ++i)
      FFrequents.push_back(FEleves[FAlea.Entier(uint32_t(FEleves.size()))]);
  }

  bool SansEleve() const { return FEleves.empty(); }
  uint32_t Eleve() { return FAlea.Chance(480) ? Choisir(FFrequents) : Choisir(FEleves); }
  // A course's place in a week of the year; places count days from the first week's first day.
  TPlaceCoursAbsence PlaceDansLAnnee()
  {
    const TPlaceCoursAbsence c = FCours[FAlea.Entier(uint32_t(FCours.size()))];
    const uint32_t semaine = FSemaines[FAlea.Entier(uint32_t(FSemaines.size()))];
    return {(semaine - 1) * 7 * FParJour + c.Place, c.Duree};
  }
  uint32_t ParJour() const { return FParJour; }
  uint32_t Professeur() { return FProfesseurs.empty() || FAlea.Chance(600) ? 0 : Choisir(FProfesseurs); }
  uint32_t Choisir(const std::vector<uint32_t>& AValeurs)
  {
    return AValeurs.empty() ? 0 : AValeurs[FAlea.Entier(uint32_t(AValeurs.size()))];
  }

private:
  TAleaDemo& FAlea;
  const std::vector<uint32_t>& FProfesseurs;
  std::vector<uint32_t> FEleves;
  std::vector<uint32_t> FFrequents;
  std::vector<uint32_t> FSemaines;
  std::vector<TPlaceCoursAbsence> FCours;
  uint32_t FParJour = 1;
};

void CreerAbsencesDesEleves(TBaseXiBri& ABase, TAleaDemo& AAlea, TTirageAbsences& ATirage, int32_t ANombre)
{
  TXiAbsenceEleve& absences = *ABase.XiAbsenceEleve;
  TXiMotifAbsenceEleve& motifs = *ABase.XiMotifAbsenceEleve;
  const std::vector<uint32_t> listeMotifs = motifs.ListeNumeros();
  absences.PrevoirArticles(uint32_t(ANombre));
  for (int32_t faites = 0; faites < ANombre;) {
    TypeAbsenceEleve a;
    absences.InitialiserEnregistrementType(a);
    a.NumeroEleve = ATirage.Eleve();
    const TPlaceCoursAbsence p = ATirage.PlaceDansLAnnee();
    a.PlaceDebut = p.Place;
    if (absences.TriEleve->Chercher(a, 2) != 0) continue; // that pupil is already away from there
    const uint32_t debutJour = p.Place - p.Place % ATirage.ParJour();
    const uint32_t tirage = AAlea.Entier(1000);
    if (tirage < 600) { // one course
      a.PlaceFin = p.Place + p.Duree - 1;
      a.DemiJourneesBulletin = 1;
    } else if (tirage < 850) { // the rest of the day
      a.PlaceFin = debutJour + ATirage.ParJour() - 1;
      a.DemiJourneesBulletin = 2;
    } else if (tirage < 995) { // a few days
      const uint32_t jours = 1 + AAlea.Entier(4);
      a.PlaceFin = debutJour + (jours + 1) * ATirage.ParJour() - 1;
      a.DemiJourneesBulletin = int32_t(2 * (jours + 1));
    } else {
      a.PlaceFin = cPlaceFinAbsenceOuverte;
    }
    if (AAlea.Chance(850)) {
      a.NumeroMotif = ATirage.Choisir(listeMotifs);
      if (const TypeMotifAbsenceEleve* m = motifs.EnregistrementType(a.NumeroMotif)) {
        a.CauseSante = m->Sante;
        a.MotifRecevable = m->Recevable;
        a.HorsEtablissement = m->HorsEtablissement || a.HorsEtablissement;
      }
    }
    a.Reglee = AAlea.Chance(700);
    a.EnvoyerLettre = !a.Reglee && AAlea.Chance(300);
    a.EnvoyerSMS = !a.Reglee && AAlea.Chance(500);
    a.NumeroProfesseur = ATirage.Professeur();
    absences.CreerArticle(a);
    ++faites;
  }
}

void CreerRetardsDesEleves(TBaseXiBri& ABase, TAleaDemo& AAlea, TTirageAbsences& ATirage, int32_t ANombre)
{
  TXiRetard& retards = *ABase.XiRetard;
  const std::vector<uint32_t> listeMotifs = ABase.XiMotifRetard->ListeNumeros();
  retards.PrevoirArticles(uint32_t(ANombre));
  for (int32_t faites = 0; faites < ANombre;) {
    TypeRetard r;
    retards.InitialiserEnregistrementType(r);
    r.NumeroEleve = ATirage.Eleve();
    r.Place = ATirage.PlaceDansLAnnee().Place;
    if (retards.TriEleve->Chercher(r, 2) != 0) continue;
    if (AAlea.Chance(700)) r.NumeroMotif = ATirage.Choisir(listeMotifs);
    r.Duree = 1 + AAlea.Entier(25);
    r.Regle = AAlea.Chance(600);
    r.EnvoyerSMS = !r.Regle && AAlea.Chance(400);
    r.NumeroProfesseur = ATirage.Professeur();
    retards.CreerArticle(r);
    ++faites;
  }
}

} // namespace

const TypeAbsencesDemo& AbsencesDemo(TypeEcoleDemo AEcole)
{
  return cAbsencesEtRetardsDemo[size_t(AEcole)];
}

void CreerAbsencesEtRetards(TBaseXiBri& ABase, TAleaDemo& AAlea, TypeEcoleDemo AEcole,
                            const std::vector<uint32_t>& AProfesseurs)
{
  TTirageAbsences tirage(ABase, AAlea, AProfesseurs);
  if (tirage.SansEleve()) return;
  CreerAbsencesDesEleves(ABase, AAlea, tirage, AbsencesDemo(AEcole).Absences);
  CreerRetardsDesEleves(ABase, AAlea, tirage, AbsencesDemo(AEcole).Retards);
}

} // namespace kol::demo
