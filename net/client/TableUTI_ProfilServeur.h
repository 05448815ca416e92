#pragma once
// The server profiles of the users base: each one a base that the server serves on a TCP port of its own.
#include "core/object/DateTime.h"
#include "core/xi/XiClientServeur.h"
#include <array>

namespace kol {

struct TypeProfilServeur {
  uint32_t Ident = 0;
  QString Nom;
  QString PortTcpEcoute;
  QString BaseAssociee;
  QString PosteHote;
  std::array<uint8_t, 16> AdresseHote{}; // an IPv4 socket address
  bool Charge = false;
  bool EnService = false;
  bool Iconifier = false;
  bool DemarrerEnService = false;
  TDateTime HeureActivation; // as the server reports it
  bool Synchronise = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeProfilServeur,
    (Ident)(Nom)(PortTcpEcoute)(BaseAssociee)(PosteHote)(AdresseHote)(Charge)(EnService)(Iconifier)(DemarrerEnService)(HeureActivation)(Synchronise))

class TXiProfilServeur : public TXiClientServeur<TypeProfilServeur> {
  KOL_CLASSE(TXiProfilServeur, TXiClientServeur_)
public:
  // The profile whose ident the server gave, none when the table has no such profile.
  const TypeProfilServeur* ProfilParIdent(uint32_t AIdent) const;
};

} // namespace kol
