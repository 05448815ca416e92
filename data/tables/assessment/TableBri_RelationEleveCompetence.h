#pragma once
// The level a pupil reached in one competence, under one of its pillar results, and who assessed it.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreIndividu.h"
#include <vector>

namespace kol {

class TXiCompetence;
class TXiEleve;
class TXiNiveauDAcquisition;
class TXiRelationElevePilierDeCompetence;

struct TypeRelationEleveCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroCompetence = 0;
  uint32_t NumeroRelationElevePilier = 0;
  uint32_t NumeroNiveauDAcquisition = 0; // 0 when none
  TDateTime DateEvaluation;
  bool Importee = false;
  TypeGenreIndividu GenreIndividu = TypeGenreIndividu::tGI_Administratif;
  uint32_t NumeroIndividu = 0; // the assessor, in the table of its kind; 0 when none
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationEleveCompetence,
    (Ident)(NumeroEleve)(NumeroCompetence)(NumeroRelationElevePilier)(NumeroNiveauDAcquisition)(DateEvaluation)(Importee)(GenreIndividu)(NumeroIndividu))
KOL_TABLE_BRI_EXTERNE(TypeRelationEleveCompetence)

class TXiRelationEleveCompetence_Base : public TXiBri<TypeRelationEleveCompetence> {
  KOL_CLASSE(TXiRelationEleveCompetence_Base, TXiClientServeur_)
  TXiRelationEleveCompetence_Base(TXiCompetence* ACompetences, TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
                                  TXiRelationElevePilierDeCompetence* ARelationsPilier);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeRelationEleveCompetence>* TriEleveCompetenceRelation;
  TIndexComparaison<TypeRelationEleveCompetence>* TriCompetenceEleve;
  TIndexComparaison<TypeRelationEleveCompetence>* TriRelationEleveCompetence;
  TIndexComparaison<TypeRelationEleveCompetence>* TriNiveauDAcquisition;
  TIndexComparaison<TypeRelationEleveCompetence>* TriIndividu;

protected:
  TXiCompetence* FCompetences;
  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveaux;
  TXiRelationElevePilierDeCompetence* FRelationsPilier;
};

class TXiRelationEleveCompetence : public TXiRelationEleveCompetence_Base {
  KOL_CLASSE(TXiRelationEleveCompetence, TXiRelationEleveCompetence_Base)
  using TXiRelationEleveCompetence_Base::TXiRelationEleveCompetence_Base;
  using TListe = std::vector<uint32_t>;

  // 0 when none.
  uint32_t NumeroRelation(uint32_t AEleve, uint32_t ACompetence, uint32_t ARelationPilier) const;
  TListe RelationsDeLEleve(uint32_t AEleve) const;
  TListe RelationsDeLaCompetence(uint32_t ACompetence) const;
  TListe RelationsDuNiveauDAcquisition(uint32_t ANiveau) const;
  TListe RelationsDeLaRelationPilier(uint32_t ARelationPilier) const;
  TListe RelationsDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre) const;
  TListe RelationsDeLEleveEtPilier(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService) const;
  TListe RelationsDeLEleveAuNiveau(uint32_t AEleve, uint32_t ANiveau) const;
  // Competence after competence of the pillar and step, those at that level (or in that set of levels).
  TListe RelationsDeLEleveAuNiveauSurPilier(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService,
                                            uint32_t ANiveau) const;
  TListe RelationsDeLEleveParNiveauxSurPilier(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService,
                                              const TListe& ANiveaux) const;
  int32_t NombreCompetencesAuNiveau(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService,
                                    uint32_t ANiveau) const;
  int32_t NombreCompetencesAcquises(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService) const;
  // 0 for a relation that is not live.
  uint32_t NiveauDeLaRelation(uint32_t ARelation) const;
  TDateTime DateEvaluationDe(uint32_t ARelation) const;
  // tGI_Administratif and 0 for a relation that is not live.
  void EvaluateurDeLaRelation(uint32_t ARelation, TypeGenreIndividu& AGenre, uint32_t& AIndividu) const;

private:
  template <class F>
  TListe RelationsSurPilier(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService,
                            F ANiveauRetenu) const;
};

} // namespace kol
