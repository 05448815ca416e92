#pragma once
// Next year's teaching services: for a forecast class and a subject, the discipline, weighting, election modality,
// head-count and three weekly durations. Services form trees (a root holds its own number as its father) and join an
// alignment through one of its subjects.
#include "core/serial/Duree.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreDureePrev.h"
#include "data/values/Type_ModaliteDElection.h"
#include <vector>

namespace kol {

class TXiAlignementMatierePrevisionnel;
class TXiClassePrev;
class TXiDiscipline;
class TXiMatiere;
class TXiPonderation;
class TypeEnsembleCardinal;

struct TypeServicePrevisionnel {
  uint32_t Ident = 0;
  bool EstPere = true;
  bool EstRegroupement = false;
  bool Desactive = false;
  uint32_t NombreDeFils = 0;
  uint32_t NumeroAlignementMatiere = 0; // 0: not aligned
  uint32_t NumeroServicePere = 0;       // a root: its own number
  uint32_t NumeroDiscipline = 0;        // 0: none
  uint32_t NumeroClassePrev = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t Effectif = 0;
  TypeDuree DureeClasse;
  TypeDuree DureeDedoublee;
  TypeDuree DureeReduite;
  uint32_t NumeroPonderation = 0;
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
  bool CreationManuelle = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeServicePrevisionnel,
    (Ident)(EstPere)(EstRegroupement)(Desactive)(NombreDeFils)(NumeroAlignementMatiere)(NumeroServicePere)(NumeroDiscipline)(NumeroClassePrev)(NumeroMatiere)(Effectif)(DureeClasse)(DureeDedoublee)(DureeReduite)(NumeroPonderation)(ModaliteDElection)(CreationManuelle))
KOL_TABLE_BRI_EXTERNE(TypeServicePrevisionnel)

TypeDuree DureeTotale(const TypeServicePrevisionnel& AService);
// A father, neither grouping nor disabled, with some duration.
bool EstPereActifAvecDuree(const TypeServicePrevisionnel& AService);
bool EstFilsAvecDuree(const TypeServicePrevisionnel& AService);
bool EstFilsActifAvecDuree(const TypeServicePrevisionnel& AService);

class TXiServicePrevisionnel_Base : public TXiBri<TypeServicePrevisionnel> {
  KOL_CLASSE(TXiServicePrevisionnel_Base, TXiClientServeur_)
  TXiServicePrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatieres, TXiClassePrev* AClasses,
                              TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiPonderation* APonderations);
  void DeclarerReferencements() override;

  std::vector<uint32_t> ServicesDeLAlignementMatiere(uint32_t AAlignementMatiere) const;
  // By subject.
  std::vector<uint32_t> ServicesDeLaClassePrev(uint32_t AClasse) const;
  // Zero when the number has no live article.
  TypeDuree DureeTotaleDuService(uint32_t ANumero) const;
  bool EstServicePereActifAvecDuree(uint32_t ANumero) const;

  TIndexComparaison<TypeServicePrevisionnel>* TriPereClasseMatiereModalite;
  TIndexComparaison<TypeServicePrevisionnel>* TriDisciplineClasseDuree;
  TIndexComparaison<TypeServicePrevisionnel>* TriClasseMatiere;
  TIndexComparaison<TypeServicePrevisionnel>* TriDisciplineClasseMatiere;
  TIndexComparaison<TypeServicePrevisionnel>* TriMatiereClasseDesactive;
  TIndexComparaison<TypeServicePrevisionnel>* TriAlignementMatiere;
  TIndexComparaison<TypeServicePrevisionnel>* TriRegroupementPereClasseMatiereModalite;
  TIndexComparaison<TypeServicePrevisionnel>* TriPonderation;
  TIndexComparaison<TypeServicePrevisionnel>* TriServicePere;

protected:
  TXiAlignementMatierePrevisionnel* FAlignementsMatieres;
  TXiClassePrev* FClasses;
  TXiDiscipline* FDisciplines;
  TXiMatiere* FMatieres;
  TXiPonderation* FPonderations;
};

class TXiServicePrevisionnel : public TXiServicePrevisionnel_Base {
  KOL_CLASSE(TXiServicePrevisionnel, TXiServicePrevisionnel_Base)
  using TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base;
  // The weightings table's neutral weighting.
  void InitialiserEnregistrementType(TypeServicePrevisionnel& AEnregistrement) override;

  std::vector<uint32_t> ServicesDeLaDiscipline(uint32_t ADiscipline) const;
  std::vector<uint32_t> ServicesDeLaMatiere(uint32_t AMatiere) const;
  std::vector<uint32_t> ServicesDeLaPonderation(uint32_t APonderation) const;
  // With ARacinesSeulement, only fathers that are their own father.
  std::vector<uint32_t> ServicesDeLaClasse(uint32_t AClasse, bool ARacinesSeulement) const;

  // Up the fathers to the service that is its own father; 0 when the chain meets a number with no live article, or
  // comes back on itself.
  uint32_t RacineDuService(uint32_t ANumero) const;
  bool EstRacine(uint32_t ANumero) const { return ANumero != 0 && RacineDuService(ANumero) == ANumero; }
  // 0 when the service, or its alignment subject, is missing.
  uint32_t AlignementDuService(uint32_t ANumero) const;
  TypeEnsembleCardinal ServicesDeLAlignement(uint32_t AAlignement) const;
  int32_t NombreDeServicesDeLAlignement(uint32_t AAlignement) const;
  int32_t NombreDeServicesDeLAlignementMatiere(uint32_t AAlignementMatiere) const;
  // The services aligned with it, itself alone when none; empty when it has no live article.
  TypeEnsembleCardinal ServicesAlignes(uint32_t ANumero) const;
  TypeEnsembleCardinal ServicesAlignesDuRecord(const TypeServicePrevisionnel& AService) const;
  int32_t NombreDeServicesAlignes(uint32_t ANumero) const;
  // Zero when the number has no live article.
  TypeDuree DureeDuService(TypeGenreDureePrev AGenre, uint32_t ANumero) const;
};

} // namespace kol
