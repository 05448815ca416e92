#include "net/transfert/InfosProductionFluxNetBase.h"
#include "net/transfert/LecturesBornees.h"

namespace kol {

KOL_RS(InfosProductionFluxNetBase_RS_TransfertEnCours, u"Transfert de la base en cours ...");

void TInfosProductionFluxNetBase::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Serialiser(formatter, format);
  transfert::EcrireOctets(formatter, Empreintes);
  transfert::EcrireChaines(formatter, Textes);
}

void TInfosProductionFluxNetBase::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Deserialiser(formatter, format);
  if (transfert::LireOctets(formatter, Empreintes)) transfert::LireChaines(formatter, Textes);
}

void TInfosProductionFluxNetBase::GetLibelleTransfert(QString& libelle)
{
  libelle = ChargerChaineRessource(InfosProductionFluxNetBase_RS_TransfertEnCours);
}

} // namespace kol
