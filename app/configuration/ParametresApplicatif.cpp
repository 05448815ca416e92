#include "app/configuration/ParametresApplicatif.h"
#include "app/configuration/VHDirectory.h"
#include "app/configuration/XMLUtils.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"
#include "core/values/InformationApplication.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kol {
KOL_RS(ParametresApplicatif_RS_ErreurLectureFichierXML, u"Erreur Lecture Fichier XML");
KOL_RS(ParametresApplicatif_RS_RootInvalide, u"root invalide");
} // namespace kol

namespace kol {

namespace {

const QString Racine_ = QStringLiteral("ROOT");
const QString AttributVersion = QStringLiteral("VERSION");

TypeVersion VersionProgramme()
{
  TypeVersion v;
  if (auto info = GetInformationApplication()) info->GetVersion(v);
  return v;
}

// Leading blanks allowed, as the system's conversion does.
bool EntierNomFichier(const QString& texte, int32_t& valeur)
{
  qsizetype i = 0;
  while (i < texte.size() && texte[i] == u' ') ++i;
  bool ok = false;
  valeur = texte.mid(i).toInt(&ok, 10);
  return ok;
}

} // namespace

IPtr<IPersistanceParametresApplicatif> GetPersistanceParametresApplicatif()
{
  return GetExtensionDe<IPersistanceParametresApplicatif>();
}

bool ChargerDocumentConfiguration(const QString& chemin, DocumentXml& document, QString& erreur)
{
  if (!document.ChargerFichier(chemin)) {
    erreur = ChargerChaineRessource(ParametresApplicatif_RS_ErreurLectureFichierXML);
    return false;
  }
  if (document.Racine().Nom() != Racine_) {
    erreur = ChargerChaineRessource(ParametresApplicatif_RS_RootInvalide);
    return false;
  }
  return true;
}

void TRecuperateurConfiguration::RepertoireConfigurations(QString& chemin)
{
  TDirectory::SpecialFolder(CSIDL::COMMON_APPDATA, 0, chemin);
  chemin += QStringLiteral("/Varnholt/");
  if (auto info = GetInformationApplication()) {
    QString produit, composant;
    info->GetNomProduit(produit);
    info->GetComposant(composant);
    chemin += produit + u'/' + composant + u'/';
  }
}

void TRecuperateurConfiguration::NomFichierEcriture(QString& nom)
{
  const TypeVersion v = TypeVersion::CopierTronque(VersionProgramme(), 2);
  RepertoireConfigurations(nom);
  nom += Format(QStringLiteral("%d-%2d"), {v.Numeros[0], v.Numeros[1]}) + QStringLiteral(".mxcfg");
}

bool TRecuperateurConfiguration::FichierARecuperer(QString& nom)
{
  const TypeVersion limite = TypeVersion::CopierTronque(VersionProgramme(), 2);
  TypeVersion meilleure = TypeVersion::Creer({0, 0});
  QString dossier;
  RepertoireConfigurations(dossier);
  bool trouve = false;
  for (const QString& fichier : TDirectory::GetFiles(dossier, QStringLiteral("*.mxcfg"), true)) {
    const QString base = fichier.left(fichier.size() - 6);
    const qsizetype tiret = base.indexOf(u'-');
    int32_t majeure = 0, mineure = 0;
    if (tiret < 0 || !EntierNomFichier(base.left(tiret), majeure) || !EntierNomFichier(base.mid(tiret + 1), mineure))
      continue;
    // Version numbers are bytes.
    if (majeure < 0 || majeure > 255 || mineure < 0 || mineure > 255) continue;
    const TypeVersion candidat = TypeVersion::Creer({uint8_t(majeure), uint8_t(mineure)});
    if (candidat > meilleure && candidat < limite) {
      meilleure = candidat;
      nom = dossier + fichier;
      trouve = true;
    }
  }
  return trouve;
}

void TRecuperateurConfiguration::Sauver(DocumentXml& document)
{
  QString nom;
  NomFichierEcriture(nom);
  TDirectory::CreateDirectory(QFileInfo(nom).path());
  document.EnregistrerFichier(nom);
}

void TRecuperateurConfiguration::Charger(std::unique_ptr<DocumentXml>& document)
{
  document.reset();
  QString nom, erreur;
  if (!FichierARecuperer(nom)) return;
  auto d = std::make_unique<DocumentXml>();
  if (ChargerDocumentConfiguration(nom, *d, erreur)) document = std::move(d);
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(const QString& nomFichier,
                                                                   IPtr<IRecuperateurConfiguration> recuperateur,
                                                                   bool liberationAutomatique)
    : TObjetInterfacable(liberationAutomatique), FRecuperateur(std::move(recuperateur)),
      FDocument(std::make_unique<DocumentXml>()), FNomFichier(nomFichier)
{
  Charger();
}

QString TPersistanceParametresApplicatif::NomFichier()
{
  if (FNomFichier.isEmpty()) {
    const QFileInfo programme(QCoreApplication::applicationFilePath());
    FNomFichier = programme.path() + u'/' + programme.completeBaseName() + QStringLiteral(".xcfg");
  }
  return FNomFichier;
}

void TPersistanceParametresApplicatif::Charger()
{
  FDocument = std::make_unique<DocumentXml>();
  const QString nom = NomFichier();
  const QFileInfo f(nom);
  if (!f.isFile() && !f.isSymLink()) {
    Reinitialiser(true);
    return;
  }
  QString erreur;
  if (!ChargerDocumentConfiguration(nom, *FDocument, erreur)) {
    // A damaged file is replaced without a word.
    SupprimerFichierOuLien(nom);
    Reinitialiser(true);
  }
}

void TPersistanceParametresApplicatif::Reinitialiser(bool avecRecuperation)
{
  FDocument = std::make_unique<DocumentXml>();
  FDocument->Charger("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT/>");
  FDocumentPrecedent.reset();
  if (avecRecuperation && FRecuperateur) FRecuperateur->Charger(FDocumentPrecedent);
}

bool TPersistanceParametresApplicatif::Sauver()
{
  NoeudXml racine = FDocument->Racine();
  if (!racine) return false;
  racine.EcrireAttribut(AttributVersion, VersionProgramme().EnChaine(QStringLiteral(".")));
  const QString nom = NomFichier();
  TDirectory::CreateDirectory(QFileInfo(nom).path());
  if (!FDocument->EnregistrerFichier(nom)) return false;
  if (FRecuperateur) FRecuperateur->Sauver(*FDocument);
  return true;
}

void TPersistanceParametresApplicatif::Racine(NoeudXml& noeud)
{
  noeud = FDocument->Racine();
}

void TPersistanceParametresApplicatif::RacineRecuperee(NoeudXml& noeud)
{
  noeud = FDocumentPrecedent ? FDocumentPrecedent->Racine() : NoeudXml();
}

namespace {
NoeudXml EnfantElement(NoeudXml parent, const QString& balise)
{
  for (NoeudXml c = parent.PremierEnfant(); c; c = c.Suivant())
    if (c.Genre() == platform::GenreNoeudXml::Element && c.Nom() == balise) return c;
  return {};
}
} // namespace

bool TPersistanceParametresApplicatif::LireGroupe(const QString& balise, NoeudXml& noeud, bool& versionPrecedente,
                                                  int32_t& version)
{
  versionPrecedente = false;
  NoeudXml racine;
  Racine(racine);
  noeud = EnfantElement(racine, balise);
  if (!noeud) {
    RacineRecuperee(racine);
    noeud = EnfantElement(racine, balise);
    versionPrecedente = bool(noeud);
  }
  version = 1;
  if (!noeud) return false;
  QString texte;
  bool ok = false;
  if (noeud.LireAttribut(AttributVersion, texte)) {
    const int32_t v = texte.toInt(&ok, 10);
    if (ok) version = v;
  }
  return true;
}

void TPersistanceParametresApplicatif::EcrireGroupe(const QString& balise, int32_t version, bool remplacer,
                                                    NoeudXml& noeud)
{
  NoeudXml racine;
  Racine(racine);
  noeud = EnfantElement(racine, balise);
  if (noeud && remplacer) {
    TXMLFormateur::SupprimerElement(noeud);
    noeud = {};
  }
  if (!noeud) TXMLFormateur::AjouterElement(racine, balise, -1, noeud);
  if (noeud && version != 0) noeud.EcrireAttribut(AttributVersion, QString::number(version));
}

} // namespace kol
