#pragma once
// The client's service of previous-year bases: their list as the server gives it, their downloaders, and the
// sending of a previous year's base to the server.
#include "app/client/InterfacesConnexion.h"
#include "core/object/ListeNetBases.h"
#include <functional>

namespace kol {

struct IGestionnaireTransfertFluxClient;
struct IInformationApplication;

// What the client asks of the server's previous-years service.
struct IServiceBasesAnneesPrecedentesServeur : virtual IInterface {
  KOL_IID("{7C51E0B4-3D2A-4F86-9A1E-5B8C2D64F0A7}");
  virtual void ListeBasesAnneesPrecedentes(TArrayInfosBaseAnneePrecedente& aListe) = 0;

protected:
  ~IServiceBasesAnneesPrecedentesServeur() = default;
};

class TGestionBasesAnneesPrecedentesClient : public TObjetInterfacable,
                                             public virtual IGestionBasesAnneesPrecedentesClient {
  KOL_CLASSE(TGestionBasesAnneesPrecedentesClient, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionBasesAnneesPrecedentesClient)
public:
  // The server's service as the remote list gives it at each use; nil when it cannot be reached.
  using TSourceServiceServeur = std::function<IPtr<IServiceBasesAnneesPrecedentesServeur>()>;
  // A waiting window of the kind given; nil shows none.
  using TFabriqueFenetreAttente = std::function<IPtr<IProgression>(int32_t aGenre)>;

  TGestionBasesAnneesPrecedentesClient(IPtr<IGestionnaireTransfertFluxClient> ATransfert,
                                       IPtr<IInstanciateurBase> AInstanciateur,
                                       IPtr<IInformationApplication> AInformation,
                                       TSourceServiceServeur AServiceServeur = {});

  // Nothing when the server's service cannot be reached; an exception while asking gives an empty list.
  void ListeBasesAnneesPrecedentes(TArrayInfosBaseAnneePrecedente& aListe) override;
  void CreerTelechargeur(const QString& aIdentifiantBase, uint8_t aOption, IPtr<IInstanciateurBase>& aInstanciateur,
                         IPtr<ITelechargeurNetBase>& aTelechargeur) override;
  // The four values travel as two 64-bit values, each the first of a pair in its low half.
  void EnvoyerBaseAnneePrecedente(const QString& aNom, const QString& aTexte,
                                  const TypeDonneesBaseAnneePrecedente& aDonnees) override;

  TFabriqueFenetreAttente FabriqueFenetreAttente;
  static constexpr int32_t GenreFenetreEnvoi = 32;

private:
  IPtr<IGestionnaireTransfertFluxClient> FTransfert;
  IPtr<IInstanciateurBase> FInstanciateur;
  IPtr<IInformationApplication> FInformation;
  TSourceServiceServeur FServiceServeur;
};

} // namespace kol
