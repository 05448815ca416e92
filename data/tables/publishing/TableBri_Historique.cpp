#include "data/tables/publishing/TableBri_Historique.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_MetaMatiere.h"
#include "data/tables/TableBri_Niveau.h"
#include <limits>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeHistorique)

TXiHistorique_Base::TXiHistorique_Base(TXiClasse* AClasses, TXiClasseHistorique* AClassesHistoriques, TXiEleve* AEleves,
                                       TXiEleveHistorique* AElevesHistoriques, TXiProfesseur* AProfesseurs,
                                       TXiNiveau* ANiveaux, TXiMatiere* AMatieres, TXiMetaMatiere* AMetaMatieres,
                                       TXiEtablissement* AEtablissements)
    : FClasses(AClasses), FClassesHistoriques(AClassesHistoriques), FEleves(AEleves),
      FElevesHistoriques(AElevesHistoriques), FProfesseurs(AProfesseurs), FNiveaux(ANiveaux), FMatieres(AMatieres),
      FMetaMatieres(AMetaMatieres), FEtablissements(AEtablissements)
{
  TriCle = DeclarerIndex(true, {"Annee", "NumeroNiveau", "!GenreEleveHistorique", "NumeroEleve", "NumeroMetaMatiere",
                                "NumeroMatiere", "!GenreProfesseurHistorique", "NumeroProfesseur",
                                "!GenreClasseHistorique", "NumeroClasse"});
  TriEleveDetail = DeclarerIndex(false, {"!GenreEleveHistorique", "NumeroEleve", "NumeroNiveau", "NumeroMetaMatiere",
                                         "NumeroMatiere", "!GenreProfesseurHistorique", "NumeroProfesseur",
                                         "!GenreClasseHistorique", "NumeroClasse", "!Annee"});
  TriPere = DeclarerIndex(false, {"IdentHistoriquePere", "!EstPere", "Ident"});
  TriEleveAnnee = DeclarerIndex(false, {"!GenreEleveHistorique", "NumeroEleve", "!Annee"});
  TriClasseAnnee = DeclarerIndex(false, {"!GenreClasseHistorique", "NumeroClasse", "Annee"});
  TriEtablissement = DeclarerIndex(false, {"NumeroEtablissement"});
  TriMatiere = DeclarerIndex(false, {"NumeroMatiere"});
  TriMetaMatiere = DeclarerIndex(false, {"NumeroMetaMatiere"});
  TriNiveau = DeclarerIndex(false, {"NumeroNiveau"});
  TriProfesseur = DeclarerIndex(false, {"GenreProfesseurHistorique", "NumeroProfesseur"});
}

void TXiHistorique_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEtablissement", FEtablissements, true);
  DeclarerReferenceParIdent("IdentHistoriquePere", this, true);
  DeclarerReference("NumeroMatiere", FMatieres, true);
  DeclarerReference("NumeroMetaMatiere", FMetaMatieres, true);
  DeclarerReference("NumeroNiveau", FNiveaux, true);
  DeclarerReferenceParGenre<TypeGenreClasseHistorique>(false, true, "GenreClasseHistorique", "NumeroClasse");
  DeclarerReferenceParGenre<TypeGenreEleveHistorique>(false, false, "GenreEleveHistorique", "NumeroEleve");
  DeclarerReferenceParGenre<TypeGenreProfesseurHistorique>(false, true, "GenreProfesseurHistorique",
                                                           "NumeroProfesseur");
}

template <class C, class G>
std::vector<uint32_t> TXiHistorique::Parcourir(TIndexComparaison<TypeHistorique>* AIndex, const TypeHistorique* AClef,
                                               int32_t ANbChamps, C AContinuer, G AGarder) const
{
  std::vector<uint32_t> r;
  TypeParcoursIndex parcours;
  if (AClef)
    InitialiserParcoursCle(parcours, AIndex, AClef, ANbChamps);
  else
    InitialiserParcoursIndex(parcours, AIndex);
  while (AvancerParcoursIndex(parcours)) {
    const TypeHistorique& h = Contenu(parcours.Article);
    if (!AContinuer(h)) break;
    if (AGarder(h)) r.push_back(parcours.Numero);
  }
  return r;
}

