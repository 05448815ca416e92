#include "data/values/Type_EtatReriRuz.h"

namespace kol {

KOL_RS(Type_EtatReriRuz_RS_DemandeCreation, u"ReriRuz non activé");
KOL_RS(Type_EtatReriRuz_RS_EchecCreation, u"Erreur d'activation de ReriRuz");
KOL_RS(Type_EtatReriRuz_RS_Normal, u"ReriRuz actif");

QString LibelleEtatReriRuz(TypeEtatReriRuz AEtat)
{
  static const TChaineRessource* const libelles[NombreValeurs<TypeEtatReriRuz>] = {
      &Type_EtatReriRuz_RS_DemandeCreation, &Type_EtatReriRuz_RS_EchecCreation, &Type_EtatReriRuz_RS_Normal};
  const auto i = size_t(AEtat);
  return i < std::size(libelles) && libelles[i] ? ChargerChaineRessource(*libelles[i]) : QString();
}

} // namespace kol
