#pragma once
// The teaching services: a subject (or a sub-subject) taught by one teacher to a class, a group, or the part of a
// group that belongs to one class; marks, appreciations, coefficients and report-card lines hang on them.
//
// A main service names itself as its parent (IdentServicePere). A sub-subject service names the subject service it
// splits; the part of a group service for one class names the group-level service (same subject, group and teacher,
// no class); the parts of a group-level sub-subject service name that sub-subject service. A co-taught subject
// service has its other teachers on its sub-subject services.
#include "core/values/EnsembleCardinal.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreService.h"
#include <vector>

namespace kol {

class TParametresConfiguration;
class TXiClasse;
class TXiGroupe;
class TXiMatiere;
class TXiProfesseur;
class TXiSousMatiere;
class TXiSurMatiere;

// Its own namespace: the application's services have a TypeService of their own.
namespace tablebri_service {

struct TypeService {
  uint32_t Ident = 0;
  TypeGenreService GenreService = TypeGenreService::GS_SousMatiere;
  // report card
  bool AfficherSurMatiere = false;
  bool AfficherSousMatiere = false;
  bool AfficherMoyenneSousMatiere = false;
  bool AfficherProfResponsable = false;
  bool AfficherProfSousMatiere = false;
  bool AfficherToutProfSurLigneResponsable = false;
  bool AfficherMatiereProfSurMemeLigne = false;
  bool AfficherMatiereSousService = false;
  bool AvecMoyenneMatiere = false;
  bool AfficherMoyenneRegroupement = false;
  bool AppreciationParSousService = false;
  bool Facultatif = false;
  bool Visible = false;
  bool EstPersonnalise = false;
  uint32_t IdentServicePere = 0;
  uint32_t IdentServiceRattachement = 0;
  uint32_t NumeroSurMatiere = 0;
  uint32_t NumeroMatiere = 0; // a subject, or a sub-subject for GS_SousMatiere
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroClasse = 0; // 0 for a group-level service
  uint32_t NumeroGroupe = 0; // 0 for a class service
  uint32_t OrdreRegroupement = 0;
  uint32_t OrdreDansRegroupement = 0;
  uint32_t OrdreDansReleve = 0;
  uint32_t VolumeHoraire = 0;
  bool EstEnCoEnseignement = false;
  bool EstIssuDeCoEnseignement = false;
  bool VisibleDansReleve = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeService,
    (
        Ident)(GenreService)(AfficherSurMatiere)(AfficherSousMatiere)(AfficherMoyenneSousMatiere)(AfficherProfResponsable)(AfficherProfSousMatiere)(AfficherToutProfSurLigneResponsable)(AfficherMatiereProfSurMemeLigne)(AfficherMatiereSousService)(AvecMoyenneMatiere)(AfficherMoyenneRegroupement)(AppreciationParSousService)(Facultatif)(Visible)(EstPersonnalise)(IdentServicePere)(IdentServiceRattachement)(NumeroSurMatiere)(NumeroMatiere)(NumeroProfesseur)(NumeroClasse)(NumeroGroupe)(OrdreRegroupement)(OrdreDansRegroupement)(OrdreDansReleve)(VolumeHoraire)(EstEnCoEnseignement)(EstIssuDeCoEnseignement)(VisibleDansReleve))

} // namespace tablebri_service

KOL_TABLE_BRI_EXTERNE(tablebri_service::TypeService)

class TXiService_Base : public TXiBri<tablebri_service::TypeService> {
  KOL_CLASSE(TXiService_Base, TXiClientServeur_)
  using TypeService = tablebri_service::TypeService;
  TXiService_Base(TParametresConfiguration* AConfiguration, TXiClasse* AClasses, TXiGroupe* AGroupes,
                  TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs, TXiSousMatiere* ASousMatieres,
                  TXiSurMatiere* ASurMatieres);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeService>* TriRattachement;
  TIndexComparaison<TypeService>* TriCle;
  TIndexComparaison<TypeService>* TriProfesseur;
  TIndexComparaison<TypeService>* TriGroupeClasse;
  TIndexComparaison<TypeService>* TriClasseGroupe;
  TIndexComparaison<TypeService>* TriPereGenre;
  TIndexComparaison<TypeService>* TriSurMatiere;

protected:
  TParametresConfiguration* FConfiguration;
  TXiClasse* FClasses;
  TXiGroupe* FGroupes;
  TXiMatiere* FMatieres;
  TXiProfesseur* FProfesseurs;
  TXiSousMatiere* FSousMatieres;
  TXiSurMatiere* FSurMatieres;
};

// Look-ups answer 0, False or nothing for a number that is not live; lists keep their index's order, sets are
// ascending.
class TXiService : public TXiService_Base {
  KOL_CLASSE(TXiService, TXiService_Base)
  using TXiService_Base::TXiService_Base;

