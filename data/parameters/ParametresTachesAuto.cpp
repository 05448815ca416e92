#include "data/parameters/ParametresTachesAuto.h"
#include "core/object/Extensions.h"
#include "core/object/Sources.h"
#include "data/parameters/ModificationParametres.h"
#include <QScopeGuard>
#include <cmath>

namespace kol {

using namespace parametres;

namespace {

enum : int32_t {
  ProprieteExportAutoKV = 0,
  ProprieteSauvegardeZrt = 1,
  ProprieteCompteurSauvegardeZrt = 3,
  ProprieteArchivageZrt = 4,
  ProprieteArchivageKolvane = 5,
  ProprieteSauvegardeKolvane = 6,
  ProprieteExportSocleKV = 7,
  ProprieteLectureAutoZrt = 8,
  ProprieteInfoExportCasIdProduit = 9,
};

const QString CS = QStringLiteral("CS");
// kinds 0 and 7
const QString AC = QStringLiteral("AC"), MO = QStringLiteral("MO"), ON = QStringLiteral("ON"),
              TE = QStringLiteral("TE"), HE = QStringLiteral("HE"), HF = QStringLiteral("HF"),
              PE = QStringLiteral("PE"), KV = QStringLiteral("KV");
// kinds 1 and 3
const QString FR = QStringLiteral("FR"), RE = QStringLiteral("RE"), CD = QStringLiteral("CD"),
              DD = QStringLiteral("DD");
// kind 4
const QString OA = QStringLiteral("OA"), HA = QStringLiteral("HA"), MX = QStringLiteral("MX");
// kind 5
const QString AAC = QStringLiteral("AAC"), AH = QStringLiteral("AH"), AN = QStringLiteral("AN"),
              AR = QStringLiteral("AR"), ADP = QStringLiteral("ADP"), AP = QStringLiteral("AP"),
              ALT = QStringLiteral("ALT"), ADJ = QStringLiteral("ADJ");
// kind 6
const QString SAC = QStringLiteral("SAC"), SF = QStringLiteral("SF"), SR = QStringLiteral("SR"),
              SDC = QStringLiteral("SDC"), SDDS = QStringLiteral("SDDS");
// kind 8
const QString FQA = QStringLiteral("FQA"), HIM = QStringLiteral("HIM"), INT = QStringLiteral("INT"),
              REP = QStringLiteral("REP"), DPI = QStringLiteral("DPI"), IMP = QStringLiteral("IMP"),
              GAEV = QStringLiteral("GAEV");
QString DAT(int32_t position)
{
  return QStringLiteral("DAT") + QString::number(position);
}
// kind 9
const QString IDPR = QStringLiteral("IDPR"), IDPD = QStringLiteral("IDPD"), IDPCR = QStringLiteral("IDPCR"),
              IDPURL = QStringLiteral("IDPURL"), IDPAUT = QStringLiteral("IDPAUT");

const QString PEXPORTKV = QStringLiteral("PEXPORTKV"), PSAUVEGARDEZRT = QStringLiteral("PSAUVEGARDEZRT"),
              PCPTRSAUVEGARDEZRT = QStringLiteral("PCPTRSAUVEGARDEZRT"),
              PARCHIVAGEZRT = QStringLiteral("PARCHIVAGEZRT"), PARCHIVAGEKV = QStringLiteral("PARCHIVAGEKV"),
              PSAUVEGARDEKV = QStringLiteral("PSAUVEGARDEKV"), PSEEXPORT = QStringLiteral("PSEEXPORT");

template <EnumerationDecrite E>
constexpr uint32_t MasqueEnsemble()
{
  return (1u << NombreValeurs<E>)-1;
}

// The changed members of an automatic export, each under its key.
void AjouterExportModifie(TTableauParametres& v, const TypeExportAutoKV& ancien, const TypeExportAutoKV& nouveau)
{
  using P = TParametresBase;
  if (nouveau.Actif != ancien.Actif) v.push_back(P::ParametreBooleen(AC, nouveau.Actif));
  if (nouveau.Modifications != ancien.Modifications)
    v.push_back(
        P::ParametreCardinal(MO, TMethodesModificationsExportAutoKV::EnsembleEnCardinal(nouveau.Modifications)));
  if (nouveau.ExportOnSave != ancien.ExportOnSave) v.push_back(P::ParametreBooleen(ON, nouveau.ExportOnSave));
  if (nouveau.ExportPourTousEtabs != ancien.ExportPourTousEtabs)
    v.push_back(P::ParametreBooleen(TE, nouveau.ExportPourTousEtabs));
  if (nouveau.HeureExport != ancien.HeureExport) v.push_back(P::ParametreCardinal(HE, nouveau.HeureExport));
  if (nouveau.HeureFixe != ancien.HeureFixe) v.push_back(P::ParametreBooleen(HF, nouveau.HeureFixe));
  if (nouveau.PeriodeExport != ancien.PeriodeExport) v.push_back(P::ParametreReal(PE, nouveau.PeriodeExport));
}

void LireExport(const TLectureModification& m, TypeExportAutoKV& e)
{
  m.TryBooleen(AC, e.Actif);
  uint32_t masque = 0;
  if (m.TryCardinal(MO, masque, 0, MasqueEnsemble<TypeModificationExportAutoKV>()))
    e.Modifications = TMethodesModificationsExportAutoKV::CardinalEnEnsemble(masque);
  m.TryBooleen(ON, e.ExportOnSave);
  m.TryBooleen(TE, e.ExportPourTousEtabs);
  m.TryCardinal(HE, e.HeureExport);
  m.TryBooleen(HF, e.HeureFixe);
  m.TryReel(PE, e.PeriodeExport);
}

// A folder received from another base names a place of its own: no ".." element, no control character.
QString LireRepertoire(const TLectureModification& m, const QString& nom, const QString& actuel)
{
  QString r = actuel;
  if (!m.TryChaine(nom, r)) return actuel;
  for (QChar c : r)
    if (c.unicode() < 0x20) m.HorsLimites(nom);
  for (const QString& element : QString(r).replace(u'/', u'\\').split(u'\\'))
    if (element.trimmed() == QStringLiteral("..")) m.HorsLimites(nom);
  return r;
}

bool EstAdresseWeb(const QString& adresse)
{
  return adresse.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive) ||
         adresse.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive);
}

} // namespace

