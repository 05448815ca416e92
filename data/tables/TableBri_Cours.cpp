#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Alternance.h"
#include "data/tables/TableBri_Calendrier.h"
#include "data/tables/TableBri_LibelleCours.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Modalite.h"
#include "data/tables/TableBri_Ponderation.h"
#include "data/tables/TableBri_Site.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCours)

TypePlaceEtDuree PlaceEtDureeVide()
{
  return ConstruirePlaceEtDuree(0, 0, TypeGenrePeriode::SemaineAB, TypeDomaine{});
}

TypePlaceEtDuree ConstruirePlaceEtDuree(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                                        const TypeDomaine& ADomaine)
{
  TypePlaceEtDuree r;
  r.Place = APlace;
  r.Duree = ADuree;
  r.Periode = APeriode;
  r.Domaine = ADomaine;
  return r;
}

TXiCours_Base::TXiCours_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiLibelleCours* ALibelles,
                             TXiMatiere* AMatieres, TXiModalite* AModalites, TXiPonderation* APonderations,
                             TXiSite* ASites)
    : FAlternances(AAlternances), FCalendriers(ACalendriers), FLibelles(ALibelles), FMatieres(AMatieres),
      FModalites(AModalites), FPonderations(APonderations), FSites(ASites)
{
  TriMatierePlace = DeclarerIndex(false, {"NumeroMatiere", "Place"});
  TriPlaceMatiere = DeclarerIndex(false, {"Place", "NumeroMatiere"});
  TriIdentZrt = DeclarerIndex(false, {"IdentZrt"});
  TriMatierePlaceInverse = DeclarerIndex(false, {"NumeroMatiere", "!Place"});
  TriStatutPlace = DeclarerIndex(false, {"StatutCours", "Place"});
  TriStatutEtat = DeclarerIndex(false, {"StatutCours", "!DansDomaine", "!EstExtrait", "Etat", "Parente"});
  TriStatutTri = DeclarerIndex(
      false, {"StatutCours", "!DansDomaine", "!EstExtrait", "ValeurTri1", "ValeurTri2", "NumeroCoursPere", "Parente"});
  TriServiceEVS = DeclarerIndex(false, {"NumeroServiceEVS"});
  TriStatutParente = DeclarerIndex(false, {"StatutCours", "Parente", "NumeroCoursPere"});
  TriStatutEchec =
      DeclarerIndex(false, {"StatutCours", "Parente", "!DansDomaine", "!EstExtrait", "Etat", "RaisonEchec"});
  TriStatutValeurs = DeclarerIndex(false, {"StatutCours", "ValeurTri1", "ValeurTri2", "NumeroCoursPere", "Parente"});
  TriIdentifiantCours = DeclarerIndex(false, {"IdentifiantCours"});
  TriAlternance = DeclarerIndex(false, {"NumeroAlternance"});
  TriCalendrier = DeclarerIndex(false, {"NumeroCalendrier"});
  TriCoursPere = DeclarerIndex(false, {"NumeroCoursPere"});
  TriLibelle = DeclarerIndex(false, {"NumeroLibelle"});
  TriModalite = DeclarerIndex(false, {"NumeroModalite"});
  TriPonderation = DeclarerIndex(false, {"NumeroPonderation"});
  TriSite = DeclarerIndex(false, {"NumeroSite"});
}

void TXiCours_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAlternance", FAlternances, false);
  DeclarerReference("NumeroCalendrier", FCalendriers, true);
  DeclarerReference("NumeroCoursPere", this, true);
  DeclarerReference("NumeroLibelle", FLibelles, true);
  DeclarerReference("NumeroMatiere", FMatieres, false);
  DeclarerReference("NumeroModalite", FModalites, false);
  DeclarerReference("NumeroPonderation", FPonderations, false);
  DeclarerReference("NumeroSite", FSites, true);
}

void TXiCours::InitialiserEnregistrementType(TypeCours& AEnregistrement)
{
  TXiCours_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NumeroMatiere = FMatieres ? FMatieres->MatiereVide() : 0;
  AEnregistrement.NumeroPonderation = FPonderations ? FPonderations->PonderationNeutre() : 0;
  AEnregistrement.NumeroAlternance =
      FAlternances ? FAlternances->NumeroParOrigine(TypeOrigineCreationAlternance::OCA_Vide) : 0;
  AEnregistrement.NumeroModalite = FModalites ? FModalites->ModaliteCG() : 0;
}

