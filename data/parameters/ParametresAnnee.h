#pragma once
// The school year of a base: its dates and the week grid derived from them, the alternating weeks with their
// colours, the limits of the official marking periods, the marking dates and the school-year text.
#include "core/serial/Domaine.h"
#include "core/xi/Publication.h"
#include "data/values/Type_FrequencePlace.h"
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace kol {

class TParametresGrille;

KOL_ENUMERATION(TypePeriodeNotationOfficielle, uint8_t,
                (PremierTrimestre)(SecondTrimestre)(TroisiemeTrimestre)(PremierSemestre)(SecondSemestre)(
                    PeriodeContinue))

// Weeks are numbered from 1: week n covers the seven days from PremiereDateGrille + 7(n - 1).
class TParametresAnnee : public TParametresBase {
  KOL_CLASSE(TParametresAnnee, TParametresBase)
  // The grid is not owned; its first day of the week aligns every week.
  explicit TParametresAnnee(TParametresGrille* AGrille);

  // Colours by numerator of an alternation (0 to 2) and frequency number (0 to 2).
  using TypeCouleursFrequences = std::array<std::array<int32_t, 3>, 3>;

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  // ---- setters (property number in the comment) ----
  void ModifierNombreSemaines(uint32_t valeur);                                                 // 1
  void ModifierDomainesFrequences(TypeFrequencePlace frequence, const TypeDomaine& domaine);     // 2
  void ModifierCouleursFrequences(uint32_t numerateur, uint32_t frequence, int32_t couleur);    // 3
  void ModifierFrequencesActives(uint32_t numerateur, bool valeur);                             // 4
  void ModifierPremiereEtDerniereDate(bool force, TDateTime premiere, TDateTime derniere);      // 5
  void ModifierDateNotationDebut(TDateTime valeur);                                             // 9
  void ModifierDateNotationFin(TDateTime valeur);                                               // 10
  void ModifierAnneeScolaire(const QString& valeur);                                            // 11
  void ModifierDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle periode, TDateTime date); // 12

  // ---- stored and derived values ----
  TParametresGrille* Grille() const { return FGrille; }
  const TypeDomaine& DomaineFrequence(TypeFrequencePlace frequence) const;
  int32_t CouleurFrequence(uint32_t numerateur, uint32_t frequence) const;
  bool FrequenceActive(uint32_t numerateur) const;
  TDateTime PremiereDate() const { return FPremiereDate; }
  TDateTime DerniereDate() const { return FDerniereDate; }
  uint32_t NombreSemaines() const { return FNombreSemaines; }
  TDateTime DateLimitePeriode(TypePeriodeNotationOfficielle periode) const;
  TDateTime DateNotationDebut() const { return FDateNotationDebut; }
  TDateTime DateNotationFin() const { return FDateNotationFin; }
  const QString& AnneeScolaire() const { return FAnneeScolaire; }
  const TypeDomaine& DomaineAnnee() const { return FDomaineAnnee; }
  TDateTime PremiereDateGrille() const { return FPremiereDateGrille; }
  TDateTime DerniereDateGrille() const { return FDerniereDateGrille; }

  // ---- weeks and dates ----
  int32_t SemaineCourante() const;
  int32_t SemaineDeDate(TDateTime date, bool& dansLaGrille) const;
  int32_t AnneeDePremiereDate() const;
  TDateTime DebutSemaineNumero(int32_t semaine) const;
  QString TexteSemaine(int32_t semaine, const QString& separateur) const;
  void BornesDuDomaine(const TypeDomaine& domaine, TDateTime& premiere, TDateTime& derniere) const;
  TypeDomaine DomaineDeDates(TDateTime premiere, TDateTime derniere) const;
  bool EstSemaineDeFrequenceQZ1(int32_t semaine) const;
  // Today when the date is 0; then clamped into the year.
  TDateTime DateDansLAnnee(TDateTime date) const;
  bool EstDansLAnnee(TDateTime date) const;
  TDateTime DebutSemaineCourante() const;
  TDateTime FinSemaineCourante() const;
  TDateTime DebutSemainePrecedente() const;
  TDateTime FinSemainePrecedente() const;
  void BornesSemaineCourante(TDateTime& debut, TDateTime& fin) const;
  TDateTime DebutMoisCourant() const;
  TDateTime FinMoisCourant() const;
  // "Septembre 2013", "Octobre 2013" ... from the first date's month to the last date's.
  QStringList ListeMois() const;

private:
  void CalculerSemaines();
  void DatesPeriodesParDefaut();
  static int32_t Jour(TDateTime date);

  TParametresGrille* FGrille; // not owned
  std::array<TypeDomaine, 3> FDomainesFrequences{};
  TypeCouleursFrequences FCouleursFrequences{};
  std::array<bool, 3> FFrequencesActives{};
  TDateTime FPremiereDate;
  TDateTime FDerniereDate;
  uint32_t FNombreSemaines = 0;
  std::array<TDateTime, 6> FDatesFinPeriodesNotationOfficielles{};
  TDateTime FDateNotationDebut;
  TDateTime FDateNotationFin;
  QString FAnneeScolaire;

  TypeDomaine FDomaineAnnee{};
  TDateTime FPremiereDateGrille;
  TDateTime FDerniereDateGrille;
};

} // namespace kol
