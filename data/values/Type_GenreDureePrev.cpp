#include "data/values/Type_GenreDureePrev.h"
#include "core/values/EnsembleCardinal.h"

namespace kol {

bool EstMemeComposition(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B)
{
  return A.DureeCours == B.DureeCours && A.Quinzaine == B.Quinzaine && A.Dedoublement == B.Dedoublement;
}

int32_t TypeListeCompositionCoursPrev::Ajouter(const TypeCompositionCoursPrev& AComposition)
{
  if (Capacite() == FCount) FItems.resize(std::size_t(FCount <= 7 ? 8 : FCount + FCount / 2));
  FItems[std::size_t(FCount)] = AComposition;
  return FCount++;
}

void TypeListeCompositionCoursPrev::AjouterTableau(std::span<const TypeCompositionCoursPrev> AValeurs)
{
  for (const TypeCompositionCoursPrev& c : AValeurs) Ajouter(c);
}

void TypeListeCompositionCoursPrev::AffecterTableau(std::span<const TypeCompositionCoursPrev> AValeurs)
{
  // the values may live in our own storage
  const std::vector<TypeCompositionCoursPrev> copie(AValeurs.begin(), AValeurs.end());
  Liberer();
  AjouterTableau(copie);
}

void TypeListeCompositionCoursPrev::Liberer()
{
  FCount = 0;
  FItems = {};
}

int32_t TypeListeCompositionCoursPrev::IndiceVerifie(int32_t AIndice) const
{
  if (AIndice < 0) AIndice += FCount;
  if (AIndice < 0 || AIndice >= FCount) ErreurEtendue();
  return AIndice;
}

TypeCompositionCoursPrev TypeListeCompositionCoursPrev::GetElement(int32_t AIndice) const
{
  return FItems[std::size_t(IndiceVerifie(AIndice))];
}

void TypeListeCompositionCoursPrev::SetElement(int32_t AIndice, const TypeCompositionCoursPrev& AComposition)
{
  FItems[std::size_t(IndiceVerifie(AIndice))] = AComposition;
}

void TypeListeCompositionCoursPrev::SetCapacite(int32_t ACapacite)
{
  if (ACapacite <= 0) {
    Liberer();
    return;
  }
  FItems.resize(std::size_t(ACapacite));
  if (FCount > ACapacite) FCount = ACapacite;
}

std::vector<TypeCompositionCoursPrev> TypeListeCompositionCoursPrev::VersTableau() const
{
  return {FItems.begin(), FItems.begin() + FCount};
}

} // namespace kol