uint32_t TXiHistorique::NumeroParCle(uint32_t AAnnee, uint32_t ANiveau, TypeGenreEleveHistorique AGenreEleve,
                                     uint32_t AEleve, uint32_t AMetaMatiere, uint32_t AMatiere,
                                     TypeGenreProfesseurHistorique AGenreProfesseur, uint32_t AProfesseur,
                                     TypeGenreClasseHistorique AGenreClasse, uint32_t AClasse) const
{
  TypeHistorique clef;
  clef.Annee = AAnnee;
  clef.NumeroNiveau = ANiveau;
  clef.GenreEleveHistorique = AGenreEleve;
  clef.NumeroEleve = AEleve;
  clef.NumeroMetaMatiere = AMetaMatiere;
  clef.NumeroMatiere = AMatiere;
  clef.GenreProfesseurHistorique = AGenreProfesseur;
  clef.NumeroProfesseur = AProfesseur;
  clef.GenreClasseHistorique = AGenreClasse;
  clef.NumeroClasse = AClasse;
  return TriCle->Chercher(clef);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeLEleve(uint32_t AEleve, TypeGenreEleveHistorique AGenre) const
{
  TypeHistorique clef;
  clef.GenreEleveHistorique = AGenre;
  clef.NumeroEleve = AEleve;
  return TriEleveAnnee->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeLaClasse(uint32_t AClasse, TypeGenreClasseHistorique AGenre) const
{
  TypeHistorique clef;
  clef.GenreClasseHistorique = AGenre;
  clef.NumeroClasse = AClasse;
  return TriClasseAnnee->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDuProfesseur(uint32_t AProfesseur,
                                                             TypeGenreProfesseurHistorique AGenre) const
{
  TypeHistorique clef;
  clef.GenreProfesseurHistorique = AGenre;
  clef.NumeroProfesseur = AProfesseur;
  return TriProfesseur->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeLEtablissement(uint32_t AEtablissement) const
{
  TypeHistorique clef;
  clef.NumeroEtablissement = AEtablissement;
  return TriEtablissement->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeLaMatiere(uint32_t AMatiere) const
{
  TypeHistorique clef;
  clef.NumeroMatiere = AMatiere;
  return TriMatiere->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeLaMetaMatiere(uint32_t AMetaMatiere) const
{
  TypeHistorique clef;
  clef.NumeroMetaMatiere = AMetaMatiere;
  return TriMetaMatiere->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDuNiveau(uint32_t ANiveau) const
{
  TypeHistorique clef;
  clef.NumeroNiveau = ANiveau;
  return TriNiveau->ListeNumerosCle(clef, 1);
}

namespace historique {

bool AnneeRetenue(const TypeHistorique& AHistorique, int64_t AAnnee)
{
  return AAnnee == TXiHistorique::cToutesAnnees || int64_t(AHistorique.Annee) == AAnnee;
}

// A year outside the Cardinals matches no record.
bool AnneeHorsBornes(int64_t AAnnee)
{
  return AAnnee != TXiHistorique::cToutesAnnees && (AAnnee < 0 || AAnnee > std::numeric_limits<uint32_t>::max());
}

} // namespace historique

std::vector<uint32_t> TXiHistorique::HistoriquesDuNiveauParAnnee(uint32_t ANiveau, int64_t AAnnee, bool AAvecFils) const
{
  if (historique::AnneeHorsBornes(AAnnee)) return {};
  TypeHistorique clef;
  clef.Annee = uint32_t(AAnnee);
  clef.NumeroNiveau = ANiveau;
  // the year leads the index: past the given year nothing more can match
  return Parcourir(
      TriCle, AAnnee == cToutesAnnees ? nullptr : &clef, 0,
      [&](const TypeHistorique& h) { return historique::AnneeRetenue(h, AAnnee); },
      [&](const TypeHistorique& h) { return h.NumeroNiveau == ANiveau && (AAvecFils || h.EstPere); });
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeLAnnee(int64_t AAnnee, bool AAvecFils) const
{
  if (historique::AnneeHorsBornes(AAnnee)) return {};
  TypeHistorique clef;
  clef.Annee = AAnnee == cToutesAnnees ? 0 : uint32_t(AAnnee);
  return Parcourir(
      TriCle, AAnnee == cToutesAnnees ? nullptr : &clef, 0,
      [&](const TypeHistorique& h) { return historique::AnneeRetenue(h, AAnnee); },
      [&](const TypeHistorique& h) { return AAvecFils || h.EstPere; });
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeLaClasseParAnnee(TypeGenreClasseHistorique AGenre, uint32_t AClasse,
                                                                   int64_t AAnnee, bool AAvecFils) const
{
  if (historique::AnneeHorsBornes(AAnnee)) return {};
  TypeHistorique clef;
  clef.GenreClasseHistorique = AGenre;
  clef.NumeroClasse = AClasse;
  clef.Annee = uint32_t(AAnnee);
  return Parcourir(
      TriClasseAnnee, &clef, AAnnee == cToutesAnnees ? 2 : 0,
      [&](const TypeHistorique& h) { return h.GenreClasseHistorique == AGenre && h.NumeroClasse == AClasse; },
      [&](const TypeHistorique& h) { return historique::AnneeRetenue(h, AAnnee) && (AAvecFils || h.EstPere); });
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeLEleveParAnnee(TypeGenreEleveHistorique AGenre, uint32_t AEleve,
                                                                 int64_t AAnnee, bool AAvecFils) const
{
  if (historique::AnneeHorsBornes(AAnnee)) return {};
  TypeHistorique clef;
  clef.GenreEleveHistorique = AGenre;
  clef.NumeroEleve = AEleve;
  clef.Annee = uint32_t(AAnnee);
  // every year: from the pupil's first record, whatever a year sorts as (the index compares 4-byte integers signed,
  // so no Cardinal stands before every year)
  return Parcourir(
      TriEleveAnnee, &clef, AAnnee == cToutesAnnees ? 2 : 0,
      [&](const TypeHistorique& h) { return h.GenreEleveHistorique == AGenre && h.NumeroEleve == AEleve; },
      [&](const TypeHistorique& h) { return historique::AnneeRetenue(h, AAnnee) && (AAvecFils || h.EstPere); });
}

std::vector<uint32_t> TXiHistorique::AnneesDeLaClasse(TypeGenreClasseHistorique AGenre, uint32_t AClasse) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : HistoriquesDeLaClasse(AClasse, AGenre)) {
    const TypeHistorique* h = EnregistrementType(n);
    // the index orders them by year
    if (h->EstPere && (r.empty() || r.back() != h->Annee)) r.push_back(h->Annee);
  }
  return r;
}

uint32_t TXiHistorique::NombreAnnees() const
{
  uint32_t r = 0;
  uint32_t derniere = 0;
  Parcourir(
      TriCle, nullptr, 0, [](const TypeHistorique&) { return true; },
      [&](const TypeHistorique& h) {
        if (r == 0 || h.Annee != derniere) ++r;
        derniere = h.Annee;
        return false;
      });
  return r;
}

std::vector<uint32_t> TXiHistorique::Fils(uint32_t ANumero) const
{
  const TypeHistorique* pere = EnregistrementType(ANumero);
  if (!pere || pere->Ident == 0) return {};
  TypeHistorique clef;
  clef.IdentHistoriquePere = pere->Ident;
  clef.EstPere = false;
  std::vector<uint32_t> r = TriPere->ListeNumerosCle(clef, 2);
  // a record that names itself as parent is no child of its own
  std::erase(r, ANumero);
  return r;
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeLEleveEtMatiere(uint32_t AAnnee, uint32_t ANiveau, uint32_t AEleve,
                                                                  uint32_t AMetaMatiere, uint32_t AMatiere) const
{
  TypeHistorique clef;
  clef.Annee = AAnnee;
  clef.NumeroNiveau = ANiveau;
  clef.NumeroEleve = AEleve;
  clef.NumeroMetaMatiere = AMetaMatiere;
  clef.NumeroMatiere = AMatiere;
  clef.GenreEleveHistorique = TypeGenreEleveHistorique::EH_EleveHistorique;
  std::vector<uint32_t> r = TriCle->ListeNumerosCle(clef, 6);
  clef.GenreEleveHistorique = TypeGenreEleveHistorique::EH_Eleve;
  const std::vector<uint32_t> eleve = TriCle->ListeNumerosCle(clef, 6);
  r.insert(r.end(), eleve.begin(), eleve.end());
  return r;
}

} // namespace kol
