#include "data/values/Type_ParametresCalculateur.h"

namespace kol {

TypeParametresSelonPays ParametresSelonPaysParDefaut()
{
  TypeParametresSelonPays p;
  p.PlacesParSequenceDef = 2;
  p.SequencesParJourDef = 10;
  p.RegrouperAutourDemiPensionDef = false;
  p.CompterTrousAutourDPProfDef = true;
  p.CompterTrousAutourDPClasseDef = true;
  p.EtalerCoursSurSemaineDef = false;
  using G = TypeGenreOption;
  p.OptionsCalculDef[G::Esthetique] = 10;
  p.OptionsCalculDef[G::Regroupement] = 30;
  p.OptionsCalculDef[G::TrouProf] = -10;
  p.OptionsCalculDef[G::TrouClasse] = -10;
  p.OptionsCalculDef[G::DemiHeureStupide] = -200;
  p.OptionsCalculDef[G::JourneeLibre] = 50;
  p.OptionsCalculDef[G::VoeuRessource] = 15;
  p.OptionsCalculDef[G::VoeuCours] = 30;
  p.OptionsCalculDef[G::RegroupementMatiere] = -20;
  p.OptionsCalculDef[G::CoursImpair] = -70;
  p.OptionsCalculDef[G::TrouQuinzaine] = -30;
  p.TailleNumeroNationalEleve = 13;
  p.QuotiteProfesseurParDefautDef = TypeDuree{0.75};
  p.NombreSemainesParDefaut = 36;
  p.JoursLibresDef[TypeDemiJournee::ApresMidi][2] = true;
  p.JoursLibresDef[TypeDemiJournee::ApresMidi][5] = true;
  p.VerrouillageActifDef = false;
  p.NbSemainesT1 = 12;
  p.NbSemainesT2 = 12;
  p.NbSemainesS1 = 18;
  p.IndicatifTelephoniqueDef = QStringLiteral("+33");
  p.OptionsSecondairesEtalementCours = {-10, -50, true};
  return p;
}

QString CodePaysDistribution(TypeInfoBasePaysDistribution pays)
{
  using P = TypeInfoBasePaysDistribution;
  switch (pays) {
  case P::IBP_FRANCE: return QStringLiteral("fr");
  case P::IBP_ITALIE: return QStringLiteral("it");
  case P::IBP_BELGIQUE: return QStringLiteral("be");
  case P::IBP_SUISSE: return QStringLiteral("ch");
  case P::IBP_PAYSBAS: return QStringLiteral("ne");
  case P::IBP_ALLEMAGNE: return QStringLiteral("al");
  case P::IBP_ANGLETERRE: return QStringLiteral("an");
  case P::IBP_MAROC: return QStringLiteral("ar");
  }
  return {};
}

} // namespace kol
