#include "app/client/GestionBasesAnneesPrecedentesClient.h"
#include "app/client/TelechargeursNetBase.h"
#include "app/client/UtilitairesTransfertBase.h"
#include "core/object/Exception.h"
#include "core/object/ListeNetBases.h"
#include "core/values/InformationApplication.h"
#include "net/files/InfosTransfert.h"
#include "net/files/Progression.h"
#include "net/transfert/InfosFluxBaseAnneePrecedente.h"
#include <QBuffer>
#include <QScopeGuard>

namespace kol {

TGestionBasesAnneesPrecedentesClient::TGestionBasesAnneesPrecedentesClient(
    IPtr<IGestionnaireTransfertFluxClient> ATransfert, IPtr<IInstanciateurBase> AInstanciateur,
    IPtr<IInformationApplication> AInformation, TSourceServiceServeur AServiceServeur)
    : TObjetInterfacable(true), FTransfert(std::move(ATransfert)), FInstanciateur(std::move(AInstanciateur)),
      FInformation(std::move(AInformation)), FServiceServeur(std::move(AServiceServeur))
{}

void TGestionBasesAnneesPrecedentesClient::ListeBasesAnneesPrecedentes(TArrayInfosBaseAnneePrecedente& aListe)
{
  const IPtr<IServiceBasesAnneesPrecedentesServeur> service =
      FServiceServeur ? FServiceServeur() : IPtr<IServiceBasesAnneesPrecedentesServeur>();
  if (!service) return;
  try {
    service->ListeBasesAnneesPrecedentes(aListe);
  } catch (const std::exception&) {
    aListe.clear();
  }
}

void TGestionBasesAnneesPrecedentesClient::CreerTelechargeur(const QString& aIdentifiantBase, uint8_t aOption,
                                                             IPtr<IInstanciateurBase>& aInstanciateur,
                                                             IPtr<ITelechargeurNetBase>& aTelechargeur)
{
  aInstanciateur = FInstanciateur;
  aTelechargeur = NouvelleInterface<ITelechargeurNetBase, TTelechargeurNetBaseAnneePrecedente>(
      FTransfert, aIdentifiantBase, FInformation, aOption);
}

void TGestionBasesAnneesPrecedentesClient::EnvoyerBaseAnneePrecedente(const QString& aNom, const QString& aTexte,
                                                                      const TypeDonneesBaseAnneePrecedente& aDonnees)
{
  if (!FTransfert) throw Exception(ChargerChaineRessource(UtilitairesTransfertBase_RS_PasDeGestionnaireTransfert));
  const IPtr<IProgression> fenetre =
      FabriqueFenetreAttente ? FabriqueFenetreAttente(GenreFenetreEnvoi) : IPtr<IProgression>();
  if (fenetre) fenetre->Afficher();
  const auto fermer = qScopeGuard([&] {
    if (fenetre) fenetre->Fermer();
  });
  Possede<TInfosExploitationFluxBaseAnneePrecedente> infos(Nouveau<TInfosExploitationFluxBaseAnneePrecedente>());
  infos->Nom = aNom;
  infos->Texte = aTexte;
  infos->Valeur1 = int64_t(uint64_t(aDonnees.Valeur2) << 32 | aDonnees.Valeur1);
  infos->Valeur2 = int64_t(uint64_t(aDonnees.Valeur4) << 32 | aDonnees.Valeur3);
  QBuffer flux;
  flux.setData(aDonnees.Octets);
  flux.open(QIODevice::ReadOnly);
  FTransfert->EmettreFlux(infos.get(), LienTransfertBase, AttenteTransfertBase, fenetre.get(), &flux);
}

} // namespace kol
