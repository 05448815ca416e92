#include "data/tables/assessment/TableBri_RelationEleveCompetence.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/assessment/TableBri_Competence.h"
#include "data/tables/assessment/TableBri_NiveauDAcquisition.h"
#include "data/tables/assessment/TableBri_RelationElevePilierDeCompetence.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationEleveCompetence)

using TRelationCompetence = TypeRelationEleveCompetence;

TXiRelationEleveCompetence_Base::TXiRelationEleveCompetence_Base(TXiCompetence* ACompetences, TXiEleve* AEleves,
                                                                 TXiNiveauDAcquisition* ANiveaux,
                                                                 TXiRelationElevePilierDeCompetence* ARelationsPilier)
    : FCompetences(ACompetences), FEleves(AEleves), FNiveaux(ANiveaux), FRelationsPilier(ARelationsPilier)
{
  TriEleveCompetenceRelation = DeclarerIndex(true, {"NumeroEleve", "NumeroCompetence", "NumeroRelationElevePilier"});
  TriCompetenceEleve = DeclarerIndex(false, {"NumeroCompetence", "NumeroEleve"});
  TriRelationEleveCompetence = DeclarerIndex(false, {"NumeroRelationElevePilier", "NumeroEleve", "NumeroCompetence"});
  TriNiveauDAcquisition = DeclarerIndex(false, {"NumeroNiveauDAcquisition"});
  TriIndividu = DeclarerIndex(false, {"GenreIndividu", "NumeroIndividu"});
}

void TXiRelationEleveCompetence_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCompetence", FCompetences, false);
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroNiveauDAcquisition", FNiveaux, true);
  DeclarerReference("NumeroRelationElevePilier", FRelationsPilier, false);
  DeclarerReferenceParGenre<TypeGenreIndividu>(false, true, "GenreIndividu", "NumeroIndividu");
}

uint32_t TXiRelationEleveCompetence::NumeroRelation(uint32_t AEleve, uint32_t ACompetence,
                                                    uint32_t ARelationPilier) const
{
  TRelationCompetence clef;
  clef.NumeroEleve = AEleve;
  clef.NumeroCompetence = ACompetence;
  clef.NumeroRelationElevePilier = ARelationPilier;
  return TriEleveCompetenceRelation->Chercher(clef);
}

std::vector<uint32_t> TXiRelationEleveCompetence::RelationsDeLEleve(uint32_t AEleve) const
{
  TRelationCompetence clef;
  clef.NumeroEleve = AEleve;
  return TriEleveCompetenceRelation->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationEleveCompetence::RelationsDeLaCompetence(uint32_t ACompetence) const
{
  TRelationCompetence clef;
  clef.NumeroCompetence = ACompetence;
  return TriCompetenceEleve->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationEleveCompetence::RelationsDuNiveauDAcquisition(uint32_t ANiveau) const
{
  TRelationCompetence clef;
  clef.NumeroNiveauDAcquisition = ANiveau;
  return TriNiveauDAcquisition->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationEleveCompetence::RelationsDeLaRelationPilier(uint32_t ARelationPilier) const
{
  TRelationCompetence clef;
  clef.NumeroRelationElevePilier = ARelationPilier;
  return TriRelationEleveCompetence->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationEleveCompetence::RelationsDeLIndividu(uint32_t AIndividu,
                                                                       TypeGenreIndividu AGenre) const
{
  TRelationCompetence clef;
  clef.GenreIndividu = AGenre;
  clef.NumeroIndividu = AIndividu;
  return TriIndividu->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiRelationEleveCompetence::RelationsDeLEleveEtPilier(uint32_t AEleve, uint32_t APilier,
                                                                            uint32_t APalier, uint32_t AService) const
{
  const uint32_t relationPilier = FRelationsPilier->NumeroRelation(AEleve, APilier, APalier, AService);
  if (relationPilier == 0) return {};
  TRelationCompetence clef;
  clef.NumeroRelationElevePilier = relationPilier;
  clef.NumeroEleve = AEleve;
  return TriRelationEleveCompetence->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiRelationEleveCompetence::RelationsDeLEleveAuNiveau(uint32_t AEleve, uint32_t ANiveau) const
{
  TListe liste;
  for (uint32_t r : RelationsDeLEleve(AEleve))
    if (NiveauDeLaRelation(r) == ANiveau) liste.push_back(r);
  return liste;
}

template <class F>
std::vector<uint32_t> TXiRelationEleveCompetence::RelationsSurPilier(uint32_t AEleve, uint32_t APilier,
                                                                     uint32_t APalier, uint32_t AService,
                                                                     F ANiveauRetenu) const
{
  TListe liste;
  const uint32_t relationPilier = FRelationsPilier->NumeroRelation(AEleve, APilier, APalier, AService);
  if (relationPilier == 0) return liste;
  for (uint32_t competence : FCompetences->CompetencesDuPilierEtPalier(APilier, APalier))
    if (const uint32_t r = NumeroRelation(AEleve, competence, relationPilier);
        r && ANiveauRetenu(NiveauDeLaRelation(r)))
      liste.push_back(r);
  return liste;
}

std::vector<uint32_t> TXiRelationEleveCompetence::RelationsDeLEleveAuNiveauSurPilier(uint32_t AEleve, uint32_t APilier,
                                                                                     uint32_t APalier,
                                                                                     uint32_t AService,
                                                                                     uint32_t ANiveau) const
{
  return RelationsSurPilier(AEleve, APilier, APalier, AService, [ANiveau](uint32_t n) { return n == ANiveau; });
}

std::vector<uint32_t>
TXiRelationEleveCompetence::RelationsDeLEleveParNiveauxSurPilier(uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                                                                 uint32_t AService, const TListe& ANiveaux) const
{
  return RelationsSurPilier(AEleve, APilier, APalier, AService, [&ANiveaux](uint32_t n) {
    return std::find(ANiveaux.begin(), ANiveaux.end(), n) != ANiveaux.end();
  });
}

int32_t TXiRelationEleveCompetence::NombreCompetencesAuNiveau(uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                                                              uint32_t AService, uint32_t ANiveau) const
{
  return int32_t(RelationsDeLEleveAuNiveauSurPilier(AEleve, APilier, APalier, AService, ANiveau).size());
}

int32_t TXiRelationEleveCompetence::NombreCompetencesAcquises(uint32_t AEleve, uint32_t APilier, uint32_t APalier,
                                                              uint32_t AService) const
{
  return int32_t(
      RelationsDeLEleveParNiveauxSurPilier(AEleve, APilier, APalier, AService, FNiveaux->NiveauxAcquis()).size());
}

uint32_t TXiRelationEleveCompetence::NiveauDeLaRelation(uint32_t ARelation) const
{
  const TRelationCompetence* e = EnregistrementType(ARelation);
  return e ? e->NumeroNiveauDAcquisition : 0;
}

TDateTime TXiRelationEleveCompetence::DateEvaluationDe(uint32_t ARelation) const
{
  const TRelationCompetence* e = EnregistrementType(ARelation);
  return e ? e->DateEvaluation : TDateTime{};
}

void TXiRelationEleveCompetence::EvaluateurDeLaRelation(uint32_t ARelation, TypeGenreIndividu& AGenre,
                                                        uint32_t& AIndividu) const
{
  const TRelationCompetence* e = EnregistrementType(ARelation);
  AGenre = e ? e->GenreIndividu : TypeGenreIndividu::tGI_Administratif;
  AIndividu = e ? e->NumeroIndividu : 0;
}

} // namespace kol
