#include "data/parameters/ParametresPropriete.h"
#include "core/object/Sources.h"
#include "core/values/InformationApplication.h"
#include "data/parameters/ModificationParametres.h"

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  ProprieteIdentificateurBase = 0,
  ProprieteNumeroProfesseurProprietaire = 1,
  ProprieteNomBaseKolvane = 3,
  ProprieteDateDerniereModification = 4,
  ProprieteDateDerniereMAJSMS = 5,
  ProprieteIgnoree = 6,
  ProprieteDateCNIL = 7,
  ProprieteDateReceptCNIL = 8,
};

const QString PARIDENTIFICATEUR = QStringLiteral("PARIDENTIFICATEUR");

} // namespace

TParametresPropriete::TParametresPropriete() : TParametresBase(false) {}

void TParametresPropriete::InitialiserValeursParDefaut()
{
  FIdentificateurBase = Aleatoire32() % 65535;
  FNumeroProfesseurProprietaire = 0;
  FNomBaseKolvane.clear();
  FDateDerniereModification = {};
  FDateDerniereMAJSMS = {};
  FDateCNIL = {};
  FDateReceptCNIL = {};
  FCarteIdentiteBase.clear();
  FInfosSupportBase = {};
  if (const auto information = GetInformationApplication()) information->GetVersion(FInfosSupportBase.VersionCreation);
  FInfosOrigineClientServeur = {};
}

void TParametresPropriete::ModifierIdentificateurBase(uint32_t valeur)
{
  if (valeur == FIdentificateurBase) return;
  ChangerSansNom(*this, ProprieteIdentificateurBase, FIdentificateurBase, valeur, &ParametreCardinal);
  if (Publisher())
    Publisher()->NotifierParametreBase(this, TypeOperation::cNotifApresModification, &FIdentificateurBase,
                                       PARIDENTIFICATEUR);
}

void TParametresPropriete::ModifierNumeroProfesseurProprietaire(uint32_t valeur)
{
  ChangerSansNom(*this, ProprieteNumeroProfesseurProprietaire, FNumeroProfesseurProprietaire, valeur,
                 &ParametreCardinal);
}

void TParametresPropriete::ModifierNomBaseKolvane(const QString& valeur)
{
  ChangerSansNom(*this, ProprieteNomBaseKolvane, FNomBaseKolvane, valeur, &ParametreString);
}

void TParametresPropriete::ModifierDateDerniereModification(TDateTime valeur)
{
  Changer(*this, FDateDerniereModification, valeur);
}

void TParametresPropriete::ModifierDateDerniereMAJSMS(TDateTime valeur)
{
  ChangerSansNom(*this, ProprieteDateDerniereMAJSMS, FDateDerniereMAJSMS, valeur, &ParametreDateTime);
}

void TParametresPropriete::ModifierDateCNIL(TDateTime valeur)
{
  FDateCNIL = valeur;
}

void TParametresPropriete::ModifierDateReceptCNIL(TDateTime valeur)
{
  FDateReceptCNIL = valeur;
}

void TParametresPropriete::SetCarteIdentiteBase(const QString& valeur)
{
  Changer(*this, FCarteIdentiteBase, valeur);
}

void TParametresPropriete::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case ProprieteIdentificateurBase: ModifierIdentificateurBase(m.Cardinal({})); break;
  case ProprieteNumeroProfesseurProprietaire: ModifierNumeroProfesseurProprietaire(m.Cardinal({})); break;
  case ProprieteNomBaseKolvane: ModifierNomBaseKolvane(m.Chaine({})); break;
  case ProprieteDateDerniereModification: ModifierDateDerniereModification(m.Date({})); break;
  case ProprieteDateDerniereMAJSMS: ModifierDateDerniereMAJSMS(m.Date({})); break;
  case ProprieteIgnoree: break;
  case ProprieteDateCNIL: ModifierDateCNIL(m.Date({})); break;
  case ProprieteDateReceptCNIL: ModifierDateReceptCNIL(m.Date({})); break;
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
