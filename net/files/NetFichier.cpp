#include "net/files/NetFichier.h"
#include "core/serial/OrdreReseau.h"
#include "core/object/Format.h"
#include "core/serial/ExceptionsReseau.h"
#include "net/files/VHFile.h"
#include "net/format/CommandeModification.h"
#include "platform/files/FichierPartage.h"
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kol {

KOL_RS(NetFichier_RS_PasALireDansVersion_S_S, u"Le fichier %s n'est pas à lire dans la version %s");
KOL_RS(NetFichier_RS_ErreurLecture_S, u"TNetFichier.Lire : Erreur de lecture %s");
KOL_RS(NetFichier_RS_FormatInconnu, u"TNetFichier.Lire : Format de fichier inconnu");
KOL_RS(NetFichier_RS_ErreurLectureDonnees, u"Erreur de lecture donnees");
KOL_RS(NetFichier_RS_ErreurLectureCommande_S, u"%s : Erreur de lecture");
KOL_RS(NetFichier_RS_AucuneClasseEcriture, u"TNetFichier.Ecrire : Aucune classe d'écriture trouvée");
KOL_RS(NetFichier_RS_ErreurEcritureDonnee_S, u"%s : Erreur d'écriture");
KOL_RS(NetFichier_RS_ErreurSurEcriture_S, u"TNetFichier.Ecrire : Erreur sur écriture %s");
KOL_RS(NetFichier_RS_ErreurEcritureCommandes_S, u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s");
KOL_RS(NetFichier_RS_FichierNExistePas_S, u"Le fichier %s n'existe pas");
KOL_RS(NetFichier_RS_ImpossibleOuvrir_S, u"Impossible d'ouvrir le fichier %s");
KOL_RS(NetFichier_RS_FichierOuvertInvalide, u"Fichier ouvert invalide");
KOL_RS(NetFichier_RS_ReouvertureImpossible, u"RéOuverture fichier impossible");
KOL_RS(NetFichier_RS_ImpossibleCopier_S_S, u"Impossible de copier le fichier %s en %s");
KOL_RS(NetFichier_RS_ErreurSurEcritureCause_S_S, u"TNetFichier.Ecrire : Erreur sur écriture %s : %s");
KOL_RS(NetFichier_RS_ErreurEcritureCommandesCause_S_S,
       u"TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s : %s");
KOL_RS(NetFichier_RS_CommandeIncomplete_S_D_D,
       u"Commande incomplète en fin du fichier %s : %d octets ignorés à partir de la position %d");
KOL_RS(NetFichier_RS_OctetsCoupesNonConserves_S,
       u"TNetFichier.EcrireCommandes : Les octets de fin du fichier %s ne peuvent être conservés, rien n'est écrit");

namespace {

// The result an exception carries, or an error with its message.
IPtr<IResultat> ResultatDe(const Exception& e)
{
  if (auto* r = dynamic_cast<const IExceptionAvecResultat*>(&e)) {
    if (auto res = const_cast<IExceptionAvecResultat*>(r)->GetResultat()) return res;
  }
  return NouvelleErreur(e.Message());
}

// Runs a step whose exceptions, other than those that go on unchanged, are gathered under `global` and raised again
// as `Leve` carrying everything gathered.
template <class Leve, class F>
void EtapeLecture(IPtr<IResultat>& global, const QString& entete, F&& faire)
{
  try {
    faire();
  } catch (const EExceptionLectureCommandesSurConversion&) {
    throw;
  } catch (const EExceptionFichierManquant&) {
    throw;
  } catch (EExceptionAbandonLecture& e) {
    AffecterErreur(e.GetResultat(), global, entete);
    throw;
  } catch (EExceptionFormatFichierInconnu& e) {
    AffecterErreur(e.GetResultat(), global, entete);
    throw;
  } catch (const Exception& e) {
    AffecterErreur(ResultatDe(e), global, entete);
    throw Leve(global);
  }
}

bool LisiblePar(const TypeVersion& fichier, const TypeVersion& base)
{
  return TypeVersion::CopierTronque(fichier, 3) <= TypeVersion::CopierTronque(base, 3);
}

// A stream on disk whose replacement must go through a temporary file.
bool EstFichierDisque(TFichierReseau* f)
{
  return f && f->FichierReseauEstValide();
}

// The heading alone, or with the system's own words for the cause.
IPtr<IResultat> ErreurEcriture(const TChaineRessource& seul, const TChaineRessource& avecCause, const QString& nom,
                               int code)
{
  if (code == 0) return NouvelleErreur(Format(seul, {nom}));
  return NouvelleErreur(Format(avecCause, {nom, qt_error_string(code)}));
}

// Flushing any descriptor of the file flushes the file's data. The system's error, or 0.
int SynchroniserSurDisque(const QString& nom)
{
  const int fd = ::open(QFile::encodeName(nom).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno ? errno : EIO;
  const int code = ::fsync(fd) == 0 ? 0 : (errno ? errno : EIO);
  ::close(fd);
  return code;
}

// A read that ran out of bytes, as a formatter reports it.
template <class F>
bool LectureCourte(F&& lire)
{
  try {
    lire();
    return false;
  } catch (const EReadError&) {
    return true;
  } catch (const EExceptionLectureStream&) {
    return true;
  }
}

} // namespace

TNetFichier::TNetFichier(INetBaseDuFichier* netBase, TypeClasseFormatter classeFormatter, const QString& extension)
    : TObjetInterfacable(false), FExtension(extension), FClasseFormatter(classeFormatter), FNetBase(netBase)
{}

TNetFichier::~TNetFichier()
{
  if (FNetBase) FNetBase->FichierDetruit(this);
  FFormatterLecture.reset();
  FFormatterEcriture.reset();
  FListe.reset();
  FFichierReseau.reset();
  for (auto* d : FNetDonnees) d->OnDelete().Remove(TOnDeleteCustomNetDonnee(this, &TNetFichier::RetirerNetDonnee));
}

void TNetFichier::SetExtension(const QString& extension)
{
  if (!FNomFichier.isEmpty()) {
    const QString actuelle = TListeNetFormatterClass::ExtensionDe(FNomFichier);
    FNomFichier = FNomFichier.left(FNomFichier.size() - actuelle.size()) + extension;
  }
  FExtension = extension;
}

void TNetFichier::SetNomFichier(const QString& nom, bool prendreExtension)
{
  const QString extension = TListeNetFormatterClass::ExtensionDe(nom);
  if (prendreExtension && !extension.isEmpty()) FExtension = extension;
  FNomFichier = nom.left(nom.size() - extension.size()) + FExtension;
}

bool TNetFichier::Existe() const
{
  return !FNomFichier.isEmpty() && QFileInfo::exists(FNomFichier);
}

bool TNetFichier::Supprimer()
{
  const QFileInfo info(FNomFichier);
  if (info.isSymLink() && info.isDir())
    QFile::remove(FNomFichier);
  else if (info.exists() || info.isSymLink())
    TFile::Delete(FNomFichier);
  return !QFileInfo(FNomFichier).exists() && !QFileInfo(FNomFichier).isSymLink();
}

TCustomNetDonnee* TNetFichier::GetNetDonnee(int32_t i) const
{
  return i >= 0 && size_t(i) < FNetDonnees.size() ? FNetDonnees[size_t(i)] : nullptr;
}

void TNetFichier::Copier(QString cible, int32_t mode, bool relatif, bool viderCible)
{
  if (relatif) cible = cible.left(cible.size() - TListeNetFormatterClass::ExtensionDe(cible).size()) + FExtension;
  const auto echec = [&] { return EStreamError(Format(NetFichier_RS_ImpossibleCopier_S_S, {FNomFichier, cible})); };
  if (viderCible && QFileInfo::exists(cible) && !platform::RemplacerFichier(cible, QByteArray())) throw echec();
  bool fait = false;
  try {
    if (mode == 1 && Existe()) {
      fait = CopierFichier(FNomFichier, cible, true);
    } else if (mode == 0 && FFichierReseau) {
      auto* flux = FFichierReseau->Formatter()->Flux();
      const qint64 position = flux->pos();
      QByteArray contenu;
      if (flux->seek(0)) contenu = flux->readAll();
      flux->seek(position);
      fait = contenu.size() == flux->size() && platform::RemplacerFichier(cible, contenu);
    }
  } catch (const Exception&) {
    fait = false;
  }
  if (!fait) throw echec();
}

void TNetFichier::EcrireDansFormatter(IBinaryFormatter* formatter)
{
  const bool ouvert = FFichierReseau != nullptr;
  if (!ouvert) FFichierReseau.reset(Nouveau<TFichierReseau>(FNomFichier, false, false, false, FClasseFormatter, 1));
  const auto refermer = qScopeGuard([&] {
    if (!ouvert) FFichierReseau.reset();
  });
  auto* flux = FFichierReseau->Formatter()->Flux();
  flux->seek(0);
  formatter->Write(flux);
}

bool TNetFichier::AjouterAZip(TCompresseurZip* zip)
{
  if (!zip || !FFichierReseau || !Existe()) return false;
  QIODevice* flux = FFichierReseau->Formatter()->Flux();
  const qint64 position = flux->pos();
  flux->seek(0);
  const auto remettre = qScopeGuard([&] { flux->seek(position); });
  return zip->AjouterFichierDepuisStream(FNomFichier, flux, false);
}

void TNetFichier::Creer(int32_t modeOuverture, IPtr<IResultat>& erreur)
{
  erreur.reset();
  FFichierReseau.reset();
  try {
    FFichierReseau.reset(Nouveau<TFichierReseau>(FNomFichier, false, true, true, FClasseFormatter, modeOuverture));
    FModeOuverture = modeOuverture;
  } catch (const Exception&) {
    erreur = NouvelleErreur(Format(NetFichierObjet_RS_ImpossibleCreerFichier_S, {FNomFichier}));
  }
}

void TNetFichier::Ouvrir(int32_t modeOuverture, bool reessayer, IPtr<IResultat>& erreur)
{
  erreur.reset();
  if (FFichierReseau) return;
  if (!Existe()) {
    erreur = NouvelleErreur(Format(NetFichier_RS_FichierNExistePas_S, {FNomFichier}));
    return;
  }
  try {
    FFichierReseau.reset(
        Nouveau<TFichierReseau>(FNomFichier, reessayer, false, false, FClasseFormatter, modeOuverture));
    FModeOuverture = modeOuverture;
  } catch (const Exception&) {
    erreur = NouvelleErreur(Format(NetFichier_RS_ImpossibleOuvrir_S, {FNomFichier}));
  }
}

void TNetFichier::Reouvrir(bool permis)
{
  if (FFichierReseau &&
      (FFichierReseau->FichierReseauEstValide() || qobject_cast<QBuffer*>(FFichierReseau->Formatter()->Flux())))
    return;
  if (!permis)
    throw EExceptionEcritureFichier(NouvelleErreur(ChargerChaineRessource(NetFichier_RS_FichierOuvertInvalide)));
  FFichierReseau.reset();
  IPtr<IResultat> erreur;
  Ouvrir(FNetBase ? FNetBase->ModeOuverture() : 2, false, erreur);
  if (erreur) {
    auto global = NouvelleErreur(ChargerChaineRessource(NetFichier_RS_ReouvertureImpossible));
    global->AjouterSousResultat(erreur.get());
    throw EExceptionEcritureFichier(global);
  }
}

void TNetFichier::ViderTampons()
{
  FEcrit = false;
  if (!EstFichierDisque(FFichierReseau.get())) return;
  if (const int code = SynchroniserSurDisque(FNomFichier))
    throw EExceptionEcritureFichierPhysique(
        ErreurEcriture(NetFichier_RS_ErreurSurEcriture_S, NetFichier_RS_ErreurSurEcritureCause_S_S, FNomFichier, code));
}

int64_t TNetFichier::Taille()
{
  const int64_t octets = FFichierReseau ? FFichierReseau->Formatter()->Flux()->size() : QFileInfo(FNomFichier).size();
  int32_t tailleEnteteValeur = 0;
  if (FClasseFormatter) {
    Possede<TCustomFormatter> f(FClasseFormatter->Creer(TEncodage::UTF8, false, nullptr, false, nullptr));
    tailleEnteteValeur = f->TailleEnteteValeur();
  }
  return octets + tailleEnteteValeur + int64_t(sizeof(uint32_t));
}

int32_t TNetFichier::TailleEntete()
{
  TypeClasseNetFormatter classe = FListe ? FListe->ClasseEcriture() : nullptr;
  if (!classe) return 0;
  return NouveauFormatter(classe)->TailleEnteteFichier();
}

Possede<TNetFormatter> TNetFichier::NouveauFormatter(TypeClasseNetFormatter classe)
{
  Possede<TNetFormatter> f(classe->CreerSurFichier(this));
  if (FNetBase) f->SetContexte(FNetBase->ContexteSerialisation());
  return f;
}

Possede<TNetFormatter> TNetFichier::NouveauFormatterSur(TypeClasseNetFormatter classe, IFormatter* base)
{
  Possede<TNetFormatter> f(classe->CreerSurFormatter(base));
  if (FNetBase) f->SetContexte(FNetBase->ContexteSerialisation());
  return f;
}

bool TNetFichier::EstParametres()
{
  return Supports<INetFichierParametres>(static_cast<INetFichier*>(this)) != nullptr;
}

bool TNetFichier::LisibleDansVersion()
{
  if (!FNetBase) return true;
  const TypeVersion base = FNetBase->GetVersion();
  if (FNetDonnees.empty() || EstParametres()) return LisiblePar(FVersion, base);
  return std::any_of(FNetDonnees.begin(), FNetDonnees.end(),
                     [&](TCustomNetDonnee* d) { return LisiblePar(d->Version(), base); });
}

void TNetFichier::Lire(QStringList* noms, IProgressionNetFichier* progression, IPtr<IResultat>& erreur)
{
  erreur.reset();
  if (!LisibleDansVersion()) {
    erreur = NouvelleErreur(Format(NetFichier_RS_PasALireDansVersion_S_S,
                                   {FNomFichier, FNetBase->GetVersion().EnChaine(QStringLiteral("."))}));
    return;
  }
  const QString entete = Format(NetFichier_RS_ErreurLecture_S, {FNomFichier});
  IPtr<IResultat> global;
  const bool agrege = FNetBase && FNetBase->LectureFluxAgrege();
  const auto fin = qScopeGuard([&] {
    if (FNetBase) FNetBase->SetFormatterLectureCourant(nullptr);
    FFormatterLecture.reset();
    erreur = global;
  });
  {
    EtapeLecture<EExceptionLectureFichier>(global, entete, [&] {
      TypeClasseNetFormatter classe = FListe ? FListe->ClasseLecturePourFichier(this) : nullptr;
      if (!classe)
        throw EExceptionFormatFichierInconnu(NouvelleErreur(ChargerChaineRessource(NetFichier_RS_FormatInconnu)));
      if (agrege && EstParametres()) FNetBase->SetGenreProduit(classe->GenreProduit());
      FFormatterLecture = NouveauFormatter(classe);
      if (FNetBase && (!agrege || FNetBase->FormatterLectureToujoursCourant()))
        FNetBase->SetFormatterLectureCourant(FFormatterLecture.get());
      IPtr<IResultat> e;
      LireEntete(e);
      AffecterErreur(e, global, entete);
      if (progression && agrege && EstParametres())
        progression->Total(FNetBase->NombreFichiers() + FNetBase->NombreTablesEnregistrees());
      LireNetDonnees(noms, progression, global);
      LireCommandes(global);
    });
  }
}

void TNetFichier::LireEntete(IPtr<IResultat>& erreur)
{
  FFormatterLecture->LireEnteteFichier(erreur);
}

void TNetFichier::LireNetDonnees(QStringList* noms, IProgressionNetFichier* progression, IPtr<IResultat>& global)
{
  const QString entete = ChargerChaineRessource(NetFichier_RS_ErreurLectureDonnees);
  IPtr<IResultat> local;
  // On an exception, the caller's step gathers what it carries.
  EtapeLecture<EExceptionLectureFichier>(local, entete, [&] {
    while (FFormatterLecture->DonneeSuivante()) {
      TCustomNetDonnee* donnee = nullptr;
      IPtr<IResultat> e;
      FFormatterLecture->LireNetDonnee(donnee, e);
      if (donnee && noms) {
        QString nom;
        donnee->NomClasseDonnees(nom);
        noms->append(nom);
      }
      AffecterErreur(e, local, entete);
      if (progression) progression->Avancer(1);
    }
  });
  AffecterErreur(local, global, Format(NetFichier_RS_ErreurLecture_S, {FNomFichier}));
}

void TNetFichier::LireCommandes(IPtr<IResultat>& global)
{
  const QString entete = Format(NetFichier_RS_ErreurLectureCommande_S, {FNomFichier});
  IPtr<IResultat> local;
  FDebutCommandeIncomplete = -1;
  // Asked of the formatter each time: its moves reach the stream's own position only then.
  const auto position = [this]() -> qint64 {
    QIODevice* flux = FFormatterLecture->Flux();
    return flux ? flux->pos() : -1;
  };
  // On an exception, the caller's step gathers what it carries.
  EtapeLecture<EExceptionLectureFichier>(local, entete, [&] {
    bool premiere = true;
    for (;;) {
      const qint64 debut = position();
      bool suivante = false;
      if (LectureCourte([&] { suivante = FFormatterLecture->CommandeSuivante(); })) {
        SignalerCommandeIncomplete(debut, local, entete);
        break;
      }
      if (!suivante) break;
      if (premiere && FNetBase && FNetBase->GetVersion() < TypeVersion::CopierTronque(FNetBase->VersionProgramme(), 3))
        throw EExceptionLectureCommandesSurConversion(
            NouvelleErreur(Format(NetFichier_RS_ErreurLectureCommande_S, {FNomFichier})));
      premiere = false;
      TCommandeModification* commande = nullptr;
      IPtr<IResultat> e;
      if (LectureCourte([&] { FFormatterLecture->LireCommande(commande, e); })) {
        SignalerCommandeIncomplete(debut, local, entete);
        break;
      }
      AffecterErreur(e, local, entete);
      if (!commande) {
        // A reader that neither reads a command nor moves on would loop for ever.
        if (debut < 0 || position() == debut) break;
        continue;
      }
      Possede<TCommandeModification> tenue(commande);
      IPtr<IResultat> r;
      commande->Executer(TComportementLocal::Classe(), 0, r);
      if (r && r->EstErreur()) AffecterErreur(r, local, entete);
    }
  });
  AffecterErreur(local, global, Format(NetFichier_RS_ErreurLecture_S, {FNomFichier}));
}

void TNetFichier::SignalerCommandeIncomplete(int64_t debut, IPtr<IResultat>& erreur, const QString& entete)
{
  QIODevice* flux = FFormatterLecture->Flux();
  const int64_t taille = flux && debut >= 0 ? flux->size() - debut : 0;
  // The file is kept as it is; the next append starts where the incomplete command began. An aggregated stream is
  // not this file's own content.
  if (!(FNetBase && FNetBase->LectureFluxAgrege())) FDebutCommandeIncomplete = debut;
  const QString message = Format(NetFichier_RS_CommandeIncomplete_S_D_D, {FNomFichier, taille, debut});
  AffecterErreur(NouvelleErreur(message), erreur, entete);
}

void TNetFichier::EcrireEntete(TNetFormatter* formatter, IPtr<IResultat>& erreur)
{
  formatter->EcrireEnteteFichier(erreur);
}

void TNetFichier::EcrireNetDonnees(TNetFormatter* formatter, IProgressionNetFichier* progression,
                                   IPtr<IResultat>& erreur)
{
  for (auto* d : FNetDonnees) {
    IPtr<IResultat> e;
    formatter->EcrireNetDonnee(d, e);
    AffecterErreur(e, erreur, Format(NetFichier_RS_ErreurEcritureDonnee_S, {d->Nom()}));
    if (progression) progression->Avancer(1);
  }
}

void TNetFichier::Ecrire(IBinaryFormatter* destination, IProgressionNetFichier* progression, IPtr<IResultat>& erreur,
                         bool reessayer)
{
  try {
    EcrireUneFois(destination, progression, erreur);
  } catch (EExceptionEcritureFichierPhysique& e) {
    if (!reessayer) {
      erreur = NouvelleErreur(e.Message());
      throw;
    }
    Reouvrir(true);
    Ecrire(destination, progression, erreur, false);
  }
}

void TNetFichier::EcrireUneFois(IBinaryFormatter* destination, IProgressionNetFichier* progression,
                                IPtr<IResultat>& erreur)
{
  erreur.reset();
  if (!destination) Reouvrir(true);
  TypeClasseNetFormatter classe = FListe ? FListe->ClasseEcriture() : nullptr;
  if (!classe) {
    erreur = NouvelleErreur(ChargerChaineRessource(NetFichier_RS_AucuneClasseEcriture));
    return;
  }
  const QString entete = Format(NetFichier_RS_ErreurSurEcriture_S, {FNomFichier});
  IPtr<IResultat> global;
  QBuffer memoire;
  memoire.open(QIODevice::ReadWrite);
  auto termine = [&] {
    FFormatterEcriture.reset();
    if (!destination && EstParametres() && FFichierReseau) ViderTampons();
  };
  try {
    // The writing formatter works on the memory stream in place of the file's own, but is made on this file: its
    // layout needs the base, the data objects and the parameters. It takes the stream when it is made.
    Possede<TFichierReseau> surMemoire(Nouveau<TFichierReseau>(
        &memoire, FClasseFormatter ? FClasseFormatter : ClasseFormatter<TBinaryFormatter>(), false));
    {
      std::swap(FFichierReseau, surMemoire);
      const auto remettre = qScopeGuard([&] { std::swap(FFichierReseau, surMemoire); });
      FFormatterEcriture = NouveauFormatter(classe);
    }
    IPtr<IResultat> e;
    EcrireEntete(FFormatterEcriture.get(), e);
    AffecterErreur(e, global, entete);
    e.reset();
    EcrireNetDonnees(FFormatterEcriture.get(), progression, e);
    AffecterErreur(e, global, entete);
    if (destination) {
      memoire.seek(0);
      destination->Write(&memoire);
    } else {
      RemplacerContenu(memoire.data());
    }
  } catch (EExceptionEcritureFichierPhysique& e) {
    AffecterErreur(e.GetResultat(), global, entete);
    erreur = global;
    termine();
    throw;
  } catch (const Exception& x) {
    AffecterErreur(ResultatDe(x), global, entete);
    erreur = global;
    termine();
    throw EExceptionEcritureFichier(global);
  }
  erreur = global;
  termine();
}

void TNetFichier::RemplacerContenu(const QByteArray& contenu)
{
  try {
    if (EstFichierDisque(FFichierReseau.get())) {
      // Replaced whole, so that a failure leaves the previous content on disk.
      int code = 0;
      if (!platform::RemplacerFichier(FNomFichier, contenu, 0600, &code))
        throw EExceptionEcritureFichierPhysique(ErreurEcriture(
            NetFichier_RS_ErreurSurEcriture_S, NetFichier_RS_ErreurSurEcritureCause_S_S, FNomFichier, code));
      Possede<TFichierReseau> nouveau(
          Nouveau<TFichierReseau>(FNomFichier, false, false, false, FClasseFormatter, FModeOuverture));
      FFichierReseau = std::move(nouveau);
    } else {
      QIODevice* flux = FFichierReseau->Formatter()->Flux();
      auto* tampon = qobject_cast<QBuffer*>(flux);
      if (tampon) tampon->buffer().clear();
      flux->seek(0);
      errno = 0;
      if (flux->write(contenu) != contenu.size())
        throw EExceptionEcritureFichierPhysique(ErreurEcriture(
            NetFichier_RS_ErreurSurEcriture_S, NetFichier_RS_ErreurSurEcritureCause_S_S, FNomFichier, errno));
    }
  } catch (const EExceptionEcritureFichierPhysique&) {
    throw;
  } catch (const Exception& x) {
    throw EExceptionEcritureFichierPhysique(NouvelleErreur(x.Message()));
  }
  // The whole content was written again: no incomplete command is left.
  FDebutCommandeIncomplete = -1;
}

void TNetFichier::EcrireCommandes(const std::vector<TCommandeModification*>& commandes, IPtr<IResultat>& erreur)
{
  erreur.reset();
  const QString message = Format(NetFichier_RS_ErreurEcritureCommandes_S, {FNomFichier});
  if (!FFichierReseau) throw EExceptionEcritureFichier(NouvelleErreur(message));
  TypeClasseNetFormatter classe = FListe ? FListe->ClasseEcriture() : nullptr;
  if (!classe) {
    erreur = NouvelleErreur(ChargerChaineRessource(NetFichier_RS_FormatInconnu));
    return;
  }
  QBuffer memoire;
  memoire.open(QIODevice::ReadWrite);
  try {
    Possede<TBinaryFormatter> surMemoire(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &memoire, false));
    Possede<TNetFormatter> f = NouveauFormatterSur(classe, surMemoire.get());
    for (auto* c : commandes) {
      IPtr<IResultat> e;
      f->EcrireCommande(c, e);
      AffecterErreur(e, erreur, message);
    }
  } catch (const EExceptionEcritureFichier&) {
    throw;
  } catch (const Exception& x) {
    auto global = NouvelleErreur(message);
    global->AjouterSousResultat(ResultatDe(x).get());
    throw EExceptionEcritureFichier(global);
  }
  AjouterEnFin(memoire.data(), message);
  FEcrit = true;
}

void TNetFichier::AjouterEnFin(const QByteArray& octets, const QString& message)
{
  const auto echec = [&](int code) {
    return EExceptionEcritureFichier(ErreurEcriture(NetFichier_RS_ErreurEcritureCommandes_S,
                                                    NetFichier_RS_ErreurEcritureCommandesCause_S_S, FNomFichier, code));
  };
  QIODevice* flux = FFichierReseau->Formatter()->Flux();
  // Commands are never written after the incomplete one that the last read reported.
  if (FDebutCommandeIncomplete >= 0 && FDebutCommandeIncomplete < flux->size()) {
    ConserverAvantCoupe(FDebutCommandeIncomplete);
    errno = 0;
    if (!Couper(FDebutCommandeIncomplete)) throw echec(errno);
  }
  FDebutCommandeIncomplete = -1;
  const qint64 avant = flux->size();
  // All or nothing: whatever part of the commands reached the file goes again.
  auto retour = qScopeGuard([&] {
    const int code = errno;
    Couper(avant);
    flux->seek(avant);
    errno = code;
  });
  errno = 0;
  try {
    if (!flux->seek(avant) || flux->write(octets) != octets.size()) throw echec(errno);
  } catch (const EExceptionEcritureFichier&) {
    throw;
  } catch (const Exception& x) {
    auto global = NouvelleErreur(message);
    global->AjouterSousResultat(ResultatDe(x).get());
    throw EExceptionEcritureFichier(global);
  }
  if (EstFichierDisque(FFichierReseau.get()))
    if (const int code = SynchroniserSurDisque(FNomFichier)) throw echec(code);
  retour.dismiss();
}

void TNetFichier::ConserverAvantCoupe(int64_t debut)
{
  QIODevice* flux = FFichierReseau->Formatter()->Flux();
  const qint64 position = flux->pos();
  const qint64 taille = flux->size() - debut;
  QByteArray octets;
  if (flux->seek(debut)) octets = flux->read(taille);
  flux->seek(position);
  // What does not read whole may be a damaged command followed by good ones: nothing is cut that is not kept.
  if (!FNetBase || octets.size() != taille)
    throw EExceptionEcritureFichier(NouvelleErreur(Format(NetFichier_RS_OctetsCoupesNonConserves_S, {FNomFichier})));
  FNetBase->ConserverOctetsCoupes(FNomFichier, debut, octets);
}

bool TNetFichier::Couper(int64_t taille)
{
  QIODevice* flux = FFichierReseau ? FFichierReseau->Formatter()->Flux() : nullptr;
  if (auto* tampon = qobject_cast<QBuffer*>(flux)) {
    if (taille < tampon->buffer().size()) tampon->buffer().truncate(qsizetype(taille));
    return true;
  }
  if (!EstFichierDisque(FFichierReseau.get())) return false;
  return ::truncate(QFile::encodeName(FNomFichier).constData(), off_t(taille)) == 0;
}

void TNetFichier::AjouterNetDonnee(TCustomNetDonnee* donnee)
{
  if (!donnee || std::find(FNetDonnees.begin(), FNetDonnees.end(), donnee) != FNetDonnees.end()) return;
  FNetDonnees.push_back(donnee);
  donnee->OnDelete().Add(TOnDeleteCustomNetDonnee(this, &TNetFichier::RetirerNetDonnee));
}

void TNetFichier::RetirerNetDonnee(TCustomNetDonnee* donnee)
{
  auto it = std::find(FNetDonnees.begin(), FNetDonnees.end(), donnee);
  if (it != FNetDonnees.end()) FNetDonnees.erase(it);
}

void TNetFichier::DebutEnvoiPartiel()
{
  for (auto* d : FNetDonnees)
    if (auto p = Supports<INetEnvoiPartiel>(static_cast<IInterface*>(d))) p->SetEnvoiPartiel(true);
}

void TNetFichier::FinEnvoiPartiel()
{
  for (auto* d : FNetDonnees)
    if (auto p = Supports<INetEnvoiPartiel>(static_cast<IInterface*>(d))) p->SetEnvoiPartiel(false);
}

void TNetFichier::SetEnvoiPartiel(bool v)
{
  if (v == FEnvoiPartiel) return;
  FEnvoiPartiel = v;
  if (v)
    DebutEnvoiPartiel();
  else
    FinEnvoiPartiel();
}

void TInfosFichierEnregistrerSous::InitChoixImpose(const QString& nomFichierControle, bool suppressionFichiersResiduels)
{
  FChoixUtilisateur = false;
  FInitialDir.clear();
  FNomFichierControle = nomFichierControle;
  FSuppressionFichiersResiduels = suppressionFichiersResiduels;
}

void TInfosFichierEnregistrerSous::InitChoixUtilisateur(const QString& initialDir)
{
  FChoixUtilisateur = true;
  FInitialDir = initialDir;
  FNomFichierControle.clear();
  FSuppressionFichiersResiduels = false;
}

} // namespace kol
