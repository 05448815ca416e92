#include "data/tables/forecast/TableBri_RelationClassePrevMEF.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_MEF.h"
#include "data/tables/forecast/TableBri_ClassePrev.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationClassePrevMEF)

TXiRelationClassePrevMEF_Base::TXiRelationClassePrevMEF_Base(TXiClassePrev* AClasses, TXiMEF* AMEF)
    : FClasses(AClasses), FMEF(AMEF)
{
  TriClasseMEF = DeclarerIndex(true, {"NumeroClassePrev", "NumeroMEF"});
  TriMEFClasse = DeclarerIndex(false, {"NumeroMEF", "NumeroClassePrev"});
}

void TXiRelationClassePrevMEF_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroClassePrev", FClasses, false);
  DeclarerReference("NumeroMEF", FMEF, false);
}

uint32_t TXiRelationClassePrevMEF_Base::NumeroRelation(uint32_t AClasse, uint32_t AMEF) const
{
  TypeRelationClassePrevMEF clef;
  clef.NumeroClassePrev = AClasse;
  clef.NumeroMEF = AMEF;
  return TriClasseMEF->Chercher(clef, 2);
}

uint32_t TXiRelationClassePrevMEF_Base::EffectifDuMEF(uint32_t AClasse, uint32_t AMEF) const
{
  const TypeRelationClassePrevMEF* r = EnregistrementType(NumeroRelation(AClasse, AMEF));
  return r ? r->Effectif : 0;
}

std::vector<uint32_t> TXiRelationClassePrevMEF::RelationsDeLaClasse(uint32_t AClasse) const
{
  return ListeNumerosChamp(TriClasseMEF, &TypeRelationClassePrevMEF::NumeroClassePrev, AClasse);
}

std::vector<uint32_t> TXiRelationClassePrevMEF::RelationsDuMEF(uint32_t AMEF) const
{
  return ListeNumerosChamp(TriMEFClasse, &TypeRelationClassePrevMEF::NumeroMEF, AMEF);
}

std::vector<uint32_t> TXiRelationClassePrevMEF::MEFDeLaClasse(uint32_t AClasse) const
{
  std::vector<uint32_t> r = RelationsDeLaClasse(AClasse);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroMEF;
  return r;
}

std::vector<uint32_t> TXiRelationClassePrevMEF::ClassesDuMEF(uint32_t AMEF) const
{
  std::vector<uint32_t> r = RelationsDuMEF(AMEF);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroClassePrev;
  return r;
}

uint32_t TXiRelationClassePrevMEF::EffectifDeLaClasse(uint32_t AClasse) const
{
  uint32_t total = 0;
  for (uint32_t mef : MEFDeLaClasse(AClasse)) total += EffectifDuMEF(AClasse, mef);
  return total;
}

} // namespace kol
