#pragma once
// The contact settings of a base: the dialling code given to the mobile phone of every new contact record.
#include "core/xi/Publication.h"
#include <QString>

namespace kol {

class TParametresContact : public TParametresBase {
  KOL_CLASSE(TParametresContact, TParametresBase)
  // With the defaults.
  TParametresContact();

  void InitialiserValeursParDefaut() override;
  // Property 0 only; other numbers are ignored.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  const QString& IndicatifTelephonique() const { return FIndicatifTelephonique; }
  void ModifierIndicatifTelephoniqueParametre(const QString& texte); // 0

private:
  QString FIndicatifTelephonique;
};

} // namespace kol
