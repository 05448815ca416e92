#include "app/client/TelechargeursNetBase.h"
#include "app/client/GestionCacheNetBaseClient.h"
#include "app/client/UtilitairesTransfertBase.h"
#include "core/object/Format.h"
#include "core/values/InformationApplication.h"
#include "net/base/GestionCacheNetBase.h"
#include "net/files/InfosTransfert.h"
#include "net/format/BinaryFormatter.h"
#include "net/transfert/CompressionFlux.h"
#include "net/transfert/FluxBase.h"
#include "net/transfert/InfosFluxBaseAnneePrecedente.h"
#include "net/transfert/InfosFluxBaseArchive.h"
#include "net/transport/EnveloppeEchange.h"
#include "platform/files/FichierPartage.h"
#include "platform/paths/Chemins.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

namespace kol {

KOL_RS(TelechargeursNetBase_RS_Annee_S, u"Année %s");
KOL_RS(TelechargeursNetBase_RS_Archive_S, u"Archive du %s");
KOL_RS(TelechargeursNetBase_RS_Sauvegarde_S, u"Sauvegarde du %s");
KOL_RS(TelechargeursNetBase_RS_CopieLocaleAbsente_S,
       u"Le serveur désigne une copie locale de la base %s que ce poste n'a pas");

namespace telechargeurs {

void VerifierTransfert(const IPtr<IGestionnaireTransfertFluxClient>& ATransfert)
{
  if (!ATransfert) throw Exception(ChargerChaineRessource(UtilitairesTransfertBase_RS_PasDeGestionnaireTransfert));
}

} // namespace telechargeurs

using namespace telechargeurs;

QString TTelechargeurNetBaseAnneePrecedente::MarqueCopie(const QByteArray& AFichier)
{
  if (AFichier.isEmpty()) return {};
  try {
    auto f = FormatterMemoire(AFichier);
    QString marque;
    return f->Read(marque) >= 0 ? marque : QString();
  } catch (const std::exception&) {
    return {};
  }
}

QByteArray TTelechargeurNetBaseAnneePrecedente::BaseCopie(const QByteArray& AFichier, int64_t ATailleMax)
{
  auto f = FormatterMemoire(AFichier);
  QString marque;
  int64_t taille = 0;
  if (f->Read(marque) < 0 || f->Read(taille) < 0 || taille < 0 || taille > f->Flux()->bytesAvailable())
    throw Exception(ChargerChaineRessource(EnveloppeEchange_RS_EnveloppeInvalide));
  QByteArray enveloppe(qsizetype(taille), Qt::Uninitialized);
  if (taille > 0 && f->Read(enveloppe.data(), int32_t(taille)) < 0)
    throw Exception(ChargerChaineRessource(EnveloppeEchange_RS_EnveloppeInvalide));
  return DecompresserFlux(OuvrirEnveloppe(enveloppe), ATailleMax);
}

// ---- published base ----

TTelechargeurNetBaseServeurPublie::TTelechargeurNetBaseServeurPublie(IPtr<IGestionCacheNetBase> ACache,
                                                                     const QString& AIdentifiantBase,
                                                                     const QStringList& ATables)
    : TObjetInterfacable(true), FCache(std::move(ACache)), FIdentifiantBase(AIdentifiantBase), FTables(ATables)
{}

void TTelechargeurNetBaseServeurPublie::Telecharger(IProgression* AProgression, uint8_t AGenreUtilisateur,
                                                    uint32_t AIdentUtilisateur, uint32_t AIdentEtendu,
                                                    std::unique_ptr<QIODevice>& AFluxBase,
                                                    std::unique_ptr<QIODevice>& AFluxParametresUtilisateur,
                                                    QString& ATitre)
{
  AFluxBase.reset();
  AFluxParametresUtilisateur.reset();
  ATitre.clear();
  TUtilitairesTransfertBase::RecupererBaseEtParametresUtilisateur(AProgression, FCache.get(), FIdentifiantBase, FTables,
                                                                  AGenreUtilisateur, AIdentUtilisateur, AIdentEtendu,
                                                                  AFluxBase, AFluxParametresUtilisateur);
}

// ---- previous year ----

TTelechargeurNetBaseAnneePrecedente::TTelechargeurNetBaseAnneePrecedente(
    IPtr<IGestionnaireTransfertFluxClient> ATransfert, const QString& AIdentifiantBase,
    IPtr<IInformationApplication> AInformation, uint8_t AOption)
    : TObjetInterfacable(true), FTransfert(std::move(ATransfert)), FIdentifiantBase(AIdentifiantBase),
      FInformation(std::move(AInformation)), FOption(AOption)
{}

QString TTelechargeurNetBaseAnneePrecedente::NomFichierCache() const
{
  try {
    if (!FInformation || !NomFichierAcceptable(FIdentifiantBase)) return {};
    QString application;
    FInformation->GetNomApplication(application);
    TypeVersion version;
    FInformation->GetVersion(version);
    const QString dossier = application + u'-' + TypeVersion::CopierTronque(version, 2).EnChaine(QStringLiteral("-"));
    const QString racine = platform::RepertoireCache();
    if (!NomFichierAcceptable(dossier) || racine.isEmpty()) return {};
    return platform::CheminSousRacine(racine, dossier + u'/' + FIdentifiantBase + QStringLiteral(".cbap"));
  } catch (const std::exception&) {
    return {};
  }
}

bool TTelechargeurNetBaseAnneePrecedente::EcrireCache(const QString& AMarque, const QByteArray& ABase) const
{
  try {
    const QString chemin = NomFichierCache();
    if (chemin.isEmpty()) return false;
    QDir racine = QFileInfo(chemin).dir();
    const QString dossier = racine.dirName();
    if (!racine.cdUp() ||
        (!racine.exists(dossier) && !racine.mkdir(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)))
      return false;
    const QByteArray enveloppe = ScellerEnveloppe(CompresserFlux(ABase));
    auto f = FormatterMemoire();
    f->Write(AMarque);
    f->Write(int64_t(enveloppe.size()));
    f->Write(enveloppe.constData(), int32_t(enveloppe.size()));
    return platform::RemplacerFichier(chemin, OctetsMemoire(*f), 0600);
  } catch (const std::exception&) {
    return false;
  }
}

bool TTelechargeurNetBaseAnneePrecedente::Recuperer(IProgression* AProgression, bool AAvecCache, QString& ANom,
                                                    QString& ALibelle, QByteArray& ABase)
{
  const QString chemin = NomFichierCache();
  QByteArray fichier;
  QString raison;
  if (AAvecCache && !chemin.isEmpty() &&
      (!LireFichierBorne(chemin, TailleMaxFichier, fichier, raison) || !raison.isEmpty()))
    fichier.clear();
  Possede<TInfosProductionFluxBaseAnneePrecedente> demande(Nouveau<TInfosProductionFluxBaseAnneePrecedente>());
  demande->IdentifiantBase = FIdentifiantBase;
  demande->MarqueCopieLocale = MarqueCopie(fichier);
  demande->Option = FOption;
  Possede<TInfosFlux> reponse;
  QByteArray octets;
  FTransfert->RecevoirFlux(demande.get(), LienTransfertBase, AttenteTransfertBase, AProgression, reponse, octets);
  const auto* produit = dynamic_cast<const TInfosFluxBaseAnneePrecedenteProduit*>(reponse.get());
  if (!produit) {
    ABase = std::move(octets);
    return true;
  }
  ANom = produit->NomBase;
  ALibelle = produit->LibelleAnnee;
  if (!produit->CopieLocaleAJour) {
    ABase = std::move(octets);
    EcrireCache(produit->MarqueCopieLocale, ABase);
    return true;
  }
  if (!AAvecCache) throw Exception(Format(TelechargeursNetBase_RS_CopieLocaleAbsente_S, {FIdentifiantBase}));
  try {
    if (fichier.isEmpty()) throw Exception(Format(TelechargeursNetBase_RS_CopieLocaleAbsente_S, {FIdentifiantBase}));
    ABase = BaseCopie(fichier);
    return true;
  } catch (const std::exception&) {
    // A copy that does not open is never offered again.
    if (!chemin.isEmpty()) QFile::remove(chemin);
    return false;
  }
}

void TTelechargeurNetBaseAnneePrecedente::Telecharger(IProgression* AProgression, uint8_t AGenreUtilisateur,
                                                      uint32_t AIdentUtilisateur, uint32_t AIdentEtendu,
                                                      std::unique_ptr<QIODevice>& AFluxBase,
                                                      std::unique_ptr<QIODevice>& AFluxParametresUtilisateur,
                                                      QString& ATitre)
{
  AFluxBase.reset();
  AFluxParametresUtilisateur.reset();
  ATitre.clear();
  VerifierTransfert(FTransfert);
  QString nom, libelle;
  QByteArray base;
  if (!Recuperer(AProgression, true, nom, libelle, base)) Recuperer(AProgression, false, nom, libelle, base);
  if (!base.isEmpty()) {
    ATitre = Format(TelechargeursNetBase_RS_Annee_S, {libelle});
    AFluxBase = TUtilitairesTransfertBase::FluxMemoire(FluxBaseNomme(nom, base));
  }
  TUtilitairesTransfertBase::RecupererParametresUtilisateur(
      AProgression, AGenreUtilisateur, AIdentUtilisateur, AIdentEtendu, TypeGenreBaseDemandee::GBD_BaseAnneePrecedente,
      FIdentifiantBase, AFluxParametresUtilisateur);
}

// ---- archive or backup ----

TTelechargeurNetBaseArchivee::TTelechargeurNetBaseArchivee(IPtr<IGestionnaireTransfertFluxClient> ATransfert,
                                                           const QString& AIdentifiant, TypeGenreBaseDemandee AGenre)
    : TObjetInterfacable(true), FTransfert(std::move(ATransfert)), FIdentifiant(AIdentifiant), FGenre(AGenre)
{}

void TTelechargeurNetBaseArchivee::Telecharger(IProgression* AProgression, uint8_t, uint32_t, uint32_t,
                                               std::unique_ptr<QIODevice>& AFluxBase,
                                               std::unique_ptr<QIODevice>& AFluxParametresUtilisateur, QString& ATitre)
{
  AFluxBase.reset();
  AFluxParametresUtilisateur.reset();
  ATitre.clear();
  VerifierTransfert(FTransfert);
  Possede<TInfosProductionFluxBaseArchivee> demande(Nouveau<TInfosProductionFluxBaseArchivee>());
  demande->IdentifiantBase = FIdentifiant;
  demande->GenreBaseDemandee = FGenre;
  Possede<TInfosFlux> reponse;
  QByteArray octets;
  FTransfert->RecevoirFlux(demande.get(), LienTransfertBase, AttenteTransfertBase, AProgression, reponse, octets);
  if (!octets.isEmpty()) {
    const auto* produit = dynamic_cast<const TInfosFluxBaseArchiveProduit*>(reponse.get());
    const QString nom = produit ? produit->NomBase : QString();
    const QString libelle = produit ? produit->Libelle : QString();
    ATitre = Format(FGenre == TypeGenreBaseDemandee::GBD_BaseSauvegarde ? TelechargeursNetBase_RS_Sauvegarde_S
                                                                        : TelechargeursNetBase_RS_Archive_S,
                    {libelle});
    AFluxBase = TUtilitairesTransfertBase::FluxMemoire(FluxBaseNomme(nom, octets));
  }
  AFluxParametresUtilisateur = TUtilitairesTransfertBase::FluxMemoire(QByteArray(4, '\0'));
}

} // namespace kol
