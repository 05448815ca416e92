#include "server/demo/CompetencesDemo.h"
#include "data/base/BaseXiBri.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_PilierDeCompetence.h"
#include "data/tables/assessment/TableBri_Competence.h"
#include "data/tables/assessment/TableBri_ElementPilierDeCompetence.h"
#include "data/tables/assessment/TableBri_Evaluation.h"
#include "data/tables/assessment/TableBri_EvaluationHistorique.h"
#include "data/tables/assessment/TableBri_NiveauDAcquisition.h"
#include "data/tables/assessment/TableBri_Palier.h"
#include "data/tables/assessment/TableBri_RelationClassePilierDeCompetence.h"
#include "data/tables/assessment/TableBri_RelationEleveCompetence.h"
#include "data/tables/assessment/TableBri_RelationElevePilierDeCompetence.h"
#include "data/tables/assessment/TableBri_RelationEleveSousItem.h"
#include "data/tables/assessment/TableBri_RelationEvaluationEleve.h"
#include "data/tables/assessment/TableBri_RelationEvaluationSousItem.h"
#include "data/tables/assessment/TableBri_RelationPalierPilierDeCompetence.h"
#include "data/tables/assessment/TableBri_Service.h"
#include "data/tables/assessment/TableBri_SousItem.h"
#include "server/demo/AleaDemo.h"
#include <span>
#include <unordered_map>

