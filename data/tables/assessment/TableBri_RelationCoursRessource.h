#pragma once
// Who and what takes part in each course: its teachers, classes, groups, class parts and rooms, one relation per
// (course, resource), each for some weeks of the year. Who teaches a course, a class's courses, a teacher's
// timetable, whether a room is taken at a place: all read here, through the by-resource and by-course indexes.
#include "core/serial/Domaine.h"
#include "core/values/EnsembleCardinal.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreRessource.h"
#include "data/values/Type_ParenteCours.h"
#include "data/values/Type_StatutCours.h"
#include <vector>

namespace kol {

class TXiAlternance;
class TXiClasse;
class TXiCours;
class TXiGroupe;
class TXiMatiere;
class TXiPartieDeClasse;
class TXiPonderation;
class TXiProfesseur;
class TXiSalle;
class TypeListeGenreRessourceEtNumero;
class TypeListeNumerosEtDomaines;
struct TypeCours;
struct TypePlaceEtDuree;

struct TypeRelationCoursRessource {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  uint32_t NumeroRessource = 0; // in the table of GenreRessource's kind
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  QString NomGroupe;           // relations of one course sharing a non-empty name go together
  TypeDomaine DomaineRelation; // the weeks the resource takes part
  uint32_t NumeroAlternance = 0;
  uint32_t NumeroPonderation = 0; // 0: none
  uint32_t NumeroMatiere = 0;     // a teacher's may differ from the course's
  bool RessourceObligatoire = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationCoursRessource,
    (Ident)(NumeroCours)(NumeroRessource)(GenreRessource)(NomGroupe)(DomaineRelation)(NumeroAlternance)(NumeroPonderation)(NumeroMatiere)(RessourceObligatoire))
KOL_TABLE_BRI_EXTERNE(TypeRelationCoursRessource)

using TypeStatutsCours = TEnsemble<TypeStatutCours>;
using TypeParentesCours = TEnsemble<TypeParenteCours>;
// One set or list of resource numbers per kind.
using TypeEnsemblesParGenreRessource = TTableauEnum<TypeGenreRessource, TypeEnsembleCardinal>;
using TypeListesParGenreRessource = TTableauEnum<TypeGenreRessource, TypeListeCardinal>;
void ViderEnsemblesParGenreRessource(TypeEnsemblesParGenreRessource& AEnsembles);
void ViderListesParGenreRessource(TypeListesParGenreRessource& AListes);
// Each kind's set of AEnsembles loses the values of the same kind's set of AARetirer.
void DifferenceEnsemblesParGenreRessource(TypeEnsemblesParGenreRessource& AEnsembles,
                                          const TypeEnsemblesParGenreRessource& AARetirer);

// Answers: "relations" in index order; "courses" and "resources" ascending without repeats.
class TXiRelationCoursRessource_Base : public TXiBri<TypeRelationCoursRessource> {
  KOL_CLASSE(TXiRelationCoursRessource_Base, TXiClientServeur_)
  TXiRelationCoursRessource_Base(TXiAlternance* AAlternances, TXiClasse* AClasses, TXiCours* ACours,
                                 TXiGroupe* AGroupes, TXiMatiere* AMatieres, TXiPartieDeClasse* APartiesDeClasse,
                                 TXiPonderation* APonderations, TXiProfesseur* AProfesseurs, TXiSalle* ASalles);
  void DeclarerReferencements() override;

