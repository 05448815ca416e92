#include "data/parameters/ParametresBrevet.h"
#include "data/parameters/ModificationParametres.h"

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  cArrondiGeneral = 0,
  cSeuilAffectationMaitrise = 1,
  cMasquerMatiereHistoireDesArts = 2,
};

const QString cCleGenreSeuil = QStringLiteral("GSAM");
const QString cCleSeuil = QStringLiteral("SAM");

} // namespace

TParametresBrevet::TParametresBrevet() : TParametresBase(false)
{
  InitialiserValeursParDefaut();
}

void TParametresBrevet::InitialiserValeursParDefaut()
{
  FArrondiGeneral = type_arrondi::TypeArrondi::DemiPointSuperieur;
  FSeuilAffectationMaitrise[TypeGenreAffectationAuto::Aff_Auto_MaitriseA2] = 10 * 256;
  FSeuilAffectationMaitrise[TypeGenreAffectationAuto::Aff_Auto_Avis] = 110 * 256;
  FMasquerMatiereHistoireDesArts = false;
}

int32_t TParametresBrevet::SeuilAffectationMaitrise(TypeGenreAffectationAuto genre) const
{
  VerifierIndice(*this, "genre", int64_t(genre), 0, NombreValeurs<TypeGenreAffectationAuto> - 1);
  return FSeuilAffectationMaitrise[genre];
}

void TParametresBrevet::ModifierArrondiGeneral(type_arrondi::TypeArrondi valeur)
{
  VerifierIndice(*this, "arrondi", int64_t(valeur), 0, NombreValeurs<type_arrondi::TypeArrondi> - 1);
  ChangerSansNom(*this, cArrondiGeneral, FArrondiGeneral, valeur, &ParametreCardinal);
}

void TParametresBrevet::ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto genre, int32_t seuil)
{
  VerifierIndice(*this, "genre", int64_t(genre), 0, NombreValeurs<TypeGenreAffectationAuto> - 1);
  if (!Changer(*this, FSeuilAffectationMaitrise[genre], seuil)) return;
  // The threshold travels as a Cardinal holding the Integer's bits.
  Envoyer(*this, cSeuilAffectationMaitrise,
          {ParametreCardinal(cCleGenreSeuil, uint32_t(genre)), ParametreCardinal(cCleSeuil, uint32_t(seuil))});
}

void TParametresBrevet::ModifierMasquerMatiereHistoireDesArts(bool valeur)
{
  ChangerSansNom(*this, cMasquerMatiereHistoireDesArts, FMasquerMatiereHistoireDesArts, valeur, &ParametreBooleen);
}

void TParametresBrevet::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case cArrondiGeneral:
    ModifierArrondiGeneral(type_arrondi::TypeArrondi(m.Cardinal({}, 0, NombreValeurs<type_arrondi::TypeArrondi> - 1)));
    break;
  case cSeuilAffectationMaitrise: {
    const auto genre =
        TypeGenreAffectationAuto(m.Cardinal(cCleGenreSeuil, 0, NombreValeurs<TypeGenreAffectationAuto> - 1));
    ModifierSeuilAffectationMaitrise(genre, int32_t(m.Cardinal(cCleSeuil)));
    break;
  }
  case cMasquerMatiereHistoireDesArts: ModifierMasquerMatiereHistoireDesArts(m.Booleen({})); break;
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
