#include "net/transfert/InfosFluxBaseAnneePrecedente.h"
#include "core/serial/Formatter.h"

namespace kol {

KOL_RS(InfosFluxBaseAnneePrecedente_RS_TransfertEnCours, u"Transfert de la base en cours ...");

void TInfosProductionFluxBaseAnneePrecedente::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Serialiser(formatter, format);
  formatter->Write(IdentifiantBase);
  formatter->Write(MarqueCopieLocale);
  formatter->Write(Option);
}

void TInfosProductionFluxBaseAnneePrecedente::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Deserialiser(formatter, format);
  if (formatter->Read(IdentifiantBase) >= 0 && formatter->Read(MarqueCopieLocale) >= 0) formatter->Read(Option);
}

void TInfosProductionFluxBaseAnneePrecedente::GetLibelleTransfert(QString& libelle)
{
  libelle = ChargerChaineRessource(InfosFluxBaseAnneePrecedente_RS_TransfertEnCours);
}

void TInfosFluxBaseAnneePrecedenteProduit::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Serialiser(formatter, format);
  formatter->Write(NomBase);
  formatter->Write(LibelleAnnee);
  formatter->Write(CopieLocaleAJour);
  formatter->Write(MarqueCopieLocale);
}

void TInfosFluxBaseAnneePrecedenteProduit::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Deserialiser(formatter, format);
  if (formatter->Read(NomBase) >= 0 && formatter->Read(LibelleAnnee) >= 0 && formatter->Read(CopieLocaleAJour) >= 0)
    formatter->Read(MarqueCopieLocale);
}

void TInfosExploitationFluxBaseAnneePrecedente::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Serialiser(formatter, format);
  formatter->Write(Nom);
  formatter->Write(Texte);
  formatter->Write(Valeur1);
  formatter->Write(Valeur2);
}

void TInfosExploitationFluxBaseAnneePrecedente::Deserialiser(IFormatter* formatter,
                                                             TypeClasseFormatSerialisation format)
{
  TInfosFlux::Deserialiser(formatter, format);
  if (formatter->Read(Nom) >= 0 && formatter->Read(Texte) >= 0 && formatter->Read(Valeur1) >= 0)
    formatter->Read(Valeur2);
}

} // namespace kol
