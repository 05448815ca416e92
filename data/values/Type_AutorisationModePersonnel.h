#pragma once
// What a staff member may do, one section per connection mode (the desktop client, the web space), with the
// conversions of the sections that older layouts stored. Packed records of one-byte Booleans.
#include "core/serial/Description.h"

namespace kol {

KOL_ENUMERATION(TypeModeConnectionPersonnel, uint8_t, (MCP_Kolvane)(MCP_Net))

// The teachers' unit declares a record of the same name.
namespace autorisationmodepersonnel {

struct TypeAutorisationAbsence {
  bool AutoriserSaisie_Absence = false;
  bool ModifierMotifs_Absence = false;
  bool AutoriserSaisie_AbsenceRepas = false;
  bool AutoriserSaisie_AbsenceInternat = false;
  bool ConsulterAbsence = false;
  bool AutoriserSaisie_Suivi = false;
  bool AutoriserSaisie_FeuilleAppel = false;
  bool SaisieSimplifiee_FeuilleAppel = false;
  bool AutoriserEnvoi_Courrier = false;
  bool AutoriserEnvoi_SMS = false;
  bool ConsulterDispense = false;
  bool AutoriserSaisie_Dispense = false;
  bool AutoriserSaisieDecompteRepasAPreparer = false;
  bool AutoriserSaisieAbsencesDemiPension = false;
  friend bool operator==(const TypeAutorisationAbsence&, const TypeAutorisationAbsence&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(
    TypeAutorisationAbsence,
    (AutoriserSaisie_Absence)(ModifierMotifs_Absence)(AutoriserSaisie_AbsenceRepas)(AutoriserSaisie_AbsenceInternat)(ConsulterAbsence)(AutoriserSaisie_Suivi)(AutoriserSaisie_FeuilleAppel)(SaisieSimplifiee_FeuilleAppel)(AutoriserEnvoi_Courrier)(AutoriserEnvoi_SMS)(ConsulterDispense)(AutoriserSaisie_Dispense)(AutoriserSaisieDecompteRepasAPreparer)(AutoriserSaisieAbsencesDemiPension))

} // namespace autorisationmodepersonnel

struct TypeAutorisationPunitionPersonnel {
  bool ConsulterRetenuesEtTIG = false;
  friend bool operator==(const TypeAutorisationPunitionPersonnel&, const TypeAutorisationPunitionPersonnel&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(TypeAutorisationPunitionPersonnel, (ConsulterRetenuesEtTIG))

struct TypeAutorisationVieEtablissement {
  bool ConsulterActualites = false;
  bool SaisirActualites = false;
  bool ConsulterAgenda = false;
  bool UniquementMesEvenements = false;
  bool AutoriserSaisieAgendas = false;
  bool ConsulterMenus = false;
  friend bool operator==(const TypeAutorisationVieEtablissement&, const TypeAutorisationVieEtablissement&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(
    TypeAutorisationVieEtablissement,
    (ConsulterActualites)(SaisirActualites)(ConsulterAgenda)(UniquementMesEvenements)(AutoriserSaisieAgendas)(ConsulterMenus))

struct TypeAutorisationCompetencePersonnel {
  bool AccesCompetences = false;
  bool AccesPilier1 = false;
  bool AccesPilier2 = false;
  bool AccesPilier3 = false;
  bool AccesPilier4 = false;
  bool AccesPilier5 = false;
  bool AccesPilier6 = false;
  bool AccesPilier7 = false;
  bool AccesPilierPerso = false;
  bool SaisirEvaluations = false;
  bool ValiderItems = false;
  bool ValiderCompetences = false;
  friend bool operator==(const TypeAutorisationCompetencePersonnel&,
                         const TypeAutorisationCompetencePersonnel&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(
    TypeAutorisationCompetencePersonnel,
    (AccesCompetences)(AccesPilier1)(AccesPilier2)(AccesPilier3)(AccesPilier4)(AccesPilier5)(AccesPilier6)(AccesPilier7)(AccesPilierPerso)(SaisirEvaluations)(ValiderItems)(ValiderCompetences))

struct TypeAutorisationInfosPersonnel {
  bool ModifierFichePersonnel = false;
  bool EstAutoriseAEnvoyerMailEtablissement = false;
  bool EstAutoriseATelechargerClient = false;
  friend bool operator==(const TypeAutorisationInfosPersonnel&, const TypeAutorisationInfosPersonnel&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(
    TypeAutorisationInfosPersonnel,
    (ModifierFichePersonnel)(EstAutoriseAEnvoyerMailEtablissement)(EstAutoriseATelechargerClient))

struct TypeRubriqueAutorisation {
  bool SaisieAutorisee = false; // may enter data at all in that mode
  autorisationmodepersonnel::TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunitionPersonnel AutPunition;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
  TypeAutorisationInfosPersonnel AutInfos;
  friend bool operator==(const TypeRubriqueAutorisation&, const TypeRubriqueAutorisation&) = default;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(
    TypeRubriqueAutorisation, (SaisieAutorisee)(AutAbsence)(AutPunition)(AutVieEtablissement)(AutCompetence)(AutInfos))

using TypeModeAutorisationPersonnel = TTableauEnum<TypeModeConnectionPersonnel, TypeRubriqueAutorisation>;

// ---- older layouts ----

struct TypeNETAutorisationAbsenceAvant21 {
  bool AutoriserSaisie_Absence = false;
  bool ModifierMotifs_Absence = false;
  bool AutoriserSaisie_AbsenceRepas = false;
  bool AutoriserSaisie_AbsenceInternat = false;
  bool AutoriserSaisie_FeuilleAppel = false;
  bool SaisieSimplifiee_FeuilleAppel = false;
  bool AutoriserEnvoi_Courrier = false;
  bool AutoriserEnvoi_SMS = false;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(
    TypeNETAutorisationAbsenceAvant21,
    (AutoriserSaisie_Absence)(ModifierMotifs_Absence)(AutoriserSaisie_AbsenceRepas)(AutoriserSaisie_AbsenceInternat)(AutoriserSaisie_FeuilleAppel)(SaisieSimplifiee_FeuilleAppel)(AutoriserEnvoi_Courrier)(AutoriserEnvoi_SMS))

struct TypeNETAutorisationVieEtablissementAvant21 {
  bool ConsulterActualites = false;
  bool ConsulterAgenda = false;
  bool ConsulterMenus = false;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(TypeNETAutorisationVieEtablissementAvant21,
                                    (ConsulterActualites)(ConsulterAgenda)(ConsulterMenus))

struct TypeNETRubriqueAutorisationAvant21 {
  bool SaisieAutorisee = false;
  TypeNETAutorisationAbsenceAvant21 AutAbsence;
  TypeNETAutorisationVieEtablissementAvant21 AutVieEtablissement;
  TypeAutorisationCompetencePersonnel AutCompetence;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(TypeNETRubriqueAutorisationAvant21,
                                    (SaisieAutorisee)(AutAbsence)(AutVieEtablissement)(AutCompetence))

struct TypeNetRubriqueAutorisationAvantBrivel {
  bool SaisieAutorisee = false;
  TypeNETAutorisationAbsenceAvant21 AutAbsence;
  TypeNETAutorisationVieEtablissementAvant21 AutVieEtablissement;
};
KOL_DECRIRE_ENREGISTREMENT_COMPACTE(TypeNetRubriqueAutorisationAvantBrivel,
                                    (SaisieAutorisee)(AutAbsence)(AutVieEtablissement))

// Each flag to the field of the same name; every flag the old layout did not hold is False.
TypeRubriqueAutorisation ConvertirRubriqueAutorisationAvant21(const TypeNETRubriqueAutorisationAvant21& AAncienne);
// The same, with every competence flag False.
TypeRubriqueAutorisation
ConvertirRubriqueAutorisationAvantBrivel(const TypeNetRubriqueAutorisationAvantBrivel& AAncienne);

} // namespace kol
