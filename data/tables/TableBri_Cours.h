#pragma once
// The courses of the timetable: one slot of a subject placed at a place of the weekly grid for a number of places, on
// a set of weeks, with the settings the timetable, roll call and exports hang on it. What a course is taught to and by
// lies in the course-resource relations; a course may be split into a parent and child courses placed relative to it.
#include "core/object/DateTime.h"
#include "core/serial/Domaine.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenrePeriode.h"
#include "data/values/Type_ModaliteDElection.h"
#include "data/values/Type_ParenteCours.h"
#include "data/values/Type_StatutCours.h"
#include <vector>

namespace kol {

class TXiAlternance;
class TXiCalendrier;
class TXiLibelleCours;
class TXiMatiere;
class TXiModalite;
class TXiPonderation;
class TXiSite;

KOL_ENUMERATION(TypeSemaineFrequence, uint8_t, (S1)(S2))
using TypeChoixSemaine = TEnsemble<TypeSemaineFrequence>;
KOL_ENUMERATION(TypeEtatCours, uint8_t, (EnEchec)(Impose)(Pose)(APoser))
KOL_ENUMERATION(
    TypeRaisonEchec, uint8_t,
    (Indetermine)(DomaineCloture)(PasDePlace)(PlageTropPetite)(TropCoursMM)(TropDureeCoursMM)(PlageAvecInterclasse)(PasDePlaceAvecPlagesLibres)(PlageAvecDP)(AucuneSolution)(QuinzaineCoursFilsIncompatibleDomaine)(PasEnEchec))
KOL_ENUMERATION(
    TypeModeRepartition, uint8_t,
    (Aucun)(Simple)(Alterne)(SimpleQ)(AlterneQ)(Personnalise)(QUnProf)(AUnProf)(SimplePermutable)(QuinzainesClasses))
KOL_ENUMERATION(TypeHomogeneite, uint8_t, (hHomogeneOccupation)(hHomogeneMatiere)(hHomogeneSite)(hHomogene))
using TypeHomogeneiteCours = TEnsemble<TypeHomogeneite>;
KOL_ENUMERATION(TypeStatusExportationKolVane, uint8_t,
                (SKV_ExporterNotation)(SKV_ExporterZRT)(SKV_NonExporte)(SKV_ExporterSeulementNotation))
KOL_ENUMERATION(TypeStatutExportationSTSWEB, uint8_t, (SESTS_ManuelAutoriserExportAPriori)(SESTS_ManuelNonExporter))
KOL_ENUMERATION(TypeImpMonoBloc, uint8_t, (TISC_Regroupement)(TISC_Groupes)(TISC_Parties))
using TypeImpsMonoBloc = TEnsemble<TypeImpMonoBloc>;
KOL_ENUMERATION(TypeImpSeancesProfs, uint8_t, (TISP_Aucun)(TISP_Classes)(TISP_Parties)(TISP_Groupes))
// Sets of small integers in their byte form: 0..7 (bit n for n) and 0..15.
using TypeSmallSet = uint8_t;
using TypeInfosCours = uint16_t;

struct TypeCours {
  uint32_t Ident = 0;
  TypeStatutCours StatutCours = TypeStatutCours::EnseignementNormal;
  uint32_t Place = 0; // of the full week; a child's is relative to its parent's
  uint32_t Duree = 0; // in places
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineA;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeParenteCours Parente = TypeParenteCours::CoursSimple;
  uint32_t NumeroCoursPere = 0; // 0: none
  bool DansDomaine = false;
  TypeChoixSemaine ChoixSemaine;
  int32_t ValeurTri1 = 0;
  int32_t ValeurTri2 = 0;
  uint32_t AnciennePlace = 0;
  uint32_t NumeroLibelle = 0; // 0: none
  bool EstExtrait = false;
  TypeEtatCours Etat = TypeEtatCours::EnEchec;
  TypeSmallSet Familles = 0;
  TypeRaisonEchec RaisonEchec = TypeRaisonEchec::Indetermine;
  uint32_t NumeroServiceEVS = 0; // no reference declared
  TypeModeRepartition ModeRepartition = TypeModeRepartition::Aucun;
  TypeModeRepartition ModeRepartitionReel = TypeModeRepartition::Aucun;
  TypeHomogeneiteCours Homogeneite;
  uint32_t IdentifiantCours = 0; // 0: none yet
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
  bool AvecInterClasse = false;
  TypeInfosCours InfosCours = 0;
  TDateTime DerniereModif;
  bool Fractionnable = false;
  uint32_t NumeroMatiere = 0;     // never 0
  uint32_t NumeroSite = 0;        // 0: none
  uint32_t NumeroPonderation = 0; // never 0
  uint32_t NumeroAlternance = 0;  // never 0
  uint32_t NumeroModalite = 0;    // never 0
  uint32_t NumeroCalendrier = 0;  // 0: none
  bool AlternanceAutomatique = false;
  bool CoursFilsVolatiles = false;
  TypeStatusExportationKolVane StatusExportationKolVane = TypeStatusExportationKolVane::SKV_ExporterNotation;
  TypeStatutExportationSTSWEB StatutExportationSTSWEB = TypeStatutExportationSTSWEB::SESTS_ManuelAutoriserExportAPriori;
  bool CoEnseignement = false;
  bool PersonnaliseForce = false;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs = TypeImpSeancesProfs::TISP_Aucun;
  bool VerrouJaune = false;
  uint32_t IdentZrt = 0;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCours,
                           (
                               Ident)(StatutCours)(Place)(Duree)(Periode)(DomaineCours)(DomainePotentiel)(Parente)(NumeroCoursPere)(DansDomaine)(ChoixSemaine)(ValeurTri1)(ValeurTri2)(AnciennePlace)(NumeroLibelle)(EstExtrait)(Etat)(Familles)(RaisonEchec)(NumeroServiceEVS)(ModeRepartition)(ModeRepartitionReel)(Homogeneite)(IdentifiantCours)(ModaliteDElection)(AvecInterClasse)(InfosCours)(DerniereModif)(Fractionnable)(NumeroMatiere)(NumeroSite)(NumeroPonderation)(NumeroAlternance)(NumeroModalite)(NumeroCalendrier)(AlternanceAutomatique)(CoursFilsVolatiles)(StatusExportationKolVane)(StatutExportationSTSWEB)(CoEnseignement)(PersonnaliseForce)(ImpressionMonoBloc)(ImpressionSeancesProfs)(VerrouJaune)(IdentZrt)(DomaineAppel)(DomaineAppelSaisieProf))
KOL_TABLE_BRI_EXTERNE(TypeCours)

// Where and when a course lies.
struct TypePlaceEtDuree {
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
  TypeDomaine Domaine;
};
KOL_DECRIRE_ENREGISTREMENT(TypePlaceEtDuree, (Place)(Duree)(Periode)(Domaine))
// {0, 0, SemaineAB, the empty domain}.
TypePlaceEtDuree PlaceEtDureeVide();
TypePlaceEtDuree ConstruirePlaceEtDuree(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                                        const TypeDomaine& ADomaine);

// The fields that differ between two course records, bit n for the n-th field compared (bit 21 never set).
using TypeChampsModifiesCours = uint64_t;

class TXiCours_Base : public TXiBri<TypeCours> {
  KOL_CLASSE(TXiCours_Base, TXiClientServeur_)
  TXiCours_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiLibelleCours* ALibelles,
                TXiMatiere* AMatieres, TXiModalite* AModalites, TXiPonderation* APonderations, TXiSite* ASites);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeCours>* TriMatierePlace;
  TIndexComparaison<TypeCours>* TriPlaceMatiere;
  TIndexComparaison<TypeCours>* TriIdentZrt;
  TIndexComparaison<TypeCours>* TriMatierePlaceInverse;
  TIndexComparaison<TypeCours>* TriStatutPlace;
  TIndexComparaison<TypeCours>* TriStatutEtat;
  TIndexComparaison<TypeCours>* TriStatutTri;
  TIndexComparaison<TypeCours>* TriServiceEVS;
  TIndexComparaison<TypeCours>* TriStatutParente;
  TIndexComparaison<TypeCours>* TriStatutEchec;
  TIndexComparaison<TypeCours>* TriStatutValeurs;
  TIndexComparaison<TypeCours>* TriIdentifiantCours;
  TIndexComparaison<TypeCours>* TriAlternance;
  TIndexComparaison<TypeCours>* TriCalendrier;
  TIndexComparaison<TypeCours>* TriCoursPere;
  TIndexComparaison<TypeCours>* TriLibelle;
  TIndexComparaison<TypeCours>* TriModalite;
  TIndexComparaison<TypeCours>* TriPonderation;
  TIndexComparaison<TypeCours>* TriSite;

protected:
  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiLibelleCours* FLibelles;
  TXiMatiere* FMatieres;
  TXiModalite* FModalites;
  TXiPonderation* FPonderations;
  TXiSite* FSites;
};

