#include "data/tables/assessment/TableBri_PeriodeCalendrier.h"
#include "data/parameters/ParametresAnnee.h"

namespace kol {

KOL_RS(TableBri_PeriodeCalendrier_RS_AnneeComplete, u"  Année Complète");
KOL_RS(TableBri_PeriodeCalendrier_RS_AbreviationAnneeComplete, u"AC");

KOL_TABLE_BRI_INSTANCIEE(TypePeriodeCalendrier)

namespace {

// The whole year once; the example families may repeat their origin; the user's periods are not held.
TypeModeIndexation FiltreOriginePeriodeCalendrier(const void*, const void* AEnregistrement)
{
  using enum TypeOrigineCreationPeriodeCalendrier;
  switch (static_cast<const TypePeriodeCalendrier*>(AEnregistrement)->OrigineCreation) {
  case OCPC_Pre_AnneeComplete:
    return TypeModeIndexation::modeUnique;
  case OCPC_Expl_Trimestriel:
  case OCPC_Expl_Semestriel:
  case OCPC_Expl_Hebdo:
    return TypeModeIndexation::modeNonUnique;
  default:
    return TypeModeIndexation::modeNonIndexe;
  }
}

} // namespace

TXiPeriodeCalendrier::TXiPeriodeCalendrier()
{
  TriDomaineLibelle = DeclarerIndex(true, {"DomainePeriode", "Libelle"});
  TriDomaine = DeclarerIndex(false, {"DomainePeriode"});
  TriLibelle = DeclarerIndex(false, {"Libelle"});
  DeclarerOrigineCreation(TFiltreIndex{&FiltreOriginePeriodeCalendrier, this});
}

void TXiPeriodeCalendrier::InitialiserEnregistrementType(TypePeriodeCalendrier& AEnregistrement)
{
  TXiBri<TypePeriodeCalendrier>::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.Couleur = cCouleurParDefaut;
}

uint32_t TXiPeriodeCalendrier::NumeroParDomaineEtLibelle(const TypeDomaine& ASemaines, const QString& ALibelle) const
{
  TypePeriodeCalendrier clef;
  clef.DomainePeriode = ASemaines;
  clef.Libelle = ALibelle;
  return TriDomaineLibelle->Chercher(clef);
}

TypeDomaine TXiPeriodeCalendrier::DomaineDesPeriodes(std::span<const uint32_t> APeriodes) const
{
  TypeDomaine r;
  for (uint32_t n : APeriodes) {
    const TypePeriodeCalendrier* p = EnregistrementType(n);
    if (!p) throw EExceptionArticleInexistant(this, n);
    r = r + p->DomainePeriode;
  }
  return r;
}

void TGestionnaireArticlesInitiauxPeriodeCalendrier::GererArticlesFixes(bool ASansCreation)
{
  using enum TypeOrigineCreationPeriodeCalendrier;
  uint32_t numero = FTable->PeriodeDOrigine(OCPC_Pre_AnneeComplete);
  if (numero == 0 && !ASansCreation) {
    TypePeriodeCalendrier p;
    FTable->InitialiserEnregistrementType(p);
    p.OrigineCreation = OCPC_Pre_AnneeComplete;
    p.Libelle = ChargerChaineRessource(TableBri_PeriodeCalendrier_RS_AnneeComplete);
    p.Abreviation = ChargerChaineRessource(TableBri_PeriodeCalendrier_RS_AbreviationAnneeComplete);
    p.LibelleRacine = p.Abreviation;
    if (FAnnee)
      p.DomainePeriode = FAnnee->DomaineAnnee();
    else
      p.DomainePeriode.InclureIntervalle(1, TypeDomaine::NombreSemainesMax);
    numero = FTable->CreerArticle(p);
  }
  FTable->SetNumeroPeriodeAnneeComplete(numero);
}

} // namespace kol
