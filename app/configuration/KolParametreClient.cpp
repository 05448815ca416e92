#include "app/configuration/KolParametreClient.h"
#include "app/configuration/VHDirectory.h"
#include "core/object/ApplicationVarnholt.h"
#include "core/object/Exception.h"
#include "core/object/Format.h"
#include "core/values/InformationApplication.h"
#include "net/platform/ObjRegistre.h"
#include "platform/codepage/PageDeCode.h"
#include "platform/files/FichierPartage.h"
#include "platform/paths/Chemins.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>
#include <cstring>
#include <memory>

namespace kol {

KOL_RS(KolParametreClient_RS_MauvaisFormatParamConnex_D,
       u"Mauvais format du fichier de paramètres de connexion : nombre de valeur trouvées = %d");
KOL_RS(KolParametreClient_RS_ConnexionAuServeur_S, u"Connexion au serveur %s");
KOL_RS(KolParametreClient_RS_DescriptionRaccourci_S, u"Connexion à KOLVANE Serveur sur le poste \"%s\"");
KOL_RS(KolParametreClient_RS_ServeurLocal, u"Serveur local");
KOL_RS(KolParametreClient_RS_ClientCfgIllisible_S, u"Fichier de paramètres de connexion illisible : %s");

bool ParametresPoste = false;
uint8_t ParametresPosteStockes = 0;
bool ClientCfgAbsent = false;

const QString TypeParametresLien::PortUdpDefaut = QStringLiteral("55000");
const QString TypeParametresLien::PortTcpDefaut = QStringLiteral("49200");

namespace {

// Record offsets, the original compiler's 32-bit layout.
constexpr int OffsetNumero = 4, OffsetMachine = 8, OffsetPort = 130, OffsetDesignation = 196;
// The layout of versions before 11: ANSI short strings.
constexpr int TailleServeurAnsi = 156;
constexpr int OffsetMachineAnsi = 8, OffsetPortAnsi = 69, OffsetDesignationAnsi = 102;
constexpr int TailleBlocVersion = 64;
constexpr int TaillePortLarge = TypeChaineCourte255::TailleOctets; // 512
constexpr int TaillePortAnsi = 256;
// "ParamConnex.ini" is a few lines.
constexpr qint64 TailleMaxParamConnex = 1 << 20;
// Numbered servers in the registry.
constexpr int NombreMaxServeursRegistre = 1000;

std::unique_ptr<TXiServeursIP> g_serveurs;

// Reads forward in the bytes of a file, never past them.
class TLecteur {
public:
  explicit TLecteur(const QByteArray& o) : FOctets(o) {}
  const uint8_t* Prendre(qsizetype n)
  {
    if (n < 0 || FOctets.size() - FPosition < n) return nullptr;
    const auto* p = reinterpret_cast<const uint8_t*>(FOctets.constData()) + FPosition;
    FPosition += n;
    return p;
  }
  qsizetype Reste() const { return FOctets.size() - FPosition; }

private:
  const QByteArray& FOctets;
  qsizetype FPosition = 0;
};

template <class C>
bool LireChaine(const uint8_t* source, C& chaine, QString& texte)
{
  chaine.LireOctets(source);
  if (chaine.FLongueur > C::Capacite) return false;
  texte = chaine.VersChaine();
  return true;
}

bool LirePortAnsi(const uint8_t* source, QString& port)
{
  TypeChaineCourte255Ansi c;
  return LireChaine(source, c, port);
}

bool LirePortLarge(const uint8_t* source, QString& port)
{
  TypeChaineCourte255 c;
  return LireChaine(source, c, port);
}

bool LireServeurAnsi(const uint8_t* source, TypeServeursIP& s)
{
  s.HorsEtablissement = source[0] != 0;
  s.NumeroEtablissement = qFromLittleEndian<uint32_t>(source + OffsetNumero);
  TChaineCourteAnsi<60> machine;
  TChaineCourteAnsi<32> port;
  TypeChaineCourte50Ansi designation;
  QString t;
  if (!LireChaine(source + OffsetMachineAnsi, machine, t)) return false;
  s.NomMachine = t;
  if (!LireChaine(source + OffsetPortAnsi, port, t)) return false;
  s.NomPort = t;
  if (!LireChaine(source + OffsetDesignationAnsi, designation, t)) return false;
  s.Designation = t;
  return true;
}

TypeVersion VersionEcrivain()
{
  TypeVersion v;
  if (auto info = GetInformationApplication()) info->GetVersion(v);
  if (v.Numeros.empty()) v = TypeVersion::Creer({21, 0, 0, 15});
  return TypeVersion::CopierTronque(v, 4);
}

void Ajouter(QByteArray& o, const void* p, int n)
{
  o.append(static_cast<const char*>(p), n);
}

template <class T>
void AjouterEntier(QByteArray& o, T v)
{
  uint8_t b[sizeof(T)];
  qToLittleEndian(v, b);
  Ajouter(o, b, int(sizeof(T)));
}

QString Valeur(const TEmplacementsParametresClient& e, const QString& nom)
{
  return e.LireValeurClient ? e.LireValeurClient(nom) : QString();
}

bool EstVideOuBlanc(const QString& s)
{
  return s.isEmpty() || s == QLatin1String(" ");
}

TypeServeursIP Serveur(bool hors, uint32_t numero, const QString& machine, const QString& port,
                       const QString& designation)
{
  TypeServeursIP s;
  s.HorsEtablissement = hors;
  s.NumeroEtablissement = numero;
  s.NomMachine = machine;
  s.NomPort = port;
  s.Designation = designation;
  return s;
}

// What goes into a file name or a launcher's line: no control character; in names, no folder separator.
QString Assaini(const QString& texte, bool nom)
{
  QString r;
  r.reserve(texte.size());
  for (QChar c : texte) {
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) continue;
    if (nom && (c == u'/' || c == u'\\')) c = u'_';
    r += c;
  }
  if (nom && (r == QLatin1String(".") || r == QLatin1String(".."))) r = QStringLiteral("_");
  return r;
}

// A value of a desktop entry: its escapes, after which it stays on one line.
QString ValeurEntree(const QString& texte)
{
  QString r;
  for (QChar c : Assaini(texte, false)) {
    if (c == u'\\')
      r += QStringLiteral("\\\\");
    else
      r += c;
  }
  if (r.startsWith(u' ')) r.replace(0, 1, QStringLiteral("\\s"));
  return r;
}

// One argument of the launcher's command: quoted, the quoting's reserved characters escaped, "%" doubled (field codes).
QString ArgumentCommande(const QString& argument)
{
  QString r = QStringLiteral("\"");
  for (QChar c : Assaini(argument, false)) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
      r += u'\\';
    else if (c == u'%')
      r += u'%';
    r += c;
  }
  return r + u'"';
}

