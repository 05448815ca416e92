#include "data/parameters/ParametresContact.h"
#include "data/parameters/ModificationParametres.h"
#include "data/values/Type_ParametresCalculateur.h"

namespace kol {

namespace {
enum : int32_t { cIndicatifTelephonique = 0 };
} // namespace

TParametresContact::TParametresContact()
{
  TParametresContact::InitialiserValeursParDefaut();
}

void TParametresContact::InitialiserValeursParDefaut()
{
  FIndicatifTelephonique = ParametresSelonPaysParDefaut().IndicatifTelephoniqueDef;
}

void TParametresContact::ModifierIndicatifTelephoniqueParametre(const QString& texte)
{
  // an exact comparison: a change of case is a change
  if (!parametres::Changer(*this, FIndicatifTelephonique, texte)) return;
  parametres::Envoyer(*this, cIndicatifTelephonique, {ParametreString({}, texte)});
}

void TParametresContact::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  if (code != cIndicatifTelephonique) return;
  ModifierIndicatifTelephoniqueParametre(TLectureModification(*this, code, parametres).Chaine({}));
}

} // namespace kol
