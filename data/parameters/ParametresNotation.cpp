#include "data/parameters/ParametresNotation.h"
#include "core/object/Format.h"
#include "data/parameters/ModificationParametres.h"

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  cGenreSorvandelParDefaut = 0,
  cEcartSorvandelHaut = 1,
  cEcartSorvandelBas = 2,
  cAfficherMoyenneGenerale = 3,
  cResultatAfficherRegroupement = 4,
  cNotationParDefaut = 5,
  cBaremeServiceNotation = 6,
  cTaillesMaxAppreciation = 7,
  cAfficherMoyenneAnnuelleDesServices = 8,
  cAfficherMoyenneGeneraleSuiviPluriannuel = 9,
  cAfficherAbbreviationNiveauDAcquisition = 10,
};

QString NomAppreciation(int32_t genre)
{
  return Format(QStringLiteral("App%d"), {genre});
}

} // namespace

void TParametresNotation::InitialiserValeursParDefaut()
{
  FGenreSorvandelParDefaut = TypeGenreSorvandel::SurLEtablissement;
  FEcartSorvandelHaut = 2;
  FEcartSorvandelBas = 2;
  FAfficherMoyenneGenerale = true;
  FResultatAfficherRegroupement = false;
  FNotationParDefaut = TypeGenreNotation::Trimestrielle;
  FBaremeServiceNotation = 5120; // the scale 20
  FTailleMaxAppreciation.fill(255);
  FAfficherMoyenneAnnuelleDesServices = false;
  FAfficherMoyenneGeneraleSuiviPluriannuel = true;
  FAfficherAbbreviationNiveauDAcquisition = false;
}

void TParametresNotation::ModifierGenreSorvandelParDefaut(TypeGenreSorvandel valeur)
{
  ChangerSansNom(*this, cGenreSorvandelParDefaut, FGenreSorvandelParDefaut, valeur, &ParametreCardinal);
}

void TParametresNotation::ModifierEcartSorvandelHaut(uint32_t valeur)
{
  ChangerSansNom(*this, cEcartSorvandelHaut, FEcartSorvandelHaut, valeur, &ParametreCardinal);
}

void TParametresNotation::ModifierEcartSorvandelBas(uint32_t valeur)
{
  ChangerSansNom(*this, cEcartSorvandelBas, FEcartSorvandelBas, valeur, &ParametreCardinal);
}

void TParametresNotation::ModifierAfficherMoyenneGenerale(bool valeur)
{
  ChangerSansNom(*this, cAfficherMoyenneGenerale, FAfficherMoyenneGenerale, valeur, &ParametreBooleen);
}

void TParametresNotation::ModifierResultatAfficherRegroupement(bool valeur)
{
  ChangerSansNom(*this, cResultatAfficherRegroupement, FResultatAfficherRegroupement, valeur, &ParametreBooleen);
}

void TParametresNotation::ModifierNotationParDefaut(TypeGenreNotation valeur)
{
  ChangerSansNom(*this, cNotationParDefaut, FNotationParDefaut, valeur, &ParametreCardinal);
}

void TParametresNotation::ModifierBaremeServiceNotation(uint32_t valeur)
{
  ChangerSansNom(*this, cBaremeServiceNotation, FBaremeServiceNotation, valeur, &ParametreCardinal);
}

void TParametresNotation::ModifierTaillesMaxAppreciation(const TypeTaillesMaxAppreciation& valeurs)
{
  TTableauParametres envoyees;
  for (int32_t i = 0; i < 7; ++i)
    if (FTailleMaxAppreciation[std::size_t(i)] != valeurs[std::size_t(i)])
      envoyees.push_back(ParametreCardinal(NomAppreciation(i), valeurs[std::size_t(i)]));
  ChangerModifiees(*this, cTaillesMaxAppreciation, FTailleMaxAppreciation, valeurs, envoyees);
}

void TParametresNotation::ModifierAfficherMoyenneAnnuelleDesServices(bool valeur)
{
  ChangerSansNom(*this, cAfficherMoyenneAnnuelleDesServices, FAfficherMoyenneAnnuelleDesServices, valeur,
                 &ParametreBooleen);
}

void TParametresNotation::ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool valeur)
{
  ChangerSansNom(*this, cAfficherMoyenneGeneraleSuiviPluriannuel, FAfficherMoyenneGeneraleSuiviPluriannuel, valeur,
                 &ParametreBooleen);
}

void TParametresNotation::ModifierAfficherAbbreviationNiveauDAcquisition(bool valeur)
{
  ChangerSansNom(*this, cAfficherAbbreviationNiveauDAcquisition, FAfficherAbbreviationNiveauDAcquisition, valeur,
                 &ParametreBooleen);
}

uint32_t TParametresNotation::TailleMaxAppreciation(TypeGenreAppreciation genre) const
{
  const auto i = std::size_t(genre);
  return i < FTailleMaxAppreciation.size() ? FTailleMaxAppreciation[i] : 0;
}

void TParametresNotation::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case cGenreSorvandelParDefaut:
    ModifierGenreSorvandelParDefaut(TypeGenreSorvandel(m.Cardinal({}, 0, NombreValeurs<TypeGenreSorvandel> - 1)));
    break;
  case cEcartSorvandelHaut: ModifierEcartSorvandelHaut(m.Cardinal({})); break;
  case cEcartSorvandelBas: ModifierEcartSorvandelBas(m.Cardinal({})); break;
  case cAfficherMoyenneGenerale: ModifierAfficherMoyenneGenerale(m.Booleen({})); break;
  case cResultatAfficherRegroupement: ModifierResultatAfficherRegroupement(m.Booleen({})); break;
  case cNotationParDefaut: {
    // The high bit of the byte travels with the kind; the low seven bits name it.
    const uint32_t v = m.Cardinal({}, 0, 0xFF);
    if ((v & 0x7F) >= uint32_t(NombreValeurs<TypeGenreNotation>)) m.HorsLimites({});
    ModifierNotationParDefaut(TypeGenreNotation(v));
    break;
  }
  case cBaremeServiceNotation: ModifierBaremeServiceNotation(m.Cardinal({})); break;
  case cTaillesMaxAppreciation: {
    TypeTaillesMaxAppreciation valeurs = FTailleMaxAppreciation;
    for (int32_t i = 0; i < 7; ++i) m.TryCardinal(NomAppreciation(i), valeurs[std::size_t(i)]);
    ModifierTaillesMaxAppreciation(valeurs);
    break;
  }
  case cAfficherMoyenneAnnuelleDesServices: ModifierAfficherMoyenneAnnuelleDesServices(m.Booleen({})); break;
  case cAfficherMoyenneGeneraleSuiviPluriannuel: ModifierAfficherMoyenneGeneraleSuiviPluriannuel(m.Booleen({})); break;
  case cAfficherAbbreviationNiveauDAcquisition: ModifierAfficherAbbreviationNiveauDAcquisition(m.Booleen({})); break;
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
