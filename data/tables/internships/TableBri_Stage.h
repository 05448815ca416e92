#pragma once
// The internships: one pupil of a session in a company, possibly on one of its offers, on a subject, with its
// state, whether the agreement is signed and when it was interrupted.
#include "core/object/DateTime.h"
#include "core/serial/Description.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiEleve;
class TXiEntreprise;
class TXiOffreDeStage;
class TXiSessionDeStage;
class TXiSujetDeStage;

KOL_ENUMERATION(TypeEtatStage, uint8_t, (ST_AVenir)(ST_EnCours)(ST_Interrompu)(ST_Termine))

struct TypeStage {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroSessionDeStage = 0;
  uint32_t NumeroOffreDeStage = 0; // 0: none
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroSujetDeStage = 0;
  QString SujetDetaille;
  TypeEtatStage Etat = TypeEtatStage::ST_AVenir;
  bool SignatureConvention = false;
  TDateTime DateInterruption;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeStage,
    (Ident)(NumeroEleve)(NumeroSessionDeStage)(NumeroOffreDeStage)(NumeroEntreprise)(NumeroSujetDeStage)(SujetDetaille)(Etat)(SignatureConvention)(DateInterruption))
KOL_TABLE_BRI_EXTERNE(TypeStage)

class TXiStage_Base : public TXiBri<TypeStage> {
  KOL_CLASSE(TXiStage_Base, TXiClientServeur_)
  TXiStage_Base(TXiEleve* AEleves, TXiSujetDeStage* ASujets, TXiSessionDeStage* ASessions, TXiOffreDeStage* AOffres,
                TXiEntreprise* AEntreprises);
  void DeclarerReferencements() override;

  // By article number.
  std::vector<uint32_t> StagesDeLEleve(uint32_t AEleve) const;
  std::vector<uint32_t> StagesDeLEntreprise(uint32_t AEntreprise) const;
  std::vector<uint32_t> StagesDeLEleveDansLaSession(uint32_t ASession, uint32_t AEleve) const;
  std::vector<uint32_t> StagesDeLEleveDansLaSessionChezLEntreprise(uint32_t ASession, uint32_t AEleve,
                                                                   uint32_t AEntreprise) const;
  bool EleveAUnStageDansLaSession(uint32_t AEleve, uint32_t ASession) const;
  uint32_t NombreStagesAVenirOuEnCours() const;
  // Each company that has an internship with a pupil, once, in the order first met by article number.
  std::vector<uint32_t> EntreprisesAvecStages() const;

  TIndexComparaison<TypeStage>* TriSessionEleve;
  TIndexComparaison<TypeStage>* TriEntreprise;
  TIndexComparaison<TypeStage>* TriOffre;
  TIndexComparaison<TypeStage>* TriEleve;
  TIndexComparaison<TypeStage>* TriSujet;

protected:
  TXiEleve* FEleves;
  TXiSujetDeStage* FSujets;
  TXiSessionDeStage* FSessions;
  TXiOffreDeStage* FOffres;
  TXiEntreprise* FEntreprises;
};

class TXiStage : public TXiStage_Base {
  KOL_CLASSE(TXiStage, TXiStage_Base)
  using TXiStage_Base::TXiStage_Base;
  std::vector<uint32_t> StagesDeLOffre(uint32_t AOffre) const;
  std::vector<uint32_t> StagesDuSujet(uint32_t ASujet) const;
  // By pupil number.
  std::vector<uint32_t> StagesDeLaSession(uint32_t ASession) const;
  // To come or under way, by article number.
  std::vector<uint32_t> StagesActifsDeLaSession(uint32_t ASession) const;
  // 0 when the internship does not exist.
  uint32_t EleveDuStage(uint32_t ANumero) const;
  uint32_t EntrepriseDuStage(uint32_t ANumero) const;
  uint32_t SujetDuStage(uint32_t ANumero) const;
};

} // namespace kol
