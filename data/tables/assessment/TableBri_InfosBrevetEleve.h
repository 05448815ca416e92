#pragma once
// What the national exam needs of a pupil's competence assessment at a level step ("P3" for the exam): the
// language result, the regional language at A2, the head's opinion and the common core's level and attestation.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiAvisChefDEtablissement;
class TXiEleve;
class TXiNiveauDAcquisition;
class TXiPalier;
class TXiRelationElevePilierDeCompetence;

struct TypeInfosBrevetEleve {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroPalier = 0;
  uint32_t NumeroRelationElevePilier = 0; // 0 when none
  uint32_t EvaluationA2LangueRegionale = 0;
  uint32_t NumeroAvisChefDEtablissement = 0;
  uint32_t NumeroNiveauDAcquisitionSocle = 0;
  TDateTime DateAttestationSocle; // 0 when none
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeInfosBrevetEleve,
    (Ident)(NumeroEleve)(NumeroPalier)(NumeroRelationElevePilier)(EvaluationA2LangueRegionale)(NumeroAvisChefDEtablissement)(NumeroNiveauDAcquisitionSocle)(DateAttestationSocle))
KOL_TABLE_BRI_EXTERNE(TypeInfosBrevetEleve)

class TXiInfosBrevetEleve_Base : public TXiBri<TypeInfosBrevetEleve> {
  KOL_CLASSE(TXiInfosBrevetEleve_Base, TXiClientServeur_)
  TXiInfosBrevetEleve_Base(TXiAvisChefDEtablissement* AAvis, TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
                           TXiPalier* APaliers, TXiRelationElevePilierDeCompetence* ARelationsPilier);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeInfosBrevetEleve>* TriElevePalier;
  TIndexComparaison<TypeInfosBrevetEleve>* TriAvis;
  TIndexComparaison<TypeInfosBrevetEleve>* TriNiveauSocle;
  TIndexComparaison<TypeInfosBrevetEleve>* TriPalier;
  TIndexComparaison<TypeInfosBrevetEleve>* TriRelationPilier;

protected:
  TXiAvisChefDEtablissement* FAvis;
  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveaux;
  TXiPalier* FPaliers;
  TXiRelationElevePilierDeCompetence* FRelationsPilier;
};

class TXiInfosBrevetEleve : public TXiInfosBrevetEleve_Base {
  KOL_CLASSE(TXiInfosBrevetEleve, TXiInfosBrevetEleve_Base)
  using TXiInfosBrevetEleve_Base::TXiInfosBrevetEleve_Base;
  using TListe = std::vector<uint32_t>;

  // 0 when none.
  uint32_t NumeroInfos(uint32_t AEleve, uint32_t APalier) const;
  uint32_t NumeroInfosBrevetPalier3(uint32_t AEleve) const;
  TListe InfosDeLEleve(uint32_t AEleve) const;
  TListe InfosDeLAvis(uint32_t AAvis) const;
  TListe InfosDuNiveauSocle(uint32_t ANiveau) const;
  TListe InfosDuPalier(uint32_t APalier) const;
  TListe InfosDeLaRelationPilier(uint32_t ARelation) const;
  TListe InfosDuPalierAuNiveauSocle(uint32_t APalier, uint32_t ANiveau) const;
  uint32_t RelationPilierDeLEleve(uint32_t AEleve, uint32_t APalier) const;
  uint32_t ServiceDeLaRelationPilier(uint32_t AEleve, uint32_t APalier) const;
  bool EstRelationPilierDeLEleve(uint32_t ARelation, uint32_t AEleve, uint32_t APalier) const
  {
    return RelationPilierDeLEleve(AEleve, APalier) == ARelation;
  }
  uint32_t RelationPilierPalier3DeLEleve(uint32_t AEleve) const;
  uint32_t ServiceRelationPilierPalier3(uint32_t AEleve) const;
  TListe RelationsPilierPalier3DesEleves(const TListe& AEleves) const;
  uint32_t AvisChefDEtablissementPalier3(uint32_t AEleve) const;
  // One value per pupil that has a "P3" article, its opinion or 0.
  TListe AvisDesElevesPalier3(const TListe& AEleves) const;
  uint32_t EvaluationA2LangueRegionalePalier3(uint32_t AEleve) const;
  // Distinct, in the order first met.
  TListe EvaluationsA2LangueRegionaleDesEleves(const TListe& AEleves) const;
  TDateTime DateAttestationSoclePalier3(uint32_t AEleve) const;
  TDateTime DateAttestationSocleDe(uint32_t AInfos) const;
  uint32_t NiveauSocleDe(uint32_t AInfos) const;
  // A level and a date of attestation on one of the articles that name the relation.
  bool RelationPilierAAttestationSocle(uint32_t ARelation) const;

private:
  const TypeInfosBrevetEleve* InfosPalier3(uint32_t AEleve) const;
};

} // namespace kol