  std::vector<uint32_t> RelationsDeLAlternance(uint32_t AAlternance);
  std::vector<uint32_t> RelationsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  std::vector<uint32_t> RelationsDuCours(uint32_t ACours);
  std::vector<uint32_t> RelationsDuCoursEtGenre(uint32_t ACours, TypeGenreRessource AGenre);
  std::vector<uint32_t> RelationsDuCoursEtRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource);
  // Those whose weeks meet ADomaine.
  std::vector<uint32_t> RelationsDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
  std::vector<uint32_t> RelationsDuCoursEtGenreSurDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                          const TypeDomaine& ADomaine);
  std::vector<uint32_t> RelationsDuCoursEtRessourceSurDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                              uint32_t ARessource, const TypeDomaine& ADomaine);
  // The resources of the course whose weeks meet ADomaine, by kind; each list or set emptied first.
  void ListesRessourcesDuCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                       TypeListesParGenreRessource& AListes);
  void EnsemblesRessourcesDuCoursParGenre(uint32_t ACours, const TypeDomaine& ADomaine,
                                          TypeEnsemblesParGenreRessource& AEnsembles);
  std::vector<uint32_t> RessourcesDuCoursDeGenreSurDomaine(uint32_t ACours, TypeGenreRessource AGenre,
                                                           const TypeDomaine& ADomaine);
  int32_t NombreRessourcesDuCoursDeGenre(uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine);
  // The live courses of the resource's relations (weeks meeting ADomaine unless AToutesSemaines) whose status is
  // in AStatuts and parentage not in AParentesExclues.
  std::vector<uint32_t> CoursDeLaRessourceSelonStatuts(TypeGenreRessource AGenre, uint32_t ARessource,
                                                       const TypeStatutsCours& AStatuts, const TypeDomaine& ADomaine,
                                                       const TypeParentesCours& AParentesExclues, bool AToutesSemaines);
  // The same walk keeping the relations, by course then relation number; no parentage test.
  std::vector<uint32_t> RelationsDeLaRessourceSelonStatuts(TypeGenreRessource AGenre, uint32_t ARessource,
                                                           const TypeStatutsCours& AStatuts,
                                                           const TypeDomaine& ADomaine, bool AToutesSemaines);

  TIndexComparaison<TypeRelationCoursRessource>* TriRessource;
  TIndexComparaison<TypeRelationCoursRessource>* TriCours;
  TIndexComparaison<TypeRelationCoursRessource>* TriGenreMatiere;
  TIndexComparaison<TypeRelationCoursRessource>* TriNomGroupe;
  TIndexComparaison<TypeRelationCoursRessource>* TriAlternance;
  TIndexComparaison<TypeRelationCoursRessource>* TriMatiere;
  TIndexComparaison<TypeRelationCoursRessource>* TriPonderation;

protected:
  // Calls AAction(number, record) for each relation of the resource, by course then number.
  template <class F>
  void PourRelationsDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource, F AAction);
  // The same for the relations of a course, of one kind (AGenre) and one resource (ARessource) when given.
  template <class F>
  void PourRelationsDuCours(uint32_t ACours, const TypeGenreRessource* AGenre, const uint32_t* ARessource, F AAction);
  // The course record of a live course; nullptr otherwise.
  const TypeCours* CoursVivant(uint32_t ACours) const;
  // Of the courses whose relation passes the walk of RelationsDeLaRessourceSelonStatuts.
  template <class F>
  void PourRelationsSelonStatuts(TypeGenreRessource AGenre, uint32_t ARessource, const TypeStatutsCours& AStatuts,
                                 const TypeDomaine& ADomaine, bool AToutesSemaines, F AAction);

  TXiAlternance* FAlternances;
  TXiClasse* FClasses;
  TXiCours* FCours;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiPartieDeClasse* FPartiesDeClasse;
  TXiPonderation* FPonderations;
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
};

class TXiRelationCoursRessource : public TXiRelationCoursRessource_Base {
  KOL_CLASSE(TXiRelationCoursRessource, TXiRelationCoursRessource_Base)
  using TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base;

  // The whole year, compulsory, a teacher, the empty alternation and the empty subject.
  void InitialiserEnregistrementType(TypeRelationCoursRessource& AEnregistrement) override;

