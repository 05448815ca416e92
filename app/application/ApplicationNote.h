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
  // The journals to register: the HTML file in the user's data folder and the system log.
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
  // The persistence of the application's parameters, over the retriever of an earlier version's copy.
  virtual void InitialiserConfiguration();
  virtual void FinaliserConfiguration();
};

} // namespace kol
