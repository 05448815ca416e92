#include "data/tables/publishing/TableBri_InternetRelationActualitePublic.h"
#include "core/object/Sources.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/publishing/TableBri_InternetInfosDiverses.h"
#include <cmath>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInternetRelationActualitePublic)

TXiInternetRelationActualitePublic_Base::TXiInternetRelationActualitePublic_Base(TXiClientServeur_*, TXiClientServeur_*,
                                                                                 TXiClientServeur_*, TXiClientServeur_*,
                                                                                 TXiClientServeur_*, TXiClientServeur_*,
                                                                                 TXiClientServeur_*, TXiClientServeur_*,
                                                                                 TXiInternetInfosDiverses* AActualites)
    : FActualites(AActualites)
{
  TriActualiteGenreNumero = DeclarerIndex(true, {"NumeroInternetActualite", "GenrePublic", "NumeroPublic"});
  TriGenreNumeroActualite = DeclarerIndex(false, {"GenrePublic", "NumeroPublic", "NumeroInternetActualite"});
  TriGenre = DeclarerIndex(false, {"GenrePublic"});
  TriActualite = DeclarerIndex(false, {"NumeroInternetActualite"});
}

void TXiInternetRelationActualitePublic_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroInternetActualite", FActualites, false);
  DeclarerReferenceParGenre<TypeGenreInternetPublic>(false, false, "GenrePublic", "NumeroPublic");
}

uint32_t TXiInternetRelationActualitePublic::NumeroRelation(uint32_t ANumeroActualite,
                                                            TypeGenreInternetPublic AGenrePublic,
                                                            uint32_t ANumeroPublic) const
{
  TypeInternetRelationActualitePublic clef;
  clef.NumeroInternetActualite = ANumeroActualite;
  clef.GenrePublic = AGenrePublic;
  clef.NumeroPublic = ANumeroPublic;
  return TriActualiteGenreNumero->Chercher(clef);
}

std::vector<uint32_t> TXiInternetRelationActualitePublic::RelationsDuPublic(uint32_t ANumeroPublic,
                                                                            TypeGenreInternetPublic AGenrePublic) const
{
  TypeInternetRelationActualitePublic clef;
  clef.GenrePublic = AGenrePublic;
  clef.NumeroPublic = ANumeroPublic;
  return TriGenreNumeroActualite->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiInternetRelationActualitePublic::RelationsDeLActualite(uint32_t ANumeroActualite) const
{
  return ListeNumerosChamp(TriActualite, &TypeInternetRelationActualitePublic::NumeroInternetActualite,
                           ANumeroActualite);
}

std::vector<uint32_t>
TXiInternetRelationActualitePublic::RelationsDeLActualiteParGenre(uint32_t ANumeroActualite,
                                                                  TypeGenreInternetPublic AGenrePublic) const
{
  TypeInternetRelationActualitePublic clef;
  clef.NumeroInternetActualite = ANumeroActualite;
  clef.GenrePublic = AGenrePublic;
  return TriActualiteGenreNumero->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiInternetRelationActualitePublic::RelationsDuGenre(TypeGenreInternetPublic AGenrePublic) const
{
  return ListeNumerosChamp(TriGenre, &TypeInternetRelationActualitePublic::GenrePublic, AGenrePublic);
}

std::vector<uint32_t> TXiInternetRelationActualitePublic::ActualitesDuPublic(uint32_t ANumeroPublic,
                                                                             TypeGenreInternetPublic AGenrePublic) const
{
  std::vector<uint32_t> actualites;
  for (uint32_t n : RelationsDuPublic(ANumeroPublic, AGenrePublic))
    actualites.push_back(EnregistrementType(n)->NumeroInternetActualite);
  return actualites;
}

std::vector<uint32_t>
TXiInternetRelationActualitePublic::PublicsDeLActualite(uint32_t ANumeroActualite,
                                                        TypeGenreInternetPublic AGenrePublic) const
{
  std::vector<uint32_t> publics;
  for (uint32_t n : RelationsDeLActualiteParGenre(ANumeroActualite, AGenrePublic))
    publics.push_back(EnregistrementType(n)->NumeroPublic);
  return publics;
}

std::vector<uint32_t> TXiInternetRelationActualitePublic::ActualitesPublieesDuPublic(
    uint32_t ANumeroPublic, TypeGenreInternetPublic AGenrePublic, bool AEnCoursSeulement) const
{
  const double aujourdhui = std::trunc(Maintenant().Valeur);
  std::vector<uint32_t> actualites;
  for (uint32_t a : ActualitesDuPublic(ANumeroPublic, AGenrePublic)) {
    const TypeInternetInfosDiverses* i = FActualites->EnregistrementType(a);
    if (!i || !i->InfoPubliee) continue;
    if (AEnCoursSeulement &&
        (aujourdhui > i->DateDePublicationFin.Valeur || aujourdhui < i->DateDePublicationDebut.Valeur))
      continue;
    actualites.push_back(a);
  }
  return actualites;
}

} // namespace kol
