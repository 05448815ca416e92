#include "data/tables/schoollife/TableBri_ElementDossier.h"
#include "data/tables/schoollife/TableBri_Dossier.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeElementDossier)

namespace {

TypeElementDossier ClefElement(uint32_t AElement, TypeGenreElementDossier AGenre)
{
  TypeElementDossier c;
  c.GenreElement = AGenre;
  c.NumeroElement = AElement;
  return c;
}

} // namespace

TXiElementDossier_Base::TXiElementDossier_Base(TXiDossier* ADossiers) : FDossiers(ADossiers)
{
  TriDossier = DeclarerIndex(false, {"NumeroDossier"});
  TriGenreElement = DeclarerIndex(false, {"GenreElement", "NumeroElement"});
}

void TXiElementDossier_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDossier", FDossiers, false);
  DeclarerReferenceParGenre<TypeGenreElementDossier>(false, false, "GenreElement", "NumeroElement");
}

std::vector<uint32_t> TXiElementDossier::ElementsDuDossier(uint32_t ADossier)
{
  TypeElementDossier c;
  c.NumeroDossier = ADossier;
  return TriDossier->ListeNumerosCle(c, 1);
}

std::vector<uint32_t> TXiElementDossier::ElementsParGenreEtNumero(uint32_t AElement, TypeGenreElementDossier AGenre)
{
  return TriGenreElement->ListeNumerosCle(ClefElement(AElement, AGenre), 2);
}

bool TXiElementDossier::DossierContientSanction(uint32_t ADossier)
{
  for (uint32_t n : ElementsDuDossier(ADossier))
    if (EnregistrementType(n)->GenreElement == TypeGenreElementDossier::GE_Sanction) return true;
  return false;
}

std::vector<uint32_t> TXiElementDossier::DossiersDeLElementParObjet(uint32_t AElement, TypeGenreElementDossier AGenre,
                                                                    uint32_t AObjet)
{
  std::vector<uint32_t> r;
  for (uint32_t n : ElementsParGenreEtNumero(AElement, AGenre)) {
    const uint32_t dossier = EnregistrementType(n)->NumeroDossier;
    const TypeDossier* d = FDossiers->EnregistrementType(dossier);
    if (d && d->NumeroObjetDossier == AObjet) r.push_back(dossier);
  }
  return r;
}

} // namespace kol
