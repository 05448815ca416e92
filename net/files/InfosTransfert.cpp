#include "net/files/InfosTransfert.h"
#include "core/object/Extensions.h"
#include "core/serial/Formatter.h"
#include <QIODevice>

namespace kol {

KOL_RS(InfosFlux_RS_InitialisationTransfert, u"Initialisation du transfert ...");
KOL_RS(InfosFlux_RS_TransfertEnCours, u"Transfert en cours ...");
KOL_RS(InfosExploitationFluxNetBase_RS_TransfertEnCours, u"Transfert de la base en cours ...");

void TInfosFlux::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Write(FFluxBrut);
}

void TInfosFlux::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation)
{
  formatter->Read(FFluxBrut);
}

void TInfosFlux::GetLibelleInitialisation(QString& libelle)
{
  libelle = ChargerChaineRessource(InfosFlux_RS_InitialisationTransfert);
}

void TInfosFlux::GetLibelleTransfert(QString& libelle)
{
  libelle = ChargerChaineRessource(InfosFlux_RS_TransfertEnCours);
}

TInfosExploitationFluxNetBase::TInfosExploitationFluxNetBase(TTableauOuvert<QString> noms, bool liberationAutomatique)
    : TInfosFlux(liberationAutomatique)
{
  FNomsNetDonnees.reserve(qsizetype(noms.size()));
  for (const QString& n : noms) FNomsNetDonnees.append(n);
}

void TInfosExploitationFluxNetBase::Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Serialiser(formatter, format);
  formatter->Write(int32_t(FNomsNetDonnees.size()));
  for (const QString& n : FNomsNetDonnees) formatter->Write(n);
  formatter->Write(FDrapeau);
}

void TInfosExploitationFluxNetBase::Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format)
{
  TInfosFlux::Deserialiser(formatter, format);
  int32_t n = 0;
  if (formatter->Read(n) < 0) return;
  // Each name takes at least its 4-byte length.
  QIODevice* flux = formatter->Flux();
  if (n < 0 || (flux && n > flux->bytesAvailable() / 4)) {
    if (formatter->GetLeverExceptions()) throw TCustomFormatter::ErreurLecture();
    return;
  }
  QStringList noms;
  noms.reserve(n);
  for (int32_t i = 0; i < n; ++i) {
    QString nom;
    if (formatter->Read(nom) < 0) return;
    noms.append(nom);
  }
  FNomsNetDonnees = std::move(noms);
  formatter->Read(FDrapeau);
}

void TInfosExploitationFluxNetBase::GetLibelleTransfert(QString& libelle)
{
  libelle = ChargerChaineRessource(InfosExploitationFluxNetBase_RS_TransfertEnCours);
}

void GetGestionnaireTransfertFluxClient(IPtr<IGestionnaireTransfertFluxClient>& gestionnaire)
{
  gestionnaire = GetExtensionDe<IGestionnaireTransfertFluxClient>();
}

void InitialiserInfosTransfert()
{
  TInfosFlux::DeclarerMetaInfoClasse();
  TInfosExploitationFluxNetBase::DeclarerMetaInfoClasse();
}

} // namespace kol
