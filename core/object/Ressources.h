#pragma once
// User messages: each is declared once with its unit-qualified name and French text and loaded by
// ChargerChaineRessource. Its identifier is a hash of the name, so it is the same in every build.
#include <QString>
#include <cstdint>

namespace kol {

constexpr uint32_t IdentifiantRessource(const char* nom)
{
  uint32_t h = 2166136261u;
  for (; *nom; ++nom) h = (h ^ uint8_t(*nom)) * 16777619u;
  return h;
}

struct TChaineRessource {
  uint32_t Identifiant;
  const char* Nom;
  const char16_t* Texte; // French, as the system ships it
};

// The text of a message in the current language.
QString ChargerChaineRessource(const TChaineRessource& rs);

// Replaceable source of translated texts (the translation dictionary installs one); nullptr restores French.
using TSourceTraductions = bool (*)(const TChaineRessource& rs, QString& texte);
void DefinirSourceTraductions(TSourceTraductions source);

} // namespace kol

// In a header: KOL_RS_DECLARER(Unite_RS_Nom); in the unit's .cpp: KOL_RS(Unite_RS_Nom, u"Texte français").
#define KOL_RS_DECLARER(Nom) extern const ::kol::TChaineRessource Nom
// Every message leaves its address in one section of the program, from which its resource-string list is generated.
#define KOL_RS(Nom, Texte)                                                                                             \
  extern const ::kol::TChaineRessource Nom;                                                                            \
  __attribute__((section("kol_chaines"), used)) static const ::kol::TChaineRessource* const kol_rs_##Nom = &Nom;       \
  const ::kol::TChaineRessource Nom                                                                                    \
  {                                                                                                                    \
    ::kol::IdentifiantRessource(#Nom), #Nom, Texte                                                                     \
  }
