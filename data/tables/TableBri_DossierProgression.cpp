#include "data/tables/TableBri_DossierProgression.h"
#include "data/tables/TableBri_Progression.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDossierProgression)

TXiDossierProgression_Base::TXiDossierProgression_Base(TXiProgression* AProgressions) : FProgressions(AProgressions)
{
  TriProgressionOrdre = DeclarerIndex(false, {"NumeroProgression", "Ordre"});
}

void TXiDossierProgression_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroProgression", FProgressions, false);
}

std::vector<uint32_t> TXiDossierProgression_Base::DossiersDeLaProgression(uint32_t AProgression)
{
  TypeDossierProgression clef;
  clef.NumeroProgression = AProgression;
  return TriProgressionOrdre->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiDossierProgression_Base::DossiersOrdonnes(uint32_t AProgression)
{
  return DossiersAPartirDe(AProgression, 1);
}

std::vector<uint32_t> TXiDossierProgression_Base::DossiersAPartirDe(uint32_t AProgression, int32_t AOrdre)
{
  std::vector<uint32_t> r;
  for (uint32_t n : DossiersDeLaProgression(AProgression)) {
    const int32_t ordre = EnregistrementType(n)->Ordre;
    if (ordre > 0 && ordre >= AOrdre) r.push_back(n);
  }
  return r;
}

int32_t TXiDossierProgression_Base::OrdreDuDossier(uint32_t ANumero) const
{
  return NumeroValide(ANumero) ? EnregistrementType(ANumero)->Ordre : 0;
}

uint32_t TXiDossierProgression_Base::ProgressionDuDossier(uint32_t ANumero) const
{
  return NumeroValide(ANumero) ? EnregistrementType(ANumero)->NumeroProgression : 0;
}

int32_t TXiDossierProgression_Base::DernierOrdreDossier(uint32_t AProgression)
{
  const std::vector<uint32_t> dossiers = DossiersDeLaProgression(AProgression);
  return dossiers.empty() ? 0 : EnregistrementType(dossiers.back())->Ordre;
}

} // namespace kol