class TXiCours : public TXiCours_Base {
  KOL_CLASSE(TXiCours, TXiCours_Base)
  using TXiCours_Base::TXiCours_Base;

  // A new course teaches the empty subject with the neutral weighting, the empty alternation and the "CG" modality.
  void InitialiserEnregistrementType(TypeCours& AEnregistrement) override;

  // ---- the courses of a referenced article, in the order of the index named ----
  void CoursDeLAlternance(uint32_t AAlternance, std::vector<uint32_t>& ANumeros);
  void CoursDuCalendrier(uint32_t ACalendrier, std::vector<uint32_t>& ANumeros);
  void CoursDuLibelle(uint32_t ALibelle, std::vector<uint32_t>& ANumeros);
  void CoursDeLaModalite(uint32_t AModalite, std::vector<uint32_t>& ANumeros);
  void CoursDeLaPonderation(uint32_t APonderation, std::vector<uint32_t>& ANumeros);
  void CoursDuSite(uint32_t ASite, std::vector<uint32_t>& ANumeros);
  void CoursDeLIdentifiant(uint32_t AIdentifiant, std::vector<uint32_t>& ANumeros);
  // From the last place to the first.
  void CoursDeLaMatiere(uint32_t AMatiere, std::vector<uint32_t>& ANumeros);
  // The ordinary-teaching children of a parent.
  void CoursFils(uint32_t APere, std::vector<uint32_t>& ANumeros);
  // Those in the domain first, then the extracted ones, then by state and parentage.
  void CoursEnseignementNormal(std::vector<uint32_t>& ANumeros);

