#include "data/tables/TableBri_Ponderation.h"
#include "core/xi/ChampsMaintenus.h"
#include <cstring>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePonderation)

namespace {

int32_t ComparerParRapport(const void*, const void* AStocke, const void* AClef, int32_t)
{
  return TXiPonderation::ComparerRapports(*static_cast<const TypePonderation*>(AStocke),
                                          *static_cast<const TypePonderation*>(AClef));
}

} // namespace

TXiPonderation_Base::TXiPonderation_Base()
{
  TriValeur = DeclarerIndex(true, {"Numerateur", "Denominateur"});
  TriRapport = DeclarerIndexParFonction(false, &ComparerParRapport, nullptr);
}

TXiPonderation::TXiPonderation() : FPredefinies(std::make_unique<TEnsembleNumerosArticles>(this)) {}

TXiPonderation::~TXiPonderation() = default;

bool TXiPonderation::ArticleSupprimable(uint32_t ANumero)
{
  return TXiPonderation_Base::ArticleSupprimable(ANumero) && !EstPredefinie(ANumero);
}

double TXiPonderation::RapportDeLEnregistrement(const TypePonderation& AEnregistrement)
{
  if (AEnregistrement.Denominateur == 0) return 0;
  return double(static_cast<long double>(AEnregistrement.Numerateur) / AEnregistrement.Denominateur);
}

double TXiPonderation::Rapport(uint32_t ANumero) const
{
  const TypePonderation* p = EnregistrementType(ANumero);
  return p ? RapportDeLEnregistrement(*p) : 1.0;
}

void TXiPonderation::PonderationAppliquee(TypeDuree ADuree, uint32_t ANumero, TypeDuree& AResultat) const
{
  AResultat = ADuree;
  if (NumeroValide(ANumero)) AResultat.FValeur = double(static_cast<long double>(ADuree.FValeur) * Rapport(ANumero));
}

int32_t TXiPonderation::ComparerRapports(const TypePonderation& A, const TypePonderation& B)
{
  const double a = RapportDeLEnregistrement(A), b = RapportDeLEnregistrement(B);
  if (std::memcmp(&a, &b, sizeof a) == 0) return 0;
  return a < b ? -1 : a > b ? 1 : 0;
}

uint32_t TXiPonderation::PonderationDeValeur(double ANumerateur, double ADenominateur)
{
  TypePonderation clef;
  clef.Numerateur = ANumerateur;
  clef.Denominateur = ADenominateur;
  return TriValeur->Chercher(clef);
}

void TXiPonderation::AjouterPredefinie(uint32_t ANumero)
{
  // the set follows the table's levels only once the table has opened the one asked for
  OuvrirTransactionSiDemandee();
  FPredefinies->Add(ANumero);
}

bool TXiPonderation::EstPredefinie(uint32_t ANumero) const
{
  return FPredefinies->Contains(ANumero);
}

uint32_t TGestionnaireArticlesInitiauxPonderation::Assurer(double ANumerateur, double ADenominateur, bool ASansCreation)
{
  uint32_t numero = FTable->PonderationDeValeur(ANumerateur, ADenominateur);
  if (numero != 0 || ASansCreation) return numero;
  TypePonderation p;
  FTable->InitialiserEnregistrementType(p);
  p.Numerateur = ANumerateur;
  p.Denominateur = ADenominateur;
  return FTable->CreerArticle(p);
}

void TGestionnaireArticlesInitiauxPonderation::GererArticlesFixes(bool ASansCreation)
{
  FTable->FixerPonderationNeutre(Assurer(60.0, 60.0, ASansCreation));
  if (const uint32_t n = Assurer(50.0, 60.0, ASansCreation)) FTable->AjouterPredefinie(n);
}

} // namespace kol
