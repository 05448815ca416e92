#include "data/tables/assessment/TableBri_RelationCoursRessource.h"
#include "data/tables/TableBri_Alternance.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/TableBri_Ponderation.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/assessment/TableBri_Salle.h"
#include "data/values/Type_ListeGenreRessourceEtNumero.h"
#include "data/values/TypesParcours.h"
#include <algorithm>
#include <bit>
#include <cstring>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationCoursRessource)

using TypeRelation = TypeRelationCoursRessource;

namespace {

// The week bits read in place: the walks test every relation's weeks, and the domain's image is out of line.
inline uint64_t SemainesDe(const TypeDomaine& ADomaine)
{
  static_assert(std::endian::native == std::endian::little && sizeof(TypeDomaine) == sizeof(uint64_t));
  uint64_t image;
  std::memcpy(&image, &ADomaine, sizeof image);
  return image & TypeDomaine::MasqueSemaines;
}

bool SeRencontrent(const TypeDomaine& A, const TypeDomaine& B)
{
  return (SemainesDe(A) & SemainesDe(B)) != 0;
}

void EnEnsembleTrie(std::vector<uint32_t>& ANumeros)
{
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

constexpr TypeGenreRessource cGenresRessource[] = {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe,
                                                   TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision,
                                                   TypeGenreRessource::Salle};

} // namespace

void ViderEnsemblesParGenreRessource(TypeEnsemblesParGenreRessource& AEnsembles)
{
  for (TypeGenreRessource g : cGenresRessource) AEnsembles[g].Vider();
}

void ViderListesParGenreRessource(TypeListesParGenreRessource& AListes)
{
  for (TypeGenreRessource g : cGenresRessource) AListes[g].Vider();
}

void DifferenceEnsemblesParGenreRessource(TypeEnsemblesParGenreRessource& AEnsembles,
                                          const TypeEnsemblesParGenreRessource& AARetirer)
{
  for (TypeGenreRessource g : cGenresRessource) AEnsembles[g].Difference(AARetirer[g]);
}

// ---- declarations ----

TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base(
    TXiAlternance* AAlternances, TXiClasse* AClasses, TXiCours* ACours, TXiGroupe* AGroupes, TXiMatiere* AMatieres,
    TXiPartieDeClasse* APartiesDeClasse, TXiPonderation* APonderations, TXiProfesseur* AProfesseurs, TXiSalle* ASalles)
    : FAlternances(AAlternances), FClasses(AClasses), FCours(ACours), FGroupes(AGroupes), FMatieres(AMatieres),
      FPartiesDeClasse(APartiesDeClasse), FPonderations(APonderations), FProfesseurs(AProfesseurs), FSalles(ASalles)
{
  TriRessource = DeclarerIndex(false, {"GenreRessource", "NumeroRessource", "NumeroCours"});
  TriCours = DeclarerIndex(false, {"NumeroCours", "GenreRessource", "NumeroRessource"});
  TriGenreMatiere = DeclarerIndex(false, {"GenreRessource", "NumeroMatiere"});
  TriNomGroupe = DeclarerIndex(false, {"NomGroupe"});
  TriAlternance = DeclarerIndex(false, {"NumeroAlternance"});
  TriMatiere = DeclarerIndex(false, {"NumeroMatiere"});
  TriPonderation = DeclarerIndex(false, {"NumeroPonderation"});
}

void TXiRelationCoursRessource_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAlternance", FAlternances, false);
  DeclarerReference("NumeroCours", FCours, false);
  DeclarerReference("NumeroMatiere", FMatieres, false);
  DeclarerReference("NumeroPonderation", FPonderations, true);
  DeclarerReferenceParGenre<TypeGenreRessource>(false, false, "GenreRessource", "NumeroRessource");
}

// ---- walks: one bisection to the key's first rank, then records read in place until another key ----

