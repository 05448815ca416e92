#include "app/client/UtilitairesTransfertBase.h"
#include "core/object/Exception.h"
#include "net/base/GestionCacheNetBase.h"
#include "net/files/InfosTransfert.h"
#include "net/format/BinaryFormatter.h"
#include "net/transfert/FluxBase.h"
#include "net/transfert/InfosFluxNetBaseProduit.h"
#include "net/transfert/InfosFluxParametresUtilisateur.h"
#include "net/transfert/InfosProductionFluxNetBase.h"
#include <QBuffer>
#include <QElapsedTimer>
#include <QScopeGuard>

namespace kol {

KOL_RS(UtilitairesTransfertBase_RS_PasDeGestionnaireTransfert, u"Aucun gestionnaire de transfert de flux");

namespace {

IPtr<IGestionnaireTransfertFluxClient> GestionnaireTransfert()
{
  IPtr<IGestionnaireTransfertFluxClient> g;
  GetGestionnaireTransfertFluxClient(g);
  if (!g) throw Exception(ChargerChaineRessource(UtilitairesTransfertBase_RS_PasDeGestionnaireTransfert));
  return g;
}

} // namespace

std::unique_ptr<QIODevice> TUtilitairesTransfertBase::FluxMemoire(const QByteArray& AOctets)
{
  auto flux = std::make_unique<QBuffer>();
  flux->setData(AOctets);
  flux->open(QIODevice::ReadOnly);
  return flux;
}

void TUtilitairesTransfertBase::RecupererParametresUtilisateur(IProgression* AProgression, uint8_t AGenreUtilisateur,
                                                               uint32_t AIdentUtilisateur, uint32_t AIdentEtendu,
                                                               TypeGenreBaseDemandee AGenreBase,
                                                               const QString& AIdentifiantBase,
                                                               std::unique_ptr<QIODevice>& AFlux)
{
  AFlux.reset();
  const auto gestionnaire = GestionnaireTransfert();
  Possede<TInfosFluxParametresUtilisateur> demande(Nouveau<TInfosFluxParametresUtilisateur>());
  demande->GenreUtilisateur = AGenreUtilisateur;
  demande->IdentUtilisateur = AIdentUtilisateur;
  demande->IdentUtilisateurEtendu = AIdentEtendu;
  demande->GenreBaseDemandee = AGenreBase;
  demande->IdentifiantBase = AIdentifiantBase;
  Possede<TInfosFlux> reponse;
  QByteArray octets;
  gestionnaire->RecevoirFlux(demande.get(), LienTransfertBase, AttenteTransfertBase, AProgression, reponse, octets);
  AFlux = FluxMemoire(octets);
}

void TUtilitairesTransfertBase::RecupererBaseEtParametresUtilisateur(
    IProgression* AProgression, IGestionCacheNetBase* ACache, const QString& AIdentifiantBase,
    const QStringList& ATables, uint8_t AGenreUtilisateur, uint32_t AIdentUtilisateur, uint32_t AIdentEtendu,
    std::unique_ptr<QIODevice>& AFluxBase, std::unique_ptr<QIODevice>& AFluxParametres)
{
  AFluxBase.reset();
  AFluxParametres.reset();
  RecupererBase(AProgression, ACache, AIdentifiantBase, ATables, AFluxBase);
  RecupererParametresUtilisateur(AProgression, AGenreUtilisateur, AIdentUtilisateur, AIdentEtendu,
                                 TypeGenreBaseDemandee::GBD_BasePubliee, QString(), AFluxParametres);
  if (AFluxBase) AFluxBase->seek(0);
  if (AFluxParametres) AFluxParametres->seek(0);
}

TBilanTransfertBase& DernierTransfertBase()
{
  static TBilanTransfertBase bilan;
  return bilan;
}

void TUtilitairesTransfertBase::RecupererBase(IProgression* AProgression, IGestionCacheNetBase* ACache,
                                              const QString& AIdentifiantBase, const QStringList& ATables,
                                              std::unique_ptr<QIODevice>& AFlux)
{
  AFlux.reset();
  TBilanTransfertBase& bilan = DernierTransfertBase();
  bilan = {};
  bilan.Demande = true;
  QElapsedTimer chrono;
  chrono.start();
  const auto duree = qScopeGuard([&] { bilan.Millisecondes = chrono.elapsed(); });
  const auto gestionnaire = GestionnaireTransfert();
  bool avecCache = ACache != nullptr;
  for (;;) {
    QByteArray empreintes;
    std::unique_ptr<TSqueletteNetFichier> squelette;
    Possede<TBinaryFormatter> copie;
    const bool enCache = avecCache && ACache->LireCache(AIdentifiantBase, empreintes, squelette, copie);
    bilan.CopieLocale = bilan.CopieLocale || enCache;
    Possede<TInfosProductionFluxNetBase> demande(Nouveau<TInfosProductionFluxNetBase>());
    if (enCache) demande->Empreintes = empreintes;
    demande->Textes = ATables;
    Possede<TInfosFlux> reponse;
    QByteArray octets;
    gestionnaire->RecevoirFlux(demande.get(), LienTransfertBase, AttenteTransfertBase, AProgression, reponse, octets);
    bilan.OctetsRecus += octets.size();
    const auto* produit = dynamic_cast<const TInfosFluxNetBaseProduit*>(reponse.get());
    if (enCache && produit && produit->FluxMinimal) {
      QByteArray complet;
      ACache->ReconstituerFlux(octets, copie.get(), *squelette, complet);
      if (complet.isEmpty()) {
        // The copy is of no use: the whole base is asked for.
        avecCache = false;
        continue;
      }
      AFlux = FluxMemoire(FluxBaseNomme(produit->Texte, complet));
      bilan.ServieParCache = true;
    } else {
      AFlux = FluxMemoire(octets);
    }
    bilan.Recue = true;
    return;
  }
}

} // namespace kol
