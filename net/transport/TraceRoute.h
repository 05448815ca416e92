#pragma once
// ICMP echo on a worker thread, and the trace route that sends echoes with a growing time-to-live. The handler is
// called on the worker thread: it hands the results to the interface thread itself.
#include "core/object/Objet.h"
#include "net/transport/VHIPAddress.h"
#include <QByteArray>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace kol {

// Status of an echo reply, the system's IP status codes.
namespace StatutIcmp {
constexpr uint32_t Succes = 0;
constexpr uint32_t TamponTropPetit = 11001;
constexpr uint32_t ReseauInaccessible = 11002;
constexpr uint32_t HoteInaccessible = 11003;
constexpr uint32_t ProtocoleInaccessible = 11004;
constexpr uint32_t PortInaccessible = 11005;
constexpr uint32_t RessourcesInsuffisantes = 11006;
constexpr uint32_t OptionIncorrecte = 11007;
constexpr uint32_t ErreurMaterielle = 11008;
constexpr uint32_t PaquetTropGrand = 11009;
constexpr uint32_t DelaiDepasse = 11010;
constexpr uint32_t DemandeIncorrecte = 11011;
constexpr uint32_t ItineraireIncorrect = 11012;
constexpr uint32_t TtlExpireTransit = 11013;
constexpr uint32_t TtlExpireReassemblage = 11014;
constexpr uint32_t ProblemeParametre = 11015;
constexpr uint32_t EpuisementSource = 11016;
constexpr uint32_t OptionTropGrande = 11017;
constexpr uint32_t DestinationIncorrecte = 11018;
constexpr uint32_t EchecGeneral = 11050;
} // namespace StatutIcmp

// IP option information of an echo.
struct TOptionsIp {
  uint8_t Ttl = 30;
  uint8_t Tos = 0;
  uint8_t Flags = 0; // 2: do not fragment
  uint8_t TailleOptions = 0;
  QByteArray Options;
};

struct TReponseEcho {
  TIPAddress Adresse; // who answered: the destination, or a router on the way
  uint32_t Statut = StatutIcmp::Succes;
  uint32_t DureeAllerRetour = 0; // ms
  uint16_t TailleDonnees = 0;
  QByteArray Donnees;
  TOptionsIp Options; // of the reply (its time-to-live when known)
};

// Receiver of the results, called on the worker thread.
class ITraiteurResultatIcmp {
public:
  virtual ~ITraiteurResultatIcmp() = default;
  // No reply: nullptr (the echo timed out or could not be sent).
  virtual void Resultat(int32_t ttl, int32_t essai, const TReponseEcho* reponse) = 0;
  virtual void Debut() = 0;
  virtual void Fin() = 0;
  virtual bool Continuer() = 0;
};

class TIcmp : public TObject {
  KOL_CLASSE(TIcmp, TObject)
  TIcmp(const QString& destinataire, int32_t timeout, int32_t nbRepetitions);
  // A thread still running is asked to stop and awaited.
  ~TIcmp() override;
  TIcmp(const TIcmp&) = delete;
  TIcmp& operator=(const TIcmp&) = delete;

  // Keeps the handler and starts the thread. Unless SetLibererEnFin(false) was called before, the object frees
  // itself when the thread ends and must not be touched after this call.
  void Lancer(std::shared_ptr<ITraiteurResultatIcmp> aTraiteur);
  void SetLibererEnFin(bool liberer) { FLibererEnFin = liberer; }
  // Cooperative stop, tested before each time-to-live and each attempt.
  void Terminer() { FArretDemande = true; }
  bool Terminated() const { return FArretDemande; }
  // Waits for the end of a thread that does not free itself.
  void Attendre();

  uint8_t Ttl() const { return FOptions.Ttl; }
  void SetTtl(uint8_t ttl) { FOptions.Ttl = ttl; }
  TOptionsIp& Options() { return FOptions; }
  void SetNbOctetsAEnvoyer(int32_t n);
  // The socket while the thread runs, -1 otherwise.
  int Handle() const { return FHandle; }
  // The message of an exception that ended the thread; empty otherwise.
  QString MessageErreurFatale() const;
  // Why no ICMP socket could be opened; empty when one was.
  const QString& MessageErreurOuverture() const { return FMessageErreurOuverture; }

  // The text of an IP status; empty for 0.
  static QString MessageDErreur(uint32_t aCodeErreur);

  // Opens the ICMP socket (raw, else unprivileged datagram): -1 and the reason when neither can be opened.
  static int OuvrirSocketIcmp(bool& brut, QString& raison);

protected:
  virtual void Traiter() = 0;
  // Host name lookup; false when the name is unknown.
  virtual bool ResoudreNom(const QString& nom, TIPAddress& adresse);

  bool ResoudreDestinataire();
  // Number of replies (0 or 1); the reply is in FReponse.
  virtual int32_t EnvoyerEcho(int32_t delai);

  std::shared_ptr<ITraiteurResultatIcmp> FTraiteur;
  int32_t FTimeout;
  QString FDestinataire;
  std::optional<TIPAddress> FAdresseDestinataire;
  TOptionsIp FOptions;
  int32_t FNbOctetsAEnvoyer = 20;
  QByteArray FBufferRequete;
  TReponseEcho FReponse;
  int32_t FNbRepetitions;

private:
  void Execute();
  void Fermer();
  int32_t Echanger(int32_t delai);
  // The steps of an exchange; each reading step answers true when FReponse holds the answer.
  QByteArray PaquetEcho(uint16_t sequence) const;
  void AppliquerOptions(int h) const;
  bool EstNotreEcho(const uint8_t* icmp, uint16_t sequence) const;
  bool LireFileDErreurs(int h, std::vector<uint8_t>& tampon, uint16_t sequence, int32_t ecoule);
  bool LireReponse(int h, std::vector<uint8_t>& tampon, uint16_t sequence, int32_t ecoule);

  std::atomic<int> FHandle{-1};
  bool FBrut = false;
  uint16_t FIdentifiant = 0;
  uint16_t FSequence = 0;
  QString FMessageErreurOuverture;
  QString FMessageErreurFatale;
  std::atomic<bool> FArretDemande{false};
  bool FLibererEnFin = true;
  std::thread FThread;
};

class TTraceRoute : public TIcmp {
  KOL_CLASSE(TTraceRoute, TIcmp)
  using TIcmp::TIcmp;

protected:
  void Traiter() override;
};

} // namespace kol
