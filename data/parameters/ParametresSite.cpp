#include "data/parameters/ParametresSite.h"
#include "data/parameters/ModificationParametres.h"

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  ProprieteActivationSites = 0,
  ProprietePauseActive = 1,
  ProprietePositionPause = 2,
  ProprieteMaximumTransitions = 3,
};

const QString PAU = QStringLiteral("PAU");
const QString ACT = QStringLiteral("ACT");
const QString POS = QStringLiteral("POS");
const QString GRES = QStringLiteral("GRES");
const QString MAX = QStringLiteral("MAX");

} // namespace

TParametresSite::TParametresSite() : TParametresBase(false)
{
  InitialiserValeursParDefaut();
}

void TParametresSite::InitialiserValeursParDefaut()
{
  InitialiserSelonPlaces(0);
}

void TParametresSite::InitialiserSelonPlaces(uint32_t AP)
{
  FActivationSites = TypeGenreActivation::Aucune;
  FPauseActive.fill(false);
  if (AP < 2)
    FPositionPause = {1, 1, 1};
  else
    FPositionPause = {1, AP / 2, AP - 1};
  FMaximumTransitions.fill(AP >= 2 && AP <= 4 ? AP - 1 : 3);
}

bool TParametresSite::PauseActive(int32_t pause) const
{
  VerifierIndice(*this, "pause", pause, 1, NombrePauses);
  return FPauseActive[std::size_t(pause - 1)];
}

uint32_t TParametresSite::PositionPause(int32_t pause) const
{
  VerifierIndice(*this, "pause", pause, 1, NombrePauses);
  return FPositionPause[std::size_t(pause - 1)];
}

uint32_t TParametresSite::MaximumTransitions(int32_t genre) const
{
  VerifierIndice(*this, "genre", genre, 0, NombreGenresRessource - 1);
  return FMaximumTransitions[std::size_t(genre)];
}

void TParametresSite::ModifierActivationSites(TypeGenreActivation valeur)
{
  if (!Changer(*this, FActivationSites, valeur)) return;
  Envoyer(*this, ProprieteActivationSites, {ParametreCardinal(QString(), uint32_t(valeur))});
}

void TParametresSite::ModifierPauseActive(int32_t pause, bool valeur)
{
  VerifierIndice(*this, "pause", pause, 1, NombrePauses);
  if (!Changer(*this, FPauseActive[std::size_t(pause - 1)], valeur)) return;
  Envoyer(*this, ProprietePauseActive, {ParametreCardinal(PAU, uint32_t(pause)), ParametreBooleen(ACT, valeur)});
}

void TParametresSite::ModifierPositionPause(int32_t pause, uint32_t place)
{
  VerifierIndice(*this, "pause", pause, 1, NombrePauses);
  if (!Changer(*this, FPositionPause[std::size_t(pause - 1)], place)) return;
  Envoyer(*this, ProprietePositionPause, {ParametreCardinal(PAU, uint32_t(pause)), ParametreCardinal(POS, place)});
}

void TParametresSite::ModifierMaximumTransitions(int32_t genre, uint32_t maximum)
{
  VerifierIndice(*this, "genre", genre, 0, NombreGenresRessource - 1);
  if (!Changer(*this, FMaximumTransitions[std::size_t(genre)], maximum)) return;
  Envoyer(*this, ProprieteMaximumTransitions,
          {ParametreCardinal(GRES, uint32_t(genre)), ParametreCardinal(MAX, maximum)});
}

void TParametresSite::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  switch (code) {
  case ProprieteActivationSites:
    ModifierActivationSites(TypeGenreActivation(m.Cardinal({}, 0, NombreValeurs<TypeGenreActivation> - 1)));
    break;
  case ProprietePauseActive:
  case ProprietePositionPause: {
    // a pause the block does not have is left aside before its value is asked for
    const uint32_t pause = m.Cardinal(PAU);
    if (pause < 1 || pause > uint32_t(NombrePauses)) return;
    if (code == ProprietePauseActive)
      ModifierPauseActive(int32_t(pause), m.Booleen(ACT));
    else
      ModifierPositionPause(int32_t(pause), m.Cardinal(POS));
    break;
  }
  case ProprieteMaximumTransitions: {
    const uint32_t genre = m.Cardinal(GRES);
    if (genre >= uint32_t(NombreGenresRessource)) return;
    ModifierMaximumTransitions(int32_t(genre), m.Cardinal(MAX));
    break;
  }
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
