#include "data/tables/TableBri_RelationCahierDeTexteElement.h"
#include "data/tables/TableBri_CahierDeTexte.h"
#include "data/tables/TableBri_ContenuDeCours.h"
#include "data/tables/TableBri_RelationDossierProgressionElement.h"
#include "data/tables/TableBri_TravailAFaire.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationCahierDeTexteElement)

namespace {

using TypeRelationCDT = TypeRelationCahierDeTexteElement;

TypeRelationCDT ClefCahier(uint32_t ACahier, TypeGenreElementCDT AGenre = {}, uint32_t AElement = 0)
{
  TypeRelationCDT r;
  r.NumeroCahierDeTexte = ACahier;
  r.GenreElementCDT = AGenre;
  r.NumeroElementCDT = AElement;
  return r;
}

void RangerSansDoublonsNiZeros(std::vector<uint32_t>& ANumeros)
{
  std::erase(ANumeros, 0u);
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

} // namespace

TXiRelationCahierDeTexteElement_Base::TXiRelationCahierDeTexteElement_Base(
    TXiCahierDeTexte* ACahiers, TXiContenuDeCours* AContenus, TXiRelationDossierProgressionElement* ARelationsDossier,
    TXiTravailAFaire* ATravaux)
    : FCahiers(ACahiers), FContenus(AContenus), FRelationsDossier(ARelationsDossier), FTravaux(ATravaux)
{
  TriCahierElement = DeclarerIndex(true, {"NumeroCahierDeTexte", "GenreElementCDT", "NumeroElementCDT"});
  TriCahierGenreOrdre = DeclarerIndex(false, {"NumeroCahierDeTexte", "GenreElementCDT", "Ordre"});
  TriElement = DeclarerIndex(false, {"GenreElementCDT", "NumeroElementCDT"});
  TriRelationDossier = DeclarerIndex(false, {"NumeroRelationDossierProgressionElement"});
}

void TXiRelationCahierDeTexteElement_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCahierDeTexte", FCahiers, false);
  DeclarerReference("NumeroRelationDossierProgressionElement", FRelationsDossier, true);
  DeclarerReferenceParGenre<TypeGenreElementCDT>(false, false, "GenreElementCDT", "NumeroElementCDT");
}

