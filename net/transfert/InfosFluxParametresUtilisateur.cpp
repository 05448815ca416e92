#include "net/transfert/InfosFluxParametresUtilisateur.h"
#include "core/serial/Formatter.h"

namespace kol {

KOL_RS(InfosFluxParametresUtilisateur_RS_TransfertEnCours, u"Transfert des paramètres utilisateur en cours ...");

void TInfosFluxParametresUtilisateur::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(GenreUtilisateur);
  formatter->Write(IdentUtilisateur);
  formatter->Write(IdentUtilisateurEtendu);
  formatter->Write(&GenreBaseDemandee, *InfoTypeDe<TypeGenreBaseDemandee>());
  formatter->Write(IdentifiantBase);
}

void TInfosFluxParametresUtilisateur::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  if (formatter->Read(GenreUtilisateur) < 0 || formatter->Read(IdentUtilisateur) < 0 ||
      formatter->Read(IdentUtilisateurEtendu) < 0 ||
      formatter->Read(&GenreBaseDemandee, *InfoTypeDe<TypeGenreBaseDemandee>()) < 0)
    return;
  formatter->Read(IdentifiantBase);
}

void TInfosFluxParametresUtilisateur::GetLibelleTransfert(QString& libelle)
{
  libelle = ChargerChaineRessource(InfosFluxParametresUtilisateur_RS_TransfertEnCours);
}

} // namespace kol
