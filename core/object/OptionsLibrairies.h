#pragma once
// The process-wide library options: debugging switches read to turn on checks, traces and cost reports, and the
// installation of the program's assertion handler, which follows the assertion mode.
#include <cstdint>
#include <vector>

namespace kol {

enum class TypeOptionAssert : uint8_t { cAssertStd, cAssertAsmInt3, cAssertDialogue };

struct TypeOptionsLibrairiesTrace {
  bool actif = false;
};
struct TypeOptionsLibrairiesXi {
  bool debugxi = false;
  bool decalagenumeros = false;
  bool verifximodifie = false;
  bool verifindexes = false;
  bool IgnoreCheckCurrent = true;
};
struct TypeOptionsLibrairiesAssertions {
  TypeOptionAssert asm_int_3 = TypeOptionAssert::cAssertStd;
};
struct TypeOptionsLibrairiesNetBase {
  bool affichageTrace = false;
};
struct TypeOptionsLibrairiesDatabase {
  bool coutVerificateurs = false;
};
struct TypeOptionsLibrairiesResultatBase {
  bool tracer = false;
  bool tracerpileappel = false;
  int32_t profondeurpileappels = -1;
};
struct TypeOptionsLibrairiesServeurHttp {
  bool TracesThreadEcoute = false;
};
struct TypeOptionsLibrairiesReseau {
  uint32_t TaillePaquetsFlux = 64; // Ko
  uint32_t TraceChargementBase = 0;
};
struct TypeOptionsLibrairiesGestionTransfertFlux {
  bool CalculEmpreinteFluxComplet = false;
};

// Fields in the original's order; the member initialisers are the start values.
struct TypeOptionsLibrairies {
  bool debug = false;
  TypeOptionsLibrairiesTrace trace;
  TypeOptionsLibrairiesXi xi;
  TypeOptionsLibrairiesAssertions assertions;
  TypeOptionsLibrairiesNetBase netbase;
  TypeOptionsLibrairiesDatabase database;
  TypeOptionsLibrairiesResultatBase resultatbase;
  TypeOptionsLibrairiesServeurHttp serveurhttp;
  TypeOptionsLibrairiesReseau reseau;
  TypeOptionsLibrairiesGestionTransfertFlux GestionTransfertFlux;
};

// The description of the record ("Options Librairies") and of each field, by dotted path, for the options layer.
struct TDeclOption {
  const char* Chemin;
  const char16_t* Descr;
};
inline constexpr const char16_t* NomOptionsLibrairies = u"Options Librairies";
const std::vector<TDeclOption>& DeclOptionsLibrairies();

// The one instance; filled with the start values when the unit initialises.
TypeOptionsLibrairies& OptionsLibrairies();
void InitialiserOptionsLibrairies();

// Empties the ignored assertions and, unless it is already in place, puts the assertion reporting routine in place
// of the current handler, which is kept.
void InstallerGestionnaireAssertion();
// Empties the ignored assertions and, when the reporting routine is still in place, puts the kept handler back.
void RetirerGestionnaireAssertion();

} // namespace kol
