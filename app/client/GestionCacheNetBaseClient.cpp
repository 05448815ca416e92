#include "app/client/GestionCacheNetBaseClient.h"
#include "core/object/Format.h"
#include "core/object/Journaux.h"
#include "core/values/InformationApplication.h"
#include "net/base/NetBase.h"
#include "net/platform/ObjRegistre.h"
#include "net/transport/EnveloppeEchange.h"
#include "platform/files/FichierPartage.h"
#include "platform/paths/Chemins.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>

namespace kol {

KOL_RS(GestionCacheNetBaseClient_RS_CacheSupprime, u"Cache de base supprimé");
KOL_RS(GestionCacheNetBaseClient_RS_CacheSupprime_S_S, u"Le cache %s est inutilisable et a été supprimé : %s");
KOL_RS(GestionCacheNetBaseClient_RS_TailleHorsLimites_D, u"Taille de fichier hors limites : %d octets");
KOL_RS(GestionCacheNetBaseClient_RS_FormatInconnu, u"Format de base inconnu");
KOL_RS(GestionCacheNetBaseClient_RS_ReconstitutionImpossible, u"Le cache ne permet pas de reconstituer la base");

namespace {

// What a stream as the net base writes it starts with, and the cache leaves out.
constexpr qsizetype TailleEnteteFlux = 4;

} // namespace

bool LireFichierBorne(const QString& chemin, int64_t tailleMax, QByteArray& octets, QString& raison)
{
  QFile f(chemin);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const int64_t taille = f.size();
  if (taille > tailleMax) {
    raison = Format(GestionCacheNetBaseClient_RS_TailleHorsLimites_D, {taille});
    return true;
  }
  octets = f.read(taille);
  if (octets.size() != taille) {
    octets.clear();
    raison = f.errorString();
  }
  return true;
}

bool NomFichierAcceptable(const QString& ANom)
{
  if (ANom.isEmpty() || ANom == u"." || ANom == u".." || ANom.contains(u"..")) return false;
  return std::none_of(ANom.begin(), ANom.end(), [](QChar c) {
    return c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control;
  });
}

TGestionCacheNetBaseClient::TGestionCacheNetBaseClient(IPtr<IInformationApplication> AInformationApplication,
                                                       IPtr<IListeNetFormatterClass> AFormatters,
                                                       TSourceModeDeLogin AModeDeLogin)
    : TObjetInterfacable(true), FInformationApplication(std::move(AInformationApplication)),
      FModeDeLogin(std::move(AModeDeLogin)), FMemoire(Nouveau<TGestionCacheNetBase>(std::move(AFormatters)))
{}

TGestionCacheNetBaseClient::~TGestionCacheNetBaseClient()
{
  for (TNetBase* b : FSurveillees)
    b->EvenementNetBase().Remove(TEvenementNetBase(this, &TGestionCacheNetBaseClient::SurEvenementNetBase));
}

QString TGestionCacheNetBaseClient::NomFichierCache(const QString& ANomBase)
{
  try {
    if (!FInformationApplication || !FModeDeLogin || !NomFichierAcceptable(ANomBase)) return {};
    QString produit;
    FInformationApplication->GetNomProduit(produit);
    TypeVersion version;
    FInformationApplication->GetVersion(version);
    const QString dossier = produit + u'-' + TypeVersion::CopierTronque(version, 2).EnChaine(QStringLiteral("-"));
    if (!NomFichierAcceptable(dossier)) return {};
    const QString racine = platform::RepertoireCache();
    if (racine.isEmpty()) return {};
    const QString nom =
        ANomBase + u'_' + QString::number(FModeDeLogin(), 16).rightJustified(2, u'0') + QStringLiteral(".cnb");
    return platform::CheminSousRacine(racine, dossier + u'/' + nom);
  } catch (const std::exception&) {
    return {};
  }
}

QString TGestionCacheNetBaseClient::GetNomFichierCache(TNetBase* ANetBase)
{
  return ANetBase ? NomFichierCache(NomBase(ANetBase)) : QString();
}

QString TGestionCacheNetBaseClient::NomBase(TNetBase* ANetBase)
{
  return ANetBase->NomFichier().isEmpty() ? QString() : QFileInfo(ANetBase->NomFichier()).completeBaseName();
}

void TGestionCacheNetBaseClient::Supprimer(const QString& AChemin, const QString& ARaison)
{
  QFile::remove(AChemin);
  if (auto journaux = GetJournauxEvenements())
    journaux->EcrireEvenement(QStringLiteral("Base"), PrioriteJournal::Avertissement(),
                              ChargerChaineRessource(GestionCacheNetBaseClient_RS_CacheSupprime),
                              Format(GestionCacheNetBaseClient_RS_CacheSupprime_S_S, {AChemin, ARaison}), 1);
}

bool TGestionCacheNetBaseClient::LireCopie(const QString& ANomBase, const QByteArray& AOctets, QByteArray& AEmpreintes,
                                           std::unique_ptr<TSqueletteNetFichier>& ASquelette,
                                           Possede<TBinaryFormatter>& AFormatter, QString& ARaison)
{
  AEmpreintes.clear();
  ASquelette.reset();
  AFormatter.reset();
  ARaison.clear();
  QByteArray flux;
  try {
    flux = DecompresserFlux(OuvrirEnveloppe(AOctets), TailleMaxFlux);
  } catch (const Exception& e) {
    ARaison = e.Message();
    return false;
  } catch (const std::exception& e) {
    ARaison = QString::fromUtf8(e.what());
    return false;
  }
  // The lower-level cache holds the copy only for the time of the reading.
  FMemoire->Conserver(ANomBase, flux);
  const auto oublier = qScopeGuard([&] { FMemoire->Oublier(ANomBase); });
  if (FMemoire->LireCache(ANomBase, AEmpreintes, ASquelette, AFormatter)) return true;
  ARaison = ChargerChaineRessource(GestionCacheNetBaseClient_RS_FormatInconnu);
  return false;
}

bool TGestionCacheNetBaseClient::LireCache(const QString& ANomBase, QByteArray& AEmpreintes,
                                           std::unique_ptr<TSqueletteNetFichier>& ASquelette,
                                           Possede<TBinaryFormatter>& AFormatter)
{
  AEmpreintes.clear();
  ASquelette.reset();
  AFormatter.reset();
  FDernierFichierLu.clear();
  const QString chemin = NomFichierCache(ANomBase);
  if (chemin.isEmpty()) return false;
  QByteArray octets;
  QString raison;
  if (!LireFichierBorne(chemin, TailleMaxFichier, octets, raison)) return false;
  if (raison.isEmpty() && LireCopie(ANomBase, octets, AEmpreintes, ASquelette, AFormatter, raison)) {
    FDernierFichierLu = chemin;
    return true;
  }
  Supprimer(chemin, raison);
  return false;
}

void TGestionCacheNetBaseClient::ReconstituerFlux(const QByteArray& AFluxMinimal, IFormatter* AFormatter,
                                                  const TSqueletteNetFichier& ASquelette, QByteArray& AFlux)
{
  FMemoire->ReconstituerFlux(AFluxMinimal, AFormatter, ASquelette, AFlux);
  if (AFlux.isEmpty() && !FDernierFichierLu.isEmpty())
    Supprimer(FDernierFichierLu, ChargerChaineRessource(GestionCacheNetBaseClient_RS_ReconstitutionImpossible));
  FDernierFichierLu.clear();
}

void TGestionCacheNetBaseClient::SurveillerNetBase(TNetBase* ANetBase)
{
  if (!ANetBase || std::find(FSurveillees.begin(), FSurveillees.end(), ANetBase) != FSurveillees.end()) return;
  ANetBase->EvenementNetBase().Add(TEvenementNetBase(this, &TGestionCacheNetBaseClient::SurEvenementNetBase));
  FSurveillees.push_back(ANetBase);
}

void TGestionCacheNetBaseClient::EcrireCache(TNetBase* ANetBase, IProgressionNetBase* AProgression)
{
  if (!ANetBase) return;
  try {
    auto formatter = FormatterMemoire();
    ANetBase->ActiverEtat(cEtatNetBaseGarderSession);
    {
      const auto fin = qScopeGuard([&] { ANetBase->DesactiverEtat(cEtatNetBaseGarderSession); });
      IPtr<IResultat> erreur;
      ANetBase->Ecrire(formatter.get(), AProgression, erreur, nullptr);
      if (erreur && erreur->EstErreur()) return;
    }
    EcrireFlux(NomBase(ANetBase), OctetsMemoire(*formatter));
  } catch (const std::exception&) {
    // A cache that cannot be written is simply absent.
  }
}

bool TGestionCacheNetBaseClient::EcrireFlux(const QString& ANomBase, const QByteArray& AFlux)
{
  try {
    const QString chemin = NomFichierCache(ANomBase);
    if (chemin.isEmpty() || AFlux.size() < TailleEnteteFlux) return false;
    const QFileInfo fichier(chemin);
    QDir racine = fichier.dir();
    const QString dossier = racine.dirName();
    if (!racine.cdUp()) return false;
    if (!racine.exists(dossier) && !racine.mkdir(dossier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
      return false;
    const QByteArray scelle = ScellerEnveloppe(
        CompresserFlux(QByteArray::fromRawData(AFlux.constData() + TailleEnteteFlux, AFlux.size() - TailleEnteteFlux)));
    return platform::RemplacerFichier(chemin, scelle, 0600);
  } catch (const std::exception&) {
    return false;
  }
}

void TGestionCacheNetBaseClient::SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement)
{
  if (AEvenement == TypeEvenementNetBase::evt_DestructionBase) {
    // Its events go with it: nothing to remove.
    std::erase(FSurveillees, ANetBase);
    return;
  }
  if (AEvenement != TypeEvenementNetBase::evt_ChargementBaseChange) return;
  try {
    if (ANetBase->Etat(cEtatNetBaseChargee)) return;
    const TypeVersion version = ANetBase->GetVersion();
    if (std::all_of(version.Numeros.begin(), version.Numeros.end(), [](uint8_t n) { return n == 0; })) return;
    EcrireCache(ANetBase, nullptr);
  } catch (const std::exception&) {}
}

} // namespace kol