TParametresTachesAuto::TParametresTachesAuto() : TParametresBase(false)
{
  FExportAutoKV.fill(TTachesAuto::ExportAutoParDefaut());
  FSauvegardeZrt.fill(TTachesAuto::SauvegardeParDefaut());
  FArchivageZrt.fill(TTachesAuto::ArchivageZrtParDefaut());
  FExportSocleKV.fill(TTachesAuto::ExportSocleParDefaut());
}

void TParametresTachesAuto::Notifier(void* adresse, const QString& nom)
{
  if (Publisher()) Publisher()->NotifierParametreBase(this, TypeOperation::cNotifApresModification, adresse, nom);
}

void TParametresTachesAuto::EnvoyerToujours(int32_t numero, const TTableauParametres& valeurs)
{
  if (!FApplicationEnCours) EnregistrerModification(numero, valeurs, true, int32_t(valeurs.size()));
}

QString TParametresTachesAuto::NomFichierBase()
{
  return Persistance() ? Persistance()->NomFichierBase() : QString();
}

QString TParametresTachesAuto::RepertoireParDefaut(const QString& nom)
{
  if (const auto service = GetExtensionDe<IRepertoiresTachesAuto>()) {
    const QString r = service->RepertoireDeNom(nom);
    if (!r.isEmpty()) return r;
  }
  const QString fichier = NomFichierBase();
  return fichier.left(std::max(fichier.lastIndexOf(u'\\'), fichier.lastIndexOf(u'/')) + 1);
}

namespace {
QString RepertoireDeLaBase(const QString& repertoire, const QString& prefixe, const QString& fichier)
{
  QString nom = fichier.mid(std::max(fichier.lastIndexOf(u'\\'), fichier.lastIndexOf(u'/')) + 1);
  if (const qsizetype point = nom.lastIndexOf(u'.'); point >= 0) nom.truncate(point);
  QString r = repertoire;
  if (!r.isEmpty() && !r.endsWith(u'\\') && !r.endsWith(u'/')) r += u'\\';
  return r + prefixe + nom;
}
} // namespace

