#pragma once
// The forecast structures: per level, subject, sub-subject, modality, discipline, kind of duration, scheme duration
// and weighting, what the training schemes require (real head-count, numbers of classes and of groups).
#include "core/serial/Duree.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreDureePrev.h"
#include "data/values/Type_ModaliteDElection.h"
#include <vector>

namespace kol {

class TXiDiscipline;
class TXiMatiere;
class TXiNiveau;
class TXiPonderation;

struct TypeStructurePRV {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0; // 0: none
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSousMatiere = 0; // an article of the subjects table
  uint32_t NumeroDiscipline = 0;  // 0: none
  uint32_t NumeroPonderation = 0;
  TypeDuree DureeMEF;
  uint32_t EffectifReel = 0;
  uint32_t NombreClasses = 0;
  uint32_t NombreGroupes = 0;
  TypeGenreDureePrev GenreDuree = TypeGenreDureePrev::gdpClasse;
  TypeModaliteDElection Modalite = TypeModaliteDElection::SansModalite;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeStructurePRV,
    (Ident)(NumeroNiveau)(NumeroMatiere)(NumeroSousMatiere)(NumeroDiscipline)(NumeroPonderation)(DureeMEF)(EffectifReel)(NombreClasses)(NombreGroupes)(GenreDuree)(Modalite))
KOL_TABLE_BRI_EXTERNE(TypeStructurePRV)

class TXiStructurePRV_Base : public TXiBri<TypeStructurePRV> {
  KOL_CLASSE(TXiStructurePRV_Base, TXiClientServeur_)
  TXiStructurePRV_Base(TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                       TXiPonderation* APonderations);
  void DeclarerReferencements() override;
  // The subjects table's empty subject, as subject and as sub-subject.
  void DeclarerValeursInterdites() override;
  TIndexComparaison<TypeStructurePRV>* TriCombinaison;
  TIndexComparaison<TypeStructurePRV>* TriMatiere;
  TIndexComparaison<TypeStructurePRV>* TriDiscipline;
  TIndexComparaison<TypeStructurePRV>* TriSousMatiere;
  TIndexComparaison<TypeStructurePRV>* TriPonderation;

protected:
  TXiDiscipline* FDisciplines;
  TXiMatiere* FMatieres;
  TXiNiveau* FNiveaux;
  TXiPonderation* FPonderations;
};

class TXiStructurePRV : public TXiStructurePRV_Base {
  KOL_CLASSE(TXiStructurePRV, TXiStructurePRV_Base)
  using TXiStructurePRV_Base::TXiStructurePRV_Base;
  std::vector<uint32_t> StructuresDuNiveau(uint32_t ANiveau) const;
  std::vector<uint32_t> StructuresDeLaMatiere(uint32_t AMatiere) const;
  std::vector<uint32_t> StructuresDeLaDiscipline(uint32_t ADiscipline) const;
  std::vector<uint32_t> StructuresDeLaSousMatiere(uint32_t ASousMatiere) const;
  std::vector<uint32_t> StructuresDeLaPonderation(uint32_t APonderation) const;
  // 0 when the number has no live article.
  uint32_t NombreClassesOuGroupes(uint32_t AStructure, bool AGroupes) const;
};

} // namespace kol
