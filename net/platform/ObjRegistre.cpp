#include "net/platform/ObjRegistre.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"
#include "platform/registry/RegistreFichiers.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace kol {

namespace ObjRegistre {

void TRegistre::Ecrire(bool utilisateur, const QString& chemin, const QString& nom, const QString& valeur)
{
  const RucheRegistre ruche = utilisateur ? RucheRegistre::Utilisateur : RucheRegistre::Machine;
  fWasError = false;
  if (RegistreFichiers::CreerCle(ruche, chemin) != CodeRegistre::Succes) {
    fWasError = true;
    fErrorMessage = QStringLiteral("CreateKey failed for path \"") + chemin + u'"';
    return;
  }
  if (RegistreFichiers::EcrireValeur(ruche, chemin, nom, TValeurRegistre::DeChaine(valeur)) != CodeRegistre::Succes) {
    fWasError = true;
    fErrorMessage =
        QStringLiteral("RegSetValueEx failed for path \"") + chemin + QStringLiteral("\" key \"") + nom + u'"';
  }
}

namespace {
// The stored bytes taken as text up to the first null, as the system's read does with any value kind.
bool EnTexte(const TValeurRegistre& v, QString& texte)
{
  QByteArray octets;
  switch (v.Type) {
  case TypeValeurRegistre::Chaine: texte = v.Chaine; break;
  case TypeValeurRegistre::MultiChaine:
    texte = v.Multi.isEmpty() ? QString() : v.Multi.first();
    octets.resize((v.Multi.join(QChar(0)).size() + 2) * 2);
    break;
  case TypeValeurRegistre::Entier:
    octets = QByteArray(4, 0);
    for (int i = 0; i < 4; ++i) octets[i] = char(v.Entier >> (8 * i));
    break;
  case TypeValeurRegistre::Binaire: octets = v.Binaire; break;
  }
  if (v.Type == TypeValeurRegistre::Chaine) octets.resize((texte.size() + 1) * 2);
  if (octets.size() > TRegistre::TailleMaxLecture) return false;
  if (v.Type == TypeValeurRegistre::Entier || v.Type == TypeValeurRegistre::Binaire) {
    texte.clear();
    for (qsizetype i = 0; i + 1 < octets.size(); i += 2) {
      const char16_t c = char16_t(uint8_t(octets[i]) | (uint8_t(octets[i + 1]) << 8));
      if (c == 0) break;
      texte += QChar(c);
    }
  }
  const qsizetype nul = texte.indexOf(QChar(0));
  if (nul >= 0) texte.truncate(nul);
  return true;
}
} // namespace

void TRegistre::Lire(bool utilisateur, const QString& chemin, const QString& nom, QString& valeur)
{
  const RucheRegistre ruche = utilisateur ? RucheRegistre::Utilisateur : RucheRegistre::Machine;
  valeur.clear();
  fWasError = false;
  if (RegistreFichiers::OuvrirCle(ruche, chemin, true) != CodeRegistre::Succes) {
    fWasError = true;
    fErrorMessage = QStringLiteral("OpenKey failed for path \"") + chemin + u'"';
    return;
  }
  TValeurRegistre v;
  if (RegistreFichiers::LireValeur(ruche, chemin, nom, v) != CodeRegistre::Succes || !EnTexte(v, valeur)) {
    valeur.clear();
    fWasError = true;
    fErrorMessage = QStringLiteral("Key \"") + nom + QStringLiteral("\" not found in path \"") + chemin + u'"';
  }
}

void TRegistre::EcrireClef(const QString& chemin, const QString& nom, const QString& valeur)
{
  Ecrire(false, chemin, nom, valeur);
}
void TRegistre::LireClef(const QString& chemin, const QString& nom, QString& valeur)
{
  Lire(false, chemin, nom, valeur);
}
void TRegistre::EcrireUserClef(const QString& chemin, const QString& nom, const QString& valeur)
{
  Ecrire(true, chemin, nom, valeur);
}
void TRegistre::LireUserClef(const QString& chemin, const QString& nom, QString& valeur)
{
  Lire(true, chemin, nom, valeur);
}

} // namespace ObjRegistre

