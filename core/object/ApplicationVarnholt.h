#pragma once
// The application object as the lower layers see it: its application-wide events and its temporary folder.
#include "core/object/Evenements.h"
#include "core/values/Version.h"
#include <QString>

namespace kol {

class TServiceApplication;

// A service of the application switched on or off.
KOL_EVENEMENT(TActivationServiceEvent, void(TServiceApplication* AService, bool AActif))

class TApplicationVarnholt : public TObject {
  KOL_CLASSE(TApplicationVarnholt, TObject)
  TApplicationVarnholt(const QString& ANomApplication, const TypeVersion& AVersion);

  // The application-wide events (TErreurVerificationEvent, TActivationServiceEvent...); nil outside the events
  // unit's life.
  TMulticastEventsManager* GestionnaireEvenements() const;
  // The system's temporary folder, then "Varnholt", the application's name, its major version and its class name,
  // each made when missing; with a trailing separator.
  QString RepertoireTemporaire() const;

  const QString& NomApplication() const { return FNomApplication; }
  const TypeVersion& Version() const { return FVersion; }

private:
  QString FNomApplication;
  TypeVersion FVersion;
};

} // namespace kol
