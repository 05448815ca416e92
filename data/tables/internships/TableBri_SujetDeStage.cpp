#include "data/tables/internships/TableBri_SujetDeStage.h"
#include "core/text/Utilitaires.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSujetDeStage)

TXiSujetDeStage_Base::TXiSujetDeStage_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
}

uint32_t TXiSujetDeStage::NumeroParLibelle(const QString& ATexte, bool AReplier) const
{
  TypeSujetDeStage clef;
  clef.Libelle = AReplier ? ReplierAscii(ATexte) : ATexte;
  if (!AReplier) return TriLibelle->Chercher(&clef, 1);
  const uint32_t numero = TriLibelle->NumeroALaPlace(&clef, 1);
  const TypeSujetDeStage* s = EnregistrementType(numero);
  return s && MemesSansAccents(s->Libelle, ATexte, TypeRognage::Rogner) ? numero : 0;
}

} // namespace kol
