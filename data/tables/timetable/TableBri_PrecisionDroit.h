#pragma once
// Right precisions: a functional right of a user, a user group, a teacher profile or a teacher narrowed to given
// courses or rooms.
#include "data/tables/TableBri.h"
#include "data/values/Type_PrecisionDroit.h"

namespace kol {

class TXiAutorisationProfesseur;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiProfesseur;
class TXiSalle;

struct TypePrecisionDroitPour {
  TypeGenrePrecisionDroitPour Genre = TypeGenrePrecisionDroitPour::GPDP_GroupeUtilisateur;
  uint32_t NumeroPour = 0; // in the table the base associates with Genre
};
KOL_DECRIRE_ENREGISTREMENT(TypePrecisionDroitPour, (Genre)(NumeroPour))

struct TypePrecisionDroitSur {
  TypeGenrePrecisionDroitSur Genre = TypeGenrePrecisionDroitSur::GPDS_Cours;
  uint32_t NumeroSur = 0; // in the table the base associates with Genre
};
KOL_DECRIRE_ENREGISTREMENT(TypePrecisionDroitSur, (Genre)(NumeroSur))

struct TypePrecisionDroit {
  uint32_t Ident = 0;
  TypeGenrePrecisionDroit Genre = TypeGenrePrecisionDroit::GPD_ReservationSalleHebdo;
  TypePrecisionDroitPour Pour;
  TypePrecisionDroitSur Sur;
};
KOL_DECRIRE_ENREGISTREMENT(TypePrecisionDroit, (Ident)(Genre)(Pour)(Sur))
KOL_TABLE_BRI_EXTERNE(TypePrecisionDroit)

class TXiPrecisionDroit_Base : public TXiBri<TypePrecisionDroit> {
  KOL_CLASSE(TXiPrecisionDroit_Base, TXiClientServeur_)
  TXiPrecisionDroit_Base(TXiAutorisationProfesseur* AProfils, TXiSalle* ASalles, TXiProfesseur* AProfesseurs,
                         TXiCours* ACours, TXiCopieUtilisateur* AUtilisateurs,
                         TXiCopieGroupeUtilisateur* AGroupesUtilisateurs);
  void DeclarerReferencements() override;
  // One precision per object, beneficiary and right.
  TIndexComparaison<TypePrecisionDroit>* TriSurPourGenre;
  TIndexComparaison<TypePrecisionDroit>* TriPourGenreSur;
  TIndexComparaison<TypePrecisionDroit>* TriGenrePourSur;

protected:
  TXiAutorisationProfesseur* FProfils;
  TXiSalle* FSalles;
  TXiProfesseur* FProfesseurs;
  TXiCours* FCours;
  TXiCopieUtilisateur* FUtilisateurs;
  TXiCopieGroupeUtilisateur* FGroupesUtilisateurs;
};

class TXiPrecisionDroit : public TXiPrecisionDroit_Base {
  KOL_CLASSE(TXiPrecisionDroit, TXiPrecisionDroit_Base)
  using TXiPrecisionDroit_Base::TXiPrecisionDroit_Base;
  // By right, then object.
  std::vector<uint32_t> PrecisionsPour(uint32_t ANumeroPour, TypeGenrePrecisionDroitPour AGenre) const;
  // By beneficiary, then right.
  std::vector<uint32_t> PrecisionsSur(uint32_t ANumeroSur, TypeGenrePrecisionDroitSur AGenre) const;
};

} // namespace kol
