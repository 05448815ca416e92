#pragma once
// The test script of the stand-in server: one misbehaviour per line, to see how a client copes with a faulty peer.
//   <misbehaviour> [value] [apres <order code in hexadecimal>]
// A misbehaviour with "apres" waits until the server has received that order; the others are armed at once. Each
// one is used once by the first frame or answer it concerns, except "retard", which holds for every later frame.
// Blank lines and lines starting with '#' are skipped.
//   retard <ms>                    every frame waits that long before it goes
//   fermer                         the connection is closed instead of the next frame
//   autre-classe                   the next network-order answer names another class
//   version <n>, format <n>        the next frame's version or format byte
//   longueur-excessive             the next frame announces 0C800001 hex bytes
//   zlib-casse                     the next frame's compressed order is damaged
//   cle-fausse                     the next enciphered frame is enciphered under another key
//   clair                          the next frame goes plain on an enciphered channel
//   authentification-indechiffrable  the next accepted authentication answer carries an envelope no key opens
//   identification-courte <n>      the next identification answer is cut to n bytes
//   taille-hors-bornes             the next order the server sends gets one byte more than its size
//   resultat-login <n>             the next login answer carries that result (and no granted status)
//   flux-annonce <n>               the next stream asked for holds n bytes of a fixed pattern, whatever was asked
//   flux-court <n>                 the next piece of a stream sent lacks its last n bytes
//   flux-long <n>                  the next piece of a stream sent carries n bytes more than asked
//   flux-bloque                    the next piece command (either way) is never answered
//   deconnexion <cause>            the client whose order arms it is sent that disconnection cause (MDA_*), then
//                                  its connection is closed
//   empreinte-corrompue            the next published base sent as the blocks that changed has its last byte spoilt
//   base-utilisateurs-ancienne     the next users base fetched goes in the older layout
//   base-utilisateurs-format <n>   the next users base fetched carries format n in place of its own
#include "core/object/Ressources.h"
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace kol::serveur {

KOL_RS_DECLARER(ScriptServeur_RS_LigneIncorrecte_DS);
KOL_RS_DECLARER(ScriptServeur_RS_FichierIllisible_S);

enum class TypeMalfacon : uint8_t {
  Retard,
  Fermer,
  AutreClasse,
  Version,
  Format,
  LongueurExcessive,
  ZlibCasse,
  CleFausse,
  Clair,
  AuthentificationIndechiffrable,
  IdentificationCourte,
  TailleHorsBornes,
  ResultatLogin,
  FluxAnnonce,
  FluxCourt,
  FluxLong,
  FluxBloque,
  Deconnexion,
  EmpreinteCorrompue,
  BaseUtilisateursAncienne,
  BaseUtilisateursFormat,
};

struct TMalfacon {
  TypeMalfacon Genre = TypeMalfacon::Retard;
  uint32_t Valeur = 0;
  uint32_t Apres = 0; // order code awaited, when AvecApres
  bool AvecApres = false;
  bool Arme = true;
};

class TScriptServeur {
public:
  // Raises Exception with the line number on a line that is not understood.
  static TScriptServeur DepuisTexte(const QString& texte);
  static TScriptServeur DepuisFichier(const QString& chemin);

  void Ajouter(const TMalfacon& m) { FMalfacons.push_back(m); }
  // Arms what waited for this order.
  void OrdreRecu(uint32_t aCode);
  // The first armed misbehaviour of that kind, used up unless it is a delay.
  std::optional<TMalfacon> Prendre(TypeMalfacon aGenre);
  bool Vide() const { return FMalfacons.empty(); }
  const std::vector<TMalfacon>& Malfacons() const { return FMalfacons; }

private:
  std::vector<TMalfacon> FMalfacons;
};

} // namespace kol::serveur
