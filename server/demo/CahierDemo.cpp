#include "server/demo/CahierDemo.h"
#include "data/base/BaseXiBri.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresGrille.h"
#include "data/tables/TableBri_CahierDeTexte.h"
#include "data/tables/TableBri_CategorieCahierDeTexte.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_ContenuDeCours.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_DocumentJoint.h"
#include "data/tables/TableBri_DossierProgression.h"
#include "data/tables/TableBri_FonctionPersonnel.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableBri_Progression.h"
#include "data/tables/TableBri_RelationCahierDeTexteElement.h"
#include "data/tables/TableBri_RelationDossierProgressionElement.h"
#include "data/tables/TableBri_TravailAFaire.h"
#include "data/tables/TableBri_VisaCahierDeTexte.h"
#include "server/demo/AleaDemo.h"
#include <algorithm>
#include <map>

namespace kol::demo {

namespace {

using enum TypeGenreElementCDT;
using enum TypeOrigineCreationCategorieCahierDeTexte;

// clang-format off
const char16_t* const cTitres[] = {
    u"Introduction", u"Cours", u"Exercices d'application", u"Correction de l'évaluation", u"Travaux pratiques",
    u"Étude de documents", u"Révisions", u"Synthèse", u"Méthodologie", u"Exposés", u"Lecture analytique",
    u"Débat argumenté"};
const char16_t* const cContenus[] = {
    u"Présentation du chapitre et de ses objectifs.", u"Notions essentielles, définitions et exemples.",
    u"Exercices 4 à 9 page 87, correction collective.", u"Correction détaillée du devoir surveillé.",
    u"Manipulation en binômes, compte rendu à rendre.", u"Analyse d'un corpus de documents, mise en commun.",
    u"Fiche de synthèse élaborée en classe.", u"Point méthode : rédiger une réponse argumentée.",
    u"Passage à l'oral de deux groupes.", u"Activité numérique en salle informatique."};
const char16_t* const cTravaux[] = {
    u"Apprendre la leçon", u"Faire les exercices 12 et 13 page 94", u"Terminer la fiche d'activité",
    u"Réviser pour l'évaluation", u"Lire le chapitre suivant", u"Rédiger le paragraphe argumenté",
    u"Préparer l'exposé", u"Relire les notes du cours"};
const char16_t* const cChapitres[] = {
    u"Chapitre 1 : les fondamentaux", u"Chapitre 2 : approfondissement", u"Chapitre 3 : applications",
    u"Chapitre 4 : synthèse"};
// The categories' shares of the contents, in thousandths: the built-in ones in their origins' order, then the
// school's own.
const uint32_t cPartsCategories[] = {550, 100, 80, 70, 100, 70, 30};
// clang-format on

// What the entries read of a course, copied once.
struct TCoursDemo {
  uint32_t Numero;
  uint32_t Matiere;
  uint32_t Jour; // grid day index of its place
  TypeDomaine Semaines;
};

// What every step shares: the tables, the draws, and the texts once (records share them).
struct TCahierDemo {
  TBaseXiBri& Base;
  TAleaDemo& Alea;
  std::vector<QString> Titres, Contenus, Travaux;
  std::vector<uint32_t> Categories;
  // the progression-element relations of contents a subject's entries take from, in order, and the next one
  std::map<uint32_t, std::vector<uint32_t>> Progressions;
  std::map<uint32_t, size_t> Suivantes;

