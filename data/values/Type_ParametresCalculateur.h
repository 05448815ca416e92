#pragma once
// The country defaults that several settings blocks start from, the country of distribution, and the enumerations
// and sets of the automatic timetable calculator.
#include "core/serial/Description.h"
#include "core/serial/Duree.h"
#include <QString>
#include <array>
#include <cstdint>

namespace kol {

KOL_ENUMERATION(TypeGenreOption, uint8_t,
                (Esthetique)(Regroupement)(TrouProf)(TrouClasse)(DemiHeureStupide)(JourneeLibre)(VoeuRessource)(
                    VoeuCours)(RegroupementMatiere)(CoursImpair)(TrouQuinzaine))
using TypeOptions = TTableauEnum<TypeGenreOption, int32_t>;

KOL_ENUMERATION(TypeOptionCalculQuinzaines, uint8_t,
                (oqRepartirQuinzaineMemeMatiere)(oqMaxHoraireMatiereStrictChaqueQuinzaine)(
                    oqMaxHoraireProfStrictChaqueQuinzaine)(oqMaxHoraireClasseStrictChaqueQuinzaine))
using TypeOptionsCalculQuinzaines = TEnsemble<TypeOptionCalculQuinzaines>;

KOL_ENUMERATION(TypeElementRegroupementRencontre, uint8_t, (rrProfs)(rrResponsables))
using TypeRegroupementRencontre = TEnsemble<TypeElementRegroupementRencontre>;

KOL_ENUMERATION(TypeGenreAssouplissement, uint8_t,
                (aspMaxHoraireProf)(aspMaxHoraireClasse)(aspPlageLibreGarantie)(aspDemiJourneesTravailleesProf)(
                    aspDemiJourneesTravailleesClasse)(aspSuccessionMatiere)(aspMatieresIncompatiblesJournees)(
                    aspMaxHoraireMatiereAB)(aspPoidsPedagogiqueJournee)(aspJoursEcourtesGarantisProf)(
                    aspJoursEcourtesGarantisClasse))
KOL_ENUMERATION(TypeChoixOptim, uint8_t, (tcoDJLibres)(tcoTrous)(tcoIsoles)(tcoAucun))
KOL_ENUMERATION(TypeTypeOptim, uint8_t, (ttoProfs)(ttoClasses))

KOL_ENUMERATION(TypeDemiJournee, uint8_t, (Matin)(ApresMidi))
// Free half-days by half-day, then by rank of open day.
using TypeDemiJoursLibres = TTableauEnum<TypeDemiJournee, std::array<bool, 7>>;

// Sets of up to eight values kept in one byte: conversions with a 32-bit value through its low byte, masked to the
// enumeration's range.
template <EnumerationDecrite E>
struct TMethodesSetOf {
  static_assert(NombreValeurs<E> <= 8);
  static constexpr uint32_t Masque = (1u << NombreValeurs<E>)-1u;
  // True when the value has no bit outside the enumeration's range.
  static bool CheckValue(uint32_t valeur) { return (valeur & ~Masque) == 0; }
  static uint32_t EnsembleEnCardinal(const TEnsemble<E>& ensemble) { return ensemble.Octets[0] & Masque; }
  static TEnsemble<E> CardinalEnEnsemble(uint32_t valeur)
  {
    TEnsemble<E> r;
    r.Octets[0] = uint8_t(valeur & Masque);
    return r;
  }
};

struct TypeOptionsSecondairesEtalementCours {
  int32_t Regroupement = 0;
  int32_t JourneeLibre = 0;
  bool EtatCoche = false;
};

struct TypeParametresSelonPays {
  uint32_t PlacesParSequenceDef = 0;
  uint32_t SequencesParJourDef = 0;
  bool RegrouperAutourDemiPensionDef = false;
  bool CompterTrousAutourDPProfDef = false;
  bool CompterTrousAutourDPClasseDef = false;
  bool EtalerCoursSurSemaineDef = false;
  TypeOptions OptionsCalculDef{};
  int32_t TailleNumeroNationalEleve = 0;
  TypeDuree QuotiteProfesseurParDefautDef{};
  int32_t NombreSemainesParDefaut = 0;
  TypeDemiJoursLibres JoursLibresDef{};
  bool VerrouillageActifDef = false;
  int32_t NbSemainesT1 = 0;
  int32_t NbSemainesT2 = 0;
  int32_t NbSemainesS1 = 0;
  QString IndicatifTelephoniqueDef;
  TypeOptionsSecondairesEtalementCours OptionsSecondairesEtalementCours{};
};

// The defaults of the country of distribution (France).
TypeParametresSelonPays ParametresSelonPaysParDefaut();

KOL_ENUMERATION(TypeInfoBasePaysDistribution, uint8_t,
                (IBP_FRANCE)(IBP_ITALIE)(IBP_BELGIQUE)(IBP_SUISSE)(IBP_PAYSBAS)(IBP_ALLEMAGNE)(IBP_ANGLETERRE)(
                    IBP_MAROC))

// Set once at start and never changed.
inline constexpr TypeInfoBasePaysDistribution PaysDistribution = TypeInfoBasePaysDistribution::IBP_FRANCE;
// The two-letter code of a country; empty for a value that names none.
QString CodePaysDistribution(TypeInfoBasePaysDistribution pays);
inline QString CodePaysDistribution()
{
  return CodePaysDistribution(PaysDistribution);
}

} // namespace kol