namespace kol::demo {

namespace {

constexpr int32_t cElementsParPilier = 2;
constexpr int32_t cCompetencesParElement = 3;
constexpr int32_t cSousItemsParCompetence = 2;
constexpr int32_t cItemsParEvaluation = 3;
constexpr int32_t cEvaluationsHistoriques = 10;

struct TPilierDemo {
  TypeOrigineCreationPilier Origine;
  const char16_t* Code;
  const char16_t* Libelle;
};
const TPilierDemo cPiliers[] = {
    {TypeOrigineCreationPilier::OCPIL_LANGFRANC, u"LANGFRANC", u"La maîtrise de la langue française"},
    {TypeOrigineCreationPilier::OCPIL_LVE_A2, u"LVE-A2", u"La pratique d'une langue vivante étrangère"},
    {TypeOrigineCreationPilier::OCPIL_MATH, u"MATH", u"Les principaux éléments de mathématiques"},
    {TypeOrigineCreationPilier::OCPIL_INFCOM, u"INFCOM", u"La maîtrise des techniques usuelles de l'information"},
    {TypeOrigineCreationPilier::OCPIL_HUMAN, u"HUMAN", u"La culture humaniste"},
    {TypeOrigineCreationPilier::OCPIL_CIVIQ, u"CIVIQ", u"Les compétences sociales et civiques"},
    {TypeOrigineCreationPilier::OCPIL_AUTOINI, u"AUTOINI", u"L'autonomie et l'initiative"},
};

struct TCompetencesDemo {
  TCompetencesDemo(TBaseXiBri& ABase, TAleaDemo& AAlea) : Base(ABase), Alea(AAlea) {}
  TBaseXiBri& Base;
  TAleaDemo& Alea;
  uint32_t Palier = 0;
  std::vector<uint32_t> Piliers;
  std::vector<std::vector<uint32_t>> CompetencesParPilier;
  std::vector<uint32_t> Competences;
  std::vector<uint32_t> SousItems;
  std::vector<uint32_t> Niveaux; // those an item may be given
};

// A level drawn among those an item may be given; none now and then.
uint32_t NiveauDemo(TCompetencesDemo& C)
{
  if (C.Niveaux.empty() || C.Alea.Chance(80)) return 0;
  // the acquired end of the scale comes out more often
  const uint32_t a = C.Alea.Entier(uint32_t(C.Niveaux.size())), b = C.Alea.Entier(uint32_t(C.Niveaux.size()));
  return C.Niveaux[std::min(a, b)];
}

TDateTime DateDemo(TCompetencesDemo& C)
{
  // between the autumn and the spring of the demo year
  return TDateTime(45950 + C.Alea.Entier(200));
}

void CreerReferentiel(TCompetencesDemo& C)
{
  TypePalier p;
  p.Code = QStringLiteral("P3");
  p.Libelle = QStringLiteral("Palier 3");
  p.Ordre = 3;
  C.Palier = C.Base.XiPalier->CreerArticle(p);
  int32_t ordre = 0;
  for (const TPilierDemo& d : cPiliers) {
    TypePilierDeCompetence pi;
    pi.OrigineCreation = d.Origine;
    pi.Code = QString::fromUtf16(d.Code);
    pi.Libelle = pi.LibelleCourt = QString::fromUtf16(d.Libelle);
    pi.Ordre = ++ordre;
    pi.SousItemAutorise = true;
    const uint32_t pilier = C.Base.XiPilierDeCompetence->CreerArticle(pi);
    C.Piliers.push_back(pilier);
    TypeRelationPalierPilierDeCompetence rp;
    rp.NumeroPalier = C.Palier;
    rp.NumeroPilierDeCompetence = pilier;
    rp.OrdreDansPalier = ordre;
    rp.AvecSousItems = true;
    rp.CodeNOTANET = QStringLiteral("CN%1").arg(ordre);
    C.Base.XiRelationPalierPilierDeCompetence->CreerArticle(rp);
    std::vector<uint32_t>& competences = C.CompetencesParPilier.emplace_back();
    for (int32_t e = 1; e <= cElementsParPilier; ++e) {
      TypeElementPilierDeCompetence el;
      el.NumeroPilierDeCompetence = pilier;
      el.NumeroPalier = C.Palier;
      el.Ordre = e;
      el.CodeReference = pi.Code + u'.' + QString::number(e);
      el.Libelle = QStringLiteral("Domaine %1").arg(e);
      const uint32_t element = C.Base.XiElementPilierDeCompetence->CreerArticle(el);
      for (int32_t k = 1; k <= cCompetencesParElement; ++k) {
        TypeCompetence c;
        c.NumeroElementPilierDeCompetence = element;
        c.Ordre = k;
        c.CodeReference = el.CodeReference + u'.' + QString::number(k);
        c.Libelle = QStringLiteral("Compétence ") + c.CodeReference;
        c.IdCompetence = QStringLiteral("{DEMO-") + c.CodeReference + u'}';
        const uint32_t competence = C.Base.XiCompetence->CreerArticle(c);
        competences.push_back(competence);
        C.Competences.push_back(competence);
        for (int32_t s = 1; s <= cSousItemsParCompetence; ++s) {
          TypeSousItem si;
          si.NumeroCompetence = competence;
          si.Ordre = s;
          si.Libelle = QStringLiteral("Item %1").arg(s);
          si.IdSousItem = c.CodeReference + u'.' + QString::number(s);
          C.SousItems.push_back(C.Base.XiSousItem->CreerArticle(si));
        }
      }
    }
  }
}

// Every class works on every pillar at the step; each pupil has a record by pillar, with half its competences and a
// quarter of its sub-items assessed.
void CreerDossiersEleves(TCompetencesDemo& C, std::span<const uint32_t> AClasses, std::span<const uint32_t> AEleves,
                         std::span<const uint32_t> AProfesseurs)
{
  for (uint32_t classe : AClasses)
    for (uint32_t pilier : C.Piliers) {
      TypeRelationClassePilierDeCompetence r;
      r.NumeroClasse = classe;
      r.NumeroPilierDeCompetence = pilier;
      r.NumeroPalier = C.Palier;
      C.Base.XiRelationClassePilierDeCompetence->CreerArticle(r);
    }
  TXiSousItem& sousItems = *C.Base.XiSousItem;
  for (uint32_t eleve : AEleves)
    for (size_t p = 0; p < C.Piliers.size(); ++p) {
      TypeRelationElevePilierDeCompetence rp;
      rp.NumeroEleve = eleve;
      rp.NumeroPilierDeCompetence = C.Piliers[p];
      rp.NumeroPalier = C.Palier;
      rp.NumeroNiveauDAcquisition = C.Alea.Chance(300) ? NiveauDemo(C) : 0;
      rp.Date = rp.NumeroNiveauDAcquisition ? DateDemo(C) : TDateTime();
      const uint32_t dossier = C.Base.XiRelationElevePilierDeCompetence->CreerArticle(rp);
      for (uint32_t competence : C.CompetencesParPilier[p]) {
        if (C.Alea.Chance(500)) {
          TypeRelationEleveCompetence rc;
          rc.NumeroEleve = eleve;
          rc.NumeroCompetence = competence;
          rc.NumeroRelationElevePilier = dossier;
          rc.NumeroNiveauDAcquisition = NiveauDemo(C);
          rc.DateEvaluation = DateDemo(C);
          rc.GenreIndividu = TypeGenreIndividu::tGI_Professeur;
          rc.NumeroIndividu = C.Alea.Choisir(AProfesseurs);
          C.Base.XiRelationEleveCompetence->CreerArticle(rc);
        }
        for (uint32_t sousItem : sousItems.SousItemsDeLaCompetence(competence)) {
          if (!C.Alea.Chance(250)) continue;
          TypeRelationEleveSousItem rs;
          rs.NumeroEleve = eleve;
          rs.NumeroSousItem = sousItem;
          rs.NumeroRelationElevePilier = dossier;
          rs.NumeroNiveauDAcquisition = NiveauDemo(C);
          rs.Date = DateDemo(C);
          rs.GenreIndividu = TypeGenreIndividu::tGI_Professeur;
          rs.NumeroIndividu = C.Alea.Choisir(AProfesseurs);
          C.Base.XiRelationEleveSousItem->CreerArticle(rs);
        }
      }
    }
}

// Three distinct items of one pillar: competences or sub-items, drawn.
void CreerItems(TCompetencesDemo& C, TypeGenreEvaluation AGenre, uint32_t AEvaluation, std::vector<uint32_t>& ALiens)
{
  const std::vector<uint32_t>& competences = C.CompetencesParPilier[C.Alea.Entier(uint32_t(C.Piliers.size()))];
  TXiRelationEvaluationSousItem& liens = *C.Base.XiRelationEvaluationSousItem;
  ALiens.clear();
  for (int32_t i = 0; i < cItemsParEvaluation; ++i) {
    TypeRelationEvaluationSousItem r;
    r.GenreEvaluation = AGenre;
    r.NumeroEvaluation = AEvaluation;
    const uint32_t competence = competences[size_t(i) * competences.size() / cItemsParEvaluation];
    if (C.Alea.Chance(500))
      r.NumeroCompetence = competence;
    else
      r.NumeroSousItem = C.Base.XiSousItem->SousItemsDeLaCompetence(competence).front();
    ALiens.push_back(liens.CreerArticle(r));
  }
}

void CreerResultats(TCompetencesDemo& C, const std::vector<uint32_t>& ALiens, std::span<const uint32_t> AEleves)
{
  for (uint32_t lien : ALiens)
    for (uint32_t eleve : AEleves) {
      TypeRelationEvaluationEleve r;
      r.NumeroRelationEvaluationSousItem = lien;
      r.NumeroEleve = eleve;
      r.NumeroNiveauDAcquisition = NiveauDemo(C);
      r.DateEvaluation = DateDemo(C);
      C.Base.XiRelationEvaluationEleve->CreerArticle(r);
    }
}

void CreerEvaluations(TCompetencesDemo& C, const std::vector<uint32_t>& AClasses, std::span<const uint32_t> AEleves,
                      std::span<const uint32_t> AProfesseurs)
{
  std::unordered_map<uint32_t, std::vector<uint32_t>> elevesParClasse;
  for (size_t i = 0; i < AEleves.size(); ++i) elevesParClasse[AClasses[i % AClasses.size()]].push_back(AEleves[i]);
  TXiEvaluation& evaluations = *C.Base.XiEvaluation;
  std::vector<uint32_t> liens;
  int32_t numero = 0;
  // in number order, so that one seed gives one school
  for (uint32_t service : C.Base.XiService->ListeNumeros()) {
    const tablebri_service::TypeService& s = *C.Base.XiService->EnregistrementType(service);
    if (s.NumeroClasse == 0 || !C.Alea.Chance(500)) continue;
    TypeEvaluation e;
    evaluations.InitialiserEnregistrementType(e);
    e.NumeroIndividu = s.NumeroProfesseur;
    e.NumeroService = service;
    e.Libelle = QStringLiteral("Évaluation %1").arg(++numero);
    e.DateValidation = DateDemo(C);
    CreerItems(C, TypeGenreEvaluation::tGE_Evaluation, evaluations.CreerArticle(e), liens);
    CreerResultats(C, liens, elevesParClasse[s.NumeroClasse]);
  }
  // a few kept from last year, on one class's pupils each
  const std::vector<uint32_t> niveaux = C.Base.XiNiveau->ListeNumeros();
  const std::vector<uint32_t> matieres = C.Base.XiMatiere->ListeNumeros();
  if (niveaux.empty() || matieres.empty() || AProfesseurs.empty()) return;
  for (int32_t i = 1; i <= cEvaluationsHistoriques; ++i) {
    TypeEvaluationHistorique e;
    C.Base.XiEvaluationHistorique->InitialiserEnregistrementType(e);
    e.IdentifiantGUID = TGUID(uint(i), 0xDE40, 0x2025, 0, 0, 0, 0, 0, 0, 0, 0);
    e.GenreIndividu = TypeGenreIndividu::tGI_Professeur;
    e.NumeroIndividu = C.Alea.Choisir(AProfesseurs);
    e.Libelle = QStringLiteral("Évaluation de l'an dernier %1").arg(i);
    e.NumeroMatiere = C.Alea.Choisir(std::span(matieres));
    e.NumeroNiveau = C.Alea.Choisir(std::span(niveaux));
    e.DateValidation = TDateTime(45600 + C.Alea.Entier(200));
    CreerItems(C, TypeGenreEvaluation::tGE_EvaluationHistorique, C.Base.XiEvaluationHistorique->CreerArticle(e), liens);
    CreerResultats(C, liens, elevesParClasse[C.Alea.Choisir(std::span(AClasses))]);
  }
}

} // namespace

void CreerCompetences(TBaseXiBri& ABase, TAleaDemo& AAlea, const std::vector<uint32_t>& AClasses,
                      const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& AProfesseurs)
{
  if (AClasses.empty() || AProfesseurs.empty()) return;
  TCompetencesDemo c(ABase, AAlea);
  c.Niveaux = ABase.XiNiveauDAcquisition->NiveauxActifsPourEvaluationOuItem();
  CreerReferentiel(c);
  CreerDossiersEleves(c, AClasses, AEleves, AProfesseurs);
  CreerEvaluations(c, AClasses, AEleves, AProfesseurs);
}

} // namespace kol::demo