QString TParametresTachesAuto::RepertoireSauvegardesDeLaBase(const QString& repertoire)
{
  return RepertoireDeLaBase(repertoire, QStringLiteral("Sauvegardes_"), NomFichierBase());
}

QString TParametresTachesAuto::RepertoireArchivesDeLaBase(const QString& repertoire)
{
  return RepertoireDeLaBase(repertoire, QStringLiteral("Archives_"), NomFichierBase());
}

void TParametresTachesAuto::InitialiserValeursParDefaut()
{
  FExportAutoKV.fill(TTachesAuto::ExportAutoParDefaut());
  FSauvegardeZrt.fill(TTachesAuto::SauvegardeParDefaut());
  FArchivageZrt.fill(TTachesAuto::ArchivageZrtParDefaut());
  FExportSocleKV.fill(TTachesAuto::ExportSocleParDefaut());
  InitialiserArchivageKolvane(false);
  InitialiserSauvegardeKolvane();
  InitialiserLectureAutoZrt(FLectureAutoZrt);
  FInfoExportCasIdProduit = {};
}

void TParametresTachesAuto::InitialiserArchivageKolvane(bool ALendemain)
{
  constexpr double huitHeures = 1.0 / 3;
  TypeParametresArchivageKolvane a;
  a.ArchivageActif = true;
  a.HeureArchivage = TDateTime(huitHeures);
  a.NombreArchives = 15;
  a.RepertoireArchivage = RepertoireArchivesDeLaBase(RepertoireParDefaut(QStringLiteral("ARCHIVAGE")));
  const TDateTime maintenant = Maintenant();
  double prochain = std::trunc(maintenant.Valeur) + huitHeures;
  if (ALendemain && prochain < maintenant.Valeur) prochain += 1;
  a.DateProchainArchivage = TDateTime(prochain);
  ModifierArchivageKolvane(a);
}

void TParametresTachesAuto::InitialiserSauvegardeKolvane()
{
  TypeParametresSauvegarde s;
  s.SauvegardeActive = true;
  s.FrequenceSauvegarde = 24;
  s.RepertoireSauvegarde = RepertoireSauvegardesDeLaBase(RepertoireParDefaut(QStringLiteral("SAUVEGARDE")));
  ModifierSauvegardeKolvane(s);
}

void TParametresTachesAuto::InitialiserLectureAutoZrt(TypeParametresLectureAutoZrt& valeur)
{
  valeur = {};
  valeur.IntervalleDImport = 2;
  const QString fichier = NomFichierBase();
  valeur.RepertoireDeLecture = fichier.left(std::max(fichier.lastIndexOf(u'\\'), fichier.lastIndexOf(u'/')) + 1);
}

// ---- kinds with a client and a server copy ----

void TParametresTachesAuto::ModifierExportAutoKV(bool serveur, const TypeExportAutoKV& valeur)
{
  TTableauParametres v{ParametreBooleen(CS, serveur)};
  AjouterExportModifie(v, FExportAutoKV[serveur], valeur);
  if (v.size() == 1) return;
  PreparerModification();
  FExportAutoKV[serveur] = valeur;
  Envoyer(*this, ProprieteExportAutoKV, v);
  FServeurNotifie = serveur;
  Notifier(&FServeurNotifie, PEXPORTKV);
}

void TParametresTachesAuto::ModifierExportSocleKV(bool serveur, const TypeExportSocleKV& valeur)
{
  TTableauParametres v{ParametreBooleen(CS, serveur)};
  const TypeExportSocleKV& ancien = FExportSocleKV[serveur];
  AjouterExportModifie(v, ancien, valeur);
  if (valeur.Partenaire != ancien.Partenaire) v.push_back(ParametreCardinal(KV, uint32_t(valeur.Partenaire)));
  if (v.size() == 1) return;
  PreparerModification();
  FExportSocleKV[serveur] = valeur;
  Envoyer(*this, ProprieteExportSocleKV, v);
  FServeurNotifie = serveur;
  Notifier(&FServeurNotifie, PSEEXPORT);
}