template <class F>
void TXiRelationCoursRessource_Base::PourRelationsDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                                F AAction)
{
  TypeRelation clef;
  clef.GenreRessource = AGenre;
  clef.NumeroRessource = ARessource;
  TypeParcoursIndex parcours;
  if (!InitialiserParcoursCle(parcours, TriRessource, &clef, 2)) return;
  while (AvancerParcoursIndex(parcours)) {
    const TypeRelation& r = Contenu(parcours.Article);
    if (r.GenreRessource != AGenre || r.NumeroRessource != ARessource) return;
    AAction(parcours.Numero, r);
  }
}

template <class F>
void TXiRelationCoursRessource_Base::PourRelationsDuCours(uint32_t ACours, const TypeGenreRessource* AGenre,
                                                          const uint32_t* ARessource, F AAction)
{
  TypeRelation clef;
  clef.NumeroCours = ACours;
  if (AGenre) clef.GenreRessource = *AGenre;
  if (ARessource) clef.NumeroRessource = *ARessource;
  TypeParcoursIndex parcours;
  if (!InitialiserParcoursCle(parcours, TriCours, &clef, ARessource ? 3 : AGenre ? 2 : 1)) return;
  while (AvancerParcoursIndex(parcours)) {
    const TypeRelation& r = Contenu(parcours.Article);
    if (r.NumeroCours != ACours || (AGenre && r.GenreRessource != *AGenre) ||
        (ARessource && r.NumeroRessource != *ARessource))
      return;
    AAction(parcours.Numero, r);
  }
}

const TypeCours* TXiRelationCoursRessource_Base::CoursVivant(uint32_t ACours) const
{
  return FCours->EnregistrementType(ACours);
}

template <class F>
void TXiRelationCoursRessource_Base::PourRelationsSelonStatuts(TypeGenreRessource AGenre, uint32_t ARessource,
                                                               const TypeStatutsCours& AStatuts,
                                                               const TypeDomaine& ADomaine, bool AToutesSemaines,
                                                               F AAction)
{
  PourRelationsDeLaRessource(AGenre, ARessource, [&](uint32_t n, const TypeRelation& r) {
    if (!AToutesSemaines && !SeRencontrent(r.DomaineRelation, ADomaine)) return;
    const TypeCours* c = CoursVivant(r.NumeroCours);
    if (c && AStatuts.Contient(c->StatutCours)) AAction(n, r, *c);
  });
}

// ---- lookups of the base ----

