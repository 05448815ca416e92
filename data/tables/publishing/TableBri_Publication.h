#pragma once
// How a resource's timetable is published (printed, HTML page, refreshed HTML page) for a calendar, and when each
// week of the year was published.
#include "core/serial/Domaine.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_RessourceEx.h"

namespace kol {

class TXiCalendrier;
class TXiClasse;
class TXiEleve;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
class TXiSalle;

KOL_ENUMERATION(TypeGenrePublication, uint8_t, (gpZrtImpression)(gpZrtHTML)(gpZrtActualiseHTML))

struct TypePublication {
  uint32_t Ident = 0;
  TypeGenreRessourceEx GenreRessourceEx = TypeGenreRessourceEx::ProfesseurEx;
  uint32_t NumeroRessource = 0; // in the table the base associates with GenreRessourceEx
  TypeGenrePublication GenrePublication = TypeGenrePublication::gpZrtImpression;
  TypeDatesParSemaine DatesPublication{}; // 0: that week is not published
  uint32_t NumeroCalendrier = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypePublication, (Ident)(GenreRessourceEx)(NumeroRessource)(GenrePublication)(DatesPublication)(NumeroCalendrier))
KOL_TABLE_BRI_EXTERNE(TypePublication)

class TXiPublication_Base : public TXiBri<TypePublication> {
  KOL_CLASSE(TXiPublication_Base, TXiClientServeur_)
  TXiPublication_Base(TXiCalendrier* ACalendriers, TXiClasse* AClasses, TXiEleve* AEleves, TXiGroupe* AGroupes,
                      TXiPartieDeClasse* AParties, TXiPersonnel* APersonnels, TXiProfesseur* AProfesseurs,
                      TXiResponsable* AResponsables, TXiSalle* ASalles);
  void DeclarerReferencements() override;
  // One publication of each kind per resource and calendar.
  TIndexComparaison<TypePublication>* TriGenreRessourceCalendrier;
  TIndexComparaison<TypePublication>* TriRessource;
  TIndexComparaison<TypePublication>* TriCalendrier;

protected:
  TXiCalendrier* FCalendriers;
  // Held for the references by kind, which the base resolves through its kind-to-table associations.
  TXiClasse* FClasses;
  TXiEleve* FEleves;
  TXiGroupe* FGroupes;
  TXiPartieDeClasse* FParties;
  TXiPersonnel* FPersonnels;
  TXiProfesseur* FProfesseurs;
  TXiResponsable* FResponsables;
  TXiSalle* FSalles;
};

class TXiPublication : public TXiPublication_Base {
  KOL_CLASSE(TXiPublication, TXiPublication_Base)
  using TXiPublication_Base::TXiPublication_Base;
  // In index order; empty when none.
  std::vector<uint32_t> PublicationsDuCalendrier(uint32_t ANumeroCalendrier) const;
  std::vector<uint32_t> PublicationsDeLaRessource(uint32_t ANumeroRessource,
                                                  TypeGenreRessourceEx AGenreRessourceEx) const;
};

} // namespace kol
