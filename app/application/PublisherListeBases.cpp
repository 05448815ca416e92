#include "app/application/PublisherListeBases.h"
#include "core/xi/BaseXi.h"
#include "net/base/NetBase.h"
#include <QFileInfo>

namespace kol {

namespace {

const char* const NomsEvenements[] = {"ELB_AjoutCreation", "ELB_AjoutManuel", "ELB_Suppression"};

TPublisherListeBases* g_publisher = nullptr;

// Tells the application's publisher it is gone when the list frees it.
class TPublisherListeBasesApplication : public TPublisherListeBases {
public:
  TPublisherListeBasesApplication() { g_publisher = this; }
  ~TPublisherListeBasesApplication() override
  {
    if (g_publisher == this) g_publisher = nullptr;
  }
};

} // namespace

// ---- TPublisherListeBases ----

TypeCheminEvenement TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase AEvenement)
{
  return {QString::fromLatin1(NomsEvenements[size_t(AEvenement)])};
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase AEvenement,
                                                       const TypeCoupleBaseXiNetBase& ACouple)
{
  TypeCoupleBaseXiNetBase couple = ACouple;
  Notifier(EvenementListeBases(AEvenement), &couple);
}

int32_t TPublisherListeBases::QuelEvenementListeBases(const QString& ANom)
{
  for (int32_t i = 0; i < int32_t(std::size(NomsEvenements)); ++i)
    if (ANom == QLatin1String(NomsEvenements[i])) return i;
  return -1;
}

TPublisherListeBases* PublisherListeBases()
{
  return g_publisher;
}

// ---- TAccesNetBasesNet ----

void TAccesNetBasesNet::LierBase(TObject* ANetBase, TObject* ABaseXi)
{
  if (auto* n = dynamic_cast<TNetBase*>(ANetBase)) n->SetBaseXi(dynamic_cast<TBaseXi*>(ABaseXi));
}

bool TAccesNetBasesNet::EstChargee(TObject* ANetBase)
{
  auto* n = dynamic_cast<TNetBase*>(ANetBase);
  return n && n->EstChargee();
}

bool TAccesNetBasesNet::EstModifiee(TObject* ANetBase)
{
  auto* n = dynamic_cast<TNetBase*>(ANetBase);
  return n && n->SessionModifiee();
}

QString TAccesNetBasesNet::NomFichier(TObject* ANetBase)
{
  auto* n = dynamic_cast<TNetBase*>(ANetBase);
  return n ? QFileInfo(n->NomFichier()).fileName() : QString();
}

QString TAccesNetBasesNet::NomAffichage(TObject* ANetBase)
{
  QString nom;
  if (auto* n = dynamic_cast<TNetBase*>(ANetBase)) n->NomAffichageBase(nom);
  return nom;
}

QString TAccesNetBasesNet::Repertoire(TObject* ANetBase)
{
  auto* n = dynamic_cast<TNetBase*>(ANetBase);
  return n ? QFileInfo(n->NomFichier()).path() : QString();
}

void InitialiserListeNetBasesApplication()
{
  TListeNetBases* liste = ListeNetBases();
  liste->SetAcces(std::make_unique<TAccesNetBasesNet>());
  liste->SetPublisher(std::make_unique<TPublisherListeBasesApplication>());
}

} // namespace kol
