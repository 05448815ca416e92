#pragma once
// A remote service call as one network order: the caller's side packs (target proxy list, service GUID, method
// number, parameter bytes, annex bytes) and waits; the called side runs the call through the target list's proxy
// and sends back the result bytes.
#include "core/serial/OrdreReseau.h"
#include <QByteArray>

namespace kol {

// What a request asks of the base it works on (a net base answers it).
struct IBaseDeDonnees : virtual IInterface {
  KOL_IID("{4A50F291-56F2-4EC3-91AA-4FE715B932C8}");
  virtual bool EstEnSimulation() = 0;
  virtual bool EnTransaction() = 0;
  virtual void DebuterTraitementReseau() = 0;
  virtual void TerminerTraitementReseau() = 0;

protected:
  ~IBaseDeDonnees() = default;
};

class TRequeteReseau : public TOrdreReseau {
  KOL_SERIALISABLE(TRequeteReseau, TOrdreReseau)
  explicit TRequeteReseau(bool liberationAutomatique = false) : TOrdreReseau(liberationAutomatique) {}
  explicit TRequeteReseau(IInterlocuteur* interlocuteur) : TOrdreReseau(interlocuteur) {}

  // None here.
  virtual IPtr<IBaseDeDonnees> GetBaseDeDonnees() { return {}; }
  // Without a behaviour, a request on a base in simulation is processed in place.
  void Executer(TypeClasseComportementCS comportement, uint32_t autorisationsSpeciales, IPtr<IResultat>& resultat);
};

class TOrdreInvocationService : public TRequeteReseau {
  KOL_SERIALISABLE(TOrdreInvocationService, TRequeteReseau)
  explicit TOrdreInvocationService(bool liberationAutomatique = false) : TRequeteReseau(liberationAutomatique) {}
  explicit TOrdreInvocationService(IInterlocuteur* interlocuteur) : TRequeteReseau(interlocuteur) {}

  // Runs the call through the proxy of the target list of the interlocutor ("Liste proxies non recensée %s" when
  // there is none); the exceptions go back to the caller.
  void Traiter(IPtr<IResultat>& resultat) override;
  // Request: the base request, the two GUIDs, the method number, the parameter bytes, the annex bytes.
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // Answer: the processing result, then the result bytes.
  void SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  TGUID IdentifiantListe;
  TGUID GUIDService;
  int32_t NumeroMethode = 0;
  QByteArray OctetsParametres;
  QByteArray DonneesAnnexes;
  QByteArray OctetsResultat;
};

// Length as an Integer, then the bytes when there are any; reading checks the length against the bytes left.
void EcrireTableauOctets(IFormatter* formatter, const QByteArray& octets);
void LireTableauOctets(IFormatter* formatter, QByteArray& octets);

void InitialiserOrdreInvocationService();

} // namespace kol
