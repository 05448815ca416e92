// Fuzz target: the school-holidays file read for a zone and a year, as the year's defaults read it. Every input ends
// with its periods kept (none, or three or more, each with valid dates) or refused as a whole.
#include "data/testing/ParametresFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  bool refuse;
  kol::data_test::LireVacancesDepuisOctets(data, taille, refuse);
  return 0;
}
