#pragma once
// The evaluations kept from past years, on a level and subjects.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/InfoTypeGuid.h"
#include "data/values/Type_GenreIndividu.h"
#include <span>
#include <vector>

namespace kol {

class TXiMatiere;
class TXiNiveau;
class TXiPersonnel;
class TXiProfesseur;
class TXiProfesseurHistorique;

struct TypeEvaluationHistorique {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  TypeGenreIndividu GenreIndividu = TypeGenreIndividu::tGI_Administratif;
  uint32_t NumeroIndividu = 0; // the author, in the table of its kind
  QString Libelle;
  QString Descriptif;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiereLVE = 0; // 0 for none
  TDateTime DateValidation;
  bool EstExtrait = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeEvaluationHistorique,
    (Ident)(IdentifiantGUID)(GenreIndividu)(NumeroIndividu)(Libelle)(Descriptif)(NumeroMatiere)(NumeroNiveau)(NumeroMatiereLVE)(DateValidation)(EstExtrait))
KOL_TABLE_BRI_EXTERNE(TypeEvaluationHistorique)

class TXiEvaluationHistorique_Base : public TXiBri<TypeEvaluationHistorique> {
  KOL_CLASSE(TXiEvaluationHistorique_Base, TXiClientServeur_)
  TXiEvaluationHistorique_Base(TXiMatiere* AMatieres, TXiProfesseurHistorique* AProfesseursHistoriques,
                               TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels, TXiNiveau* ANiveaux);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeEvaluationHistorique>* TriGUID;
  TIndexComparaison<TypeEvaluationHistorique>* TriIndividuLibelle;
  TIndexComparaison<TypeEvaluationHistorique>* TriExtraitLibelle;
  TIndexComparaison<TypeEvaluationHistorique>* TriMatiere;
  TIndexComparaison<TypeEvaluationHistorique>* TriMatiereLVE;
  TIndexComparaison<TypeEvaluationHistorique>* TriNiveau;

protected:
  TXiMatiere* FMatieres;
  TXiProfesseurHistorique* FProfesseursHistoriques;
  TXiProfesseur* FProfesseurs;
  TXiPersonnel* FPersonnels;
  TXiNiveau* FNiveaux;
};

class TXiEvaluationHistorique : public TXiEvaluationHistorique_Base {
  KOL_CLASSE(TXiEvaluationHistorique, TXiEvaluationHistorique_Base)
  using TXiEvaluationHistorique_Base::TXiEvaluationHistorique_Base;
  using TListe = std::vector<uint32_t>;

  // By label; the others in index order.
  TListe EvaluationsDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre) const;
  TListe EvaluationsDeLaMatiere(uint32_t AMatiere) const;
  TListe EvaluationsDeLaMatiereLVE(uint32_t AMatiere) const;
  TListe EvaluationsDuNiveau(uint32_t ANiveau) const;
  // A missing evaluation: 0, False.
  uint32_t MatiereDeLEvaluation(uint32_t AEvaluation) const;
  uint32_t NiveauDeLEvaluation(uint32_t AEvaluation) const;
  TDateTime DateValidationDeLEvaluation(uint32_t AEvaluation) const;
  bool EstExtraite(uint32_t AEvaluation) const;
  bool EstDuPersonnel(uint32_t AEvaluation) const;
  // Its author only.
  bool EstDeLIndividu(uint32_t AEvaluation, TypeGenreIndividu AGenre, uint32_t AIndividu) const;
  // Bounds included, in number order.
  TListe EvaluationsValideesEntre(TDateTime ADebut, TDateTime AFin) const;

  // Whether anything changed.
  bool ModifierExtrait(uint32_t AEvaluation, bool AValeur);
  bool ModifierExtraitTous(bool AValeur);
  // With True, the listed ones become the whole extraction.
  bool ModifierExtraitListe(std::span<const uint32_t> AEvaluations, bool AValeur);
};

} // namespace kol
