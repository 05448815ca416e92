#include "net/transport/TraceRoute.h"
#include "core/object/Ressources.h"
#include "core/object/Exception.h"
#include "core/object/Sources.h"
#include "core/object/Format.h"
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <linux/errqueue.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kol {

KOL_RS(TraceRoute_RS_SocketIcmp_SS, u"Impossible d'ouvrir un socket ICMP : %s (socket brut : %s).");
KOL_RS(TraceRoute_RS_ResolutionImpossible_S, u"Résolution de %s impossible");
KOL_RS(TraceRoute_RS_ErreurIp_D, u"Erreur IP %d.");
KOL_RS(TraceRoute_RS_TamponTropPetit, u"Mémoire tampon trop petite.");
KOL_RS(TraceRoute_RS_ReseauInaccessible, u"Réseau de destination inaccessible.");
KOL_RS(TraceRoute_RS_HoteInaccessible, u"Hôte de destination inaccessible.");
KOL_RS(TraceRoute_RS_ProtocoleInaccessible, u"Protocole de destination inaccessible.");
KOL_RS(TraceRoute_RS_PortInaccessible, u"Port de destination inaccessible.");
KOL_RS(TraceRoute_RS_RessourcesInsuffisantes, u"Ressources insuffisantes.");
KOL_RS(TraceRoute_RS_OptionIncorrecte, u"Option incorrecte.");
KOL_RS(TraceRoute_RS_ErreurMaterielle, u"Erreur matérielle.");
KOL_RS(TraceRoute_RS_PaquetTropGrand, u"Paquet trop grand.");
KOL_RS(TraceRoute_RS_DelaiDepasse, u"Délai d'attente de la demande dépassé.");
KOL_RS(TraceRoute_RS_DemandeIncorrecte, u"Demande incorrecte.");
KOL_RS(TraceRoute_RS_ItineraireIncorrect, u"Itinéraire incorrect.");
KOL_RS(TraceRoute_RS_TtlExpireTransit, u"Durée de vie (TTL) expirée pendant le transit.");
KOL_RS(TraceRoute_RS_TtlExpireReassemblage, u"Durée de vie (TTL) expirée pendant le réassemblage.");
KOL_RS(TraceRoute_RS_ProblemeParametre, u"Problème de paramètre.");
KOL_RS(TraceRoute_RS_EpuisementSource, u"Épuisement de la source.");
KOL_RS(TraceRoute_RS_OptionTropGrande, u"Option trop grande.");
KOL_RS(TraceRoute_RS_DestinationIncorrecte, u"Destination incorrecte.");
KOL_RS(TraceRoute_RS_EchecGeneral, u"Échec général.");

namespace {

// One datagram with its sender and its control messages.
struct TMessageRecu {
  explicit TMessageRecu(std::vector<uint8_t>& tampon) : Iov{tampon.data(), tampon.size()}
  {
    M.msg_name = &De;
    M.msg_namelen = sizeof De;
    M.msg_iov = &Iov;
    M.msg_iovlen = 1;
    M.msg_control = Controle;
    M.msg_controllen = sizeof Controle;
  }
  TMessageRecu(const TMessageRecu&) = delete;
  ssize_t Lire(int h, int drapeaux) { return ::recvmsg(h, &M, drapeaux); }
  sockaddr_in De{};
  iovec Iov;
  msghdr M{};
  char Controle[512];
};

constexpr uint8_t IcmpEchoReponse = 0;
constexpr uint8_t IcmpInaccessible = 3;
constexpr uint8_t IcmpEpuisementSource = 4;
constexpr uint8_t IcmpEchoDemande = 8;
constexpr uint8_t IcmpTempsDepasse = 11;
constexpr uint8_t IcmpProblemeParametre = 12;
constexpr int32_t TailleMaxDonnees = 65500;

uint16_t SommeControle(const uint8_t* p, size_t n)
{
  uint32_t s = 0;
  for (size_t i = 0; i + 1 < n; i += 2) s += uint32_t(p[i]) << 8 | p[i + 1];
  if (n & 1) s += uint32_t(p[n - 1]) << 8;
  while (s >> 16) s = (s & 0xFFFF) + (s >> 16);
  return uint16_t(~s);
}

uint16_t Lire16(const uint8_t* p)
{
  return uint16_t(p[0] << 8 | p[1]);
}

// The reply status of an ICMP error message.
uint32_t StatutDErreur(uint8_t type, uint8_t code)
{
  switch (type) {
  case IcmpTempsDepasse: return code == 1 ? StatutIcmp::TtlExpireReassemblage : StatutIcmp::TtlExpireTransit;
  case IcmpInaccessible:
    switch (code) {
    case 0: return StatutIcmp::ReseauInaccessible;
    case 2: return StatutIcmp::ProtocoleInaccessible;
    case 3: return StatutIcmp::PortInaccessible;
    case 4: return StatutIcmp::PaquetTropGrand;
    case 5: return StatutIcmp::ItineraireIncorrect;
    default: return StatutIcmp::HoteInaccessible;
    }
  case IcmpProblemeParametre: return StatutIcmp::ProblemeParametre;
  case IcmpEpuisementSource: return StatutIcmp::EpuisementSource;
  default: return StatutIcmp::EchecGeneral;
  }
}

// The status of an echo that could not be sent.
uint32_t StatutDEnvoi(int erreur)
{
  switch (erreur) {
  case ENETUNREACH: return StatutIcmp::ReseauInaccessible;
  case EHOSTUNREACH: return StatutIcmp::HoteInaccessible;
  case EMSGSIZE: return StatutIcmp::PaquetTropGrand;
  case ENOBUFS:
  case ENOMEM: return StatutIcmp::RessourcesInsuffisantes;
  default: return StatutIcmp::EchecGeneral;
  }
}

bool EstErreurIcmp(uint8_t type)
{
  return type == IcmpTempsDepasse || type == IcmpInaccessible || type == IcmpProblemeParametre ||
         type == IcmpEpuisementSource;
}

TIPAddress AdresseDe(const uint8_t* p)
{
  return TIPAddress(uint32_t(p[0]) | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24);
}

} // namespace

TIcmp::TIcmp(const QString& destinataire, int32_t timeout, int32_t nbRepetitions)
    : FTimeout(timeout), FDestinataire(destinataire), FNbRepetitions(nbRepetitions)
{}

TIcmp::~TIcmp()
{
  if (FThread.joinable()) {
    FArretDemande = true;
    FThread.join();
  }
  Fermer();
}

void TIcmp::SetNbOctetsAEnvoyer(int32_t n)
{
  FNbOctetsAEnvoyer = qBound(0, n, TailleMaxDonnees);
}

void TIcmp::Lancer(std::shared_ptr<ITraiteurResultatIcmp> aTraiteur)
{
  FTraiteur = std::move(aTraiteur);
  if (FLibererEnFin) {
    // Detached at once: the worker deletes the object, so nothing may touch it here afterwards.
    std::thread([this] {
      Execute();
      delete this;
    }).detach();
  } else {
    FThread = std::thread([this] { Execute(); });
  }
}

void TIcmp::Attendre()
{
  if (FThread.joinable()) FThread.join();
}

QString TIcmp::MessageErreurFatale() const
{
  return FMessageErreurFatale;
}

void TIcmp::Execute()
{
  bool brut = false;
  const int h = OuvrirSocketIcmp(brut, FMessageErreurOuverture);
  FBrut = brut;
  FHandle = h;
  try {
    FIdentifiant = uint16_t(Aleatoire32());
    if (FTraiteur) FTraiteur->Debut();
    Traiter();
    if (FTraiteur) FTraiteur->Fin();
  } catch (const Exception& e) {
    FMessageErreurFatale = e.Message();
  } catch (const std::exception& e) {
    FMessageErreurFatale = QString::fromLocal8Bit(e.what());
  }
  Fermer();
}

void TIcmp::Fermer()
{
  const int h = FHandle.exchange(-1);
  if (h >= 0) ::close(h);
}

int TIcmp::OuvrirSocketIcmp(bool& brut, QString& raison)
{
  raison.clear();
  brut = true;
  int h = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (h >= 0) return h;
  const int erreurBrut = errno;
  // Without the right to raw sockets, the kernel's unprivileged echo sockets, when the system allows them.
  brut = false;
  h = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
  if (h >= 0) {
    const int un = 1;
    ::setsockopt(h, IPPROTO_IP, IP_RECVERR, &un, sizeof un);
    ::setsockopt(h, IPPROTO_IP, IP_RECVTTL, &un, sizeof un);
    return h;
  }
  raison = Format(TraceRoute_RS_SocketIcmp_SS,
                  {QString::fromLocal8Bit(std::strerror(errno)), QString::fromLocal8Bit(std::strerror(erreurBrut))});
  return -1;
}

bool TIcmp::ResoudreNom(const QString& nom, TIPAddress& adresse)
{
  addrinfo indications{};
  indications.ai_family = AF_INET;
  addrinfo* liste = nullptr;
  if (::getaddrinfo(nom.toUtf8().constData(), nullptr, &indications, &liste) != 0 || !liste) return false;
  bool trouve = false;
  for (addrinfo* a = liste; a && !trouve; a = a->ai_next)
    if (a->ai_family == AF_INET && a->ai_addrlen >= sizeof(sockaddr_in)) {
      const auto* sin = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
      adresse = AdresseDe(reinterpret_cast<const uint8_t*>(&sin->sin_addr.s_addr));
      trouve = true;
    }
  ::freeaddrinfo(liste);
  return trouve;
}

bool TIcmp::ResoudreDestinataire()
{
  if (FAdresseDestinataire) return true;
  IPtr<IErreur> erreur;
  QString texte;
  if (TIPAddress::TryParse(FDestinataire, texte, erreur)) {
    FAdresseDestinataire = TIPAddress::Parse(texte);
    return true;
  }
  TIPAddress a;
  if (!ResoudreNom(FDestinataire, a)) return false;
  FAdresseDestinataire = a;
  return true;
}

int32_t TIcmp::EnvoyerEcho(int32_t delai)
{
  if (!ResoudreDestinataire()) throw Exception(Format(TraceRoute_RS_ResolutionImpossible_S, {FDestinataire}));
  FBufferRequete.resize(FNbOctetsAEnvoyer);
  if (FNbOctetsAEnvoyer > 0) OctetsAleatoires(FBufferRequete.data(), size_t(FNbOctetsAEnvoyer));
  FReponse = TReponseEcho{};
  try {
    return Echanger(delai);
  } catch (...) {
    return 0;
  }
}

QByteArray TIcmp::PaquetEcho(uint16_t sequence) const
{
  QByteArray paquet(8, '\0');
  paquet[0] = char(IcmpEchoDemande);
  paquet[4] = char(FIdentifiant >> 8);
  paquet[5] = char(FIdentifiant & 0xFF);
  paquet[6] = char(sequence >> 8);
  paquet[7] = char(sequence & 0xFF);
  paquet += FBufferRequete;
  const uint16_t somme = SommeControle(reinterpret_cast<const uint8_t*>(paquet.constData()), size_t(paquet.size()));
  paquet[2] = char(somme >> 8);
  paquet[3] = char(somme & 0xFF);
  return paquet;
}

void TIcmp::AppliquerOptions(int h) const
{
  const int ttl = FOptions.Ttl;
  ::setsockopt(h, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
  const int tos = FOptions.Tos;
  ::setsockopt(h, IPPROTO_IP, IP_TOS, &tos, sizeof tos);
  const int pmtu = (FOptions.Flags & 2) ? IP_PMTUDISC_DO : IP_PMTUDISC_WANT;
  ::setsockopt(h, IPPROTO_IP, IP_MTU_DISCOVER, &pmtu, sizeof pmtu);
}

// The kernel's echo sockets number the echo themselves: only the sequence tells our replies apart.
bool TIcmp::EstNotreEcho(const uint8_t* icmp, uint16_t sequence) const
{
  return Lire16(icmp + 6) == sequence && (!FBrut || Lire16(icmp + 4) == FIdentifiant);
}

// An ICMP error about our echo comes through the socket's error queue, with the request it quotes.
bool TIcmp::LireFileDErreurs(int h, std::vector<uint8_t>& tampon, uint16_t sequence, int32_t ecoule)
{
  TMessageRecu recu(tampon);
  const ssize_t n = recu.Lire(h, MSG_ERRQUEUE | MSG_DONTWAIT);
  if (n < 8 || !EstNotreEcho(tampon.data(), sequence)) return false;
  for (cmsghdr* c = CMSG_FIRSTHDR(&recu.M); c; c = CMSG_NXTHDR(&recu.M, c)) {
    if (c->cmsg_level != IPPROTO_IP || c->cmsg_type != IP_RECVERR) continue;
    const auto* ee = reinterpret_cast<const sock_extended_err*>(CMSG_DATA(c));
    if (ee->ee_origin != SO_EE_ORIGIN_ICMP) continue;
    const auto* auteur = reinterpret_cast<const sockaddr_in*>(SO_EE_OFFENDER(ee));
    FReponse.Adresse = AdresseDe(reinterpret_cast<const uint8_t*>(&auteur->sin_addr.s_addr));
    FReponse.Statut = StatutDErreur(ee->ee_type, ee->ee_code);
    FReponse.DureeAllerRetour = uint32_t(ecoule);
    return true;
  }
  return false;
}

// A datagram read: our echo reply, or (raw socket) an ICMP error that quotes our request.
bool TIcmp::LireReponse(int h, std::vector<uint8_t>& tampon, uint16_t sequence, int32_t ecoule)
{
  TMessageRecu recu(tampon);
  const ssize_t lu = recu.Lire(h, MSG_DONTWAIT);
  if (lu <= 0) return false;
  const uint8_t* d = tampon.data();
  size_t n = size_t(lu);
  uint8_t ttlReponse = 0;
  if (FBrut) {
    // A raw socket hands the IP header too.
    if (n < 20) return false;
    const size_t entete = size_t(d[0] & 0x0F) * 4;
    if (entete < 20 || n < entete + 8) return false;
    ttlReponse = d[8];
    d += entete;
    n -= entete;
  } else {
    for (cmsghdr* c = CMSG_FIRSTHDR(&recu.M); c; c = CMSG_NXTHDR(&recu.M, c))
      if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TTL) {
        int v = 0;
        std::memcpy(&v, CMSG_DATA(c), sizeof v);
        ttlReponse = uint8_t(v);
      }
    if (n < 8) return false;
  }
  const TIPAddress source = AdresseDe(reinterpret_cast<const uint8_t*>(&recu.De.sin_addr.s_addr));
  if (d[0] == IcmpEchoReponse && EstNotreEcho(d, sequence)) {
    FReponse.Adresse = source;
    FReponse.Statut = StatutIcmp::Succes;
    FReponse.DureeAllerRetour = uint32_t(ecoule);
    FReponse.Donnees = QByteArray(reinterpret_cast<const char*>(d + 8), qsizetype(n - 8));
    FReponse.TailleDonnees = uint16_t(FReponse.Donnees.size());
    FReponse.Options.Ttl = ttlReponse;
    return true;
  }
  if (FBrut && EstErreurIcmp(d[0]) && n >= 8 + 20) {
    // The error quotes the IP header of our request and its first 8 bytes.
    const uint8_t* cite = d + 8;
    const size_t enteteCite = size_t(cite[0] & 0x0F) * 4;
    if (enteteCite < 20 || n < 8 + enteteCite + 8 || cite[9] != IPPROTO_ICMP) return false;
    if (AdresseDe(cite + 16).GetAddressBytes() != FAdresseDestinataire->GetAddressBytes()) return false;
    const uint8_t* requete = cite + enteteCite;
    if (requete[0] != IcmpEchoDemande || !EstNotreEcho(requete, sequence)) return false;
    FReponse.Adresse = source;
    FReponse.Statut = StatutDErreur(d[0], d[1]);
    FReponse.DureeAllerRetour = uint32_t(ecoule);
    FReponse.Options.Ttl = ttlReponse;
    return true;
  }
  return false;
}

// One echo and its answer, read until the time limit: the echo reply, or an ICMP error that quotes our request.
int32_t TIcmp::Echanger(int32_t delai)
{
  const int h = FHandle;
  if (h < 0) {
    // No socket: the failure is the reply's status, so the caller ends the trace.
    FReponse.Statut = StatutIcmp::EchecGeneral;
    return 1;
  }
  const uint16_t sequence = ++FSequence;
  const QByteArray paquet = PaquetEcho(sequence);
  AppliquerOptions(h);

  sockaddr_in dest{};
  dest.sin_family = AF_INET;
  const uint32_t a = FAdresseDestinataire->GetAddressBytes();
  std::memcpy(&dest.sin_addr.s_addr, &a, 4); // both hold the bytes in network order
  const auto debut = std::chrono::steady_clock::now();
  if (::sendto(h, paquet.constData(), size_t(paquet.size()), 0, reinterpret_cast<const sockaddr*>(&dest), sizeof dest) <
      0) {
    FReponse.Statut = StatutDEnvoi(errno);
    return 1;
  }

  auto ecoule = [&] {
    return int32_t(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - debut).count());
  };
  std::vector<uint8_t> tampon(65536);
  for (;;) {
    const int32_t reste = delai - ecoule();
    if (reste <= 0) return 0;
    pollfd p{h, POLLIN, 0};
    const int r = ::poll(&p, 1, reste);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return 0;

    if (!FBrut && (p.revents & POLLERR)) {
      if (LireFileDErreurs(h, tampon, sequence, ecoule())) return 1;
      continue;
    }
    if (p.revents & (POLLHUP | POLLNVAL)) return 0;
    if (p.revents & POLLERR) {
      // A pending socket error would wake every poll at once: taken off.
      int e = 0;
      socklen_t l = sizeof e;
      ::getsockopt(h, SOL_SOCKET, SO_ERROR, &e, &l);
    }
    if ((p.revents & POLLIN) && LireReponse(h, tampon, sequence, ecoule())) return 1;
  }
}

