#pragma once
// The members of the audiences an agenda event is addressed to.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreEspace.h"
#include <vector>

namespace kol {

class TXiInternetEvenement;

struct TypeInternetRelationEvenementPublic {
  uint32_t Ident = 0;
  uint32_t NumeroInternetEvenement = 0;
  uint32_t NumeroPublic = 0; // in the table of its audience kind
  TypeGenreInternetPublic GenrePublic = TypeGenreInternetPublic::InternetPublic_Classe;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInternetRelationEvenementPublic,
                           (Ident)(NumeroInternetEvenement)(NumeroPublic)(GenrePublic))
KOL_TABLE_BRI_EXTERNE(TypeInternetRelationEvenementPublic)

class TXiInternetRelationEvenementPublic_Base : public TXiBri<TypeInternetRelationEvenementPublic> {
  KOL_CLASSE(TXiInternetRelationEvenementPublic_Base, TXiClientServeur_)
  // The audiences' tables come to the by-kind reference through the base's associations.
  TXiInternetRelationEvenementPublic_Base(TXiClientServeur_* AClasses, TXiClientServeur_* AGroupes,
                                          TXiClientServeur_* AProfesseurs, TXiClientServeur_* APersonnels,
                                          TXiClientServeur_* AInspecteurs, TXiInternetEvenement* AEvenements);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeInternetRelationEvenementPublic>* TriEvenementGenreNumero;
  TIndexComparaison<TypeInternetRelationEvenementPublic>* TriGenreNumeroEvenement;

protected:
  TXiInternetEvenement* FEvenements;
};

class TXiInternetRelationEvenementPublic : public TXiInternetRelationEvenementPublic_Base {
  KOL_CLASSE(TXiInternetRelationEvenementPublic, TXiInternetRelationEvenementPublic_Base)
  using TXiInternetRelationEvenementPublic_Base::TXiInternetRelationEvenementPublic_Base;
  uint32_t NumeroRelation(uint32_t ANumeroEvenement, TypeGenreInternetPublic AGenrePublic,
                          uint32_t ANumeroPublic) const;
  std::vector<uint32_t> RelationsDuPublic(uint32_t ANumeroPublic, TypeGenreInternetPublic AGenrePublic) const;
  std::vector<uint32_t> RelationsDeLEvenement(uint32_t ANumeroEvenement) const;
  std::vector<uint32_t> RelationsDeLEvenementParGenre(uint32_t ANumeroEvenement,
                                                      TypeGenreInternetPublic AGenrePublic) const;
  uint32_t NombreRelationsDeLEvenementParGenre(uint32_t ANumeroEvenement, TypeGenreInternetPublic AGenrePublic) const;
  // The events (their numbers) of a member.
  std::vector<uint32_t> EvenementsDuPublic(uint32_t ANumeroPublic, TypeGenreInternetPublic AGenrePublic) const;
  uint32_t NumeroPublicDeLaRelation(uint32_t ANumeroRelation) const;
  // The classes among the event's audiences, each once, ascending.
  std::vector<uint32_t> ClassesDeLEvenement(uint32_t ANumeroEvenement) const;
};

} // namespace kol
