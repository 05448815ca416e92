#include "data/parameters/ParametresImpression.h"
#include "data/parameters/ModificationParametres.h"

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  cImprimerMoyenneGenerale = 0,
  cImpressionAlarmeSurNombrePages = 1,
  cImpressionSeuilAlarmeSurNombrePages = 2,
  cParamImpServicesReleve = 3,
  cParamImpBulletin = 4,
};

const QString cCleReleveAnnotation = QStringLiteral("RIA");
const QString cCleReleveService = QStringLiteral("ROIS");
const QString cCleReleveSousService = QStringLiteral("ROISS");
const QString cCleBulletinAnnotation = QStringLiteral("BIA");
const QString cCleBulletinService = QStringLiteral("BOIS");
const QString cCleBulletinSousService = QStringLiteral("BOISS");

using MR = TMethodesOptionsImpressionServiceReleve;
using MB = TMethodesOptionsImpressionServiceBulletin;

TypeParamImpServicesReleve Decompacter(uint32_t valeur)
{
  return {((valeur >> 16) & 0xFF) != 0, MR::CardinalEnEnsemble(valeur & 0xFF), MR::CardinalEnEnsemble(valeur >> 8)};
}

} // namespace

uint32_t TParametresImpression::Compacter(const TypeParamImpServicesReleve& valeur)
{
  return MR::EnsembleEnCardinal(valeur.OptionsService) | MR::EnsembleEnCardinal(valeur.OptionsSousService) << 8 |
         uint32_t(valeur.ImprimerAnnotation) << 16;
}

TParametresImpression::TParametresImpression() : TParametresBase(false)
{
  InitialiserValeursParDefaut();
}

void TParametresImpression::InitialiserValeursParDefaut()
{
  FImprimerMoyenneGenerale = true;
  FImpressionAlarmeSurNombrePages = false;
  FImpressionSeuilAlarmeSurNombrePages = 100;
  FParamImpServicesReleve = {true, MR::CardinalEnEnsemble(MR::Masque), MR::CardinalEnEnsemble(MR::Masque)};
  FParamImpBulletin = {true, MB::CardinalEnEnsemble(MB::Masque), MB::CardinalEnEnsemble(MB::Masque)};
}

void TParametresImpression::ModifierImprimerMoyenneGenerale(bool valeur)
{
  ChangerSansNom(*this, cImprimerMoyenneGenerale, FImprimerMoyenneGenerale, valeur, &ParametreBooleen);
}

void TParametresImpression::ModifierImpressionAlarmeSurNombrePages(bool valeur)
{
  ChangerSansNom(*this, cImpressionAlarmeSurNombrePages, FImpressionAlarmeSurNombrePages, valeur, &ParametreBooleen);
}

void TParametresImpression::ModifierImpressionSeuilAlarmeSurNombrePages(uint32_t valeur)
{
  ChangerSansNom(*this, cImpressionSeuilAlarmeSurNombrePages, FImpressionSeuilAlarmeSurNombrePages, valeur,
                 &ParametreCardinal);
}

void TParametresImpression::ModifierParamImpServicesReleve(uint32_t valeur)
{
  const TypeParamImpServicesReleve nouveau = Decompacter(valeur);
  const TypeParamImpServicesReleve& ancien = FParamImpServicesReleve;
  TTableauParametres valeurs;
  if (nouveau.ImprimerAnnotation != ancien.ImprimerAnnotation)
    valeurs.push_back(ParametreBooleen(cCleReleveAnnotation, nouveau.ImprimerAnnotation));
  if (nouveau.OptionsService != ancien.OptionsService)
    valeurs.push_back(ParametreCardinal(cCleReleveService, MR::EnsembleEnCardinal(nouveau.OptionsService)));
  if (nouveau.OptionsSousService != ancien.OptionsSousService)
    valeurs.push_back(ParametreCardinal(cCleReleveSousService, MR::EnsembleEnCardinal(nouveau.OptionsSousService)));
  ChangerModifiees(*this, cParamImpServicesReleve, FParamImpServicesReleve, nouveau, valeurs);
}

void TParametresImpression::ModifierParamImpBulletin(const TypeParamImpBulletin& valeur)
{
  // Bits beyond the nine options name nothing: not kept.
  const TypeParamImpBulletin nouveau{valeur.ImprimerAnnotation,
                                     MB::CardinalEnEnsemble(MB::EnsembleEnCardinal(valeur.OptionsService)),
                                     MB::CardinalEnEnsemble(MB::EnsembleEnCardinal(valeur.OptionsSousService))};
  const TypeParamImpBulletin& ancien = FParamImpBulletin;
  TTableauParametres valeurs;
  if (nouveau.ImprimerAnnotation != ancien.ImprimerAnnotation)
    valeurs.push_back(ParametreBooleen(cCleBulletinAnnotation, nouveau.ImprimerAnnotation));
  if (nouveau.OptionsService != ancien.OptionsService)
    valeurs.push_back(ParametreCardinal(cCleBulletinService, MB::EnsembleEnCardinal(nouveau.OptionsService)));
  if (nouveau.OptionsSousService != ancien.OptionsSousService)
    valeurs.push_back(ParametreCardinal(cCleBulletinSousService, MB::EnsembleEnCardinal(nouveau.OptionsSousService)));
  ChangerModifiees(*this, cParamImpBulletin, FParamImpBulletin, nouveau, valeurs);
}

void TParametresImpression::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case cImprimerMoyenneGenerale: ModifierImprimerMoyenneGenerale(m.Booleen({})); break;
  case cImpressionAlarmeSurNombrePages: ModifierImpressionAlarmeSurNombrePages(m.Booleen({})); break;
  case cImpressionSeuilAlarmeSurNombrePages: ModifierImpressionSeuilAlarmeSurNombrePages(m.Cardinal({})); break;
  case cParamImpServicesReleve: {
    TypeParamImpServicesReleve p = FParamImpServicesReleve;
    m.TryBooleen(cCleReleveAnnotation, p.ImprimerAnnotation);
    uint32_t masque = 0;
    if (m.TryCardinal(cCleReleveService, masque, 0, MR::Masque)) p.OptionsService = MR::CardinalEnEnsemble(masque);
    if (m.TryCardinal(cCleReleveSousService, masque, 0, MR::Masque))
      p.OptionsSousService = MR::CardinalEnEnsemble(masque);
    ModifierParamImpServicesReleve(Compacter(p));
    break;
  }
  case cParamImpBulletin: {
    TypeParamImpBulletin p = FParamImpBulletin;
    m.TryBooleen(cCleBulletinAnnotation, p.ImprimerAnnotation);
    uint32_t masque = 0;
    if (m.TryCardinal(cCleBulletinService, masque, 0, MB::Masque)) p.OptionsService = MB::CardinalEnEnsemble(masque);
    if (m.TryCardinal(cCleBulletinSousService, masque, 0, MB::Masque))
      p.OptionsSousService = MB::CardinalEnEnsemble(masque);
    ModifierParamImpBulletin(p);
    break;
  }
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
