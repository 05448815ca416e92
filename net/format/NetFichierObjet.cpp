#include "net/format/NetFichierObjet.h"
#include <QScopeGuard>
#include "core/object/Format.h"
#include "net/files/VHFile.h"
#include "net/format/VHFactoryGUID.h"
#include "platform/files/FichierPartage.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>

namespace kol {

KOL_RS(FSFichierCommandes_RS_PasDeCompatibiliteDescendante, u"L'écriture dans un ancien format n'est pas supportée");
KOL_RS(NetFichierObjet_RS_ImpossibleCreerFichier_S, u"Impossible de créer le fichier %s");

TypeClasseFormatSerialisation TFSFichierCommandes::Classe()
{
  static const TFSFichierCommandes format;
  return &format;
}

void TFSFichierCommandes::Serialiser(IInterface* objet, IFormatter* formatter) const
{
  if (auto i = Supports<IFSFichierCommandes>(objet))
    i->SerialiserFichierCommandes(formatter, this);
  else
    TFSComplet::Serialiser(objet, formatter);
}

void TFSFichierCommandes::Deserialiser(IInterface* objet, IFormatter* formatter) const
{
  if (auto i = Supports<IFSFichierCommandes>(objet))
    i->DeserialiserFichierCommandes(formatter, this);
  else
    TFSComplet::Deserialiser(objet, formatter);
}

namespace {
[[noreturn]] void RefuserEcritureAncienFormat()
{
  throw Exception(ChargerChaineRessource(FSFichierCommandes_RS_PasDeCompatibiliteDescendante));
}
} // namespace

TypeClasseFormatSerialisation TFSFichierCommandesPlusFormat::Classe()
{
  static const TFSFichierCommandesPlusFormat format;
  return &format;
}

void TFSFichierCommandesPlusFormat::Serialiser(IInterface*, IFormatter*) const
{
  RefuserEcritureAncienFormat();
}

void TFSFichierCommandesPlusFormat::Deserialiser(IInterface* objet, IFormatter* formatter) const
{
  if (auto i = Supports<IFSFichierCommandesPlusFormat>(objet))
    i->DeserialiserFichierCommandesPlusFormat(formatter, this);
  else
    TFSFichierCommandes::Deserialiser(objet, formatter);
}

TypeClasseFormatSerialisation TFSFichierCommandesAvantArticleNetXiSerialise::Classe()
{
  static const TFSFichierCommandesAvantArticleNetXiSerialise format;
  return &format;
}

void TFSFichierCommandesAvantArticleNetXiSerialise::Serialiser(IInterface*, IFormatter*) const
{
  RefuserEcritureAncienFormat();
}

void TFSFichierCommandesAvantArticleNetXiSerialise::Deserialiser(IInterface* objet, IFormatter* formatter) const
{
  if (auto i = Supports<IFSFichierCommandesAvantArticleNetXiSerialise>(objet))
    i->DeserialiserFichierCommandesAvantArticleNetXiSerialise(formatter, this);
  else
    TFSFichierCommandes::Deserialiser(objet, formatter);
}

namespace {

// A disk file opened with a sharing mode, as a random-access stream.
class TFluxFichier : public QIODevice {
public:
  platform::TFichierPartage Fichier;