uint32_t TXiRelationCahierDeTexteElement_Base::ChercherElement(uint32_t ACahier, TypeGenreElementCDT AGenre,
                                                               uint32_t AElement)
{
  return TriCahierElement->Chercher(ClefCahier(ACahier, AGenre, AElement));
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement_Base::RelationsDuCahierDeTexte(uint32_t ACahier)
{
  return TriCahierGenreOrdre->ListeNumerosCle(ClefCahier(ACahier), 1);
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement_Base::RelationsDuCahierDeTexteEtGenre(uint32_t ACahier,
                                                                                            TypeGenreElementCDT AGenre)
{
  return TriCahierGenreOrdre->ListeNumerosCle(ClefCahier(ACahier, AGenre), 2);
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement_Base::RelationsDeLElement(uint32_t AElement,
                                                                                TypeGenreElementCDT AGenre)
{
  return TriElement->ListeNumerosCle(ClefCahier(0, AGenre, AElement));
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement_Base::RelationsDeLaRelationDossier(uint32_t ARelationDossier)
{
  TypeRelationCDT clef;
  clef.NumeroRelationDossierProgressionElement = ARelationDossier;
  return TriRelationDossier->ListeNumerosCle(clef);
}

int32_t TXiRelationCahierDeTexteElement_Base::OrdreDeLaRelation(uint32_t ANumero) const
{
  return NumeroValide(ANumero) ? EnregistrementType(ANumero)->Ordre : 0;
}

uint32_t TXiRelationCahierDeTexteElement_Base::ElementDeLaRelation(uint32_t ANumero) const
{
  return NumeroValide(ANumero) ? EnregistrementType(ANumero)->NumeroElementCDT : 0;
}

uint32_t TXiRelationCahierDeTexteElement_Base::CahierDeTexteDeLaRelation(uint32_t ANumero) const
{
  return NumeroValide(ANumero) ? EnregistrementType(ANumero)->NumeroCahierDeTexte : 0;
}

uint32_t TXiRelationCahierDeTexteElement_Base::RelationDossierDeLaRelation(uint32_t ANumero) const
{
  return NumeroValide(ANumero) ? EnregistrementType(ANumero)->NumeroRelationDossierProgressionElement : 0;
}

uint32_t TXiRelationCahierDeTexteElement_Base::NombreElements(uint32_t ACahier)
{
  return static_cast<uint32_t>(TriCahierElement->ListeNumerosCle(ClefCahier(ACahier), 1).size());
}

uint32_t TXiRelationCahierDeTexteElement_Base::NombreElementsDuGenre(uint32_t ACahier, TypeGenreElementCDT AGenre)
{
  return static_cast<uint32_t>(RelationsDuCahierDeTexteEtGenre(ACahier, AGenre).size());
}

bool TXiRelationCahierDeTexteElement_Base::AContenus(uint32_t ACahier)
{
  return TriCahierGenreOrdre->Chercher(ClefCahier(ACahier, TypeGenreElementCDT::tGECDT_ContenuDeCours), 2) != 0;
}

bool TXiRelationCahierDeTexteElement_Base::ATravaux(uint32_t ACahier)
{
  return TriCahierGenreOrdre->Chercher(ClefCahier(ACahier, TypeGenreElementCDT::tGECDT_TravailAFaire), 2) != 0;
}

int32_t TXiRelationCahierDeTexteElement_Base::DernierOrdre(uint32_t ACahier, TypeGenreElementCDT AGenre)
{
  const std::vector<uint32_t> r = RelationsDuCahierDeTexteEtGenre(ACahier, AGenre);
  return r.empty() ? -1 : EnregistrementType(r.back())->Ordre;
}

void TXiRelationCahierDeTexteElement_Base::ElementsDuCahierDeTexte(uint32_t ACahier, TypeGenreElementCDT AGenre,
                                                                   std::vector<uint32_t>& ANumeros)
{
  ANumeros.clear();
  for (uint32_t n : RelationsDuCahierDeTexteEtGenre(ACahier, AGenre))
    if (const uint32_t e = EnregistrementType(n)->NumeroElementCDT) ANumeros.push_back(e);
}

uint32_t TXiRelationCahierDeTexteElement_Base::PremierContenu(uint32_t ACahier)
{
  std::vector<uint32_t> r;
  ElementsDuCahierDeTexte(ACahier, TypeGenreElementCDT::tGECDT_ContenuDeCours, r);
  return r.empty() ? 0 : r.front();
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement_Base::TravauxAApprendre(uint32_t ACahier)
{
  std::vector<uint32_t> r;
  ElementsDuCahierDeTexte(ACahier, TypeGenreElementCDT::tGECDT_TravailAFaire, r);
  std::erase_if(r, [this](uint32_t t) { return !FTravaux->EstAApprendre(t); });
  return r;
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement_Base::TravauxAFaire(uint32_t ACahier)
{
  std::vector<uint32_t> r;
  ElementsDuCahierDeTexte(ACahier, TypeGenreElementCDT::tGECDT_TravailAFaire, r);
  std::erase_if(r, [this](uint32_t t) { return !FTravaux->EstAFaire(t); });
  return r;
}

uint32_t TXiRelationCahierDeTexteElement_Base::NombreTravauxAApprendre(uint32_t ACahier)
{
  return static_cast<uint32_t>(TravauxAApprendre(ACahier).size());
}

uint32_t TXiRelationCahierDeTexteElement_Base::NombreTravauxAFaire(uint32_t ACahier)
{
  return static_cast<uint32_t>(TravauxAFaire(ACahier).size());
}

uint32_t TXiRelationCahierDeTexteElement_Base::CahierDeTexteDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre)
{
  return CahierDeTexteDeLaRelation(TriElement->Chercher(ClefCahier(0, AGenre, AElement)));
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement_Base::RelationsDossierDuCahierDeTexte(uint32_t ACahier)
{
  return RelationsDossierDesCahiersDeTexte({ACahier});
}

std::vector<uint32_t>
TXiRelationCahierDeTexteElement_Base::RelationsDossierDesCahiersDeTexte(const std::vector<uint32_t>& ACahiers)
{
  std::vector<uint32_t> r;
  for (uint32_t c : ACahiers)
    for (uint32_t n : RelationsDuCahierDeTexte(c))
      r.push_back(EnregistrementType(n)->NumeroRelationDossierProgressionElement);
  RangerSansDoublonsNiZeros(r);
  return r;
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement_Base::CahiersDeTexteDeLaRelationDossier(uint32_t ARelationDossier)
{
  std::vector<uint32_t> r;
  // Relations typed in directly share the key 0: they come from no progression.
  if (ARelationDossier == 0) return r;
  for (uint32_t n : RelationsDeLaRelationDossier(ARelationDossier))
    r.push_back(EnregistrementType(n)->NumeroCahierDeTexte);
  RangerSansDoublonsNiZeros(r);
  return r;
}

uint32_t TXiRelationCahierDeTexteElement_Base::RelationDuCahierDeTexteVenantDe(uint32_t ACahier,
                                                                               uint32_t ARelationDossier)
{
  if (ARelationDossier == 0) return 0;
  for (uint32_t n : RelationsDuCahierDeTexte(ACahier))
    if (EnregistrementType(n)->NumeroRelationDossierProgressionElement == ARelationDossier) return n;
  return 0;
}

} // namespace kol
