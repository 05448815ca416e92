#pragma once
// The kinds of staff functions, with the label the screens show, and the older order of the same kinds that the
// layouts before version 21 hold.
#include "core/object/Ressources.h"
#include "core/serial/Description.h"
#include <QString>

namespace kol {

KOL_ENUMERATION(TypeGenreFonctionPersonnel, uint8_t,
                (FP_Aucune)(FP_Direction)(FP_VieScolaire)(FP_Administratif)(FP_Encadrement)(FP_Autre))
KOL_ENUMERATION(
    TypeGenreFonctionPersonnelAvant21, uint8_t,
    (FPAvant21_Aucune)(FPAvant21_Direction)(FPAvant21_VieScolaire)(FPAvant21_Encadrement)(FPAvant21_Autre)(FPAvant21_Administratif))

KOL_RS_DECLARER(Type_GenreFonctionPersonnel_RS_Aucune);
KOL_RS_DECLARER(Type_GenreFonctionPersonnel_RS_Direction);
KOL_RS_DECLARER(Type_GenreFonctionPersonnel_RS_VieScolaire);
KOL_RS_DECLARER(Type_GenreFonctionPersonnel_RS_Administratif);
KOL_RS_DECLARER(Type_GenreFonctionPersonnel_RS_Encadrement);
KOL_RS_DECLARER(Type_GenreFonctionPersonnel_RS_Autre);

// Empty for a value out of range.
QString LibelleGenreFonctionPersonnel(TypeGenreFonctionPersonnel AGenre);

} // namespace kol
