#pragma once
// The averages of past school years: for a year, a level, a pupil, a subject or meta-subject, a teacher and a class
// (each of the base or of the history tables), the pupil's and the class's average. Parent records stand for a group,
// their children give the detail.
#include "data/tables/TableBri.h"

namespace kol {

class TXiClasse;
class TXiClasseHistorique;
class TXiEleve;
class TXiEleveHistorique;
class TXiEtablissement;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiProfesseur;

// Which table a pupil, teacher or class number of the history is in.
KOL_ENUMERATION(TypeGenreEleveHistorique, uint8_t, (EH_Eleve)(EH_EleveHistorique))
KOL_ENUMERATION(TypeGenreProfesseurHistorique, uint8_t, (PH_Professeur)(PH_ProfesseurHistorique))
KOL_ENUMERATION(TypeGenreClasseHistorique, uint8_t, (CH_Classe)(CH_ClasseHistorique))

struct TypeHistorique {
  uint32_t Ident = 0;
  uint32_t IdentHistoriquePere = 0; // 0: none
  bool EstPere = false;
  uint32_t Annee = 0;
  TypeGenreEleveHistorique GenreEleveHistorique = TypeGenreEleveHistorique::EH_Eleve;
  uint32_t NumeroEleve = 0; // never 0
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreProfesseurHistorique GenreProfesseurHistorique = TypeGenreProfesseurHistorique::PH_Professeur;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroEtablissement = 0;
  TypeGenreClasseHistorique GenreClasseHistorique = TypeGenreClasseHistorique::CH_Classe;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t Occurrence = 0;
  // Their scale is the marks import's.
  uint16_t MoyenneEleve = 0;
  uint16_t MoyenneClasse = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeHistorique,
    (Ident)(IdentHistoriquePere)(EstPere)(Annee)(GenreEleveHistorique)(NumeroEleve)(NumeroMatiere)(NumeroMetaMatiere)(GenreProfesseurHistorique)(NumeroProfesseur)(NumeroEtablissement)(GenreClasseHistorique)(NumeroClasse)(NumeroNiveau)(Occurrence)(MoyenneEleve)(MoyenneClasse))
KOL_TABLE_BRI_EXTERNE(TypeHistorique)

class TXiHistorique_Base : public TXiBri<TypeHistorique> {
  KOL_CLASSE(TXiHistorique_Base, TXiClientServeur_)
  // The pupils, teachers and classes are reached through the base's genre associations.
  TXiHistorique_Base(TXiClasse* AClasses, TXiClasseHistorique* AClassesHistoriques, TXiEleve* AEleves,
                     TXiEleveHistorique* AElevesHistoriques, TXiProfesseur* AProfesseurs, TXiNiveau* ANiveaux,
                     TXiMatiere* AMatieres, TXiMetaMatiere* AMetaMatieres, TXiEtablissement* AEtablissements);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeHistorique>* TriCle;
  TIndexComparaison<TypeHistorique>* TriEleveDetail;
  TIndexComparaison<TypeHistorique>* TriPere;
  // Most recent year first.
  TIndexComparaison<TypeHistorique>* TriEleveAnnee;
  TIndexComparaison<TypeHistorique>* TriClasseAnnee;
  TIndexComparaison<TypeHistorique>* TriEtablissement;
  TIndexComparaison<TypeHistorique>* TriMatiere;
  TIndexComparaison<TypeHistorique>* TriMetaMatiere;
  TIndexComparaison<TypeHistorique>* TriNiveau;
  TIndexComparaison<TypeHistorique>* TriProfesseur;

protected:
  TXiClasse* FClasses;
  TXiClasseHistorique* FClassesHistoriques;
  TXiEleve* FEleves;
  TXiEleveHistorique* FElevesHistoriques;
  TXiProfesseur* FProfesseurs;
  TXiNiveau* FNiveaux;
  TXiMatiere* FMatieres;
  TXiMetaMatiere* FMetaMatieres;
  TXiEtablissement* FEtablissements;
};

class TXiHistorique : public TXiHistorique_Base {
  KOL_CLASSE(TXiHistorique, TXiHistorique_Base)
  using TXiHistorique_Base::TXiHistorique_Base;

  // The year given as -1 stands for every year. AAvecFils: the children too, else the parent records only.
  static constexpr int64_t cToutesAnnees = -1;

  // 0 when none.
  uint32_t NumeroParCle(uint32_t AAnnee, uint32_t ANiveau, TypeGenreEleveHistorique AGenreEleve, uint32_t AEleve,
                        uint32_t AMetaMatiere, uint32_t AMatiere, TypeGenreProfesseurHistorique AGenreProfesseur,
                        uint32_t AProfesseur, TypeGenreClasseHistorique AGenreClasse, uint32_t AClasse) const;
  // Most recent year first.
  std::vector<uint32_t> HistoriquesDeLEleve(uint32_t AEleve, TypeGenreEleveHistorique AGenre) const;
  // Oldest year first.
  std::vector<uint32_t> HistoriquesDeLaClasse(uint32_t AClasse, TypeGenreClasseHistorique AGenre) const;
  std::vector<uint32_t> HistoriquesDuProfesseur(uint32_t AProfesseur, TypeGenreProfesseurHistorique AGenre) const;
  std::vector<uint32_t> HistoriquesDeLEtablissement(uint32_t AEtablissement) const;
  std::vector<uint32_t> HistoriquesDeLaMatiere(uint32_t AMatiere) const;
  std::vector<uint32_t> HistoriquesDeLaMetaMatiere(uint32_t AMetaMatiere) const;
  std::vector<uint32_t> HistoriquesDuNiveau(uint32_t ANiveau) const;

  std::vector<uint32_t> HistoriquesDuNiveauParAnnee(uint32_t ANiveau, int64_t AAnnee, bool AAvecFils) const;
  std::vector<uint32_t> HistoriquesDeLAnnee(int64_t AAnnee, bool AAvecFils) const;
  std::vector<uint32_t> HistoriquesDeLaClasseParAnnee(TypeGenreClasseHistorique AGenre, uint32_t AClasse,
                                                      int64_t AAnnee, bool AAvecFils) const;
  std::vector<uint32_t> HistoriquesDeLEleveParAnnee(TypeGenreEleveHistorique AGenre, uint32_t AEleve, int64_t AAnnee,
                                                    bool AAvecFils) const;
  // The years of the class's parent records, ascending, each once.
  std::vector<uint32_t> AnneesDeLaClasse(TypeGenreClasseHistorique AGenre, uint32_t AClasse) const;
  uint32_t NombreAnnees() const;
  // The records whose parent is this one, in ident order; never the record itself.
  std::vector<uint32_t> Fils(uint32_t ANumero) const;
  // The pupil's records as a history pupil first, then as a pupil of the base.
  std::vector<uint32_t> HistoriquesDeLEleveEtMatiere(uint32_t AAnnee, uint32_t ANiveau, uint32_t AEleve,
                                                     uint32_t AMetaMatiere, uint32_t AMatiere) const;

private:
  // From the lower bound of AClef (its first ANbChamps fields, 0: all) in AIndex, or from the start without key,
  // while AContinuer holds, the records AGarder keeps.
  template <class C, class G>
  std::vector<uint32_t> Parcourir(TIndexComparaison<TypeHistorique>* AIndex, const TypeHistorique* AClef,
                                  int32_t ANbChamps, C AContinuer, G AGarder) const;
};

} // namespace kol