  // The course's resources (kind, number) whose weeks meet ADomaine (or all when AToutesSemaines), and those of
  // empty weeks when AAvecSemainesVides; a pair given once unless AAvecDoublons. The list is emptied first.
  void RessourcesDuCours(uint32_t ACours, bool AToutesSemaines, bool AAvecSemainesVides, bool AAvecDoublons,
                         const TypeDomaine& ADomaine, TypeListeGenreRessourceEtNumero& AListe);
  void EnsemblesRessourcesDuCours(uint32_t ACours, const TypeDomaine& ADomaine, bool AToutesSemaines,
                                  bool AAvecSemainesVides, TypeEnsemblesParGenreRessource& AEnsembles);
  // A teacher's own subject when not the empty one, else the course's. Raises EExceptionArticleInexistant for a
  // relation or course that is not live.
  uint32_t MatiereDeLaRelation(uint32_t ARelation) const;
  std::vector<uint32_t> MatieresDuProfesseur(uint32_t AProfesseur, const TypeStatutsCours& AStatuts,
                                             const TypeDomaine& ADomaine, bool AToutesSemaines);
  // 0 when none.
  uint32_t ChercherRelation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource);
  // The group name of the course's only teacher over ADomaine; empty with none or several.
  QString NomGroupeDuProfesseurDuCours(uint32_t ACours, const TypeDomaine& ADomaine);
  // (course, weeks of the relation, 0) of each relation kept by RelationsDeLaRessourceSelonStatuts, added after
  // what the list holds.
  void CoursEtDomainesDeLaRessource(TypeGenreRessource AGenre, uint32_t ARessource, const TypeStatutsCours& AStatuts,
                                    const TypeDomaine& ADomaine, TypeListeNumerosEtDomaines& AListe);
  // The courses of the resource that lie over the slot's places and share a week with it, parents left out.
  std::vector<uint32_t> CoursOccupantLaRessource(TypeGenreRessource AGenre, uint32_t ARessource,
                                                 const TypeStatutsCours& AStatuts, const TypePlaceEtDuree& ACreneau);
  // The weeks of ADomaine in which the resource takes part in the course; empty when none.
  TypeDomaine DomaineDeLaRessourceDansLeCours(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                                              const TypeDomaine& ADomaine);
  bool EstProfesseurDuCours(uint32_t AProfesseur, uint32_t ACours);
  std::vector<uint32_t> ProfesseursDuCours(uint32_t ACours);
  // All weeks.
  std::vector<uint32_t> RessourcesDuCoursDeGenre(uint32_t ACours, TypeGenreRessource AGenre);
  std::vector<uint32_t> CoursDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre);
  std::vector<uint32_t> CoursDuProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> CoursDuGroupe(uint32_t AGroupe);
  std::vector<uint32_t> CoursDeLaClasse(uint32_t AClasse);
  // The smallest; 0 when none.
  uint32_t ClasseDuCours(uint32_t ACours);
  uint32_t GroupeDuCours(uint32_t ACours);
  // The name of the course's first room (ascending numbers) that has one; empty when none.
  QString NomSalleDuCours(uint32_t ACours);
  // The courses of AClasse (else of AGroupe, else none) with the model's subject, duration, place and status.
  std::vector<uint32_t> CoursSemblablesAvecStatut(const TypeCours& AModele, uint32_t AClasse, uint32_t AGroupe);
  // The same without the status.
  std::vector<uint32_t> CoursSemblables(const TypeCours& AModele, uint32_t AClasse, uint32_t AGroupe);
  // The relation of the same resource in ACours at the rank ARelation has among the same resource's relations in
  // its own course; 0 when ACours has fewer. Raises EExceptionArticleInexistant when ARelation is not live.
  uint32_t RelationHomologue(uint32_t ARelation, uint32_t ACours);
  // Both relations of each pair of the course sharing a non-empty group name; True when any.
  bool RelationsDeMemeNomGroupe(uint32_t ACours, TypeEnsembleCardinal& ARelations);
  // 0 when the relation is not live.
  uint32_t CoursDeLaRelation(uint32_t ARelation) const;
  // For classes (groups): whether one of the course's is visible; True for other kinds.
  bool CoursVisiblePourGenre(uint32_t ACours, TypeGenreRessource AGenre);
  // The teacher's courses (walk of RelationsDeLaRessourceSelonStatuts) of the subject and class (group); empty
  // unless all three are given.
  std::vector<uint32_t> CoursDuProfesseurPourMatiereEtClasse(uint32_t AProfesseur, uint32_t AMatiere, uint32_t AClasse,
                                                             const TypeStatutsCours& AStatuts,
                                                             const TypeDomaine& ADomaine, bool AToutesSemaines);
  std::vector<uint32_t> CoursDuProfesseurPourMatiereEtGroupe(uint32_t AProfesseur, uint32_t AMatiere, uint32_t AGroupe,
                                                             const TypeStatutsCours& AStatuts,
                                                             const TypeDomaine& ADomaine, bool AToutesSemaines);

private:
  std::vector<uint32_t> CoursSemblablesSelon(const TypeCours& AModele, uint32_t AClasse, uint32_t AGroupe,
                                             bool AAvecStatut);
  std::vector<uint32_t> CoursDuProfesseurPourMatiereEt(uint32_t AProfesseur, uint32_t AMatiere,
                                                       TypeGenreRessource AGenre, uint32_t ARessource,
                                                       const TypeStatutsCours& AStatuts, const TypeDomaine& ADomaine,
                                                       bool AToutesSemaines);
  // The relations of (kind, resource, course), by number.
  std::vector<uint32_t> RelationsDeLaRessourceDansLeCours(TypeGenreRessource AGenre, uint32_t ARessource,
                                                          uint32_t ACours);
};

} // namespace kol
