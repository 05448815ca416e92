#include "data/parameters/ParametresPrevisionnel.h"
#include "data/parameters/ModificationParametres.h"

namespace kol {

using namespace parametres;

namespace {

const QString NomCalculParClasse = QStringLiteral("CALCLASSE");
const QString NomColsMasquees = QStringLiteral("COLSMASQ");
const QString NomDateRecup = QStringLiteral("DATERECUP");

// The options' members: a received set holding any other is refused.
constexpr uint32_t MasqueOptionsColService = (1u << NombreValeurs<TypeOptionColService>)-1;

enum : int32_t {
  ProprietePreferences = 0,
  ProprieteAffecterServicesSansDiscipline = 1,
  ProprieteTenirCompteIndisposRepartition = 2,
  ProprieteTotalDGH = 3,
  ProprieteTotalHS = 4,
  ProprieteNombreElevesParClasse = 5,
  ProprieteNombreElevesParGroupe = 6,
};

} // namespace

uint32_t TMethodesOptionsColService::EnsembleEnCardinal(const TypeOptionsColService& ensemble)
{
  return ensemble.Octets[0];
}

TypeOptionsColService TMethodesOptionsColService::CardinalEnEnsemble(uint32_t valeur)
{
  TypeOptionsColService ensemble;
  ensemble.Octets[0] = uint8_t(valeur & 0xFF);
  return ensemble;
}

TParametresPrevisionnel::TParametresPrevisionnel() : TParametresBase(false) {}

void TParametresPrevisionnel::InitialiserValeursParDefaut()
{
  FPreferences = {};
  FAffecterServicesSansDiscipline = false;
  FTenirCompteIndisposRepartition = true;
  FTotalDGH = {};
  FTotalHS = {};
  FNombreElevesParClasseParDefaut = 30;
  FNombreElevesParGroupeParDefaut = 15;
}

void TParametresPrevisionnel::ModifierPreferences(const TypePreferencesPrev& preferences)
{
  TTableauParametres valeurs;
  if (preferences.CalculParClassePrev != FPreferences.CalculParClassePrev)
    valeurs.push_back(ParametreBooleen(NomCalculParClasse, preferences.CalculParClassePrev));
  if (preferences.ColsMasquees != FPreferences.ColsMasquees)
    valeurs.push_back(
        ParametreCardinal(NomColsMasquees, TMethodesOptionsColService::EnsembleEnCardinal(preferences.ColsMasquees)));
  if (preferences.DateRecup != FPreferences.DateRecup)
    valeurs.push_back(ParametreDateTime(NomDateRecup, preferences.DateRecup));
  ChangerModifiees(*this, ProprietePreferences, FPreferences, preferences, valeurs);
}

void TParametresPrevisionnel::ModifierAffecterServicesSansDiscipline(bool valeur)
{
  ChangerSansNom(*this, ProprieteAffecterServicesSansDiscipline, FAffecterServicesSansDiscipline, valeur,
                 &TParametresBase::ParametreBooleen);
}

void TParametresPrevisionnel::ModifierTenirCompteIndisposRepartition(bool valeur)
{
  ChangerSansNom(*this, ProprieteTenirCompteIndisposRepartition, FTenirCompteIndisposRepartition, valeur,
                 &TParametresBase::ParametreBooleen);
}

void TParametresPrevisionnel::ModifierTotalDGH(double valeur)
{
  ChangerSansNom(*this, ProprieteTotalDGH, FTotalDGH.FValeur, valeur, &TParametresBase::ParametreReal);
}

void TParametresPrevisionnel::ModifierTotalHS(double valeur)
{
  ChangerSansNom(*this, ProprieteTotalHS, FTotalHS.FValeur, valeur, &TParametresBase::ParametreReal);
}

void TParametresPrevisionnel::ModifierNombreElevesParClasseParDefaut(uint32_t valeur)
{
  ChangerSansNom(*this, ProprieteNombreElevesParClasse, FNombreElevesParClasseParDefaut, valeur,
                 &TParametresBase::ParametreCardinal);
}

void TParametresPrevisionnel::ModifierNombreElevesParGroupeParDefaut(uint32_t valeur)
{
  ChangerSansNom(*this, ProprieteNombreElevesParGroupe, FNombreElevesParGroupeParDefaut, valeur,
                 &TParametresBase::ParametreCardinal);
}

void TParametresPrevisionnel::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case ProprietePreferences: {
    TypePreferencesPrev p = FPreferences;
    m.TryBooleen(NomCalculParClasse, p.CalculParClassePrev);
    uint32_t colonnes = 0;
    if (m.TryCardinal(NomColsMasquees, colonnes, 0, MasqueOptionsColService))
      p.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(colonnes);
    m.TryDateTime(NomDateRecup, p.DateRecup);
    ModifierPreferences(p);
    break;
  }
  case ProprieteAffecterServicesSansDiscipline: ModifierAffecterServicesSansDiscipline(m.Booleen({})); break;
  case ProprieteTenirCompteIndisposRepartition: ModifierTenirCompteIndisposRepartition(m.Booleen({})); break;
  case ProprieteTotalDGH: ModifierTotalDGH(m.Reel({})); break;
  case ProprieteTotalHS: ModifierTotalHS(m.Reel({})); break;
  case ProprieteNombreElevesParClasse: ModifierNombreElevesParClasseParDefaut(m.Cardinal({})); break;
  case ProprieteNombreElevesParGroupe: ModifierNombreElevesParGroupeParDefaut(m.Cardinal({})); break;
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
