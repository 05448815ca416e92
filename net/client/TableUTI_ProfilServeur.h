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
  TXiProfilServeur();

  // Not in service, not minimised, synchronised.
  void InitialiserEnregistrementType(TypeProfilServeur& AEnregistrement) override;

  // The profile whose ident the server gave, none when the table has no such profile.
  const TypeProfilServeur* ProfilParIdent(uint32_t AIdent) const;

  // The built-in profile, 0 when none.
  uint32_t NumeroProfilInitial() const { return FNumeroProfilInitial; }
  void FixerProfilInitial(uint32_t ANumero) { FNumeroProfilInitial = ANumero; }
  bool ModeMonoProfil() const { return FModeMonoProfil; }
  void FixerModeMonoProfil(bool AValeur) { FModeMonoProfil = AValeur; }
  // The profile of that name, 0 when none.
  uint32_t NumeroParNom(const QString& ANom) const;

  void Vider() override;
  std::unique_ptr<TEtatXi> CreerEtat() const override;
  // The built-in profile is taken from the other table only in single-profile mode.
  void CopierEtat(const TEtatXi& ASource) override;

  void MarquerNonSynchronises();
  void SynchroniserDepuis(const TXiProfilServeur& ASource);
  void SupprimerNonSynchronises();

  TIndexComparaison<TypeProfilServeur>* TriNom;
  TIndexComparaison<TypeProfilServeur>* TriPortTcpEcoute;
  TIndexComparaison<TypeProfilServeur>* TriEnServiceCharge;

private:
  uint32_t FNumeroProfilInitial = 0;
  bool FModeMonoProfil = false;
};

} // namespace kol
