#pragma once
// The application class of the programs that hold net bases.
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Evenements.h"
#include "net/base/ServiceVerifiables.h"

namespace kol {

class TApplicationDBVarnholt : public TApplicationVarnholt {
  KOL_CLASSE(TApplicationDBVarnholt, TApplicationVarnholt)
  TApplicationDBVarnholt(const QString& ANomApplication, const TypeVersion& AVersion);
  ~TApplicationDBVarnholt() override;
  virtual void SurErreurVerification(const IPtr<IErreur>& AErreur);
  virtual void SurActivationService(TServiceApplication* AService, bool AActif);

private:
  TMulticastEventsManager* FAbonne = nullptr;
};

} // namespace kol
