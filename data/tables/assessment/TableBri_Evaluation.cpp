#include "data/tables/assessment/TableBri_Evaluation.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/assessment/ExtractionEvaluations.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/assessment/TableBri_Service.h"
#include "core/values/EnsembleCardinal.h"
#include "net/format/VHFactoryGUID.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeEvaluation)

using enum TypeGenreIndividu;

TXiEvaluation_Base::TXiEvaluation_Base(TXiClasse* AClasses, TXiService* AServices, TXiProfesseur* AProfesseurs,
                                       TXiPersonnel* APersonnels, TXiMatiere* AMatieres, TXiGroupe* AGroupes)
    : FClasses(AClasses), FServices(AServices), FProfesseurs(AProfesseurs), FPersonnels(APersonnels),
      FMatieres(AMatieres), FGroupes(AGroupes)
{
  TriGUID = DeclarerIndex(true, {"IdentifiantGUID"});
  TriServiceLibelle = DeclarerIndex(false, {"NumeroService", "Libelle"});
  TriExtraitServiceLibelle = DeclarerIndex(false, {"!EstExtrait", "NumeroService", "Libelle"});
  TriIndividuLibelle = DeclarerIndex(false, {"GenreIndividu", "NumeroIndividu", "Libelle"});
  TriRessource = DeclarerIndex(false, {"GenreRessource", "NumeroRessource"});
  TriMatiere = DeclarerIndex(false, {"NumeroMatiere"});
}

void TXiEvaluation_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroMatiere", FMatieres, true);
  DeclarerReference("NumeroService", FServices, true);
  DeclarerReferenceParGenre<TypeGenreRessource>(false, true, "GenreRessource", "NumeroRessource");
  DeclarerReferenceParGenre<TypeGenreIndividu>(false, false, "GenreIndividu", "NumeroIndividu");
}

void TXiEvaluation::InitialiserEnregistrementType(TypeEvaluation& AEnregistrement)
{
  TXiEvaluation_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.IdentifiantGUID = TVHFactoryGUID::CreateTGUID();
  AEnregistrement.GenreIndividu = tGI_Professeur;
  AEnregistrement.GenreRessource = TypeGenreRessource::Classe;
  AEnregistrement.EstExtrait = true;
}

uint32_t TXiEvaluation::NumeroParGUID(const TGUID& AGUID) const
{
  TypeEvaluation clef;
  clef.IdentifiantGUID = AGUID;
  return TriGUID->Chercher(clef, 1);
}

std::vector<uint32_t> TXiEvaluation::EvaluationsDuService(uint32_t AService) const
{
  return ListeNumerosChamp(TriServiceLibelle, &TypeEvaluation::NumeroService, AService);
}