  const QString& Texte(const std::vector<QString>& ATextes) { return Alea.Choisir(std::span<const QString>(ATextes)); }
};

template <size_t N>
std::vector<QString> Textes(const char16_t* const (&ATextes)[N])
{
  std::vector<QString> r;
  for (const char16_t* t : ATextes) r.push_back(QString::fromUtf16(t));
  return r;
}

std::vector<TCoursDemo> LireCours(TBaseXiBri& ABase)
{
  const uint32_t parJour = std::max<uint32_t>(ABase.ParametresGrille->PlacesParJour(), 1);
  std::vector<TCoursDemo> r;
  for (uint32_t n : ABase.XiCours->ListeNumeros()) {
    const TypeCours& c = *ABase.XiCours->EnregistrementType(n);
    // a child course sits in its parent's place
    const uint32_t place = ABase.XiCours->PlaceReelle(n);
    r.push_back({n, c.NumeroMatiere, place / parJour, c.DomaineCours});
  }
  return r;
}

void CreerCategories(TCahierDemo& C)
{
  TXiCategorieCahierDeTexte& categories = *C.Base.XiCategorieCahierDeTexte;
  for (auto o :
       {OCCCDT_Pre_Cours, OCCCDT_Pre_Correction, OCCCDT_Pre_Devoir, OCCCDT_Pre_Interro, OCCCDT_Pre_TD, OCCCDT_Pre_TP}) {
    uint32_t n = categories.ArticleDOrigine(o);
    if (n == 0) {
      TypeCategorieCahierDeTexte c;
      categories.InitialiserEnregistrementType(c);
      c.OrigineCreation = o;
      c.Libelle = TXiCategorieCahierDeTexte::LibelleDOrigine(o);
      n = categories.CreerArticle(c);
    }
    C.Categories.push_back(n);
  }
  TypeCategorieCahierDeTexte c;
  categories.InitialiserEnregistrementType(c);
  c.Libelle = QStringLiteral("Sortie pédagogique");
  C.Categories.push_back(categories.CreerArticle(c));
}

uint32_t CategorieTiree(TCahierDemo& C)
{
  uint32_t tirage = C.Alea.Entier(1000);
  size_t k = 0;
  while (k + 1 < C.Categories.size() && tirage >= cPartsCategories[k]) tirage -= cPartsCategories[k++];
  return C.Categories[k];
}

uint32_t CreerContenu(TCahierDemo& C, uint32_t ACategorie)
{
  TypeContenuDeCours c;
  C.Base.XiContenuDeCours->InitialiserEnregistrementType(c);
  c.NumeroCategorie = ACategorie;
  c.Titre = C.Texte(C.Titres);
  c.Libelle = C.Texte(C.Contenus);
  return C.Base.XiContenuDeCours->CreerArticle(c);
}

uint32_t CreerTravail(TCahierDemo& C, TDateTime ADate)
{
  TypeTravailAFaire t;
  C.Base.XiTravailAFaire->InitialiserEnregistrementType(t);
  t.Date = ADate;
  t.Libelle = C.Texte(C.Travaux);
  t.GenreTAF = C.Alea.Chance(100)   ? TypeGenreTravailAFaire::G0_Tous
               : C.Alea.Chance(400) ? TypeGenreTravailAFaire::G1_AApprendre
                                    : TypeGenreTravailAFaire::G2_AFaire;
  t.Titre = t.Libelle;
  return C.Base.XiTravailAFaire->CreerArticle(t);
}

// A few progressions of four ordered chapters, each holding contents then a homework, for the subjects and levels
// the school teaches.
void CreerProgressions(TCahierDemo& C, int32_t ANombre, const std::vector<TCoursDemo>& ACours)
{
  std::vector<uint32_t> niveaux;
  for (uint32_t n : C.Base.XiClasse->ListeNumeros())
    if (const uint32_t niveau = C.Base.XiClasse->EnregistrementType(n)->NumeroNiveau) niveaux.push_back(niveau);
  std::sort(niveaux.begin(), niveaux.end());
  niveaux.erase(std::unique(niveaux.begin(), niveaux.end()), niveaux.end());
  if (niveaux.empty() || ACours.empty()) return;
  TXiRelationDossierProgressionElement& elements = *C.Base.XiRelationDossierProgressionElement;
  for (int32_t i = 0; i < ANombre; ++i) {
    TypeProgression p;
    C.Base.XiProgression->InitialiserEnregistrementType(p);
    p.NumeroMatiere = ACours[C.Alea.Entier(uint32_t(ACours.size()))].Matiere;
    p.NumeroNiveau = C.Alea.Choisir(std::span<const uint32_t>(niveaux));
    p.Titre = QStringLiteral("Progression annuelle ") + QString::number(i + 1);
    p.ReferenceBO = QStringLiteral("BO spécial n° 1 du 22 janvier 2019");
    const uint32_t progression = C.Base.XiProgression->CreerArticle(p);
    std::vector<uint32_t>& aPrendre = C.Progressions[p.NumeroMatiere];
    for (int32_t f = 0; f < int32_t(std::size(cChapitres)); ++f) {
      const uint32_t dossier = C.Base.XiDossierProgression->CreerArticle(
          TypeDossierProgression{0, progression, QString::fromUtf16(cChapitres[f]), f + 1});
      int32_t ordre = 0;
      for (int32_t k = 0; k < 3; ++k)
        aPrendre.push_back(elements.CreerArticle(TypeRelationDossierProgressionElement{
            0, dossier, tGECDT_ContenuDeCours, CreerContenu(C, CategorieTiree(C)), ++ordre, true}));
      elements.CreerArticle(
          TypeRelationDossierProgressionElement{0, dossier, tGECDT_TravailAFaire, CreerTravail(C, {}), ++ordre, true});
    }
  }
}

// The entry's content: now and then the next one of a progression of its subject, copied, else one of its own.
void AjouterContenu(TCahierDemo& C, uint32_t ACahier, uint32_t AMatiere)
{
  uint32_t contenu = 0, venantDe = 0;
  const auto p = C.Progressions.find(AMatiere);
  if (p != C.Progressions.end() && C.Alea.Chance(250)) {
    size_t& suivante = C.Suivantes[AMatiere];
    venantDe = p->second[suivante++ % p->second.size()];
    const uint32_t modele = C.Base.XiRelationDossierProgressionElement->ElementDeLaRelation(venantDe);
    TypeContenuDeCours c = *C.Base.XiContenuDeCours->EnregistrementType(modele);
    c.Ident = 0;
    contenu = C.Base.XiContenuDeCours->CreerArticle(c);
  } else {
    contenu = CreerContenu(C, CategorieTiree(C));
  }
  C.Base.XiRelationCahierDeTexteElement->CreerArticle(
      TypeRelationCahierDeTexteElement{0, ACahier, tGECDT_ContenuDeCours, contenu, 0, venantDe});
}

// The management's members, who visa entries.
std::vector<uint32_t> Signataires(TBaseXiBri& ABase)
{
  std::vector<uint32_t> r;
  for (uint32_t n : ABase.XiPersonnel->ListeNumeros())
    if (ABase.XiFonctionPersonnel->EstFonctionDeDirection(ABase.XiPersonnel->EnregistrementType(n)->NumeroFonction))
      r.push_back(n);
  return r;
}

void PrevoirArticles(TBaseXiBri& ABase, int32_t AEntrees)
{
  const auto n = uint32_t(AEntrees);
  ABase.XiCahierDeTexte->PrevoirArticles(n);
  ABase.XiContenuDeCours->PrevoirArticles(n);
  ABase.XiTravailAFaire->PrevoirArticles(n / 2);
  ABase.XiRelationCahierDeTexteElement->PrevoirArticles(n + n / 2);
}

// The sessions of the year are every course's weeks; AEntrees of them, spread evenly over the year, get an entry.
void CreerEntrees(TCahierDemo& C, int32_t AEntrees, const std::vector<TCoursDemo>& ACours)
{
  const TParametresAnnee& annee = *C.Base.ParametresAnnee;
  const TypeDomaine semaines = annee.DomaineAnnee();
  int64_t seances = 0;
  for (int32_t s = 1; s <= TypeDomaine::NombreSemainesMax; ++s)
    if (semaines.Contient(s))
      for (const TCoursDemo& c : ACours) seances += c.Semaines.Contient(s);
  if (seances == 0) return;
  const std::vector<uint32_t> signataires = Signataires(C.Base);
  TXiCahierDeTexte& cahiers = *C.Base.XiCahierDeTexte;
  PrevoirArticles(C.Base, AEntrees);
  int64_t seance = 0;
  for (int32_t s = 1; s <= TypeDomaine::NombreSemainesMax; ++s) {
    if (!semaines.Contient(s)) continue;
    const double debut = annee.DebutSemaineNumero(s).Valeur;
    for (const TCoursDemo& c : ACours) {
      if (!c.Semaines.Contient(s)) continue;
      const int64_t i = seance++;
      if ((i + 1) * AEntrees / seances == i * AEntrees / seances) continue;
      TypeCahierDeTexte e;
      cahiers.InitialiserEnregistrementType(e);
      e.NumeroCours = c.Numero;
      e.Domaine.Inclure(s);
      e.Publie = C.Alea.Chance(850);
      const uint32_t cahier = cahiers.CreerArticle(e);
      const TDateTime jour(debut + c.Jour);
      if (C.Alea.Chance(850)) AjouterContenu(C, cahier, c.Matiere);
      // homework for the next week's session
      if (C.Alea.Chance(350))
        C.Base.XiRelationCahierDeTexteElement->CreerArticle(TypeRelationCahierDeTexteElement{
            0, cahier, tGECDT_TravailAFaire, CreerTravail(C, TDateTime(jour.Valeur + 7)), 0, 0});
      if (!signataires.empty() && C.Alea.Chance(25)) {
        TypeVisaCahierDeTexte v;
        C.Base.XiVisaCahierDeTexte->InitialiserEnregistrementType(v);
        v.NumeroCahierDeTexte = cahier;
        v.GenreIndividu = TypeGenreIndividu::tGI_Personnel;
        v.NumeroIndividu = C.Alea.Choisir(std::span<const uint32_t>(signataires));
        v.DateVisa = TDateTime(jour.Valeur + 10);
        C.Base.XiVisaCahierDeTexte->CreerArticle(v);
      }
    }
  }
}

// One teacher in six links the digital textbook of the subject, one in twelve a resource site too.
void CreerDocumentsJoints(TCahierDemo& C, const std::vector<uint32_t>& AProfesseurs)
{
  for (size_t i = 0; i < AProfesseurs.size(); i += 6) {
    const uint32_t ident = C.Base.XiProfesseur->EnregistrementType(AProfesseurs[i])->Ident;
    for (bool site : {false, true}) {
      if (site && i % 12 != 0) continue;
      TypeDocumentJoint d;
      C.Base.XiDocumentJoint->InitialiserEnregistrementType(d);
      d.NumeroProfesseur = AProfesseurs[i];
      d.LienExterne.NatureDocument = TypeNatureLienExterne::DJ_URL;
      d.LienExterne.LibellePublie = site ? QStringLiteral("Ressources du cours") : QStringLiteral("Manuel numérique");
      d.LienExterne.AdressePhysique =
          (site ? QStringLiteral("https://ressources.exemple.fr/") : QStringLiteral("https://manuels.exemple.fr/")) +
          QString::number(ident);
      C.Base.XiDocumentJoint->CreerArticle(d);
    }
  }
}

} // namespace

void CreerCahierDeTexte(TBaseXiBri& ABase, TAleaDemo& AAlea, int32_t AEntrees,
                        const std::vector<uint32_t>& AProfesseurs)
{
  TCahierDemo c{ABase, AAlea, Textes(cTitres), Textes(cContenus), Textes(cTravaux), {}, {}, {}};
  const std::vector<TCoursDemo> cours = LireCours(ABase);
  CreerCategories(c);
  CreerProgressions(c, std::max(2, AEntrees / 5000), cours);
  CreerEntrees(c, AEntrees, cours);
  CreerDocumentsJoints(c, AProfesseurs);
}

} // namespace kol::demo
