#include "data/tables/internships/TableBri_Stage.h"
#include "core/values/EnsembleCardinal.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/internships/TableBri_Entreprise.h"
#include "data/tables/internships/TableBri_OffreDeStage.h"
#include "data/tables/internships/TableBri_SessionDeStage.h"
#include "data/tables/internships/TableBri_SujetDeStage.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeStage)

namespace {

bool EstActif(const TypeStage& AStage)
{
  return AStage.Etat == TypeEtatStage::ST_AVenir || AStage.Etat == TypeEtatStage::ST_EnCours;
}

} // namespace

TXiStage_Base::TXiStage_Base(TXiEleve* AEleves, TXiSujetDeStage* ASujets, TXiSessionDeStage* ASessions,
                             TXiOffreDeStage* AOffres, TXiEntreprise* AEntreprises)
    : FEleves(AEleves), FSujets(ASujets), FSessions(ASessions), FOffres(AOffres), FEntreprises(AEntreprises)
{
  TriSessionEleve = DeclarerIndex(false, {"NumeroSessionDeStage", "NumeroEleve"});
  TriEntreprise = DeclarerIndex(false, {"NumeroEntreprise"});
  TriOffre = DeclarerIndex(false, {"NumeroOffreDeStage"});
  TriEleve = DeclarerIndex(false, {"NumeroEleve"});
  TriSujet = DeclarerIndex(false, {"NumeroSujetDeStage"});
}

void TXiStage_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroEntreprise", FEntreprises, false);
  DeclarerReference("NumeroSessionDeStage", FSessions, false);
  DeclarerReference("NumeroSujetDeStage", FSujets, false);
  DeclarerReference("NumeroOffreDeStage", FOffres, true);
}

std::vector<uint32_t> TXiStage_Base::StagesDeLEleve(uint32_t AEleve) const
{
  TypeStage clef;
  clef.NumeroEleve = AEleve;
  return TriEleve->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiStage_Base::StagesDeLEntreprise(uint32_t AEntreprise) const
{
  TypeStage clef;
  clef.NumeroEntreprise = AEntreprise;
  return TriEntreprise->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiStage_Base::StagesDeLEleveDansLaSession(uint32_t ASession, uint32_t AEleve) const
{
  TypeStage clef;
  clef.NumeroSessionDeStage = ASession;
  clef.NumeroEleve = AEleve;
  return TriSessionEleve->ListeNumerosCle(&clef, 2);
}

std::vector<uint32_t> TXiStage_Base::StagesDeLEleveDansLaSessionChezLEntreprise(uint32_t ASession, uint32_t AEleve,
                                                                                uint32_t AEntreprise) const
{
  std::vector<uint32_t> r = StagesDeLEleveDansLaSession(ASession, AEleve);
  std::erase_if(r, [&](uint32_t n) { return EnregistrementType(n)->NumeroEntreprise != AEntreprise; });
  return r;
}

bool TXiStage_Base::EleveAUnStageDansLaSession(uint32_t AEleve, uint32_t ASession) const
{
  return !StagesDeLEleveDansLaSession(ASession, AEleve).empty();
}

uint32_t TXiStage_Base::NombreStagesAVenirOuEnCours() const
{
  uint32_t r = 0;
  for (uint32_t n : ListeNumeros())
    if (const TypeStage* s = EnregistrementType(n); s && EstActif(*s)) ++r;
  return r;
}

std::vector<uint32_t> TXiStage_Base::EntreprisesAvecStages() const
{
  std::vector<uint32_t> r;
  TypeEnsembleCardinal vues;
  for (uint32_t n : ListeNumeros()) {
    const TypeStage* s = EnregistrementType(n);
    if (!s || s->NumeroEntreprise == 0 || s->NumeroEleve == 0 || vues.Contient(s->NumeroEntreprise)) continue;
    vues.Ajouter(s->NumeroEntreprise);
    r.push_back(s->NumeroEntreprise);
  }
  return r;
}

std::vector<uint32_t> TXiStage::StagesDeLOffre(uint32_t AOffre) const
{
  TypeStage clef;
  clef.NumeroOffreDeStage = AOffre;
  return TriOffre->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiStage::StagesDuSujet(uint32_t ASujet) const
{
  TypeStage clef;
  clef.NumeroSujetDeStage = ASujet;
  return TriSujet->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiStage::StagesDeLaSession(uint32_t ASession) const
{
  TypeStage clef;
  clef.NumeroSessionDeStage = ASession;
  return TriSessionEleve->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiStage::StagesActifsDeLaSession(uint32_t ASession) const
{
  std::vector<uint32_t> r = StagesDeLaSession(ASession);
  std::erase_if(r, [&](uint32_t n) {
    const TypeStage* s = EnregistrementType(n);
    return !s || !EstActif(*s);
  });
  std::sort(r.begin(), r.end());
  return r;
}

uint32_t TXiStage::EleveDuStage(uint32_t ANumero) const
{
  const TypeStage* s = EnregistrementType(ANumero);
  return s ? s->NumeroEleve : 0;
}

uint32_t TXiStage::EntrepriseDuStage(uint32_t ANumero) const
{
  const TypeStage* s = EnregistrementType(ANumero);
  return s ? s->NumeroEntreprise : 0;
}

uint32_t TXiStage::SujetDuStage(uint32_t ANumero) const
{
  const TypeStage* s = EnregistrementType(ANumero);
  return s ? s->NumeroSujetDeStage : 0;
}

} // namespace kol
