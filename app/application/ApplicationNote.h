#pragma once
// The levels of the programs that keep event journals, then of those that hold school bases.
#include "app/application/ApplicationCommuneVarnholt.h"

namespace kol {

struct IJournauxEvenements;
struct IMajGlobalesTablesXi;

class TApplicationNote : public TApplicationCommuneVarnholt {
  KOL_CLASSE(TApplicationNote, TApplicationCommuneVarnholt)
  using TApplicationCommuneVarnholt::TApplicationCommuneVarnholt;
  // Registers the journals under IJournauxEvenements.
  void InitialiserServices() override;
  // Opens the journals and declares the application's six categories.
  void InitialiserIHM() override;
  void Finaliser() override;

protected:
  // The journals to register; those kept in memory until the file and system journals are built.
  virtual IPtr<IJournauxEvenements> CreerJournaux();
};

class TApplicationNoteBase : public TApplicationNote {
  KOL_CLASSE(TApplicationNoteBase, TApplicationNote)
  using TApplicationNote::TApplicationNote;
  void InitialiserServices() override;
  // Ends with DeclarerImages.
  void InitialiserIHM() override;
  void Finaliser() override;
  virtual void DeclarerImages() {}

protected:
  // The product's updater of the globals that point at the bases; none until the school base declares them.
  virtual IPtr<IMajGlobalesTablesXi> CreerMajGlobalesTablesXi();
  // Configuration retrieval and the persistence of the application's parameters: nothing here until the
  // configuration files are built.
  virtual void InitialiserConfiguration() {}
  virtual void FinaliserConfiguration() {}
};

} // namespace kol
