#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/TableBri_GenreEtablissement.h"
#include "data/tables/TableBri_Zone.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeEtablissement)

namespace {

TypeModeIndexation DeclarationIndexRNE(const void*, const void* AEnregistrement)
{
  return static_cast<const TypeEtablissement*>(AEnregistrement)->NumeroRNE.isEmpty() ? TypeModeIndexation::modeNonUnique
                                                                                     : TypeModeIndexation::modeUnique;
}

} // namespace

TXiEtablissement_Base::TXiEtablissement_Base(TXiCoordonnees* ACoordonnees, TXiZone* AZones,
                                             TXiGenreEtablissement* AGenres)
    : FCoordonnees(ACoordonnees), FZones(AZones), FGenres(AGenres)
{
  TriRNE = DeclarerIndexFiltre({"NumeroRNE"}, TFiltreIndex{&DeclarationIndexRNE, nullptr}, nullptr);
  TriNom = DeclarerIndex(false, {"Nom"});
  TriCoordonnees = DeclarerIndex(false, {"NumeroCoordonnees"});
  TriGenre = DeclarerIndex(false, {"NumeroGenreEtablissement"});
  TriZone = DeclarerIndex(false, {"NumeroZone"});
}

void TXiEtablissement_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference("NumeroGenreEtablissement", FGenres, true);
  DeclarerReference("NumeroZone", FZones, true);
}

uint32_t TXiEtablissement::NumeroParRNE(const QString& ARNE) const
{
  if (ARNE.isEmpty()) return 0;
  TypeEtablissement clef;
  clef.NumeroRNE = ARNE;
  return TriRNE->Chercher(clef, 1);
}

std::vector<uint32_t> TXiEtablissement::EtablissementsParNom(const QString& ANom) const
{
  TypeEtablissement clef;
  clef.Nom = ANom;
  return TriNom->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiEtablissement::EtablissementsDesCoordonnees(uint32_t ACoordonnees) const
{
  TypeEtablissement clef;
  clef.NumeroCoordonnees = ACoordonnees;
  return TriCoordonnees->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiEtablissement::EtablissementsDuGenre(uint32_t AGenre) const
{
  TypeEtablissement clef;
  clef.NumeroGenreEtablissement = AGenre;
  return TriGenre->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiEtablissement::EtablissementsDeLaZone(uint32_t AZone) const
{
  TypeEtablissement clef;
  clef.NumeroZone = AZone;
  return TriZone->ListeNumerosCle(clef, 1);
}

} // namespace kol
