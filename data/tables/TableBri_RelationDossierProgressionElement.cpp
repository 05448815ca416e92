#include "data/tables/TableBri_RelationDossierProgressionElement.h"
#include "data/tables/TableBri_ContenuDeCours.h"
#include "data/tables/TableBri_DossierProgression.h"
#include "data/tables/TableBri_TravailAFaire.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationDossierProgressionElement)

namespace {

using TypeRelationElement = TypeRelationDossierProgressionElement;

TypeRelationElement ClefElement(uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement)
{
  TypeRelationElement r;
  r.NumeroDossierProgression = ADossier;
  r.GenreElementCDT = AGenre;
  r.NumeroElementCDT = AElement;
  return r;
}

} // namespace

TXiRelationDossierProgressionElement_Base::TXiRelationDossierProgressionElement_Base(TXiContenuDeCours* AContenus,
                                                                                     TXiDossierProgression* ADossiers,
                                                                                     TXiTravailAFaire* ATravaux)
    : FContenus(AContenus), FDossiers(ADossiers), FTravaux(ATravaux)
{
  TriDossierElement = DeclarerIndex(true, {"NumeroDossierProgression", "GenreElementCDT", "NumeroElementCDT"});
  TriDossierOrdre = DeclarerIndex(false, {"NumeroDossierProgression", "Ordre"});
  TriElement = DeclarerIndex(false, {"GenreElementCDT", "NumeroElementCDT"});
}

void TXiRelationDossierProgressionElement_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDossierProgression", FDossiers, false);
  DeclarerReferenceParGenre<TypeGenreElementCDT>(false, false, "GenreElementCDT", "NumeroElementCDT");
}

uint32_t TXiRelationDossierProgressionElement_Base::ChercherElementDossier(uint32_t ADossier,
                                                                           TypeGenreElementCDT AGenre,
                                                                           uint32_t AElement)
{
  return TriDossierElement->Chercher(ClefElement(ADossier, AGenre, AElement));
}

uint32_t TXiRelationDossierProgressionElement_Base::PremiereRelationDeLElement(uint32_t AElement,
                                                                               TypeGenreElementCDT AGenre)
{
  return TriElement->Chercher(ClefElement(0, AGenre, AElement));
}

std::vector<uint32_t> TXiRelationDossierProgressionElement_Base::RelationsDeLElementDossier(uint32_t AElement,
                                                                                            TypeGenreElementCDT AGenre)
{
  return TriElement->ListeNumerosCle(ClefElement(0, AGenre, AElement));
}

std::vector<uint32_t> TXiRelationDossierProgressionElement_Base::RelationsDuDossier(uint32_t ADossier)
{
  return TriDossierOrdre->ListeNumerosCle(ClefElement(ADossier, {}, 0), 1);
}

std::vector<uint32_t> TXiRelationDossierProgressionElement_Base::RelationsDuDossierAPartirDe(uint32_t ADossier,
                                                                                             int32_t AOrdre)
{
  std::vector<uint32_t> r;
  for (uint32_t n : RelationsDuDossier(ADossier))
    if (EnregistrementType(n)->Ordre >= AOrdre) r.push_back(n);
  return r;
}

int32_t TXiRelationDossierProgressionElement_Base::DernierOrdre(uint32_t ADossier)
{
  const std::vector<uint32_t> r = RelationsDuDossier(ADossier);
  return r.empty() ? 0 : EnregistrementType(r.back())->Ordre;
}

int32_t TXiRelationDossierProgressionElement_Base::OrdreDeLaRelation(uint32_t ANumero) const
{
  return NumeroValide(ANumero) ? EnregistrementType(ANumero)->Ordre : 0;
}

uint32_t TXiRelationDossierProgressionElement_Base::ElementDeLaRelation(uint32_t ANumero) const
{
  return NumeroValide(ANumero) ? EnregistrementType(ANumero)->NumeroElementCDT : 0;
}

TypeGenreElementCDT TXiRelationDossierProgressionElement_Base::GenreDeLaRelation(uint32_t ANumero) const
{
  return NumeroValide(ANumero) ? EnregistrementType(ANumero)->GenreElementCDT : TypeGenreElementCDT{};
}

uint32_t TXiRelationDossierProgressionElement_Base::DossierDeLaRelation(uint32_t ANumero) const
{
  return NumeroValide(ANumero) ? EnregistrementType(ANumero)->NumeroDossierProgression : 0;
}

bool TXiRelationDossierProgressionElement_Base::EstContenu(uint32_t ANumero) const
{
  return NumeroValide(ANumero) &&
         EnregistrementType(ANumero)->GenreElementCDT == TypeGenreElementCDT::tGECDT_ContenuDeCours;
}

bool TXiRelationDossierProgressionElement_Base::EstTravail(uint32_t ANumero) const
{
  return NumeroValide(ANumero) &&
         EnregistrementType(ANumero)->GenreElementCDT == TypeGenreElementCDT::tGECDT_TravailAFaire;
}

std::vector<uint32_t> TXiRelationDossierProgressionElement_Base::ElementsDuDossier(uint32_t ADossier,
                                                                                   TypeGenreElementCDT AGenre)
{
  return ElementsDesRelations(RelationsDuDossier(ADossier), AGenre);
}

std::vector<uint32_t>
TXiRelationDossierProgressionElement_Base::ElementsDesRelations(const std::vector<uint32_t>& ARelations,
                                                                TypeGenreElementCDT AGenre) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : ARelations)
    if (NumeroValide(n) && EnregistrementType(n)->GenreElementCDT == AGenre)
      r.push_back(EnregistrementType(n)->NumeroElementCDT);
  return r;
}

std::vector<uint32_t> TXiRelationDossierProgressionElement_Base::ContenusDuDossier(uint32_t ADossier)
{
  return ElementsDuDossier(ADossier, TypeGenreElementCDT::tGECDT_ContenuDeCours);
}

std::vector<uint32_t> TXiRelationDossierProgressionElement_Base::TravauxDuDossier(uint32_t ADossier)
{
  return ElementsDuDossier(ADossier, TypeGenreElementCDT::tGECDT_TravailAFaire);
}

std::vector<uint32_t>
TXiRelationDossierProgressionElement_Base::ContenusDesRelations(const std::vector<uint32_t>& ARelations) const
{
  return ElementsDesRelations(ARelations, TypeGenreElementCDT::tGECDT_ContenuDeCours);
}

std::vector<uint32_t>
TXiRelationDossierProgressionElement_Base::TravauxDesRelations(const std::vector<uint32_t>& ARelations) const
{
  return ElementsDesRelations(ARelations, TypeGenreElementCDT::tGECDT_TravailAFaire);
}

uint32_t TXiRelationDossierProgressionElement_Base::DossierDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre)
{
  return DossierDeLaRelation(PremiereRelationDeLElement(AElement, AGenre));
}

uint32_t TXiRelationDossierProgressionElement_Base::ProgressionDeLElement(uint32_t AElement, TypeGenreElementCDT AGenre)
{
  return FDossiers->ProgressionDuDossier(DossierDeLElement(AElement, AGenre));
}

} // namespace kol