void TParametresTachesAuto::ModifierSauvegardeZrt(bool serveur, const TypeParametresSauvegarde& valeur)
{
  const TypeParametresSauvegarde& ancien = FSauvegardeZrt[serveur];
  TTableauParametres v{ParametreBooleen(CS, serveur)};
  if (valeur.SauvegardeActive != ancien.SauvegardeActive) v.push_back(ParametreBooleen(AC, valeur.SauvegardeActive));
  if (valeur.FrequenceSauvegarde != ancien.FrequenceSauvegarde)
    v.push_back(ParametreInteger(FR, valeur.FrequenceSauvegarde));
  if (valeur.RepertoireSauvegarde != ancien.RepertoireSauvegarde)
    v.push_back(ParametreString(RE, valeur.RepertoireSauvegarde));
  if (valeur.CompteurDerniereSauvegarde != ancien.CompteurDerniereSauvegarde)
    v.push_back(ParametreInteger(CD, valeur.CompteurDerniereSauvegarde));
  if (valeur.DateDerniereSauvegarde != ancien.DateDerniereSauvegarde)
    v.push_back(ParametreDateTime(DD, valeur.DateDerniereSauvegarde));
  if (v.size() == 1) return;
  PreparerModification();
  FSauvegardeZrt[serveur] = valeur;
  Envoyer(*this, ProprieteSauvegardeZrt, v);
  FServeurNotifie = serveur;
  Notifier(&FServeurNotifie, PSAUVEGARDEZRT);
}

void TParametresTachesAuto::ModifierCompteurSauvegardeZrt(bool serveur, int32_t compteur)
{
  if (!Changer(*this, FSauvegardeZrt[serveur].CompteurDerniereSauvegarde, compteur)) return;
  Envoyer(*this, ProprieteCompteurSauvegardeZrt, {ParametreBooleen(CS, serveur), ParametreInteger(CD, compteur)});
  FServeurNotifie = serveur;
  Notifier(&FServeurNotifie, PCPTRSAUVEGARDEZRT);
}

void TParametresTachesAuto::ModifierArchivageZrt(bool serveur, const TypeArchivageAutomatiqueZRT& valeur)
{
  const TypeArchivageAutomatiqueZRT& ancien = FArchivageZrt[serveur];
  TTableauParametres v{ParametreBooleen(CS, serveur)};
  if (valeur.Activation != ancien.Activation) v.push_back(ParametreBooleen(AC, valeur.Activation));
  if (valeur.OptionsArchivage != ancien.OptionsArchivage)
    v.push_back(ParametreCardinal(OA, TMethodesOptionsArchivage::EnsembleEnCardinal(valeur.OptionsArchivage)));
  if (valeur.HeureArchivage != ancien.HeureArchivage) v.push_back(ParametreCardinal(HA, valeur.HeureArchivage));
  if (valeur.Repertoire != ancien.Repertoire) v.push_back(ParametreString(RE, valeur.Repertoire));
  if (valeur.NombreMax != ancien.NombreMax) v.push_back(ParametreCardinal(MX, valeur.NombreMax));
  if (v.size() == 1) return;
  PreparerModification();
  FArchivageZrt[serveur] = valeur;
  Envoyer(*this, ProprieteArchivageZrt, v);
  FServeurNotifie = serveur;
  Notifier(&FServeurNotifie, PARCHIVAGEZRT);
}

// ---- the base's archive and backup ----

