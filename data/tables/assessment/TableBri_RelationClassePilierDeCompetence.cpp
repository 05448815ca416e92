#include "data/tables/assessment/TableBri_RelationClassePilierDeCompetence.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_PilierDeCompetence.h"
#include "data/tables/assessment/TableBri_Palier.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationClassePilierDeCompetence)

using TRelationClassePilierCompetence = TypeRelationClassePilierDeCompetence;

namespace {

enum : int32_t { cFiltreTous = 0, cFiltrePredefinis = 1, cFiltreUtilisateur = 2 };

void AjouterUneFois(std::vector<uint32_t>& AListe, uint32_t AValeur)
{
  if (std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}

} // namespace

TXiRelationClassePilierDeCompetence_Base::TXiRelationClassePilierDeCompetence_Base(TXiClasse* AClasses,
                                                                                   TXiPalier* APaliers,
                                                                                   TXiPilierDeCompetence* APiliers)
    : FClasses(AClasses), FPaliers(APaliers), FPiliers(APiliers)
{
  TriClassePilierPalier = DeclarerIndex(true, {"NumeroClasse", "NumeroPilierDeCompetence", "NumeroPalier"});
  TriPilierPalierClasse = DeclarerIndex(false, {"NumeroPilierDeCompetence", "NumeroPalier", "NumeroClasse"});
  TriPalier = DeclarerIndex(false, {"NumeroPalier"});
}

void TXiRelationClassePilierDeCompetence_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroClasse", FClasses, false);
  DeclarerReference("NumeroPalier", FPaliers, false);
  DeclarerReference("NumeroPilierDeCompetence", FPiliers, false);
}

