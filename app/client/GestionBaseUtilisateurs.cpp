#include "app/client/GestionBaseUtilisateurs.h"
#include "core/object/Format.h"
#include "app/application/FenetresMessages.h"
#include "core/serial/ExceptionsReseau.h"
#include "core/serial/Formatter.h"
#include "data/base/ArticlesInitiauxUtilisateurs.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/base/NetBaseUtilisateurs.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <QIODevice>

namespace kol {

KOL_RS(GestionBaseUtilisateurs_RS_LectureImpossible_S, u"Lecture de la base utilisateurs %s impossible");
KOL_RS(GestionBaseUtilisateurs_RS_LectureSeule_S, u"Le fichier %s est en lecture seule.");
KOL_RS(GestionBaseUtilisateurs_RS_EnCoursDUtilisation_S, u"Le fichier %s est en cours d'utilisation.");
KOL_RS(GestionBaseUtilisateurs_RS_DroitsEcriture_S,
       u"Vous ne possédez pas les droits permettant d'écrire le fichier %s");
KOL_RS(GestionBaseUtilisateurs_RS_RelectureApresRemplacement, u"Erreur relecture fichier profils suite à remplacement");

QString TGestionnaireResultatVerrouillageFichierUTI::TexteEchec(const QString& AFichier)
{
  const QFileInfo f(AFichier);
  if (!f.exists()) return Format(GestionBaseUtilisateurs_RS_DroitsEcriture_S, {AFichier});
  // the file's own attribute, whoever asks
  constexpr QFile::Permissions ecriture = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
  if (!(f.permissions() & ecriture)) return Format(GestionBaseUtilisateurs_RS_LectureSeule_S, {AFichier});
  return Format(GestionBaseUtilisateurs_RS_EnCoursDUtilisation_S, {AFichier});
}

void TGestionnaireResultatVerrouillageFichierUTI::EchecOuverture(TNetBase*, TypeModeOuvertureFichier,
                                                                 const QStringList& AEchecs,
                                                                 TypeModeOuvertureFichier ASuivant)
{
  // another mode is still to be tried
  if (ASuivant != TypeModeOuvertureFichier::GOF_Aucun || AEchecs.isEmpty()) return;
  throw EExceptionVerrouillageFichier(NouvelleErreur(TexteEchec(AEchecs.first())));
}

std::unique_ptr<TBaseXiUtilisateurs> TInstanciateurBaseUTIKOLClient::CreerBase(int32_t AGenre) const
{
  auto b = TBaseXi::Creer<TBaseXiUtilisateurs>(AGenre);
  b->XiProfilServeur()->FixerModeMonoProfil(true);
  DeclarerArticlesInitiauxUtilisateursKOL(*b);
  return b;
}

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(const QString& ANomFichier, bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique)
{
  if (!ANomFichier.isEmpty()) FNomFichier = QDir(QCoreApplication::applicationDirPath()).filePath(ANomFichier);
  FInstanciateurNet = IPtr<TInstanciateurBaseUTI>(Nouveau<TInstanciateurBaseUTI>());
  FVerrouillage = NouvelleInterface<IGestionnaireResultatVerrouillage, TGestionnaireResultatVerrouillageFichierUTI>();
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs() = default;

TBaseXi* TGestionBaseUtilisateurs::BaseUtilisateurs()
{
  return FBase.get();
}

void TGestionBaseUtilisateurs::CreerBase()
{
  LibererBase();
  FBase = FInstanciateur.CreerBase(0);
}

TNetBaseUtilisateurs& TGestionBaseUtilisateurs::NetBaseFichier()
{
  // made for a file only: over the base, its tables become the net base's
  if (!FBase) CreerBase();
  if (!FNetBase) FNetBase = FInstanciateurNet->CreerNetBase(FBase.get());
  return *FNetBase;
}

void TGestionBaseUtilisateurs::LibererBase()
{
  // the net base first: it lets go of its file and of the base
  if (FNetBase) FNetBase->FermerFichiers();
  FNetBase.reset();
  FBase.reset();
}

void TGestionBaseUtilisateurs::Ecrire(QIODevice* AFlux, bool APartiel)
{
  if (FNetBase && !APartiel)
    EcrireFluxBaseUtilisateurs(*FNetBase, AFlux);
  else {
    if (!FBase) CreerBase();
    EcrireFluxBaseUtilisateurs(*FBase, AFlux, APartiel);
  }
}

void TGestionBaseUtilisateurs::Lire(QIODevice* AFlux, bool ADirect)
{
  if (!AFlux || !AFlux->seek(0)) throw EReadError(ChargerChaineRessource(Serialisation_RS_ErreurLectureFlux));
  const qint64 taille = AFlux->bytesAvailable();
  if (taille > cTailleMaxBaseUtilisateurs) throw EReadError(ChargerChaineRessource(Serialisation_RS_ErreurLectureFlux));
  const QByteArray octets = AFlux->read(taille);
  if (octets.size() != taille) throw EReadError(ChargerChaineRessource(Serialisation_RS_ErreurLectureFlux));
  // the direct reading is that of a partial stream
  LireDansBaseTemporaire(octets, ADirect);
}

void TGestionBaseUtilisateurs::LireDansBaseTemporaire(QByteArrayView AOctets, bool APartiel)
{
  std::unique_ptr<TBaseXiUtilisateurs> temporaire = CreerBaseTemporaire();
  LireBaseUtilisateurs(AOctets, *temporaire, APartiel);
  if (!FBase) CreerBase();
  FBase->MarquerNonSynchronises();
  FBase->SynchroniserDepuis(*temporaire);
  // the built-in articles recognised and protected again, none created
  FBase->GererArticlesInitiaux(nullptr, true);
  FBase->SupprimerNonSynchronises(temporaire.get());
  // a built-in article may have come in only once the deletions made room
  FBase->GererArticlesInitiaux(nullptr, true);
}

bool TGestionBaseUtilisateurs::OuvrirFichier(const QString& ANomFichier, const TypeModesOuverture& AModes,
                                             QString& AMessage)
{
  try {
    QFile f(ANomFichier);
    if (!f.open(QIODevice::ReadOnly))
      throw Exception(Format(GestionBaseUtilisateurs_RS_LectureImpossible_S, {ANomFichier}));
    const QByteArray debut = f.read(2);
    f.close();
    if (debut.size() == 2 && qFromLittleEndian<uint16_t>(debut.constData()) == cVersionFormatBaseUtilisateurs) {
      IPtr<IResultat> erreur;
      NetBaseFichier().OuvrirBase(ANomFichier, AModes, erreur, FVerrouillage.get(), 0, 0, nullptr);
      if (erreur && erreur->EstErreur()) erreur->Lever();
    } else {
      // the older layout is read, never written back
      f.open(QIODevice::ReadOnly);
      Lire(&f, false);
    }
    return true;
  } catch (const EExceptionVerrouillageFichier& e) {
    AMessage = e.Message();
  } catch (const Exception&) {
    AMessage = Format(GestionBaseUtilisateurs_RS_LectureImpossible_S, {ANomFichier});
  }
  return false;
}

bool TGestionBaseUtilisateurs::ChargerFichier(bool AVerifier)
{
  FDernierMessage.clear();
  if (FNomFichier.isEmpty()) return false;
  bool ok = false;
  if (QFileInfo::exists(FNomFichier)) {
    ok = OuvrirFichier(FNomFichier, {}, FDernierMessage);
  } else {
    try {
      IPtr<IResultat> erreur;
      NetBaseFichier().CreerNouvelleBase(FNomFichier, {TypeModeOuvertureFichier::GOF_LectureEcritureExclusive}, erreur,
                                         FVerrouillage.get(), 0, 0, nullptr);
      if (erreur && erreur->EstErreur()) erreur->Lever();
      ok = true;
    } catch (const EExceptionVerrouillageFichier& e) {
      FDernierMessage = e.Message();
    } catch (const Exception&) {
      FDernierMessage = Format(GestionBaseUtilisateurs_RS_LectureImpossible_S, {FNomFichier});
    }
  }
  if (!ok) {
    if (!FDernierMessage.isEmpty()) AfficherFenetreMessage(FDernierMessage, QString(), IconeErreur);
    return false;
  }
  return !AVerifier || VerifierEcriture();
}

bool TGestionBaseUtilisateurs::VerifierEcriture()
{
  using M = TypeModeOuvertureFichier;
  const M mode = FNetBase ? FNetBase->ModeOuvertureFichiers() : M::GOF_Aucun;
  if (mode == M::GOF_Aucun || mode == M::GOF_LectureSeule || mode == M::GOF_LectureSeuleExclusive) return true;
  try {
    IPtr<IResultat> erreur;
    FNetBase->Enregistrer(0, 0, erreur, FVerrouillage.get(), 0, nullptr);
    return !(erreur && erreur->EstErreur());
  } catch (const Exception&) {
    return false;
  }
}

bool TGestionBaseUtilisateurs::RemplacerFichier(const QString& ANomFichier)
{
  CreerBase();
  QString message;
  bool remplace = OuvrirFichier(ANomFichier, {TypeModeOuvertureFichier::GOF_LectureEcritureExclusive}, message);
  if (remplace) {
    // written whole beside the old file, then put in its place
    QSaveFile fichier(FNomFichier);
    remplace = fichier.open(QIODevice::WriteOnly) &&
               fichier.write(FNetBase ? FichierBaseUtilisateurs(*FNetBase) : FichierBaseUtilisateurs(*FBase)) >= 0 &&
               fichier.commit();
    if (!remplace) message = TGestionnaireResultatVerrouillageFichierUTI::TexteEchec(FNomFichier);
  }
  CreerBase();
  const bool relu = ChargerFichier(false);
  if (!remplace) throw Exception(message);
  if (!relu) throw Exception(ChargerChaineRessource(GestionBaseUtilisateurs_RS_RelectureApresRemplacement));
  return true;
}

} // namespace kol
