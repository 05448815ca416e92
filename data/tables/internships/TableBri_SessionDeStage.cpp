#include "data/tables/internships/TableBri_SessionDeStage.h"
#include "core/text/Utilitaires.h"
#include "data/tables/internships/TableBri_TypeDeStage.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSessionDeStage)

TXiSessionDeStage_Base::TXiSessionDeStage_Base(TXiTypeDeStage* ATypes) : FTypes(ATypes)
{
  TriTypeLibelle = DeclarerIndex(false, {"NumeroTypeDeStage", "Libelle"});
  TriLibelle = DeclarerIndex(false, {"Libelle"});
}

void TXiSessionDeStage_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroTypeDeStage", FTypes, false);
}

void TXiSessionDeStage::InitialiserEnregistrementType(TypeSessionDeStage& AEnregistrement)
{
  TXiSessionDeStage_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NumeroTypeDeStage = TypeDeStageParDefaut();
}

std::vector<uint32_t> TXiSessionDeStage::SessionsDuType(uint32_t AType) const
{
  TypeSessionDeStage clef;
  clef.NumeroTypeDeStage = AType;
  return TriTypeLibelle->ListeNumerosCle(&clef, 1);
}

uint32_t TXiSessionDeStage::TypeDeStageParDefaut() const
{
  return FTypes ? FTypes->NumeroTypeParDefaut() : 0;
}

uint32_t TXiSessionDeStage::NumeroParTypeEtLibelle(uint32_t AType, const QString& ATexte, bool AReplier) const
{
  TypeSessionDeStage clef;
  clef.NumeroTypeDeStage = AType;
  clef.Libelle = AReplier ? ReplierAscii(ATexte) : ATexte;
  if (!AReplier) return TriTypeLibelle->Chercher(&clef, 2);
  const uint32_t numero = TriTypeLibelle->NumeroALaPlace(&clef, 2);
  const TypeSessionDeStage* s = EnregistrementType(numero);
  return s && s->NumeroTypeDeStage == AType && MemesSansAccents(s->Libelle, ATexte, TypeRognage::Rogner) ? numero
                                                                                                            : 0;
}

} // namespace kol
