#include "data/tables/publishing/TableBri_InternetRelationEvenementPublic.h"
#include "core/values/EnsembleCardinal.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/publishing/TableBri_InternetEvenement.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInternetRelationEvenementPublic)

TXiInternetRelationEvenementPublic_Base::TXiInternetRelationEvenementPublic_Base(TXiClientServeur_*, TXiClientServeur_*,
                                                                                 TXiClientServeur_*, TXiClientServeur_*,
                                                                                 TXiClientServeur_*,
                                                                                 TXiInternetEvenement* AEvenements)
    : FEvenements(AEvenements)
{
  TriEvenementGenreNumero = DeclarerIndex(true, {"NumeroInternetEvenement", "GenrePublic", "NumeroPublic"});
  TriGenreNumeroEvenement = DeclarerIndex(false, {"GenrePublic", "NumeroPublic", "NumeroInternetEvenement"});
}

void TXiInternetRelationEvenementPublic_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroInternetEvenement", FEvenements, false);
  DeclarerReferenceParGenre<TypeGenreInternetPublic>(false, false, "GenrePublic", "NumeroPublic");
}

uint32_t TXiInternetRelationEvenementPublic::NumeroRelation(uint32_t ANumeroEvenement,
                                                            TypeGenreInternetPublic AGenrePublic,
                                                            uint32_t ANumeroPublic) const
{
  TypeInternetRelationEvenementPublic clef;
  clef.NumeroInternetEvenement = ANumeroEvenement;
  clef.GenrePublic = AGenrePublic;
  clef.NumeroPublic = ANumeroPublic;
  return TriEvenementGenreNumero->Chercher(clef);
}

std::vector<uint32_t> TXiInternetRelationEvenementPublic::RelationsDuPublic(uint32_t ANumeroPublic,
                                                                            TypeGenreInternetPublic AGenrePublic) const
{
  TypeInternetRelationEvenementPublic clef;
  clef.GenrePublic = AGenrePublic;
  clef.NumeroPublic = ANumeroPublic;
  return TriGenreNumeroEvenement->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiInternetRelationEvenementPublic::RelationsDeLEvenement(uint32_t ANumeroEvenement) const
{
  return ListeNumerosChamp(TriEvenementGenreNumero, &TypeInternetRelationEvenementPublic::NumeroInternetEvenement,
                           ANumeroEvenement);
}

std::vector<uint32_t>
TXiInternetRelationEvenementPublic::RelationsDeLEvenementParGenre(uint32_t ANumeroEvenement,
                                                                  TypeGenreInternetPublic AGenrePublic) const
{
  TypeInternetRelationEvenementPublic clef;
  clef.NumeroInternetEvenement = ANumeroEvenement;
  clef.GenrePublic = AGenrePublic;
  return TriEvenementGenreNumero->ListeNumerosCle(clef, 2);
}

uint32_t
TXiInternetRelationEvenementPublic::NombreRelationsDeLEvenementParGenre(uint32_t ANumeroEvenement,
                                                                        TypeGenreInternetPublic AGenrePublic) const
{
  return uint32_t(RelationsDeLEvenementParGenre(ANumeroEvenement, AGenrePublic).size());
}

std::vector<uint32_t> TXiInternetRelationEvenementPublic::EvenementsDuPublic(uint32_t ANumeroPublic,
                                                                             TypeGenreInternetPublic AGenrePublic) const
{
  std::vector<uint32_t> evenements;
  for (uint32_t n : RelationsDuPublic(ANumeroPublic, AGenrePublic))
    evenements.push_back(EnregistrementType(n)->NumeroInternetEvenement);
  return evenements;
}

uint32_t TXiInternetRelationEvenementPublic::NumeroPublicDeLaRelation(uint32_t ANumeroRelation) const
{
  const TypeInternetRelationEvenementPublic* r = EnregistrementType(ANumeroRelation);
  return r ? r->NumeroPublic : 0;
}

std::vector<uint32_t> TXiInternetRelationEvenementPublic::ClassesDeLEvenement(uint32_t ANumeroEvenement) const
{
  TypeEnsembleCardinal classes;
  for (uint32_t n : RelationsDeLEvenementParGenre(ANumeroEvenement, TypeGenreInternetPublic::InternetPublic_Classe))
    classes.Ajouter(EnregistrementType(n)->NumeroPublic);
  return std::vector<uint32_t>(classes.begin(), classes.end());
}

} // namespace kol
