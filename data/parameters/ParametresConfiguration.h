#pragma once
// The configuration of a base: how pupils of a resource are listed, the closed weeks, the suspension of imports, the
// mail counter, half board, the display defaults of new teaching services, automatic disconnection and the switches
// of optional features.
#include "core/object/Ressources.h"
#include "core/xi/Publication.h"
#include "data/values/Type_GenreAffichageRessourceEleve.h"
#include "data/values/Type_GenreRepasEleve.h"
#include <QString>
#include <array>
#include <cstdint>

namespace kol {

class TParametresAnnee;

KOL_RS_DECLARER(ParametresBri_Configuration_RS_WinFichiCommentaireFichier);

struct TypeCreneauSuspensionImport {
  bool Active = false;
  TDateTime HeureDebut; // time of day, as a fraction of a day
  TDateTime HeureFin;
  friend bool operator==(const TypeCreneauSuspensionImport&, const TypeCreneauSuspensionImport&) = default;
};

// Imports are suspended until DateFinSuspensionImport, and every day within the active slots.
struct TypeSuspensionImport {
  TDateTime DateFinSuspensionImport;
  std::array<TypeCreneauSuspensionImport, 2> CreneauxSuspensionImport{}; // slots 1 and 2
  friend bool operator==(const TypeSuspensionImport&, const TypeSuspensionImport&) = default;
};

// What a new teaching service shows on report cards.
struct TypeParametresServiceParDefaut {
  bool AvecSousServices = true;
  bool AvecMoyennesSousServices = true;
  bool AvecMoyenneMatiere = true;
  bool AppreciationParSousService = false;
  bool ProfResponsable = true;
  bool AfficherProfServiceSansSousServices = true;
  bool AfficherProfServiceMonoEnseignant = true;
  bool ToutProfSurLigneResponsable = false;
  bool ProfSousMatiere = true;
  bool MatiereSousService = true;
  bool MatiereProfSurMemeLigne = false;
  friend bool operator==(const TypeParametresServiceParDefaut&, const TypeParametresServiceParDefaut&) = default;
};

struct TypeDeconnexionAutomatique {
  bool ActivationDeconnexionAutomatique = false;
  uint32_t DelaiDeconnexionAutomatique = 3600; // seconds without activity
  friend bool operator==(const TypeDeconnexionAutomatique&, const TypeDeconnexionAutomatique&) = default;
};

using TypeActivationGestionDemiPension = std::array<bool, 2>; // by TypeGenreRepasEleve

class TParametresConfiguration : public TParametresBase {
  KOL_CLASSE(TParametresConfiguration, TParametresBase)
  // The year is not owned: its first and last dates bound the weeks gone by.
  explicit TParametresConfiguration(TParametresAnnee* AAnnee);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t code, const TDictionnaireParametres& parametres) override;

