#pragma once
// The absences of timetable resources: a teacher, a group, a class or a class part away from a first to a last place
// of the grid, for a motive. The resource is an article of the table of its kind.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreRessource.h"

namespace kol {

class TXiClasse;
class TXiMotifAbsenceRessource;
class TXiPartieDeClasse;
class TXiProfesseur;

struct TypeAbsenceRessource {
  uint32_t Ident = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  uint32_t NumeroMotif = 0; // never 0
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0; // in the table of GenreRessource
  QString MemoAbsence;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAbsenceRessource,
                           (Ident)(PlaceDebut)(PlaceFin)(NumeroMotif)(GenreRessource)(NumeroRessource)(MemoAbsence))
KOL_TABLE_BRI_EXTERNE(TypeAbsenceRessource)

class TXiAbsenceRessource_Base : public TXiBri<TypeAbsenceRessource> {
  KOL_CLASSE(TXiAbsenceRessource_Base, TXiClientServeur_)
  TXiAbsenceRessource_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs, TXiPartieDeClasse* AParties,
                           TXiMotifAbsenceRessource* AMotifs);
  void DeclarerReferencements() override;
  // The reserved class, teacher and class part are no absent resources.
  void DeclarerValeursInterdites() override;

  TIndexComparaison<TypeAbsenceRessource>* TriGenreRessourceMotifDebut;
  TIndexComparaison<TypeAbsenceRessource>* TriGenreRessourceDebutMotif;
  TIndexComparaison<TypeAbsenceRessource>* TriGenreRessourceFin;
  TIndexComparaison<TypeAbsenceRessource>* TriGenreDebut;
  TIndexComparaison<TypeAbsenceRessource>* TriGenreFin;
  TIndexComparaison<TypeAbsenceRessource>* TriMotif;

protected:
  TXiClasse* FClasses;
  TXiProfesseur* FProfesseurs;
  TXiPartieDeClasse* FParties;
  TXiMotifAbsenceRessource* FMotifs;
};

class TXiAbsenceRessource : public TXiAbsenceRessource_Base {
  KOL_CLASSE(TXiAbsenceRessource, TXiAbsenceRessource_Base)
  using TXiAbsenceRessource_Base::TXiAbsenceRessource_Base;

  // 0 when none.
  uint32_t NumeroAbsenceRessource(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMotif,
                                  uint32_t APlaceDebut) const;
  std::vector<uint32_t> NumerosAbsencesDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
  std::vector<uint32_t> NumerosAbsencesDeLaRessourceParDebut(uint32_t ARessource, TypeGenreRessource AGenre) const;
  std::vector<uint32_t> NumerosAbsencesDuGenre(TypeGenreRessource AGenre) const;
  std::vector<uint32_t> NumerosAbsencesParMotif(uint32_t AMotif) const;
  // The absence must exist (EExceptionArticleInexistant).
  bool CouvrePlage(uint32_t ANumero, uint32_t APremiere, uint32_t ADerniere) const;
  bool ChevauchePlage(uint32_t ANumero, uint32_t APremiere, uint32_t ADerniere) const;
  // Whether the absences at positions 0 to ADernierePosition all have the motive of the first; False when none.
  bool MemeMotif(const std::vector<uint32_t>& ANumeros, int32_t ADernierePosition) const;
  bool EstAbsenceAvecAccompagnateurs(uint32_t ANumero) const;
  // The first absence of the resource, in last-place order, whose span holds the place.
  bool AbsenceDeLaRessourceALaPlace(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t& ANumero,
                                    uint32_t APlace) const;
  bool AbsenceDeLaRessourceALaPlaceAvecMotif(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t& ANumero,
                                             uint32_t APlace, uint32_t AMotif) const;

private:
  const TypeAbsenceRessource& AbsenceExistante(uint32_t ANumero) const;
};

} // namespace kol
