#include "data/parameters/ParametresPrevisionnel.h"
#include "data/values/ModificationParametres.h"

namespace kol {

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
  int32_t compte = 0;
  if (preferences.CalculParClassePrev != FPreferences.CalculParClassePrev)
    AjouterParametre(valeurs, ParametreBooleen(NomCalculParClasse, preferences.CalculParClassePrev), compte);
  if (preferences.ColsMasquees != FPreferences.ColsMasquees)
    AjouterParametre(
        valeurs,
        ParametreCardinal(NomColsMasquees, TMethodesOptionsColService::EnsembleEnCardinal(preferences.ColsMasquees)),
        compte);
  if (preferences.DateRecup != FPreferences.DateRecup)
    AjouterParametre(valeurs, ParametreDateTime(NomDateRecup, preferences.DateRecup), compte);
  if (compte == 0) return;
  ModifierParametre(*this, ProprietePreferences, valeurs, compte, [&] { FPreferences = preferences; });
}

void TParametresPrevisionnel::ModifierAffecterServicesSansDiscipline(bool valeur)
{
  ModifierValeurSansNom(*this, ProprieteAffecterServicesSansDiscipline, FAffecterServicesSansDiscipline, valeur,
                        &TParametresBase::ParametreBooleen);
}

void TParametresPrevisionnel::ModifierTenirCompteIndisposRepartition(bool valeur)
{
  ModifierValeurSansNom(*this, ProprieteTenirCompteIndisposRepartition, FTenirCompteIndisposRepartition, valeur,
                        &TParametresBase::ParametreBooleen);
}

void TParametresPrevisionnel::ModifierTotalDGH(double valeur)
{
  ModifierValeurSansNom(*this, ProprieteTotalDGH, FTotalDGH.FValeur, valeur, &TParametresBase::ParametreReal);
}

void TParametresPrevisionnel::ModifierTotalHS(double valeur)
{
  ModifierValeurSansNom(*this, ProprieteTotalHS, FTotalHS.FValeur, valeur, &TParametresBase::ParametreReal);
}

void TParametresPrevisionnel::ModifierNombreElevesParClasseParDefaut(uint32_t valeur)
{
  ModifierValeurSansNom(*this, ProprieteNombreElevesParClasse, FNombreElevesParClasseParDefaut, valeur,
                        &TParametresBase::ParametreCardinal);
}

void TParametresPrevisionnel::ModifierNombreElevesParGroupeParDefaut(uint32_t valeur)
{
  ModifierValeurSansNom(*this, ProprieteNombreElevesParGroupe, FNombreElevesParGroupeParDefaut, valeur,
                        &TParametresBase::ParametreCardinal);
}

void TParametresPrevisionnel::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TModificationRecue recue(parametres);
  const QString sansNom;
  switch (code) {
  case ProprietePreferences: {
    TypePreferencesPrev p = FPreferences;
    recue.LireBooleen(NomCalculParClasse, p.CalculParClassePrev);
    uint32_t colonnes = 0;
    if (recue.LireCardinal(NomColsMasquees, colonnes)) {
      if (colonnes & ~MasqueOptionsColService) TModificationRecue::HorsLimites(NomColsMasquees);
      p.ColsMasquees = TMethodesOptionsColService::CardinalEnEnsemble(colonnes);
    }
    recue.LireDateTime(NomDateRecup, p.DateRecup);
    ModifierPreferences(p);
    return;
  }
  case ProprieteAffecterServicesSansDiscipline:
  case ProprieteTenirCompteIndisposRepartition: {
    bool v = false;
    recue.LireBooleen(sansNom, v, true);
    if (code == ProprieteAffecterServicesSansDiscipline)
      ModifierAffecterServicesSansDiscipline(v);
    else
      ModifierTenirCompteIndisposRepartition(v);
    return;
  }
  case ProprieteTotalDGH:
  case ProprieteTotalHS: {
    double v = 0;
    recue.LireReel(sansNom, v, true);
    if (code == ProprieteTotalDGH)
      ModifierTotalDGH(v);
    else
      ModifierTotalHS(v);
    return;
  }
  case ProprieteNombreElevesParClasse:
  case ProprieteNombreElevesParGroupe: {
    uint32_t v = 0;
    recue.LireCardinal(sansNom, v, true);
    if (code == ProprieteNombreElevesParClasse)
      ModifierNombreElevesParClasseParDefaut(v);
    else
      ModifierNombreElevesParGroupeParDefaut(v);
    return;
  }
  default: TModificationRecue::ProprieteInconnue(code);
  }
}

} // namespace kol
