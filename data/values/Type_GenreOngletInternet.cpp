#include "data/values/Type_GenreOngletInternet.h"
#include <algorithm>
#include <array>

namespace kol {

namespace {

template <std::size_t N>
bool Parmi(TypeGenreOngletInternet AGenre, const std::array<uint8_t, N>& AGenres)
{
  return std::find(AGenres.begin(), AGenres.end(), uint8_t(AGenre)) != AGenres.end();
}

} // namespace

bool TTypeGenresOngletInternet::EstUnOngletGeneral(TypeGenreOngletInternet AGenre)
{
  static constexpr std::array<uint8_t, 15> generaux{2, 3, 4, 5, 6, 32, 39, 40, 43, 52, 55, 57, 58, 59, 61};
  return Parmi(AGenre, generaux);
}

bool TTypeGenresOngletInternet::EstUnOngletVS(TypeGenreOngletInternet AGenre)
{
  static constexpr std::array<uint8_t, 17> vieScolaire{5,  16, 17, 18, 19, 20, 28, 29, 35,
                                                       36, 43, 59, 60, 61, 62, 71, 75};
  return Parmi(AGenre, vieScolaire);
}

bool TTypeGenresOngletInternet::EstUnOngletDeParametrage(TypeGenreOngletInternet AGenre)
{
  static constexpr std::array<uint8_t, 3> parametrage{32, 33, 54};
  return Parmi(AGenre, parametrage);
}

} // namespace kol
