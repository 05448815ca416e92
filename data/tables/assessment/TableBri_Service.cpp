#include "data/tables/assessment/TableBri_Service.h"
#include "data/parameters/ParametresConfiguration.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/assessment/TableBri_SousMatiere.h"
#include "data/tables/assessment/TableBri_SurMatiere.h"
#include <limits>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(tablebri_service::TypeService)

using enum TypeGenreService;

namespace {

std::vector<uint32_t> Croissants(const TypeEnsembleCardinal& AEnsemble)
{
  const TCardinalDynArray t = AEnsemble.VersTableau();
  return std::vector<uint32_t>(t.begin(), t.end());
}

} // namespace

TXiService_Base::TXiService_Base(TParametresConfiguration* AConfiguration, TXiClasse* AClasses, TXiGroupe* AGroupes,
                                 TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs, TXiSousMatiere* ASousMatieres,
                                 TXiSurMatiere* ASurMatieres)
    : FConfiguration(AConfiguration), FClasses(AClasses), FGroupes(AGroupes), FMatieres(AMatieres),
      FProfesseurs(AProfesseurs), FSousMatieres(ASousMatieres), FSurMatieres(ASurMatieres)
{
  // subject services first among those attached to one service
  TriRattachement = DeclarerIndex(false, {"IdentServiceRattachement", "!GenreService", "IdentServicePere", "Ident"});
  TriCle = DeclarerIndex(true, {"GenreService", "NumeroMatiere", "NumeroClasse", "NumeroGroupe", "NumeroProfesseur"});
  TriProfesseur = DeclarerIndex(false, {"NumeroProfesseur"});
  TriGroupeClasse = DeclarerIndex(false, {"NumeroGroupe", "NumeroClasse"});
  TriClasseGroupe = DeclarerIndex(false, {"NumeroClasse", "NumeroGroupe"});
  TriPereGenre = DeclarerIndex(false, {"IdentServicePere", "GenreService"});
  TriSurMatiere = DeclarerIndex(false, {"NumeroSurMatiere"});
}

void TXiService_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroClasse", FClasses, true);
  DeclarerReference("NumeroGroupe", FGroupes, true);
  DeclarerReference("NumeroProfesseur", FProfesseurs, false);
  DeclarerReferenceParIdent("IdentServicePere", this, true);
  DeclarerReferenceParIdent("IdentServiceRattachement", this, true);
  DeclarerReference("NumeroSurMatiere", FSurMatieres, true);
  DeclarerReferenceParGenre<TypeGenreService>(false, false, "GenreService", "NumeroMatiere");
}

void TXiService::InitialiserEnregistrementType(TypeService& AEnregistrement)
{
  TXiService_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.GenreService = GS_Matiere;
  if (FConfiguration) {
    const TypeParametresServiceParDefaut& d = FConfiguration->ParametresServiceParDefaut();
    AEnregistrement.AfficherSousMatiere = d.AvecSousServices;
    AEnregistrement.AfficherMoyenneSousMatiere = d.AvecMoyennesSousServices;
    AEnregistrement.AvecMoyenneMatiere = d.AvecMoyenneMatiere;
    AEnregistrement.AppreciationParSousService = d.AppreciationParSousService;
    AEnregistrement.AfficherToutProfSurLigneResponsable = d.ToutProfSurLigneResponsable;
    AEnregistrement.AfficherProfSousMatiere = d.ProfSousMatiere;
    AEnregistrement.AfficherMatiereSousService = d.MatiereSousService;
    AEnregistrement.AfficherMatiereProfSurMemeLigne = d.MatiereProfSurMemeLigne;
  }
  AEnregistrement.AfficherProfResponsable = true;
  AEnregistrement.EstPersonnalise = false;
  AEnregistrement.Visible = true;
  AEnregistrement.VisibleDansReleve = true;
  AEnregistrement.OrdreDansReleve = std::numeric_limits<uint32_t>::max();
  AEnregistrement.EstIssuDeCoEnseignement = false;
  AEnregistrement.NumeroSurMatiere = 0;
}

// ---- fields ----