namespace {

std::unique_ptr<ObjRegistre::TRegistre> g_registre;
QString g_cheminBase;

QString Cle(const char* sous)
{
  return g_cheminBase + QLatin1String(sous);
}

// Reads a user value of the area; false when missing (or no registry instance).
bool LireUser(const QString& cle, const QString& nom, QString& valeur)
{
  valeur.clear();
  if (!g_registre) return false;
  g_registre->LireUserClef(cle, nom, valeur);
  return !g_registre->fWasError;
}

void EcrireUser(const QString& cle, const QString& nom, const QString& valeur)
{
  if (g_registre) g_registre->EcrireUserClef(cle, nom, valeur);
}

bool VersEntier(const QString& s, int32_t& v)
{
  bool ok = false;
  const int32_t x = s.trimmed().toInt(&ok);
  if (ok) v = x;
  return ok;
}

QString CleFenetres(const QStringList& chemins)
{
  QString cle = Cle("Windows");
  for (const QString& p : chemins) cle += u'\\' + p;
  return cle;
}

QString DossierDe(const QString& fichier)
{
  const qsizetype i = std::max(fichier.lastIndexOf(u'/'), fichier.lastIndexOf(u'\\'));
  return fichier.left(i + 1);
}

QString ExtensionDe(const QString& fichier)
{
  const qsizetype i = fichier.lastIndexOf(u'.');
  if (i < 0 || i < std::max(fichier.lastIndexOf(u'/'), fichier.lastIndexOf(u'\\'))) return {};
  return fichier.mid(i);
}

bool DossierExiste(const QString& dossier)
{
  return !dossier.isEmpty() && QFileInfo(dossier).isDir();
}

QString DossierProgramme(const QString& sousDossier)
{
  QString d = GetNomExecutable() + sousDossier;
  if (!sousDossier.isEmpty() && !d.endsWith(u'/') && !d.endsWith(u'\\')) d += u'/';
  return d;
}

bool EstBlanc(QChar c)
{
  return c.unicode() <= u' ';
}

} // namespace

QString SoucheBase(const QString& fichierBase)
{
  const QString sansExtension = fichierBase.left(fichierBase.size() - ExtensionDe(fichierBase).size());
  qsizetype debutNom = sansExtension.size();
  while (debutNom > 0 && sansExtension[debutNom - 1] != u'\\' && sansExtension[debutNom - 1] != u'/' &&
         sansExtension[debutNom - 1] != u':')
    --debutNom;
  qsizetype debut = 0, debutUtile = debutNom, fin = sansExtension.size();
  while (debut < debutNom && EstBlanc(sansExtension[debut])) ++debut;
  while (debutUtile < fin && EstBlanc(sansExtension[debutUtile])) ++debutUtile;
  while (fin > debutUtile && EstBlanc(sansExtension[fin - 1])) --fin;
  const QString nom = sansExtension.mid(debutUtile, fin - debutUtile);
  // Such a name would make the base's own folder, or the one above, its stem.
  if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String("..")) return {};
  return sansExtension.mid(debut, debutNom - debut) + nom;
}

ObjRegistre::TRegistre* Registre()
{
  return g_registre.get();
}
QString CheminBaseRegistre()
{
  return g_cheminBase;
}

void EcrireValeurSession(const QString& nom, const QString& valeur)
{
  EcrireUser(Cle("Session"), nom, valeur);
}
void LireValeurSession(const QString& nom, QString& valeur)
{
  LireUser(Cle("Session"), nom, valeur);
}
void EcrireValeurClient(const QString& nom, const QString& valeur)
{
  EcrireUser(Cle("Client"), nom, valeur);
}
void LireValeurClient(const QString& nom, QString& valeur)
{
  LireUser(Cle("Client"), nom, valeur);
}

void RestaurerFenetrePrincipale(IFenetreRegistre& forme)
{
  const QString cle = Cle("Main Window");
  TRectFenetre r = forme.Bornes();
  int32_t left = r.Left, top = r.Top, largeur = r.Largeur(), hauteur = r.Hauteur();
  QString s;
  // A value that is not an integer is ignored: a damaged registry must not stop the program.
  if (LireUser(cle, QStringLiteral("Left"), s)) VersEntier(s, left);
  if (LireUser(cle, QStringLiteral("Top"), s)) VersEntier(s, top);
  if (LireUser(cle, QStringLiteral("Width"), s)) VersEntier(s, largeur);
  if (LireUser(cle, QStringLiteral("Height"), s)) VersEntier(s, hauteur);
  const bool pleinLue = LireUser(cle, QStringLiteral("FullSize"), s);
  forme.DefinirMaximisee(false);
  forme.DefinirBornes({left, top, left + largeur, top + hauteur});
  if (!(pleinLue && s == QLatin1String("0"))) forme.DefinirMaximisee(true);
}

void SauverFenetrePrincipale(const IFenetreRegistre& forme)
{
  const QString cle = Cle("Main Window");
  const bool max = forme.EstMaximisee();
  EcrireUser(cle, QStringLiteral("FullSize"), max ? QStringLiteral("1") : QStringLiteral("0"));
  if (max) return;
  const TRectFenetre r = forme.Bornes();
  EcrireUser(cle, QStringLiteral("Top"), QString::number(r.Top));
  EcrireUser(cle, QStringLiteral("Left"), QString::number(r.Left));
  EcrireUser(cle, QStringLiteral("Height"), QString::number(r.Hauteur()));
  EcrireUser(cle, QStringLiteral("Width"), QString::number(r.Largeur()));
}

