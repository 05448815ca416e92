// The appreciations of a demo school: a third of the services, each for its whole class in every term.
#include "server/demo/AppreciationsDemo.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/assessment/TableBri_Service.h"
#include "data/tables/publishing/TableBri_Appreciation.h"
#include "server/demo/EcoleDemo.h"
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace kol::demo {

namespace {

TEST(AppreciationsDemo, UnTiersDesServicesPourToutLeTrimestre)
{
  const auto base = CreerEcoleDemo(TypeEcoleDemo::Minimale, 2026);
  const TXiAppreciation& appreciations = *base->XiAppreciation;
  ASSERT_GT(appreciations.NombreArticles(), 0u);
  std::map<uint32_t, std::set<uint32_t>> elevesParService, periodesParService;
  std::map<uint32_t, uint32_t> parService;
  for (uint32_t n : appreciations.ListeNumeros()) {
    const TypeAppreciation& a = *appreciations.EnregistrementType(n);
    ASSERT_EQ(base->XiService->ClasseDuService(a.NumeroService), a.NumeroClasse) << n;
    EXPECT_FALSE(a.Intitule.isEmpty());
    elevesParService[a.NumeroService].insert(a.NumeroEleve);
    periodesParService[a.NumeroService].insert(a.NumeroPeriodeNotation);
    ++parService[a.NumeroService];
  }
  const double services = base->XiService->NombreArticles();
  // a third drawn service by service: on a small school's few dozen services only "some, not all" is certain
  EXPECT_GT(parService.size(), 0u);
  EXPECT_LT(double(parService.size()), services);
  for (const auto& [service, nombre] : parService) {
    EXPECT_EQ(periodesParService[service].size(), 3u) << service;
    EXPECT_EQ(nombre, 3 * elevesParService[service].size()) << service;
  }
}

} // namespace

} // namespace kol::demo