QString TIcmp::MessageDErreur(uint32_t aCodeErreur)
{
  switch (aCodeErreur) {
  case StatutIcmp::Succes: return QString();
  case StatutIcmp::TamponTropPetit: return ChargerChaineRessource(TraceRoute_RS_TamponTropPetit);
  case StatutIcmp::ReseauInaccessible: return ChargerChaineRessource(TraceRoute_RS_ReseauInaccessible);
  case StatutIcmp::HoteInaccessible: return ChargerChaineRessource(TraceRoute_RS_HoteInaccessible);
  case StatutIcmp::ProtocoleInaccessible: return ChargerChaineRessource(TraceRoute_RS_ProtocoleInaccessible);
  case StatutIcmp::PortInaccessible: return ChargerChaineRessource(TraceRoute_RS_PortInaccessible);
  case StatutIcmp::RessourcesInsuffisantes: return ChargerChaineRessource(TraceRoute_RS_RessourcesInsuffisantes);
  case StatutIcmp::OptionIncorrecte: return ChargerChaineRessource(TraceRoute_RS_OptionIncorrecte);
  case StatutIcmp::ErreurMaterielle: return ChargerChaineRessource(TraceRoute_RS_ErreurMaterielle);
  case StatutIcmp::PaquetTropGrand: return ChargerChaineRessource(TraceRoute_RS_PaquetTropGrand);
  case StatutIcmp::DelaiDepasse: return ChargerChaineRessource(TraceRoute_RS_DelaiDepasse);
  case StatutIcmp::DemandeIncorrecte: return ChargerChaineRessource(TraceRoute_RS_DemandeIncorrecte);
  case StatutIcmp::ItineraireIncorrect: return ChargerChaineRessource(TraceRoute_RS_ItineraireIncorrect);
  case StatutIcmp::TtlExpireTransit: return ChargerChaineRessource(TraceRoute_RS_TtlExpireTransit);
  case StatutIcmp::TtlExpireReassemblage: return ChargerChaineRessource(TraceRoute_RS_TtlExpireReassemblage);
  case StatutIcmp::ProblemeParametre: return ChargerChaineRessource(TraceRoute_RS_ProblemeParametre);
  case StatutIcmp::EpuisementSource: return ChargerChaineRessource(TraceRoute_RS_EpuisementSource);
  case StatutIcmp::OptionTropGrande: return ChargerChaineRessource(TraceRoute_RS_OptionTropGrande);
  case StatutIcmp::DestinationIncorrecte: return ChargerChaineRessource(TraceRoute_RS_DestinationIncorrecte);
  case StatutIcmp::EchecGeneral: return ChargerChaineRessource(TraceRoute_RS_EchecGeneral);
  default: return Format(TraceRoute_RS_ErreurIp_D, {int64_t(aCodeErreur)});
  }
}

// TTraceRoute

void TTraceRoute::Traiter()
{
  const int32_t ttlMax = Ttl();
  auto continuer = [this] { return !Terminated() && (!FTraiteur || FTraiteur->Continuer()); };
  bool fini = false;
  for (int32_t t = 1; t <= ttlMax && !fini && continuer(); ++t) {
    SetTtl(uint8_t(t));
    for (int32_t i = 1; i <= FNbRepetitions && continuer(); ++i) {
      const int32_t n = EnvoyerEcho(FTimeout);
      if (n == 0) {
        if (FTraiteur) FTraiteur->Resultat(t, i, nullptr);
        continue;
      }
      if (FTraiteur) FTraiteur->Resultat(t, i, &FReponse);
      // The destination answered, or an error that no further hop can mend: this time-to-live is the last.
      if (FReponse.Statut != StatutIcmp::DelaiDepasse && FReponse.Statut != StatutIcmp::TtlExpireTransit) fini = true;
    }
  }
}

} // namespace kol