uint32_t TXiRelationClassePilierDeCompetence::NumeroRelation(uint32_t AClasse, uint32_t APilier, uint32_t APalier) const
{
  TRelationClassePilierCompetence clef;
  clef.NumeroClasse = AClasse;
  clef.NumeroPilierDeCompetence = APilier;
  clef.NumeroPalier = APalier;
  return TriClassePilierPalier->Chercher(clef, 3);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::RelationsDeLaClasse(uint32_t AClasse) const
{
  return ListeNumerosChamp(TriClassePilierPalier, &TRelationClassePilierCompetence::NumeroClasse, AClasse);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::RelationsDuPilier(uint32_t APilier) const
{
  return ListeNumerosChamp(TriPilierPalierClasse, &TRelationClassePilierCompetence::NumeroPilierDeCompetence, APilier);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::RelationsDuPalier(uint32_t APalier) const
{
  return ListeNumerosChamp(TriPalier, &TRelationClassePilierCompetence::NumeroPalier, APalier);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::RelationsDeLaClasseEtPilier(uint32_t AClasse,
                                                                                       uint32_t APilier) const
{
  TRelationClassePilierCompetence clef;
  clef.NumeroClasse = AClasse;
  clef.NumeroPilierDeCompetence = APilier;
  return TriClassePilierPalier->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::RelationsDuPilierEtPalier(uint32_t APilier,
                                                                                     uint32_t APalier) const
{
  TRelationClassePilierCompetence clef;
  clef.NumeroPilierDeCompetence = APilier;
  clef.NumeroPalier = APalier;
  return TriPilierPalierClasse->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::RelationsLVEA2DeLaClasse(uint32_t AClasse) const
{
  return RelationsDeLaClasseEtPilier(AClasse, FPiliers->NumeroPilierLVEA2());
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::RelationsDeLaClasseEtPalier(uint32_t AClasse,
                                                                                       uint32_t APalier) const
{
  TListe relations;
  for (uint32_t n : RelationsDeLaClasse(AClasse))
    if (EnregistrementType(n)->NumeroPalier == APalier) relations.push_back(n);
  return relations;
}

uint32_t TXiRelationClassePilierDeCompetence::PilierDeLaRelation(uint32_t ARelation) const
{
  const TRelationClassePilierCompetence* r = EnregistrementType(ARelation);
  return r ? r->NumeroPilierDeCompetence : 0;
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::PiliersDeLaClasse(uint32_t AClasse) const
{
  TListe piliers;
  for (uint32_t n : RelationsDeLaClasse(AClasse)) AjouterUneFois(piliers, PilierDeLaRelation(n));
  return piliers;
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::PiliersDeLaClasseEtPalier(uint32_t AClasse,
                                                                                     uint32_t APalier) const
{
  TListe piliers;
  for (uint32_t n : RelationsDeLaClasseEtPalier(AClasse, APalier))
    if (const uint32_t p = PilierDeLaRelation(n)) AjouterUneFois(piliers, p);
  return piliers;
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::PiliersOrdonnesDeLaClasse(uint32_t AClasse,
                                                                                     int32_t AFiltre) const
{
  TListe ordonnes;
  FPiliers->PiliersOrdonnes(ordonnes);
  TListe piliers;
  for (uint32_t p : ordonnes) {
    if (AFiltre == cFiltrePredefinis && FPiliers->EstPilierUtilisateur(p)) continue;
    if (AFiltre == cFiltreUtilisateur && !FPiliers->EstPilierUtilisateur(p)) continue;
    if (ClasseARelationPilier(AClasse, p)) piliers.push_back(p);
  }
  return piliers;
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::PiliersDeLaClasseOrdonnes(uint32_t AClasse,
                                                                                     bool AAvecPiliersUtilisateur) const
{
  return PiliersOrdonnesDeLaClasse(AClasse, AAvecPiliersUtilisateur ? cFiltreTous : cFiltrePredefinis);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::PiliersUtilisateurDeLaClasse(uint32_t AClasse) const
{
  return PiliersOrdonnesDeLaClasse(AClasse, cFiltreUtilisateur);
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::PaliersDeLaClasseEtPilier(uint32_t AClasse,
                                                                                     uint32_t APilier) const
{
  TListe paliers;
  for (uint32_t n : RelationsDeLaClasseEtPilier(AClasse, APilier))
    paliers.push_back(EnregistrementType(n)->NumeroPalier);
  return paliers;
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ClassesDuPilier(uint32_t APilier) const
{
  TListe classes;
  for (uint32_t n : RelationsDuPilier(APilier)) AjouterUneFois(classes, EnregistrementType(n)->NumeroClasse);
  return classes;
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ClassesDuPilierEtPalier(uint32_t APilier,
                                                                                   uint32_t APalier) const
{
  TListe classes;
  for (uint32_t n : RelationsDuPilierEtPalier(APilier, APalier)) classes.push_back(EnregistrementType(n)->NumeroClasse);
  return classes;
}

TypeEnsembleCardinal TXiRelationClassePilierDeCompetence::ClassesDuPalier(uint32_t APalier) const
{
  TypeEnsembleCardinal classes;
  for (uint32_t n : RelationsDuPalier(APalier)) classes.Ajouter(EnregistrementType(n)->NumeroClasse);
  return classes;
}

TypeEnsembleCardinal TXiRelationClassePilierDeCompetence::ClassesDesPaliers1A3() const
{
  TypeEnsembleCardinal classes;
  for (uint32_t palier : {FPaliers->NumeroPalier1(), FPaliers->NumeroPalier2(), FPaliers->NumeroPalier3()})
    if (palier != 0) classes.Union(ClassesDuPalier(palier));
  return classes;
}

bool TXiRelationClassePilierDeCompetence::PilierRetenu(uint32_t ARelation, int32_t AFiltre) const
{
  switch (AFiltre) {
  case cFiltreTous: return true;
  case cFiltrePredefinis: return !FPiliers->EstPilierUtilisateur(PilierDeLaRelation(ARelation));
  case cFiltreUtilisateur: return FPiliers->EstPilierUtilisateur(PilierDeLaRelation(ARelation));
  default: return false;
  }
}

bool TXiRelationClassePilierDeCompetence::ClasseAPilierUtilisateur(uint32_t AClasse) const
{
  const TListe relations = RelationsDeLaClasse(AClasse);
  return std::any_of(relations.begin(), relations.end(),
                     [this](uint32_t n) { return PilierRetenu(n, cFiltreUtilisateur); });
}

bool TXiRelationClassePilierDeCompetence::PalierAPilierUtilisateur(uint32_t APalier) const
{
  const TListe relations = RelationsDuPalier(APalier);
  return std::any_of(relations.begin(), relations.end(),
                     [this](uint32_t n) { return PilierRetenu(n, cFiltreUtilisateur); });
}

bool TXiRelationClassePilierDeCompetence::PalierAPilierPredefini(uint32_t APalier) const
{
  const TListe relations = RelationsDuPalier(APalier);
  return std::any_of(relations.begin(), relations.end(),
                     [this](uint32_t n) { return PilierRetenu(n, cFiltrePredefinis); });
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::NiveauxDuPalier(uint32_t APalier, int32_t AFiltre) const
{
  TListe niveaux;
  for (uint32_t n : RelationsDuPalier(APalier))
    if (PilierRetenu(n, AFiltre))
      AjouterUneFois(niveaux, FClasses->NiveauDeClasse(EnregistrementType(n)->NumeroClasse));
  return niveaux;
}

std::vector<uint32_t> TXiRelationClassePilierDeCompetence::ClassesDuNiveauAvecPalier(uint32_t APalier, uint32_t ANiveau,
                                                                                     int32_t AFiltre) const
{
  TListe classes;
  for (uint32_t c : FClasses->ClassesDuNiveau(ANiveau)) {
    const TListe relations = RelationsDeLaClasseEtPalier(c, APalier);
    if (std::any_of(relations.begin(), relations.end(), [&](uint32_t n) { return PilierRetenu(n, AFiltre); }))
      classes.push_back(c);
  }
  return classes;
}

} // namespace kol
