#pragma once
// The client's manager of a base file: a base made by an older version is recorded as converted and, when older than
// this major version, saved under a new name before anything is written over it; once loaded, the base's name is
// shown and the lists' criteria start again.
#include "app/client/GestionnaireFichier.h"
#include "core/values/Version.h"

namespace kol {

// What opening a base file for writing does by the version that made the base.
struct TypeSuiteOuverture {
  bool EnregistrerConversion = false; // the base's journal says it was opened from that version
  bool EnregistrerSous = false;       // the user saves it under a new name first
};
TypeSuiteOuverture SuiteOuverture(bool ALectureSeule, const TypeVersion& AVersionOrigine);

class TGestionnaireFichierClients : public TGestionnaireFichier {
public:
  using TGestionnaireFichier::TGestionnaireFichier;

  void Ouvrir(bool ALectureSeule, const QString& ANomFichier) override;
  void MAJApresChargementDeBase() override;

  // The base's file name as the main window shows it.
  const QString& NomAffiche() const { return FNomAffiche; }

private:
  QString FNomAffiche;
};

} // namespace kol
