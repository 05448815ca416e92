#pragma once
// The settings of the automatic timetable and meeting calculator kept in the base: the weight of each criterion,
// series of calculations, fortnight options, weight limits, days ignored, meeting grouping, relaxations, priorities
// of the optimisation and the diagnostics not to apply.
#include "core/xi/Publication.h"
#include "data/values/Type_Diagnostic.h"
#include "data/values/Type_JoursSemaine.h"
#include "data/values/Type_ParametresCalculateur.h"
#include <array>
#include <cstdint>

namespace kol {

class TParametresGrille;

// The diagnostics that the setting can hold, each on its bit of a 64-bit mask.
class TMethodesDiagnosticsANePasAppliquer {
public:
  static int64_t EnsembleEnInt64(const TypeDiagnostics& ensemble);
  static TypeDiagnostics Int64EnEnsemble(int64_t masque);
  // True when the mask has no bit outside those diagnostics.
  static bool CheckValue(int64_t masque);
};

// A series of calculations over one criterion.
struct TypeOptionMultiCalcul {
  int32_t Debut = 0;
  int32_t Fin = 0;
  int32_t Pas = 0;
  friend bool operator==(const TypeOptionMultiCalcul&, const TypeOptionMultiCalcul&) = default;
};
using TypeOptionsMultiCalcul = std::array<TypeOptionMultiCalcul, 10>;

struct TypeInfosPoids {
  uint32_t LimiteMax = 0;
  uint32_t LimiteMatin = 0;
  uint32_t LimiteJournee = 0;
  uint32_t LimiteApMidi = 0;
  friend bool operator==(const TypeInfosPoids&, const TypeInfosPoids&) = default;
};

struct TypeAssouplissement {
  bool Actif = false;
  uint8_t NbViolations = 0;
  int8_t Seuil1 = 0;
  int8_t Seuil2 = 0;
  friend bool operator==(const TypeAssouplissement&, const TypeAssouplissement&) = default;
};
using TypeAssouplissements = TTableauEnum<TypeGenreAssouplissement, TypeAssouplissement>;

// Three choices in priority order.
using TypeListePrioOptim = std::array<TypeChoixOptim, 3>;
using TypePrioritesOptimisation = TTableauEnum<TypeTypeOptim, TypeListePrioOptim>;

class TParametresCalculateur : public TParametresBase {
  KOL_CLASSE(TParametresCalculateur, TParametresBase)
  // The grid gives the default highest weight; not owned.
  explicit TParametresCalculateur(TParametresGrille* AGrille);

  void InitialiserValeursParDefaut() override;
  // A missing value, a value of another kind, a position, genre, choice or set member out of range, or an unknown
  // property raise EModificationParametresIncorrecte before anything is stored.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  // ---- setters (property number in the comment); positions and genres out of range raise ----
  void ModifierOptionCalcul(TypeGenreOption genre, int32_t poids);                          // 0: "GR" and "VL"
  void ModifierOptionsCalcul(const TypeOptions& options);                                   // 0, genre by genre
  void ModifierOptionMultiCalcul(int32_t critere, int32_t debut, int32_t pas, int32_t fin); // 1: "CR" then changed
  void ModifierRegrouperAutourDemiPension(bool valeur);                                     // 2
  void ModifierOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& valeur);          // 3
  void ModifierInfosPoids(const TypeInfosPoids& valeur);                                    // 5: the changed limits
  void ModifierJourneesAIgnorer(TypeJoursSemaine valeur);                                   // 6
  void ModifierRepartitionServicesDP(bool valeur);                                          // 7
  void ModifierRegroupementRencontres(const TypeRegroupementRencontre& valeur);             // 8
  void ModifierMaxContraintesParRessource(uint32_t valeur);                                 // 9
  // 10: only the diagnostics the setting can hold are kept, so that every base holds what it sent.
  void ModifierIndispANePasAppliquer(const TypeDiagnostics& valeur);
  void ModifierAssouplissement(TypeGenreAssouplissement genre,
                               const TypeAssouplissement& valeur);                           // 11: "GR" then changed
  void ModifierViolationsActives(bool valeur);                                               // 12
  void ModifierEtalerCoursSurSemaine_Optim(bool valeur);                                     // 13
  void ModifierAutoriserDepassementSeuils(bool valeur);                                      // 14
  void ModifierPrioritesOptimisation(TypeTypeOptim genre, const TypeListePrioOptim& valeur); // 15: "GO" then changed
  // The weights of grouping and free days: the country's secondary ones when the value is their trigger, else the
  // country's defaults.
  void AppliquerEtalementCours(bool valeur);

  const TypeOptions& OptionsCalcul() const { return FOptionsCalcul; }
  int32_t OptionCalcul(TypeGenreOption genre) const { return FOptionsCalcul[genre]; }
  const TypeOptionsMultiCalcul& OptionsMultiCalcul() const { return FOptionsMultiCalcul; }
  bool RegrouperAutourDemiPension() const { return FRegrouperAutourDemiPension; }
  const TypeOptionsCalculQuinzaines& OptionsCalculQuinzaines() const { return FOptionsCalculQuinzaines; }
  const TypeInfosPoids& InfosPoids() const { return FInfosPoids; }
  TypeJoursSemaine JourneesAIgnorer() const { return FJourneesAIgnorer; }
  bool RepartitionServicesDP() const { return FRepartitionServicesDP; }
  const TypeRegroupementRencontre& RegroupementRencontres() const { return FRegroupementRencontres; }
  uint32_t MaxContraintesParRessource() const { return FMaxContraintesParRessource; }
  const TypeDiagnostics& IndispANePasAppliquer() const { return FIndispANePasAppliquer; }
  const TypeAssouplissements& Assouplissements() const { return FAssouplissements; }
  bool ViolationsActives() const { return FViolationsActives; }
  bool EtalerCoursSurSemaine_Optim() const { return FEtalerCoursSurSemaine_Optim; }
  bool AutoriserDepassementSeuils() const { return FAutoriserDepassementSeuils; }
  const TypePrioritesOptimisation& PrioritesOptimisation() const { return FPrioritesOptimisation; }

private:
  TParametresGrille* FGrille;
  TypeOptions FOptionsCalcul{};
  TypeOptionsMultiCalcul FOptionsMultiCalcul{};
  bool FRegrouperAutourDemiPension = false;
  TypeOptionsCalculQuinzaines FOptionsCalculQuinzaines;
  TypeInfosPoids FInfosPoids;
  TypeJoursSemaine FJourneesAIgnorer;
  bool FRepartitionServicesDP = true;
  TypeRegroupementRencontre FRegroupementRencontres;
  uint32_t FMaxContraintesParRessource = 0;
  TypeDiagnostics FIndispANePasAppliquer;
  TypeAssouplissements FAssouplissements{};
  bool FViolationsActives = false;
  bool FEtalerCoursSurSemaine_Optim = false;
  bool FAutoriserDepassementSeuils = false;
  TypePrioritesOptimisation FPrioritesOptimisation{};
};

} // namespace kol
