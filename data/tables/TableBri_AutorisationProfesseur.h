#pragma once
// The teachers' authorisation profiles: what a teacher may do in the marks product, in the client's teacher mode and
// on the web space, shared by the teachers given the profile. Two built-in profiles are made on a new base.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_AutorisationModeEnseignant.h"
#include "data/values/Type_GenreOngletInternet.h"
#include "data/values/Type_OrigineCreationAutorisationProfesseur.h"
#include <QByteArray>
#include <optional>
#include <vector>

namespace kol {

KOL_RS_DECLARER(TableBri_AutorisationProfesseur_RS_Profil1);
KOL_RS_DECLARER(TableBri_AutorisationProfesseur_RS_Profil2);
KOL_RS_DECLARER(TableBri_AutorisationProfesseur_RS_ProfilNonConverti_SS);
KOL_RS_DECLARER(TableBri_AutorisationProfesseur_RS_BlocZrtInvalide_D);

struct TypeAutorisationProfesseur {
  uint32_t Ident = 0;
  TypeOrigineCreationAutorisationProfesseur OrigineCreation =
      TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur;
  QString Libelle;
  TypeAutorisationMarvik AutMarvik;
  TypeAutorisationModeEnseignant AutModeEnseignant;
  TypeAutorisationModeEnseignant AutInternet;
  std::vector<uint8_t> AutZrt; // the timetabling product's rights, carried unchanged
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  TypeGenresOngletInternet OngletsPublies;
  friend bool operator==(const TypeAutorisationProfesseur&, const TypeAutorisationProfesseur&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeAutorisationProfesseur,
    (Ident)(OrigineCreation)(Libelle)(AutMarvik)(AutModeEnseignant)(AutInternet)(AutZrt)(DeconnexionAuto)(DelaiDeconnexion)(OngletsPublies))
KOL_TABLE_BRI_EXTERNE(TypeAutorisationProfesseur)

// A profile that an older version stored did not convert; nothing of it was applied.
KOL_EXCEPTION(EExceptionProfilNonConverti, Exception)

// What a reader of an older layout read besides the teacher-mode records.
struct TypeProfilProfesseurAncien {
  QString Libelle;
  TypeNetAutorisationMarvikZRTAvant20 AutMarvik;
  // Empty, or the whole timetable rights block.
  QByteArray AutZrt;
  // Kept by the layouts that held them; the others log out after 1800.
  std::optional<bool> DeconnexionAuto;
  std::optional<uint32_t> DelaiDeconnexion;
};

class TXiAutorisationProfesseur_Base : public TXiBri<TypeAutorisationProfesseur> {
  KOL_CLASSE(TXiAutorisationProfesseur_Base, TXiClientServeur_)
  TXiAutorisationProfesseur_Base();
  TIndexComparaison<TypeAutorisationProfesseur>* TriLibelle;
};

class TXiAutorisationProfesseur : public TXiAutorisationProfesseur_Base {
  KOL_CLASSE(TXiAutorisationProfesseur, TXiAutorisationProfesseur_Base)
  static constexpr uint32_t cDelaiDeconnexionParDefaut = 1800;
  static constexpr qsizetype cTailleBlocZrt = 72;

  void InitialiserEnregistrementType(TypeAutorisationProfesseur& AEnregistrement) override;
  // Only a live profile made by a user.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;

  // Exact search in TriLibelle; 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle);
  // The built-in profile of that origin; 0 for any other origin or when none.
  uint32_t ProfilPredefini(TypeOrigineCreationAutorisationProfesseur AOrigine) const;
  uint32_t Profil1() const { return ProfilPredefini(TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1); }
  uint32_t Profil2() const { return ProfilPredefini(TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil2); }

  // The nine pillar-entry rights, SaisirCompetences to SaisirPilierPerso, False.
  static void EffacerSaisiesPiliers(TypeAutorisationCompetence& ACompetence);
  // The built-in profile a name of an older base stands for ("Profil 1", "Profil 2", ignoring case).
  static TypeOrigineCreationAutorisationProfesseur OrigineDepuisLibelle(const QString& ALibelle);

  // A profile of an older layout into ADest, whole or not at all: EExceptionProfilNonConverti when the profile is
  // out of bounds, ADest then untouched. Rights the layout did not hold keep ADest's values.
  template <class TMode>
  static void ConvertirProfilAncien(const TypeProfilProfesseurAncien& AProfil, const TMode& AModeEnseignant,
                                    const TMode& AInternet, TypeAutorisationProfesseur& ADest)
  {
    TypeAutorisationProfesseur r = ADest;
    ConvertirModeAncien(AModeEnseignant, r.AutModeEnseignant);
    ConvertirModeAncien(AInternet, r.AutInternet);
    TerminerProfilAncien(AProfil, r);
    ADest = std::move(r);
  }

private:
  static void ConvertirModeAncien(const TypeNetAutorisationModeEnseignantAvant21& S, TypeAutorisationModeEnseignant& D)
  {
    ConvertirModeEnseignantAvant21(S, D);
  }
  static void ConvertirModeAncien(const TypeNetAutorisationModeEnseignantZRTAvant20& S,
                                  TypeAutorisationModeEnseignant& D)
  {
    ConvertirModeEnseignantZRTAvant20(S, D);
  }
  static void ConvertirModeAncien(const TypeNetAutorisationModeEnseignantKOLAvant20& S,
                                  TypeAutorisationModeEnseignant& D)
  {
    ConvertirModeEnseignantKOLAvant20(S, D);
  }
  static void ConvertirModeAncien(const TypeNetAutorisationModeEnseignantKOLAvant12& S,
                                  TypeAutorisationModeEnseignant& D)
  {
    ConvertirModeEnseignantKOLAvant12(S, D);
  }
  static void ConvertirModeAncien(const TypeNetAutorisationModeEnseignantKOLAvant11& S,
                                  TypeAutorisationModeEnseignant& D)
  {
    ConvertirModeEnseignantKOLAvant11(S, D);
    D.AccesExportICAL = true;
  }
  // Checks the bounds, then the name, origin, marks rights, logout and timetable block.
  static void TerminerProfilAncien(const TypeProfilProfesseurAncien& AProfil,
                                   TypeAutorisationProfesseur& AProfilConverti);
};

// Makes "Profil 1" and "Profil 2" when missing (a user's profile of that name takes the origin); on a downloaded
// base it only looks them up.
class TGestionnaireArticlesInitiauxAutorisationProfesseur : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxAutorisationProfesseur, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxAutorisationProfesseur(TXiAutorisationProfesseur* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ARechercheSeule) override;

private:
  TXiAutorisationProfesseur* FTable;
};

} // namespace kol