QString DossierPlace(int32_t place)
{
  switch (place) {
  case Raccourci::Bureau: return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  case Raccourci::MenuDemarrer: return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
  default:
    // No quick launch nor "send to" folder here.
    return {};
  }
}

} // namespace

// ---- records and table ----

void TypeServeursIP::EcrireOctets(uint8_t* d) const
{
  std::memset(d, 0, TailleOctets);
  d[0] = HorsEtablissement ? 1 : 0;
  qToLittleEndian(NumeroEtablissement, d + OffsetNumero);
  NomMachine.EcrireOctets(d + OffsetMachine);
  NomPort.EcrireOctets(d + OffsetPort);
  Designation.EcrireOctets(d + OffsetDesignation);
}

bool TypeServeursIP::LireOctets(const uint8_t* source)
{
  HorsEtablissement = source[0] != 0;
  NumeroEtablissement = qFromLittleEndian<uint32_t>(source + OffsetNumero);
  NomMachine.LireOctets(source + OffsetMachine);
  NomPort.LireOctets(source + OffsetPort);
  Designation.LireOctets(source + OffsetDesignation);
  return NomMachine.FLongueur <= NomMachine.Capacite && NomPort.FLongueur <= NomPort.Capacite &&
         Designation.FLongueur <= Designation.Capacite;
}

TXiServeursIP::TXiServeursIP()
{
  FTriNomMachine = DeclarerIndex(false, {QStringLiteral("NomMachine")});
  FTriCle = DeclarerIndex(true, {QStringLiteral("HorsEtablissement"), QStringLiteral("NumeroEtablissement"),
                                 QStringLiteral("NomMachine"), QStringLiteral("NomPort")});
}

TXiServeursIP* ServeursIP()
{
  return g_serveurs.get();
}

void ReinitialiserServeursIP()
{
  g_serveurs = std::make_unique<TXiServeursIP>();
}

void LibererServeursIP()
{
  g_serveurs.reset();
}

