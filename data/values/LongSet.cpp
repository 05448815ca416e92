#include "data/values/LongSet.h"
#include "core/values/EnsembleCardinal.h"

namespace kol {

namespace {
uint32_t& Mot(uint16_t bit, std::span<uint32_t> ensemble)
{
  if (std::size_t(bit / 32) >= ensemble.size()) ErreurEtendue();
  return ensemble[bit / 32];
}
} // namespace

void TMethodesBitSet::IncludeBit(uint16_t bit, std::span<uint32_t> ensemble)
{
  Mot(bit, ensemble) |= 1u << (bit % 32);
}

void TMethodesBitSet::ExcludeBit(uint16_t bit, std::span<uint32_t> ensemble)
{
  Mot(bit, ensemble) &= ~(1u << (bit % 32));
}

bool TMethodesBitSet::BitIsIncluded(uint16_t bit, std::span<const uint32_t> ensemble) noexcept
{
  return std::size_t(bit / 32) < ensemble.size() && (ensemble[bit / 32] >> (bit % 32)) & 1u;
}

} // namespace kol