  // A subject service with the configuration's display defaults.
  void InitialiserEnregistrementType(TypeService& AEnregistrement) override;

  // ---- fields ----
  uint32_t ClasseDuService(uint32_t AService) const;
  uint32_t GroupeDuService(uint32_t AService) const;
  uint32_t ProfesseurDuService(uint32_t AService) const;
  // The raw NumeroMatiere: a sub-subject for a sub-subject service.
  uint32_t MatiereOuSousMatiereDuService(uint32_t AService) const;
  bool AppreciationParSousServiceDuService(uint32_t AService) const;
  bool EstServiceMatiere(uint32_t AService) const;
  bool EstServiceClasseEtGroupe(uint32_t AService) const;
  bool EstServiceSansClasse(uint32_t AService) const;
  bool EstServiceSansGroupe(uint32_t AService) const;
  static bool EstGenreServiceMatiere(const TypeService& AEnregistrement)
  {
    return AEnregistrement.GenreService == TypeGenreService::GS_Matiere;
  }
  static void AffecterGenreService(TypeService& AEnregistrement, TypeGenreService AGenre)
  {
    AEnregistrement.GenreService = AGenre;
  }

  // ---- by key ----
  uint32_t NumeroParCle(TypeGenreService AGenre, uint32_t AMatiere, uint32_t AClasse, uint32_t AGroupe,
                        uint32_t AProfesseur) const;
  bool EssayerServiceSousMatiere(uint32_t ASousMatiere, uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur,
                                 uint32_t& ANumero) const;
  // The subject service of AService's subject, group and teacher for the class AClasse.
  uint32_t ServiceMatiereDeLaClasse(uint32_t AService, uint32_t AClasse) const;
  // For a per-class part: its group-level service.
  uint32_t ServiceDeGroupeCorrespondant(uint32_t AService) const;
  std::vector<uint32_t> ServicesDeMatiereEtGenre(uint32_t AMatiere, TypeGenreService AGenre) const;
  std::vector<uint32_t> ServicesDeLaMatiere(uint32_t AMatiere) const
  {
    return ServicesDeMatiereEtGenre(AMatiere, TypeGenreService::GS_Matiere);
  }
  std::vector<uint32_t> ServicesDeLaSousMatiere(uint32_t ASousMatiere) const
  {
    return ServicesDeMatiereEtGenre(ASousMatiere, TypeGenreService::GS_SousMatiere);
  }
  std::vector<uint32_t> ServicesDuGenre(TypeGenreService AGenre) const;
  std::vector<uint32_t> ServicesDuProfesseur(uint32_t AProfesseur) const;
  std::vector<uint32_t> ServicesDeLaSurMatiere(uint32_t ASurMatiere) const;
  // Without groups: only the services with no group.
  std::vector<uint32_t> ServicesDeLaClasse(uint32_t AClasse, bool AAvecGroupes) const;
  std::vector<uint32_t> ServicesMatiereDeLaClasse(uint32_t AClasse, bool AAvecGroupes) const;
  // Without classes: only the group-level services.
  std::vector<uint32_t> ServicesDuGroupe(uint32_t AGroupe, bool AAvecClasses) const;
  std::vector<uint32_t> ServicesDuGroupeEtDeLaClasse(uint32_t AGroupe, uint32_t AClasse, bool AAvecSousMatieres) const;
  // The subject services attached to AService.
  std::vector<uint32_t> ServicesRattaches(uint32_t AService) const;

