#include "server/demo/PunitionsDemo.h"
#include "core/object/Sources.h"
#include "core/serial/Duree.h"
#include "data/base/BaseXiBri.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresGrille.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/schoollife/TableBri_NaturePunition.h"
#include "data/tables/schoollife/TableBri_NatureSanction.h"
#include "data/tables/schoollife/TableBri_ObjetDossier.h"
#include "data/tables/schoollife/TableBri_ProgrammationPunition.h"
#include "data/tables/schoollife/TableBri_Punition.h"
#include "data/tables/schoollife/TableBri_ReportPunition.h"
#include "data/tables/schoollife/TableBri_Sanction.h"
#include "server/demo/AleaDemo.h"
#include <algorithm>
#include <span>

namespace kol::demo {

namespace {

using enum TypeGenrePunition;

constexpr double cMinutesParJour = 1440;

const char16_t* const cCirconstances[] = {u"Bavardages répétés malgré les avertissements.",
                                          u"Travail non fait pour la troisième fois.",
                                          u"Téléphone portable utilisé en cours.",
                                          u"Insolence envers un adulte.",
                                          u"Retards répétés sans justification.",
                                          u"Dégradation du matériel de la salle.",
                                          u"Refus de travailler.",
                                          u"Oubli répété du matériel."};

// A nature and how often it is given, out of a thousand.
struct TNatureTiree {
  uint32_t Numero;
  uint32_t PourMille;
};

uint32_t Tirer(TAleaDemo& AAlea, std::span<const TNatureTiree> ANatures)
{
  uint32_t t = AAlea.Entier(1000);
  for (const TNatureTiree& n : ANatures) {
    if (t < n.PourMille) return n.Numero;
    t -= n.PourMille;
  }
  return ANatures.back().Numero;
}

uint32_t NatureUtilisateur(TXiNaturePunition& ANatures, const QString& ALibelle, TypeGenrePunition AGenre)
{
  TypeNaturePunition n;
  ANatures.InitialiserEnregistrementType(n);
  n.Libelle = ALibelle;
  n.GenrePunition = AGenre;
  return ANatures.CreerArticle(n);
}

// A sanction must give its reason: the behaviour objects of the base, or one made when it has none.
std::vector<uint32_t> ObjetsComportement(TXiObjetDossier& AObjets)
{
  std::vector<uint32_t> objets;
  for (const uint32_t n : AObjets.ListeNumeros())
    if (AObjets.EnregistrementType(n)->GenreCategorieDossier == TypeGenreCategorieDossier::CD_Comportement)
      objets.push_back(n);
  if (objets.empty()) {
    TypeObjetDossier o;
    AObjets.InitialiserEnregistrementType(o);
    o.GenreCategorieDossier = TypeGenreCategorieDossier::CD_Comportement;
    o.Libelle = QStringLiteral("Indiscipline");
    objets.push_back(AObjets.CreerArticle(o));
  }
  return objets;
}

// The school days of the year up to now: each week's first day plus a working day.
struct TCalendrierDemo {
  std::vector<double> Jours;
  uint32_t PlacesParJour = 1;

  TDateTime Jour(TAleaDemo& AAlea) const { return TDateTime(Jours[AAlea.Entier(uint32_t(Jours.size()))]); }
};

TCalendrierDemo Calendrier(TBaseXiBri& ABase)
{
  TCalendrierDemo c;
  const TParametresAnnee& annee = *ABase.ParametresAnnee;
  const double maintenant = Maintenant().Valeur;
  const std::array<bool, 7>& ouvres = ABase.ParametresGrille->JoursOuvres();
  for (int32_t s = 1; s <= TypeDomaine::NombreSemainesMax; ++s) {
    if (!annee.DomaineAnnee().Contient(s)) continue;
    const double debut = annee.DebutSemaineNumero(s).Valeur;
    for (int32_t j = 0; j < 7; ++j)
      if (ouvres[size_t(j)] && debut + j < maintenant) c.Jours.push_back(debut + j);
  }
  c.PlacesParJour = std::max<uint32_t>(ABase.ParametresGrille->PlacesParJour(), 1);
  return c;
}

struct TPunitionsDemo {
  TBaseXiBri& Base;
  TAleaDemo& Alea;
  TCalendrierDemo Calendrier;
  std::vector<uint32_t> Eleves, Professeurs, Personnels, Matieres;
  std::vector<uint32_t> ObjetsComportement; // the reasons given to sanctions
  double Maintenant;

