#include "data/tables/assessment/TableBri_RelationPartiesDeClasse.h"
#include "data/tables/TableBri_PartieDeClasse.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationPartiesDeClasse)

namespace {

TypeRelationPartiesDeClasse ClefPartiesDeClasse(uint32_t APartie1, uint32_t APartie2)
{
  TypeRelationPartiesDeClasse r;
  r.NumeroPartie1 = APartie1;
  r.NumeroPartie2 = APartie2;
  return r;
}

} // namespace

TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base(TXiPartieDeClasse* AParties) : FParties(AParties)
{
  TriPartie1Partie2 = DeclarerIndex(true, {"NumeroPartie1", "NumeroPartie2"});
  TriPartie2Partie1 = DeclarerIndex(false, {"NumeroPartie2", "NumeroPartie1"});
}

void TXiRelationPartiesDeClasse_Base::DeclarerReferencements()
{
  DeclarerReference(QStringLiteral("NumeroPartie1"), FParties, false);
  DeclarerReference(QStringLiteral("NumeroPartie2"), FParties, false);
}

void TXiRelationPartiesDeClasse_Base::DeclarerValeursInterdites()
{
  if (const uint32_t vide = FParties ? FParties->PartieVide() : 0) {
    DeclarerValeurInterdite(QStringLiteral("NumeroPartie1"), vide);
    DeclarerValeurInterdite(QStringLiteral("NumeroPartie2"), vide);
  }
}

uint32_t TXiRelationPartiesDeClasse::ChercherRelation(uint32_t APartie1, uint32_t APartie2) const
{
  return TriPartie1Partie2->Chercher(ClefPartiesDeClasse(APartie1, APartie2));
}

std::vector<uint32_t> TXiRelationPartiesDeClasse::RelationsEntre(uint32_t APartieA, uint32_t APartieB) const
{
  std::vector<uint32_t> r;
  if (const uint32_t ab = ChercherRelation(APartieA, APartieB)) r.push_back(ab);
  if (const uint32_t ba = ChercherRelation(APartieB, APartieA)) r.push_back(ba);
  return r;
}

std::vector<uint32_t> TXiRelationPartiesDeClasse::RelationsDeLaPartie1(uint32_t APartie) const
{
  return TriPartie1Partie2->ListeNumerosCle(ClefPartiesDeClasse(APartie, 0), 1);
}

std::vector<uint32_t> TXiRelationPartiesDeClasse::RelationsDeLaPartie2(uint32_t APartie) const
{
  return TriPartie2Partie1->ListeNumerosCle(ClefPartiesDeClasse(0, APartie), 1);
}

std::vector<uint32_t> TXiRelationPartiesDeClasse::RelationsDeLaPartie(uint32_t APartie) const
{
  std::vector<uint32_t> r = RelationsDeLaPartie1(APartie);
  const std::vector<uint32_t> deuxiemes = RelationsDeLaPartie2(APartie);
  r.insert(r.end(), deuxiemes.begin(), deuxiemes.end());
  return r;
}

std::vector<uint32_t> TXiRelationPartiesDeClasse::PartiesAssociees(uint32_t APartie) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : RelationsDeLaPartie1(APartie)) r.push_back(EnregistrementType(n)->NumeroPartie2);
  return r;
}

} // namespace kol
