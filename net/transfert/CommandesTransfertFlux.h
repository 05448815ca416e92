#pragma once
// The five commands of a stream transfer. A large stream travels in pieces of at most 64 KiB, each a synchronous
// command: the requester writes after the order's request data, the executor after its reply data. The executor is
// the peer that holds the stream (the server): it hands each command to its stream manager, found in the extension
// registry, for the connection that sent the order.
#include "core/serial/OrdreReseau.h"
#include <QByteArray>

namespace kol {

class TInfosFlux;

KOL_RS_DECLARER(CommandesTransfertFlux_RS_PasDeGestionnaire);

// At most this many bytes a command.
constexpr int32_t TailleMorceauFlux = 65536;
// Positions travel as 32-bit values: a stream stays below 2 GiB.
constexpr int64_t TailleMaxFluxTransfere = 0x7FFFFFFF;

// The description of a transfer given by the first command.
struct TypeInfosTransfert {
  // Chosen by the peer that holds the stream.
  int32_t IdentTransfert = 0;
  // Bytes of the stream as it travels.
  int64_t Taille = 0;
};

// The peer's stream manager: what the executor of each command calls, with the number of the sending connection.
struct IGestionnaireTransfertFlux : virtual IInterface {
  KOL_IID("{FDBEB8D4-81BA-421D-B91F-C1B9A3273B45}");
  // Prepares the stream the request describes for reading: identifier, size and answer (may be none).
  virtual void PreparerLecture(TInfosFlux* infos, int32_t identConnexion, TypeInfosTransfert& transfert,
                               Possede<TInfosFlux>& reponse) = 0;
  // Up to `nombre` bytes from `position`.
  virtual void CopierFlux(int32_t identTransfert, int32_t identConnexion, int32_t position, int32_t nombre,
                          QByteArray& octets) = 0;
  // Prepares to receive a stream of that size: its identifier.
  virtual void PreparerEcriture(TInfosFlux* infos, int64_t taille, int32_t identConnexion, int32_t& identTransfert) = 0;
  virtual void StockerFlux(int32_t identTransfert, int32_t identConnexion, int32_t position,
                           const QByteArray& octets) = 0;
  // Ends the transfer and releases its stream.
  virtual void TerminerTransfert(int32_t identTransfert, int32_t identConnexion, bool succes) = 0;

protected:
  ~IGestionnaireTransfertFlux() = default;
};

// The registered manager. Raises "Erreur interne : Pas de gestionnaire de transfert de flux" when none is.
IPtr<IGestionnaireTransfertFlux> GestionnaireTransfertFluxPair();

// Request: the stream-information object. Reply: IdentTransfert, Taille (64-bit), the answer object.
class TCommandeDemanderInfosFlux : public TCommandeReseau {
  KOL_SERIALISABLE(TCommandeDemanderInfosFlux, TCommandeReseau)
  explicit TCommandeDemanderInfosFlux(bool liberationAutomatique = false);
  // The infos stay the caller's.
  TCommandeDemanderInfosFlux(IInterlocuteur* interlocuteur, TInfosFlux* infos);
  ~TCommandeDemanderInfosFlux() override;

  void Traiter(IPtr<IResultat>& resultat) override;
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  TInfosFlux* Infos() const { return FInfos; }
  TypeInfosTransfert Transfert;
  Possede<TInfosFlux> Reponse;

private:
  TInfosFlux* FInfos = nullptr;
  Possede<TInfosFlux> FInfosLues;
};

// Request: IdentTransfert, Position, Nombre (three 32-bit). Reply: Nombre, then that many bytes.
class TCommandeDemanderFlux : public TCommandeReseau {
  KOL_SERIALISABLE(TCommandeDemanderFlux, TCommandeReseau)
  explicit TCommandeDemanderFlux(bool liberationAutomatique = false);
  TCommandeDemanderFlux(IInterlocuteur* interlocuteur, int32_t identTransfert, int32_t position, int32_t nombre);

  void Traiter(IPtr<IResultat>& resultat) override;
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // A count below 0 or beyond the bytes the answer holds is a read error.
  void DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  int32_t IdentTransfert = 0;
  int32_t Position = 0;
  int32_t Nombre = 0;
  // The reply's bytes.
  QByteArray Octets;
};

// Request: the stream-information object, then Taille (64-bit). Reply: IdentTransfert.
class TCommandeEnvoyerInfosFlux : public TCommandeReseau {
  KOL_SERIALISABLE(TCommandeEnvoyerInfosFlux, TCommandeReseau)
  explicit TCommandeEnvoyerInfosFlux(bool liberationAutomatique = false);
  TCommandeEnvoyerInfosFlux(IInterlocuteur* interlocuteur, TInfosFlux* infos, int64_t taille);
  ~TCommandeEnvoyerInfosFlux() override;

  void Traiter(IPtr<IResultat>& resultat) override;
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  TInfosFlux* Infos() const { return FInfos; }
  TypeInfosTransfert Transfert;

private:
  TInfosFlux* FInfos = nullptr;
  Possede<TInfosFlux> FInfosLues;
};

// Request: IdentTransfert, Position, Nombre (three 32-bit), then Nombre bytes. No reply of its own.
class TCommandeEnvoyerFlux : public TCommandeReseau {
  KOL_SERIALISABLE(TCommandeEnvoyerFlux, TCommandeReseau)
  explicit TCommandeEnvoyerFlux(bool liberationAutomatique = false);
  TCommandeEnvoyerFlux(IInterlocuteur* interlocuteur, int32_t identTransfert, int32_t position, QByteArray octets);

  void Traiter(IPtr<IResultat>& resultat) override;
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // A count below 0 or beyond the bytes the request holds is a read error.
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  int32_t IdentTransfert = 0;
  int32_t Position = 0;
  QByteArray Octets;
};

// Request: IdentTransfert (32-bit), Succes (Boolean). No reply of its own.
class TCommandeSignalerTransfertFluxTermine : public TCommandeReseau {
  KOL_SERIALISABLE(TCommandeSignalerTransfertFluxTermine, TCommandeReseau)
  explicit TCommandeSignalerTransfertFluxTermine(bool liberationAutomatique = false);
  TCommandeSignalerTransfertFluxTermine(IInterlocuteur* interlocuteur, int32_t identTransfert, bool succes);

  // The manager gets the flag received: a failed upload is never taken for a whole one.
  void Traiter(IPtr<IResultat>& resultat) override;
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  int32_t IdentTransfert = 0;
  bool Succes = false;
};

// Declares the five commands and the stream-information classes, so that received ones are made by name.
void InitialiserCommandesTransfertFlux();

} // namespace kol
