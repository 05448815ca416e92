#include "data/parameters/ParametresAbsenceEleve.h"
#include "data/parameters/ModificationParametres.h"

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  cDemiJourneeBruteBulletin = 0,
  cReglementAbsenceAuto = 1,
  cModelesMotifInconnu = 2,
  cPriseEnCompteCoursCalculDansDJ = 3,
  cSaisieAbsOuverteAutorisee = 4,
  cDureeRetardDefaut = 5,
  cAutorisationProfASupprimerAbsenceVS = 6,
  cSaisieAbsDElevesEnStageAutorise = 7,
  cPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = 8,
};

// The product option that lets internship absences count in half-days: off in this product.
constexpr bool cOptionAbsencesStageDansCalculDJ = false;

// The template numbers in the order they are compared and sent.
struct TypeCleModele {
  const char* Cle;
  uint32_t TypeModelesMotifInconnu::*Membre;
};

const TypeCleModele cClesModeles[] = {
    {"LTA", &TypeModelesMotifInconnu::LettreTypeAbsenceDeMotifInconnu},
    {"LTR", &TypeModelesMotifInconnu::LettreTypeRetardDeMotifInconnu},
    {"STA", &TypeModelesMotifInconnu::SMSTypeAbsenceDeMotifInconnu},
    {"STR", &TypeModelesMotifInconnu::SMSTypeRetardDeMotifInconnu},
};

} // namespace

TParametresAbsenceEleve::TParametresAbsenceEleve() : TParametresBase(false)
{
  InitialiserValeursParDefaut();
}

void TParametresAbsenceEleve::InitialiserValeursParDefaut()
{
  FDemiJourneeBruteBulletin = true;
  FReglementAbsenceAuto = false;
  FModelesMotifInconnu = {};
  FPriseEnCompteCoursCalculDansDJ = false;
  FSaisieAbsOuverteAutorisee = false;
  FDureeRetardDefaut = 5;
  FAutorisationProfASupprimerAbsenceVS = false;
  FSaisieAbsDElevesEnStageAutorise = false;
  FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ = false;
}

bool TParametresAbsenceEleve::PriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const
{
  return cOptionAbsencesStageDansCalculDJ ? FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ : true;
}

void TParametresAbsenceEleve::ModifierDemiJourneeBruteBulletin(bool valeur)
{
  ChangerSansNom(*this, cDemiJourneeBruteBulletin, FDemiJourneeBruteBulletin, valeur, &ParametreBooleen);
}

void TParametresAbsenceEleve::ModifierReglementAbsenceAuto(bool valeur)
{
  ChangerSansNom(*this, cReglementAbsenceAuto, FReglementAbsenceAuto, valeur, &ParametreBooleen);
}

void TParametresAbsenceEleve::ModifierModelesMotifInconnu(const TypeModelesMotifInconnu& valeur)
{
  TTableauParametres valeurs;
  for (const TypeCleModele& c : cClesModeles)
    if (valeur.*c.Membre != FModelesMotifInconnu.*c.Membre)
      valeurs.push_back(ParametreCardinal(QString::fromLatin1(c.Cle), valeur.*c.Membre));
  ChangerModifiees(*this, cModelesMotifInconnu, FModelesMotifInconnu, valeur, valeurs);
}

void TParametresAbsenceEleve::ModifierLettreTypeAbsenceDeMotifInconnu(uint32_t numero)
{
  TypeModelesMotifInconnu m = FModelesMotifInconnu;
  m.LettreTypeAbsenceDeMotifInconnu = numero;
  ModifierModelesMotifInconnu(m);
}

void TParametresAbsenceEleve::ModifierLettreTypeRetardDeMotifInconnu(uint32_t numero)
{
  TypeModelesMotifInconnu m = FModelesMotifInconnu;
  m.LettreTypeRetardDeMotifInconnu = numero;
  ModifierModelesMotifInconnu(m);
}

void TParametresAbsenceEleve::ModifierSMSTypeAbsenceDeMotifInconnu(uint32_t numero)
{
  TypeModelesMotifInconnu m = FModelesMotifInconnu;
  m.SMSTypeAbsenceDeMotifInconnu = numero;
  ModifierModelesMotifInconnu(m);
}

void TParametresAbsenceEleve::ModifierSMSTypeRetardDeMotifInconnu(uint32_t numero)
{
  TypeModelesMotifInconnu m = FModelesMotifInconnu;
  m.SMSTypeRetardDeMotifInconnu = numero;
  ModifierModelesMotifInconnu(m);
}

void TParametresAbsenceEleve::ModifierPriseEnCompteCoursCalculDansDJ(bool valeur)
{
  ChangerSansNom(*this, cPriseEnCompteCoursCalculDansDJ, FPriseEnCompteCoursCalculDansDJ, valeur, &ParametreBooleen);
}

void TParametresAbsenceEleve::ModifierSaisieAbsOuverteAutorisee(bool valeur)
{
  ChangerSansNom(*this, cSaisieAbsOuverteAutorisee, FSaisieAbsOuverteAutorisee, valeur, &ParametreBooleen);
}

void TParametresAbsenceEleve::ModifierDureeRetardDefaut(uint32_t minutes)
{
  ChangerSansNom(*this, cDureeRetardDefaut, FDureeRetardDefaut, minutes, &ParametreCardinal);
}

void TParametresAbsenceEleve::ModifierAutorisationProfASupprimerAbsenceVS(bool valeur)
{
  ChangerSansNom(*this, cAutorisationProfASupprimerAbsenceVS, FAutorisationProfASupprimerAbsenceVS, valeur,
                 &ParametreBooleen);
}

void TParametresAbsenceEleve::ModifierSaisieAbsDElevesEnStageAutorise(bool valeur)
{
  ChangerSansNom(*this, cSaisieAbsDElevesEnStageAutorise, FSaisieAbsDElevesEnStageAutorise, valeur, &ParametreBooleen);
}

void TParametresAbsenceEleve::ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(bool valeur)
{
  ChangerSansNom(*this, cPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ,
                 FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ, valeur, &ParametreBooleen);
}

void TParametresAbsenceEleve::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case cDemiJourneeBruteBulletin: ModifierDemiJourneeBruteBulletin(m.Booleen({})); break;
  case cReglementAbsenceAuto: ModifierReglementAbsenceAuto(m.Booleen({})); break;
  case cModelesMotifInconnu: {
    TypeModelesMotifInconnu modeles = FModelesMotifInconnu;
    for (const TypeCleModele& c : cClesModeles) m.TryCardinal(QString::fromLatin1(c.Cle), modeles.*c.Membre);
    ModifierModelesMotifInconnu(modeles);
    break;
  }
  case cPriseEnCompteCoursCalculDansDJ: ModifierPriseEnCompteCoursCalculDansDJ(m.Booleen({})); break;
  case cSaisieAbsOuverteAutorisee: ModifierSaisieAbsOuverteAutorisee(m.Booleen({})); break;
  case cDureeRetardDefaut: ModifierDureeRetardDefaut(m.Cardinal({})); break;
  case cAutorisationProfASupprimerAbsenceVS: ModifierAutorisationProfASupprimerAbsenceVS(m.Booleen({})); break;
  case cSaisieAbsDElevesEnStageAutorise: ModifierSaisieAbsDElevesEnStageAutorise(m.Booleen({})); break;
  case cPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ:
    ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(m.Booleen({}));
    break;
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