std::vector<uint32_t> TXiEvaluation::EvaluationsDeLIndividu(uint32_t AIndividu, TypeGenreIndividu AGenre) const
{
  TypeEvaluation clef;
  clef.GenreIndividu = AGenre;
  clef.NumeroIndividu = AIndividu;
  return TriIndividuLibelle->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiEvaluation::EvaluationsDeLaRessource(uint32_t ARessource, TypeGenreRessource AGenre) const
{
  TypeEvaluation clef;
  clef.GenreRessource = AGenre;
  clef.NumeroRessource = ARessource;
  return TriRessource->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiEvaluation::EvaluationsDeLaMatiere(uint32_t AMatiere) const
{
  return ListeNumerosChamp(TriMatiere, &TypeEvaluation::NumeroMatiere, AMatiere);
}

std::vector<uint32_t> TXiEvaluation::EvaluationsDesServicesDeLaClasse(uint32_t AClasse) const
{
  TListe evaluations;
  for (uint32_t s : FServices->ServicesDeLaClasse(AClasse, true)) {
    const TListe duService = EvaluationsDuService(s);
    evaluations.insert(evaluations.end(), duService.begin(), duService.end());
  }
  return evaluations;
}

std::vector<uint32_t> TXiEvaluation::EvaluationsValideesEntre(TDateTime ADebut, TDateTime AFin) const
{
  return extractionevaluations::ValideesEntre(*this, ListeNumeros(), ADebut, AFin);
}

std::vector<uint32_t> TXiEvaluation::EvaluationsDuServiceValideesEntre(uint32_t AService, TDateTime ADebut,
                                                                       TDateTime AFin) const
{
  return extractionevaluations::ValideesEntre(*this, EvaluationsDuService(AService), ADebut, AFin);
}

int32_t TXiEvaluation::NombreEvaluationsDuGenre(TypeGenreIndividu AGenre) const
{
  TypeEvaluation clef;
  clef.GenreIndividu = AGenre;
  return int32_t(TriIndividuLibelle->NombreArticlesCle(&clef, 1));
}

void TXiEvaluation::RendreGUIDUnique(uint32_t AEvaluation, TypeEvaluation& AEnregistrement) const
{
  for (uint32_t n = NumeroParGUID(AEnregistrement.IdentifiantGUID); n != 0 && n != AEvaluation;
       n = NumeroParGUID(AEnregistrement.IdentifiantGUID))
    AEnregistrement.IdentifiantGUID = TVHFactoryGUID::CreateTGUID();
}

bool TXiEvaluation::EstDuPersonnel(uint32_t AEvaluation) const
{
  return GenreIndividuDeLEvaluation(AEvaluation) == tGI_Personnel;
}

bool TXiEvaluation::EstDeLIndividu(uint32_t AEvaluation, TypeGenreIndividu AGenre, uint32_t AIndividu) const
{
  const TypeEvaluation* e = EnregistrementType(AEvaluation);
  if (!e) return false;
  if (e->GenreIndividu == AGenre && e->NumeroIndividu == AIndividu) return true;
  return e->GenreIndividu == tGI_Professeur && AGenre == tGI_Professeur &&
         FServices->EstProfesseurDuService(e->NumeroService, AIndividu);
}

uint32_t TXiEvaluation::ClasseDeLEvaluation(uint32_t AEvaluation) const
{
  const TypeEvaluation* e = EnregistrementType(AEvaluation);
  if (!e) return 0;
  if (e->GenreIndividu == tGI_Personnel)
    return e->GenreRessource == TypeGenreRessource::Classe ? e->NumeroRessource : 0;
  return e->GenreIndividu == tGI_Professeur ? FServices->ClasseDuService(e->NumeroService) : 0;
}

uint32_t TXiEvaluation::GroupeDeLEvaluation(uint32_t AEvaluation) const
{
  const TypeEvaluation* e = EnregistrementType(AEvaluation);
  if (!e) return 0;
  if (e->GenreIndividu == tGI_Personnel)
    return e->GenreRessource == TypeGenreRessource::Groupe ? e->NumeroRessource : 0;
  return e->GenreIndividu == tGI_Professeur ? FServices->GroupeDuService(e->NumeroService) : 0;
}

uint32_t TXiEvaluation::MatiereDeLEvaluation(uint32_t AEvaluation) const
{
  const TypeEvaluation* e = EnregistrementType(AEvaluation);
  if (!e) return 0;
  if (e->GenreIndividu == tGI_Personnel) return e->NumeroMatiere;
  return e->GenreIndividu == tGI_Professeur ? FServices->NumeroMatiereDuService(e->NumeroService) : 0;
}

bool TXiEvaluation::RessourceDeLEvaluation(uint32_t AEvaluation, TypeGenreRessource& AGenre, uint32_t& ARessource) const
{
  const TypeEvaluation* e = EnregistrementType(AEvaluation);
  AGenre = e ? e->GenreRessource : TypeGenreRessource::Classe;
  ARessource = e ? e->NumeroRessource : 0;
  return ARessource != 0;
}

uint32_t TXiEvaluation::ServiceDeLEvaluation(uint32_t AEvaluation) const
{
  const TypeEvaluation* e = EnregistrementType(AEvaluation);
  return e ? e->NumeroService : 0;
}

uint32_t TXiEvaluation::IndividuDeLEvaluation(uint32_t AEvaluation) const
{
  const TypeEvaluation* e = EnregistrementType(AEvaluation);
  return e ? e->NumeroIndividu : 0;
}

TypeGenreIndividu TXiEvaluation::GenreIndividuDeLEvaluation(uint32_t AEvaluation) const
{
  const TypeEvaluation* e = EnregistrementType(AEvaluation);
  return e ? e->GenreIndividu : tGI_Administratif;
}

QString TXiEvaluation::LibelleDeLEvaluation(uint32_t AEvaluation) const
{
  const TypeEvaluation* e = EnregistrementType(AEvaluation);
  return e ? e->Libelle : QString();
}

QString TXiEvaluation::DescriptifDeLEvaluation(uint32_t AEvaluation) const
{
  const TypeEvaluation* e = EnregistrementType(AEvaluation);
  return e ? e->Descriptif : QString();
}

TDateTime TXiEvaluation::DateValidationDeLEvaluation(uint32_t AEvaluation) const
{
  const TypeEvaluation* e = EnregistrementType(AEvaluation);
  return e ? e->DateValidation : TDateTime();
}

bool TXiEvaluation::EstAcquiseParDefaut(uint32_t AEvaluation) const
{
  const TypeEvaluation* e = EnregistrementType(AEvaluation);
  return e && e->AcquiseParDefaut;
}

bool TXiEvaluation::EstExtraite(uint32_t AEvaluation) const
{
  const TypeEvaluation* e = EnregistrementType(AEvaluation);
  return e && e->EstExtrait;
}

bool TXiEvaluation::ModifierExtrait(uint32_t AEvaluation, bool AValeur)
{
  return extractionevaluations::ModifierExtrait(*this, AEvaluation, AValeur);
}

bool TXiEvaluation::ModifierExtraitTous(bool AValeur)
{
  return extractionevaluations::ModifierExtraitTous(*this, TriExtraitServiceLibelle, AValeur);
}

bool TXiEvaluation::ModifierExtraitListe(std::span<const uint32_t> AEvaluations, bool AValeur)
{
  return extractionevaluations::ModifierExtraitListe(*this, TriExtraitServiceLibelle, AEvaluations, AValeur);
}

bool TXiEvaluation::ExtraireEvaluationsDesServices(std::span<const uint32_t> AServices)
{
  TypeEnsembleCardinal evaluations;
  for (uint32_t s : AServices)
    for (uint32_t e : EvaluationsDuService(s)) evaluations.Ajouter(e);
  if (evaluations.EstVide()) return false;
  return ModifierExtraitListe(std::span(evaluations.begin(), evaluations.end()), true);
}

} // namespace kol
