#include "data/values/Type_ModaliteDElection.h"
#include <iterator>

namespace kol {

KOL_RS(Type_ModaliteDElection_RS_SansModalite, u"Sans modalité");
KOL_RS(Type_ModaliteDElection_RS_Sans, u"Tronc commun");
KOL_RS(Type_ModaliteDElection_RS_Obligatoire, u"Obligatoire ");
KOL_RS(Type_ModaliteDElection_RS_Facultative, u"Facultative");
KOL_RS(Type_ModaliteDElection_RS_Normale, u"Obligatoire/Facultative selon service");
KOL_RS(Type_ModaliteDElection_RS_Extra, u"Inconnu");

void LibelleModaliteDElection(TypeModaliteDElection AModalite, QString& ATexte)
{
  static const TChaineRessource* const textes[] = {
      &Type_ModaliteDElection_RS_SansModalite, &Type_ModaliteDElection_RS_Sans,
      &Type_ModaliteDElection_RS_Obligatoire,  &Type_ModaliteDElection_RS_Facultative,
      &Type_ModaliteDElection_RS_Normale,      &Type_ModaliteDElection_RS_Extra};
  const auto i = size_t(AModalite);
  if (i < std::size(textes)) ATexte = ChargerChaineRessource(*textes[i]);
}

} // namespace kol
