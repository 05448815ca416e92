#include "data/tables/TableBri_RelationRessourceEleve.h"
#include "core/object/DateFinOuverte.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationRessourceEleve)

namespace {

using TypeRelation = TypeRelationRessourceEleve;

// Dates are compared as they stand, never converted: an open end (2^63) fits no integer.
bool RencontrePeriode(const TypeRelation& ARelation, TDateTime ADebut, TDateTime AFin)
{
  return ARelation.DateDebut <= AFin && ARelation.DateFin >= ADebut;
}

void TrierSansDoublons(std::vector<uint32_t>& ANumeros)
{
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

TypeRelation Clef(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve, TDateTime ADateFin = {})
{
  TypeRelation r;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  r.NumeroEleve = AEleve;
  r.DateFin = ADateFin;
  return r;
}

} // namespace

TXiRelationRessourceEleve_Base::TXiRelationRessourceEleve_Base(TXiClasse* AClasses, TXiPartieDeClasse* AParties,
                                                               TXiGroupe* AGroupes, TXiEleve* AEleves)
    : FClasses(AClasses), FParties(AParties), FGroupes(AGroupes), FEleves(AEleves)
{
  TriRessourceEleve = DeclarerIndex(true, {"GenreRessource", "NumeroRessource", "NumeroEleve", "DateFin"});
  TriEleveRessource = DeclarerIndex(false, {"NumeroEleve", "GenreRessource", "NumeroRessource", "DateFin"});
  TriGenreEleve = DeclarerIndex(false, {"GenreRessource", "NumeroEleve"});
  TriRessourceFin = DeclarerIndex(false, {"GenreRessource", "NumeroRessource", "DateFin", "NumeroEleve"});
  TriEleveGenreFin = DeclarerIndex(false, {"NumeroEleve", "GenreRessource", "DateFin", "NumeroRessource"});
}

void TXiRelationRessourceEleve_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReferenceParGenre<TypeGenreRessource>(false, false, "GenreRessource", "NumeroRessource");
}

void TXiRelationRessourceEleve_Base::InitialiserEnregistrementType(TypeRelationRessourceEleve& AEnregistrement)
{
  AEnregistrement = TypeRelationRessourceEleve{};
  AEnregistrement.GenreRessource = TypeGenreRessource::Classe;
  AEnregistrement.DateFin = DateFinOuverte;
}

template <class C, class F>
void TXiRelationRessourceEleve::Parcourir(TIndexComparaison<TypeRelation>* AIndex, const TypeRelation& AClef,
                                          int32_t ANbChamps, C AMemeCle, F AAction)
{
  TypeParcoursIndex parcours;
  InitialiserParcoursCle(parcours, AIndex, &AClef, ANbChamps);
  while (AvancerParcoursIndex(parcours)) {
    const TypeRelation& r = Contenu(parcours.Article);
    if (!AMemeCle(r)) return;
    if (!AAction(parcours.Numero, r)) return;
  }
}

std::vector<uint32_t> TXiRelationRessourceEleve::FiltrerSurPeriode(TIndexComparaison<TypeRelation>* AIndex,
                                                                   const TypeRelation& AClef, int32_t ANbChamps,
                                                                   TDateTime ADebut, TDateTime AFin,
                                                                   bool APremiereSeulement)
{
  std::vector<uint32_t> r;
  for (uint32_t n : AIndex->ListeNumerosCle(AClef, ANbChamps)) {
    if (!RencontrePeriode(*EnregistrementType(n), ADebut, AFin)) continue;
    r.push_back(n);
    if (APremiereSeulement) break;
  }
  return r;
}

