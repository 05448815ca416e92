#include "net/base/NetChargeurNetBases.h"
#include "core/object/ListeNetBases.h"
#include "net/base/NetBase.h"
#include "net/base/OrdresStreamBase.h"

namespace kol {

namespace {

TNetBase* NetBaseDuNumero(int32_t ANumero)
{
  TListeNetBases* liste = TSingletonListeNetBases::GetListeNetBases();
  if (liste->NetBaseAssignee(ANumero)) return dynamic_cast<TNetBase*>(liste->NetBaseNumero(ANumero));
  const TFabriqueNetBase fabrique = GetFabriqueNetBase();
  TNetBase* nouvelle = fabrique ? fabrique(ANumero) : nullptr;
  if (nouvelle) liste->AssignerNetBase(ANumero, nouvelle);
  return nouvelle;
}

} // namespace

TNetChargeurNetBases::TNetChargeurNetBases(const QString& ANomNetBase)
    : FNetBases(Nouveau<TAssociationStringObject>(false))
{
  SetNumeroBaseCourante(0);
  FDernierRangBase = 0;
  FNetBases->SetObjet(ANomNetBase, NetBaseDuNumero(0));
}

TNetChargeurNetBases::~TNetChargeurNetBases()
{
  SetNumeroBaseCourante(0);
}

void TNetChargeurNetBases::AjouterNetBase(const QString& ANomNetBase)
{
  ++FDernierRangBase;
  FNetBases->SetObjet(ANomNetBase, NetBaseDuNumero(FDernierRangBase));
}

void TNetChargeurNetBases::RetirerNetBase(const QString& ANomNetBase)
{
  FNetBases->SetObjet(ANomNetBase, nullptr);
}

TNetBase* TNetChargeurNetBases::ChoisirNetBase(const QString& ANomNetBase)
{
  auto* base = dynamic_cast<TNetBase*>(FNetBases->GetObjet(ANomNetBase));
  if (base) SetNumeroBaseCourante(base->NumeroBase());
  return base;
}

void TNetChargeurNetBases::FermerNetBases()
{
  QString nom;
  TObject* objet = nullptr;
  for (bool suite = FNetBases->PremierePaire(nom, objet); suite; suite = FNetBases->PaireSuivante(nom, objet)) {
    auto* base = dynamic_cast<TNetBase*>(objet);
    if (!base) continue;
    SetNumeroBaseCourante(base->NumeroBase());
    base->FermerBase();
  }
}

} // namespace kol
