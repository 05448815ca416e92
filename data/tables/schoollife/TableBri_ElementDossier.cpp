#include "data/tables/schoollife/TableBri_ElementDossier.h"
#include "data/tables/schoollife/TableBri_Communication.h"
#include "data/tables/schoollife/TableBri_Dossier.h"
#include "data/tables/schoollife/TableBri_Punition.h"
#include "data/tables/schoollife/TableBri_Sanction.h"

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

TXiElementDossier_Base::TXiElementDossier_Base(TXiDossier* ADossiers, TXiPunition* APunitions, TXiSanction* ASanctions,
                                               TXiCommunication* ACommunications)
    : FDossiers(ADossiers), FPunitions(APunitions), FSanctions(ASanctions), FCommunications(ACommunications)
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

uint32_t TXiElementDossier::NombrePunitionsPropres(uint32_t ADossier)
{
  uint32_t nombre = 0;
  for (const uint32_t n : ElementsDuDossier(ADossier)) {
    const TypeElementDossier& e = *EnregistrementType(n);
    if (e.GenreElement != TypeGenreElementDossier::GE_Punition) continue;
    if (FPunitions->DossierObligatoire(e.NumeroElement) &&
        ElementsParGenreEtNumero(e.NumeroElement, e.GenreElement).size() == 1)
      ++nombre;
  }
  return nombre;
}

uint32_t TXiElementDossier::PersonnelDeLElement(uint32_t AElement) const
{
  const TypeElementDossier* e = EnregistrementType(AElement);
  if (!e) return 0;
  switch (e->GenreElement) {
  case TypeGenreElementDossier::GE_Punition: {
    const TypePunition* p = FPunitions->EnregistrementType(e->NumeroElement);
    return p ? p->NumeroPersonnelDemandeur : 0;
  }
  case TypeGenreElementDossier::GE_Sanction: {
    const TypeSanction* s = FSanctions->EnregistrementType(e->NumeroElement);
    return s ? s->NumeroPersonnel : 0;
  }
  case TypeGenreElementDossier::GE_Communication: {
    const TypeCommunication* c = FCommunications->EnregistrementType(e->NumeroElement);
    return c ? c->NumeroPersonnel : 0;
  }
  default: return 0;
  }
}

bool TXiElementDossier::EstElementFondateur(uint32_t AElement)
{
  const TypeElementDossier* e = EnregistrementType(AElement);
  if (!e) return false;
  const TypeDossier* d = FDossiers->EnregistrementType(e->NumeroDossier);
  if (!d) return false;
  uint32_t objet = 0;
  if (e->GenreElement == TypeGenreElementDossier::GE_Punition) {
    const TypePunition* p = FPunitions->EnregistrementType(e->NumeroElement);
    if (!p) return false;
    objet = p->NumeroObjetDossier;
  } else if (e->GenreElement == TypeGenreElementDossier::GE_Sanction) {
    const TypeSanction* s = FSanctions->EnregistrementType(e->NumeroElement);
    if (!s) return false;
    objet = s->NumeroObjetDossier;
  } else {
    return false;
  }
  return objet == d->NumeroObjetDossier && ElementsDuDossier(e->NumeroDossier).size() == 1;
}

} // namespace kol
