#include "server/serveur/BasesServeur.h"
#include "core/object/Exception.h"
#include "net/base/GestionCacheNetBase.h"
#include "net/base/SqueletteNetFichier.h"
#include "net/format/BinaryFormatter.h"
#include "net/format/NetFormatter.h"
#include "net/transfert/FluxBase.h"
#include "net/transfert/InfosFluxBaseAnneePrecedente.h"
#include "net/transfert/InfosFluxBaseArchive.h"
#include "net/transfert/InfosFluxNetBaseProduit.h"
#include "net/transfert/InfosProductionFluxNetBase.h"
#include "server/serveur/TransfertFluxServeur.h"

namespace kol::serveur {

KOL_RS(BasesServeur_RS_AucuneBasePubliee, u"Aucune base publiée");

void TBasesServeur::PublierBase(const QString& aNom, const QByteArray& aOctets,
                                const IPtr<IListeNetFormatterClass>& aFormatters)
{
  FNomPubliee = aNom;
  FPubliee = aOctets;
  FFormatters = aFormatters;
}

void TBasesServeur::AjouterBaseAnneePrecedente(const QString& aIdentifiant, const TBaseServie& aBase)
{
  FAnneesPrecedentes[aIdentifiant] = aBase;
}

void TBasesServeur::AjouterArchive(const QString& aIdentifiant, TypeGenreBaseDemandee aGenre, const TBaseServie& aBase)
{
  FArchives[{aIdentifiant, int(aGenre)}] = aBase;
}

void TBasesServeur::ProduireBasePubliee(const QByteArray& aEmpreintes, const QStringList& aOmises, QByteArray& aOctets,
                                        bool& aMinimal)
{
  aMinimal = false;
  if (FPubliee.isEmpty()) throw Exception(ChargerChaineRessource(BasesServeur_RS_AucuneBasePubliee));
  if (!aEmpreintes.isEmpty() && FFormatters) {
    std::vector<TypeEmpreinteElementSquelette> client;
    int32_t tailleEmpreinte = 0;
    try {
      auto lues = FormatterMemoire(aEmpreintes);
      TUtilitairesSqueletteNetFichier::DeserialiserEmpreintes(lues.get(), tailleEmpreinte, client);
    } catch (const std::exception&) {
      client.clear();
    }
    // The skeleton of the published base, by the same cutting as the client's copy.
    Possede<TGestionCacheNetBase> decoupe(Nouveau<TGestionCacheNetBase>(FFormatters));
    decoupe->Conserver(FNomPubliee, FPubliee);
    QByteArray empreintes;
    std::unique_ptr<TSqueletteNetFichier> squelette;
    Possede<TBinaryFormatter> source;
    if (!client.empty() && decoupe->LireCache(FNomPubliee, empreintes, squelette, source) &&
        squelette->GetNombreElements() > 0) {
      auto sortie = FormatterMemoire();
      const QByteArray enTete = FPubliee.left(qsizetype(squelette->GetElement(0)->FDebut));
      if (TUtilitairesSqueletteNetFichier::FabriquerFluxMinimal(sortie.get(), source.get(), enTete, aOmises, client,
                                                                *squelette)) {
        aOctets = OctetsMemoire(*sortie);
        aMinimal = true;
        if (FScript && FScript->Prendre(TypeMalfacon::EmpreinteCorrompue) && !aOctets.isEmpty())
          aOctets[aOctets.size() - 1] = char(aOctets[aOctets.size() - 1] ^ 0x5A);
        return;
      }
    }
  }
  aOctets = FluxBaseNomme(FNomPubliee, FPubliee);
}

void TBasesServeur::Installer(TGestionnaireTransfertFluxServeur& aTransferts, TScriptServeur& aScript)
{
  FScript = &aScript;
  aTransferts.DeclarerProducteur(
      TInfosProductionFluxNetBase::Classe(),
      [this](const TInfosFlux& d, int32_t, QByteArray& octets, Possede<TInfosFlux>& reponse) {
        const auto& demande = static_cast<const TInfosProductionFluxNetBase&>(d);
        DernieresEmpreintes = demande.Empreintes;
        DernieresTablesOmises = demande.Textes;
        bool minimal = false;
        ProduireBasePubliee(demande.Empreintes, demande.Textes, octets, minimal);
        DernierFluxMinimal = minimal;
        Possede<TInfosFluxNetBaseProduit> produit(Nouveau<TInfosFluxNetBaseProduit>());
        produit->Texte = FNomPubliee;
        produit->FluxMinimal = minimal;
        reponse.reset(produit.release());
      });
  aTransferts.DeclarerProducteur(
      TInfosProductionFluxBaseAnneePrecedente::Classe(),
      [this](const TInfosFlux& d, int32_t, QByteArray& octets, Possede<TInfosFlux>& reponse) {
        const auto& demande = static_cast<const TInfosProductionFluxBaseAnneePrecedente&>(d);
        MarquesRecues.push_back(demande.MarqueCopieLocale);
        Possede<TInfosFluxBaseAnneePrecedenteProduit> produit(Nouveau<TInfosFluxBaseAnneePrecedenteProduit>());
        const auto it = FAnneesPrecedentes.find(demande.IdentifiantBase);
        if (it != FAnneesPrecedentes.end()) {
          produit->NomBase = it->second.NomBase;
          produit->LibelleAnnee = it->second.Libelle;
          produit->MarqueCopieLocale = it->second.Marque;
          produit->CopieLocaleAJour =
              !demande.MarqueCopieLocale.isEmpty() && demande.MarqueCopieLocale == it->second.Marque;
          if (!produit->CopieLocaleAJour) octets = it->second.Octets;
        }
        reponse.reset(produit.release());
      });
  aTransferts.DeclarerProducteur(
      TInfosProductionFluxBaseArchivee::Classe(),
      [this](const TInfosFlux& d, int32_t, QByteArray& octets, Possede<TInfosFlux>& reponse) {
        const auto& demande = static_cast<const TInfosProductionFluxBaseArchivee&>(d);
        Possede<TInfosFluxBaseArchiveProduit> produit(Nouveau<TInfosFluxBaseArchiveProduit>());
        const auto it = FArchives.find({demande.IdentifiantBase, int(demande.GenreBaseDemandee)});
        if (it != FArchives.end()) {
          produit->NomBase = it->second.NomBase;
          produit->Libelle = it->second.Libelle;
          octets = it->second.Octets;
        }
        reponse.reset(produit.release());
      });
  aTransferts.DeclarerConsommateur(
      TInfosExploitationFluxBaseAnneePrecedente::Classe(),
      [this](const TInfosFlux& i, int32_t, const QByteArray& octets) {
        const auto& infos = static_cast<const TInfosExploitationFluxBaseAnneePrecedente&>(i);
        BasesRecues.push_back({infos.Nom, infos.Texte, infos.Valeur1, infos.Valeur2, octets});
      });
}

} // namespace kol::serveur