  // ---- readers: neutral values for a number that is not live ----
  TypeStatutCours StatutDuCours(uint32_t ANumero) const;
  uint32_t MatiereDuCours(uint32_t ANumero) const;
  void DomaineDuCours(uint32_t ANumero, TypeDomaine& ADomaine) const;
  void DomaineAppelDuCours(uint32_t ANumero, TypeDomaine& ADomaine) const;
  uint32_t CoursPereDe(uint32_t ANumero) const;
  // Raises EExceptionArticleInexistant when the parent is not live (0 for a course without one).
  void LireCoursPere(uint32_t ANumero, TypeCours& AEnregistrement) const;
  // The course's place in the grid: a placed parent's place plus a child's offset; an unplaced parent's place alone.
  // Raises EExceptionArticleInexistant for a child whose parent is not live.
  uint32_t PlaceReelleDeLEnregistrement(const TypeCours& AEnregistrement) const;
  uint32_t PlaceReelle(uint32_t ANumero) const;
  void PlaceEtDureeDuCours(uint32_t ANumero, TypePlaceEtDuree& APlaceEtDuree) const;
  // A child's is its parent's, up the chain; 0 (EnEchec) when a course of the chain is not live or the chain loops.
  TypeEtatCours EtatDuCours(uint32_t ANumero) const;

  // ---- predicates: False for a number that is not live ----
  bool EstCoursPere(uint32_t ANumero) const;
  bool EstCoursFils(uint32_t ANumero) const;
  static bool EstCoursSimpleCoEnseigne(const TypeCours& AEnregistrement);
  bool EstCoursSimpleCoEnseigneNumero(uint32_t ANumero) const;
  // Ordinary teaching, placed, not a parent, and every week of ADomaine is one of its weeks.
  bool EstPlaceSurDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) const;
  // Raises EExceptionArticleInexistant for a number that is not live.
  bool IdentifiantRetrouvable(uint32_t ANumero);

  // ---- counts, identifiers, bulk changes ----
  int32_t NombreCoursHorsFils(TypeStatutCours AStatut);
  uint32_t NouvelIdentifiantCours() { return ++FIdentifiantCoursMax; }
  void NoterIdentifiantCours(uint32_t AIdentifiant)
  {
    if (AIdentifiant > FIdentifiantCoursMax) FIdentifiantCoursMax = AIdentifiant;
  }
  // Written through the table itself: indexes kept, no reference check, a refusal passed over.
  void MarquerTousExtraits(bool AValeur);
  // The siblings of a child whose places meet its own and whose weeks can coincide, in CoursFils order.
  void CoursFreresChevauchants(uint32_t ANumero, std::vector<uint32_t>& ANumeros);
  static void ChampsModifies(const TypeCours& A, const TypeCours& B, TypeChampsModifiesCours& AChamps);

private:
  void NumerosDe(TIndexComparaison<TypeCours>* AIndex, const TypeCours& AClef, int32_t ANbChamps,
                 std::vector<uint32_t>& ANumeros);
  // Neither emptied nor copied with the table's state.
  uint32_t FIdentifiantCoursMax = 0;
};

} // namespace kol