  uint32_t Choisir(const std::vector<uint32_t>& ANumeros) { return ANumeros[Alea.Entier(uint32_t(ANumeros.size()))]; }
  uint32_t Place() { return Alea.Entier(Calendrier.PlacesParJour); }
};

// The executions of a punishment to serve: one or several a week apart from the week after the request; a few of
// them moved a week later to a postponement.
void Programmer(TPunitionsDemo& D, uint32_t APunition, const TypePunition& APunitionEnregistree)
{
  TXiProgrammationPunition& programmations = *D.Base.XiProgrammationPunition;
  TXiReportPunition& reports = *D.Base.XiReportPunition;
  const int32_t seances = APunitionEnregistree.RetenueMultiple ? D.Alea.Entre(2, 3) : 1;
  for (int32_t i = 0; i < seances; ++i) {
    TypeProgrammationPunition p;
    programmations.InitialiserEnregistrementType(p);
    p.NumeroPunition = APunition;
    p.DateExecution = TDateTime(APunitionEnregistree.DateDemande.Valeur + 7.0 * (i + 1));
    p.PlaceExecution = D.Place();
    p.DureeExecution = TypeDuree::De(cMinutesParJour, APunitionEnregistree.DureePunition);
    p.NumeroPersonnelSurveillant = D.Choisir(D.Personnels);
    if (D.Alea.Chance(50)) {
      TypeReportPunition r;
      reports.InitialiserEnregistrementType(r);
      r.DateReport = TDateTime(p.DateExecution.Valeur + 7);
      r.PlaceReport = D.Place();
      r.NumeroPersonnelSurveillant = D.Choisir(D.Personnels);
      r.Etat = r.DateReport.Valeur < D.Maintenant ? TypeEtatPunition::EP_Effectuee : TypeEtatPunition::EP_NonDetermine;
      p.NumeroReportPunition = reports.CreerArticle(r);
    } else if (p.DateExecution.Valeur < D.Maintenant) {
      const bool faite = D.Alea.Chance(880);
      p.Etat = faite ? TypeEtatPunition::EP_Effectuee : TypeEtatPunition::EP_NonEffectuee;
      if (faite) p.DateRealisation = p.DateExecution;
    }
    programmations.CreerArticle(p);
  }
}

void CreerPunitions(TPunitionsDemo& D, int32_t ANombre)
{
  TXiNaturePunition& natures = *D.Base.XiNaturePunition;
  TXiPunition& punitions = *D.Base.XiPunition;
  const TNatureTiree tirage[] = {
      {natures.NumeroParOrigine(TypeOrigineCreationNaturePunition::OCNP_Pre_Retenue), 380},
      {natures.NumeroNatureExclusionCours(), 240},
      {natures.NumeroParOrigine(TypeOrigineCreationNaturePunition::OCNP_Pre_DevoirsSupp), 200},
      {natures.NumeroParOrigine(TypeOrigineCreationNaturePunition::OCNP_Pre_TIG), 50},
      {NatureUtilisateur(natures, QStringLiteral("Retenue du mercredi"), GP_Retenues), 80},
      {NatureUtilisateur(natures, QStringLiteral("Confiscation"), GP_Autre), 50}};
  punitions.PrevoirArticles(uint32_t(ANombre));
  for (int32_t i = 0; i < ANombre; ++i) {
    TypePunition p;
    punitions.InitialiserEnregistrementType(p);
    p.NumeroEleve = D.Choisir(D.Eleves);
    p.NumeroNaturePunition = Tirer(D.Alea, tirage);
    p.DateDemande = D.Calendrier.Jour(D.Alea);
    const TypeGenrePunition genre = natures.GenreDeLaNature(p.NumeroNaturePunition);
    if (D.Alea.Chance(800) || D.Personnels.empty()) {
      p.NumeroProfesseurDemandeur = D.Choisir(D.Professeurs);
      p.NumeroMatiere = D.Choisir(D.Matieres);
    } else {
      p.NumeroPersonnelDemandeur = D.Choisir(D.Personnels);
    }
    p.Circonstance = QString::fromUtf16(D.Alea.Choisir(std::span<const char16_t* const>(cCirconstances)));
    if (genre == GP_ExclusionCours) p.PlaceExclusion = D.Place();
    const bool aServir = genre == GP_Retenues || genre == GP_TIG;
    if (aServir) {
      p.DureePunition = uint32_t(D.Alea.Entre(1, 3)) * 60;
      p.RetenueMultiple = genre == GP_Retenues && D.Alea.Chance(100);
    }
    p.LettreEnvoyee = aServir && p.DateDemande.Valeur + 2 < D.Maintenant;
    const uint32_t numero = punitions.CreerArticle(p);
    if (aServir && !D.Personnels.empty()) Programmer(D, numero, p);
  }
}

void CreerSanctions(TPunitionsDemo& D, int32_t ANombre)
{
  using enum TypeOrigineCreationNatureSanction;
  TXiNatureSanction& natures = *D.Base.XiNatureSanction;
  TXiSanction& sanctions = *D.Base.XiSanction;
  const TNatureTiree tirage[] = {{natures.NumeroParOrigine(OCNS_Pre_Avertissement), 420},
                                 {natures.NumeroParOrigine(OCNS_Pre_Blame), 230},
                                 {natures.NumeroParOrigine(OCNS_Pre_ExclusionTemporaire), 220},
                                 {natures.NumeroParOrigine(OCNS_Pre_ExclusionDP), 80},
                                 {natures.NumeroParOrigine(OCNS_Pre_ExclusionInternat), 40},
                                 {natures.NumeroParOrigine(OCNS_Pre_ExclusionDefinitive), 10}};
  sanctions.PrevoirArticles(uint32_t(ANombre));
  for (int32_t i = 0; i < ANombre; ++i) {
    TypeSanction s;
    sanctions.InitialiserEnregistrementType(s);
    s.NumeroEleve = D.Choisir(D.Eleves);
    s.NumeroNatureSanction = Tirer(D.Alea, tirage);
    s.NumeroObjetDossier = D.Choisir(D.ObjetsComportement);
    if (!D.Personnels.empty()) s.NumeroPersonnel = D.Choisir(D.Personnels);
    s.DateDemande = D.Calendrier.Jour(D.Alea);
    s.DateDebut = TDateTime(s.DateDemande.Valeur + D.Alea.Entre(1, 10));
    const TypeNatureSanction* n = natures.EnregistrementType(s.NumeroNatureSanction);
    const bool exclusion =
        n && n->GenreSanction != TypeGenreSanction::GS_Avertissement && n->GenreSanction != TypeGenreSanction::GS_Blame;
    if (exclusion) {
      s.GenreDuree = D.Alea.Chance(850) ? TypeGenreDureeSanction::DS_Jour : TypeGenreDureeSanction::DS_Semaine;
      s.Duree = float(D.Alea.Entre(1, s.GenreDuree == TypeGenreDureeSanction::DS_Jour ? 8 : 2));
      s.DemiJourneeDebut = D.Alea.Chance(500) ? TypeDemiJournee::Matin : TypeDemiJournee::ApresMidi;
    }
    s.DateFin = TDateTime(s.DateDebut.Valeur + std::max(0.0f, TXiSanction::DureeEnJours(s.GenreDuree, s.Duree) - 1));
    s.LettreEnvoyee = s.DateDemande.Valeur + 3 < D.Maintenant;
    sanctions.CreerArticle(s);
  }
}

} // namespace

void CreerPunitionsEtSanctions(TBaseXiBri& ABase, TAleaDemo& AAlea, int32_t APunitions, int32_t ASanctions,
                               const std::vector<uint32_t>& AProfesseurs)
{
  TPunitionsDemo d{ABase, AAlea, Calendrier(ABase),  ABase.XiEleve->ListeNumeros(), AProfesseurs, {},
                   {},    {},    Maintenant().Valeur};
  for (const uint32_t n : ABase.XiPersonnel->ListeNumeros())
    if (ABase.XiPersonnel->EnregistrementType(n)->OrigineCreation == TypeOrigineCreationPersonnel::OCPe_Utilisateur)
      d.Personnels.push_back(n);
  for (const uint32_t n : ABase.XiMatiere->ListeNumeros())
    if (n != ABase.XiMatiere->MatiereVide()) d.Matieres.push_back(n);
  d.ObjetsComportement = ObjetsComportement(*ABase.XiObjetDossier);
  if (d.Eleves.empty() || d.Professeurs.empty() || d.Matieres.empty() || d.Calendrier.Jours.empty()) return;
  CreerPunitions(d, APunitions);
  CreerSanctions(d, ASanctions);
}

} // namespace kol::demo
