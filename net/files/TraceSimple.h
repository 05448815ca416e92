#pragma once
// Named, levelled, indented text traces written to files, found by name from anywhere in the program.
#include "core/object/Objet.h"
#include "core/object/Format.h"
#include <QString>
#include <cstdint>
#include <initializer_list>

namespace kol {

class TTraceSimple : public TObject {
  KOL_CLASSE(TTraceSimple, TObject)
  // Registered at creation, in creation order; the registry frees the traces left at the unit's finalisation.
  TTraceSimple(const QString& aNomTrace, bool aTracesDeControle, uint32_t aNbNiveaux, bool aTraceDatee,
               const QString& aNomFichier);
  ~TTraceSimple() override;

  virtual QString GetNomFichier() const { return FNomFichierTrace; }
  const QString& NomTrace() const { return FNomTrace; }
  int32_t NiveauActivation() const { return FNiveauActivation; }
  int32_t NiveauIndentation() const { return FNiveauIndentation; }

  void Effacer();
  void Activer(int32_t aNiveau);
  void Desactiver();
  void Indenter();
  void Desindenter();
  void Tracer(const QString& aTrace, int32_t aNiveau = 1);
  void FormatterEtTracer(const QString& aFormat, std::initializer_list<TVarRec> aArgs, int32_t aNiveau = 1);
  void TracerSi(const QString& aTrace, bool aCond, int32_t aNiveau = 1);

  // The same, on the first registered trace of that name; nothing when none has it.
  static TTraceSimple* Trouver(const QString& aNomTrace);
  static void Effacer(const QString& aNomTrace);
  static void Activer(const QString& aNomTrace, int32_t aNiveau);
  static void Desactiver(const QString& aNomTrace);
  static void Indenter(const QString& aNomTrace);
  static void Desindenter(const QString& aNomTrace);
  static void Tracer(const QString& aNomTrace, const QString& aTrace, int32_t aNiveau);
  static void FormatterEtTracer(const QString& aNomTrace, const QString& aFormat, std::initializer_list<TVarRec> aArgs,
                                int32_t aNiveau);
  static void TracerSi(const QString& aNomTrace, const QString& aTrace, bool aCond, int32_t aNiveau);

private:
  void EcrireLigne(const QString& aTexte);

  QString FNomTrace;
  QString FNomFichierTrace;
  uint32_t FNbNiveaux;
  int32_t FNiveauActivation = 0;
  int32_t FNiveauIndentation = 0;
  bool FTraceDatee;
  bool FTracesControle;
};

// Unit finalisation: frees every trace still registered.
void FinaliserTraceSimple();

} // namespace kol
