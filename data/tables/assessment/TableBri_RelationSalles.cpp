#include "data/tables/assessment/TableBri_RelationSalles.h"
#include "data/tables/assessment/TableBri_Salle.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationSalles)

namespace {

TypeRelationSalles ClefRelationSalles(uint32_t AGroupe, uint32_t ASalle)
{
  TypeRelationSalles r;
  r.NumeroGroupe = AGroupe;
  r.NumeroSalle = ASalle;
  return r;
}

} // namespace

TXiRelationSalles_Base::TXiRelationSalles_Base(TXiSalle* ASalles) : FSalles(ASalles)
{
  TriGroupeSalle = DeclarerIndex(true, {"NumeroGroupe", "NumeroSalle"});
  TriSalleGroupe = DeclarerIndex(false, {"NumeroSalle", "NumeroGroupe"});
  TriGroupePriorite = DeclarerIndex(false, {"NumeroGroupe", "PrioriteSalle"});
}

void TXiRelationSalles_Base::DeclarerReferencements()
{
  DeclarerReference(QStringLiteral("NumeroGroupe"), FSalles, false);
  DeclarerReference(QStringLiteral("NumeroSalle"), FSalles, false);
}

void TXiRelationSalles_Base::DeclarerValeursInterdites()
{
  if (const uint32_t initiale = FSalles ? FSalles->NumeroSalleInitiale() : 0) {
    DeclarerValeurInterdite(QStringLiteral("NumeroGroupe"), initiale);
    DeclarerValeurInterdite(QStringLiteral("NumeroSalle"), initiale);
  }
}

std::vector<uint32_t> TXiRelationSalles::RelationsDeLaSalle(uint32_t ASalle) const
{
  return TriSalleGroupe->ListeNumerosCle(ClefRelationSalles(0, ASalle), 1);
}

uint32_t TXiRelationSalles::GroupeDeLaSalle(uint32_t ASalle) const
{
  uint32_t rang = 0;
  const TypeRelationSalles clef = ClefRelationSalles(0, ASalle);
  if (TriSalleGroupe->PremierRangEtNombreCle(&clef, 1, rang) == 0) return 0;
  return EnregistrementType(TriSalleGroupe->NumeroDeRang(rang))->NumeroGroupe;
}

uint32_t TXiRelationSalles::GroupeSuperieur(uint32_t ASalle) const
{
  uint32_t superieur = 0;
  // bounded by the number of memberships: a cycle, which no valid base holds, cannot hang the walk
  for (uint32_t pas = NombreArticles(), g = GroupeDeLaSalle(ASalle); g != 0 && pas > 0; --pas) {
    superieur = g;
    g = GroupeDeLaSalle(g);
  }
  return superieur;
}

uint32_t TXiRelationSalles::RacineDeLaSalle(uint32_t ASalle) const
{
  const uint32_t g = GroupeSuperieur(ASalle);
  return g ? g : ASalle;
}

int32_t TXiRelationSalles::GenreDeLaSalle(uint32_t ASalle) const
{
  if (!FSalles || !FSalles->NumeroValide(ASalle)) return 0;
  const uint32_t groupe = GroupeDeLaSalle(ASalle);
  if (FSalles->EstSalleMultiple(ASalle)) return groupe ? cGroupeDeSalles | cMembreDUnGroupe : cGroupeDeSalles;
  if (!groupe) return cSalleSimple;
  return GroupeDeLaSalle(groupe) ? cSalleSimple | cMembreDUnGroupe | cGroupeMembreDUnGroupe
                                 : cSalleSimple | cMembreDUnGroupe;
}

std::vector<uint32_t> TXiRelationSalles::RelationsDuGroupe(uint32_t AGroupe, int32_t AOptions) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : TriGroupeSalle->ListeNumerosCle(ClefRelationSalles(AGroupe, 0), 1)) {
    const uint32_t salle = EnregistrementType(n)->NumeroSalle;
    if (FSalles && FSalles->EstSalleMultiple(salle)) {
      if (AOptions & cMembresGroupes) r.push_back(n);
      if (AOptions & cMembresDesSousGroupes) {
        const std::vector<uint32_t> simples = RelationsDuGroupe(salle, cMembresSimples);
        r.insert(r.end(), simples.begin(), simples.end());
      }
    } else if (AOptions & cMembresSimples)
      r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> TXiRelationSalles::SallesDuGroupe(uint32_t AGroupe, int32_t AOptions) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : RelationsDuGroupe(AGroupe, AOptions)) r.push_back(EnregistrementType(n)->NumeroSalle);
  return r;
}

int32_t TXiRelationSalles::NombreDOccurencesDuGroupe(uint32_t AGroupe, int32_t AOptions) const
{
  int32_t r = 0;
  for (uint32_t s : SallesDuGroupe(AGroupe, AOptions))
    if (const TypeSalle* salle = FSalles->EnregistrementType(s)) r += salle->NombreDOccurences;
  return r;
}

uint32_t TXiRelationSalles::PrioriteMaxDuGroupe(uint32_t AGroupe) const
{
  uint32_t r = 0;
  for (uint32_t n : RelationsDuGroupe(AGroupe, cMembresSimples | cMembresGroupes))
    r = std::max(r, EnregistrementType(n)->PrioriteSalle);
  return r;
}

} // namespace kol
