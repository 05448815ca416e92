#include "data/tables/assessment/TableBri_SessionConseil.h"
#include "core/object/Sources.h"
#include "core/values/Arithmetique.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresGrille.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSessionConseil)

TXiSessionConseil_Base::TXiSessionConseil_Base(TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                                               TXiPeriodeNotation* APeriodes)
    : FAnnee(AAnnee), FGrille(AGrille), FPeriodes(APeriodes)
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  TriDateFin = DeclarerIndex(false, {"!DateFin"});
  TriPeriodeNotation = DeclarerIndex(false, {"NumeroPeriodeNotation"});
}

void TXiSessionConseil_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroPeriodeNotation", FPeriodes, false);
}

void TXiSessionConseil::InitialiserEnregistrementType(TypeSessionConseil& AEnregistrement)
{
  TXiSessionConseil_Base::InitialiserEnregistrementType(AEnregistrement);
  const TDateTime aujourdhui(double(Trunc(Maintenant().Valeur)));
  AEnregistrement.DateDebut = FAnnee->EstDansLAnnee(aujourdhui) ? aujourdhui : FAnnee->PremiereDate();
  AEnregistrement.DateFin = TDateTime(double(Trunc(AEnregistrement.DateDebut.Valeur) + 7));
  const uint32_t parSequence = FGrille->PlacesParSequence();
  AEnregistrement.PlaceRelativeAZrt = FGrille->PlacesParJour();
  AEnregistrement.PlacesParSequence = parSequence;
  AEnregistrement.DureeParDefaut = parSequence;
  AEnregistrement.DureeParJour = 2 * parSequence;
  AEnregistrement.PlacesDansSession = 2 * parSequence;
  AEnregistrement.NumeroPeriodeNotation = FPeriodes->NumeroPeriodeParGenre(TypeGenrePeriodeNotationStd::pnAnnuelle);
  AEnregistrement.ProfsObligatoiresSurAjoutConseil = true;
}

std::vector<uint32_t> TXiSessionConseil::SessionsDeLaPeriode(uint32_t APeriode) const
{
  TypeSessionConseil clef;
  clef.NumeroPeriodeNotation = APeriode;
  return TriPeriodeNotation->ListeNumerosCle(clef, 1);
}

} // namespace kol
