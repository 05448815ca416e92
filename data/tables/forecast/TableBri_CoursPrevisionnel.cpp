#include "data/tables/forecast/TableBri_CoursPrevisionnel.h"
#include "core/values/EnsembleCardinal.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/forecast/TableBri_AlignementPrevisionnel.h"
#include "data/tables/forecast/TableBri_ServicePrevisionnel.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCoursPrevisionnel)

int32_t IndiceCompositionSemblable(const TypeCoursPrevisionnel& ACours, const TypeCompositionCoursPrev& AComposition)
{
  const TypeListeCompositionCoursPrev& l = ACours.ListeCompositions;
  for (int32_t i = 0; i < l.Count(); ++i)
    if (EstMemeComposition(l.GetElement(i), AComposition)) return i;
  return -1;
}

bool AjouterComposition(TypeCoursPrevisionnel& ACours, const TypeCompositionCoursPrev& AComposition)
{
  if (AComposition.NombreCours == 0 || !(AComposition.DureeCours > 0.0)) return false;
  const int32_t i = IndiceCompositionSemblable(ACours, AComposition);
  if (i >= 0) {
    TypeCompositionCoursPrev c = ACours.ListeCompositions.GetElement(i);
    c.NombreCours += AComposition.NombreCours;
    ACours.ListeCompositions.SetElement(i, c);
  } else
    ACours.ListeCompositions.Ajouter(AComposition);
  return true;
}

void FusionnerCompositions(const TypeListeCompositionCoursPrev& AL1, const TypeListeCompositionCoursPrev& AL2,
                           const TypeListeCompositionCoursPrev& AL3, TypeCoursPrevisionnel& ACours)
{
  // the lists may be the course's own
  const std::vector<TypeCompositionCoursPrev> listes[] = {AL1.VersTableau(), AL2.VersTableau(), AL3.VersTableau()};
  ACours.ListeCompositions.Vider();
  for (const auto& l : listes)
    for (const TypeCompositionCoursPrev& c : l) AjouterComposition(ACours, c);
}

TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements, TXiNiveau* ANiveaux,
                                                     TXiServicePrevisionnel* AServices)
    : FAlignements(AAlignements), FNiveaux(ANiveaux), FServices(AServices)
{
  TriServiceAlignement = DeclarerIndex(true, {"NumeroServicePrev", "NumeroAlignementPrev"});
  TriAlignementService = DeclarerIndex(false, {"NumeroAlignementPrev", "NumeroServicePrev"});
  TriNiveau = DeclarerIndex(false, {"NumeroNiveau"});
}

void TXiCoursPrevisionnel_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAlignementPrev", FAlignements, true);
  DeclarerReference("NumeroNiveau", FNiveaux, true);
  DeclarerReference("NumeroServicePrev", FServices, true);
}

uint32_t TXiCoursPrevisionnel_Base::NumeroCours(uint32_t AServicePrev, uint32_t AAlignementPrev) const
{
  TypeCoursPrevisionnel clef;
  clef.NumeroServicePrev = AServicePrev;
  clef.NumeroAlignementPrev = AAlignementPrev;
  return TriServiceAlignement->Chercher(clef, 2);
}

std::vector<uint32_t> TXiCoursPrevisionnel_Base::CoursDuService(uint32_t AServicePrev) const
{
  return ListeNumerosChamp(TriServiceAlignement, &TypeCoursPrevisionnel::NumeroServicePrev, AServicePrev);
}

std::vector<uint32_t> TXiCoursPrevisionnel_Base::ServicesDuCours(uint32_t ACours) const
{
  VerifierNumero(ACours, false);
  const TypeCoursPrevisionnel& c = *EnregistrementType(ACours);
  if (c.NumeroAlignementPrev == 0) return {c.NumeroServicePrev};
  const TypeEnsembleCardinal s = FServices->ServicesDeLAlignement(c.NumeroAlignementPrev);
  return {s.begin(), s.end()};
}

uint32_t TXiCoursPrevisionnel_Base::PonderationDuCours(const TypeCoursPrevisionnel& ACours) const
{
  uint32_t service = ACours.NumeroServicePrev;
  if (service == 0) {
    const TypeEnsembleCardinal s = FServices->ServicesDeLAlignement(ACours.NumeroAlignementPrev);
    if (s.EstVide()) return 0;
    service = s[0];
  }
  const TypeServicePrevisionnel* s = FServices->EnregistrementType(service);
  return s ? s->NumeroPonderation : 0;
}

std::vector<uint32_t> TXiCoursPrevisionnel::CoursDeLAlignement(uint32_t AAlignementPrev) const
{
  return ListeNumerosChamp(TriAlignementService, &TypeCoursPrevisionnel::NumeroAlignementPrev, AAlignementPrev);
}

std::vector<uint32_t> TXiCoursPrevisionnel::CoursDuNiveau(uint32_t ANiveau) const
{
  return ListeNumerosChamp(TriNiveau, &TypeCoursPrevisionnel::NumeroNiveau, ANiveau);
}

} // namespace kol
