#include "data/tables/assessment/TableBri_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "data/tables/TableBri_Alternance.h"
#include "data/tables/TableBri_Calendrier.h"
#include "data/tables/assessment/TableBri_PeriodeCalendrier.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationAlternancePeriodeCalendrierCalendrier)

namespace {

using TypeRelationAPCC = TypeRelationAlternancePeriodeCalendrierCalendrier;

// The initial link once; the predefined and example families may repeat their origin; the user's are not held.
TypeModeIndexation FiltreOrigineRelationAPCC(const void*, const void* AEnregistrement)
{
  using enum TypeOrigineCreationRAPCC;
  const auto origine = static_cast<const TypeRelationAPCC*>(AEnregistrement)->OrigineCreation;
  if (origine == OCRAPCC_Vide) return TypeModeIndexation::modeUnique;
  // a value past the enumeration (received from outside) is no built-in origin
  if (origine == OCRAPCC_Utilisateur || uint8_t(origine) > uint8_t(OCRAPCC_Expl_Hebdo))
    return TypeModeIndexation::modeNonIndexe;
  return TypeModeIndexation::modeNonUnique;
}

TypeRelationAPCC ClefRelationAPCC(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode)
{
  TypeRelationAPCC r;
  r.NumeroAlternance = AAlternance;
  r.NumeroCalendrier = ACalendrier;
  r.NumeroPeriodeCalendrier = APeriode;
  return r;
}

} // namespace

TXiRelationAlternancePeriodeCalendrierCalendrier_Base::TXiRelationAlternancePeriodeCalendrierCalendrier_Base(
    TXiAlternance* AAlternances, TXiPeriodeCalendrier* APeriodes, TXiCalendrier* ACalendriers)
    : FAlternances(AAlternances), FPeriodes(APeriodes), FCalendriers(ACalendriers)
{
  TriAlternanceCalendrierPeriode =
      DeclarerIndex(true, {"NumeroAlternance", "NumeroCalendrier", "NumeroPeriodeCalendrier"});
  TriCalendrierPeriode = DeclarerIndex(false, {"NumeroCalendrier", "NumeroPeriodeCalendrier"});
  TriPeriodeCalendrier = DeclarerIndex(false, {"NumeroPeriodeCalendrier", "NumeroCalendrier"});
  DeclarerOrigineCreation(TFiltreIndex{&FiltreOrigineRelationAPCC, this});
}

void TXiRelationAlternancePeriodeCalendrierCalendrier_Base::DeclarerReferencements()
{
  DeclarerReference(QStringLiteral("NumeroAlternance"), FAlternances, false);
  DeclarerReference(QStringLiteral("NumeroPeriodeCalendrier"), FPeriodes, false);
  DeclarerReference(QStringLiteral("NumeroCalendrier"), FCalendriers, true);
}

