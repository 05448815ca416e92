#include "data/tables/schoollife/TableBri_RelationCoursEtiquette.h"
#include "core/serial/Domaine.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/schoollife/TableBri_EtiquetteCours.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationCoursEtiquette)

TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base(TXiCours* ACours, TXiEtiquetteCours* AEtiquettes)
    : FCours(ACours), FEtiquettes(AEtiquettes)
{
  TriCoursEtiquetteSemaine = DeclarerIndex(false, {"NumeroCours", "NumeroEtiquetteCours", "Semaine"});
  TriEtiquetteCoursSemaine = DeclarerIndex(false, {"NumeroEtiquetteCours", "NumeroCours", "Semaine"});
  TriCoursSemaine = DeclarerIndex(true, {"NumeroCours", "Semaine"});
}

void TXiRelationCoursEtiquette_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCours", FCours, false);
  DeclarerReference("NumeroEtiquetteCours", FEtiquettes, false);
}

uint32_t TXiRelationCoursEtiquette::NumeroRelation(uint32_t ACours, uint32_t ASemaine) const
{
  TypeRelationCoursEtiquette clef;
  clef.NumeroCours = ACours;
  clef.Semaine = ASemaine;
  return TriCoursSemaine->Chercher(clef);
}

uint32_t TXiRelationCoursEtiquette::EtiquetteDuCours(uint32_t ACours, uint32_t ASemaine) const
{
  const TypeRelationCoursEtiquette* r = EnregistrementType(NumeroRelation(ACours, ASemaine));
  return r ? r->NumeroEtiquetteCours : 0;
}

std::vector<uint32_t> TXiRelationCoursEtiquette::RelationsDuCours(uint32_t ACours) const
{
  TypeRelationCoursEtiquette clef;
  clef.NumeroCours = ACours;
  return TriCoursSemaine->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationCoursEtiquette::RelationsDeLEtiquette(uint32_t AEtiquette) const
{
  TypeRelationCoursEtiquette clef;
  clef.NumeroEtiquetteCours = AEtiquette;
  return TriEtiquetteCoursSemaine->ListeNumerosCle(clef, 1);
}

bool TXiRelationCoursEtiquette::EtiquetteUniqueSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                          uint32_t& AEtiquette) const
{
  AEtiquette = 0;
  uint32_t etiquette = 0;
  bool unique = false;
  for (int32_t semaine = 1; semaine <= TypeDomaine::NombreSemainesMax; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    const uint32_t e = EtiquetteDuCours(ACours, uint32_t(semaine));
    // a week without label, or a second label, ends it
    if (e == 0 || (etiquette != 0 && e != etiquette)) return false;
    etiquette = e;
    unique = true;
  }
  if (unique) AEtiquette = etiquette;
  return unique;
}

} // namespace kol
