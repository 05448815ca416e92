#pragma once
// Per resource and kind of change, the moment of the last change of its timetable in each week of the year.
#include "core/serial/Domaine.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreRessource.h"
#include "data/values/Type_RessourceEx.h"

namespace kol {

class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
class TXiSalle;

// Changed, or refreshed.
KOL_ENUMERATION(TypeGenreModificationRessource, uint8_t, (gmrZrt)(gmrZrtActualise))

struct TypeModificationRessource {
  uint32_t Ident = 0;
  TypeGenreRessourceEx GenreRessourceEx = TypeGenreRessourceEx::ProfesseurEx;
  uint32_t NumeroRessource = 0; // in the table the base associates with GenreRessourceEx
  TypeGenreModificationRessource GenreModification = TypeGenreModificationRessource::gmrZrt;
  TypeDatesParSemaine DatesModification{};
};
KOL_DECRIRE_ENREGISTREMENT(TypeModificationRessource,
                           (Ident)(GenreRessourceEx)(NumeroRessource)(GenreModification)(DatesModification))
KOL_TABLE_BRI_EXTERNE(TypeModificationRessource)

class TXiModificationRessource_Base : public TXiBri<TypeModificationRessource> {
  KOL_CLASSE(TXiModificationRessource_Base, TXiClientServeur_)
  TXiModificationRessource_Base(TXiClasse* AClasses, TXiSalle* ASalles, TXiResponsable* AResponsables,
                                TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels, TXiPartieDeClasse* AParties,
                                TXiGroupe* AGroupes, TXiEleve* AEleves);
  void DeclarerReferencements() override;
  // One mark per resource and kind of change.
  TIndexComparaison<TypeModificationRessource>* TriRessourceModification;

protected:
  TXiClasse* FClasses;
  TXiSalle* FSalles;
  TXiResponsable* FResponsables;
  TXiProfesseur* FProfesseurs;
  TXiPersonnel* FPersonnels;
  TXiPartieDeClasse* FParties;
  TXiGroupe* FGroupes;
  TXiEleve* FEleves;
};

class TXiModificationRessource : public TXiModificationRessource_Base {
  KOL_CLASSE(TXiModificationRessource, TXiModificationRessource_Base)
  using TXiModificationRessource_Base::TXiModificationRessource_Base;
  // 0 when none.
  uint32_t NumeroParRessourceEtGenre(TypeGenreRessourceEx AGenreRessource, uint32_t ARessource,
                                     TypeGenreModificationRessource AGenreModification) const;
  // By kind of change.
  std::vector<uint32_t> ModificationsDeLaRessource(uint32_t ARessource, TypeGenreRessourceEx AGenre) const;
};

// Between the kinds of course resources and the kinds of any resource. Both read their argument's byte without its
// highest bit; a kind without counterpart gives InvalideEx one way and Professeur the other.
TypeGenreRessourceEx GenreRessourceVersGenreRessourceEx(TypeGenreRessource AGenre);
TypeGenreRessource GenreRessourceExVersGenreRessource(TypeGenreRessourceEx AGenre);

} // namespace kol