void TXiRelationAlternancePeriodeCalendrierCalendrier::InitialiserEnregistrementType(TypeRelationAPCC& AEnregistrement)
{
  TXiRelationAlternancePeriodeCalendrierCalendrier_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NumeroAlternance =
      FAlternances ? FAlternances->NumeroParOrigine(TypeOrigineCreationAlternance::OCA_Vide) : 0;
  AEnregistrement.NumeroPeriodeCalendrier = FPeriodes ? FPeriodes->NumeroPeriodeAnneeComplete() : 0;
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::ChercherRelation(uint32_t AAlternance,
                                                                           uint32_t ACalendrier,
                                                                           uint32_t APeriode) const
{
  return TriAlternanceCalendrierPeriode->Chercher(ClefRelationAPCC(AAlternance, ACalendrier, APeriode));
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier::RelationsDeLAlternance(
    uint32_t AAlternance) const
{
  return TriAlternanceCalendrierPeriode->ListeNumerosCle(ClefRelationAPCC(AAlternance, 0, 0), 1);
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier::RelationsDeLAlternanceEtCalendrier(
    uint32_t AAlternance, uint32_t ACalendrier) const
{
  return TriAlternanceCalendrierPeriode->ListeNumerosCle(ClefRelationAPCC(AAlternance, ACalendrier, 0), 2);
}

int32_t TXiRelationAlternancePeriodeCalendrierCalendrier::NombreRelationsDeLAlternanceEtCalendrier(
    uint32_t AAlternance, uint32_t ACalendrier) const
{
  const TypeRelationAPCC clef = ClefRelationAPCC(AAlternance, ACalendrier, 0);
  return int32_t(TriAlternanceCalendrierPeriode->NombreArticlesCle(&clef, 2));
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier::RelationsDuCalendrier(
    uint32_t ACalendrier) const
{
  return TriCalendrierPeriode->ListeNumerosCle(ClefRelationAPCC(0, ACalendrier, 0), 1);
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier::RelationsDeLaPeriode(uint32_t APeriode) const
{
  return TriPeriodeCalendrier->ListeNumerosCle(ClefRelationAPCC(0, 0, APeriode), 1);
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier::RelationsDuCalendrierEtPeriode(
    uint32_t APeriode, uint32_t ACalendrier) const
{
  return TriCalendrierPeriode->ListeNumerosCle(ClefRelationAPCC(0, ACalendrier, APeriode), 2);
}

bool TXiRelationAlternancePeriodeCalendrierCalendrier::ExisteRelation(uint32_t APeriode, uint32_t ACalendrier) const
{
  const TypeRelationAPCC clef = ClefRelationAPCC(0, ACalendrier, APeriode);
  return TriPeriodeCalendrier->NombreArticlesCle(&clef, 2) > 0;
}

TypeEnsembleCardinal TXiRelationAlternancePeriodeCalendrierCalendrier::CalendriersDeLaPeriode(uint32_t APeriode) const
{
  TypeEnsembleCardinal r;
  for (uint32_t n : RelationsDeLaPeriode(APeriode)) r.Ajouter(EnregistrementType(n)->NumeroCalendrier);
  return r;
}

TypeEnsembleCardinal TXiRelationAlternancePeriodeCalendrierCalendrier::PeriodesDuCalendrier(
    uint32_t ACalendrier, TypeRetraitAnneeComplete AMode) const
{
  TypeEnsembleCardinal r;
  for (uint32_t n : RelationsDuCalendrier(ACalendrier)) r.Ajouter(EnregistrementType(n)->NumeroPeriodeCalendrier);
  const bool retirer = AMode == TypeRetraitAnneeComplete::Toujours ||
                       (AMode == TypeRetraitAnneeComplete::SiAutresPeriodes && r.Count() > 1);
  if (retirer && FPeriodes) r.Retirer(FPeriodes->NumeroPeriodeAnneeComplete());
  return r;
}

TypeEnsembleCardinal TXiRelationAlternancePeriodeCalendrierCalendrier::PeriodesPropresAuCalendrier(
    uint32_t ACalendrier) const
{
  TypeEnsembleCardinal r;
  for (uint32_t p : PeriodesDuCalendrier(ACalendrier, TypeRetraitAnneeComplete::Jamais))
    if (CalendriersDeLaPeriode(p).Count() == 1) r.Ajouter(p);
  return r;
}

TypeDomaine TXiRelationAlternancePeriodeCalendrierCalendrier::DomaineDeLAlternance(uint32_t AAlternance) const
{
  TypeDomaine r;
  if (!FPeriodes) return r;
  for (uint32_t n : RelationsDeLAlternance(AAlternance))
    if (const TypePeriodeCalendrier* p = FPeriodes->EnregistrementType(EnregistrementType(n)->NumeroPeriodeCalendrier))
      r = r + p->DomainePeriode;
  return r;
}

std::vector<uint32_t> TXiRelationAlternancePeriodeCalendrierCalendrier::AlternancesPropresALaPeriode(
    uint32_t APeriode, uint32_t ACalendrier) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : TriPeriodeCalendrier->ListeNumerosCle(ClefRelationAPCC(0, ACalendrier, APeriode), 2)) {
    const uint32_t alternance = EnregistrementType(n)->NumeroAlternance;
    if (NombreRelationsDeLAlternanceEtCalendrier(alternance, ACalendrier) == 1) r.push_back(alternance);
  }
  return r;
}

uint32_t TXiRelationAlternancePeriodeCalendrierCalendrier::AlternanceDeLaPeriode(uint32_t APeriode,
                                                                                 uint32_t ACalendrier) const
{
  std::vector<uint32_t> l = AlternancesPropresALaPeriode(APeriode, ACalendrier);
  if (l.size() == 1) return l.front();
  std::sort(l.begin(), l.end());
  std::vector<uint32_t> l0 =
      AlternancesPropresALaPeriode(FPeriodes ? FPeriodes->NumeroPeriodeAnneeComplete() : 0, 0);
  std::sort(l0.begin(), l0.end());
  if (l == l0 && FAlternances) return FAlternances->NumeroParOrigine(TypeOrigineCreationAlternance::OCA_Pre_H);
  return cAucuneAlternanceUnique;
}

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::GererArticlesFixes(
    bool ASansCreation)
{
  uint32_t numero = FTable->NumeroParOrigine(TypeOrigineCreationRAPCC::OCRAPCC_Vide);
  if (numero == 0 && !ASansCreation) {
    TypeRelationAPCC r;
    FTable->InitialiserEnregistrementType(r);
    r.OrigineCreation = TypeOrigineCreationRAPCC::OCRAPCC_Vide;
    // without the empty alternation or the whole year the link could only be refused
    if (r.NumeroAlternance != 0 && r.NumeroPeriodeCalendrier != 0) numero = FTable->CreerArticle(r);
  }
  FTable->SetNumeroRelationInitiale(numero);
}

} // namespace kol
