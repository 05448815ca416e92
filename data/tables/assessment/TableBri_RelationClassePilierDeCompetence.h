#pragma once
// Which pillars a class works on, at which level step.
#include "core/values/EnsembleCardinal.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiClasse;
class TXiPalier;
class TXiPilierDeCompetence;

struct TypeRelationClassePilierDeCompetence {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPilierDeCompetence = 0;
  uint32_t NumeroPalier = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeRelationClassePilierDeCompetence,
                           (Ident)(NumeroClasse)(NumeroPilierDeCompetence)(NumeroPalier))
KOL_TABLE_BRI_EXTERNE(TypeRelationClassePilierDeCompetence)

class TXiRelationClassePilierDeCompetence_Base : public TXiBri<TypeRelationClassePilierDeCompetence> {
  KOL_CLASSE(TXiRelationClassePilierDeCompetence_Base, TXiClientServeur_)
  TXiRelationClassePilierDeCompetence_Base(TXiClasse* AClasses, TXiPalier* APaliers, TXiPilierDeCompetence* APiliers);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeRelationClassePilierDeCompetence>* TriClassePilierPalier;
  TIndexComparaison<TypeRelationClassePilierDeCompetence>* TriPilierPalierClasse;
  TIndexComparaison<TypeRelationClassePilierDeCompetence>* TriPalier;

protected:
  TXiClasse* FClasses;
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
};

class TXiRelationClassePilierDeCompetence : public TXiRelationClassePilierDeCompetence_Base {
  KOL_CLASSE(TXiRelationClassePilierDeCompetence, TXiRelationClassePilierDeCompetence_Base)
  using TXiRelationClassePilierDeCompetence_Base::TXiRelationClassePilierDeCompetence_Base;
  using TListe = std::vector<uint32_t>;

  // 0 when none.
  uint32_t NumeroRelation(uint32_t AClasse, uint32_t APilier, uint32_t APalier) const;
  TListe RelationsDeLaClasse(uint32_t AClasse) const;
  TListe RelationsDuPilier(uint32_t APilier) const;
  TListe RelationsDuPalier(uint32_t APalier) const;
  TListe RelationsDeLaClasseEtPilier(uint32_t AClasse, uint32_t APilier) const;
  TListe RelationsDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const;
  TListe RelationsLVEA2DeLaClasse(uint32_t AClasse) const;
  TListe RelationsDeLaClasseEtPalier(uint32_t AClasse, uint32_t APalier) const;
  bool ClasseAUneRelation(uint32_t AClasse) const { return !RelationsDeLaClasse(AClasse).empty(); }
  bool ClasseARelationPilier(uint32_t AClasse, uint32_t APilier) const
  {
    return !RelationsDeLaClasseEtPilier(AClasse, APilier).empty();
  }
  bool ClasseARelationPalier(uint32_t AClasse, uint32_t APalier) const
  {
    return !RelationsDeLaClasseEtPalier(AClasse, APalier).empty();
  }
  // 0 for a relation that is not live.
  uint32_t PilierDeLaRelation(uint32_t ARelation) const;

  // Lists without repeats, in the order first met unless told.
  TListe PiliersDeLaClasse(uint32_t AClasse) const;
  TListe PiliersDeLaClasseEtPalier(uint32_t AClasse, uint32_t APalier) const;
  // In the pillars' own order; without the users' pillars unless asked.
  TListe PiliersDeLaClasseOrdonnes(uint32_t AClasse, bool AAvecPiliersUtilisateur) const;
  TListe PiliersUtilisateurDeLaClasse(uint32_t AClasse) const;
  // In index order.
  TListe PaliersDeLaClasseEtPilier(uint32_t AClasse, uint32_t APilier) const;
  TListe ClassesDuPilier(uint32_t APilier) const;
  TListe ClassesDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const;
  TypeEnsembleCardinal ClassesDuPalier(uint32_t APalier) const;
  TypeEnsembleCardinal ClassesDesPaliers1A3() const;
  bool ClasseAPilierUtilisateur(uint32_t AClasse) const;
  bool PalierAPilierUtilisateur(uint32_t APalier) const;
  bool PalierAPilierPredefini(uint32_t APalier) const;
  // AFiltre: 0 every relation of the step, 1 those of a predefined pillar, 2 those of a user's pillar.
  TListe NiveauxDuPalier(uint32_t APalier, int32_t AFiltre) const;
  // In the order of the level's classes.
  TListe ClassesDuNiveauAvecPalier(uint32_t APalier, uint32_t ANiveau, int32_t AFiltre) const;

private:
  // Whether the relation's pillar passes AFiltre (false for a filter out of range).
  bool PilierRetenu(uint32_t ARelation, int32_t AFiltre) const;
  TListe PiliersOrdonnesDeLaClasse(uint32_t AClasse, int32_t AFiltre) const;
};

} // namespace kol