std::vector<uint32_t> TXiRelationCoursRessource_Base::RelationsDeLAlternance(uint32_t AAlternance)
{
  TypeRelation clef;
  clef.NumeroAlternance = AAlternance;
  return TriAlternance->ListeNumerosCle(clef);
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::RelationsDeLaRessource(uint32_t ARessource,
                                                                             TypeGenreRessource AGenre)
{
  std::vector<uint32_t> r;
  PourRelationsDeLaRessource(AGenre, ARessource, [&](uint32_t n, const TypeRelation&) { r.push_back(n); });
  return r;
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::RelationsDuCours(uint32_t ACours)
{
  std::vector<uint32_t> r;
  PourRelationsDuCours(ACours, nullptr, nullptr, [&](uint32_t n, const TypeRelation&) { r.push_back(n); });
  return r;
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::RelationsDuCoursEtGenre(uint32_t ACours,
                                                                              TypeGenreRessource AGenre)
{
  std::vector<uint32_t> r;
  PourRelationsDuCours(ACours, &AGenre, nullptr, [&](uint32_t n, const TypeRelation&) { r.push_back(n); });
  return r;
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::RelationsDuCoursEtRessource(uint32_t ACours,
                                                                                  TypeGenreRessource AGenre,
                                                                                  uint32_t ARessource)
{
  std::vector<uint32_t> r;
  PourRelationsDuCours(ACours, &AGenre, &ARessource, [&](uint32_t n, const TypeRelation&) { r.push_back(n); });
  return r;
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::RelationsDuCoursSurDomaine(uint32_t ACours,
                                                                                 const TypeDomaine& ADomaine)
{
  std::vector<uint32_t> r;
  PourRelationsDuCours(ACours, nullptr, nullptr, [&](uint32_t n, const TypeRelation& a) {
    if (SeRencontrent(a.DomaineRelation, ADomaine)) r.push_back(n);
  });
  return r;
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::RelationsDuCoursEtGenreSurDomaine(uint32_t ACours,
                                                                                        TypeGenreRessource AGenre,
                                                                                        const TypeDomaine& ADomaine)
{
  std::vector<uint32_t> r;
  PourRelationsDuCours(ACours, &AGenre, nullptr, [&](uint32_t n, const TypeRelation& a) {
    if (SeRencontrent(a.DomaineRelation, ADomaine)) r.push_back(n);
  });
  return r;
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::RelationsDuCoursEtRessourceSurDomaine(uint32_t ACours,
                                                                                            TypeGenreRessource AGenre,
                                                                                            uint32_t ARessource,
                                                                                            const TypeDomaine& ADomaine)
{
  std::vector<uint32_t> r;
  PourRelationsDuCours(ACours, &AGenre, &ARessource, [&](uint32_t n, const TypeRelation& a) {
    if (SeRencontrent(a.DomaineRelation, ADomaine)) r.push_back(n);
  });
  return r;
}

void TXiRelationCoursRessource_Base::ListesRessourcesDuCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                     TypeListesParGenreRessource& AListes)
{
  ViderListesParGenreRessource(AListes);
  PourRelationsDuCours(ACours, nullptr, nullptr, [&](uint32_t, const TypeRelation& a) {
    if (SeRencontrent(a.DomaineRelation, ADomaine)) AListes[a.GenreRessource].Ajouter(a.NumeroRessource);
  });
}

void TXiRelationCoursRessource_Base::EnsemblesRessourcesDuCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                        TypeEnsemblesParGenreRessource& AEnsembles)
{
  ViderEnsemblesParGenreRessource(AEnsembles);
  PourRelationsDuCours(ACours, nullptr, nullptr, [&](uint32_t, const TypeRelation& a) {
    if (SeRencontrent(a.DomaineRelation, ADomaine)) AEnsembles[a.GenreRessource].Ajouter(a.NumeroRessource);
  });
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::RessourcesDuCoursDeGenreSurDomaine(uint32_t ACours,
                                                                                         TypeGenreRessource AGenre,
                                                                                         const TypeDomaine& ADomaine)
{
  std::vector<uint32_t> r;
  PourRelationsDuCours(ACours, &AGenre, nullptr, [&](uint32_t, const TypeRelation& a) {
    if (SeRencontrent(a.DomaineRelation, ADomaine)) r.push_back(a.NumeroRessource);
  });
  // the index gives them ascending already: only repeats to drop
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

int32_t TXiRelationCoursRessource_Base::NombreRessourcesDuCoursDeGenre(uint32_t ACours, TypeGenreRessource AGenre,
                                                                       const TypeDomaine& ADomaine)
{
  return int32_t(RessourcesDuCoursDeGenreSurDomaine(ACours, AGenre, ADomaine).size());
}

std::vector<uint32_t> TXiRelationCoursRessource_Base::CoursDeLaRessourceSelonStatuts(
    TypeGenreRessource AGenre, uint32_t ARessource, const TypeStatutsCours& AStatuts, const TypeDomaine& ADomaine,
    const TypeParentesCours& AParentesExclues, bool AToutesSemaines)
{
  std::vector<uint32_t> r;
  PourRelationsSelonStatuts(AGenre, ARessource, AStatuts, ADomaine, AToutesSemaines,
                            [&](uint32_t, const TypeRelation& a, const TypeCours& c) {
                              if (!AParentesExclues.Contient(c.Parente)) r.push_back(a.NumeroCours);
                            });
  // by course already
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

std::vector<uint32_t>
TXiRelationCoursRessource_Base::RelationsDeLaRessourceSelonStatuts(TypeGenreRessource AGenre, uint32_t ARessource,
                                                                   const TypeStatutsCours& AStatuts,
                                                                   const TypeDomaine& ADomaine, bool AToutesSemaines)
{
  std::vector<uint32_t> r;
  PourRelationsSelonStatuts(AGenre, ARessource, AStatuts, ADomaine, AToutesSemaines,
                            [&](uint32_t n, const TypeRelation&, const TypeCours&) { r.push_back(n); });
  return r;
}

// ---- the table's own ----

void TXiRelationCoursRessource::InitialiserEnregistrementType(TypeRelation& AEnregistrement)
{
  TXiRelationCoursRessource_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.DomaineRelation = TypeDomaine::DepuisSemaines(TypeDomaine::MasqueSemaines);
  AEnregistrement.RessourceObligatoire = true;
  AEnregistrement.GenreRessource = TypeGenreRessource::Professeur;
  AEnregistrement.NumeroAlternance =
      FAlternances ? FAlternances->NumeroParOrigine(TypeOrigineCreationAlternance::OCA_Vide) : 0;
  AEnregistrement.NumeroMatiere = FMatieres ? FMatieres->MatiereVide() : 0;
}

void TXiRelationCoursRessource::RessourcesDuCours(uint32_t ACours, bool AToutesSemaines, bool AAvecSemainesVides,
                                                  bool AAvecDoublons, const TypeDomaine& ADomaine,
                                                  TypeListeGenreRessourceEtNumero& AListe)
{
  AListe.Vider();
  PourRelationsDuCours(ACours, nullptr, nullptr, [&](uint32_t, const TypeRelation& a) {
    if (!AToutesSemaines && !SeRencontrent(a.DomaineRelation, ADomaine) &&
        !(AAvecSemainesVides && a.DomaineRelation.EstVide()))
      return;
    const TypeGenreRessourceEtNumero paire{a.GenreRessource, a.NumeroRessource};
    if (AAvecDoublons || !AListe.Contient(paire)) AListe.Ajouter(paire);
  });
}

void TXiRelationCoursRessource::EnsemblesRessourcesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                           bool AToutesSemaines, bool AAvecSemainesVides,
                                                           TypeEnsemblesParGenreRessource& AEnsembles)
{
  ViderEnsemblesParGenreRessource(AEnsembles);
  PourRelationsDuCours(ACours, nullptr, nullptr, [&](uint32_t, const TypeRelation& a) {
    if (AToutesSemaines || SeRencontrent(a.DomaineRelation, ADomaine) ||
        (AAvecSemainesVides && a.DomaineRelation.EstVide()))
      AEnsembles[a.GenreRessource].Ajouter(a.NumeroRessource);
  });
}

uint32_t TXiRelationCoursRessource::MatiereDeLaRelation(uint32_t ARelation) const
{
  const TypeRelation* r = EnregistrementType(ARelation);
  if (!r) throw EExceptionArticleInexistant(this, ARelation);
  if (r->GenreRessource == TypeGenreRessource::Professeur && r->NumeroMatiere != FMatieres->MatiereVide())
    return r->NumeroMatiere;
  const TypeCours* c = CoursVivant(r->NumeroCours);
  if (!c) throw EExceptionArticleInexistant(FCours, r->NumeroCours);
  return c->NumeroMatiere;
}

std::vector<uint32_t> TXiRelationCoursRessource::MatieresDuProfesseur(uint32_t AProfesseur,
                                                                      const TypeStatutsCours& AStatuts,
                                                                      const TypeDomaine& ADomaine, bool AToutesSemaines)
{
  std::vector<uint32_t> r;
  for (uint32_t n : RelationsDeLaRessourceSelonStatuts(TypeGenreRessource::Professeur, AProfesseur, AStatuts, ADomaine,
                                                       AToutesSemaines))
    r.push_back(MatiereDeLaRelation(n));
  EnEnsembleTrie(r);
  return r;
}

uint32_t TXiRelationCoursRessource::ChercherRelation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource)
{
  TypeRelation clef;
  clef.NumeroCours = ACours;
  clef.GenreRessource = AGenre;
  clef.NumeroRessource = ARessource;
  return TriCours->Chercher(clef, 3);
}

QString TXiRelationCoursRessource::NomGroupeDuProfesseurDuCours(uint32_t ACours, const TypeDomaine& ADomaine)
{
  const TypeGenreRessource professeur = TypeGenreRessource::Professeur;
  int32_t nombre = 0;
  QString nom;
  PourRelationsDuCours(ACours, &professeur, nullptr, [&](uint32_t, const TypeRelation& a) {
    if (!SeRencontrent(a.DomaineRelation, ADomaine)) return;
    ++nombre;
    nom = a.NomGroupe;
  });
  return nombre == 1 ? nom : QString();
}

void TXiRelationCoursRessource::CoursEtDomainesDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                             const TypeStatutsCours& AStatuts,
                                                             const TypeDomaine& ADomaine,
                                                             TypeListeNumerosEtDomaines& AListe)
{
  PourRelationsSelonStatuts(
      AGenre, ARessource, AStatuts, ADomaine, false,
      [&](uint32_t, const TypeRelation& a, const TypeCours&) { AListe.Ajouter(a.NumeroCours, a.DomaineRelation, 0); });
}

std::vector<uint32_t> TXiRelationCoursRessource::CoursOccupantLaRessource(TypeGenreRessource AGenre,
                                                                          uint32_t ARessource,
                                                                          const TypeStatutsCours& AStatuts,
                                                                          const TypePlaceEtDuree& ACreneau)
{
  const TypeDomaine annee = TypeDomaine::DepuisSemaines(TypeDomaine::MasqueSemaines);
  const int64_t debutCreneau = ACreneau.Place, finCreneau = int64_t(ACreneau.Place) + ACreneau.Duree;
  const uint64_t semainesCreneau = SemainesDe(ACreneau.Domaine);
  std::vector<uint32_t> r;
  PourRelationsSelonStatuts(AGenre, ARessource, AStatuts, annee, false,
                            [&](uint32_t, const TypeRelation& a, const TypeCours& c) {
                              if (c.Parente == TypeParenteCours::CoursPere) return;
                              const int64_t debut = FCours->PlaceReelleDeLEnregistrement(c);
                              if (!(debut < finCreneau && debutCreneau < debut + int64_t(c.Duree))) return;
                              if ((semainesCreneau & SemainesDe(c.DomaineCours) & SemainesDe(a.DomaineRelation)) != 0)
                                r.push_back(a.NumeroCours);
                            });
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

TypeDomaine TXiRelationCoursRessource::DomaineDeLaRessourceDansLeCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                                                       uint32_t ACours, const TypeDomaine& ADomaine)
{
  TypeDomaine r;
  PourRelationsDuCours(ACours, &AGenre, &ARessource,
                       [&](uint32_t, const TypeRelation& a) { r = r + a.DomaineRelation * ADomaine; });
  return r;
}

bool TXiRelationCoursRessource::EstProfesseurDuCours(uint32_t AProfesseur, uint32_t ACours)
{
  return ChercherRelation(ACours, TypeGenreRessource::Professeur, AProfesseur) != 0;
}

std::vector<uint32_t> TXiRelationCoursRessource::ProfesseursDuCours(uint32_t ACours)
{
  return RessourcesDuCoursDeGenre(ACours, TypeGenreRessource::Professeur);
}

std::vector<uint32_t> TXiRelationCoursRessource::RessourcesDuCoursDeGenre(uint32_t ACours, TypeGenreRessource AGenre)
{
  std::vector<uint32_t> r;
  PourRelationsDuCours(ACours, &AGenre, nullptr, [&](uint32_t, const TypeRelation& a) {
    if (r.empty() || r.back() != a.NumeroRessource) r.push_back(a.NumeroRessource);
  });
  return r;
}

std::vector<uint32_t> TXiRelationCoursRessource::CoursDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre)
{
  std::vector<uint32_t> r;
  PourRelationsDeLaRessource(AGenre, ARessource, [&](uint32_t, const TypeRelation& a) {
    if (r.empty() || r.back() != a.NumeroCours) r.push_back(a.NumeroCours);
  });
  return r;
}

std::vector<uint32_t> TXiRelationCoursRessource::CoursDuProfesseur(uint32_t AProfesseur)
{
  return CoursDeLaRessource(AProfesseur, TypeGenreRessource::Professeur);
}

std::vector<uint32_t> TXiRelationCoursRessource::CoursDuGroupe(uint32_t AGroupe)
{
  return CoursDeLaRessource(AGroupe, TypeGenreRessource::Groupe);
}

std::vector<uint32_t> TXiRelationCoursRessource::CoursDeLaClasse(uint32_t AClasse)
{
  return CoursDeLaRessource(AClasse, TypeGenreRessource::Classe);
}

uint32_t TXiRelationCoursRessource::ClasseDuCours(uint32_t ACours)
{
  TypeRelation clef;
  clef.NumeroCours = ACours;
  clef.GenreRessource = TypeGenreRessource::Classe;
  const uint32_t n = TriCours->Chercher(clef, 2);
  return n ? EnregistrementType(n)->NumeroRessource : 0;
}

uint32_t TXiRelationCoursRessource::GroupeDuCours(uint32_t ACours)
{
  TypeRelation clef;
  clef.NumeroCours = ACours;
  clef.GenreRessource = TypeGenreRessource::Groupe;
  const uint32_t n = TriCours->Chercher(clef, 2);
  return n ? EnregistrementType(n)->NumeroRessource : 0;
}

QString TXiRelationCoursRessource::NomSalleDuCours(uint32_t ACours)
{
  for (uint32_t n : RessourcesDuCoursDeGenre(ACours, TypeGenreRessource::Salle))
    if (const TypeSalle* s = FSalles->EnregistrementType(n); s && !s->Nom.isEmpty()) return s->Nom;
  return QString();
}

std::vector<uint32_t> TXiRelationCoursRessource::CoursSemblablesSelon(const TypeCours& AModele, uint32_t AClasse,
                                                                      uint32_t AGroupe, bool AAvecStatut)
{
  std::vector<uint32_t> candidats;
  if (AClasse != 0)
    candidats = CoursDeLaClasse(AClasse);
  else if (AGroupe != 0)
    candidats = CoursDuGroupe(AGroupe);
  std::vector<uint32_t> r;
  for (uint32_t n : candidats) {
    const TypeCours* c = CoursVivant(n);
    if (!c) throw EExceptionArticleInexistant(FCours, n);
    if (c->NumeroMatiere == AModele.NumeroMatiere && c->Duree == AModele.Duree && c->Place == AModele.Place &&
        (!AAvecStatut || c->StatutCours == AModele.StatutCours))
      r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> TXiRelationCoursRessource::CoursSemblablesAvecStatut(const TypeCours& AModele, uint32_t AClasse,
                                                                           uint32_t AGroupe)
{
  return CoursSemblablesSelon(AModele, AClasse, AGroupe, true);
}

std::vector<uint32_t> TXiRelationCoursRessource::CoursSemblables(const TypeCours& AModele, uint32_t AClasse,
                                                                 uint32_t AGroupe)
{
  return CoursSemblablesSelon(AModele, AClasse, AGroupe, false);
}

std::vector<uint32_t> TXiRelationCoursRessource::RelationsDeLaRessourceDansLeCours(TypeGenreRessource AGenre,
                                                                                   uint32_t ARessource, uint32_t ACours)
{
  TypeRelation clef;
  clef.GenreRessource = AGenre;
  clef.NumeroRessource = ARessource;
  clef.NumeroCours = ACours;
  return TriRessource->ListeNumerosCle(clef, 3);
}

uint32_t TXiRelationCoursRessource::RelationHomologue(uint32_t ARelation, uint32_t ACours)
{
  const TypeRelation* r = EnregistrementType(ARelation);
  if (!r) throw EExceptionArticleInexistant(this, ARelation);
  const std::vector<uint32_t> siennes =
      RelationsDeLaRessourceDansLeCours(r->GenreRessource, r->NumeroRessource, r->NumeroCours);
  const auto rang = std::find(siennes.begin(), siennes.end(), ARelation) - siennes.begin();
  const std::vector<uint32_t> autres = RelationsDeLaRessourceDansLeCours(r->GenreRessource, r->NumeroRessource, ACours);
  return size_t(rang) < autres.size() ? autres[size_t(rang)] : 0;
}

bool TXiRelationCoursRessource::RelationsDeMemeNomGroupe(uint32_t ACours, TypeEnsembleCardinal& ARelations)
{
  ARelations.Vider();
  std::vector<std::pair<uint32_t, const TypeRelation*>> nommees;
  PourRelationsDuCours(ACours, nullptr, nullptr, [&](uint32_t n, const TypeRelation& a) {
    if (!a.NomGroupe.isEmpty()) nommees.emplace_back(n, &a);
  });
  for (size_t i = 0; i < nommees.size(); ++i)
    for (size_t j = i + 1; j < nommees.size(); ++j)
      if (nommees[i].second->NomGroupe == nommees[j].second->NomGroupe) {
        ARelations.Ajouter(nommees[i].first);
        ARelations.Ajouter(nommees[j].first);
      }
  return ARelations.Count() > 0;
}

uint32_t TXiRelationCoursRessource::CoursDeLaRelation(uint32_t ARelation) const
{
  const TypeRelation* r = EnregistrementType(ARelation);
  return r ? r->NumeroCours : 0;
}

bool TXiRelationCoursRessource::CoursVisiblePourGenre(uint32_t ACours, TypeGenreRessource AGenre)
{
  bool visible = false;
  switch (AGenre) {
  case TypeGenreRessource::Classe:
    PourRelationsDuCours(ACours, &AGenre, nullptr, [&](uint32_t, const TypeRelation& a) {
      const TypeClasse* c = FClasses->EnregistrementType(a.NumeroRessource);
      visible = visible || (c && c->Visible);
    });
    return visible;
  case TypeGenreRessource::Groupe:
    PourRelationsDuCours(ACours, &AGenre, nullptr, [&](uint32_t, const TypeRelation& a) {
      const TypeGroupe* g = FGroupes->EnregistrementType(a.NumeroRessource);
      visible = visible || (g && g->Visible);
    });
    return visible;
  default: return true;
  }
}

std::vector<uint32_t> TXiRelationCoursRessource::CoursDuProfesseurPourMatiereEt(
    uint32_t AProfesseur, uint32_t AMatiere, TypeGenreRessource AGenre, uint32_t ARessource,
    const TypeStatutsCours& AStatuts, const TypeDomaine& ADomaine, bool AToutesSemaines)
{
  std::vector<uint32_t> r;
  if (AProfesseur == 0 || AMatiere == 0 || ARessource == 0) return r;
  for (uint32_t n : RelationsDeLaRessourceSelonStatuts(TypeGenreRessource::Professeur, AProfesseur, AStatuts, ADomaine,
                                                       AToutesSemaines)) {
    if (!NumeroValide(n) || MatiereDeLaRelation(n) != AMatiere) continue;
    const uint32_t cours = EnregistrementType(n)->NumeroCours;
    const uint32_t ressource = AGenre == TypeGenreRessource::Classe ? ClasseDuCours(cours) : GroupeDuCours(cours);
    if (ressource == ARessource) r.push_back(cours);
  }
  EnEnsembleTrie(r);
  return r;
}

std::vector<uint32_t>
TXiRelationCoursRessource::CoursDuProfesseurPourMatiereEtClasse(uint32_t AProfesseur, uint32_t AMatiere,
                                                                uint32_t AClasse, const TypeStatutsCours& AStatuts,
                                                                const TypeDomaine& ADomaine, bool AToutesSemaines)
{
  return CoursDuProfesseurPourMatiereEt(AProfesseur, AMatiere, TypeGenreRessource::Classe, AClasse, AStatuts, ADomaine,
                                        AToutesSemaines);
}

std::vector<uint32_t>
TXiRelationCoursRessource::CoursDuProfesseurPourMatiereEtGroupe(uint32_t AProfesseur, uint32_t AMatiere,
                                                                uint32_t AGroupe, const TypeStatutsCours& AStatuts,
                                                                const TypeDomaine& ADomaine, bool AToutesSemaines)
{
  return CoursDuProfesseurPourMatiereEt(AProfesseur, AMatiere, TypeGenreRessource::Groupe, AGroupe, AStatuts, ADomaine,
                                        AToutesSemaines);
}

} // namespace kol
