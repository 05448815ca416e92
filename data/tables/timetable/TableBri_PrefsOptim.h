#pragma once
// The arrangement preference and accepted gaps of each class or teacher that has one.
#include "data/tables/TableBri.h"
#include "data/tables/timetable/Type_PrefOptimAmenagement.h"
#include "data/values/Type_GenreRessource.h"

namespace kol {

class TXiClasse;
class TXiProfesseur;

struct TypePrefsOptim {
  uint32_t Ident = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0; // in the table the base associates with GenreRessource
  TypePrefAmenagementOptim Preference = TypePrefAmenagementOptim::paoAucune;
  int32_t NbTrous = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypePrefsOptim, (Ident)(GenreRessource)(NumeroRessource)(Preference)(NbTrous))
KOL_TABLE_BRI_EXTERNE(TypePrefsOptim)

class TXiPrefsOptim_Base : public TXiBri<TypePrefsOptim> {
  KOL_CLASSE(TXiPrefsOptim_Base, TXiClientServeur_)
  TXiPrefsOptim_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;
  TIndexComparaison<TypePrefsOptim>* TriRessource;

protected:
  TXiClasse* FClasses;
  TXiProfesseur* FProfesseurs;
};

class TXiPrefsOptim : public TXiPrefsOptim_Base {
  KOL_CLASSE(TXiPrefsOptim, TXiPrefsOptim_Base)
  using TXiPrefsOptim_Base::TXiPrefsOptim_Base;
  void InitialiserEnregistrementType(TypePrefsOptim& AEnregistrement) override;
  // At most one.
  std::vector<uint32_t> PrefsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
};

} // namespace kol
