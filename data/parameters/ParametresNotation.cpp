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
  if (!Changer(*this, FGenreSorvandelParDefaut, valeur)) return;
  Envoyer(*this, cGenreSorvandelParDefaut, {ParametreCardinal({}, uint32_t(valeur))});
}

void TParametresNotation::ModifierEcartSorvandelHaut(uint32_t valeur)
{
  if (!Changer(*this, FEcartSorvandelHaut, valeur)) return;
  Envoyer(*this, cEcartSorvandelHaut, {ParametreCardinal({}, valeur)});
}

void TParametresNotation::ModifierEcartSorvandelBas(uint32_t valeur)
{
  if (!Changer(*this, FEcartSorvandelBas, valeur)) return;
  Envoyer(*this, cEcartSorvandelBas, {ParametreCardinal({}, valeur)});
}

void TParametresNotation::ModifierAfficherMoyenneGenerale(bool valeur)
{
  if (!Changer(*this, FAfficherMoyenneGenerale, valeur)) return;
  Envoyer(*this, cAfficherMoyenneGenerale, {ParametreBooleen({}, valeur)});
}

void TParametresNotation::ModifierResultatAfficherRegroupement(bool valeur)
{
  if (!Changer(*this, FResultatAfficherRegroupement, valeur)) return;
  Envoyer(*this, cResultatAfficherRegroupement, {ParametreBooleen({}, valeur)});
}

void TParametresNotation::ModifierNotationParDefaut(TypeGenreNotation valeur)
{
  if (!Changer(*this, FNotationParDefaut, valeur)) return;
  Envoyer(*this, cNotationParDefaut, {ParametreCardinal({}, uint32_t(valeur))});
}

void TParametresNotation::ModifierBaremeServiceNotation(uint32_t valeur)
{
  if (!Changer(*this, FBaremeServiceNotation, valeur)) return;
  Envoyer(*this, cBaremeServiceNotation, {ParametreCardinal({}, valeur)});
}

void TParametresNotation::ModifierTaillesMaxAppreciation(const TypeTaillesMaxAppreciation& valeurs)
{
  TTableauParametres envoyees;
  for (int32_t i = 0; i < 7; ++i)
    if (FTailleMaxAppreciation[std::size_t(i)] != valeurs[std::size_t(i)])
      envoyees.push_back(ParametreCardinal(NomAppreciation(i), valeurs[std::size_t(i)]));
  if (envoyees.empty()) return;
  PreparerModification();
  FTailleMaxAppreciation = valeurs;
  Envoyer(*this, cTaillesMaxAppreciation, envoyees);
}

void TParametresNotation::ModifierAfficherMoyenneAnnuelleDesServices(bool valeur)
{
  if (!Changer(*this, FAfficherMoyenneAnnuelleDesServices, valeur)) return;
  Envoyer(*this, cAfficherMoyenneAnnuelleDesServices, {ParametreBooleen({}, valeur)});
}

void TParametresNotation::ModifierAfficherMoyenneGeneraleSuiviPluriannuel(bool valeur)
{
  if (!Changer(*this, FAfficherMoyenneGeneraleSuiviPluriannuel, valeur)) return;
  Envoyer(*this, cAfficherMoyenneGeneraleSuiviPluriannuel, {ParametreBooleen({}, valeur)});
}

void TParametresNotation::ModifierAfficherAbbreviationNiveauDAcquisition(bool valeur)
{
  if (!Changer(*this, FAfficherAbbreviationNiveauDAcquisition, valeur)) return;
  Envoyer(*this, cAfficherAbbreviationNiveauDAcquisition, {ParametreBooleen({}, valeur)});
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