void TParametresTachesAuto::ModifierArchivageKolvane(const TypeParametresArchivageKolvane& valeur)
{
  const TypeParametresArchivageKolvane& a = FArchivageKolvane;
  TTableauParametres v;
  if (valeur.ArchivageActif != a.ArchivageActif) v.push_back(ParametreBooleen(AAC, valeur.ArchivageActif));
  if (valeur.HeureArchivage != a.HeureArchivage) v.push_back(ParametreDateTime(AH, valeur.HeureArchivage));
  if (valeur.NombreArchives != a.NombreArchives) v.push_back(ParametreCardinal(AN, valeur.NombreArchives));
  if (valeur.RepertoireArchivage != a.RepertoireArchivage) v.push_back(ParametreString(AR, valeur.RepertoireArchivage));
  if (valeur.DateProchainArchivage != a.DateProchainArchivage)
    v.push_back(ParametreDateTime(ADP, valeur.DateProchainArchivage));
  if (valeur.AvecPhoto != a.AvecPhoto) v.push_back(ParametreBooleen(AP, valeur.AvecPhoto));
  if (valeur.AvecLettreType != a.AvecLettreType) v.push_back(ParametreBooleen(ALT, valeur.AvecLettreType));
  if (valeur.AvecDocJoint != a.AvecDocJoint) v.push_back(ParametreBooleen(ADJ, valeur.AvecDocJoint));
  if (v.empty()) return;
  PreparerModification();
  FArchivageKolvane = valeur;
  EnvoyerToujours(ProprieteArchivageKolvane, v);
  Notifier(&FArchivageKolvane, PARCHIVAGEKV);
  FCopieArchivageKolvane = valeur;
}

void TParametresTachesAuto::ModifierSauvegardeKolvane(const TypeParametresSauvegarde& valeur)
{
  const TypeParametresSauvegarde& s = FSauvegardeKolvane;
  TTableauParametres v;
  if (valeur.SauvegardeActive != s.SauvegardeActive) v.push_back(ParametreBooleen(SAC, valeur.SauvegardeActive));
  if (valeur.FrequenceSauvegarde != s.FrequenceSauvegarde)
    v.push_back(ParametreInteger(SF, valeur.FrequenceSauvegarde));
  if (valeur.RepertoireSauvegarde != s.RepertoireSauvegarde)
    v.push_back(ParametreString(SR, valeur.RepertoireSauvegarde));
  if (valeur.CompteurDerniereSauvegarde != s.CompteurDerniereSauvegarde)
    v.push_back(ParametreInteger(SDC, valeur.CompteurDerniereSauvegarde));
  if (valeur.DateDerniereSauvegarde != s.DateDerniereSauvegarde)
    v.push_back(ParametreDateTime(SDDS, valeur.DateDerniereSauvegarde));
  if (v.empty()) return;
  PreparerModification();
  FSauvegardeKolvane = valeur;
  EnvoyerToujours(ProprieteSauvegardeKolvane, v);
  Notifier(&FSauvegardeKolvane, PSAUVEGARDEKV);
  FCopieSauvegardeKolvane = valeur;
}

// ---- reading of the timetabling product's files and export of identifiers ----

void TParametresTachesAuto::ModifierLectureAutoZrt(const TypeParametresLectureAutoZrt& valeur)
{
  const TypeParametresLectureAutoZrt& l = FLectureAutoZrt;
  TTableauParametres v;
  if (valeur.FrequenceDActivation != l.FrequenceDActivation)
    v.push_back(ParametreCardinal(FQA, uint32_t(valeur.FrequenceDActivation)));
  if (valeur.HeureImport != l.HeureImport) v.push_back(ParametreDateTime(HIM, valeur.HeureImport));
  if (valeur.IntervalleDImport != l.IntervalleDImport) v.push_back(ParametreCardinal(INT, valeur.IntervalleDImport));
  if (valeur.RepertoireDeLecture != l.RepertoireDeLecture)
    v.push_back(ParametreString(REP, valeur.RepertoireDeLecture));
  for (int32_t i = 0; i < cNombreDatesGenerationZrt; ++i)
    if (valeur.DateGenerationZrt[std::size_t(i)] != l.DateGenerationZrt[std::size_t(i)])
      v.push_back(ParametreDateTime(DAT(i), valeur.DateGenerationZrt[std::size_t(i)]));
  if (valeur.MessagesDAlerte != l.MessagesDAlerte)
    v.push_back(ParametreCardinal(
        ALT, TMethodesEnsembleMessagesDAlerteImportAutoZrt::EnsembleEnCardinal(valeur.MessagesDAlerte)));
  if (valeur.DateTimeProchainImportAutoZrt != l.DateTimeProchainImportAutoZrt)
    v.push_back(ParametreDateTime(DPI, valeur.DateTimeProchainImportAutoZrt));
  if (valeur.ImportAutomatiqueDe != l.ImportAutomatiqueDe)
    v.push_back(ParametreCardinal(IMP, uint32_t(valeur.ImportAutomatiqueDe)));
  if (valeur.IgnorerGAEV != l.IgnorerGAEV) v.push_back(ParametreBooleen(GAEV, valeur.IgnorerGAEV));
  ChangerModifiees(*this, ProprieteLectureAutoZrt, FLectureAutoZrt, valeur, v);
}

