#pragma once
// Two automata that can drive the client through the connection without a user, for tests run from the command
// line: the connection test (connect, log in, load the base, check it, quit) and the network-slowness test (the
// same, then timed test orders). Each sits behind its own registration gate, closed in this program: neither is ever
// created or registered by the start-up, whatever the command line says.
#include "app/client/AutomateClient.h"
#include "core/object/DateTime.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include "core/values/Version.h"
#include <QString>
#include <functional>
#include <memory>

namespace kol {

class TTraceSimple;

KOL_RS_DECLARER(AutomatesTestConnexion_RS_Demarrage);
KOL_RS_DECLARER(AutomatesTestConnexion_RS_Arret);
KOL_RS_DECLARER(AutomatesTestConnexion_RS_AbandonConnexion);
KOL_RS_DECLARER(AutomatesTestConnexion_RS_EssaiConnexion_SS);
KOL_RS_DECLARER(AutomatesTestConnexion_RS_LoginImpossible);
KOL_RS_DECLARER(AutomatesTestConnexion_RS_LoginCompte_SS);
KOL_RS_DECLARER(AutomatesTestConnexion_RS_DemandeArretClient);
KOL_RS_DECLARER(AutomatesTestConnexion_RS_DemandeArretClientLenteurs);
KOL_RS_DECLARER(AutomatesTestConnexion_RS_ConnecteAuServeur);
KOL_RS_DECLARER(AutomatesTestConnexion_RS_LoginOk);
KOL_RS_DECLARER(AutomatesTestConnexion_RS_ErreurLogin_S);
KOL_RS_DECLARER(AutomatesTestConnexion_RS_LogueAuServeur);
KOL_RS_DECLARER(AutomatesTestConnexion_RS_BaseChargee);
KOL_RS_DECLARER(AutomatesTestConnexion_RS_Test_DS);

// A duration in days as the slowness test writes it: "<1ms", "%d ms", "%d s %d ms", "%d min. %d s", "%d heure(s) et
// %d min.", "%d jour(s) et %d heure(s)"; a negative one as question marks.
QString TexteDureeTest(double AJours);
// The name of the login answer as its enumeration member is named; empty above 9 (the byte is masked with 0x7F).
QString NomReponseLogin(uint8_t AReponse);

// What an automaton reads and reaches. The passwords never come from the command line.
struct TParametresAutomateTest {
  // A value of the command line ("NbCnx", "Adresse" ...), empty when absent.
  std::function<QString(const QString& ANom)> Valeur;
  // The passwords "MdP" and "MdPEx": from the environment of the test run.
  std::function<QString(const QString& ANom)> MotDePasse;
  // Posts the quit command (of the menus, or of the server-choice screen before the main window exists).
  std::function<void()> Quitter;
  // The status asked for at login, set on the client link.
  std::function<void(TypeStatutConnection)> SetStatutDemande;
  // Executes one test order of that size synchronously; its own start date is returned.
  std::function<TDateTime(int32_t ATaille)> EnvoyerTest;
  std::function<TDateTime()> Maintenant;
};

class TAutomateTestConnexionClient : public TObjetInterfacable, public virtual IAutomateClient {
  KOL_CLASSE(TAutomateTestConnexionClient, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IAutomateClient)
public:
  explicit TAutomateTestConnexionClient(TParametresAutomateTest AParametres, bool ATracesDeControle = true,
                                        const QString& ANomTrace = QStringLiteral("TraceTestConnexion"));
  ~TAutomateTestConnexionClient() override;

  bool EssaiConnexion() override;
  bool EssaiLogin() override;
  bool TraiterBaseChargee() override;
  void Connecte() override;
  void ReponseLogin(TypeResultatReponseLogin AResultat) override;
  void Logue() override;
  void BaseChargee() override;

  int32_t NbCnx() const { return FNbCnx; }
  int32_t NbLogin() const { return FNbLogin; }

protected:
  void Tracer(const QString& ATexte);
  bool Login(bool AFixerMode);

  TParametresAutomateTest FParametres;
  std::unique_ptr<TTraceSimple> FTrace;
  bool FDemandeArret = false;
  int32_t FNbCnx = 3;
  int32_t FNbLogin = 3;
  QString FAdresse;
  QString FPort;
  TypeVersion FVersion;
  TypeLoginCrypte FLogin;
  TypeMotDePasseCrypte FMotDePasse;
  TypeLoginCrypte FLoginEtendu;
  TypeMotDePasseCrypte FMotDePasseEtendu;
};

class TAutomateTestLenteursReseau : public TAutomateTestConnexionClient {
  KOL_CLASSE(TAutomateTestLenteursReseau, TAutomateTestConnexionClient)
public:
  explicit TAutomateTestLenteursReseau(TParametresAutomateTest AParametres);
  bool EssaiLogin() override;
  // The timed test orders, then the quit command.
  bool TraiterBaseChargee() override;

  int32_t Etape() const { return FEtape; }
  int32_t NbEnvoisFaits() const { return FNbEnvoisFaits; }

private:
  int32_t FEtape = 0;
  TDateTime FDebutEnvoi;
  int32_t FNbEnvoisFaits = 0;
  int32_t FNbEnvois = 3;
  int32_t FTailleEnvois = 1000;
  int32_t FDelai = 1000;
};

// The registration gates: fixed predicates, closed.
bool PorteAutomateTestConnexion();
bool PorteAutomateTestLenteursReseau();
// Create and register each automaton whose gate is open; remove them at shutdown (again only through open gates).
void EnregistrerAutomatesTest(const TParametresAutomateTest& AParametres);
void RetirerAutomatesTest();

} // namespace kol
