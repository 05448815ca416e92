#include "data/parameters/ParametresExportNotanet.h"
#include "data/parameters/ModificationParametres.h"

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  cOptionExportMMNonCalculees = 0,
  cOptionExportMMFacultative = 1,
};

} // namespace

TParametresExportNotanet::TParametresExportNotanet() : TParametresBase(false)
{
  InitialiserValeursParDefaut();
}

void TParametresExportNotanet::InitialiserValeursParDefaut()
{
  FOptionExportMMNonCalculees = TypeOptionExportMMNonCalculees::PasDExport;
  FOptionExportMMFacultative = false;
}

void TParametresExportNotanet::ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees valeur)
{
  VerifierIndice(*this, "option", int64_t(valeur), 0, NombreValeurs<TypeOptionExportMMNonCalculees> - 1);
  ChangerSansNom(*this, cOptionExportMMNonCalculees, FOptionExportMMNonCalculees, valeur, &ParametreCardinal);
}

void TParametresExportNotanet::ModifierOptionExportMMFacultative(bool valeur)
{
  ChangerSansNom(*this, cOptionExportMMFacultative, FOptionExportMMFacultative, valeur, &ParametreBooleen);
}

void TParametresExportNotanet::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case cOptionExportMMNonCalculees:
    ModifierOptionExportMMNonCalculees(
        TypeOptionExportMMNonCalculees(m.Cardinal({}, 0, NombreValeurs<TypeOptionExportMMNonCalculees> - 1)));
    break;
  case cOptionExportMMFacultative: ModifierOptionExportMMFacultative(m.Booleen({})); break;
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