// ---- lookups ----

void TXiCours::NumerosDe(TIndexComparaison<TypeCours>* AIndex, const TypeCours& AClef, int32_t ANbChamps,
                         std::vector<uint32_t>& ANumeros)
{
  ANumeros = AIndex->ListeNumerosCle(AClef, ANbChamps);
}

void TXiCours::CoursDeLAlternance(uint32_t AAlternance, std::vector<uint32_t>& ANumeros)
{
  TypeCours clef;
  clef.NumeroAlternance = AAlternance;
  NumerosDe(TriAlternance, clef, 1, ANumeros);
}

void TXiCours::CoursDuCalendrier(uint32_t ACalendrier, std::vector<uint32_t>& ANumeros)
{
  TypeCours clef;
  clef.NumeroCalendrier = ACalendrier;
  NumerosDe(TriCalendrier, clef, 1, ANumeros);
}

void TXiCours::CoursDuLibelle(uint32_t ALibelle, std::vector<uint32_t>& ANumeros)
{
  TypeCours clef;
  clef.NumeroLibelle = ALibelle;
  NumerosDe(TriLibelle, clef, 1, ANumeros);
}

void TXiCours::CoursDeLaModalite(uint32_t AModalite, std::vector<uint32_t>& ANumeros)
{
  TypeCours clef;
  clef.NumeroModalite = AModalite;
  NumerosDe(TriModalite, clef, 1, ANumeros);
}

void TXiCours::CoursDeLaPonderation(uint32_t APonderation, std::vector<uint32_t>& ANumeros)
{
  TypeCours clef;
  clef.NumeroPonderation = APonderation;
  NumerosDe(TriPonderation, clef, 1, ANumeros);
}

void TXiCours::CoursDuSite(uint32_t ASite, std::vector<uint32_t>& ANumeros)
{
  TypeCours clef;
  clef.NumeroSite = ASite;
  NumerosDe(TriSite, clef, 1, ANumeros);
}

void TXiCours::CoursDeLIdentifiant(uint32_t AIdentifiant, std::vector<uint32_t>& ANumeros)
{
  TypeCours clef;
  clef.IdentifiantCours = AIdentifiant;
  NumerosDe(TriIdentifiantCours, clef, 1, ANumeros);
}

void TXiCours::CoursDeLaMatiere(uint32_t AMatiere, std::vector<uint32_t>& ANumeros)
{
  TypeCours clef;
  clef.NumeroMatiere = AMatiere;
  NumerosDe(TriMatierePlaceInverse, clef, 1, ANumeros);
}

void TXiCours::CoursFils(uint32_t APere, std::vector<uint32_t>& ANumeros)
{
  TypeCours clef;
  clef.StatutCours = TypeStatutCours::EnseignementNormal;
  clef.Parente = TypeParenteCours::CoursFils;
  clef.NumeroCoursPere = APere;
  NumerosDe(TriStatutParente, clef, 3, ANumeros);
}

void TXiCours::CoursEnseignementNormal(std::vector<uint32_t>& ANumeros)
{
  TypeCours clef;
  clef.StatutCours = TypeStatutCours::EnseignementNormal;
  NumerosDe(TriStatutEtat, clef, 1, ANumeros);
}

// ---- readers ----

TypeStatutCours TXiCours::StatutDuCours(uint32_t ANumero) const
{
  const TypeCours* c = EnregistrementType(ANumero);
  return c ? c->StatutCours : TypeStatutCours::EnseignementNormal;
}

uint32_t TXiCours::MatiereDuCours(uint32_t ANumero) const
{
  const TypeCours* c = EnregistrementType(ANumero);
  return c ? c->NumeroMatiere : 0;
}

void TXiCours::DomaineDuCours(uint32_t ANumero, TypeDomaine& ADomaine) const
{
  const TypeCours* c = EnregistrementType(ANumero);
  ADomaine = c ? c->DomaineCours : TypeDomaine{};
}

