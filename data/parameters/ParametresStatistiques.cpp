#include "data/parameters/ParametresStatistiques.h"
#include "data/parameters/ModificationParametres.h"
#include "data/values/Type_ParametresCalculateur.h"

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  cCompterTrousAutourDPProf = 0,
  cCompterTrousAutourDPClasse = 1,
};

} // namespace

TParametresStatistiques::TParametresStatistiques() : TParametresBase(false)
{
  InitialiserValeursParDefaut();
}

void TParametresStatistiques::InitialiserValeursParDefaut()
{
  const TypeParametresSelonPays pays = ParametresSelonPaysParDefaut();
  FCompterTrousAutourDPProf = pays.CompterTrousAutourDPProfDef;
  FCompterTrousAutourDPClasse = pays.CompterTrousAutourDPClasseDef;
}

void TParametresStatistiques::ModifierCompterTrousAutourDPProf(bool valeur)
{
  ChangerSansNom(*this, cCompterTrousAutourDPProf, FCompterTrousAutourDPProf, valeur, &ParametreBooleen);
}

void TParametresStatistiques::ModifierCompterTrousAutourDPClasse(bool valeur)
{
  ChangerSansNom(*this, cCompterTrousAutourDPClasse, FCompterTrousAutourDPClasse, valeur, &ParametreBooleen);
}

void TParametresStatistiques::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case cCompterTrousAutourDPProf: ModifierCompterTrousAutourDPProf(m.Booleen({})); break;
  case cCompterTrousAutourDPClasse: ModifierCompterTrousAutourDPClasse(m.Booleen({})); break;
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