void SauverPlacementFenetre(const IFenetreRegistre& forme, const QStringList& chemins, const QString& suffixe)
{
  if (!g_registre) return;
  TPlacementFenetre p;
  if (!forme.LirePlacement(p)) return;
  const TRectFenetre& r = p.PositionNormale;
  const QString valeur =
      Format(QStringLiteral("%d;%d;%d;%d;%d"), {p.Maximisee ? 1 : 0, r.Top, r.Left, r.Bottom, r.Right});
  EcrireUser(CleFenetres(chemins), forme.NomClasse() + suffixe, valeur);
}

namespace {
void Centrer(IFenetreRegistre& forme, const TRectFenetre& zone, bool ramenerDansBureau)
{
  const TRectFenetre b = forme.Bornes();
  int32_t left = zone.Left + (zone.Largeur() - b.Largeur()) / 2;
  int32_t top = zone.Top + (zone.Hauteur() - b.Hauteur()) / 2;
  if (ramenerDansBureau) {
    const TRectFenetre bureau = forme.Bureau();
    left = std::max(left, bureau.Left);
    top = std::max(top, bureau.Top);
  }
  forme.DefinirBornes({left, top, left + b.Largeur(), top + b.Hauteur()});
}
} // namespace

bool RestaurerPlacementFenetre(IFenetreRegistre& forme, TPositionDefaut positionDefaut, const QStringList& chemins,
                               const QString& suffixe)
{
  bool applique = false;
  QString valeur;
  TPlacementFenetre courant;
  if (LireUser(CleFenetres(chemins), forme.NomClasse() + suffixe, valeur) && forme.LirePlacement(courant)) {
    const QStringList champs = valeur.split(u';');
    int32_t n[5];
    bool ok = champs.size() == 5;
    for (int i = 0; ok && i < 5; ++i) ok = VersEntier(champs[i], n[i]);
    if (ok) {
      TPlacementFenetre p;
      p.Maximisee = n[0] == 1;
      p.PositionNormale = {n[2], n[1], n[4], n[3]};
      if (p.Maximisee || forme.Bureau().Contient(p.PositionNormale)) {
        forme.AppliquerPlacement(p);
        applique = true;
      }
    }
  }
  if (!applique) {
    switch (positionDefaut) {
    case TPositionDefaut::poDesigned: break;
    case TPositionDefaut::poScreenCenter: Centrer(forme, forme.Ecran(), true); break;
    case TPositionDefaut::poDesktopCenter: Centrer(forme, forme.Bureau(), false); break;
    case TPositionDefaut::poMainFormCenter:
    case TPositionDefaut::poOwnerFormCenter: {
      const IFenetreRegistre* centre =
          positionDefaut == TPositionDefaut::poMainFormCenter ? forme.FormePrincipale() : forme.FormeProprietaire();
      Centrer(forme, centre ? centre->Bornes() : forme.Ecran(), true);
      break;
    }
    default: {
      const TRectFenetre b = forme.Bornes();
      forme.DefinirBornes({0, 0, b.Largeur(), b.Hauteur()});
    }
    }
  }
  return applique;
}

QString LireBaseMemorisee(int rang)
{
  QString v;
  LireValeurSession(QStringLiteral("Base ") + QString::number(rang), v);
  return v;
}

void MemoriserBase(const QString& fichier)
{
  if (!g_registre) return;
  const QString cle = Cle("Session");
  const QString f = fichier.toLower();
  QString precedente;
  for (int r = 1; r <= NombreMaxBasesMemorisees; ++r) {
    const QString nom = QStringLiteral("Base ") + QString::number(r);
    QString v;
    const bool lue = LireUser(cle, nom, v);
    if (r >= 2) EcrireUser(cle, nom, precedente);
    if (!lue || v.isEmpty() || v.toLower() == f) break;
    precedente = v;
  }
  EcrireUser(cle, QStringLiteral("Base 1"), fichier);
}

QString DerniereBase(const QString& extension, const QString& sousDossier, bool exact)
{
  const QString e = extension.startsWith(u'.') ? extension : u'.' + extension;
  bool remplace = false;
  QString offre;
  if (!LireUser(Cle("Session"), QStringLiteral("Base 1"), offre)) {
    offre = DossierProgramme(sousDossier) + u'*' + e;
    remplace = true;
  } else if (ExtensionDe(offre).compare(e, Qt::CaseInsensitive) != 0 && !QFileInfo::exists(offre)) {
    offre = DossierDe(offre) + u'*' + e;
    remplace = true;
  }
  if (!DossierExiste(DossierDe(offre))) {
    offre = u'*' + e;
    remplace = true;
  }
  return exact && remplace ? QString() : offre;
}

