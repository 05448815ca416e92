#pragma once
// The categories of events that letter, SMS and e-mail templates and the letters sent are filed under.
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include <QString>

namespace kol {

KOL_RS_DECLARER(Type_CategorieMessage_RS_AbsenceEtRetard);
KOL_RS_DECLARER(Type_CategorieMessage_RS_Absences);
KOL_RS_DECLARER(Type_CategorieMessage_RS_Retards);
KOL_RS_DECLARER(Type_CategorieMessage_RS_PrefixePunitions);
KOL_RS_DECLARER(Type_CategorieMessage_RS_Devoir);
KOL_RS_DECLARER(Type_CategorieMessage_RS_Retenue);
KOL_RS_DECLARER(Type_CategorieMessage_RS_Exclusion);
KOL_RS_DECLARER(Type_CategorieMessage_RS_TIG);
KOL_RS_DECLARER(Type_CategorieMessage_RS_AutrePunition);
KOL_RS_DECLARER(Type_CategorieMessage_RS_Punition);
KOL_RS_DECLARER(Type_CategorieMessage_RS_Sanction);
KOL_RS_DECLARER(Type_CategorieMessage_RS_Divers);
KOL_RS_DECLARER(Type_CategorieMessage_RS_AbsenceRepas);
KOL_RS_DECLARER(Type_CategorieMessage_RS_AbsenceInternat);
KOL_RS_DECLARER(Type_CategorieMessage_RS_Stage);
KOL_RS_DECLARER(Type_CategorieMessage_RS_Infirmerie);
KOL_RS_DECLARER(Type_CategorieMessage_RS_DemandePourRemplacement);
KOL_RS_DECLARER(Type_CategorieMessage_RS_Remplacement);
KOL_RS_DECLARER(Type_CategorieMessage_RS_Conseil);
KOL_RS_DECLARER(Type_CategorieMessage_RS_SessionConseil);
KOL_RS_DECLARER(Type_CategorieMessage_RS_Rencontre);
KOL_RS_DECLARER(Type_CategorieMessage_RS_ResponsableSansEleve);
KOL_RS_DECLARER(Type_CategorieMessage_RS_MaitreDeStageSansEleve);
KOL_RS_DECLARER(Type_CategorieMessage_RS_MotDePasse);

KOL_ENUMERATION(TypeCategorieMessage, uint8_t,
                (CM_AbsenceEtRetard)(CM_Absence)(CM_Retard)(CM_Devoir)(CM_Retenue)(CM_Exclusion)(CM_TIG)(
                    CM_AutrePunition)(CM_Punition)(CM_Sanction)(CM_Divers)(CM_AbsenceRepas)(CM_AbsenceInternat)(
                    CM_Stage)(CM_Infirmerie)(CM_DemandePourRemplacement)(CM_Remplacement)(CM_Conseil)(
                    CM_SessionConseil)(CM_Rencontre)(CM_ResponsableSansEleve)(CM_MaitreDeStageSansEleve)(CM_MotDePasse))

// The punishments' categories read "Punitions > " and their kind. Empty for a value outside the type.
QString LibelleCategorieMessage(TypeCategorieMessage ACategorie);
// ERangeError "Valeur hors limites" for a value outside the type.
int32_t CategorieMessageVersOrdinal(TypeCategorieMessage ACategorie);

} // namespace kol
