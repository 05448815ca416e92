#pragma once
// The printing settings of a base: the general average printed, the alarm on the number of pages, and what the marks
// statements and the report cards print for services and sub-services.
#include "core/xi/Publication.h"
#include "data/values/Type_ConfigurationImpressionServiceBulletin.h"
#include "data/values/Type_ConfigurationImpressionServiceReleve.h"
#include <cstdint>

namespace kol {

struct TypeParamImpServicesReleve {
  bool ImprimerAnnotation = true;
  TypeOptionsImpressionServiceReleve OptionsService;
  TypeOptionsImpressionServiceReleve OptionsSousService;
  friend bool operator==(const TypeParamImpServicesReleve&, const TypeParamImpServicesReleve&) = default;
};

struct TypeParamImpBulletin {
  bool ImprimerAnnotation = true;
  TypeOptionsImpressionServiceBulletin OptionsService;
  TypeOptionsImpressionServiceBulletin OptionsSousService;
  friend bool operator==(const TypeParamImpBulletin&, const TypeParamImpBulletin&) = default;
};

class TParametresImpression : public TParametresBase {
  KOL_CLASSE(TParametresImpression, TParametresBase)
  TParametresImpression();

  void InitialiserValeursParDefaut() override;
  // A missing value, a value of another kind, a mask holding options the sets do not define or an unknown property
  // raise EModificationParametresIncorrecte before anything is stored.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  void ModifierImprimerMoyenneGenerale(bool valeur);                 // 0
  void ModifierImpressionAlarmeSurNombrePages(bool valeur);          // 1
  void ModifierImpressionSeuilAlarmeSurNombrePages(uint32_t valeur); // 2
  // 3, packed: low byte the services' options, second byte the sub-services', third byte the annotation flag; the
  // changed ones among "RIA", "ROIS", "ROISS" are sent.
  void ModifierParamImpServicesReleve(uint32_t valeur);
  // 4: the changed ones among "BIA", "BOIS", "BOISS".
  void ModifierParamImpBulletin(const TypeParamImpBulletin& valeur);

  // The packed form of property 3.
  static uint32_t Compacter(const TypeParamImpServicesReleve& valeur);

  bool ImprimerMoyenneGenerale() const { return FImprimerMoyenneGenerale; }
  bool ImpressionAlarmeSurNombrePages() const { return FImpressionAlarmeSurNombrePages; }
  uint32_t ImpressionSeuilAlarmeSurNombrePages() const { return FImpressionSeuilAlarmeSurNombrePages; }
  const TypeParamImpServicesReleve& ParamImpServicesReleve() const { return FParamImpServicesReleve; }
  const TypeParamImpBulletin& ParamImpBulletin() const { return FParamImpBulletin; }

private:
  bool FImprimerMoyenneGenerale = true;
  bool FImpressionAlarmeSurNombrePages = false;
  uint32_t FImpressionSeuilAlarmeSurNombrePages = 100;
  TypeParamImpServicesReleve FParamImpServicesReleve;
  TypeParamImpBulletin FParamImpBulletin;
};

} // namespace kol