uint32_t TXiService::ClasseDuService(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  return s ? s->NumeroClasse : 0;
}

uint32_t TXiService::GroupeDuService(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  return s ? s->NumeroGroupe : 0;
}

uint32_t TXiService::ProfesseurDuService(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  return s ? s->NumeroProfesseur : 0;
}

uint32_t TXiService::MatiereOuSousMatiereDuService(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  return s ? s->NumeroMatiere : 0;
}

bool TXiService::AppreciationParSousServiceDuService(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  return s && s->AppreciationParSousService;
}

bool TXiService::EstServiceMatiere(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  return s && s->GenreService == GS_Matiere;
}

bool TXiService::EstServiceClasseEtGroupe(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  return s && s->NumeroClasse != 0 && s->NumeroGroupe != 0;
}

bool TXiService::EstServiceSansClasse(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  return s && s->NumeroClasse == 0;
}

bool TXiService::EstServiceSansGroupe(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  return s && s->NumeroGroupe == 0;
}

// ---- by key ----

uint32_t TXiService::NumeroParCle(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                                  uint32_t AProfesseur) const
{
  TypeService clef;
  clef.GenreService = AGenre;
  clef.NumeroMatiere = AMatiere;
  clef.NumeroClasse = AClasse;
  clef.NumeroGroupe = AGroupe;
  clef.NumeroProfesseur = AProfesseur;
  return TriCle->Chercher(clef);
}

bool TXiService::EssayerServiceSousMatiere(uint32_t ASousMatiere, uint32_t AClasse, uint32_t AGroupe,
                                           uint32_t AProfesseur, uint32_t& ANumero) const
{
  ANumero = NumeroParCle(GS_SousMatiere, ASousMatiere, AClasse, AGroupe, AProfesseur);
  return ANumero != 0;
}

uint32_t TXiService::ServiceMatiereDeLaClasse(uint32_t AService, uint32_t AClasse) const
{
  const TypeService* s = EnregistrementType(AService);
  return s ? NumeroParCle(GS_Matiere, s->NumeroMatiere, AClasse, s->NumeroGroupe, s->NumeroProfesseur) : 0;
}

uint32_t TXiService::ServiceDeGroupeCorrespondant(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  if (!s || s->NumeroClasse == 0 || s->NumeroGroupe == 0) return 0;
  return NumeroParCle(s->GenreService, s->NumeroMatiere, 0, s->NumeroGroupe, s->NumeroProfesseur);
}