  // ---- parents and families ----
  uint32_t NumeroServicePere(uint32_t AService) const;
  uint32_t NumeroServicePereDe(const TypeService& AEnregistrement) const;
  bool EstServiceFils(uint32_t AService) const { return NumeroServicePere(AService) != AService; }
  // The parent's parent: the main service of a sub-service or of a per-class part, a main service itself.
  uint32_t NumeroServicePrincipal(uint32_t AService) const;
  uint32_t NumeroServiceRattachement(uint32_t AService) const;
  bool LireServicePere(uint32_t AService, TypeService& AEnregistrement) const;
  void LireServicePereExistant(uint32_t AService, TypeService& AEnregistrement) const;
  // The subject, through the sub-subject for a sub-subject service.
  uint32_t NumeroMatiereDuService(uint32_t AService) const;
  uint32_t MatiereDeLEnregistrement(const TypeService& AEnregistrement) const;
  uint32_t MetaMatiereDuService(uint32_t AService) const;
  bool EstServiceDeLangueVivante(uint32_t AService) const;
  // The services of AService's kind that name it as parent, itself left out: the per-class parts of a group-level
  // service.
  std::vector<uint32_t> ServicesFilsDeMemeGenre(uint32_t AService) const;
  // Ascending. For a per-class part: the parts of the same class of its group-level service's sub-services.
  std::vector<uint32_t> SousServices(uint32_t AService) const;
  std::vector<uint32_t> SousServicesEtServicesFils(uint32_t AService) const;
  std::vector<uint32_t> SousServicesEtServicesFilsDuPrincipal(uint32_t AService) const;
  std::vector<uint32_t> SousServicesDuProfesseur(uint32_t AService, uint32_t AProfesseur) const;
  uint32_t NombreSousServices(uint32_t AService) const { return uint32_t(SousServices(AService).size()); }

  // ---- teachers and co-teaching ----
  // A sub-subject service follows its parent.
  bool EstServiceEnCoEnseignement(uint32_t AService) const;
  bool EstProfesseurEnCoEnseignement(uint32_t AService, uint32_t AProfesseur) const;
  std::vector<uint32_t> ProfesseursDesSousServices(uint32_t AService, bool AAvecProfesseurDuService) const;
  std::vector<uint32_t> ProfesseursDuServicePrincipal(uint32_t AService, bool AAvecProfesseurDuService) const;
  std::vector<uint32_t> ProfesseursDuService(uint32_t AService) const;
  bool EstProfesseurDuService(uint32_t AService, uint32_t AProfesseur) const;
  std::vector<uint32_t> MatieresDuProfesseur(uint32_t AProfesseur) const;
  // One of the teacher's services has a visible group, or, with no group or a hidden one, a visible class.
  bool ProfesseurAServiceVisible(uint32_t AProfesseur) const;
  std::vector<uint32_t> ServicesLiesAuProfesseur(uint32_t AProfesseur) const;
  bool ContientServiceMatiere(const std::vector<uint32_t>& AServices) const;

  // ---- report-card grouping ----
  // False (all zero) when the service cannot be read or has no class.
  bool InfosRegroupement(uint32_t AService, uint32_t& AOrdreRegroupement, uint32_t& AOrdreDansRegroupement,
                         uint32_t& ANumeroSurMatiere) const;

private:
  // The subject service whose co-teaching concerns AService (0 when none).
  uint32_t ServiceMatiereConcerne(uint32_t AService) const;
  void AjouterProfesseursDesSousServices(uint32_t AService, bool AAvecProfesseurDuService,
                                         TypeEnsembleCardinal& AProfesseurs) const;
};

} // namespace kol
