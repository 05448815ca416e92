#pragma once
// The web spaces and the audiences of published content, shared by the web publication tables; and the days of
// connection of a user, one set of days per month.
#include "core/serial/Description.h"
#include "core/serial/Domaine.h"
#include <array>

namespace kol {

// clang-format off
KOL_ENUMERATION(TypeGenreEspace, uint8_t,
    (Espace_Commun)(Espace_Professeur)(Espace_Parent)(Espace_Eleve)(Espace_Entreprise)(Espace_Academie)
    (Mobile_Eleve)(Mobile_Parent)(Mobile_Professeur)(Mobile_Commun)(Administration_Inutilise)
    (Administration_Serveur)(Administration_ServeurHttp)(Espace_Etablissement))
KOL_ENUMERATION(TypeGenreInternetPublic, uint8_t,
    (InternetPublic_Classe)(InternetPublic_Groupe)(InternetPublic_Professeur)(InternetPublic_Parent)
    (InternetPublic_Eleve)(InternetPublic_MaitreDeStage)(InternetPublic_Inspecteur)(InternetPublic_Personnel))
// clang-format on
using TypeListeEspaces = TEnsemble<TypeGenreEspace>;
using TypeListeInternetPublics = TEnsemble<TypeGenreInternetPublic>;

// A record field of this type is a set of days 1..31, four bytes.
KOL_INFO_TYPE_DECLARER(TypeDomaineJours)

// The days of each month (index 0 to 11) on which something happened.
struct TypeTableauFixeDeDomaineJour {
  std::array<TypeDomaineJours, 12> FValeurs{};

  // The empty set outside 0..11.
  TypeDomaineJours Valeur(int32_t AMois) const;
  // Ignored outside 0..11.
  void AffecterValeur(int32_t AMois, TypeDomaineJours AJours);
  void Vider() { FValeurs = {}; }
  // Month 1 to 12, day 1 to 31; False (or nothing added) outside.
  bool ContientJour(int32_t AMois, int32_t AJour) const;
  void AjouterJour(int32_t AMois, int32_t AJour);
};
KOL_DECRIRE_ENREGISTREMENT(TypeTableauFixeDeDomaineJour, (FValeurs))

class TTypeGenreEspace {
public:
  TTypeGenreEspace() = delete;
  // The six spaces published, the three mobile ones and the common one when asked.
  static TypeListeEspaces GetListeEspaces(bool AAvecEspaceMobile, bool AAvecEspaceCommun);
  static TypeGenreInternetPublic GetPublicDEspace(TypeGenreEspace AGenreEspace);
  static TypeGenreEspace EspaceToEspaceMobile(TypeGenreEspace AGenreEspace);
  static bool EstUnEspaceVS(TypeGenreEspace AGenreEspace) { return AGenreEspace == TypeGenreEspace::Espace_Academie; }
};

} // namespace kol