  // ---- setters (property number in the comment) ----
  void ModifierGestionParEleves(bool valeur);                                                            // 0
  void ModifierGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve genre, int32_t rang); // 1
  void ModifierAffichageRessourceEleve(TypeGenreAffichageRessourceEleve valeur);                         // 2
  void ModifierRangRessourceEleve(int32_t valeur);                                                       // 3
  void ModifierAfficherSequences(bool valeur);                                                           // 4
  void ModifierDisciplineProfesseurAffichee(bool valeur);                                                // 5
  void ModifierCommentaireBase(const QString& valeur);                                                   // 6
  void ModifierFichierRacineHTML(const QString& valeur);                                                 // 7
  void ModifierSemainesCloturees(const TypeSemainesCloturees& valeur);                                   // 8
  void ModifierNomFichierDOS(bool valeur);                                                               // 9
  void ModifierCompresserFichierDeNotes(bool valeur);                                                    // 10
  void ModifierGestionFilieres(bool valeur);                                                             // 11
  void ModifierSuspensionImport(const TypeSuspensionImport& valeur);                                     // 12
  void ModifierNumeroCourrier(uint32_t valeur);                                                          // 13
  void ModifierGestionEntrepriseActive(bool valeur);                                                     // 14
  void ModifierGestionENTActive(bool valeur);                                                            // 15
  void ModifierGestionAppelsNonFaits(bool valeur);                                                       // 16
  void ModifierActivationGestionDemiPension(const TypeActivationGestionDemiPension& valeur);             // 17
  void ModifierParametresServiceParDefaut(const TypeParametresServiceParDefaut& valeur);                 // 18
  void ModifierDeconnexionAutomatique(const TypeDeconnexionAutomatique& valeur);                         // 19
  void ModifierTailleMaxDocJointEtablissement(int32_t valeur);                                           // 20
  void ModifierVerrouillerCDTVises(bool valeur);                                                         // 21
  void ModifierSemainesCalendaires(bool valeur);                                                         // 22
  void ModifierGestionB2I(bool valeur);                                                                  // 23
  void ModifierGestionECTS(bool valeur);                                                                 // 24
  void ModifierMiseAJourBrevet(bool valeur);                                                             // 25

  // The next letter number, sent as any change of the counter.
  void IncrementerNumeroCourrier();
  // With automatic closing, the weeks gone by join the closed ones.
  void MAJSemainesClotureesSiClotureAutomatique();
  bool DemiPensionActivePour(TypeGenreRepasEleve repas) const;
  void ModifierActivationParGenreRepas(bool valeur, TypeGenreRepasEleve repas);

  // ---- stored values ----
  bool GestionParEleves() const { return FGestionParEleves; }
  TypeGenreAffichageRessourceEleve AffichageRessourceEleve() const { return FAffichageRessourceEleve; }
  int32_t RangRessourceEleve() const { return FRangRessourceEleve; }
  bool AfficherSequences() const { return FAfficherSequences; }
  bool DisciplineProfesseurAffichee() const { return FDisciplineProfesseurAffichee; }
  const QString& CommentaireBase() const { return FCommentaireBase; }
  const QString& FichierRacineHTML() const { return FFichierRacineHTML; }
  const TypeSemainesCloturees& SemainesCloturees() const { return FSemainesCloturees; }
  const TypeDomaine& DomaineVerrouillageSemaines() const { return FSemainesCloturees.Domaine; }
  bool ClotureAutomatiqueSemaines() const { return FSemainesCloturees.Automatique; }
  bool NomFichierDOS() const { return FNomFichierDOS; }
  bool CompresserFichierDeNotes() const { return FCompresserFichierDeNotes; }
  bool GestionFilieres() const { return FGestionFilieres; }
  const TypeSuspensionImport& SuspensionImport() const { return FSuspensionImport; }
  TDateTime DateFinSuspensionImport() const { return FSuspensionImport.DateFinSuspensionImport; }
  // Slot 1 or 2.
  const TypeCreneauSuspensionImport& CreneauSuspensionImport(int32_t numero) const;
  uint32_t NumeroCourrier() const { return FNumeroCourrier; }
  bool GestionEntrepriseActive() const { return FGestionEntrepriseActive; }
  bool GestionENTActive() const { return FGestionENTActive; }
  bool GestionAppelsNonFaits() const { return FGestionAppelsNonFaits; }
  const TypeActivationGestionDemiPension& ActivationGestionDemiPension() const { return FActivationGestionDemiPension; }
  const TypeParametresServiceParDefaut& ParametresServiceParDefaut() const { return FParametresServiceParDefaut; }
  const TypeDeconnexionAutomatique& DeconnexionAutomatique() const { return FDeconnexionAutomatique; }
  bool ActivationDeconnexionAutomatique() const { return FDeconnexionAutomatique.ActivationDeconnexionAutomatique; }
  uint32_t DelaiDeconnexionAutomatique() const { return FDeconnexionAutomatique.DelaiDeconnexionAutomatique; }
  int32_t TailleMaxDocJointEtablissement() const { return FTailleMaxDocJointEtablissement; }
  bool VerrouillerCDTVises() const { return FVerrouillerCDTVises; }
  bool SemainesCalendaires() const { return FSemainesCalendaires; }
  bool GestionB2I() const { return FGestionB2I; }
  bool GestionECTS() const { return FGestionECTS; }
  bool MiseAJourBrevet() const { return FMiseAJourBrevet; }

private:
  void Notifier(void* adresse, const QString& nom);

  TParametresAnnee* FAnnee; // not owned
  bool FGestionParEleves = false;
  TypeGenreAffichageRessourceEleve FAffichageRessourceEleve = TypeGenreAffichageRessourceEleve::greElevesDeClasse;
  int32_t FRangRessourceEleve = 0;
  bool FAfficherSequences = false;
  bool FDisciplineProfesseurAffichee = false;
  QString FCommentaireBase;
  QString FFichierRacineHTML;
  TypeSemainesCloturees FSemainesCloturees;
  bool FNomFichierDOS = false;
  bool FCompresserFichierDeNotes = true;
  bool FGestionFilieres = true;
  TypeSuspensionImport FSuspensionImport;
  uint32_t FNumeroCourrier = 0;
  bool FGestionEntrepriseActive = true;
  bool FGestionENTActive = false;
  bool FGestionAppelsNonFaits = true;
  TypeActivationGestionDemiPension FActivationGestionDemiPension{true, false};
  TypeParametresServiceParDefaut FParametresServiceParDefaut;
  TypeDeconnexionAutomatique FDeconnexionAutomatique;
  int32_t FTailleMaxDocJointEtablissement = 10240;
  bool FVerrouillerCDTVises = false;
  bool FSemainesCalendaires = false;
  bool FGestionB2I = false;
  bool FGestionECTS = false;
  bool FMiseAJourBrevet = false;
};

} // namespace kol
