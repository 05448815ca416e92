#include "net/transport/CommunicationIp.h"
#include "core/object/Exception.h"
#include "core/object/MetaInfo.h"
#include "core/object/Ressources.h"
#include "net/files/TraceSimple.h"
#include "net/transport/BufferDynamique.h"
#include "net/transport/Chiffreur.h"
#include "net/transport/VHIPAddress.h"
#include <QtEndian>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <initializer_list>
#include <thread>
#include <vector>
#include <netdb.h>

namespace kol {

KOL_RS(CommunicationIp_RS_OrdreNulNonTrouve, u"Ordre réseau (%d) non trouvé");
KOL_RS(CommunicationIp_RS_OrdreNonTrouve, u"Ordre réseau (0x%x) non trouvé");
KOL_RS(CommunicationIp_RS_TailleHorsBornes, u"Taille erronée (%d hors de [%d,%d])pour ordre %s (0x%x)");
KOL_RS(CommunicationIp_RS_ClasseOrdreInattendue, u"Classe d'ordre réseau inattendue (%s)");
KOL_RS(CommunicationIp_RS_OrdreDejaDeclare, u"Ordre réseau (0x%x) déjà déclaré");

namespace {

QByteArray TailleFixe(QByteArrayView octets, int32_t taille)
{
  chaine_courte::VerifierTaille(octets, taille);
  return QByteArray(octets.data(), taille);
}

} // namespace

// ---- records ----

TXiOrdreReseau::TXiOrdreReseau()
{
  FIndexOrdre = DeclarerIndex(true, {"OrdreID"});
}

QByteArray TypeEnvoiHostClient::EnOctets() const
{
  QByteArray o(TailleOctets, '\0');
  auto* p = reinterpret_cast<uint8_t*>(o.data());
  p[0] = uint8_t(Genre);
  Host.EcrireOctets(p + 1);
  Version.EcrireOctets(p + 33);
  return o;
}

TypeEnvoiHostClient TypeEnvoiHostClient::DepuisOctets(QByteArrayView octets)
{
  const QByteArray o = TailleFixe(octets, TailleOctets);
  const auto* p = reinterpret_cast<const uint8_t*>(o.constData());
  TypeEnvoiHostClient r;
  if (p[0] > uint8_t(TypeGenreProcess::GP_ServiceWeb)) throw TCustomFormatter::ErreurLecture();
  r.Genre = TypeGenreProcess(p[0]);
  r.Host.LireOctets(p + 1);
  r.Version.LireOctets(p + 33);
  return r;
}

QByteArray TypeEnvoiHostServeur::EnOctets() const
{
  QByteArray o(TailleOctets, '\0');
  auto* p = reinterpret_cast<uint8_t*>(o.data());
  NomFichier.EcrireOctets(p);
  Host.EcrireOctets(p + 51);
  qToLittleEndian<uint16_t>(PortTCP, p + 83);
  VersionBase.EcrireOctets(p + 85);
  qToLittleEndian<uint32_t>(IdentProfilServeur, p + 357);
  IdentifiantBase.EcrireOctets(p + 361);
  return o;
}

TypeEnvoiHostServeur TypeEnvoiHostServeur::DepuisOctets(QByteArrayView octets)
{
  const QByteArray o = TailleFixe(octets, TailleOctets);
  const auto* p = reinterpret_cast<const uint8_t*>(o.constData());
  TypeEnvoiHostServeur r;
  r.NomFichier.LireOctets(p);
  r.Host.LireOctets(p + 51);
  r.PortTCP = qFromLittleEndian<uint16_t>(p + 83);
  r.VersionBase.LireOctets(p + 85);
  r.IdentProfilServeur = qFromLittleEndian<uint32_t>(p + 357);
  r.IdentifiantBase.LireOctets(p + 361);
  return r;
}

QByteArray ConvertirHostServeur(const uint8_t* aHost, uint32_t aTaille)
{
  QByteArray o(TypeEnvoiHostServeur::TailleOctets, '\0');
  auto* d = reinterpret_cast<uint8_t*>(o.data());
  if (!aHost) return o;
  if (aTaille == 402) {
    std::memcpy(d, aHost, 402);
    return o;
  }
  // Older forms: the numbers only (108, 109) or the whole version (360, 361); 109 and 361 carry the profile.
  struct Forme {
    uint32_t Taille, Port, Version;
    bool VersionComplete;
    int32_t Profil;
  };
  static constexpr Forme formes[] = {
      {108, 84, 92, false, -1}, {109, 83, 89, false, 105}, {360, 84, 88, true, -1}, {361, 83, 85, true, 357}};
  for (const Forme& f : formes) {
    if (f.Taille != aTaille) continue;
    std::memcpy(d, aHost, 83);
    std::memcpy(d + 83, aHost + f.Port, 2);
    if (f.VersionComplete)
      std::memcpy(d + 85, aHost + f.Version, TypeNetVersion::TailleOctets);
    else
      std::memcpy(d + 85 + 256, aHost + f.Version, 16);
    if (f.Profil >= 0) std::memcpy(d + 357, aHost + f.Profil, 4);
  }
  return o;
}

QByteArray ParametreDeconnexion(TypeModeDeconnexionApplicatif aCause, double aDateHeure)
{
  QByteArray o(TailleParametreDeconnexion, '\0');
  o[0] = char(aCause);
  qToLittleEndian<double>(aDateHeure, o.data() + 8);
  return o;
}

QByteArray TypeEnvoiOrdreReseau::EnOctets() const
{
  return Entete() + Ordre;
}

QByteArray TypeEnvoiOrdreReseau::Entete() const
{
  QByteArray o(TailleEntete, '\0');
  char* p = o.data();
  p[0] = char(Version);
  qToLittleEndian<int32_t>(Infos.IdentConnexion, p + 2);
  p[6] = char(Infos.Genre);
  TypeChaineCourte128(NomClasse).EcrireOctets(reinterpret_cast<uint8_t*>(p + 7));
  qToLittleEndian<uint32_t>(AutorisationsSpeciales, p + 265);
  qToLittleEndian<uint32_t>(Interlocuteur, p + 269);
  qToLittleEndian<uint32_t>(uint32_t(Ordre.size()), p + 273);
  return o;
}

namespace {
// The class name and the order after it; false on any inconsistency.
bool LireNomEtOrdre(const uint8_t* aOctets, uint32_t aTaille, uint32_t aNom, uint32_t aEntete, QString& aNomClasse,
                    QByteArray& aOrdre, bool aSansCopie)
{
  if (!aOctets || aTaille < aEntete) return false;
  const uint32_t s = qFromLittleEndian<uint32_t>(aOctets + aEntete - 4);
  if (s > aTaille - aEntete) return false;
  TypeChaineCourte128 nom;
  nom.LireOctets(aOctets + aNom);
  if (nom.FLongueur > TypeChaineCourte128::Capacite) return false;
  aNomClasse = nom.VersChaine();
  const auto* ordre = reinterpret_cast<const char*>(aOctets + aEntete);
  aOrdre = aSansCopie ? QByteArray::fromRawData(ordre, qsizetype(s)) : QByteArray(ordre, qsizetype(s));
  return true;
}
} // namespace

bool TypeEnvoiOrdreReseau::Lire(const uint8_t* aOctets, uint32_t aTaille, TypeEnvoiOrdreReseau& aEnvoi, bool ASansCopie)
{
  TypeEnvoiOrdreReseau e;
  if (!LireNomEtOrdre(aOctets, aTaille, 7, TailleEntete, e.NomClasse, e.Ordre, ASansCopie)) return false;
  e.Version = aOctets[0];
  if (e.Version > 1 || !GenreEchangeValide(aOctets[6])) return false;
  e.Infos.IdentConnexion = qFromLittleEndian<int32_t>(aOctets + 2);
  e.Infos.Genre = TypeGenreEchange(aOctets[6]);
  e.AutorisationsSpeciales = qFromLittleEndian<uint32_t>(aOctets + 265);
  e.Interlocuteur = qFromLittleEndian<uint32_t>(aOctets + 269);
  aEnvoi = std::move(e);
  return true;
}

QByteArray TypeReponseOrdreReseau::EnOctets() const
{
  return Entete() + Ordre;
}

QByteArray TypeReponseOrdreReseau::Entete() const
{
  QByteArray o(TailleEntete, '\0');
  TypeChaineCourte128(NomClasse).EcrireOctets(reinterpret_cast<uint8_t*>(o.data()));
  qToLittleEndian<uint32_t>(uint32_t(Ordre.size()), o.data() + 258);
  return o;
}

bool TypeReponseOrdreReseau::Lire(const uint8_t* aOctets, uint32_t aTaille, TypeReponseOrdreReseau& aReponse,
                                  bool ASansCopie)
{
  TypeReponseOrdreReseau r;
  if (!LireNomEtOrdre(aOctets, aTaille, 0, TailleEntete, r.NomClasse, r.Ordre, ASansCopie)) return false;
  aReponse = std::move(r);
  return true;
}

int32_t ResoudrePort(const QString& aPort, const char* aProtocole)
{
  bool ok = false;
  const uint32_t n = aPort.trimmed().toUInt(&ok);
  if (ok) return n <= 0xFFFF ? int32_t(n) : -1;
  const QByteArray nom = aPort.trimmed().toLatin1();
  if (nom.isEmpty()) return -1;
  const servent* s = ::getservbyname(nom.constData(), aProtocole);
  return s ? int32_t(qFromBigEndian<uint16_t>(uint16_t(s->s_port))) : -1;
}

TClasse ClasseOrdreReseau(const QString& aNomClasse)
{
  if (aNomClasse.isEmpty()) return nullptr;
  TVerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> mi = Supports<IMetaInfoClasse>(TSingletonMetaInfo::GetMetaInfoParNom(aNomClasse));
  if (!mi) return nullptr;
  const TClasse classe = mi->GetClasse();
  return classe && classe->HeriteDe(TOrdreReseau::Classe()) ? classe : nullptr;
}

// ---- TCommunicationIp ----

TCommunicationIp::TCommunicationIp()
    : AdresseLocale(TIPAddress::Any().ToString()), AdresseServeur(TIPAddress::Loopback().ToString())
{
  FOrdres.reset();
  FOrdres = std::make_unique<TXiOrdreReseau>();
  AjouterOrdre(CM_DEMANDER_HOST, QStringLiteral("CM_DEMANDER_HOST"),
               TypeTraitementOrdre(this, &TCommunicationIp::ReceptionDemandeHost), 0, 0);
  AjouterOrdre(CM_ENVOYER_HOST, QStringLiteral("CM_ENVOYER_HOST"),
               TypeTraitementOrdre(this, &TCommunicationIp::ReceptionHostServeur), 10240, 33);
  AjouterOrdre(CM_DECONNEXION, QStringLiteral("CM_DECONNEXION"),
               TypeTraitementOrdre(this, &TCommunicationIp::ReceptionDeconnexion), TailleParametreDeconnexion,
               TailleParametreDeconnexion);
}

TCommunicationIp::~TCommunicationIp() = default;

void TCommunicationIp::Tracer(const QString& aFormat, std::initializer_list<TVarRec> aArgs)
{
  if (Trace) Trace->FormatterEtTracer(aFormat, aArgs);
}

void TCommunicationIp::Indenter(bool aIndenter)
{
  if (!Trace) return;
  if (aIndenter)
    Trace->Indenter();
  else
    Trace->Desindenter();
}

void TCommunicationIp::Proteger(const std::function<void()>& aNotification)
{
  try {
    aNotification();
  } catch (const Exception& e) {
    Tracer(QStringLiteral("TCommunicationIp(%x %s) : %s"),
           {uint32_t(quintptr(this)), TexteProtocoleCourant(), e.Message()});
  }
}

void TCommunicationIp::SignalerMauvaisFormat(const TypeAdresseDistant& aAdresseDistant, const QString& aMachine,
                                             const QString& aRaison)
{
  if (SurMauvaisFormatEchangeDonnees) SurMauvaisFormatEchangeDonnees(aAdresseDistant, aMachine, aRaison);
}

void TCommunicationIp::AvantTraitementOrdre(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t) {}

void TCommunicationIp::EnvoyerTrame(const TypeInfosEchange&, const uint8_t*, uint32_t) {}

bool TCommunicationIp::ReceptionHostServeur(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                            const uint8_t*, uint32_t)
{
  return true;
}

bool TCommunicationIp::ReceptionDeconnexion(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                            const uint8_t*, uint32_t)
{
  return false;
}

bool TCommunicationIp::ReceptionDemandeHost(const TypeAdresseDistant&, const TypeInfosEchange&, uint32_t,
                                            const uint8_t*, uint32_t)
{
  return true;
}

bool TCommunicationIp::ActiverCommunication()
{
  Actif = true;
  Tracer(QStringLiteral("TCommunicationIp(%x %s).ActiverCommunication () !"),
         {uint32_t(quintptr(this)), TexteProtocoleCourant()});
  return true;
}

bool TCommunicationIp::DesactiverCommunication(uint8_t aMode)
{
  if (aMode != 0) {
    TypeInfosEchange infos;
    InfosServeur(infos);
    EnvoyerDeconnexion(infos, TypeModeDeconnexionApplicatif(aMode), 0);
  }
  Actif = false;
  Tracer(QStringLiteral("TCommunicationIp(%x %s).DesactiverCommunication () !"),
         {uint32_t(quintptr(this)), TexteProtocoleCourant()});
  return true;
}

void TCommunicationIp::InfosServeur(TypeInfosEchange& aInfos)
{
  aInfos = TypeInfosEchange{};
}

void TCommunicationIp::AjouterOrdre(uint32_t aOrdreId, const QString& aNom, const TypeTraitementOrdre& aTraitement,
                                    uint32_t aTailleMax, uint32_t aTailleMin)
{
  TypeOrdreReseau existant;
  if (ChercherOrdre(aOrdreId, existant)) throw EListError(Format(CommunicationIp_RS_OrdreDejaDeclare, {aOrdreId}));
  TypeOrdreReseau o;
  o.OrdreID = aOrdreId;
  o.Nom = aNom;
  o.TailleMin = std::min(aTailleMin, TailleMaxTrame);
  o.TailleMax = std::min(aTailleMax, TailleMaxTrame);
  o.TraitementOrdre = aTraitement;
  FOrdres->Creer(o);
}

bool TCommunicationIp::ChercherOrdre(uint32_t aOrdreId, TypeOrdreReseau& aOrdre) const
{
  TypeOrdreReseau clef;
  clef.OrdreID = aOrdreId;
  const uint32_t n = FOrdres->FIndexOrdre->Chercher(clef);
  if (n == 0) return false;
  return FOrdres->LireArticle(n, aOrdre);
}

QString TCommunicationIp::NomOrdre(uint32_t aOrdreId) const
{
  TypeOrdreReseau o;
  if (ChercherOrdre(aOrdreId, o)) return o.Nom;
  return QString::number(aOrdreId, 16); // lower case here, unlike Format's "%x"
}

bool TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& aInfos, uint32_t aOrdreId, uint8_t aVersion,
                                    const void* aParametre, uint32_t aTaille)
{
  Tracer(QStringLiteral("TCommunicationIp(%x, %s/#%d).EnvoyerOrdre (Ordre : %s)"),
         {uint32_t(quintptr(this)), TexteProtocoleCourant(), aInfos.IdentConnexion, NomOrdre(aOrdreId)});
  if (aTaille > TailleMaxTrame) return false;
  QByteArray enregistrement;
  try {
    enregistrement = ConstruireEnregistrementOrdre(aInfos, aOrdreId, aVersion, aParametre, aTaille);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return EnvoyerEnregistrementOrdre(aInfos, enregistrement);
}

bool TCommunicationIp::EnvoyerEnregistrementOrdre(const TypeInfosEchange& aInfos, const QByteArray& aEnregistrement)
{
  QByteArray trame;
  if (!ConstruireTrame(aEnregistrement.constData(), uint32_t(aEnregistrement.size()), trame)) return false;
  EnvoyerTrame(aInfos, reinterpret_cast<const uint8_t*>(trame.constData()), uint32_t(trame.size()));
  return true;
}

bool TCommunicationIp::EnvoyerOrdreEnDeuxParties(const TypeInfosEchange& aInfos, uint32_t aOrdreId,
                                                 const QByteArray& aEntete, const QByteArray& aCorps)
{
  Tracer(QStringLiteral("TCommunicationIp(%x, %s/#%d).EnvoyerOrdre (Ordre : %s)"),
         {uint32_t(quintptr(this)), TexteProtocoleCourant(), aInfos.IdentConnexion, NomOrdre(aOrdreId)});
  const qsizetype taille = aEntete.size() + aCorps.size();
  if (taille > qsizetype(TailleMaxTrame)) return false;
  // The frame of EnvoyerOrdre's record over Entete + Corps, compressed from its three chunks as they lie.
  char entete[TailleEnteteOrdre];
  EcrireEnteteOrdre(entete, aInfos, aOrdreId, 1, uint32_t(taille));
  QByteArray trame;
  if (!ConstruireTrameMorceaux({QByteArrayView(entete, TailleEnteteOrdre), aEntete, aCorps}, trame)) return false;
  EnvoyerTrame(aInfos, reinterpret_cast<const uint8_t*>(trame.constData()), uint32_t(trame.size()));
  return true;
}

bool TCommunicationIp::EnvoyerOrdreReseau(const TypeInfosEchange& aInfos, const TypeEnvoiOrdreReseau& aEnvoi)
{
  Tracer(QStringLiteral("TCommunicationIp(%x, %s/#%d).EnvoyerOrdreReseau (OrdreReseau : %s)"),
         {uint32_t(quintptr(this)), TexteProtocoleCourant(), aInfos.IdentConnexion, aEnvoi.NomClasse});
  return EnvoyerOrdreEnDeuxParties(aInfos, CM_ENVOYER_OrdreReseau, aEnvoi.Entete(), aEnvoi.Ordre);
}

bool TCommunicationIp::RepondreOrdreReseau(const TypeInfosEchange& aInfos, const TypeReponseOrdreReseau& aReponse)
{
  Tracer(QStringLiteral("TCommunicationIp(%x, %s/#%d).RepondreOrdreReseau (OrdreReseau : %s)"),
         {uint32_t(quintptr(this)), TexteProtocoleCourant(), aInfos.IdentConnexion, aReponse.NomClasse});
  return EnvoyerOrdreEnDeuxParties(aInfos, CM_REPONDRE_OrdreReseau, aReponse.Entete(), aReponse.Ordre);
}

void TCommunicationIp::DemanderHost(const TypeInfosEchange& aInfos)
{
  EnvoyerOrdre(aInfos, CM_DEMANDER_HOST);
}

void TCommunicationIp::EnvoyerHost(const TypeInfosEchange& aInfos, const TypeEnvoiHostClient& aHost)
{
  const QByteArray o = aHost.EnOctets();
  EnvoyerOrdre(aInfos, CM_ENVOYER_HOST, 1, o.constData(), uint32_t(o.size()));
}

void TCommunicationIp::EnvoyerHostClient(const TypeInfosEchange& aInfos)
{
  TypeEnvoiHostClient host;
  if (RemplirHostClient) RemplirHostClient(this, aInfos.IdentConnexion, host);
  EnvoyerHost(aInfos, host);
}

void TCommunicationIp::EnvoyerDeconnexion(const TypeInfosEchange& aInfos, TypeModeDeconnexionApplicatif aCause,
                                          double aDateHeure)
{
  const QByteArray o = ParametreDeconnexion(aCause, aDateHeure);
  EnvoyerOrdre(aInfos, CM_DECONNEXION, 1, o.constData(), uint32_t(o.size()));
  // Leaves the peer time to read the cause before the link goes down.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

bool TCommunicationIp::TraiterOrdreReseau(const TypeAdresseDistant& aAdresseDistant, const QString& aMachine,
                                          uint32_t aTaille, const uint8_t* aParametre, uint32_t aOrdreId,
                                          const TypeInfosEchange& aInfos)
{
  AvantTraitementOrdre(aAdresseDistant, aInfos, aOrdreId);
  if (aOrdreId == 0) {
    if (aTaille != 0)
      SignalerMauvaisFormat(aAdresseDistant, aMachine, Format(CommunicationIp_RS_OrdreNulNonTrouve, {0}));
    return true;
  }
  TypeOrdreReseau ordre;
  if (!ChercherOrdre(aOrdreId, ordre)) {
    SignalerMauvaisFormat(aAdresseDistant, aMachine, Format(CommunicationIp_RS_OrdreNonTrouve, {aOrdreId}));
    return true;
  }
  // Every frame passes here: the trace's arguments are made only for a trace.
  if (Trace)
    Tracer(QStringLiteral("TCommunicationIp(%x, %s/#%d).TraiterOrdreReseau (Ordre : %s(%x)) !"),
           {uint32_t(quintptr(this)), TexteProtocoleCourant(), aInfos.IdentConnexion, ordre.Nom, aOrdreId});
  if (aTaille < ordre.TailleMin || aTaille > ordre.TailleMax) {
    SignalerMauvaisFormat(
        aAdresseDistant, aMachine,
        Format(CommunicationIp_RS_TailleHorsBornes, {aTaille, ordre.TailleMin, ordre.TailleMax, ordre.Nom, aOrdreId}));
    return true;
  }
  if (!ordre.TraitementOrdre) return false;
  try {
    return ordre.TraitementOrdre(aAdresseDistant, aInfos, aOrdreId, aParametre, aTaille);
  } catch (const Exception&) {
    return false;
  }
}

bool TCommunicationIp::DelivrerOrdreReseau(const TypeAdresseDistant& aAdresseDistant, const uint8_t* aParametre,
                                           uint32_t aTaille)
{
  // The order is handed on by address: no copy of it is needed here.
  TypeEnvoiOrdreReseau envoi;
  if (!TypeEnvoiOrdreReseau::Lire(aParametre, aTaille, envoi, true)) return true;
  if (!ClasseOrdreReseau(envoi.NomClasse)) {
    SignalerMauvaisFormat(aAdresseDistant, QString(),
                          Format(CommunicationIp_RS_ClasseOrdreInattendue, {envoi.NomClasse}));
    return true;
  }
  if (SurOrdreReseau)
    SurOrdreReseau(this, aAdresseDistant, uint32_t(envoi.Ordre.size()),
                   reinterpret_cast<const uint8_t*>(envoi.Ordre.constData()), envoi.Interlocuteur,
                   envoi.AutorisationsSpeciales, envoi.NomClasse, envoi.Infos);
  return true;
}

bool TCommunicationIp::DelivrerReponseOrdreReseau(const TypeAdresseDistant& aAdresseDistant,
                                                  const TypeInfosEchange& aInfos, const uint8_t* aParametre,
                                                  uint32_t aTaille)
{
  TypeReponseOrdreReseau reponse;
  if (!TypeReponseOrdreReseau::Lire(aParametre, aTaille, reponse, true)) return true;
  if (!ClasseOrdreReseau(reponse.NomClasse)) {
    SignalerMauvaisFormat(aAdresseDistant, QString(),
                          Format(CommunicationIp_RS_ClasseOrdreInattendue, {reponse.NomClasse}));
    return true;
  }
  if (SurReponseOrdreReseau)
    SurReponseOrdreReseau(aInfos, reponse.NomClasse, uint32_t(reponse.Ordre.size()),
                          reinterpret_cast<const uint8_t*>(reponse.Ordre.constData()));
  return true;
}

bool TCommunicationIp::Activer(bool aForcer)
{
  if (Actif) return false;
  const uint32_t moi = uint32_t(quintptr(this));
  Tracer(QStringLiteral("TCommunicationIp(%x %s).Activer () --->"), {moi, TexteProtocoleCourant()});
  Indenter(true);
  if (aForcer || !SurRequeteActivation || SurRequeteActivation(this)) {
    Actif = ActiverCommunication();
    if (Actif && SurActivation) SurActivation(this);
  }
  Indenter(false);
  Tracer(QStringLiteral("TCommunicationIp(%x %s).Activer () <---"), {moi, TexteProtocoleCourant()});
  return Actif;
}

bool TCommunicationIp::Desactiver(uint8_t aMode, bool aForcer)
{
  if (!Actif) return false;
  const uint32_t moi = uint32_t(quintptr(this));
  Tracer(QStringLiteral("TCommunicationIp(%x %s).Desactiver () --->"), {moi, TexteProtocoleCourant()});
  if (aForcer || !SurRequeteDesactivation || SurRequeteDesactivation(this)) {
    Actif = !DesactiverCommunication(aMode);
    if (!Actif && SurDesactivation) SurDesactivation(this);
  }
  Tracer(QStringLiteral("TCommunicationIp(%x %s).Desactiver () <---"), {moi, TexteProtocoleCourant()});
  return !Actif;
}

bool TCommunicationIp::AccepterConnexion(const TypeAdresseDistant& aAdresseDistant)
{
  return !SurRequeteConnexion || SurRequeteConnexion(this, aAdresseDistant);
}

void TCommunicationIp::SignalerDeconnexion(int32_t aIdentConnexion, int32_t aIdentConnexionServeur)
{
  if (SurDeconnexion) SurDeconnexion(aIdentConnexion, aIdentConnexionServeur);
}

bool TCommunicationIp::SignalerHostServeur(int32_t aIdentConnexion, const TypeAdresseDistant&,
                                           const TypeEnvoiHostServeur& aHost)
{
  return !SurReceptionHostServeur || SurReceptionHostServeur(this, aIdentConnexion, aHost);
}

} // namespace kol
