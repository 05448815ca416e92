#pragma once
// The levels of the graphical client and of the client program itself.
#include "app/application/ApplicationNote.h"
#include <memory>

namespace kol {

// The client's own steps, which live with its connection services: given by the program to its application object,
// which calls them at its levels' places in the run.
struct IInstallationClient {
  virtual ~IInstallationClient() = default;
  // The graphical level's registrations, after the inherited set-up; removed before the inherited shutdown.
  virtual void InitialiserServicesGraphiques() = 0;
  virtual void FinaliserServicesGraphiques() = 0;
  // The client level's, after the inherited set-up; its shutdown comes before the inherited one.
  virtual void InitialiserServices() = 0;
  virtual void InitialiserIHM() = 0;
  virtual void Finaliser() = 0;
  virtual bool EtatApplication(uint8_t AGenre) = 0;
  virtual bool ChangerUsageExclusif(bool AExclusif, int32_t AValeur, bool ASansConfirmation) = 0;
};

class TApplicationClientGraphique : public TApplicationNoteBase {
  KOL_CLASSE(TApplicationClientGraphique, TApplicationNoteBase)
  TApplicationClientGraphique(const QString& ANomApplication, const TypeVersion& AVersion,
                              std::unique_ptr<IInstallationClient> AInstallation = {});
  ~TApplicationClientGraphique() override;
  void InitialiserServices() override;
  void Finaliser() override;

protected:
  IInstallationClient* Installation() const { return FInstallation.get(); }

private:
  std::unique_ptr<IInstallationClient> FInstallation;
};

// The client program. Without installation (tests of the run, service commands) only the inherited levels act.
class TApplicationClient : public TApplicationClientGraphique {
  KOL_CLASSE(TApplicationClient, TApplicationClientGraphique)
  explicit TApplicationClient(std::unique_ptr<IInstallationClient> AInstallation = {});
  // The application information first: the inherited levels already ask for it.
  void InitialiserServices() override;
  void InitialiserIHM() override;
  void Finaliser() override;
  bool EtatApplication(uint8_t AGenre) override;
  bool ChangerUsageExclusif(bool AExclusif, int32_t AValeur, bool ATroisieme, int32_t AQuatrieme,
                            bool ASansConfirmation) override;
};

} // namespace kol