void TParametresTachesAuto::ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& valeur)
{
  const TypeInfoExportCasIdProduit& i = FInfoExportCasIdProduit;
  TTableauParametres v;
  if (valeur.RechercheParIdProduit != i.RechercheParIdProduit)
    v.push_back(ParametreBooleen(IDPR, valeur.RechercheParIdProduit));
  if (valeur.Destinataire != i.Destinataire) v.push_back(ParametreCardinal(IDPD, uint32_t(valeur.Destinataire)));
  if (valeur.CodeRapprochement != i.CodeRapprochement) v.push_back(ChaineNonTracee(IDPCR, valeur.CodeRapprochement));
  if (valeur.UrlExport != i.UrlExport) v.push_back(ParametreString(IDPURL, valeur.UrlExport));
  if (valeur.ExportAutoActif != i.ExportAutoActif) v.push_back(ParametreBooleen(IDPAUT, valeur.ExportAutoActif));
  ChangerModifiees(*this, ProprieteInfoExportCasIdProduit, FInfoExportCasIdProduit, valeur, v);
}

// ---- received modifications ----

void TParametresTachesAuto::AppliquerModification(int32_t code, const TDictionnaireParametres& parametres)
{
  const TLectureModification m(*this, code, parametres);
  FApplicationEnCours = true;
  auto fin = qScopeGuard([this] { FApplicationEnCours = false; });
  switch (code) {
  case ProprieteExportAutoKV: {
    const bool serveur = m.Booleen(CS);
    TypeExportAutoKV e = FExportAutoKV[serveur];
    LireExport(m, e);
    ModifierExportAutoKV(serveur, e);
    break;
  }
  case ProprieteExportSocleKV: {
    const bool serveur = m.Booleen(CS);
    TypeExportSocleKV e = FExportSocleKV[serveur];
    LireExport(m, e);
    uint32_t partenaire = 0;
    if (m.TryCardinal(KV, partenaire, 0, NombreValeurs<TypeSocleEntPartenaire> - 1))
      e.Partenaire = TypeSocleEntPartenaire(partenaire);
    ModifierExportSocleKV(serveur, e);
    break;
  }
  case ProprieteSauvegardeZrt: {
    const bool serveur = m.Booleen(CS);
    TypeParametresSauvegarde s = FSauvegardeZrt[serveur];
    m.TryBooleen(AC, s.SauvegardeActive);
    m.TryInteger(FR, s.FrequenceSauvegarde);
    s.RepertoireSauvegarde = LireRepertoire(m, RE, s.RepertoireSauvegarde);
    m.TryInteger(CD, s.CompteurDerniereSauvegarde);
    m.TryDateTime(DD, s.DateDerniereSauvegarde);
    ModifierSauvegardeZrt(serveur, s);
    break;
  }
  case ProprieteCompteurSauvegardeZrt: {
    const bool serveur = m.Booleen(CS);
    ModifierCompteurSauvegardeZrt(serveur, m.Integer(CD));
    break;
  }
  case ProprieteArchivageZrt: {
    const bool serveur = m.Booleen(CS);
    TypeArchivageAutomatiqueZRT a = FArchivageZrt[serveur];
    m.TryBooleen(AC, a.Activation);
    uint32_t options = 0;
    if (m.TryCardinal(OA, options, 0, MasqueEnsemble<TypeOptionArchivage>()))
      a.OptionsArchivage = TMethodesOptionsArchivage::CardinalEnEnsemble(options);
    m.TryCardinal(HA, a.HeureArchivage);
    a.Repertoire = LireRepertoire(m, RE, a.Repertoire);
    m.TryCardinal(MX, a.NombreMax);
    ModifierArchivageZrt(serveur, a);
    break;
  }
  case ProprieteArchivageKolvane: {
    TypeParametresArchivageKolvane a = FArchivageKolvane;
    m.TryBooleen(AAC, a.ArchivageActif);
    m.TryDateTime(AH, a.HeureArchivage);
    m.TryCardinal(AN, a.NombreArchives);
    a.RepertoireArchivage = LireRepertoire(m, AR, a.RepertoireArchivage);
    m.TryDateTime(ADP, a.DateProchainArchivage);
    m.TryBooleen(AP, a.AvecPhoto);
    m.TryBooleen(ALT, a.AvecLettreType);
    m.TryBooleen(ADJ, a.AvecDocJoint);
    ModifierArchivageKolvane(a);
    break;
  }
  case ProprieteSauvegardeKolvane: {
    TypeParametresSauvegarde s = FSauvegardeKolvane;
    m.TryBooleen(SAC, s.SauvegardeActive);
    m.TryInteger(SF, s.FrequenceSauvegarde);
    s.RepertoireSauvegarde = LireRepertoire(m, SR, s.RepertoireSauvegarde);
    m.TryInteger(SDC, s.CompteurDerniereSauvegarde);
    m.TryDateTime(SDDS, s.DateDerniereSauvegarde);
    ModifierSauvegardeKolvane(s);
    break;
  }
  case ProprieteLectureAutoZrt: {
    TypeParametresLectureAutoZrt l = FLectureAutoZrt;
    uint32_t n = 0;
    if (m.TryCardinal(FQA, n, 0, NombreValeurs<TypeFrequenceDActivation> - 1))
      l.FrequenceDActivation = TypeFrequenceDActivation(n);
    m.TryDateTime(HIM, l.HeureImport);
    m.TryCardinal(INT, l.IntervalleDImport);
    l.RepertoireDeLecture = LireRepertoire(m, REP, l.RepertoireDeLecture);
    for (int32_t i = 0; i < cNombreDatesGenerationZrt; ++i) m.TryDateTime(DAT(i), l.DateGenerationZrt[std::size_t(i)]);
    if (m.TryCardinal(ALT, n, 0, MasqueEnsemble<TypeMessageAlerteImportAutoZrt>()))
      l.MessagesDAlerte = TMethodesEnsembleMessagesDAlerteImportAutoZrt::CardinalEnEnsemble(n);
    m.TryDateTime(DPI, l.DateTimeProchainImportAutoZrt);
    if (m.TryCardinal(IMP, n, 0, NombreValeurs<TypeImportAutomatique> - 1))
      l.ImportAutomatiqueDe = TypeImportAutomatique(n);
    m.TryBooleen(GAEV, l.IgnorerGAEV);
    ModifierLectureAutoZrt(l);
    break;
  }
  case ProprieteInfoExportCasIdProduit: {
    // written straight into the record: neither notice nor sending
    TypeInfoExportCasIdProduit i = FInfoExportCasIdProduit;
    m.TryBooleen(IDPR, i.RechercheParIdProduit);
    uint32_t n = 0;
    if (m.TryCardinal(IDPD, n, 0, NombreValeurs<TypeDestExportCasIdProduit> - 1))
      i.Destinataire = TypeDestExportCasIdProduit(n);
    m.TryChaine(IDPCR, i.CodeRapprochement);
    if (m.TryChaine(IDPURL, i.UrlExport) && !i.UrlExport.isEmpty() && !EstAdresseWeb(i.UrlExport))
      m.HorsLimites(IDPURL);
    m.TryBooleen(IDPAUT, i.ExportAutoActif);
    FInfoExportCasIdProduit = i;
    break;
  }
  case 2: break;
  default: m.ProprieteInconnue();
  }
}

} // namespace kol
