#pragma once
// The members of the audiences a news item is addressed to, each with whether they have read it.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreEspace.h"
#include <vector>

namespace kol {

class TXiInternetInfosDiverses;

struct TypeInternetRelationActualitePublic {
  uint32_t Ident = 0;
  uint32_t NumeroInternetActualite = 0;
  uint32_t NumeroPublic = 0; // in the table of its audience kind
  TypeGenreInternetPublic GenrePublic = TypeGenreInternetPublic::InternetPublic_Classe;
  bool ActualiteLu = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInternetRelationActualitePublic,
                           (Ident)(NumeroInternetActualite)(NumeroPublic)(GenrePublic)(ActualiteLu))
KOL_TABLE_BRI_EXTERNE(TypeInternetRelationActualitePublic)

class TXiInternetRelationActualitePublic_Base : public TXiBri<TypeInternetRelationActualitePublic> {
  KOL_CLASSE(TXiInternetRelationActualitePublic_Base, TXiClientServeur_)
  // The audiences' tables come to the by-kind reference through the base's associations.
  TXiInternetRelationActualitePublic_Base(TXiClientServeur_* AClasses, TXiClientServeur_* AGroupes,
                                          TXiClientServeur_* AProfesseurs, TXiClientServeur_* AResponsables,
                                          TXiClientServeur_* AEleves, TXiClientServeur_* AMaitresDeStage,
                                          TXiClientServeur_* AInspecteurs, TXiClientServeur_* APersonnels,
                                          TXiInternetInfosDiverses* AActualites);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeInternetRelationActualitePublic>* TriActualiteGenreNumero;
  TIndexComparaison<TypeInternetRelationActualitePublic>* TriGenreNumeroActualite;
  TIndexComparaison<TypeInternetRelationActualitePublic>* TriGenre;
  TIndexComparaison<TypeInternetRelationActualitePublic>* TriActualite;

protected:
  TXiInternetInfosDiverses* FActualites;
};

class TXiInternetRelationActualitePublic : public TXiInternetRelationActualitePublic_Base {
  KOL_CLASSE(TXiInternetRelationActualitePublic, TXiInternetRelationActualitePublic_Base)
  using TXiInternetRelationActualitePublic_Base::TXiInternetRelationActualitePublic_Base;
  uint32_t NumeroRelation(uint32_t ANumeroActualite, TypeGenreInternetPublic AGenrePublic,
                          uint32_t ANumeroPublic) const;
  std::vector<uint32_t> RelationsDuPublic(uint32_t ANumeroPublic, TypeGenreInternetPublic AGenrePublic) const;
  std::vector<uint32_t> RelationsDeLActualite(uint32_t ANumeroActualite) const;
  std::vector<uint32_t> RelationsDeLActualiteParGenre(uint32_t ANumeroActualite,
                                                      TypeGenreInternetPublic AGenrePublic) const;
  std::vector<uint32_t> RelationsDuGenre(TypeGenreInternetPublic AGenrePublic) const;
  // The news items (their numbers) of a member.
  std::vector<uint32_t> ActualitesDuPublic(uint32_t ANumeroPublic, TypeGenreInternetPublic AGenrePublic) const;
  // The members of one audience kind of a news item.
  std::vector<uint32_t> PublicsDeLActualite(uint32_t ANumeroActualite, TypeGenreInternetPublic AGenrePublic) const;
  // The member's published items; with AEnCoursSeulement, only those whose period holds today.
  std::vector<uint32_t> ActualitesPublieesDuPublic(uint32_t ANumeroPublic, TypeGenreInternetPublic AGenrePublic,
                                                   bool AEnCoursSeulement) const;
};

} // namespace kol
