#include "data/tables/schoollife/TableBri_RelationEleveResponsable.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/schoollife/TableBri_LienParente.h"
#include "data/tables/schoollife/TableBri_Responsable.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationEleveResponsable)

namespace {

TypeModeIndexation FiltreLegalRelation(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiRelationEleveResponsable_Base*>(ATable)->DeclarationIndexLegal(
      *static_cast<const TypeRelationEleveResponsable*>(AEnregistrement));
}

TypeRelationEleveResponsable Clef(uint32_t AEleve, uint32_t AResponsable = 0)
{
  TypeRelationEleveResponsable c;
  c.NumeroEleve = AEleve;
  c.NumeroResponsable = AResponsable;
  return c;
}

} // namespace

TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base(TXiEleve* AEleves, TXiLienParente* ALiensParente,
                                                                   TXiResponsable* AResponsables)
    : FEleves(AEleves), FLiensParente(ALiensParente), FResponsables(AResponsables)
{
  TriEleveResponsable = DeclarerIndex(true, {"NumeroEleve", "NumeroResponsable"});
  TriResponsableEleve = DeclarerIndex(false, {"NumeroResponsable", "NumeroEleve"});
  TriEleveLegal =
      DeclarerIndexFiltre({"NumeroEleve", "ResponsableLegal"}, TFiltreIndex{&FiltreLegalRelation, this}, nullptr);
  TriLienParente = DeclarerIndex(false, {"NumeroLienParente"});
}

void TXiRelationEleveResponsable_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroLienParente", FLiensParente, true);
  DeclarerReference("NumeroResponsable", FResponsables, false);
}

uint32_t TXiRelationEleveResponsable_Base::NumeroRelationResponsableLegal(uint32_t AEleve, uint32_t ARang)
{
  if (ARang == 0) return 0;
  TypeRelationEleveResponsable c = Clef(AEleve);
  c.ResponsableLegal = ARang;
  return TriEleveLegal->Chercher(c);
}

std::vector<uint32_t> TXiRelationEleveResponsable_Base::RelationsDeLEleve(uint32_t AEleve)
{
  return TriEleveLegal->ListeNumerosCle(Clef(AEleve), 1);
}

std::vector<uint32_t> TXiRelationEleveResponsable_Base::RelationsDuResponsable(uint32_t AResponsable)
{
  return TriResponsableEleve->ListeNumerosCle(Clef(0, AResponsable), 1);
}

std::vector<uint32_t> TXiRelationEleveResponsable_Base::ResponsablesDeLEleve(uint32_t AEleve)
{
  std::vector<uint32_t> r;
  for (uint32_t n : TriEleveResponsable->ListeNumerosCle(Clef(AEleve), 1))
    r.push_back(EnregistrementType(n)->NumeroResponsable);
  return r;
}

TypeModeIndexation
TXiRelationEleveResponsable::DeclarationIndexLegal(const TypeRelationEleveResponsable& AEnregistrement) const
{
  return AEnregistrement.ResponsableLegal != 0 ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique;
}

uint32_t TXiRelationEleveResponsable::NumeroRelation(uint32_t AEleve, uint32_t AResponsable)
{
  return TriEleveResponsable->Chercher(Clef(AEleve, AResponsable));
}

std::vector<uint32_t> TXiRelationEleveResponsable::RelationsDuLienParente(uint32_t ALienParente)
{
  TypeRelationEleveResponsable c;
  c.NumeroLienParente = ALienParente;
  return TriLienParente->ListeNumerosCle(c, 1);
}

std::vector<uint32_t> TXiRelationEleveResponsable::ElevesDuResponsable(uint32_t AResponsable)
{
  std::vector<uint32_t> r;
  for (uint32_t n : RelationsDuResponsable(AResponsable)) r.push_back(EnregistrementType(n)->NumeroEleve);
  return r;
}

int32_t TXiRelationEleveResponsable::NombreDElevesDuResponsable(uint32_t AResponsable)
{
  return int32_t(ElevesDuResponsable(AResponsable).size());
}

bool TXiRelationEleveResponsable::EstResponsableDeLEleve(uint32_t AEleve, uint32_t AResponsable)
{
  return NumeroValide(NumeroRelation(AEleve, AResponsable));
}

uint32_t TXiRelationEleveResponsable::NumeroResponsableLegal(uint32_t AEleve, uint32_t ARang)
{
  const TypeRelationEleveResponsable* r = EnregistrementType(NumeroRelationResponsableLegal(AEleve, ARang));
  return r ? r->NumeroResponsable : 0;
}

std::vector<uint32_t> TXiRelationEleveResponsable::ResponsablesDeLEleveParGenre(uint32_t AEleve, uint8_t AGenre)
{
  std::vector<uint32_t> r;
  if (AGenre > 3) return r;
  for (uint32_t n : RelationsDeLEleve(AEleve)) {
    const uint32_t legal = EnregistrementType(n)->ResponsableLegal;
    const bool garde = AGenre == 3 ? legal == 1 || legal == 2 : legal == AGenre;
    if (garde) r.push_back(EnregistrementType(n)->NumeroResponsable);
  }
  return r;
}

bool TXiRelationEleveResponsable::AvecDeuxResponsablesLegaux(uint32_t AEleve)
{
  return ResponsablesDeLEleveParGenre(AEleve, 3).size() == 2;
}

std::vector<uint32_t> TXiRelationEleveResponsable::ResponsablesDeLEleveDeRang(uint32_t AEleve, uint32_t ARang)
{
  std::vector<uint32_t> r;
  for (uint32_t n : RelationsDeLEleve(AEleve))
    if (const TypeRelationEleveResponsable* e = EnregistrementType(n); e && e->ResponsableLegal == ARang)
      r.push_back(e->NumeroResponsable);
  return r;
}

std::vector<uint32_t> TXiRelationEleveResponsable::ElevesDuResponsableLegal(uint32_t AResponsable)
{
  std::vector<uint32_t> r;
  for (uint32_t n : RelationsDuResponsable(AResponsable))
    if (const TypeRelationEleveResponsable* e = EnregistrementType(n);
        e && (e->ResponsableLegal == 1 || e->ResponsableLegal == 2))
      r.push_back(e->NumeroEleve);
  return r;
}

bool TXiRelationEleveResponsable::EstDestinataireInfosEleve(uint32_t AResponsable, uint32_t AEleve)
{
  const TypeRelationEleveResponsable* e = EnregistrementType(NumeroRelation(AEleve, AResponsable));
  return e && e->DestinataireInfosEleve;
}

bool TXiRelationEleveResponsable::AvecAccesEspaceParents(uint32_t AResponsable, uint32_t AEleve)
{
  const TypeRelationEleveResponsable* e = EnregistrementType(NumeroRelation(AEleve, AResponsable));
  return e && e->AccesEspaceParents;
}

bool TXiRelationEleveResponsable::AucunResponsableJoignableParSMS(uint32_t AEleve)
{
  for (uint32_t responsable : ResponsablesDeLEleve(AEleve))
    if (EstDestinataireInfosEleve(responsable, AEleve) && FResponsables->NumeroValide(responsable) &&
        FResponsables->AvecSMSAutorise(responsable) && FResponsables->AvecTelephonePortable(responsable))
      return false;
  return true;
}

} // namespace kol
