#include "data/tables/forecast/TableBri_RelationProfesseurPrevisionnel.h"
#include "core/values/EnsembleCardinal.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/forecast/TableBri_ProfesseurPrevisionnel.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationProfesseurPrevisionnel)

TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base(TXiProfesseurPrevisionnel* AChoix)
    : FChoix(AChoix)
{
  TriPereFils = DeclarerIndex(true, {"NumeroPere", "NumeroFils"});
  TriFils = DeclarerIndex(true, {"NumeroFils"});
}

void TXiRelationProfesseurPrevisionnel_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroFils", FChoix, false);
  DeclarerReference("NumeroPere", FChoix, false);
}

TypeEnsembleCardinal TXiRelationProfesseurPrevisionnel_Base::DescendantsDe(uint32_t APere) const
{
  TypeEnsembleCardinal r, vus{APere};
  std::vector<uint32_t> aVoir{APere};
  while (!aVoir.empty()) {
    const uint32_t pere = aVoir.back();
    aVoir.pop_back();
    for (uint32_t lien : ListeNumerosChamp(TriPereFils, &TypeRelationProfesseurPrevisionnel::NumeroPere, pere)) {
      const uint32_t fils = EnregistrementType(lien)->NumeroFils;
      if (!FChoix->EnregistrementType(fils) || !vus.Ajouter(fils)) continue;
      r.Ajouter(fils);
      aVoir.push_back(fils);
    }
  }
  return r;
}

uint32_t TXiRelationProfesseurPrevisionnel::RelationDuFils(uint32_t AFils) const
{
  TypeRelationProfesseurPrevisionnel clef;
  clef.NumeroFils = AFils;
  return TriFils->Chercher(clef, 1);
}

uint32_t TXiRelationProfesseurPrevisionnel::PereOuSoiMeme(uint32_t AChoix) const
{
  const TypeRelationProfesseurPrevisionnel* r = EnregistrementType(RelationDuFils(AChoix));
  return r ? r->NumeroPere : AChoix;
}

TypeEnsembleCardinal TXiRelationProfesseurPrevisionnel::RelationsDescendantes(uint32_t APere) const
{
  TypeEnsembleCardinal r, vus{APere};
  std::vector<uint32_t> aVoir{APere};
  while (!aVoir.empty()) {
    const uint32_t pere = aVoir.back();
    aVoir.pop_back();
    for (uint32_t lien : ListeNumerosChamp(TriPereFils, &TypeRelationProfesseurPrevisionnel::NumeroPere, pere)) {
      r.Ajouter(lien);
      const uint32_t fils = EnregistrementType(lien)->NumeroFils;
      if (vus.Ajouter(fils)) aVoir.push_back(fils);
    }
  }
  return r;
}

namespace {

template <class F>
std::vector<uint32_t> ChoixFiltres(std::vector<uint32_t> AChoix, F AGarder)
{
  std::erase_if(AChoix, [&](uint32_t n) { return !AGarder(n); });
  return AChoix;
}

} // namespace

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::ChoixDuProfSouhaite(uint32_t AProfesseur, bool AAvecFils) const
{
  return ChoixFiltres(ListeNumerosChamp(FChoix->TriSouhaiteProposeAlignement,
                                        &TypeProfesseurPrevisionnel::NumeroProfSouhaite, AProfesseur),
                      [&](uint32_t n) { return AAvecFils || !EstFils(n); });
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::ChoixDuProfPropose(uint32_t AProfesseur, bool AAvecFils) const
{
  return ChoixFiltres(ListeNumerosChamp(FChoix->TriProposeSouhaiteAlignement,
                                        &TypeProfesseurPrevisionnel::NumeroProfPropose, AProfesseur),
                      [&](uint32_t n) { return AAvecFils || !EstFils(n); });
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::ChoixDuProfProposeDeLaDiscipline(uint32_t AProfesseur,
                                                                                          bool AAvecFils) const
{
  return ChoixFiltres(ChoixDuProfPropose(AProfesseur, AAvecFils),
                      [&](uint32_t n) { return FChoix->EnregistrementType(n)->ProfDeLaDiscipline; });
}

} // namespace kol
