#include "data/values/Type_GenreEspace.h"

namespace kol {

const TInfoType* TraitsInfoType<TypeDomaineJours>::Info()
{
  static_assert(sizeof(TypeDomaineJours) == 4);
  return InfoTypeFeuille<TypeDomaineJours>(TGenreType::tkSet, "TypeDomaineJours", 4, 4, [](TInfoType& t) {
    t.Element = InfoTypeDe<uint8_t>();
    t.Min = 1;
    t.Max = 31;
  });
}

TypeDomaineJours TypeTableauFixeDeDomaineJour::Valeur(int32_t AMois) const
{
  return AMois >= 0 && AMois < 12 ? FValeurs[size_t(AMois)] : TypeDomaineJours{};
}

void TypeTableauFixeDeDomaineJour::AffecterValeur(int32_t AMois, TypeDomaineJours AJours)
{
  if (AMois >= 0 && AMois < 12) FValeurs[size_t(AMois)] = AJours;
}

bool TypeTableauFixeDeDomaineJour::ContientJour(int32_t AMois, int32_t AJour) const
{
  return AMois >= 1 && AMois <= 12 && AJour >= 1 && AJour <= 31 && (FValeurs[size_t(AMois - 1)].FBits >> AJour) & 1u;
}

void TypeTableauFixeDeDomaineJour::AjouterJour(int32_t AMois, int32_t AJour)
{
  if (AMois >= 1 && AMois <= 12 && AJour >= 1 && AJour <= 31) FValeurs[size_t(AMois - 1)].FBits |= 1u << AJour;
}

TypeListeEspaces TTypeGenreEspace::GetListeEspaces(bool AAvecEspaceMobile, bool AAvecEspaceCommun)
{
  using enum TypeGenreEspace;
  TypeListeEspaces l{Espace_Professeur, Espace_Parent,   Espace_Eleve,
                     Espace_Entreprise, Espace_Academie, Espace_Etablissement};
  if (AAvecEspaceMobile) l = l + TypeListeEspaces{Mobile_Eleve, Mobile_Parent, Mobile_Professeur};
  if (AAvecEspaceCommun) l.Inclure(Espace_Commun);
  return l;
}

TypeGenreInternetPublic TTypeGenreEspace::GetPublicDEspace(TypeGenreEspace AGenreEspace)
{
  using enum TypeGenreEspace;
  using enum TypeGenreInternetPublic;
  switch (AGenreEspace) {
  case Espace_Professeur: return InternetPublic_Professeur;
  case Espace_Eleve: return InternetPublic_Eleve;
  case Espace_Entreprise: return InternetPublic_MaitreDeStage;
  case Espace_Academie: return InternetPublic_Inspecteur;
  case Espace_Etablissement: return InternetPublic_Personnel;
  default: return InternetPublic_Parent;
  }
}

TypeGenreEspace TTypeGenreEspace::EspaceToEspaceMobile(TypeGenreEspace AGenreEspace)
{
  using enum TypeGenreEspace;
  switch (AGenreEspace) {
  case Espace_Professeur: return Mobile_Professeur;
  case Espace_Parent: return Mobile_Parent;
  case Espace_Eleve: return Mobile_Eleve;
  default: return AGenreEspace;
  }
}

} // namespace kol
