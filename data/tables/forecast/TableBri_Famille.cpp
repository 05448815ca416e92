#include "data/tables/forecast/TableBri_Famille.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeFamille)

TXiFamille::TXiFamille()
{
  TriNom = DeclarerIndex(true, {"Nom"});
}

uint32_t TXiFamille::NumeroParNom(const QString& ANom)
{
  TypeFamille clef;
  clef.Nom = ANom;
  return TriNom->Chercher(clef, 1);
}

TypeGenresFamille TXiFamille::GenresDeLaFamille(uint32_t ANumero) const
{
  const TypeFamille* f = EnregistrementType(ANumero);
  return f ? f->GenresFamille : TypeGenresFamille{TypeGenreFamille::FAM_Aucun};
}

bool TXiFamille::FamilleAppliqueeAuGenre(uint32_t ANumero, TypeGenreFamille AGenre) const
{
  const TypeFamille* f = EnregistrementType(ANumero);
  return f && f->GenresFamille.Contient(AGenre);
}

std::vector<uint32_t> TXiFamille::FamillesDuGenre(TypeGenreFamille AGenre) const
{
  std::vector<uint32_t> r;
  TypeParcoursIndex parcours;
  InitialiserParcoursIndex(parcours, TriNom);
  while (AvancerParcoursIndex(parcours))
    if (FamilleAppliqueeAuGenre(parcours.Numero, AGenre)) r.push_back(parcours.Numero);
  return r;
}

} // namespace kol
