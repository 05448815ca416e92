#pragma once
// Stream transfer information: the small serialisable object that travels with a large stream, says what the
// stream is and gives the texts shown while it travels; and the accessor of the client's stream-transfer manager.
#include "core/object/Objet.h"
#include "core/serial/ObjetSerialisable.h"
#include "core/object/Ressources.h"
#include "core/values/EnsembleCardinal.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace kol {

KOL_RS_DECLARER(InfosFlux_RS_InitialisationTransfert);
KOL_RS_DECLARER(InfosFlux_RS_TransfertEnCours);
KOL_RS_DECLARER(InfosExploitationFluxNetBase_RS_TransfertEnCours);

// Unit InfosFlux.
class TInfosFlux : public TObjetSerialisable {
  KOL_SERIALISABLE(TInfosFlux, TObjetSerialisable)
  explicit TInfosFlux(bool liberationAutomatique = false) : TObjetSerialisable(liberationAutomatique) {}
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  virtual void GetLibelleInitialisation(QString& libelle);
  virtual void GetLibelleTransfert(QString& libelle);
  // True when the stream travels as it is (every kind creates it false).
  bool FluxBrut() const { return FFluxBrut; }
  void SetFluxBrut(bool v) { FFluxBrut = v; }

private:
  bool FFluxBrut = false;
};

// Unit InfosExploitationFluxNetBase: sent with a base uploaded to be used as a net base.
class TInfosExploitationFluxNetBase : public TInfosFlux {
  KOL_SERIALISABLE(TInfosExploitationFluxNetBase, TInfosFlux)
  explicit TInfosExploitationFluxNetBase(bool liberationAutomatique = false) : TInfosFlux(liberationAutomatique) {}
  TInfosExploitationFluxNetBase(TTableauOuvert<QString> noms, bool liberationAutomatique = false);
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // Raises the read error (or stops, when the formatter does not raise) on a count the stream cannot hold.
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void GetLibelleTransfert(QString& libelle) override;
  const QStringList& NomsNetDonnees() const { return FNomsNetDonnees; }
  bool Drapeau() const { return FDrapeau; }
  void SetDrapeau(bool v) { FDrapeau = v; }

private:
  QStringList FNomsNetDonnees;
  bool FDrapeau = false;
};

struct IProgression;

// The client's stream-transfer manager: a whole stream, in pieces, over the link of the number given; the wait value
// goes unchanged to each command's synchronous run.
struct IGestionnaireTransfertFluxClient : virtual IInterface {
  KOL_IID("{3B98A4FF-5DF5-4E90-BC8B-1543CADDFECE}");
  // Downloads the stream the request describes: the server's answer (may be none) and the bytes.
  virtual void RecevoirFlux(TInfosFlux* infos, int32_t lien, uint32_t attente, IProgression* progression,
                            Possede<TInfosFlux>& reponse, QByteArray& octets) = 0;
  // Uploads the whole stream, read from its start.
  virtual void EmettreFlux(TInfosFlux* infos, int32_t lien, uint32_t attente, IProgression* progression,
                           QIODevice* flux) = 0;

protected:
  ~IGestionnaireTransfertFluxClient() = default;
};

// From the extension registry; nil when none is registered.
void GetGestionnaireTransfertFluxClient(IPtr<IGestionnaireTransfertFluxClient>& gestionnaire);

void InitialiserInfosTransfert();

} // namespace kol
