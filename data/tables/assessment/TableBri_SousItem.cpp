#include "data/tables/assessment/TableBri_SousItem.h"
#include "data/tables/assessment/TableBri_Competence.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSousItem)

namespace {

TypeModeIndexation FiltreCodeSousItem(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiSousItem_Base*>(ATable)->FiltreCode(*static_cast<const TypeSousItem*>(AEnregistrement))
             ? TypeModeIndexation::modeUnique
             : TypeModeIndexation::modeNonIndexe;
}

} // namespace

TXiSousItem_Base::TXiSousItem_Base(TXiCompetence* ACompetences) : FCompetences(ACompetences)
{
  TriCompetence = DeclarerIndex(false, {"NumeroCompetence"});
  TriLibelleCompetence = DeclarerIndex(true, {"Libelle", "NumeroCompetence"});
  TriCode = DeclarerIndexFiltre({"Code"}, TFiltreIndex{&FiltreCodeSousItem, this}, nullptr);
  TriCompetenceOrdre = DeclarerIndex(true, {"NumeroCompetence", "Ordre"});
  TriIdSousItem = DeclarerIndex(true, {"IdSousItem"});
  TriOrdre = DeclarerIndex(false, {"Ordre"});
}

void TXiSousItem_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCompetence", FCompetences, true);
}

uint32_t TXiSousItem::NumeroParLibelleEtCompetence(const QString& ALibelle, uint32_t ACompetence) const
{
  TypeSousItem clef;
  clef.Libelle = ALibelle;
  clef.NumeroCompetence = ACompetence;
  return TriLibelleCompetence->Chercher(clef);
}

uint32_t TXiSousItem::NumeroParCode(const QString& ACode) const
{
  if (ACode.isEmpty()) return 0;
  TypeSousItem clef;
  clef.Code = ACode;
  return TriCode->Chercher(clef, 1);
}

uint32_t TXiSousItem::NumeroParCompetenceEtOrdre(uint32_t ACompetence, int32_t AOrdre) const
{
  TypeSousItem clef;
  clef.NumeroCompetence = ACompetence;
  clef.Ordre = AOrdre;
  return TriCompetenceOrdre->Chercher(clef);
}

uint32_t TXiSousItem::NumeroParIdSousItem(const QString& AIdSousItem) const
{
  TypeSousItem clef;
  clef.IdSousItem = AIdSousItem;
  return TriIdSousItem->Chercher(clef, 1);
}

std::vector<uint32_t> TXiSousItem::SousItemsDeLaCompetence(uint32_t ACompetence) const
{
  TypeSousItem clef;
  clef.NumeroCompetence = ACompetence;
  return TriCompetenceOrdre->ListeNumerosCle(clef, 1);
}

int32_t TXiSousItem::OrdreMaxDeLaCompetence(uint32_t ACompetence) const
{
  const std::vector<uint32_t> sousItems = SousItemsDeLaCompetence(ACompetence);
  const TypeSousItem* s = sousItems.empty() ? nullptr : EnregistrementType(sousItems.back());
  return s ? s->Ordre : 0;
}

std::vector<uint32_t> TXiSousItem::SousItemsDuPilierEtPalier(uint32_t APilier, uint32_t APalier) const
{
  std::vector<uint32_t> liste;
  for (uint32_t competence : FCompetences->CompetencesDuPilierEtPalier(APilier, APalier)) {
    const std::vector<uint32_t> sousItems = SousItemsDeLaCompetence(competence);
    liste.insert(liste.end(), sousItems.begin(), sousItems.end());
  }
  return liste;
}

bool TXiSousItem::EstOptionnel(uint32_t ANumero) const
{
  const TypeSousItem* s = EnregistrementType(ANumero);
  return s && s->Optionnel;
}

uint32_t TXiSousItem::ElementDuSousItem(uint32_t ANumero) const
{
  const TypeSousItem* s = EnregistrementType(ANumero);
  const TypeCompetence* c = s ? FCompetences->EnregistrementType(s->NumeroCompetence) : nullptr;
  return c ? c->NumeroElementPilierDeCompetence : 0;
}

uint32_t TXiSousItem::PilierDuSousItem(uint32_t ANumero) const
{
  const TypeSousItem* s = EnregistrementType(ANumero);
  return s ? FCompetences->PilierDeLaCompetence(s->NumeroCompetence) : 0;
}

} // namespace kol
