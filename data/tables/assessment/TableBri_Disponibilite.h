#pragma once
// Availabilities of a teacher, a class, a room or a course over a range of places and some weeks, with the small
// routines that pack a place value and its flags into one code for the availability computations.
#include "core/serial/Domaine.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreArticleDispo.h"
#include <vector>

namespace kol {

class TXiClasse;
class TXiCours;
class TXiProfesseur;
class TXiSalle;

KOL_ENUMERATION(TypeGenreDisponibilite, uint8_t,
                (GD_Voeu)(GD_IndisponibiliteSouple)(GD_IndisponibiliteDure)(GD_Priorite1)(GD_Priorite2))

struct TypeDisponibilite {
  uint32_t Ident = 0;
  TypeGenreArticleDispo GenreArticle = TypeGenreArticleDispo::GA_Professeur;
  uint32_t NumeroArticle = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  TypeGenreDisponibilite GenreDisponibilite = TypeGenreDisponibilite::GD_Voeu;
  TypeDomaine DomaineDisponibilite;
};
KOL_DECRIRE_ENREGISTREMENT(TypeDisponibilite, (Ident)(GenreArticle)(NumeroArticle)(PlaceDebut)(PlaceFin)(
                                                  GenreDisponibilite)(DomaineDisponibilite))
KOL_TABLE_BRI_EXTERNE(TypeDisponibilite)

class TXiDisponibilite_Base : public TXiBri<TypeDisponibilite> {
  KOL_CLASSE(TXiDisponibilite_Base, TXiClientServeur_)
  // The tables are those the base associates with the article kinds; references go through the associations.
  TXiDisponibilite_Base(TXiClasse*, TXiSalle*, TXiProfesseur*, TXiCours*);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeDisponibilite>* TriArticleGenre;
};

class TXiDisponibilite : public TXiDisponibilite_Base {
  KOL_CLASSE(TXiDisponibilite, TXiDisponibilite_Base)
  using TXiDisponibilite_Base::TXiDisponibilite_Base;

  // In index order: by kind of availability, then number.
  std::vector<uint32_t> DisponibilitesDeLArticle(uint32_t AArticle, TypeGenreArticleDispo AGenre) const;
  // Those whose weeks meet the domain.
  std::vector<uint32_t> DisponibilitesDeLArticleSurDomaine(uint32_t AArticle, TypeGenreArticleDispo AGenre,
                                                           const TypeDomaine& ADomaine) const;
  std::vector<uint32_t> DisponibilitesDuGenreSurDomaine(uint32_t AArticle, TypeGenreArticleDispo AGenre,
                                                        TypeGenreDisponibilite AGenreDisponibilite,
                                                        const TypeDomaine& ADomaine) const;
};

// A place code: a value (place or count) in bits 0 to 23, flags in bits 24 to 30, bit 28 the extra flag.
namespace codeplacecompose {

constexpr uint32_t cMasqueValeur = 0x00FFFFFF;
constexpr uint32_t cMasqueDrapeaux = 0x7F000000;
constexpr uint32_t cDrapeauSupplementaire = 0x10000000;

constexpr uint32_t Composer(uint32_t AValeur, uint32_t ADrapeaux, bool ASupplementaire)
{
  return AValeur | ADrapeaux | (ASupplementaire ? cDrapeauSupplementaire : 0);
}
// Returns the extra flag.
constexpr bool Decomposer(uint32_t ACode, uint32_t& AValeur, uint32_t& ADrapeaux)
{
  AValeur = ACode & cMasqueValeur;
  ADrapeaux = ACode & cMasqueDrapeaux;
  return (ACode & cDrapeauSupplementaire) != 0;
}
constexpr void Separer(uint32_t ACode, uint32_t& AValeur, uint32_t& ADrapeaux)
{
  AValeur = ACode & cMasqueValeur;
  ADrapeaux = ACode & cMasqueDrapeaux;
}
constexpr uint32_t Joindre(uint32_t AValeur, uint32_t ADrapeaux) { return AValeur | ADrapeaux; }
// The flags stay, the old value goes.
constexpr void FixerValeur(uint32_t& ACode, uint32_t AValeur) { ACode = AValeur | (ACode & cMasqueDrapeaux); }
constexpr void Compter(uint32_t& ACompteur) { ++ACompteur; }

} // namespace codeplacecompose

} // namespace kol
