#pragma once
// What a teacher may do in the sibling off-line marks product, and what a principal teacher may do besides (a part
// of the client's teacher mode too). Packed records: every right is one byte.
#include "core/serial/Description.h"

namespace kol {

struct TypeAutorisationProfPrincipal {
  bool SaisieAppGenerale = false;
  bool ModifAppAutresProfs = false;
  bool ModifPhotoEleve = false;
  bool ImpressionBulletin = false;
  bool SaisieOrientation = false;
  bool ModifierMaquetteReleve = false;
  bool AccesModeConseilDeClasse = false;
  friend bool operator==(const TypeAutorisationProfPrincipal&, const TypeAutorisationProfPrincipal&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(
    TypeAutorisationProfPrincipal,
    (SaisieAppGenerale)(ModifAppAutresProfs)(ModifPhotoEleve)(ImpressionBulletin)(SaisieOrientation)(ModifierMaquetteReleve)(AccesModeConseilDeClasse))

struct TypeAutorisationMarvik {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesOrientation = false;
  bool AccesHistorique = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  bool SaisirNiveauA2 = false;
  bool SaisirB2i = false;
  TypeAutorisationProfPrincipal AutProfPrincipal;
  friend bool operator==(const TypeAutorisationMarvik&, const TypeAutorisationMarvik&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(
    TypeAutorisationMarvik,
    (SaisieNotes)(CreationSousService)(AccesOrientation)(AccesHistorique)(AccesAssistantSaisie)(AccesCorrecteurOrthographique)(SaisirNiveauA2)(SaisirB2i)(AutProfPrincipal))

// The older versions kept the same fifteen bytes under their own names.
using TypeNetAutorisationMarvikZRTAvant20 = TypeAutorisationMarvik;
using TypeNetAutorisationMarvikKOLAvant12 = TypeAutorisationMarvik;
using TypeNetAutorisationMarvikKOLAvant11 = TypeAutorisationMarvik;

void ConvertirAutorisationMarvik(const TypeNetAutorisationMarvikZRTAvant20& ASource, TypeAutorisationMarvik& ADest);

} // namespace kol
