#include "data/tables/TableBri_CahierDeTexte.h"
#include "data/tables/TableBri_Cours.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCahierDeTexte)

TXiCahierDeTexte_Base::TXiCahierDeTexte_Base(TXiCours* ACours) : FCours(ACours)
{
  TriCoursDomaine = DeclarerIndex(false, {"NumeroCours", "Domaine"});
}

void TXiCahierDeTexte_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCours", FCours, false);
}

void TXiCahierDeTexte_Base::CahiersDeTexteDuCours(uint32_t ACours, std::vector<uint32_t>& ANumeros)
{
  TypeCahierDeTexte clef;
  clef.NumeroCours = ACours;
  ANumeros = TriCoursDomaine->ListeNumerosCle(clef, 1);
}

uint32_t TXiCahierDeTexte_Base::CoursDuCahierDeTexte(uint32_t ANumero) const
{
  const TypeCahierDeTexte* c = EnregistrementType(ANumero);
  return c ? c->NumeroCours : 0;
}

void TXiCahierDeTexte_Base::DomaineDuCahierDeTexte(uint32_t ANumero, TypeDomaine& ADomaine) const
{
  const TypeCahierDeTexte* c = EnregistrementType(ANumero);
  ADomaine = c ? c->Domaine : TypeDomaine{};
}

bool TXiCahierDeTexte_Base::CahierDeTexteRencontreDomaine(uint32_t ANumero, const TypeDomaine& ADomaine) const
{
  const TypeCahierDeTexte* c = EnregistrementType(ANumero);
  return c && DomainesSeRencontrent(c->Domaine, ADomaine);
}

uint32_t TXiCahierDeTexte_Base::CahierDeTexteDuCoursEtDomaine(uint32_t ACours, const TypeDomaine& ADomaine)
{
  TypeCahierDeTexte clef;
  clef.NumeroCours = ACours;
  clef.Domaine = ADomaine;
  return TriCoursDomaine->Chercher(clef, 2);
}

void TXiCahierDeTexte_Base::CahiersDeTexteDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine,
                                                            std::vector<uint32_t>& ANumeros)
{
  CahiersDeTexteDuCours(ACours, ANumeros);
  std::erase_if(ANumeros, [&](uint32_t n) { return !DomainesSeRencontrent(EnregistrementType(n)->Domaine, ADomaine); });
}

} // namespace kol