uint32_t TXiRelationRessourceEleve::ChercherRelation(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve,
                                                     TDateTime ADateFin)
{
  return TriRessourceEleve->Chercher(Clef(AGenre, ARessource, AEleve, ADateFin));
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre)
{
  return TriRessourceFin->ListeNumerosCle(Clef(AGenre, ARessource, 0), 2);
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsDeLEleveToutes(uint32_t AEleve)
{
  return TriEleveGenreFin->ListeNumerosCle(Clef(TypeGenreRessource::Professeur, 0, AEleve), 1);
}

std::vector<uint32_t>
TXiRelationRessourceEleve::RelationsEleveGenreRessource(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource)
{
  return TriEleveRessource->ListeNumerosCle(Clef(AGenre, ARessource, AEleve), 3);
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsGenreEleve(TypeGenreRessource AGenre, uint32_t AEleve)
{
  return TriGenreEleve->ListeNumerosCle(Clef(AGenre, 0, AEleve), 2);
}

uint32_t TXiRelationRessourceEleve::PremiereRelationGenreEleve(TypeGenreRessource AGenre, uint32_t AEleve)
{
  uint32_t r = 0;
  Parcourir(
      TriGenreEleve, Clef(AGenre, 0, AEleve), 2,
      [&](const TypeRelation& rel) { return rel.GenreRessource == AGenre && rel.NumeroEleve == AEleve; },
      [&](uint32_t n, const TypeRelation&) {
        r = n;
        return false;
      });
  return r;
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsDuGenreSurPeriode(TypeGenreRessource AGenre, TDateTime ADebut,
                                                                            TDateTime AFin)
{
  return FiltrerSurPeriode(TriRessourceFin, Clef(AGenre, 0, 0), 1, ADebut, AFin);
}

int32_t TXiRelationRessourceEleve::NombreRelationsDuGenreSurPeriode(TypeGenreRessource AGenre, TDateTime ADebut,
                                                                    TDateTime AFin)
{
  return static_cast<int32_t>(RelationsDuGenreSurPeriode(AGenre, ADebut, AFin).size());
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsDeLaRessourceSurPeriode(TypeGenreRessource AGenre,
                                                                                  uint32_t ARessource, TDateTime ADebut,
                                                                                  TDateTime AFin)
{
  return FiltrerSurPeriode(TriRessourceFin, Clef(AGenre, ARessource, 0), 2, ADebut, AFin);
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsDeLEleveSurPeriode(TypeGenreRessource AGenre, uint32_t AEleve,
                                                                             TDateTime ADebut, TDateTime AFin)
{
  return FiltrerSurPeriode(TriEleveGenreFin, Clef(AGenre, 0, AEleve), 2, ADebut, AFin);
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsDeLEleve(uint32_t AEleve, TypeGenreRessource AGenre,
                                                                   TDateTime ADebut, TDateTime AFin)
{
  std::vector<uint32_t> r;
  Parcourir(
      TriEleveGenreFin, Clef(AGenre, 0, AEleve), 2,
      [&](const TypeRelation& rel) { return rel.NumeroEleve == AEleve && rel.GenreRessource == AGenre; },
      [&](uint32_t n, const TypeRelation& rel) {
        if (RencontrePeriode(rel, ADebut, AFin)) r.push_back(n);
        return true;
      });
  return r;
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsEleveRessourceSurPeriode(uint32_t AEleve,
                                                                                   TypeGenreRessource AGenre,
                                                                                   uint32_t ARessource,
                                                                                   TDateTime ADebut, TDateTime AFin)
{
  return FiltrerSurPeriode(TriRessourceEleve, Clef(AGenre, ARessource, AEleve), 3, ADebut, AFin);
}

uint32_t TXiRelationRessourceEleve::DerniereRelationEleveRessource(uint32_t AEleve, TypeGenreRessource AGenre,
                                                                   uint32_t ARessource, TDateTime ADebut,
                                                                   TDateTime AFin)
{
  const std::vector<uint32_t> r = RelationsEleveRessourceSurPeriode(AEleve, AGenre, ARessource, ADebut, AFin);
  return r.empty() ? 0 : r.back();
}

bool TXiRelationRessourceEleve::ExisteRelationSurPeriode(uint32_t AEleve, TypeGenreRessource AGenre,
                                                         uint32_t ARessource, TDateTime ADebut, TDateTime AFin)
{
  return !FiltrerSurPeriode(TriEleveRessource, Clef(AGenre, ARessource, AEleve), 3, ADebut, AFin, true).empty();
}

std::vector<uint32_t> TXiRelationRessourceEleve::ElevesDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre,
                                                                     TDateTime ADebut, TDateTime AFin)
{
  std::vector<uint32_t> r;
  // from the first relation ending on or after the start: those that ended before are never read
  Parcourir(
      TriRessourceFin, Clef(AGenre, ARessource, 0, ADebut), 3,
      [&](const TypeRelation& rel) { return rel.GenreRessource == AGenre && rel.NumeroRessource == ARessource; },
      [&](uint32_t, const TypeRelation& rel) {
        if (RencontrePeriode(rel, ADebut, AFin)) r.push_back(rel.NumeroEleve);
        return true;
      });
  TrierSansDoublons(r);
  return r;
}

std::vector<uint32_t> TXiRelationRessourceEleve::TousLesElevesDeLaRessource(uint32_t ARessource,
                                                                            TypeGenreRessource AGenre)
{
  return ElevesDeLaRessource(ARessource, AGenre, TDateTime(0), DateFinOuverte);
}

std::vector<uint32_t> TXiRelationRessourceEleve::RessourcesDeLEleve(TypeGenreRessource AGenre, uint32_t AEleve,
                                                                    TDateTime ADebut, TDateTime AFin)
{
  std::vector<uint32_t> r;
  Parcourir(
      TriEleveGenreFin, Clef(AGenre, 0, AEleve, ADebut), 3,
      [&](const TypeRelation& rel) { return rel.NumeroEleve == AEleve && rel.GenreRessource == AGenre; },
      [&](uint32_t, const TypeRelation& rel) {
        if (RencontrePeriode(rel, ADebut, AFin)) r.push_back(rel.NumeroRessource);
        return true;
      });
  TrierSansDoublons(r);
  return r;
}

std::vector<uint32_t> TXiRelationRessourceEleve::RessourcesDeLEleveALaDate(TypeGenreRessource AGenre, uint32_t AEleve,
                                                                           TDateTime ADate)
{
  return RessourcesDeLEleve(AGenre, AEleve, ADate, ADate);
}

std::vector<uint32_t> TXiRelationRessourceEleve::RelationsIncoherentes(TypeGenreRessource AGenre)
{
  std::vector<uint32_t> r;
  for (uint32_t n : TriRessourceEleve->ListeNumerosCle(Clef(AGenre, 0, 0), 1)) {
    const TypeRelation& rel = *EnregistrementType(n);
    if (rel.DateDebut > rel.DateFin) r.push_back(n);
  }
  return r;
}

} // namespace kol
