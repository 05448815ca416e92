// The inputs kept for the stream-piece fuzz target, replayed: each ends read or refused.
#include "core/testing/Essais.h"
#include "net/testing/LectureMorceauFlux.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kol {
namespace {

TEST(MorceauFluxFuzz, EntreesGardees)
{
  const auto entrees = essai::EntreesFuzz("morceau_flux");
  ASSERT_FALSE(entrees.empty());
  for (const essai::TypeEntreeFuzz& e : entrees) {
    SCOPED_TRACE(e.Nom.toStdString());
    fuzz::LireMorceauFlux(reinterpret_cast<const uint8_t*>(e.Octets.constData()), size_t(e.Octets.size()));
  }
}

} // namespace
} // namespace kol