  bool Ouvrir(const QString& chemin, platform::AccesFichier acces, platform::PartageFichier partage)
  {
    if (!Fichier.Ouvrir(chemin, acces, partage, platform::CreationFichier::OuvrirExistant)) return false;
    const OpenMode mode = acces == platform::AccesFichier::Lecture ? ReadOnly : ReadWrite;
    return open(mode | Unbuffered);
  }
  ~TFluxFichier() override
  {
    close();
    Fichier.Fermer();
  }
  bool isSequential() const override { return false; }
  qint64 size() const override { return Fichier.Taille(); }

protected:
  qint64 readData(char* data, qint64 maxSize) override
  {
    const ssize_t n = ::pread(Fichier.Descripteur(), data, size_t(maxSize), off_t(pos()));
    return n < 0 ? -1 : qint64(n);
  }
  qint64 writeData(const char* data, qint64 maxSize) override
  {
    qint64 fait = 0;
    while (fait < maxSize) {
      const ssize_t n = ::pwrite(Fichier.Descripteur(), data + fait, size_t(maxSize - fait), off_t(pos() + fait));
      if (n <= 0) return fait > 0 ? fait : -1;
      fait += n;
    }
    return fait;
  }
};

void ModeOuverture(int32_t typeOuverture, platform::AccesFichier& acces, platform::PartageFichier& partage)
{
  using platform::AccesFichier;
  using platform::PartageFichier;
  switch (typeOuverture) {
  case 1:
    acces = AccesFichier::Lecture;
    partage = PartageFichier::RefuserAucun;
    break;
  case 2:
    acces = AccesFichier::LectureEcriture;
    partage = PartageFichier::RefuserEcriture;
    break;
  case 3:
    acces = AccesFichier::LectureEcriture;
    partage = PartageFichier::Exclusif;
    break;
  default: acces = AccesFichier::Lecture; partage = PartageFichier::RefuserEcriture;
  }
}

EFCreateError ErreurCreation(const QString& chemin)
{
  return EFCreateError(Format(NetFichierObjet_RS_ImpossibleCreerFichier_S, {chemin}));
}

bool CreerVide(const QString& chemin)
{
  platform::TFichierPartage f;
  return f.Ouvrir(chemin, platform::AccesFichier::Ecriture, platform::PartageFichier::RefuserAucun,
                  platform::CreationFichier::CreerOuTronquer);
}

// A file, or a link to a folder, removed as such.
bool Supprimer(const QString& chemin)
{
  if (TFile::Delete(chemin)) return true;
  return QFileInfo(chemin).isSymLink() && QFile::remove(chemin);
}

} // namespace

TFichierReseau::TFichierReseau(QIODevice* flux, TypeClasseFormatter classe, bool fluxPossede) : FClasse(classe)
{
  FFormatter.reset(classe->Creer(TEncodage::UTF8, true, flux, fluxPossede, AsIInterface()));
}

TFichierReseau::TFichierReseau(const QString& nomFichier, bool reessayer, bool remplacer, bool creer,
                               TypeClasseFormatter classe, int32_t typeOuverture)
    : FClasse(classe)
{
  Ouvrir(nomFichier, reessayer, remplacer, creer, typeOuverture);
}

TFichierReseau::TFichierReseau(TFichierReseau* source, TypeClasseFormatter classe, bool reessayer, bool remplacer,
                               bool creer, int32_t typeOuverture, const QString& nomFichier)
    : FClasse(classe ? classe : (source ? source->FClasse : nullptr))
{
  Ouvrir(nomFichier, reessayer, remplacer, creer, typeOuverture);
  QIODevice* origine = source && source->FFormatter ? source->FFormatter->Flux() : nullptr;
  if (!origine || origine->size() <= 0) return;
  // A copy that fails leaves the file closed.
  auto fermer = qScopeGuard([this] { FFormatter.reset(); });
  if (!origine->seek(0)) throw TCustomFormatter::ErreurLecture();
  QIODevice* cible = FFormatter->Flux();
  char tampon[65536];
  for (;;) {
    const qint64 n = origine->read(tampon, sizeof tampon);
    if (n < 0) throw TCustomFormatter::ErreurLecture();
    if (n == 0) break;
    if (cible->write(tampon, n) != n) throw TCustomFormatter::ErreurEcriture();
  }
  fermer.dismiss();
}

TFichierReseau::~TFichierReseau()
{
  FFormatter.reset();
}

void TFichierReseau::Ouvrir(const QString& nomFichier, bool reessayer, bool remplacer, bool creer,
                            int32_t typeOuverture)
{
  const QFileInfo info(nomFichier);
  const QString chemin = info.absoluteFilePath();
  // A folder is no file, even though the system lets one open it for reading.
  if (!FClasse || info.isDir()) throw ErreurCreation(chemin);
  QString temporaire;
  if (info.exists() && remplacer) {
    const QString extension = info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix();
    temporaire = info.absolutePath() + QLatin1Char('/') + TVHFactoryGUID::CreateGUID() + extension;
    if (!QFile::rename(chemin, temporaire)) throw ErreurCreation(chemin);
    if (!CreerVide(chemin)) {
      QFile::rename(temporaire, chemin);
      throw ErreurCreation(chemin);
    }
  } else if (!info.exists()) {
    if (!creer || !CreerVide(chemin)) throw ErreurCreation(chemin);
  }
  // The original retried forever without a pause; a bounded number of paused attempts lets a file released by
  // another process be opened without hanging on one that never is.
  for (int tentative = 1;; ++tentative) {
    try {
      OuvrirUneFois(chemin, temporaire, typeOuverture);
      return;
    } catch (...) {
      FFormatter.reset();
      if (!reessayer || tentative >= TentativesOuverture) {
        if (!temporaire.isEmpty())
          ::rename(QFile::encodeName(temporaire).constData(), QFile::encodeName(chemin).constData());
        throw;
      }
    }
    QThread::msleep(PauseOuvertureMs);
  }
}

void TFichierReseau::OuvrirUneFois(const QString& chemin, const QString& temporaire, int32_t typeOuverture)
{
  platform::AccesFichier acces;
  platform::PartageFichier partage;
  ModeOuverture(typeOuverture, acces, partage);
  // Freed, and with it the file's locks, until the formatter owns it.
  auto flux = std::make_unique<TFluxFichier>();
  if (!flux->Ouvrir(chemin, acces, partage)) throw ErreurCreation(chemin);
  FFormatter.reset(FClasse->Creer(TEncodage::UTF8, true, flux.get(), true, AsIInterface()));
  flux.release();
  if (!temporaire.isEmpty() && QFileInfo::exists(temporaire) && !Supprimer(temporaire)) {
    FFormatter.reset();
    Supprimer(chemin);
    throw ErreurCreation(chemin);
  }
}

IPtr<IBinaryFormatter> TFichierReseau::BinaryFormatterDuFichier()
{
  return IPtr<IBinaryFormatter>(dynamic_cast<IBinaryFormatter*>(FFormatter.get()));
}

bool TFichierReseau::FichierReseauEstValide()
{
  auto* flux = FFormatter ? dynamic_cast<TFluxFichier*>(FFormatter->Flux()) : nullptr;
  if (!flux || !flux->Fichier.Ouvert()) return false;
  struct stat s {};
  return ::fstat(flux->Fichier.Descripteur(), &s) == 0;
}

bool TFichierReseau::ObtenirInterface(const TGUID& iid, void** obj)
{
  if (TObjetInterfacable::ObtenirInterface(iid, obj)) return true;
  if (FFormatter && (iid == IFormatter::IID || iid == IFormatterTypesSimples::IID || iid == IBinaryFormatter::IID))
    return FFormatter->ObtenirInterface(iid, obj);
  return false;
}

bool CopierFichier(const QString& source, const QString& destination, bool ecraser)
{
  if (!ecraser && QFileInfo::exists(destination)) return false;
  QFile f(source);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray contenu = f.readAll();
  if (f.error() != QFileDevice::NoError) return false;
  return platform::RemplacerFichier(destination, contenu);
}

} // namespace kol