std::vector<uint32_t> TXiService::ServicesDeMatiereEtGenre(uint32_t AMatiere, TypeGenreService AGenre) const
{
  TypeService clef;
  clef.GenreService = AGenre;
  clef.NumeroMatiere = AMatiere;
  return TriCle->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiService::ServicesDuGenre(TypeGenreService AGenre) const
{
  TypeService clef;
  clef.GenreService = AGenre;
  return TriCle->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiService::ServicesDuProfesseur(uint32_t AProfesseur) const
{
  TypeService clef;
  clef.NumeroProfesseur = AProfesseur;
  return TriProfesseur->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiService::ServicesDeLaSurMatiere(uint32_t ASurMatiere) const
{
  TypeService clef;
  clef.NumeroSurMatiere = ASurMatiere;
  return TriSurMatiere->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiService::ServicesDeLaClasse(uint32_t AClasse, bool AAvecGroupes) const
{
  TypeService clef;
  clef.NumeroClasse = AClasse;
  if (!AAvecGroupes) return TriClasseGroupe->ListeNumerosCle(clef, 2);
  return TriClasseGroupe->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiService::ServicesMatiereDeLaClasse(uint32_t AClasse, bool AAvecGroupes) const
{
  std::vector<uint32_t> r;
  for (uint32_t n : ServicesDeLaClasse(AClasse, AAvecGroupes))
    if (EnregistrementType(n)->GenreService == GS_Matiere) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiService::ServicesDuGroupe(uint32_t AGroupe, bool AAvecClasses) const
{
  TypeService clef;
  clef.NumeroGroupe = AGroupe;
  return TriGroupeClasse->ListeNumerosCle(clef, AAvecClasses ? 1 : 2);
}

std::vector<uint32_t> TXiService::ServicesDuGroupeEtDeLaClasse(uint32_t AGroupe, uint32_t AClasse,
                                                               bool AAvecSousMatieres) const
{
  TypeService clef;
  clef.NumeroGroupe = AGroupe;
  clef.NumeroClasse = AClasse;
  std::vector<uint32_t> r = TriGroupeClasse->ListeNumerosCle(clef, 2);
  if (!AAvecSousMatieres)
    std::erase_if(r, [&](uint32_t n) { return EnregistrementType(n)->GenreService != GS_Matiere; });
  return r;
}

std::vector<uint32_t> TXiService::ServicesRattaches(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  if (!s) return {};
  TypeService clef;
  clef.IdentServiceRattachement = s->Ident;
  clef.GenreService = GS_Matiere;
  return TriRattachement->ListeNumerosCle(clef, 2);
}

// ---- parents and families ----

uint32_t TXiService::NumeroServicePere(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  return s ? NumeroServicePereDe(*s) : 0;
}

uint32_t TXiService::NumeroServicePereDe(const TypeService& AEnregistrement) const
{
  return AEnregistrement.IdentServicePere != 0 ? NumeroParIdent(AEnregistrement.IdentServicePere) : 0;
}

uint32_t TXiService::NumeroServicePrincipal(uint32_t AService) const
{
  // two steps up, never more: a parent link received from outside may loop
  const uint32_t pere = NumeroServicePere(AService);
  return pere != 0 ? NumeroServicePere(pere) : 0;
}

uint32_t TXiService::NumeroServiceRattachement(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  return s && s->IdentServiceRattachement != 0 ? NumeroParIdent(s->IdentServiceRattachement) : 0;
}

bool TXiService::LireServicePere(uint32_t AService, TypeService& AEnregistrement) const
{
  return LireArticle(NumeroServicePere(AService), AEnregistrement);
}

void TXiService::LireServicePereExistant(uint32_t AService, TypeService& AEnregistrement) const
{
  LireArticleExistant(NumeroServicePere(AService), AEnregistrement);
}

uint32_t TXiService::NumeroMatiereDuService(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  return s ? MatiereDeLEnregistrement(*s) : 0;
}

uint32_t TXiService::MatiereDeLEnregistrement(const TypeService& AEnregistrement) const
{
  if (AEnregistrement.GenreService == GS_Matiere) return AEnregistrement.NumeroMatiere;
  return FSousMatieres ? FSousMatieres->MatiereMereDe(AEnregistrement.NumeroMatiere) : 0;
}

uint32_t TXiService::MetaMatiereDuService(uint32_t AService) const
{
  const uint32_t matiere = NumeroMatiereDuService(AService);
  return matiere != 0 && FMatieres ? FMatieres->MetaMatiereDeMatiere(matiere) : 0;
}

bool TXiService::EstServiceDeLangueVivante(uint32_t AService) const
{
  const uint32_t matiere = NumeroMatiereDuService(AService);
  return matiere != 0 && FMatieres && FMatieres->EstMatiereLVE(matiere);
}

std::vector<uint32_t> TXiService::ServicesFilsDeMemeGenre(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  if (!s) return {};
  TypeService clef;
  clef.IdentServicePere = s->Ident;
  clef.GenreService = s->GenreService;
  std::vector<uint32_t> r = TriPereGenre->ListeNumerosCle(clef, 2);
  std::erase(r, AService);
  return r;
}

std::vector<uint32_t> TXiService::SousServices(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  if (!s) return {};
  if (s->NumeroClasse != 0 && s->NumeroGroupe != 0) {
    // the group-level service has no class: this goes one level down, not further
    const uint32_t classe = s->NumeroClasse;
    const uint32_t groupe = ServiceDeGroupeCorrespondant(AService);
    if (groupe == 0) return {};
    TypeEnsembleCardinal r;
    for (uint32_t sousService : SousServices(groupe))
      for (uint32_t partie : ServicesFilsDeMemeGenre(sousService))
        if (EnregistrementType(partie)->NumeroClasse == classe) r.Ajouter(partie);
    return Croissants(r);
  }
  TypeService clef;
  clef.IdentServicePere = s->Ident;
  clef.GenreService = GS_SousMatiere;
  return TriPereGenre->ListeNumerosCle(clef, 2);
}

std::vector<uint32_t> TXiService::SousServicesEtServicesFils(uint32_t AService) const
{
  TypeEnsembleCardinal r;
  const std::vector<uint32_t> sous = SousServices(AService);
  r.AjouterTableau(sous);
  const std::vector<uint32_t> fils = ServicesFilsDeMemeGenre(AService);
  r.AjouterTableau(fils);
  return Croissants(r);
}

std::vector<uint32_t> TXiService::SousServicesEtServicesFilsDuPrincipal(uint32_t AService) const
{
  return SousServicesEtServicesFils(NumeroServicePrincipal(AService));
}

std::vector<uint32_t> TXiService::SousServicesDuProfesseur(uint32_t AService, uint32_t AProfesseur) const
{
  std::vector<uint32_t> r = SousServices(AService);
  std::erase_if(r, [&](uint32_t n) { return EnregistrementType(n)->NumeroProfesseur != AProfesseur; });
  return r;
}

// ---- teachers and co-teaching ----

bool TXiService::EstServiceEnCoEnseignement(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  if (!s) return false;
  if (s->GenreService == GS_Matiere) return s->EstEnCoEnseignement;
  const TypeService* pere = EnregistrementType(NumeroServicePereDe(*s));
  return pere && pere->EstEnCoEnseignement;
}

bool TXiService::EstProfesseurEnCoEnseignement(uint32_t AService, uint32_t AProfesseur) const
{
  return ProfesseurDuService(AService) == AProfesseur && EnregistrementType(AService) &&
         EstServiceEnCoEnseignement(AService);
}

void TXiService::AjouterProfesseursDesSousServices(uint32_t AService, bool AAvecProfesseurDuService,
                                                   TypeEnsembleCardinal& AProfesseurs) const
{
  const TypeService* s = EnregistrementType(AService);
  if (!s) return;
  if (s->GenreService == GS_SousMatiere) {
    AProfesseurs.Ajouter(s->NumeroProfesseur);
    return;
  }
  if (AAvecProfesseurDuService) AProfesseurs.Ajouter(s->NumeroProfesseur);
  if (!s->EstEnCoEnseignement) return;
  for (uint32_t n : SousServices(AService)) {
    const uint32_t p = EnregistrementType(n)->NumeroProfesseur;
    if (AAvecProfesseurDuService || p != s->NumeroProfesseur) AProfesseurs.Ajouter(p);
  }
}

std::vector<uint32_t> TXiService::ProfesseursDesSousServices(uint32_t AService, bool AAvecProfesseurDuService) const
{
  TypeEnsembleCardinal r;
  AjouterProfesseursDesSousServices(AService, AAvecProfesseurDuService, r);
  return Croissants(r);
}

std::vector<uint32_t> TXiService::ProfesseursDuServicePrincipal(uint32_t AService, bool AAvecProfesseurDuService) const
{
  const TypeService* principal = EnregistrementType(NumeroServicePrincipal(AService));
  if (!principal) return {};
  TypeEnsembleCardinal r;
  if (AAvecProfesseurDuService) r.Ajouter(principal->NumeroProfesseur);
  for (uint32_t n : SousServicesEtServicesFilsDuPrincipal(AService)) {
    const uint32_t p = EnregistrementType(n)->NumeroProfesseur;
    if (AAvecProfesseurDuService || p != principal->NumeroProfesseur) r.Ajouter(p);
  }
  return Croissants(r);
}

std::vector<uint32_t> TXiService::ProfesseursDuService(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  if (!s) return {};
  TypeEnsembleCardinal r;
  r.Ajouter(s->NumeroProfesseur);
  uint32_t concerne = AService;
  if (s->GenreService == GS_SousMatiere) {
    concerne = NumeroServicePrincipal(AService);
    if (const TypeService* principal = EnregistrementType(concerne)) r.Ajouter(principal->NumeroProfesseur);
  }
  const TypeService* c = EnregistrementType(concerne);
  if (c && c->GenreService == GS_Matiere && c->EstEnCoEnseignement)
    AjouterProfesseursDesSousServices(concerne, true, r);
  return Croissants(r);
}

bool TXiService::EstProfesseurDuService(uint32_t AService, uint32_t AProfesseur) const
{
  TypeEnsembleCardinal r;
  AjouterProfesseursDesSousServices(AService, true, r);
  return r.Contient(AProfesseur);
}

std::vector<uint32_t> TXiService::MatieresDuProfesseur(uint32_t AProfesseur) const
{
  TypeEnsembleCardinal r;
  for (uint32_t n : ServicesDuProfesseur(AProfesseur)) {
    const TypeService* s = EnregistrementType(n);
    if (s->GenreService == GS_Matiere) r.Ajouter(s->NumeroMatiere);
  }
  return Croissants(r);
}

bool TXiService::ProfesseurAServiceVisible(uint32_t AProfesseur) const
{
  for (uint32_t n : ServicesDuProfesseur(AProfesseur)) {
    const TypeService* s = EnregistrementType(n);
    const TypeGroupe* g = FGroupes ? FGroupes->EnregistrementType(s->NumeroGroupe) : nullptr;
    if (g && g->Visible) return true;
    if (FClasses && FClasses->EstVisible(s->NumeroClasse)) return true;
  }
  return false;
}

uint32_t TXiService::ServiceMatiereConcerne(uint32_t AService) const
{
  const TypeService* s = EnregistrementType(AService);
  if (!s) return 0;
  if (s->GenreService == GS_Matiere) return AService;
  if (s->NumeroClasse != 0 && s->NumeroGroupe != 0)
    return ServiceMatiereDeLaClasse(NumeroServicePrincipal(AService), s->NumeroClasse);
  return NumeroServicePereDe(*s);
}

std::vector<uint32_t> TXiService::ServicesLiesAuProfesseur(uint32_t AProfesseur) const
{
  TypeEnsembleCardinal r;
  for (uint32_t n : ServicesDuProfesseur(AProfesseur)) {
    r.Ajouter(n);
    const uint32_t matiere = ServiceMatiereConcerne(n);
    const TypeService* m = EnregistrementType(matiere);
    if (!m || m->GenreService != GS_Matiere || !m->EstEnCoEnseignement) continue;
    r.Ajouter(matiere);
    const std::vector<uint32_t> fils = ServicesFilsDeMemeGenre(matiere);
    r.AjouterTableau(fils);
    const std::vector<uint32_t> sous = SousServices(matiere);
    r.AjouterTableau(sous);
  }
  return Croissants(r);
}

bool TXiService::ContientServiceMatiere(const std::vector<uint32_t>& AServices) const
{
  for (uint32_t n : AServices)
    if (EstServiceMatiere(n)) return true;
  return false;
}

// ---- report-card grouping ----

bool TXiService::InfosRegroupement(uint32_t AService, uint32_t& AOrdreRegroupement, uint32_t& AOrdreDansRegroupement,
                                   uint32_t& ANumeroSurMatiere) const
{
  AOrdreRegroupement = 0;
  AOrdreDansRegroupement = 0;
  ANumeroSurMatiere = 0;
  const TypeService* s = EnregistrementType(AService);
  if (!s || s->NumeroClasse == 0) return false;
  const TypeService* source = s;
  if (s->GenreService == GS_SousMatiere) {
    source = EnregistrementType(NumeroServicePereDe(*s));
    if (!source || source->GenreService != GS_Matiere || source->NumeroClasse == 0)
      source = EnregistrementType(ServiceMatiereDeLaClasse(NumeroServicePrincipal(AService), s->NumeroClasse));
    if (!source) return true;
  }
  AOrdreRegroupement = source->OrdreRegroupement;
  AOrdreDansRegroupement = source->OrdreDansRegroupement;
  ANumeroSurMatiere = source->NumeroSurMatiere;
  return true;
}

} // namespace kol
