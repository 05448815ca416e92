#pragma once
// The kinds of persons a letter, an SMS or an e-mail is addressed to or is about; the school base associates each
// kind with the table of its persons.
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include <QString>

namespace kol {

class TXiClientServeur_;

KOL_RS_DECLARER(Type_GenreIndividuMessage_RS_Professeur);
KOL_RS_DECLARER(Type_GenreIndividuMessage_RS_Responsable);
KOL_RS_DECLARER(Type_GenreIndividuMessage_RS_Eleve);
KOL_RS_DECLARER(Type_GenreIndividuMessage_RS_Personnel);
KOL_RS_DECLARER(Type_GenreIndividuMessage_RS_MaitreDeStage);
KOL_RS_DECLARER(Type_GenreIndividuMessage_RS_IPR);
KOL_RS_DECLARER(Type_GenreIndividuMessage_RS_RespEntreprise);

KOL_ENUMERATION(TypeGenreIndividuMessage, uint8_t,
                (GIM_Professeur)(GIM_Responsable)(GIM_Eleve)(GIM_Personnel)(GIM_MaitreDeStage)(GIM_IPR)(
                    GIM_RespEntreprise))

// Empty for a value outside the type.
QString LibelleGenreIndividuMessage(TypeGenreIndividuMessage AGenre);
// 100 and on, in the type's order; 0 for a value outside the type.
int32_t CodeGenreIndividuMessage(TypeGenreIndividuMessage AGenre);
// ERangeError "Valeur hors limites" for a value outside the type.
int32_t GenreIndividuMessageVersOrdinal(TypeGenreIndividuMessage AGenre);

// A reference from ANomChamp to the table that the base associates with the kind held in ANomChampGenre (an
// Integer whose low byte is the kind), not by ident.
void DeclarerReferenceParGenreIndividuMessage(TXiClientServeur_& ATable, const QString& ANomChamp,
                                              const QString& ANomChampGenre, bool ANullAutorise);

} // namespace kol
