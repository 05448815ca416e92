#pragma once
// The days on which each user of each web space connected, one set of days per month; a user may have several
// records in one space, told apart by their rank.
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreEspace.h"
#include <vector>

namespace kol {

struct TypeStatsUtilisateurInternet {
  uint32_t Ident = 0;
  TypeGenreEspace Espace = TypeGenreEspace::Espace_Commun;
  uint32_t NumeroUtilisateur = 0; // in the table of the space's kind of user
  uint32_t RangUtilisateur = 0;
  TypeTableauFixeDeDomaineJour Connexion;
};
KOL_DECRIRE_ENREGISTREMENT(TypeStatsUtilisateurInternet, (Ident)(Espace)(NumeroUtilisateur)(RangUtilisateur)(Connexion))
KOL_TABLE_BRI_EXTERNE(TypeStatsUtilisateurInternet)

class TXiStatsUtilisateurInternet_Base : public TXiBri<TypeStatsUtilisateurInternet> {
  KOL_CLASSE(TXiStatsUtilisateurInternet_Base, TXiClientServeur_)
  // The user tables come to the by-space reference through the base's associations.
  TXiStatsUtilisateurInternet_Base(TXiClientServeur_* AEleves, TXiClientServeur_* AResponsables,
                                   TXiClientServeur_* AProfesseurs, TXiClientServeur_* APersonnels,
                                   TXiClientServeur_* AMaitresDeStage, TXiClientServeur_* AInspecteurs);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeStatsUtilisateurInternet>* TriEspaceUtilisateurRang;
  TIndexComparaison<TypeStatsUtilisateurInternet>* TriEspace;
};

class TXiStatsUtilisateurInternet : public TXiStatsUtilisateurInternet_Base {
  KOL_CLASSE(TXiStatsUtilisateurInternet, TXiStatsUtilisateurInternet_Base)
  using TXiStatsUtilisateurInternet_Base::TXiStatsUtilisateurInternet_Base;

  std::vector<uint32_t> StatistiquesDeLEspace(TypeGenreEspace AEspace) const;
  uint32_t NombreStatistiquesDeLEspace(TypeGenreEspace AEspace) const;
  // In article order.
  std::vector<uint32_t> StatistiquesDeLUtilisateur(TypeGenreEspace AEspace, uint32_t ANumeroUtilisateur) const;
};

} // namespace kol
