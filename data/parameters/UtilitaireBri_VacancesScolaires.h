#pragma once
// The official school holidays of a zone, read from the file "vacances.xml" in the program's folder, and the default
// dates of a school year that they give.
#include "core/object/Exception.h"
#include "core/object/Ressources.h"
#include "data/values/Type_VacancesScolaires.h"
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kol {

KOL_RS_DECLARER(UtilitaireBri_VacancesScolaires_RS_FichierIncorrect_SS);
KOL_RS_DECLARER(UtilitaireBri_VacancesScolaires_RS_FichierTropGrand_SD);
KOL_RS_DECLARER(UtilitaireBri_VacancesScolaires_RS_DateIncorrecte_SS);

// The holidays file cannot be read as it stands; none of its periods is kept.
KOL_EXCEPTION(EFichierVacancesIncorrect, Exception)

class TRecuperateurDatesAnneeScolaireZone {
public:
  // Far above a file holding every zone for decades.
  static constexpr qint64 TailleMaximale = 1024 * 1024;

  // Reads the periods of the zone from the file (the program folder's "vacances.xml" when empty); a file missing
  // leaves none, a malformed or oversized one raises EFichierVacancesIncorrect.
  TRecuperateurDatesAnneeScolaireZone(TypeZoneDeVacances AZone, TDateTime ADateLimitePourCalcul,
                                      TDateTime ADateDepartPourCalcul, const QString& AFichier = {});

  bool LesVacancesScolairesSontDefinies() const { return !FVacances.empty(); }
  TDateTime GetDateDebutAnneeScolaire() const;
  TDateTime GetDateFinAnneeScolaire() const;
  const TypeTableauVacancesScolaires& Vacances() const { return FVacances; }
  int32_t AnneePourCalcul() const { return FAnneePourCalcul; }

  // 1 September of the current year and 363 days later, or, in France, the dates that the holidays of zone A give.
  static void DatesAnneeScolaireParDefaut(TDateTime& APremiere, TDateTime& ADerniere, bool& ATrouve);

  // The periods of a zone kept from the file's bytes for the year of calculation (empty when two or fewer are kept).
  // nomFichier names the file in the messages.
  static TypeTableauVacancesScolaires LirePeriodes(const QByteArray& contenu, TypeZoneDeVacances zone, int32_t annee,
                                                   const QString& nomFichier);
  // The program folder's holidays file.
  static QString FichierParDefaut();

private:
  void LireVacances(const QString& fichier);
  bool ZoneAnneeCivile() const;

  TypeTableauVacancesScolaires FVacances;
  int32_t FAnneePourCalcul = 0; // a 16-bit year
  TypeZoneDeVacances FZone = TypeZoneDeVacances::ZoneNulle;
};

} // namespace kol
