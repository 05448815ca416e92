// Fuzz target: the duration tools read any text as a duration or an error with a NaN duration, never raising; a
// duration read is written back as a text that reads to the same whole minutes, and rounding it to a timetable step
// gives a count within the 32-bit range whatever the step.
#include "data/values/UtilitaireBri_Duree.h"
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t taille)
{
  using kol::TOutilDuree;
  using kol::TypeDuree;
  const QString texte = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(taille));
  TypeDuree d;
  if (TOutilDuree::TryChaineEnDuree(texte, d)) {
    if (!d.EstNan()) __builtin_trap();
  } else if (!d.EstNan() && !d.EstInfinie() && std::fabs(d.FValeur) < 1e6) {
    const int32_t minutes = d.DureeEnEntierArrondi(1440);
    if (TOutilDuree::DureeChaineEnMinutes(TOutilDuree::DureeMinutesEnChaine(minutes)) != minutes) __builtin_trap();
  }
  if (TOutilDuree::ChaineHeuresEtCentiemesEnDuree(texte, d)) {
    if (!d.EstNan()) __builtin_trap();
  } else {
    TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(d);
    TOutilDuree::DureeEnChaineDebug(d);
  }
  if (taille >= 16) {
    double duree = 0, pas = 0;
    std::memcpy(&duree, data, 8);
    std::memcpy(&pas, data + 8, 8);
    const kol::TypeArrondisSelonPasHoraire types{kol::TypeArrondiSelonPasHoraire::asph_Exces,
                                                 kol::TypeArrondiSelonPasHoraire::asph_ExcesSiInferieurPasHoraire};
    TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(TypeDuree{duree}, TypeDuree{pas}, types);
    TOutilDuree::DureeEnNombrePlaces(TypeDuree{duree}, TypeDuree{pas});
    TOutilDuree::DureeEnNombrePlacesSH(TypeDuree{duree}, int32_t(taille));
  }
  return 0;
}