namespace {
uint32_t NumeroHorsEtablissement(TXiServeursIP& t, uint32_t numero)
{
  TypeServeursIP cle;
  cle.HorsEtablissement = true;
  cle.NumeroEtablissement = numero;
  return t.FTriCle->Chercher(cle, 2);
}
} // namespace

void EnregistrerServeurHorsEtablissement(uint32_t numero, const TypeServeursIP& serveur)
{
  if (!g_serveurs) return;
  const uint32_t n = NumeroHorsEtablissement(*g_serveurs, numero);
  if (n)
    g_serveurs->Modifier(n, serveur);
  else
    g_serveurs->Creer(serveur);
}

bool AccederServeurHorsEtablissement(uint32_t numero)
{
  if (!g_serveurs) return false;
  const uint32_t n = NumeroHorsEtablissement(*g_serveurs, numero);
  return n && g_serveurs->Courant().Acceder(n);
}

// ---- "Client.cfg" ----

TypeResultatLectureClientCfg ClientCfg::Lire(const QByteArray& octets, TypeParametresLien& lien, uint8_t& choix,
                                             TXiServeursIP& serveurs)
{
  using enum TypeResultatLectureClientCfg;
  TLecteur l(octets);
  const uint8_t* marqueur = l.Prendre(2);
  if (!marqueur) return Illisible;
  if (qFromLittleEndian<int16_t>(marqueur) != Marqueur) return MarqueurInconnu;
  const uint8_t* bloc = l.Prendre(TailleBlocVersion);
  const uint8_t* octetChoix = l.Prendre(1);
  if (!bloc || !octetChoix) return Illisible;
  const bool ansi = bloc[0] < VersionChainesLarges;
  const int taillePort = ansi ? TaillePortAnsi : TaillePortLarge;
  const int tailleServeur = ansi ? TailleServeurAnsi : TypeServeursIP::TailleOctets;
  TypeParametresLien lu = lien;
  lu.ModeAcces = bloc[8];
  const uint8_t* portUdp = l.Prendre(taillePort);
  const uint8_t* mode = l.Prendre(2);
  const uint8_t* portTcp = l.Prendre(taillePort);
  const uint8_t* nombre = l.Prendre(4);
  if (!portUdp || !mode || !portTcp || !nombre) return Illisible;
  if (!(ansi ? LirePortAnsi(portUdp, lu.PortUdp) : LirePortLarge(portUdp, lu.PortUdp))) return Illisible;
  if (!(ansi ? LirePortAnsi(portTcp, lu.PortTcp) : LirePortLarge(portTcp, lu.PortTcp))) return Illisible;
  lu.ModeConnexion = mode[0];
  // The count must fit in what the file holds.
  const uint32_t n = qFromLittleEndian<uint32_t>(nombre);
  if (n > uint64_t(l.Reste()) / uint64_t(tailleServeur)) return Illisible;
  std::vector<TypeServeursIP> lus(n);
  for (TypeServeursIP& s : lus) {
    const uint8_t* o = l.Prendre(tailleServeur);
    if (!(ansi ? LireServeurAnsi(o, s) : s.LireOctets(o))) return Illisible;
  }
  lien = lu;
  choix = octetChoix[0];
  serveurs.Vider();
  // A record equal to another on order 1 is refused by the table, as when typed in.
  for (const TypeServeursIP& s : lus) serveurs.Creer(s);
  return Lu;
}

QByteArray ClientCfg::Ecrire(const TypeParametresLien& lien, uint8_t choix, TXiServeursIP& serveurs)
{
  QByteArray o;
  AjouterEntier<int16_t>(o, Marqueur);
  const TypeVersion v = VersionEcrivain();
  uint16_t bloc[TailleBlocVersion / 2] = {};
  for (int i = 0; i < 4; ++i) bloc[i] = v.Numeros[size_t(i)];
  bloc[4] = lien.ModeAcces & 0x7F;
  for (uint16_t mot : bloc) AjouterEntier<uint16_t>(o, mot);
  AjouterEntier<uint8_t>(o, choix);
  o += TypeChaineCourte255(lien.PortUdp).EnOctets();
  AjouterEntier<uint16_t>(o, lien.ModeConnexion & 0x7F);
  o += TypeChaineCourte255(lien.PortTcp).EnOctets();
  const std::vector<uint32_t> numeros = serveurs.FTriCle->ListeNumeros();
  AjouterEntier<uint32_t>(o, uint32_t(numeros.size()));
  for (uint32_t n : numeros) {
    uint8_t r[TypeServeursIP::TailleOctets];
    serveurs.EnregistrementType(n)->EcrireOctets(r);
    Ajouter(o, r, TypeServeursIP::TailleOctets);
  }
  return o;
}

