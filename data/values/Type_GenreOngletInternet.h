#pragma once
// The kinds of tab of the web space, and the families the publication screens sort them into.
#include "core/object/Singleton.h"
#include "core/serial/Description.h"
#include <cstdint>

namespace kol {

// clang-format off
KOL_ENUMERATION(TypeGenreOngletInternet, uint8_t,
    (Onglet_General_Racine)(_Onglet_General_Accueil)(Onglet_General_VieEtablissement)(Onglet_General_Notes)
    (Onglet_General_Bulletins)(Onglet_General_VieScolaire)(Onglet_General_MesDonnees)(_Onglet_Accueil)
    (Onglet_Actualites)(Onglet_Agenda)(Onglet_Menus)(Onglet_Vacances)(Onglet_Releve)(Onglet_Bulletin)
    (Onglet_Orientation)(Onglet_Saisie_Orientation)(Onglet_EmploiDuTemps)(Onglet_CahierDeTexte)
    (Onglet_Remplacements)(Onglet_Absences)(Onglet_Dossier)(Onglet_Compte)(Onglet_CompteEleve)
    (Onglet_Saisie_Notes)(_Onglet_Saisie_Notes_Groupe)(Onglet_Saisie_AppreciationsBulletin)
    (_Onglet_Saisie_AppreciationsBulletin_Groupe)(Onglet_Saisie_AppreciationsGenerales)
    (Onglet_Saisie_CahierDeTextes)(Onglet_Saisie_Absences)(Onglet_Saisie_AppreciationsReleve)
    (_Onglet_Saisie_AppreciationsReleve_Groupe)(Onglet_General_Options_Generales)
    (Onglet_Telecharger_Kolvane_Client)(Onglet_FicheBrevet)(Onglet_CompteGadget)(Onglet_InfoMedicale)
    (Onglet_EquipePedagogique)(Onglet_GraphiqueResultat)(Onglet_General_Resultats)(Onglet_General_Orientations)
    (Onglet_ConseilDeClasse)(Onglet_Saisie_AppreciationDeFinDeStage)(Onglet_General_DansLaClasse)
    (Onglet_SuiviPluriannuel)(Onglet_Competences_Releve)(Onglet_InfoScolarite)(Onglet_CahierDeTextes_Contenu)
    (Onglet_CahierDeTextes_TravailAFaire)(Onglet_InfosPerso)(Onglet_B2I_ParEleve)(Onglet_B2I_ParPilier)
    (Onglet_General_Stage)(Onglet_Saisie_AppreciationsBrevet_ParDiscipline)(Onglet_Envoi_Email_Etablissement)
    (Onglet_General_Competences)(Onglet_Evaluation)(Onglet_General_Brevet)(Onglet_General_EquipePedagogique)
    (Onglet_General_EmploiDuTemps)(Onglet_EmploiDuTempsClasse)(Onglet_General_CahierDeTextes)
    (Onglet_CahierDeTextesClasse)(Onglet_FicheScolaire)(Onglet_ResultatClasses)(Onglet_ListeEvaluation)
    (Onglet_ListePersonnelEtablissement)(Onglet_ListeEvaluationHistorique)(Onglet_Punitions)(Onglet_Entreprise)
    (Onglet_Competences_Grille)(Onglet_CahierDeTexte_Progression)(Onglet_Dispenses)(Onglet_AbsencesEtRetards)
    (Onglet_SuivisAbsenceRetard)(Onglet_Affectation_Progression))
// clang-format on
static_assert(NombreValeurs<TypeGenreOngletInternet> == 76);

using TypeGenresOngletInternet = TEnsemble<TypeGenreOngletInternet>;

// Any byte is a valid argument: a value past the last kind belongs to no family.
class TTypeGenresOngletInternet : public TClasseNonInstanciable {
public:
  // The tabs that head a family of tabs.
  static bool EstUnOngletGeneral(TypeGenreOngletInternet AGenre);
  // The tabs of school life.
  static bool EstUnOngletVS(TypeGenreOngletInternet AGenre);
  // The settings tabs.
  static bool EstUnOngletDeParametrage(TypeGenreOngletInternet AGenre);
};

} // namespace kol
