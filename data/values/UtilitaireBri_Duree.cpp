#include "data/values/UtilitaireBri_Duree.h"
#include "core/object/Format.h"
#include "core/object/Singleton.h"
#include "core/values/Arithmetique.h"
#include "data/values/Times.h"
#include <cmath>

namespace kol {

QString TFormateurDureeEnHeuresEtCentiemesMinimise::DureeEnChaine(TypeDuree duree) const
{
  if (duree.EstNan() || duree.EstInfinie()) return QString();
  // The general form: no trailing zeros, no thousands separator, the program's decimal separator.
  return FormaterGeneral((long double)duree.EnCentiemes() / 100, 15);
}

namespace {

// Made on first use, freed with the program's singletons, made again if used after that.
struct TFormateursOutilDuree {
  TFormateurDureeEnHeuresEtMinutes HeuresEtMinutes{ReglagesTimes().SeparateurHeure,
                                                   QString(FormatSettings().ThousandSeparator), QString()};
  TFormateurDureeEnHeuresEtMinutesEtSecondes HeuresMinutesEtSecondes{
      ReglagesTimes().SeparateurHeure, QString(FormatSettings().ThousandSeparator), ReglagesTimes().UniteSecondes,
      ReglagesTimes().UniteMinutes};
  TFormateurDureeEnHeuresEtCentiemes HeuresEtCentiemes;
  TFormateurDureeEnHeuresEtCentiemesMinimise HeuresEtCentiemesMinimise;
  TFormateurDureePourDebogage Debogage;
};

TFormateursOutilDuree& Formateurs()
{
  return TSingleton<TFormateursOutilDuree>::Instance();
}

// To the nearest, halves to even, saturated to the 32-bit infinities.
int32_t ArrondiPair(long double r)
{
  if (std::isnan(r) || r >= TMethodesMathematique::InfiniPositif) return TMethodesMathematique::InfiniPositif;
  if (r <= TMethodesMathematique::InfiniNegatif) return TMethodesMathematique::InfiniNegatif;
  return Round32(r);
}

} // namespace

QString TOutilDuree::DureeEnChaine(TypeDuree ADuree)
{
  return DureeEnChaineHeuresEtMinutes(ADuree);
}

TErreurDuree TOutilDuree::TryChaineEnDuree(const QString& AChaine, TypeDuree& ADuree)
{
  return ChaineHeuresEtMinutesEnDuree(AChaine, ADuree);
}

QString TOutilDuree::DureeEnChaineHeuresEtMinutes(TypeDuree ADuree)
{
  return Formateurs().HeuresEtMinutes.DureeEnChaine(ADuree);
}

TErreurDuree TOutilDuree::ChaineHeuresEtMinutesEnDuree(const QString& AChaine, TypeDuree& ADuree)
{
  return Formateurs().HeuresEtMinutes.TryChaineEnDuree(AChaine, ADuree);
}

QString TOutilDuree::DureeEnChaineHeuresEtMinutesEtSecondes(TypeDuree ADuree)
{
  return Formateurs().HeuresMinutesEtSecondes.DureeEnChaine(ADuree);
}

QString TOutilDuree::DureeEnChaineHeuresEtCentiemes(TypeDuree ADuree)
{
  return Formateurs().HeuresEtCentiemes.DureeEnChaine(ADuree);
}

TErreurDuree TOutilDuree::ChaineHeuresEtCentiemesEnDuree(const QString& AChaine, TypeDuree& ADuree)
{
  return Formateurs().HeuresEtCentiemes.TryChaineEnDuree(AChaine, ADuree);
}

QString TOutilDuree::DureeEnChaineHeuresEtCentiemesMinimise(TypeDuree ADuree)
{
  return Formateurs().HeuresEtCentiemesMinimise.DureeEnChaine(ADuree);
}

QString TOutilDuree::DureeEnChaineDebug(TypeDuree ADuree)
{
  return Formateurs().Debogage.DureeEnChaine(ADuree);
}

QString TOutilDuree::DureePlacesEnChaine(TypeDuree ADureePlace, double ANbPlaces)
{
  return DureeEnChaine(NombrePlacesEnDuree(ADureePlace, ANbPlaces));
}

QString TOutilDuree::DureePlacesSHEnChaine(int32_t APlacesParHeure, double ANbPlaces)
{
  return DureeEnChaine(NombrePlacesSHEnDuree(APlacesParHeure, ANbPlaces));
}

QString TOutilDuree::DureeMinutesEnChaine(int32_t ANbMinutes)
{
  return DureeEnChaine(TypeDuree::De(1440, ANbMinutes));
}

QString TOutilDuree::DureeMinutesEnChaineHeuresEtMinutes(int32_t ANbMinutes)
{
  return DureeEnChaineHeuresEtMinutes(TypeDuree::De(1440, ANbMinutes));
}

int32_t TOutilDuree::DureeChaineEnMinutes(const QString& AChaine)
{
  TypeDuree d;
  if (TryChaineEnDuree(AChaine, d) || d.EstNan()) return 0;
  return d.DureeEnEntierArrondi(1440);
}

TypeDuree TOutilDuree::NombrePlacesEnDuree(TypeDuree ADureePlace, double ANbPlaces)
{
  return ADureePlace * ANbPlaces;
}

int32_t TOutilDuree::DureeEnNombrePlaces(TypeDuree ADuree, TypeDuree ADureePlace)
{
  return TypeDuree::DivisionEntiere(ADuree, ADureePlace);
}

TypeDuree TOutilDuree::NombrePlacesSHEnDuree(int32_t APlacesParHeure, double ANbPlaces)
{
  return {double((long double)ANbPlaces / ((long double)APlacesParHeure * 24))};
}

int32_t TOutilDuree::DureeEnNombrePlacesSH(TypeDuree ADuree, int32_t APlacesParHeure)
{
  return TMethodesMathematique::ReelEnEntier(TypeArrondi::ArrondiAuPlusProche,
                                             (long double)ADuree.FValeur * APlacesParHeure * 24);
}

int32_t TOutilDuree::DureeArrondieEnNombrePlacesSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                                TypeArrondisSelonPasHoraire ATypesArrondi)
{
  const long double r = (long double)ADuree.FValeur / ADureePasHoraire.FValeur;
  const int32_t n = ArrondiPair(r);
  if (TypeDuree::Comparer(ADuree, ADureePasHoraire * double(n)) == 0) return n;
  if (ATypesArrondi.Contient(TypeArrondiSelonPasHoraire::asph_ExcesSiInferieurPasHoraire) && r > 0 && r < 1) return 1;
  if (ATypesArrondi.Contient(TypeArrondiSelonPasHoraire::asph_Defaut))
    return TMethodesMathematique::ReelEnEntier(TypeArrondi::ArrondiParDefaut, r);
  if (ATypesArrondi.Contient(TypeArrondiSelonPasHoraire::asph_Exces))
    return TMethodesMathematique::ReelEnEntier(TypeArrondi::ArrondiParExces, r);
  // Asked for the nearest step, it gets the nearest step rather than the step below.
  if (ATypesArrondi.Contient(TypeArrondiSelonPasHoraire::asph_PlusProche)) return n;
  return TMethodesMathematique::ReelEnEntier(TypeArrondi::ArrondiParDefaut, r);
}

TypeDuree TOutilDuree::DureeArrondieSelonPasHoraire(TypeDuree ADuree, TypeDuree ADureePasHoraire,
                                                    TypeArrondisSelonPasHoraire ATypesArrondi)
{
  return ADureePasHoraire * double(DureeArrondieEnNombrePlacesSelonPasHoraire(ADuree, ADureePasHoraire, ATypesArrondi));
}

int32_t TOutilDuree::NombrePlacesArrondieSelonPasHoraire(double ANombrePlaceSrc, TypeDuree ADureePasHoraireSrc,
                                                         TypeArrondisSelonPasHoraire ATypesArrondi,
                                                         TypeDuree ADureePasHoraireDest)
{
  return DureeArrondieEnNombrePlacesSelonPasHoraire(ADureePasHoraireSrc * ANombrePlaceSrc, ADureePasHoraireDest,
                                                    ATypesArrondi);
}

} // namespace kol
