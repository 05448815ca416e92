#pragma once
// The single-workstation settings: local state of the base rather than published settings. Only the two password
// blocks travel (as their scrambled form in hexadecimal); a received change applies nothing.
#include "core/serial/Description.h"
#include "core/xi/Publication.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include <array>
#include <cstdint>

namespace kol {

// 24 bytes in the stored form: eight flags, a byte, two Integers and a last flag.
struct TypeOptionsMonoposte {
  std::array<bool, 8> Indicateurs{};
  uint8_t Octet = 0;
  int32_t Entier1 = 0;
  int32_t Entier2 = 0;
  bool IndicateurFinal = false;
  friend bool operator==(const TypeOptionsMonoposte&, const TypeOptionsMonoposte&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeOptionsMonoposte, (Indicateurs)(Octet)(Entier1)(Entier2)(IndicateurFinal))

using TypeFonctionsMonoposte = std::array<bool, 28>;

class TParametresMonoposte : public TParametresBase {
  KOL_CLASSE(TParametresMonoposte, TParametresBase)
  TParametresMonoposte();

  // Nothing is sent.
  void InitialiserValeursParDefaut() override;
  // Properties 0 and 1 (the passwords) are received and left aside: each workstation keeps its own. Any other number
  // raises EModificationParametresIncorrecte.
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  bool IndicateurMonoposte() const { return FIndicateurMonoposte; }
  void SetIndicateurMonoposte(bool valeur) { FIndicateurMonoposte = valeur; }
  uint32_t ValeurMonoposte() const { return FValeurMonoposte; }
  void SetValeurMonoposte(uint32_t valeur) { FValeurMonoposte = valeur; }

  // Number 1 or 2; nullptr for any other.
  const TypeMotDePasseCrypte* MotDePasse(int32_t numero) const;
  // Number 1 sends property 0, number 2 property 1: one unnamed string, the block in hexadecimal. Any other number,
  // or the stored bytes, do nothing.
  void ModifierMotDePasse(const TypeMotDePasseCrypte& bloc, int32_t numero);

  // Position 0 or 1 (OptionsMonoposte3 has no writer); nullptr for any other.
  const TypeOptionsMonoposte* OptionsMonoposte(int32_t position) const;
  const TypeOptionsMonoposte& OptionsMonoposte3() const { return FOptions[2]; }
  const TypeFonctionsMonoposte* FonctionsMonoposte(int32_t position) const;
  // Position 0 or 1: stored after the notice before a change, never sent. Any other position does nothing.
  void ModifierOptionsMonoposte(int32_t position, const TypeOptionsMonoposte& options);
  void ModifierFonctionsMonoposte(int32_t position, const TypeFonctionsMonoposte& fonctions);

private:
  bool FIndicateurMonoposte = false;
  std::array<TypeMotDePasseCrypte, 2> FMotsDePasse;
  std::array<TypeOptionsMonoposte, 3> FOptions;
  std::array<TypeFonctionsMonoposte, 2> FFonctions{};
  uint32_t FValeurMonoposte = 0;
};

} // namespace kol
