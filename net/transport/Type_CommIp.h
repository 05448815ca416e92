#pragma once
// Types shared by the IP transports: protocols, connection statuses, disconnection causes, login answers, and the
// network exceptions raised by the sockets with their French messages.
#include "core/object/Ressources.h"
#include "core/serial/ExceptionsReseau.h"
#include <QString>
#include <cstdint>

namespace kol {

KOL_RS_DECLARER(Type_CommIp_RS_ErreurConversionPortTcp);
KOL_RS_DECLARER(Type_CommIp_RS_ErreurActivationIpPrecis);
KOL_RS_DECLARER(Type_CommIp_RS_ErreurActivationIpStandard);
KOL_RS_DECLARER(Type_CommIp_RS_ErreurReseauFormat);
KOL_RS_DECLARER(Type_CommIp_RS_ErreurGenerale);
KOL_RS_DECLARER(Type_CommIp_RS_ErreurEnvoi);
KOL_RS_DECLARER(Type_CommIp_RS_ErreurLecture);
KOL_RS_DECLARER(Type_CommIp_RS_ErreurConnexion);
KOL_RS_DECLARER(Type_CommIp_RS_ErreurFermetureConnexion);
KOL_RS_DECLARER(Type_CommIp_RS_ErreurAcceptationConnexion);
KOL_RS_DECLARER(Type_CommIp_RS_ErreurInconnue);
KOL_RS_DECLARER(Type_CommIp_RS_VerifierParametresCommunication);
KOL_RS_DECLARER(Autorisation_RS_ConnecteEnModification);
KOL_RS_DECLARER(Autorisation_RS_ConnecteEnConsultation);
KOL_RS_DECLARER(Autorisation_RS_ConnexionEncours);

enum class TypeDefinitionProtocole : uint8_t { UDP = 0, TCP = 1 };
extern const char16_t* const TypeDefinitionProtocoleTexte[2];
// "UDP", "TCP", or "???" for any other value.
QString TexteProtocole(TypeDefinitionProtocole protocole);

enum class TypeStatutConnection : uint8_t {
  AutoriseModif = 0,
  AutoriseModifRestreinte = 1,
  AutoriseConsult = 2,
  DemandeModif = 3,
  DemandeModifRestreinte = 4,
  DemandeConsult = 5,
  NonAutorise = 6,
  DemandeInvite = 7,
  DemandeAdmin = 8,
  DemandeAutomatique = 9,
};

enum class TypeModeDeconnexionApplicatif : uint8_t {
  MDA_Aucun = 0,
  MDA_Silencieux = 1,
  MDA_DeconnexionParAdministrateur = 2,
  MDA_ArretFonctionServeur = 4,
  MDA_VersionsIncompatibles = 5,
  MDA_AdresseIpInterdite = 6,
  MDA_AdresseIpInterditeACeTypeDeClient = 7,
  MDA_AdresseIpBlacklistee = 8,
  MDA_DeconnexionParAdministrateurAvantRedemarrage = 9,
};

enum class TypeResultatReponseLogin : uint8_t {
  LoginOk = 0,
  UtilisateurDejaLogue = 1,
  LoginDejaConnecte = 2,
  MotDePasseIncorrect = 3,
  LoginInconnu = 4,
  GroupeInconnu = 5,
  ConnexionInternetInterdite = 7,
  ConnexionRefusee = 8,
};

// The label of a connection status (its top bit ignored); empty for the statuses that have none.
QString LibelleStatutConnexion(uint8_t statut);
inline QString LibelleStatutConnexion(TypeStatutConnection statut)
{
  return LibelleStatutConnexion(uint8_t(statut));
}

// The name of the program that holds a local port of the protocol (IPv4 or IPv6 socket); empty when none is found.
QString ApplicationUtilisantPort(TypeDefinitionProtocole protocole, int32_t port);

// Network exceptions: the message is made from the fields when the exception is created.
class EExceptionReseau : public EExceptionNet {
  KOL_EXCEPTION_SERIALISABLE_CORPS(EExceptionReseau, EExceptionNet)
  explicit EExceptionReseau(const QString& texte);
};

class EConversionPortImpossible : public EExceptionReseau {
  KOL_EXCEPTION_SERIALISABLE_CORPS(EConversionPortImpossible, EExceptionReseau)
  explicit EConversionPortImpossible(const QString& aPort);
  static QString GetTexte(const QString& aPort);
  const QString& Port() const { return FPort; }

private:
  QString FPort;
};

class EActivationImpossible : public EExceptionReseau {
  KOL_EXCEPTION_SERIALISABLE_CORPS(EActivationImpossible, EExceptionReseau)
  // Looks for the program that holds the port, to name it.
  EActivationImpossible(TypeDefinitionProtocole aProtocole, int32_t aPortNum);
  static QString GetTexte(TypeDefinitionProtocole aProtocole, int32_t aPortNum);
  TypeDefinitionProtocole Protocole() const { return FProtocole; }
  int32_t PortNum() const { return FPortNum; }

private:
  TypeDefinitionProtocole FProtocole = TypeDefinitionProtocole::UDP;
  int32_t FPortNum = 0;
};

class EErreurReseau : public EExceptionReseau {
  KOL_EXCEPTION_SERIALISABLE_CORPS(EErreurReseau, EExceptionReseau)
  EErreurReseau(int32_t aErreur, const QString& aAdresse);
  static QString GetTexte(int32_t aErreur, const QString& aAdresse);
  // "(code)".
  QString GetMessageDErreur() const;
  int32_t CodeErreur() const { return FCodeErreur; }
  const QString& AdrDistant() const { return FAdrDistant; }

private:
  int32_t FCodeErreur = 0;
  QString FAdrDistant;
};

// A failed socket call as the system reports it: its error number (errno read right after the call) and the
// system's text for it; Qt's own text, with code 0, when the system recorded no number.
struct TypeErreurSysteme {
  int32_t Code = 0;
  QString Texte;
};
TypeErreurSysteme ErreurSysteme(int aNumero, const QString& aTexteQt);

void InitialiserType_CommIp();

} // namespace kol
