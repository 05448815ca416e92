#pragma once
// This year's evaluations: named competence assessments, a teacher's within one of the teacher's teaching services,
// a staff member's on a class or a group and a subject.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/InfoTypeGuid.h"
#include "data/values/Type_GenreIndividu.h"
#include "data/values/Type_GenreRessource.h"
#include <span>
#include <vector>

namespace kol {

class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiPersonnel;
class TXiProfesseur;
class TXiService;

struct TypeEvaluation {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID; // the same in every base
  TypeGenreIndividu GenreIndividu = TypeGenreIndividu::tGI_Administratif;
  uint32_t NumeroIndividu = 0; // the author, in the table of its kind
  uint32_t NumeroService = 0;  // 0 for a staff member's evaluation
  QString Libelle;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0; // the class or group a staff member's evaluation is on; 0 for none
  uint32_t NumeroMatiere = 0;   // a staff member's evaluation's subject; 0 for none
  QString Descriptif;
  TDateTime DateValidation;
  bool AcquiseParDefaut = false;
  bool EstExtrait = false;
  TDateTime DatePublication;
  bool Prive = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeEvaluation,
    (Ident)(IdentifiantGUID)(GenreIndividu)(NumeroIndividu)(NumeroService)(Libelle)(GenreRessource)(NumeroRessource)(NumeroMatiere)(Descriptif)(DateValidation)(AcquiseParDefaut)(EstExtrait)(DatePublication)(Prive))
KOL_TABLE_BRI_EXTERNE(TypeEvaluation)

class TXiEvaluation_Base : public TXiBri<TypeEvaluation> {
  KOL_CLASSE(TXiEvaluation_Base, TXiClientServeur_)
  TXiEvaluation_Base(TXiClasse* AClasses, TXiService* AServices, TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels,
                     TXiMatiere* AMatieres, TXiGroupe* AGroupes);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeEvaluation>* TriGUID;
  TIndexComparaison<TypeEvaluation>* TriServiceLibelle;
  TIndexComparaison<TypeEvaluation>* TriExtraitServiceLibelle;
  TIndexComparaison<TypeEvaluation>* TriIndividuLibelle;
  TIndexComparaison<TypeEvaluation>* TriRessource;
  TIndexComparaison<TypeEvaluation>* TriMatiere;

protected:
  TXiClasse* FClasses;
  TXiService* FServices;
  TXiProfesseur* FProfesseurs;
  TXiPersonnel* FPersonnels;
  TXiMatiere* FMatieres;
  TXiGroupe* FGroupes;
};

class TXiEvaluation : public TXiEvaluation_Base {
  KOL_CLASSE(TXiEvaluation, TXiEvaluation_Base)
  using TXiEvaluation_Base::TXiEvaluation_Base;
  using TListe = std::vector<uint32_t>;

  // A teacher's evaluation on a class, extracted, with a fresh GUID.
  void InitialiserEnregistrementType(TypeEvaluation& AEnregistrement) override;

  // 0 when none.
  uint32_t NumeroParGUID(const TGUID& AGUID) const;
  // By label.
  TListe EvaluationsDuService(uint32_t AService) const;
  TListe EvaluationsDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre) const;
  TListe EvaluationsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
  TListe EvaluationsDeLaMatiere(uint32_t AMatiere) const;
  // Service after service of the class, those tied to a group too.
  TListe EvaluationsDesServicesDeLaClasse(uint32_t AClasse) const;
  // Bounds included; in number order, or the service's.
  TListe EvaluationsValideesEntre(TDateTime ADebut, TDateTime AFin) const;
  TListe EvaluationsDuServiceValideesEntre(uint32_t AService, TDateTime ADebut, TDateTime AFin) const;
  int32_t NombreEvaluationsDuPersonnel() const { return NombreEvaluationsDuGenre(TypeGenreIndividu::tGI_Personnel); }
  int32_t NombreEvaluationsDesProfesseurs() const
  {
    return NombreEvaluationsDuGenre(TypeGenreIndividu::tGI_Professeur);
  }
  // Draws new GUIDs into the record while another evaluation than AEvaluation holds its GUID.
  void RendreGUIDUnique(uint32_t AEvaluation, TypeEvaluation& AEnregistrement) const;

  // A missing evaluation: False, 0, empty, the first kind.
  bool EstDuPersonnel(uint32_t AEvaluation) const;
  // Its author, or for a teacher one of the teachers of its service.
  bool EstDeLIndividu(uint32_t AEvaluation, TypeGenreIndividu AGenre, uint32_t AIndividu) const;
  uint32_t ClasseDeLEvaluation(uint32_t AEvaluation) const;
  uint32_t GroupeDeLEvaluation(uint32_t AEvaluation) const;
  uint32_t MatiereDeLEvaluation(uint32_t AEvaluation) const;
  // Classe and 0 for a missing one; true when the number is not 0.
  bool RessourceDeLEvaluation(uint32_t AEvaluation, TypeGenreRessource& AGenre, uint32_t& ARessource) const;
  uint32_t ServiceDeLEvaluation(uint32_t AEvaluation) const;
  uint32_t IndividuDeLEvaluation(uint32_t AEvaluation) const;
  TypeGenreIndividu GenreIndividuDeLEvaluation(uint32_t AEvaluation) const;
  QString LibelleDeLEvaluation(uint32_t AEvaluation) const;
  QString DescriptifDeLEvaluation(uint32_t AEvaluation) const;
  TDateTime DateValidationDeLEvaluation(uint32_t AEvaluation) const;
  bool EstAcquiseParDefaut(uint32_t AEvaluation) const;
  bool EstExtraite(uint32_t AEvaluation) const;

  // Whether anything changed.
  bool ModifierExtrait(uint32_t AEvaluation, bool AValeur);
  bool ModifierExtraitTous(bool AValeur);
  // With True, the listed ones become the whole extraction.
  bool ModifierExtraitListe(std::span<const uint32_t> AEvaluations, bool AValeur);
  // The evaluations of those services become the extraction; none of them leaves it as it is.
  bool ExtraireEvaluationsDesServices(std::span<const uint32_t> AServices);

private:
  int32_t NombreEvaluationsDuGenre(TypeGenreIndividu AGenre) const;
};

} // namespace kol
