#pragma once
// A stack or queue of 32-bit values held in pages of ten.
#include <cstdint>
#include <vector>

namespace kol {

class TStockage {
public:
  // Last in first out when AFilo, else first in first out.
  explicit TStockage(bool AFilo = false) : StockageFILO(AFilo) {}
  virtual ~TStockage() = default;

  // Grows by one page when the count passes ten per page.
  void Add(int32_t AValeur);
  // Every value of the other one, in its order; nothing for nil.
  void Add(const TStockage* AAutre);
  // 0 when empty (callers test Encore first); gives a page back when one is no longer needed.
  int32_t Extraire();
  bool Encore() const { return Nombre > 0; }
  uint32_t Len() const { return Nombre; }
  // Releases the table; usable again.
  void Vider();
  uint32_t Pages() const { return NbPages; }

private:
  static constexpr uint32_t TaillePage = 10;
  uint32_t Nombre = 0;
  uint32_t NbPages = 0;
  std::vector<int32_t> FTableStockage;
  bool StockageFILO;
};

class TPile : public TStockage {
public:
  TPile() : TStockage(true) {}
};

} // namespace kol
