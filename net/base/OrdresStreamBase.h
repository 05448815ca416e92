#pragma once
// Whole bases moved over the network: a base written into one stream (its name, then its files or the named data
// objects), the request that makes an empty base for the built-in tests, and the request that fetches a base's stream.
#include "net/base/NetBase.h"
#include "net/remote/OrdreInvocationService.h"
#include <QByteArray>
#include <QStringList>
#include <functional>

class QIODevice;

namespace kol {

// The server's publisher of base loadings; absent from a plain client.
struct ISignalementChargementBase : virtual IInterface {
  KOL_IID("{3F8A61C4-2B7D-4E95-A0C3-7D14E9B25F68}");
  // Loaded 1 when a client fetched the stream of the named base, 0 when it unloaded its base.
  virtual void SignalerChargementBase(int32_t AEmetteur, int32_t ACharge, const QString& ANomBase) = 0;

protected:
  ~ISignalementChargementBase() = default;
};

// Over the stream, a sized binary formatter writes the base's name, then the whole base when no name is given, else
// the named data objects. Nothing raises.
void EcrireStreamBase(TNetBase* ANetBase, const QStringList& ANoms, QIODevice* AFlux);
// Falls back to the whole base when the base's file layout cannot write single data objects.
void EcrireNetDonneesBase(TNetBase* ANetBase, const QStringList& ANoms, IBinaryFormatter* AFormatter);
// Empties the stream, writes the name, the u32 length and the bytes, and rewinds it.
void PreparerFluxNomme(const QByteArray& AOctets, QIODevice* AFlux, const QString& ANom);

// Makes the net base filed under a number when the empty-base request finds none; set by the application.
using TFabriqueNetBase = std::function<TNetBase*(int32_t ANumeroBase)>;
void SetFabriqueNetBase(TFabriqueNetBase AFabrique);
TFabriqueNetBase GetFabriqueNetBase();

class TOrdreCreerBaseVide : public TRequeteReseau {
  KOL_SERIALISABLE(TOrdreCreerBaseVide, TRequeteReseau)
  explicit TOrdreCreerBaseVide(bool liberationAutomatique = false) : TRequeteReseau(liberationAutomatique) {}
  explicit TOrdreCreerBaseVide(IInterlocuteur* interlocuteur) : TRequeteReseau(interlocuteur) {}
  // With the interlocutor registered under number 1; raises when there is none.
  static TOrdreCreerBaseVide* Creer(int32_t ANumeroBase, bool AGarderEnCache,
                                    const IPtr<IParametrageCreationBase>& AParametrage = {});

  void Traiter(IPtr<IResultat>& resultat) override;
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  int32_t NumeroBase = 0;
  bool GarderEnCache = false;
  IPtr<IParametrageCreationBase> Parametrage;
};

class TOrdreGetStreamBase : public TRequeteReseau {
  KOL_SERIALISABLE(TOrdreGetStreamBase, TRequeteReseau)
  explicit TOrdreGetStreamBase(bool liberationAutomatique = false) : TRequeteReseau(liberationAutomatique) {}
  explicit TOrdreGetStreamBase(IInterlocuteur* interlocuteur) : TRequeteReseau(interlocuteur) {}
  static TOrdreGetStreamBase* Creer(int32_t ANumeroBase, uint32_t AMode);

  void Traiter(IPtr<IResultat>& resultat) override;
  void SerialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserRequete(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void SerialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void DeserialiserReponse(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  int32_t NumeroBase = 0;
  // 0: the files as stored; 1: the base written afresh.
  uint32_t Mode = 0;
  QByteArray Flux;
};

void InitialiserOrdresStreamBase();
void FinaliserOrdresStreamBase();

} // namespace kol