TEmplacementsParametresClient TEmplacementsParametresClient::ParDefaut()
{
  TEmplacementsParametresClient e;
  e.RepertoireProgramme = QCoreApplication::applicationDirPath();
  e.RepertoirePoste = platform::RepertoireDonneesApplication() + QStringLiteral("/KOLVANE_TEMP");
  e.SurDisqueServeur = InstanceApplicationAssignee() && GetInstanceApplication()->EstSurDisqueDistant();
  e.LireValeurClient = [](const QString& nom) {
    QString v;
    kol::LireValeurClient(nom, v);
    return v;
  };
  e.Programme = QCoreApplication::applicationFilePath();
  return e;
}

QString TEmplacementsParametresClient::FichierChargement() const
{
  return (ParametresPoste && SurDisqueServeur ? RepertoirePoste : RepertoireProgramme) + QStringLiteral("/Client.cfg");
}

QString TEmplacementsParametresClient::FichierSauvegarde() const
{
  return (ClientCfgAbsent || !SurDisqueServeur ? RepertoireProgramme : RepertoirePoste) + QStringLiteral("/Client.cfg");
}

void ChargerParametresConnexion(const TEmplacementsParametresClient& e, TypeParametresLien& lien, QString* erreur)
{
  if (erreur) erreur->clear();
  if (!g_serveurs) ReinitialiserServeursIP();
  const QString fichier = e.FichierChargement();
  const QFileInfo info(fichier);
  if (info.exists() || info.isSymLink()) {
    QFile f(fichier);
    TypeResultatLectureClientCfg r = TypeResultatLectureClientCfg::Illisible;
    // The largest file the layout allows: every record it can count would not fit in memory anyway.
    if (info.isFile() && info.size() <= (qint64(1) << 26) && f.open(QIODevice::ReadOnly))
      r = ClientCfg::Lire(f.readAll(), lien, ParametresPosteStockes, *g_serveurs);
    f.close();
    if (r == TypeResultatLectureClientCfg::Illisible) {
      SupprimerFichierOuLien(fichier);
      lien.PortUdp = TypeParametresLien::PortUdpDefaut;
      if (erreur) *erreur = Format(KolParametreClient_RS_ClientCfgIllisible_S, {fichier});
    }
  } else if (ParametresPoste) {
    lien.PortUdp = TypeParametresLien::PortUdpDefaut;
    const QString port = Valeur(e, QStringLiteral("Port UDP Envoi"));
    if (!port.isEmpty()) lien.PortUdp = port;
    LireServeursRegistre(e);
  }
  if (!(ParametresPoste && e.SurDisqueServeur) && ImporterParamConnex(e)) SauverParametresConnexion(e, lien);
}

bool SauverParametresConnexion(const TEmplacementsParametresClient& e, const TypeParametresLien& lien)
{
  if (!g_serveurs) ReinitialiserServeursIP();
  const QString fichier = e.FichierSauvegarde();
  QDir().mkpath(QFileInfo(fichier).path());
  // Written whole beside the old one, then renamed over it: an interrupted write leaves the old file.
  return platform::RemplacerFichier(fichier, ClientCfg::Ecrire(lien, ParametresPosteStockes, *g_serveurs), 0600);
}

void LireServeursRegistre(const TEmplacementsParametresClient& e)
{
  if (!g_serveurs) ReinitialiserServeursIP();
  bool trouve = false;
  for (int n = 1; n <= NombreMaxServeursRegistre; ++n) {
    const QString prefixe = QStringLiteral("Serveur %1").arg(n);
    const QString adresse = Valeur(e, prefixe + QStringLiteral(" AdresseIP"));
    if (EstVideOuBlanc(adresse)) break;
    g_serveurs->Creer(Serveur(false, 0, adresse, Valeur(e, prefixe + QStringLiteral(" PortTCP")),
                              Valeur(e, prefixe + QStringLiteral(" Desc"))));
    trouve = true;
  }
  if (!trouve) {
    const QString local = Valeur(e, QStringLiteral("Parametres Ip Local Fixe"));
    if (!EstVideOuBlanc(local))
      g_serveurs->Creer(Serveur(false, 0, local, QStringLiteral("49300"),
                                ChargerChaineRessource(KolParametreClient_RS_ServeurLocal)));
  }
  for (uint32_t etab : {1u, 2u}) {
    const QString prefixe = QStringLiteral("Serveur Etab%1").arg(etab);
    const QString adresse = Valeur(e, prefixe + QStringLiteral(" AdresseIP"));
    if (EstVideOuBlanc(adresse)) continue;
    EnregistrerServeurHorsEtablissement(
        etab, Serveur(true, etab, adresse, Valeur(e, prefixe + QStringLiteral(" PortTCP")), adresse));
  }
}

