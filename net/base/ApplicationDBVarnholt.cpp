#include "net/base/ApplicationDBVarnholt.h"
#include "core/object/Extensions.h"
#include "net/base/NetBaseInterfaces.h"

namespace kol {

// ---- application class ----

TApplicationDBVarnholt::TApplicationDBVarnholt(const QString& ANomApplication, const TypeVersion& AVersion)
    : TApplicationVarnholt(ANomApplication, AVersion), FAbonne(GestionnaireEvenements())
{
  if (FAbonne) {
    FAbonne->Event<TErreurVerificationEvent>().Add(
        TErreurVerificationEvent(this, &TApplicationDBVarnholt::SurErreurVerification));
    FAbonne->Event<TActivationServiceEvent>().Add(
        TActivationServiceEvent(this, &TApplicationDBVarnholt::SurActivationService));
  }
}

TApplicationDBVarnholt::~TApplicationDBVarnholt()
{
  // The manager may have gone with the events unit.
  if (FAbonne && FAbonne == GestionnaireEvenements()) {
    FAbonne->Event<TErreurVerificationEvent>().Remove(
        TErreurVerificationEvent(this, &TApplicationDBVarnholt::SurErreurVerification));
    FAbonne->Event<TActivationServiceEvent>().Remove(
        TActivationServiceEvent(this, &TApplicationDBVarnholt::SurActivationService));
  }
}

void TApplicationDBVarnholt::SurErreurVerification(const IPtr<IErreur>&) {}

void TApplicationDBVarnholt::SurActivationService(TServiceApplication*, bool) {}

IPtr<IInstanciateurGestionnaireFichier> GetInstanciateurGestionnaireFichier()
{
  return GetExtensionDe<IInstanciateurGestionnaireFichier>();
}

} // namespace kol
