#pragma once
// The subjects of a training scheme with their weighting, discipline, head-counts and durations, as the forecast
// uses them. A relation without mother holds its own number as its mother.
#include "core/serial/Duree.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_ModaliteDElection.h"
#include <vector>

namespace kol {

class TParametresPrevisionnel;
class TXiDiscipline;
class TXiMatiere;
class TXiMEF;
class TXiPonderation;

struct TypeRelationMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroRelationMere = 0; // without mother: its own number
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMEF = 0;
  uint32_t NumeroPonderation = 0;
  uint32_t NumeroDiscipline = 0; // 0: none
  uint32_t Effectif = 0;
  uint32_t EffectifParGroupe = 0;
  TypeDuree DureeMinimum;
  TypeDuree DureeMaximum;
  TypeDuree DureeDedoublee;
  TypeDuree DureeClasseEtablissement;
  TypeDuree DureeDedoubleeEtablissement;
  TypeDuree DureeReduiteEtablissement;
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
  bool DepuisGEP = false;
  bool Desactivee = false;
  bool CreationManuelle = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationMatiereMEF,
    (Ident)(NumeroRelationMere)(NumeroMatiere)(NumeroMEF)(NumeroPonderation)(NumeroDiscipline)(Effectif)(EffectifParGroupe)(DureeMinimum)(DureeMaximum)(DureeDedoublee)(DureeClasseEtablissement)(DureeDedoubleeEtablissement)(DureeReduiteEtablissement)(ModaliteDElection)(DepuisGEP)(Desactivee)(CreationManuelle))
KOL_TABLE_BRI_EXTERNE(TypeRelationMatiereMEF)

class TXiRelationMatiereMEF_Base : public TXiBri<TypeRelationMatiereMEF> {
  KOL_CLASSE(TXiRelationMatiereMEF_Base, TXiClientServeur_)
  TXiRelationMatiereMEF_Base(TParametresPrevisionnel* AParametres, TXiDiscipline* ADisciplines, TXiMatiere* AMatieres,
                             TXiMEF* AMEF, TXiPonderation* APonderations);
  void DeclarerReferencements() override;
  // The subjects table's empty subject.
  void DeclarerValeursInterdites() override;

  TIndexComparaison<TypeRelationMatiereMEF>* TriMEFMatiereModaliteMere;
  TIndexComparaison<TypeRelationMatiereMEF>* TriMatiereMEFModaliteMere;
  TIndexComparaison<TypeRelationMatiereMEF>* TriMEFMatiereModalite;
  TIndexComparaison<TypeRelationMatiereMEF>* TriMEFMatiereModalitePonderationDurees;
  TIndexComparaison<TypeRelationMatiereMEF>* TriDiscipline;
  TIndexComparaison<TypeRelationMatiereMEF>* TriPonderation;
  TIndexComparaison<TypeRelationMatiereMEF>* TriRelationMere;

protected:
  TParametresPrevisionnel* FParametres;
  TXiDiscipline* FDisciplines;
  TXiMatiere* FMatieres;
  TXiMEF* FMEF;
  TXiPonderation* FPonderations;
};

class TXiRelationMatiereMEF : public TXiRelationMatiereMEF_Base {
  KOL_CLASSE(TXiRelationMatiereMEF, TXiRelationMatiereMEF_Base)
  using TXiRelationMatiereMEF_Base::TXiRelationMatiereMEF_Base;
  // The neutral weighting and the forecast's head-count per group.
  void InitialiserEnregistrementType(TypeRelationMatiereMEF& AEnregistrement) override;

  std::vector<uint32_t> RelationsDeLaDiscipline(uint32_t ADiscipline) const;
  std::vector<uint32_t> RelationsDeLaMatiere(uint32_t AMatiere) const;
  std::vector<uint32_t> RelationsDuMEF(uint32_t AMEF) const;
  std::vector<uint32_t> RelationsDeLaPonderation(uint32_t APonderation) const;
  std::vector<uint32_t> RelationsDuMEFAvecEffectif(uint32_t AMEF, uint32_t AEffectif) const;
  std::vector<uint32_t> RelationsDeLaMatiereAvecEffectifParGroupe(uint32_t AMatiere, uint32_t AEffectifParGroupe) const;
  std::vector<uint32_t> RelationsDeLaMatiereDeLaDiscipline(uint32_t AMatiere, uint32_t ADiscipline) const;
  // One scheme per relation of the subject, repetitions kept.
  std::vector<uint32_t> MEFDeLaMatiere(uint32_t AMatiere) const;
  // Both 0 when the relation has no live article; the mother's subject is its own when the mother is missing.
  void MatieresDeLaRelation(uint32_t ARelation, uint32_t& AMatiereMere, uint32_t& AMatiere) const;
};

} // namespace kol