bool ImporterParamConnex(const TEmplacementsParametresClient& e)
{
  if (!g_serveurs) ReinitialiserServeursIP();
  const QString fichier = e.RepertoireProgramme + QStringLiteral("/ParamConnex.ini");
  QFile f(fichier);
  if (!QFileInfo(fichier).isFile() || !f.open(QIODevice::ReadOnly)) return false;
  bool ajoute = false;
  try {
    if (f.size() > TailleMaxParamConnex) throw Exception(QStringLiteral("ParamConnex.ini"));
    // Text in the system's ANSI code page, unless it starts with the UTF-8 byte-order mark.
    const QByteArray octets = f.readAll();
    QString texte =
        octets.startsWith("\xEF\xBB\xBF") ? QString::fromUtf8(octets.mid(3)) : platform::DecoderAnsi(octets);
    f.close();
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\r")).replace(u'\n', u'\r');
    for (const QString& ligne : texte.split(u'\r')) {
      const QStringList parties = ligne.split(u'=');
      if (parties.size() != 2 || parties[0] != QLatin1String("Serveur")) continue;
      const QStringList valeurs = parties[1].split(u':');
      if (valeurs.size() < 3)
        throw Exception(Format(KolParametreClient_RS_MauvaisFormatParamConnex_D, {int(valeurs.size())}));
      const QString& description = valeurs[0];
      const QString& adresse = valeurs[1];
      const QString& port = valeurs[2];
      if (!g_serveurs->Creer(Serveur(false, 0, adresse, port, description))) continue;
      ajoute = true;
      CreerRaccourci(Format(KolParametreClient_RS_ConnexionAuServeur_S, {description}), e.Programme, {adresse, port},
                     QString(), Format(KolParametreClient_RS_DescriptionRaccourci_S, {adresse}), QString(),
                     Raccourci::Bureau, QString());
    }
    QFile::remove(fichier);
  } catch (const Exception&) {
    // The import ends there without a word; what it added stays.
  }
  return ajoute;
}

int32_t CreerRaccourci(const QString& nom, const QString& cible, const QStringList& arguments, const QString& icone,
                       const QString& description, const QString& repertoireTravail, int32_t place,
                       const QString& sousDossier)
{
  try {
    QString dossier = DossierPlace(place);
    const QString nomFichier = Assaini(nom, true);
    if (dossier.isEmpty() || nomFichier.isEmpty()) return Raccourci::NonCree;
    if (!sousDossier.isEmpty()) dossier += u'/' + Assaini(sousDossier, true);
    const QString fichier = dossier + u'/' + nomFichier + QStringLiteral(".desktop");
    const QFileInfo info(fichier);
    if (info.exists() || info.isSymLink()) return Raccourci::DejaPresent;
    QStringList commande{ArgumentCommande(cible)};
    for (const QString& a : arguments) commande += ArgumentCommande(a);
    QString contenu = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\nName=") +
                      ValeurEntree(nomFichier) + QStringLiteral("\nComment=") + ValeurEntree(description) +
                      QStringLiteral("\nExec=") + ValeurEntree(commande.join(u' ')) + u'\n';
    if (!icone.isEmpty()) contenu += QStringLiteral("Icon=") + ValeurEntree(icone) + u'\n';
    if (!repertoireTravail.isEmpty()) contenu += QStringLiteral("Path=") + ValeurEntree(repertoireTravail) + u'\n';
    contenu += QStringLiteral("Terminal=false\n");
    QDir().mkpath(dossier);
    platform::RemplacerFichier(fichier, contenu.toUtf8(), 0700);
    return QFileInfo::exists(fichier) ? Raccourci::Cree : Raccourci::NonCree;
  } catch (const std::exception&) {
    return Raccourci::Echec;
  }
}

} // namespace kol
