#pragma once
// What the client keeps of its connection so that it can log in again without asking: the server typed by the user,
// the credentials of the connection (scrambled blocks, never traced), the base asked for, and when the connection
// started and was last active.
#include "core/object/DateTime.h"
#include "core/object/Objet.h"
#include "core/values/Version.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include <QString>
#include <cstdint>

namespace kol {

struct IInformationsConnexion : virtual IInterface {
  KOL_IID("{520D4B9E-8ED5-41BF-B4BA-B8D53FADC4E8}");
  virtual QString GetAdresseIP() = 0;
  virtual void SetAdresseIP(const QString& AValeur) = 0;
  virtual QString GetPortTCP() = 0;
  virtual void SetPortTCP(const QString& AValeur) = 0;
  virtual TypeVersion GetVersion() = 0;
  virtual void SetVersion(const TypeVersion& AValeur) = 0;
  virtual uint8_t GetModeDeLogin() = 0;
  virtual void SetModeDeLogin(uint8_t AValeur) = 0;
  virtual TypeLoginCrypte GetLogin() = 0;
  virtual void SetLogin(const TypeLoginCrypte& AValeur) = 0;
  virtual TypeLoginCrypte GetLoginEtendu() = 0;
  virtual void SetLoginEtendu(const TypeLoginCrypte& AValeur) = 0;
  virtual TypeMotDePasseCrypte GetMotDePasse() = 0;
  virtual void SetMotDePasse(const TypeMotDePasseCrypte& AValeur) = 0;
  virtual TypeMotDePasseCrypte GetMotDePasseEtendu() = 0;
  virtual void SetMotDePasseEtendu(const TypeMotDePasseCrypte& AValeur) = 0;
  virtual uint8_t GetGenreBaseDemandee() = 0;
  virtual void SetGenreBaseDemandee(uint8_t AValeur) = 0;
  virtual QString GetBaseDemandee() = 0;
  virtual void SetBaseDemandee(const QString& AValeur) = 0;
  virtual bool EstConnecte() = 0;
  virtual void SetConnecte(bool AValeur) = 0;
  // Delays in minutes: ADelai of inactivity before a lax reconnection, ADureeMax since the connection (0: none).
  virtual bool PeutSeReconnecter(bool AStrict, double ADelai, double ADureeMax) = 0;
  virtual void MarquerActivite() = 0;
  virtual bool GetReconnexion() = 0;
  virtual void SetReconnexion(bool AValeur) = 0;

protected:
  ~IInformationsConnexion() = default;
};

class TInformationsConnexion : public TObjetInterfacable, public virtual IInformationsConnexion {
  KOL_CLASSE(TInformationsConnexion, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInformationsConnexion)
public:
  TInformationsConnexion() : TObjetInterfacable(true) {}

  QString GetAdresseIP() override { return FAdresseIP; }
  void SetAdresseIP(const QString& AValeur) override { FAdresseIP = AValeur; }
  QString GetPortTCP() override { return FPortTCP; }
  void SetPortTCP(const QString& AValeur) override { FPortTCP = AValeur; }
  TypeVersion GetVersion() override { return FVersion; }
  void SetVersion(const TypeVersion& AValeur) override { FVersion = AValeur; }
  uint8_t GetModeDeLogin() override { return FModeDeLogin; }
  void SetModeDeLogin(uint8_t AValeur) override { FModeDeLogin = AValeur; }
  TypeLoginCrypte GetLogin() override { return FLogin; }
  void SetLogin(const TypeLoginCrypte& AValeur) override { FLogin = AValeur; }
  TypeLoginCrypte GetLoginEtendu() override { return FLoginEtendu; }
  void SetLoginEtendu(const TypeLoginCrypte& AValeur) override { FLoginEtendu = AValeur; }
  TypeMotDePasseCrypte GetMotDePasse() override { return FMotDePasse; }
  void SetMotDePasse(const TypeMotDePasseCrypte& AValeur) override { FMotDePasse = AValeur; }
  TypeMotDePasseCrypte GetMotDePasseEtendu() override { return FMotDePasseEtendu; }
  void SetMotDePasseEtendu(const TypeMotDePasseCrypte& AValeur) override { FMotDePasseEtendu = AValeur; }
  uint8_t GetGenreBaseDemandee() override { return FGenreBaseDemandee; }
  void SetGenreBaseDemandee(uint8_t AValeur) override { FGenreBaseDemandee = AValeur; }
  QString GetBaseDemandee() override { return FBaseDemandee; }
  void SetBaseDemandee(const QString& AValeur) override { FBaseDemandee = AValeur; }
  bool EstConnecte() override { return FConnecte; }
  void SetConnecte(bool AValeur) override;
  bool PeutSeReconnecter(bool AStrict, double ADelai, double ADureeMax) override;
  void MarquerActivite() override;
  bool GetReconnexion() override { return FReconnexion; }
  void SetReconnexion(bool AValeur) override { FReconnexion = AValeur; }

  TDateTime HeureConnexion() const { return FHeureConnexion; }
  TDateTime HeureDerniereActivite() const { return FHeureDerniereActivite; }

private:
  QString FAdresseIP;
  QString FPortTCP;
  TypeVersion FVersion;
  uint8_t FModeDeLogin = 0;
  TypeLoginCrypte FLogin;
  TypeMotDePasseCrypte FMotDePasse;
  TypeLoginCrypte FLoginEtendu;
  TypeMotDePasseCrypte FMotDePasseEtendu;
  uint8_t FGenreBaseDemandee = 0;
  QString FBaseDemandee;
  bool FConnecte = false;
  bool FReconnexion = true;
  TDateTime FHeureConnexion;
  TDateTime FHeureDerniereActivite;
};

} // namespace kol
