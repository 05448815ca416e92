#pragma once
// The catalogue of list columns: for each list kind and each of its columns, the column's key, its attributes and its
// rank. The catalogue holds, so far, the columns of the classes' lists; a key it does not hold is never an error.
#include "core/serial/Description.h"
#include <QString>
#include <vector>

namespace kol {

// clang-format off
KOL_ENUMERATION(TypeEnumereListe, uint8_t,
                (ListeAffichageMatiere)(ListeImpressionMatiere)(ListeAffichageProf)(ListeImpressionProf)(
                    ListeAffichageGroupe)(ListeImpressionGroupe)(ListeAffichageClasse)(ListeImpressionClasse)(
                    ListeAffichageEleve)(ListeImpressionEleve)(ListeImpressionElevesParCours)(ListeImportationEleve)(
                    ListeImpressionGEleve)(ListeImpressionCEleve)(ListeAffichageResponsable)(
                    ListeImpressionResponsable)(ListeAffichageServiceSelection)(ListeAffichageMaitreDeStage)(
                    ListeImpressionMaitreDeStage)(ListeAffichageAbsenceEleve)(ListeImpressionAbsenceEleve)(
                    ListeAffichagePersonnel)(ListeImpressionPersonnel)(ListeAffichageInspecteur)(
                    ListeImpressionInspecteur)(ListeImpressionPunitions)(ListeImpressionSanctions)(
                    ListeImpressionPunitionsProgramme)(ListeAffichageEntreprise)(ListeImpressionEntreprise)(
                    ListeAffichageStagiaire)(ListeImpressionStagiaire)(ListeAffichageDevoir)(ListeImpressionDevoir))
// clang-format on
KOL_ENUMERATION(TypeGenreFichierZrt, uint8_t, (FichierCFG)(FichierIMP))
KOL_ENUMERATION(TypeAttributColonne, uint8_t, (ColAutorise)(ColVisible)(ColEditable)(ColSupprimable))
using TypeAttributsColonne = TEnsemble<TypeAttributColonne>;

struct TypeInfosColonne {
  TypeGenreFichierZrt GenreFichier = TypeGenreFichierZrt::FichierCFG;
  TypeEnumereListe Liste = TypeEnumereListe::ListeAffichageMatiere;
  QString NomColonne;
  TypeAttributsColonne Attributs;
  QString LibelleCourt;
  QString LibelleLong;
  uint32_t Rang = 0;
};

// The process's catalogue, from CreerInfosColonnes to LibererInfosColonnes.
class TInfosColonnes {
public:
  // The record of that list whose key equals the given one ignoring case; nil when none.
  TypeInfosColonne* Chercher(TypeEnumereListe AListe, const QString& ANomColonne);
  const std::vector<TypeInfosColonne>& Colonnes() const { return FColonnes; }
  void Ajouter(TypeInfosColonne AColonne) { FColonnes.push_back(std::move(AColonne)); }

private:
  std::vector<TypeInfosColonne> FColonnes;
};

// Frees any catalogue, then makes a new one with every declared column: all four attributes, empty titles, the
// column's slot as its rank.
void CreerInfosColonnes();
void LibererInfosColonnes();
// Nil outside CreerInfosColonnes .. LibererInfosColonnes.
TInfosColonnes* InfosColonnes();

// Adds (AAjouter) or removes the attributes of that column; nothing when the catalogue or the column is absent.
void ModifierAttributsColonne(TypeEnumereListe AListe, const QString& ANomColonne, bool AAjouter,
                              TypeAttributsColonne AAttributs);

} // namespace kol
