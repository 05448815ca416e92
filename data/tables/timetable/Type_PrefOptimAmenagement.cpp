#include "data/tables/timetable/Type_PrefOptimAmenagement.h"

namespace kol {

KOL_RS(Type_PrefOptimAmenagement_RS_Aucune, u"Aucune");
KOL_RS(Type_PrefOptimAmenagement_RS_Matin, u"Finir tôt");
KOL_RS(Type_PrefOptimAmenagement_RS_Aprem, u"Commencer tard");
KOL_RS(Type_PrefOptimAmenagement_RS_Repartir, u"Equilibrer les journées");
KOL_RS(Type_PrefOptimAmenagement_RS_Condenser, u"Regrouper les journées");

const std::array<const TChaineRessource*, 5> LibellesPrefAmenagementOptim = {
    &Type_PrefOptimAmenagement_RS_Aucune, &Type_PrefOptimAmenagement_RS_Matin, &Type_PrefOptimAmenagement_RS_Aprem,
    &Type_PrefOptimAmenagement_RS_Repartir, &Type_PrefOptimAmenagement_RS_Condenser};

} // namespace kol