void TXiCours::DomaineAppelDuCours(uint32_t ANumero, TypeDomaine& ADomaine) const
{
  const TypeCours* c = EnregistrementType(ANumero);
  ADomaine = c ? c->DomaineAppel : TypeDomaine{};
}

uint32_t TXiCours::CoursPereDe(uint32_t ANumero) const
{
  const TypeCours* c = EnregistrementType(ANumero);
  return c ? c->NumeroCoursPere : 0;
}

void TXiCours::LireCoursPere(uint32_t ANumero, TypeCours& AEnregistrement) const
{
  LireArticleExistant(CoursPereDe(ANumero), AEnregistrement);
}

uint32_t TXiCours::PlaceReelleDeLEnregistrement(const TypeCours& AEnregistrement) const
{
  if (AEnregistrement.Parente != TypeParenteCours::CoursFils) return AEnregistrement.Place;
  VerifierNumero(AEnregistrement.NumeroCoursPere, false);
  const TypeCours& pere = *EnregistrementType(AEnregistrement.NumeroCoursPere);
  if (pere.Etat == TypeEtatCours::Impose || pere.Etat == TypeEtatCours::Pose) return AEnregistrement.Place + pere.Place;
  return pere.Place;
}

uint32_t TXiCours::PlaceReelle(uint32_t ANumero) const
{
  const TypeCours* c = EnregistrementType(ANumero);
  return c ? PlaceReelleDeLEnregistrement(*c) : 0;
}

void TXiCours::PlaceEtDureeDuCours(uint32_t ANumero, TypePlaceEtDuree& APlaceEtDuree) const
{
  const TypeCours* c = EnregistrementType(ANumero);
  APlaceEtDuree = c ? ConstruirePlaceEtDuree(PlaceReelleDeLEnregistrement(*c), c->Duree, c->Periode, c->DomaineCours)
                    : PlaceEtDureeVide();
}

TypeEtatCours TXiCours::EtatDuCours(uint32_t ANumero) const
{
  // a chain longer than the table loops back on itself (data from outside may hold a cycle)
  for (uint32_t pas = 0; pas <= NombreArticles(); ++pas) {
    const TypeCours* c = EnregistrementType(ANumero);
    if (!c) break;
    if (c->Parente != TypeParenteCours::CoursFils) return c->Etat;
    ANumero = c->NumeroCoursPere;
  }
  return TypeEtatCours::EnEchec;
}

// ---- predicates ----

bool TXiCours::EstCoursPere(uint32_t ANumero) const
{
  const TypeCours* c = EnregistrementType(ANumero);
  return c && c->Parente == TypeParenteCours::CoursPere;
}

bool TXiCours::EstCoursFils(uint32_t ANumero) const
{
  const TypeCours* c = EnregistrementType(ANumero);
  return c && c->Parente == TypeParenteCours::CoursFils;
}

bool TXiCours::EstCoursSimpleCoEnseigne(const TypeCours& AEnregistrement)
{
  return AEnregistrement.StatutCours == TypeStatutCours::EnseignementNormal &&
         AEnregistrement.Parente == TypeParenteCours::CoursSimple && AEnregistrement.CoEnseignement;
}

bool TXiCours::EstCoursSimpleCoEnseigneNumero(uint32_t ANumero) const
{
  const TypeCours* c = EnregistrementType(ANumero);
  return c && EstCoursSimpleCoEnseigne(*c);
}

bool TXiCours::EstPlaceSurDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) const
{
  const TypeCours* c = EnregistrementType(ANumero);
  return c && c->StatutCours == TypeStatutCours::EnseignementNormal &&
         (c->Etat == TypeEtatCours::Impose || c->Etat == TypeEtatCours::Pose) &&
         c->Parente != TypeParenteCours::CoursPere && (ADomaine.Semaines() & ~c->DomaineCours.Semaines()) == 0;
}

bool TXiCours::IdentifiantRetrouvable(uint32_t ANumero)
{
  TypeCours c;
  LireArticleExistant(ANumero, c);
  TypeParcoursIndex parcours;
  InitialiserParcoursCle(parcours, TriIdentifiantCours, &c, 1);
  if (!AvancerParcoursIndex(parcours)) return false;
  return EnregistrementType(parcours.Numero)->IdentifiantCours == c.IdentifiantCours;
}

