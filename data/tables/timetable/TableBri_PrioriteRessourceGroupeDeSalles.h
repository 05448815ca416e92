#pragma once
// A resource's priority on a room group (a room standing for several).
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreRessource.h"

namespace kol {

class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiSalle;

struct TypePrioriteRessourceGroupeDeSalles {
  uint32_t Ident = 0;
  uint32_t NumeroGroupeDeSalles = 0;
  uint32_t NumeroRessource = 0; // in the table the base associates with GenreRessource
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t PrioriteRessource = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypePrioriteRessourceGroupeDeSalles,
                           (Ident)(NumeroGroupeDeSalles)(NumeroRessource)(GenreRessource)(PrioriteRessource))
KOL_TABLE_BRI_EXTERNE(TypePrioriteRessourceGroupeDeSalles)

class TXiPrioriteRessourceGroupeDeSalles_Base : public TXiBri<TypePrioriteRessourceGroupeDeSalles> {
  KOL_CLASSE(TXiPrioriteRessourceGroupeDeSalles_Base, TXiClientServeur_)
  TXiPrioriteRessourceGroupeDeSalles_Base(TXiClasse* AClasses, TXiSalle* ASalles, TXiProfesseur* AProfesseurs,
                                          TXiPartieDeClasse* AParties, TXiGroupe* AGroupes);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;
  TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* TriGroupeRessource;
  TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* TriGroupePriorite;
  TIndexComparaison<TypePrioriteRessourceGroupeDeSalles>* TriRessource;

protected:
  TXiClasse* FClasses;
  TXiSalle* FSalles;
  TXiProfesseur* FProfesseurs;
  TXiPartieDeClasse* FParties;
  TXiGroupe* FGroupes;
};

class TXiPrioriteRessourceGroupeDeSalles : public TXiPrioriteRessourceGroupeDeSalles_Base {
  KOL_CLASSE(TXiPrioriteRessourceGroupeDeSalles, TXiPrioriteRessourceGroupeDeSalles_Base)
  using TXiPrioriteRessourceGroupeDeSalles_Base::TXiPrioriteRessourceGroupeDeSalles_Base;
  void InitialiserEnregistrementType(TypePrioriteRessourceGroupeDeSalles& AEnregistrement) override;
  std::vector<uint32_t> PrioritesDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre) const;
  // By resource kind, then priority, then number.
  std::vector<uint32_t> PrioritesDuGroupeDeSalles(uint32_t AGroupe) const;
};

} // namespace kol