QString CheminBaseProfesseur(const QString& extension, const QString& sousDossier)
{
  const QString e = extension.startsWith(u'.') ? extension : u'.' + extension;
  QString offre;
  if (!LireUser(Cle("Session"), QStringLiteral("BaseProfesseurSurDisquette"), offre) || offre.isEmpty()) {
    offre = DossierProgramme(sousDossier) + u'*' + e;
    QDir().mkpath(DossierProgramme(sousDossier));
  } else if (ExtensionDe(offre).compare(e, Qt::CaseInsensitive) != 0 && !QFileInfo::exists(offre)) {
    offre = DossierDe(offre) + u'*' + e;
  }
  if (!DossierExiste(DossierDe(offre))) {
    offre = DossierProgramme(sousDossier) + u'*' + e;
    QDir().mkpath(DossierProgramme(sousDossier));
  }
  return offre;
}

int32_t LireNombreBasesMemorisees(int32_t defaut)
{
  QString v;
  int32_t n = 0;
  if (LireUser(Cle("Session"), QStringLiteral("NombreBasesMemorisees"), v) && VersEntier(v, n)) return n;
  n = defaut / 2;
  EcrireNombreBasesMemorisees(n);
  return n;
}

void EcrireNombreBasesMemorisees(int32_t nombre)
{
  EcrireUser(Cle("Session"), QStringLiteral("NombreBasesMemorisees"), QString::number(nombre));
}

void InitialiserRegistre(const TypeVersion& version, int32_t nombreParDefaut)
{
  g_registre = std::make_unique<ObjRegistre::TRegistre>();
  g_cheminBase = QStringLiteral("Software\\Varnholt\\") + version.NomApplication + u'\\' +
                 TypeVersion::CopierTronque(version, 2).EnChaine() + u'\\';
  LireNombreBasesMemorisees(nombreParDefaut);
}

void FinaliserRegistre()
{
  g_registre.reset();
  g_cheminBase.clear();
}

QString GetNomExecutable()
{
  static const QString dossier = QCoreApplication::applicationDirPath() + u'/';
  return dossier;
}

namespace {
QString FichierParUtilisateur(const QString& fichierBase, uint8_t genre, uint32_t utilisateur, const QString& extension)
{
  const QString souche = SoucheBase(fichierBase);
  if (souche.isEmpty()) return {};
  return Format(QStringLiteral("%s\\%s\\%.2x_%.8x.%s"),
                {souche, QStringLiteral("UTILISATEURS"), genre, utilisateur, extension});
}
} // namespace

QString DossierUtilisateursBase(const QString& fichierBase)
{
  const QString souche = SoucheBase(fichierBase);
  return souche.isEmpty() ? QString() : Format(QStringLiteral("%s\\%s\\*.*"), {souche, QStringLiteral("UTILISATEURS")});
}

QString FichierUtilisateurBase(const QString& fichierBase, uint8_t genre, uint32_t utilisateur)
{
  return FichierParUtilisateur(fichierBase, genre, utilisateur, QStringLiteral("util"));
}

QString FichierImpressionBase(const QString& fichierBase, uint8_t genre, uint32_t utilisateur)
{
  return FichierParUtilisateur(fichierBase, genre, utilisateur, QStringLiteral("imp"));
}

QString FichierOctetsCoupes(const QString& fichier, int32_t rang)
{
  return fichier + QStringLiteral(".~coupe-") + QString::number(rang);
}

QString ConserverOctetsCoupes(const QString& fichier, const QByteArray& octets, int* erreur)
{
  int code = EEXIST;
  for (int32_t rang = 1; code == EEXIST && rang < 100000; ++rang) {
    const QString nom = FichierOctetsCoupes(fichier, rang);
    const QByteArray natif = QFile::encodeName(nom);
    // Created here or not at all: a name already taken, even by a link, is left alone.
    const int fd = ::open(natif.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      code = errno;
      continue;
    }
    code = 0;
    for (qsizetype fait = 0; code == 0 && fait < octets.size();) {
      const ssize_t n = ::write(fd, octets.constData() + fait, size_t(octets.size() - fait));
      if (n > 0)
        fait += n;
      else if (n < 0 && errno == EINTR)
        continue;
      else
        code = n < 0 ? errno : EIO;
    }
    if (code == 0 && ::fsync(fd) != 0) code = errno;
    if (::close(fd) != 0 && code == 0) code = errno;
    if (code == 0) return nom;
    ::unlink(natif.constData());
  }
  if (erreur) *erreur = code ? code : EEXIST;
  return {};
}

IPtr<IJournauxEvenements> GetJournauxEvenements()
{
  return GetExtensionDe<IJournauxEvenements>();
}

} // namespace kol
