#pragma once
// The school's single sign-on settings (the ReriRuz portal) and what client and server say to each other about them:
// the settings holder, the client's sign-on manager as the server's commands reach it, the server's ReriRuz service
// and the order that tells a client its connection number.
#include "core/object/Objet.h"
#include "core/serial/OrdreReseau.h"
#include "net/remote/InterfaceDistante.h"
#include <QString>
#include <cstdint>

namespace kol {

struct TypeInfosReriRuz {
  bool Actif = false;
  QString CodeSiteID;
  QString EmpreinteCertificat;
  QString NomDomaine;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInfosReriRuz, (Actif)(CodeSiteID)(EmpreinteCertificat)(NomDomaine))

struct IInfosReriRuz : virtual IInterface {
  KOL_IID("{432E598E-CEBA-4CD5-9D44-16D71C4E81D8}");
  virtual void GetInfos(TypeInfosReriRuz& AInfos) = 0;
  virtual void SetInfos(const TypeInfosReriRuz& AInfos) = 0;

protected:
  ~IInfosReriRuz() = default;
};

// Nil when none is registered.
IPtr<IInfosReriRuz> GetInfosReriRuz();

class TInfosReriRuz : public TObjetInterfacable, public virtual IInfosReriRuz {
  KOL_CLASSE(TInfosReriRuz, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInfosReriRuz)
public:
  TInfosReriRuz() : TObjetInterfacable(true) {}
  void GetInfos(TypeInfosReriRuz& AInfos) override { AInfos = FInfos; }
  void SetInfos(const TypeInfosReriRuz& AInfos) override { FInfos = AInfos; }

protected:
  TypeInfosReriRuz FInfos;
};

// TypeEtatReriRuz of the connected person's account.
struct IGestionReriRuzClient : virtual IInterface {
  KOL_IID("{963CB3C0-1719-4FF4-A9DD-EDF78378F0CA}");
  virtual bool DemanderUrlConnexion(uint8_t ACible) = 0;
  virtual void TraiterUrlConnexion(const QString& AUrl, const QString& AErreur) = 0;
  virtual uint8_t GetEtatReriRuz() = 0;

protected:
  ~IGestionReriRuzClient() = default;
};

// The server's ReriRuz service: the sign-on address comes back later, in a command to that connection.
KOL_INTERFACE_DISTANTE(IServiceReriRuzServeur, "{EF0E367C-619D-4227-8F36-A85FE6AC35A5}",
                       ((stdcall, void, DemanderUrlConnexion, (valeur, int32_t, AIdentConnexion),
                         (valeur, uint8_t, ACible)))((stdcall, void, GetInfosReriRuz, (out, TypeInfosReriRuz, AInfos))))

// Run on a link, it comes back with the connection's number on the server in its parameter 1.
class TOrdreIdentifiantConnexion : public TOrdreReseau {
  KOL_SERIALISABLE(TOrdreIdentifiantConnexion, TOrdreReseau)
  explicit TOrdreIdentifiantConnexion(bool liberationAutomatique = false);
  explicit TOrdreIdentifiantConnexion(IInterlocuteur* interlocuteur);
  static const TProprietesPubliees& ProprietesPubliees();
  bool EstParametreRequete(int position, TypeClasseFormatSerialisation& format) override;
  bool EstParametreReponse(int position, TypeClasseFormatSerialisation& format) override;
  // On the server: the sender's connection number.
  void Traiter(IPtr<IResultat>& resultat) override;
};

// Sent by the server to one connection.
class TCommandeEnvoiUrlConnexionReriRuz : public TCommandeReseau {
  KOL_SERIALISABLE(TCommandeEnvoiUrlConnexionReriRuz, TCommandeReseau)
  explicit TCommandeEnvoiUrlConnexionReriRuz(bool liberationAutomatique = false) : TCommandeReseau(liberationAutomatique)
  {}
  // Hands the address or the error to the client's sign-on manager, when one is registered.
  void Traiter(IPtr<IResultat>& resultat) override;
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  QString Url;
  QString Erreur;
};

class TCommandeChangementsInfosReriRuz : public TCommandeReseau {
  KOL_SERIALISABLE(TCommandeChangementsInfosReriRuz, TCommandeReseau)
  explicit TCommandeChangementsInfosReriRuz(bool liberationAutomatique = false) : TCommandeReseau(liberationAutomatique)
  {}
  // Gives the settings to the registered holder, when there is one.
  void Traiter(IPtr<IResultat>& resultat) override;
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  TypeInfosReriRuz Infos;
};

} // namespace kol
