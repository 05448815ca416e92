#pragma once
// What the client builds for a base opened from the server: the school base of each number, its net base, and the
// split of its services between the client and the server. The instanciator of each kind of base (published,
// previous year, archive, backup) is made at start-up or by the logged-in state.
#include "core/object/ListeNetBases.h"
#include "net/base/NetBase.h"
#include "net/transfert/GenreBaseDemandee.h"
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

namespace kol {

class TBaseXiKol;
class TListeProxiesServicesInvocables;
struct IInterlocuteur;

// The server services that a base of the published kind takes from the server, and that no other kind has.
// IServiceDocJointEtablissementServeur is not among them: its identity is not known to the client yet.
const std::array<TGUID, 6>& ServicesServeurKolvane();
// The services that run on the client even when called through the server's list.
const std::array<TGUID, 3>& ServicesLocauxSurListeDistante();

class TInstanciateurBaseClient : public TCustomInstanciateurBase, public virtual IInstanciateurBase {
  KOL_CLASSE(TInstanciateurBaseClient, TCustomInstanciateurBase)
  KOL_INTERFACES(TCustomInstanciateurBase, IInstanciateurBase)
public:
  // The net base of a number over its school base; this instanciator is its customisation. Without one, the
  // client's net base.
  using TFabriqueNetBase =
      std::function<Possede<TNetBase>(int32_t ANumero, TBaseXiKol* ABaseXi, TInstanciateurBaseClient& AInstanciateur)>;
  // A service list of a net base. Without one, the product's local services, and for the server's list the services
  // the server offers through the client link's interlocutor.
  using TFabriqueProxies = std::function<std::unique_ptr<TListeProxiesServicesInvocables>(TNetBase* ANetBase)>;

  TInstanciateurBaseClient(TypeGenreBaseDemandee AGenreBase, TFabriqueNetBase AFabriqueNetBase,
                           TFabriqueProxies AFabriqueLocaux, TFabriqueProxies AFabriqueDistants);

  using TCustomInstanciateurBase::Instancier;
  // The school base of the number and its net base, which takes the kind of base; the published base of number 0
  // is watched by the net-base cache registered, and its services are split (Services).
  void Instancier(int32_t ANumero, Possede<TObject>& ABaseXi, Possede<TObject>& ANetBase) override;
  TObject* GetNetBasePubliee() override;
  // The product's formatter list, for a base of the product.
  void GetIdentificateurFichiers(IPtr<IIdentificateurFichiers>& AIdentificateur) override;
  // The interlocutor of the client link (number 1); nil when there is none.
  static IPtr<IInterlocuteur> Interlocuteur();
  // A base of another number than 0, or of another kind than the published one, gets a new local list.
  void TablesCreees(TNetBase* ANetBase) override;
  // The server is told, without waiting, when the base of number 0 is unloaded.
  void BaseLiberee(TNetBase* ANetBase) override;

  // Gives the net base its lists: a base of another kind than the published one has no server list and none of the
  // server services; the published one takes the server services from the server's list and lends it the services
  // that run on the client.
  void Services(TNetBase* ANetBase);

  TypeGenreBaseDemandee GenreBase() const { return FGenreBase; }

  // The published base of number 0 cleans its external files through the client's own service.
  static void RecenserNettoyageFichiersExternes(TListeProxiesServicesInvocables& ALocaux, TNetBase* ANetBase);

private:
  Possede<TNetBase> NouvelleNetBase(int32_t ANumero, TBaseXiKol* ABaseXi);
  std::unique_ptr<TListeProxiesServicesInvocables> NouveauxLocaux(TNetBase* ANetBase);
  std::unique_ptr<TListeProxiesServicesInvocables> NouveauxDistants(TNetBase* ANetBase);

  TypeGenreBaseDemandee FGenreBase;
  TFabriqueNetBase FFabriqueNetBase;
  TFabriqueProxies FFabriqueLocaux;
  TFabriqueProxies FFabriqueDistants;
};

} // namespace kol
