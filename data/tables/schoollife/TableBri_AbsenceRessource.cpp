#include "data/tables/schoollife/TableBri_AbsenceRessource.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/schoollife/TableBri_MotifAbsenceRessource.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAbsenceRessource)

TXiAbsenceRessource_Base::TXiAbsenceRessource_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs,
                                                   TXiPartieDeClasse* AParties, TXiMotifAbsenceRessource* AMotifs)
    : FClasses(AClasses), FProfesseurs(AProfesseurs), FParties(AParties), FMotifs(AMotifs)
{
  TriGenreRessourceMotifDebut = DeclarerIndex(true, {"GenreRessource", "NumeroRessource", "NumeroMotif", "PlaceDebut"});
  TriGenreRessourceDebutMotif =
      DeclarerIndex(false, {"GenreRessource", "NumeroRessource", "PlaceDebut", "NumeroMotif"});
  TriGenreRessourceFin = DeclarerIndex(false, {"GenreRessource", "NumeroRessource", "PlaceFin"});
  TriGenreDebut = DeclarerIndex(false, {"GenreRessource", "PlaceDebut"});
  TriGenreFin = DeclarerIndex(false, {"GenreRessource", "PlaceFin"});
  TriMotif = DeclarerIndex(false, {"NumeroMotif"});
}

void TXiAbsenceRessource_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroMotif", FMotifs, false);
  DeclarerReferenceParGenre<TypeGenreRessource>(false, false, "GenreRessource", "NumeroRessource");
}

void TXiAbsenceRessource_Base::DeclarerValeursInterdites()
{
  using enum TypeGenreRessource;
  OublierValeursInterdites();
  const struct {
    TypeGenreRessource Genre;
    uint32_t Reserve;
  } reserves[] = {{Classe, FClasses->ClasseVide()},
                  {Professeur, FProfesseurs->ProfesseurVide()},
                  {PartieDivision, FParties->PartieVide()}};
  for (const auto& r : reserves)
    if (r.Reserve != 0) DeclarerValeurInterditeParGenre("NumeroRessource", int32_t(r.Genre), r.Reserve);
}

uint32_t TXiAbsenceRessource::NumeroAbsenceRessource(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif,
                                                     uint32_t APlaceDebut) const
{
  TypeAbsenceRessource clef;
  clef.GenreRessource = AGenre;
  clef.NumeroRessource = ARessource;
  clef.NumeroMotif = AMotif;
  clef.PlaceDebut = APlaceDebut;
  return TriGenreRessourceMotifDebut->Chercher(clef);
}

std::vector<uint32_t> TXiAbsenceRessource::NumerosAbsencesDeLaRessource(uint32_t ARessource,
                                                                        TypeGenreRessource AGenre) const
{
  TypeAbsenceRessource clef;
  clef.GenreRessource = AGenre;
  clef.NumeroRessource = ARessource;
  return TriGenreRessourceFin->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiAbsenceRessource::NumerosAbsencesDeLaRessourceParDebut(uint32_t ARessource,
                                                                                TypeGenreRessource AGenre) const
{
  TypeAbsenceRessource clef;
  clef.GenreRessource = AGenre;
  clef.NumeroRessource = ARessource;
  return TriGenreRessourceDebutMotif->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiAbsenceRessource::NumerosAbsencesDuGenre(TypeGenreRessource AGenre) const
{
  TypeAbsenceRessource clef;
  clef.GenreRessource = AGenre;
  return TriGenreDebut->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiAbsenceRessource::NumerosAbsencesParMotif(uint32_t AMotif) const
{
  TypeAbsenceRessource clef;
  clef.NumeroMotif = AMotif;
  return TriMotif->ListeNumerosCle(clef);
}

const TypeAbsenceRessource& TXiAbsenceRessource::AbsenceExistante(uint32_t ANumero) const
{
  VerifierNumero(ANumero, false);
  return *EnregistrementType(ANumero);
}

bool TXiAbsenceRessource::CouvrePlage(uint32_t ANumero, uint32_t APremiere, uint32_t ADerniere) const
{
  const TypeAbsenceRessource& a = AbsenceExistante(ANumero);
  return a.PlaceDebut <= APremiere && a.PlaceFin >= ADerniere;
}

bool TXiAbsenceRessource::ChevauchePlage(uint32_t ANumero, uint32_t APremiere, uint32_t ADerniere) const
{
  const TypeAbsenceRessource& a = AbsenceExistante(ANumero);
  return a.PlaceFin >= APremiere && a.PlaceDebut <= ADerniere;
}

bool TXiAbsenceRessource::MemeMotif(const std::vector<uint32_t>& ANumeros, int32_t ADernierePosition) const
{
  const int64_t derniere = std::min<int64_t>(ADernierePosition, int64_t(ANumeros.size()) - 1);
  if (derniere < 0) return false;
  TypeAbsenceRessource a;
  LireArticle(ANumeros[0], a);
  const uint32_t motif = a.NumeroMotif;
  for (int64_t i = 1; i <= derniere; ++i) {
    LireArticle(ANumeros[size_t(i)], a);
    if (a.NumeroMotif != motif) return false;
  }
  return true;
}

bool TXiAbsenceRessource::EstAbsenceAvecAccompagnateurs(uint32_t ANumero) const
{
  using enum TypeGenreRessource;
  const TypeAbsenceRessource* a = EnregistrementType(ANumero);
  return a && (a->GenreRessource == Groupe || a->GenreRessource == Classe || a->GenreRessource == PartieDivision) &&
         FMotifs->StatutMotifPour(a->NumeroMotif, Professeur) == TypeStatutMotif::Accompagnateur;
}

bool TXiAbsenceRessource::AbsenceDeLaRessourceALaPlace(TypeGenreRessource AGenre, uint32_t ARessource,
                                                       uint32_t& ANumero, uint32_t APlace) const
{
  ANumero = 0;
  for (const uint32_t n : NumerosAbsencesDeLaRessource(ARessource, AGenre)) {
    const TypeAbsenceRessource* a = EnregistrementType(n);
    if (a->PlaceDebut <= APlace && APlace <= a->PlaceFin) {
      ANumero = n;
      return true;
    }
  }
  return false;
}

bool TXiAbsenceRessource::AbsenceDeLaRessourceALaPlaceAvecMotif(TypeGenreRessource AGenre, uint32_t ARessource,
                                                                uint32_t& ANumero, uint32_t APlace,
                                                                uint32_t AMotif) const
{
  ANumero = 0;
  for (const uint32_t n : NumerosAbsencesDeLaRessource(ARessource, AGenre)) {
    const TypeAbsenceRessource* a = EnregistrementType(n);
    if (a->PlaceDebut <= APlace && APlace <= a->PlaceFin && a->NumeroMotif == AMotif) {
      ANumero = n;
      return true;
    }
  }
  return false;
}

} // namespace kol
