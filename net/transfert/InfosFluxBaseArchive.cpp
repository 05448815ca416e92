#include "net/transfert/InfosFluxBaseArchive.h"
#include "core/serial/Formatter.h"

namespace kol {

KOL_RS(InfosFluxBaseArchive_RS_TransfertEnCours, u"Transfert de la base en cours ...");

void TInfosProductionFluxBaseArchivee::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Serialiser(formatter, format);
  formatter->Write(IdentifiantBase);
  formatter->Write(&GenreBaseDemandee, *InfoTypeDe<TypeGenreBaseDemandee>());
}

void TInfosProductionFluxBaseArchivee::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Deserialiser(formatter, format);
  if (formatter->Read(IdentifiantBase) >= 0) formatter->Read(&GenreBaseDemandee, *InfoTypeDe<TypeGenreBaseDemandee>());
}

void TInfosProductionFluxBaseArchivee::GetLibelleTransfert(QString& libelle)
{
  libelle = ChargerChaineRessource(InfosFluxBaseArchive_RS_TransfertEnCours);
}

void TInfosFluxBaseArchiveProduit::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Serialiser(formatter, format);
  formatter->Write(NomBase);
  formatter->Write(Libelle);
}

void TInfosFluxBaseArchiveProduit::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Deserialiser(formatter, format);
  if (formatter->Read(NomBase) >= 0) formatter->Read(Libelle);
}

} // namespace kol