// ---- counts and bulk changes ----

int32_t TXiCours::NombreCoursHorsFils(TypeStatutCours AStatut)
{
  TypeCours clef;
  clef.StatutCours = AStatut;
  const uint32_t tous = TriStatutParente->NombreArticlesCle(&clef, 1);
  if (tous == 0) return 0;
  clef.Parente = TypeParenteCours::CoursFils;
  return int32_t(tous - TriStatutParente->NombreArticlesCle(&clef, 2));
}

void TXiCours::MarquerTousExtraits(bool AValeur)
{
  for (uint32_t n : ListeNumeros()) {
    TypeCours c;
    LireArticle(n, c);
    if (c.EstExtrait == AValeur) continue;
    c.EstExtrait = AValeur;
    Modifier(n, c);
  }
}

void TXiCours::CoursFreresChevauchants(uint32_t ANumero, std::vector<uint32_t>& ANumeros)
{
  ANumeros.clear();
  const TypeCours* c = EnregistrementType(ANumero);
  if (!c || c->Parente != TypeParenteCours::CoursFils) return;
  const uint32_t premiere = c->Place, derniere = c->Place + c->Duree - 1;
  const TypeGenrePeriode periode = c->Periode;
  std::vector<uint32_t> freres;
  CoursFils(c->NumeroCoursPere, freres);
  for (uint32_t f : freres) {
    if (f == ANumero) continue;
    const TypeCours* s = EnregistrementType(f);
    if (!s) continue;
    const bool placesCommunes = s->Place <= derniere && s->Place + s->Duree - 1 >= premiere;
    const bool semainesCommunes =
        periode == TypeGenrePeriode::SemaineAB || s->Periode == TypeGenrePeriode::SemaineAB || s->Periode == periode;
    if (placesCommunes && semainesCommunes) ANumeros.push_back(f);
  }
}

void TXiCours::ChampsModifies(const TypeCours& A, const TypeCours& B, TypeChampsModifiesCours& AChamps)
{
  const bool differents[] = {
      A.Ident != B.Ident,
      A.StatutCours != B.StatutCours,
      A.ChoixSemaine != B.ChoixSemaine,
      A.DomaineCours.Semaines() != B.DomaineCours.Semaines(),
      A.DomainePotentiel.Semaines() != B.DomainePotentiel.Semaines(),
      A.Place != B.Place,
      A.Duree != B.Duree,
      A.NumeroLibelle != B.NumeroLibelle,
      A.Etat != B.Etat,
      A.Periode != B.Periode,
      A.RaisonEchec != B.RaisonEchec,
      A.ModeRepartition != B.ModeRepartition,
      A.ModeRepartitionReel != B.ModeRepartitionReel,
      A.Parente != B.Parente,
      A.IdentifiantCours != B.IdentifiantCours,
      A.ModaliteDElection != B.ModaliteDElection,
      A.AvecInterClasse != B.AvecInterClasse,
      A.InfosCours != B.InfosCours,
      A.DerniereModif.Valeur != B.DerniereModif.Valeur,
      A.Fractionnable != B.Fractionnable,
      A.NumeroMatiere != B.NumeroMatiere,
      false, // never set
      A.NumeroSite != B.NumeroSite,
      A.NumeroPonderation != B.NumeroPonderation,
      A.NumeroAlternance != B.NumeroAlternance,
      A.NumeroModalite != B.NumeroModalite,
      A.NumeroCalendrier != B.NumeroCalendrier,
      A.CoursFilsVolatiles != B.CoursFilsVolatiles,
      A.StatusExportationKolVane != B.StatusExportationKolVane,
      A.CoEnseignement != B.CoEnseignement,
      A.PersonnaliseForce != B.PersonnaliseForce,
      A.ImpressionMonoBloc != B.ImpressionMonoBloc,
      A.ImpressionSeancesProfs != B.ImpressionSeancesProfs,
      A.VerrouJaune != B.VerrouJaune,
  };
  AChamps = 0;
  for (size_t i = 0; i < std::size(differents); ++i)
    if (differents[i]) AChamps |= TypeChampsModifiesCours(1) << i;
}

} // namespace kol
