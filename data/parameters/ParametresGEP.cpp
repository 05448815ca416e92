#include "data/parameters/ParametresGEP.h"
#include "data/parameters/ModificationParametres.h"

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  cConformiteMEFSDepuisGEP = 0,
  cNumeroServiceGEPAGenerer = 1,
  cBaseCreeeAPartirDePROECO = 2,
  cVersionImportGEP = 3,
};

} // namespace

TParametresGEP::TParametresGEP() : TParametresBase(false)
{
  InitialiserValeursParDefaut();
}

void TParametresGEP::InitialiserValeursParDefaut()
{
  FConformiteMEFSDepuisGEP = false;
  FNumeroServiceGEPAGenerer = 0;
  FBaseCreeeAPartirDePROECO = false;
  FVersionImportGEP = TypeVersionImportGEP::GEP13;
}

void TParametresGEP::ModifierConformiteMEFSDepuisGEP(bool valeur)
{
  ChangerSansNom(*this, cConformiteMEFSDepuisGEP, FConformiteMEFSDepuisGEP, valeur, &ParametreBooleen);
}

void TParametresGEP::ModifierNumeroServiceGEPAGenerer(uint32_t valeur)
{
  ChangerSansNom(*this, cNumeroServiceGEPAGenerer, FNumeroServiceGEPAGenerer, valeur, &ParametreCardinal);
}

void TParametresGEP::ModifierBaseCreeeAPartirDePROECO(bool valeur)
{
  ChangerSansNom(*this, cBaseCreeeAPartirDePROECO, FBaseCreeeAPartirDePROECO, valeur, &ParametreBooleen);
}

void TParametresGEP::ModifierVersionImportGEP(TypeVersionImportGEP valeur)
{
  VerifierIndice(*this, "version", int64_t(valeur), 0, NombreValeurs<TypeVersionImportGEP> - 1);
  ChangerSansNom(*this, cVersionImportGEP, FVersionImportGEP, valeur, &ParametreCardinal);
}

void TParametresGEP::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case cConformiteMEFSDepuisGEP: ModifierConformiteMEFSDepuisGEP(m.Booleen({})); break;
  case cNumeroServiceGEPAGenerer: ModifierNumeroServiceGEPAGenerer(m.Cardinal({})); break;
  case cBaseCreeeAPartirDePROECO: ModifierBaseCreeeAPartirDePROECO(m.Booleen({})); break;
  case cVersionImportGEP:
    ModifierVersionImportGEP(TypeVersionImportGEP(m.Cardinal({}, 0, NombreValeurs<TypeVersionImportGEP> - 1)));
    break;
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
