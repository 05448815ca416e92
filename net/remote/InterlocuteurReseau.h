#pragma once
// Interlocutors reached through the client-server object, the order that carries an exception back to its sender,
// the manager that finds the interlocutor of a received order by its number, and the elevated start of a program.
#include "net/format/NetFichierObjet.h"
#include "net/remote/CommuniquantReseau.h"
#include <QStringList>
#include <map>
#include <vector>

namespace kol {

KOL_RS_DECLARER(InterlocuteurReseau_RS_ConnexionClose);

struct IInterlocuteurReseau : virtual IInterlocuteur {
  KOL_IID("{94482C31-14D9-44F9-BDD8-8FD9237B39FE}");
  virtual uint8_t GetProtocole() = 0;
  virtual bool ConnexionActive() = 0;
  virtual bool ModeExclusifActif() = 0;
  virtual IPtr<ICommuniquantReseau> ObjetCommuniquant() = 0;

protected:
  ~IInterlocuteurReseau() = default;
};

class TInterlocuteurReseau : public TInterlocuteur,
                             public virtual IInterlocuteurReseau,
                             public virtual IComportementSynchrone,
                             public virtual IComportementAsynchrone {
  KOL_CLASSE(TInterlocuteurReseau, TInterlocuteur)
  KOL_INTERFACES(TInterlocuteur, IInterlocuteurReseau, IComportementCS, IComportementSynchrone, IComportementAsynchrone)
  // Protocol 0 UDP, 1 TCP.
  TInterlocuteurReseau(int32_t numero, uint8_t protocole, TypeClasseComportementCS comportement);

  uint8_t GetProtocole() override { return FProtocole; }
  bool ConnexionActive() override;
  bool ModeExclusifActif() override;
  IPtr<ICommuniquantReseau> ObjetCommuniquant() override { return {}; }
  // The exchange information of orders sent to the connection (everyone connected here).
  virtual TypeInfosEchange InfosEchange(int32_t numero);

  // Without an active TCP transport: the error result "Tentative d'envoi sur connexion close", nothing raised.
  void EnvoyerSynchrone(TOrdreReseau* ordre, uint32_t autorisationsSpeciales, IPtr<IResultat>& resultat) override;
  void EnvoyerAsynchrone(TOrdreReseau* ordre, uint32_t autorisationsSpeciales, IPtr<IResultat>& resultat) override;

private:
  void Envoyer(bool synchrone, TOrdreReseau* ordre, uint32_t autorisationsSpeciales, IPtr<IResultat>& resultat);
  uint8_t FProtocole;
};

// One client connection, reached through the communicating object given at creation.
class TInterlocuteurClient : public TInterlocuteurReseau {
  KOL_CLASSE(TInterlocuteurClient, TInterlocuteurReseau)
  TInterlocuteurClient(int32_t numero, uint8_t protocole, ICommuniquantReseau* communiquant);
  ~TInterlocuteurClient() override;
  IPtr<ICommuniquantReseau> ObjetCommuniquant() override { return FCommuniquantReseau; }

private:
  IPtr<ICommuniquantReseau> FCommuniquantReseau;
};

// A client connection to which answers are addressed alone.
class TInterlocuteurClientUnique : public TInterlocuteurClient {
  KOL_CLASSE(TInterlocuteurClientUnique, TInterlocuteurClient)
  TInterlocuteurClientUnique(int32_t numero, uint8_t protocole, ICommuniquantReseau* communiquant,
                             int32_t identConnexion);
  TypeInfosEchange InfosEchange(int32_t) override { return {FIdentConnexion, TypeGenreEchange::GE_Unique}; }
  int32_t IdentConnexion() const { return FIdentConnexion; }

private:
  int32_t FIdentConnexion;
};

// Carries an exception raised while an order was processed back to the order's sender, where processing it raises
// the same message (and the same class when the class is serialisable).
class TOrdreDeclencherException : public TCommandeReseau {
  KOL_SERIALISABLE(TOrdreDeclencherException, TCommandeReseau)
  explicit TOrdreDeclencherException(bool liberationAutomatique = false);
  // A serialisable exception keeps its class; any other keeps only its message.
  TOrdreDeclencherException(const std::exception& exception, IInterlocuteur* interlocuteur);
  ~TOrdreDeclencherException() override;

  // Raises the carried exception.
  void Traiter(IPtr<IResultat>& resultat) override;
  void TraiterReponse(IPtr<IResultat>& resultat) override { Traiter(resultat); }
  // The base order's form, then the exception as an object.
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  EExceptionSerialisable* ExceptionPortee() const { return FException.get(); }

private:
  void LireException(IFormatter* formatter);
  std::unique_ptr<EExceptionSerialisable> FException;
};

// The interlocutors manager as the lower layers see it.
struct IGestionnaireInterlocuteurs : virtual IInterface {
  KOL_IID("{6AAF7AC2-78F7-4884-A0F7-A18F86661A73}");
  // The interlocutor registered under the number, or none and false.
  virtual bool Chercher(int32_t numero, IPtr<IInterlocuteur>& interlocuteur) = 0;

protected:
  ~IGestionnaireInterlocuteurs() = default;
};

// The manager registered under its GUID in the extension registry; nil when none is.
IPtr<IGestionnaireInterlocuteurs> GestionnaireInterlocuteurs();
// The proxy list of the base's interlocutor; nil without manager or interlocutor.
TListeProxiesServicesInvocables* ProxiesDeLaBase(int32_t numeroBase);

// Finds the interlocutor that processes a received order by its number.
class TGestionnaireInterlocuteurs : public TObjetInterfacable, public virtual IGestionnaireInterlocuteurs {
  KOL_CLASSE(TGestionnaireInterlocuteurs, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionnaireInterlocuteurs)
  explicit TGestionnaireInterlocuteurs(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}
  ~TGestionnaireInterlocuteurs() override;

  // Under each number in turn; a number already present raises EListError "Doublons non autorisés" (the numbers
  // before it stay added).
  void Ajouter(const std::vector<int32_t>& numeros, IInterlocuteur* interlocuteur);
  bool Chercher(int32_t numero, IPtr<IInterlocuteur>& interlocuteur) override;
  void Vider();
  int32_t Nombre() const { return int32_t(FInterlocuteurs.size()); }

private:
  std::map<int32_t, IPtr<IInterlocuteur>> FInterlocuteurs;
};

// The application's manager, registered under IGestionnaireInterlocuteurs from start-up to shutdown.
TGestionnaireInterlocuteurs* InstallerGestionnaireInterlocuteurs();
void RetirerGestionnaireInterlocuteurs();

// Starts the program with administrator rights through pkexec, the program and its arguments passed as an argument
// vector (never through a shell). Waits for the start; with a non-zero limit, also up to that many milliseconds for
// the program to end. False when pkexec is missing or the program could not be started.
bool LancerProgrammeEnAdministrateur(const QString& programme, const QStringList& parametres, uint32_t delaiMs);

void InitialiserInterlocuteurReseau();

} // namespace kol
