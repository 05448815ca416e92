#include "core/values/Correspondances.h"

namespace kol {

bool TypeEnsembleInteger::Chercher(int32_t valeur, int32_t& indice) const
{
  int32_t bas = 0, haut = FCount - 1;
  while (bas <= haut) {
    const int32_t milieu = (bas + haut) / 2;
    const int32_t v = FItems[milieu];
    if (v == valeur) {
      indice = milieu;
      return true;
    }
    if (v < valeur)
      bas = milieu + 1;
    else
      haut = milieu - 1;
  }
  indice = bas;
  return false;
}

bool TypeEnsembleInteger::Ajouter(int32_t valeur)
{
  int32_t i = 0;
  if (Chercher(valeur, i)) return false;
  if (FCount >= FItems.Length()) FItems.Redimensionner(FCount < 4 ? 4 : FCount * 2, FCount);
  int32_t* d = FItems.Modifiable();
  for (int32_t j = FCount; j > i; --j) d[j] = d[j - 1];
  d[i] = valeur;
  ++FCount;
  return true;
}

bool TypeEnsembleInteger::Contient(int32_t valeur) const
{
  int32_t i = 0;
  return Chercher(valeur, i);
}

int32_t TypeEnsembleInteger::GetElement(int32_t indice) const
{
  if (indice < 0 || indice >= FCount) ErreurEtendue();
  return FItems[indice];
}

int32_t TypeEnsembleInteger::Comparer(const TypeEnsembleInteger& a, const TypeEnsembleInteger& b)
{
  if (a.FCount != b.FCount) return a.FCount < b.FCount ? -1 : 1;
  for (int32_t i = 0; i < a.FCount; ++i)
    if (a.FItems[i] != b.FItems[i]) return a.FItems[i] < b.FItems[i] ? -1 : 1;
  return 0;
}

} // namespace kol
