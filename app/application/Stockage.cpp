#include "app/application/Stockage.h"

namespace kol {

void TStockage::Add(int32_t AValeur)
{
  if (Nombre + 1 > TaillePage * NbPages) {
    ++NbPages;
    FTableStockage.resize(size_t(TaillePage) * NbPages);
  }
  FTableStockage[Nombre++] = AValeur;
}

void TStockage::Add(const TStockage* AAutre)
{
  if (!AAutre) return;
  const std::vector<int32_t> valeurs(AAutre->FTableStockage.begin(), AAutre->FTableStockage.begin() + AAutre->Nombre);
  for (int32_t v : valeurs) Add(v);
}

int32_t TStockage::Extraire()
{
  if (Nombre == 0) return 0;
  int32_t valeur;
  if (StockageFILO) {
    valeur = FTableStockage[Nombre - 1];
  } else {
    valeur = FTableStockage[0];
    std::copy(FTableStockage.begin() + 1, FTableStockage.begin() + Nombre, FTableStockage.begin());
  }
  --Nombre;
  if (NbPages > 0 && Nombre <= TaillePage * (NbPages - 1)) {
    --NbPages;
    FTableStockage.resize(size_t(TaillePage) * NbPages);
  }
  return valeur;
}

void TStockage::Vider()
{
  FTableStockage.clear();
  FTableStockage.shrink_to_fit();
  Nombre = 0;
  NbPages = 0;
}

} // namespace kol
