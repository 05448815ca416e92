#pragma once
// Placement rules of a class between two of its subjects; a class holds at most one rule of a kind on an ordered
// pair of subjects.
#include "data/tables/TableBri.h"
#include "data/tables/timetable/Type_IncompatibiliteMatiereClasse.h"

namespace kol {

class TXiClasse;
class TXiMatiere;

struct TypeContrainteMatiereClasse {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0; // 0 when the constraint names no class
  uint32_t NumeroMatiere1 = 0;
  uint32_t NumeroMatiere2 = 0;
  TypeIncompatibiliteMatiereClasse Incompatibilite = TypeIncompatibiliteMatiereClasse::MemeDemiJournee;
  uint32_t MaxHeures = 0;
  TypeGenreSuccessionImposee GenreSuccessionImposee = TypeGenreSuccessionImposee::gsiAucune;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeContrainteMatiereClasse,
    (Ident)(NumeroClasse)(NumeroMatiere1)(NumeroMatiere2)(Incompatibilite)(MaxHeures)(GenreSuccessionImposee))
KOL_TABLE_BRI_EXTERNE(TypeContrainteMatiereClasse)

class TXiContrainteMatiereClasse_Base : public TXiBri<TypeContrainteMatiereClasse> {
  KOL_CLASSE(TXiContrainteMatiereClasse_Base, TXiClientServeur_)
  TXiContrainteMatiereClasse_Base(TXiClasse* AClasses, TXiMatiere* AMatieres);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;
  TIndexComparaison<TypeContrainteMatiereClasse>* TriClasseMatieresIncompatibilite;
  TIndexComparaison<TypeContrainteMatiereClasse>* TriMatieresClasse;
  TIndexComparaison<TypeContrainteMatiereClasse>* TriClasseMatiere2Incompatibilite;
  TIndexComparaison<TypeContrainteMatiereClasse>* TriMatiere2;

protected:
  TXiClasse* FClasses;
  TXiMatiere* FMatieres;
};

class TXiContrainteMatiereClasse : public TXiContrainteMatiereClasse_Base {
  KOL_CLASSE(TXiContrainteMatiereClasse, TXiContrainteMatiereClasse_Base)
  using TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base;
  void InitialiserEnregistrementType(TypeContrainteMatiereClasse& AEnregistrement) override;
  bool ChercherContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                          TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t& ANumero) const;
  bool ExisteContrainte(uint32_t AClasse, uint32_t AMatiere1, uint32_t AMatiere2,
                        TypeIncompatibiliteMatiereClasse AIncompatibilite) const;
  // The constraint on the swapped subjects; False for oriented kinds and for a pair of one subject.
  bool ChercherContrainteSymetrique(const TypeContrainteMatiereClasse& AEnregistrement, uint32_t& ANumero) const;
  // By subject 2, then kind.
  std::vector<uint32_t> ContraintesDeLaClasse(uint32_t AClasse) const;
  // By subject 2, then class.
  std::vector<uint32_t> ContraintesDeMatiere1(uint32_t AMatiere) const;
  // Ascending.
  std::vector<uint32_t> ContraintesDeMatiere2(uint32_t AMatiere) const;
  // Both, ascending, each once.
  std::vector<uint32_t> ContraintesDeLaMatiere(uint32_t AMatiere) const;
};

} // namespace kol
