#include "app/client/DeclarationFichiersInternet.h"
#include "core/object/Format.h"
#include "platform/crypto/Crypto.h"
#include "platform/xml/DocumentXml.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace kol {

KOL_RS(DeclarationFichiersInternet_RS_FichiersIncorrects,
       u"Des fichiers du navigateur intégré sont manquants ou altérés :");
KOL_RS(DeclarationFichiersInternet_RS_FichierManquant_S, u"- manquant : %s");
KOL_RS(DeclarationFichiersInternet_RS_FichierAltere_S, u"- altéré : %s");
KOL_RS(DeclarationFichiersInternet_RS_DeclarationIllisible_SS, u"%s (%s)");

QString FichierDeclarationProgramme()
{
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Declaration/main.xml"));
}

namespace {

// The file's bytes, at most the bound; false when unreadable or larger.
bool LireBorne(const QString& AChemin, qint64 ABorne, QByteArray& AOctets)
{
  QFile f(AChemin);
  if (!f.open(QIODevice::ReadOnly)) return false;
  AOctets = f.read(ABorne + 1);
  return AOctets.size() <= ABorne;
}

// A relative path that stays inside the root; the stored "\" separators become "/".
bool CheminSur(const QString& AChemin, QString& ARelatif)
{
  ARelatif = QString(AChemin).replace(u'\\', u'/');
  if (ARelatif.isEmpty() || QDir::isAbsolutePath(ARelatif) || ARelatif.contains(u':')) return false;
  ARelatif = QDir::cleanPath(ARelatif);
  return ARelatif != QLatin1String("..") && !ARelatif.startsWith(QLatin1String("../"));
}

QByteArray EmpreinteFichier(const QString& AChemin)
{
  QFile f(AChemin);
  if (!f.open(QIODevice::ReadOnly)) return {};
  platform::THachage h(platform::AlgoHachage::SHA256);
  QByteArray bloc;
  while (!(bloc = f.read(65536)).isEmpty()) h.Ajouter(bloc.constData(), size_t(bloc.size()));
  QByteArray empreinte(platform::TailleHachage(platform::AlgoHachage::SHA256), '\0');
  h.Terminer(empreinte.data(), int(empreinte.size()));
  return empreinte.toHex();
}

} // namespace

TDeclarationFichiersInternet::TDeclarationFichiersInternet(const QString& AFichierDeclaration, const QString& APartie,
                                                           const QString& AComposant)
{
  if (!QFileInfo::exists(AFichierDeclaration)) return;
  QByteArray texte;
  platform::DocumentXml document;
  QString erreur;
  if (!LireBorne(AFichierDeclaration, TailleMaximale, texte) || !document.Charger(texte, &erreur)) {
    FAlteres << Format(DeclarationFichiersInternet_RS_DeclarationIllisible_SS, {AFichierDeclaration, erreur});
    return;
  }
  // Paths are relative to the program's folder, the parent of the declaration's.
  const QDir racine = QFileInfo(AFichierDeclaration).absoluteDir().absolutePath() + QStringLiteral("/..");
  const QString partie = APartie.isEmpty() ? AComposant : APartie;
  for (const platform::NoeudXml& p : document.Racine().Selectionner(QStringLiteral("Partie"))) {
    QString nom;
    if (!p.LireAttribut(QStringLiteral("Nom"), nom) || nom != partie) continue;
    for (const platform::NoeudXml& f : p.Selectionner(QStringLiteral("Fichier"))) {
      QString chemin, empreinte, relatif;
      f.LireAttribut(QStringLiteral("Chemin"), chemin);
      f.LireAttribut(QStringLiteral("Empreinte"), empreinte);
      ++FNombre;
      if (!CheminSur(chemin, relatif)) {
        FAlteres << chemin;
        continue;
      }
      const QString disque = QDir::cleanPath(racine.absoluteFilePath(relatif));
      const QFileInfo info(disque);
      if (!info.exists() || !info.isFile()) {
        FManquants << relatif;
        continue;
      }
      // A link could lead out of the program's folder: only the file itself is trusted.
      if (info.isSymLink() || EmpreinteFichier(disque) != empreinte.trimmed().toLower().toLatin1()) FAlteres << relatif;
    }
  }
}

void TDeclarationFichiersInternet::GetMessageFichiersIncorrects(QString& AMessage) const
{
  AMessage.clear();
  if (!ExisteFichiersIncorrects()) return;
  QStringList lignes{ChargerChaineRessource(DeclarationFichiersInternet_RS_FichiersIncorrects)};
  for (const QString& f : FManquants) lignes << Format(DeclarationFichiersInternet_RS_FichierManquant_S, {f});
  for (const QString& f : FAlteres) lignes << Format(DeclarationFichiersInternet_RS_FichierAltere_S, {f});
  AMessage = lignes.join(QStringLiteral("\r\n"));
}

// ---- scheme handler ----

namespace {
std::vector<TVHSchemeHandler::TTraitement>& Traitements()
{
  static std::vector<TVHSchemeHandler::TTraitement> traitements;
  return traitements;
}
} // namespace

void TVHSchemeHandler::AjouterTraitement(const TTraitement& ATraitement)
{
  RetirerTraitement(ATraitement.Url);
  Traitements().push_back(ATraitement);
}

void TVHSchemeHandler::RetirerTraitement(const QString& AUrl)
{
  auto& t = Traitements();
  t.erase(std::remove_if(t.begin(), t.end(), [&](const TTraitement& x) { return x.Url == AUrl; }), t.end());
}

QStringList TVHSchemeHandler::UrlsTraitees()
{
  QStringList r;
  for (const TTraitement& t : Traitements()) r << t.Url;
  return r;
}

} // namespace kol
