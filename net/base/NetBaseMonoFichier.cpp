#include "net/base/NetBaseMonoFichier.h"
#include "net/files/NetFichier.h"

namespace kol {

TNetBaseMonoFichier::TNetBaseMonoFichier(int32_t ANumeroBase, TypeClasseSessionDeTravail AClasseSessionDeTravail,
                                         TypeClasseNetFichier AClassePremierFichier,
                                         TMulticastEventsManager* AGestionnaireEvenementsApplication,
                                         const IPtr<IPersonnalisationNetBase>& APersonnalisation,
                                         TypeClasseFormatter AClasseFormatter, uint32_t AEtats, TBaseXi* ABaseXi)
    : TNetBaseTrans(ANumeroBase, AClasseSessionDeTravail, AClassePremierFichier, AGestionnaireEvenementsApplication,
                    APersonnalisation, AClasseFormatter, AEtats, ABaseXi)
{
  SetCanalCommandes(Fichier(0));
}

QString TNetBaseMonoFichier::ExtensionFichierPrincipal() const
{
  TNetFichier* premier = Fichier(0);
  return premier ? premier->GetExtension() : QString();
}

void TNetBaseMonoFichier::EnregistrerNetDonnee(TCustomNetDonnee* ADonnee)
{
  AjouterNetDonneeAuFichier(ExtensionFichierPrincipal(), ADonnee);
}

TNetXi* TNetBaseMonoFichier::EnregistrerTable(TypeClasseNetXi AClasseNetXi, TClasse AClasseTable,
                                              int32_t ANombreNumeros, TTableauOuvert<uint8_t> ANumeros,
                                              const QString& ANom)
{
  return AjouterTable(AClasseNetXi, AClasseTable, ANombreNumeros, ANumeros, ExtensionFichierPrincipal(), ANom);
}

void TNetBaseMonoFichier::CopierParametres(TNetBase* AAutre)
{
  TNetBaseTrans::CopierParametres(AAutre);
  TNetFichier* sien = AAutre ? AAutre->Fichier(0) : nullptr;
  if (!sien || !Fichier(0)) return;
  const QString extension = sien->GetExtension();
  if (extension != ExtensionFichierPrincipal()) Fichier(0)->SetExtension(extension);
}

} // namespace kol
