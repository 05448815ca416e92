#pragma once
// The parts of classes: the pieces a partition cuts a class into, each a timetable resource of its own and a
// building block of groups. Parts of one partition are sisters. One reserved empty part stands for "no part" where
// a reference may not be 0; lists leave it out.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreGenerationAutomatiquePartie.h"
#include <vector>

namespace kol {

class TXiClasse;
class TXiDivisionGEP;
class TXiMatiere;
class TXiPartition;

KOL_ENUMERATION(TypeFantomitudePartie, uint8_t,
                (fPartieNonFantome)(fPartieFantomeSubstituableClasse)(fPartieFantomeCarToutesSoeursEnsembles))

struct TypePartieDeClasse {
  uint32_t Ident = 0;
  QString Nom; // unique within its partition
  uint32_t Effectif = 0;
  bool HorsEnseignement = false;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPartition = 0;   // 0: none
  uint32_t NumeroDivisionGEP = 0; // 0: none
  QString NomDivisionGEP;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPAucun;
  uint32_t ValeurGeneration = 0; // for GAPMatiere, the subject
  TypeFantomitudePartie Fantomitude = TypeFantomitudePartie::fPartieNonFantome;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypePartieDeClasse,
    (Ident)(Nom)(Effectif)(HorsEnseignement)(NumeroClasse)(NumeroPartition)(NumeroDivisionGEP)(NomDivisionGEP)(GenerationAutomatique)(ValeurGeneration)(Fantomitude))
KOL_TABLE_BRI_EXTERNE(TypePartieDeClasse)

class TXiPartieDeClasse_Base : public TXiBri<TypePartieDeClasse> {
  KOL_CLASSE(TXiPartieDeClasse_Base, TXiClientServeur_)
  TXiPartieDeClasse_Base(TXiClasse* AClasses, TXiPartition* APartitions, TXiMatiere* AMatieres,
                         TXiDivisionGEP* ADivisionsGEP);
  void DeclarerReferencements() override;

  TIndexComparaison<TypePartieDeClasse>* TriPartitionNom;
  TIndexComparaison<TypePartieDeClasse>* TriClasse;
  TIndexComparaison<TypePartieDeClasse>* TriDivisionGEP;
  TIndexComparaison<TypePartieDeClasse>* TriGeneration;

protected:
  friend class TGestionnaireArticlesInitiauxPartieDeClasse;
  TXiClasse* FClasses;
  TXiPartition* FPartitions;
  TXiMatiere* FMatieres;
  TXiDivisionGEP* FDivisionsGEP;
};

class TXiPartieDeClasse : public TXiPartieDeClasse_Base {
  KOL_CLASSE(TXiPartieDeClasse, TXiPartieDeClasse_Base)
  using TXiPartieDeClasse_Base::TXiPartieDeClasse_Base;

  // The reserved empty part, remembered by the initial articles; 0 when not set.
  uint32_t PartieVide() const { return ArticleReserve(); }
  void FixerPartieVide(uint32_t ANumero) { RetenirArticle(ANumero); }

  // ---- lists, without the reserved part ----
  // In TriClasse's order.
  std::vector<uint32_t> PartiesDeLaClasse(uint32_t AClasse);
  std::vector<uint32_t> PartiesDeLaDivisionGEP(uint32_t ADivision);
  // Generated for the subject (GAPMatiere) only.
  std::vector<uint32_t> PartiesDeLaMatiere(uint32_t AMatiere);
  // In name order.
  std::vector<uint32_t> PartiesDeLaPartition(uint32_t APartition);
  // The parts of the class outside APartition, in TriClasse's order.
  std::vector<uint32_t> PartiesDeLaClasseHorsPartition(uint32_t AClasse, uint32_t APartition);
  // ---- sets: ascending, the part itself left out ----
  std::vector<uint32_t> AutresPartiesDeLaClasse(uint32_t APartie);
  // The other parts of its partition; for a part without partition, the other parts without one.
  std::vector<uint32_t> PartiesSoeurs(uint32_t APartie);
  bool SontSoeurs(uint32_t APartie, uint32_t AAutre);
  std::vector<uint32_t> PartiesGaevDeLaClasse(uint32_t AClasse);

  // ---- fields of a part; 0 or False for a number that is not live ----
  uint32_t ClasseDeLaPartie(uint32_t APartie) const;
  uint32_t PartitionDeLaPartie(uint32_t APartie) const;
  // Its partition's support-group flag.
  bool EstPartieGaev(uint32_t APartie) const;

private:
  std::vector<uint32_t> SansPartieVide(std::vector<uint32_t> ANumeros) const;
  static std::vector<uint32_t> EnEnsemble(std::vector<uint32_t> ANumeros, uint32_t ASauf);
};

// The reserved empty part: an empty name, no partition, the reserved empty class; made on a new base only.
class TGestionnaireArticlesInitiauxPartieDeClasse : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxPartieDeClasse, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxPartieDeClasse(TXiPartieDeClasse* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiPartieDeClasse* FTable;
};

} // namespace kol
