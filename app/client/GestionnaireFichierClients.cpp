#include "app/client/GestionnaireFichierClients.h"
#include "app/client/FicheNetClient.h"
#include "app/client/InstanciateursClient.h"
#include "app/client/NotifiablesClient.h"
#include "core/object/Extensions.h"
#include "core/values/Version.h"
#include "data/base/BaseXiBri.h"
#include "data/tables/publishing/TableBri_InformationBase.h"
#include "net/base/NetBase.h"
#include "net/remote/NetSessionDeTravail.h"
#include <QFileInfo>

namespace kol {

namespace {

// The entry saying the base was opened from that older version.
void EnregistrerOuvertureDepuisVersion(TNetBase& ANetBase, const TypeVersion& AVersion)
{
  auto* base = dynamic_cast<TBaseXiBri*>(ANetBase.BaseXi());
  if (!base || !base->XiInformationBase) return;
  TypeInformationBase info;
  base->XiInformationBase->InitialiserEnregistrementType(info);
  info.Operation = TypeInfoBaseOperation::IBO_Conversion;
  const auto numero = [&](size_t i) -> uint32_t { return i < AVersion.Numeros.size() ? AVersion.Numeros[i] : 0u; };
  info.BaseInfo.NomApplication = AVersion.NomApplication;
  info.BaseInfo.NoVersion = numero(0);
  info.BaseInfo.NoSousVersion = numero(1);
  info.BaseInfo.NoRelease = numero(2);
  info.BaseInfo.NoSousRelease = numero(3);
  base->XiInformationBase->CreerArticle(info);
}

} // namespace

TypeSuiteOuverture SuiteOuverture(bool ALectureSeule, const TypeVersion& AVersionOrigine)
{
  if (ALectureSeule) return {};
  return {TypeVersion::CopierTronque(AVersionOrigine, 3) < TypeVersion::Creer({21, 0, 0}),
          TypeVersion::CopierTronque(AVersionOrigine, 2) < TypeVersion::Creer({21, 0})};
}

std::unique_ptr<TGestionnaireFichier> TInstanciateurGestionnaireFichierClients::Creer(const QString& ANomFichier,
                                                                                      TNetBase* ANetBase,
                                                                                      IPtr<IInterface> AInterface)
{
  return std::make_unique<TGestionnaireFichierClients>(ANomFichier, ANetBase, std::move(AInterface));
}

void TGestionnaireFichierClients::Ouvrir(bool ALectureSeule, const QString& ANomFichier)
{
  TGestionnaireFichier::Ouvrir(ALectureSeule, ANomFichier);
  const TypeVersion origine = NetBase()->GetVersionOrigine();
  const TypeSuiteOuverture suite = SuiteOuverture(ALectureSeule, origine);
  if (suite.EnregistrerConversion) EnregistrerOuvertureDepuisVersion(*NetBase(), origine);
  if (suite.EnregistrerSous) {
    // the client names no new base: the user is asked with an empty proposal
    const IPtr<IGestionClient> client = GetExtensionDe<IGestionClient>();
    auto* fiche = dynamic_cast<TFicheNetClient*>(client.get());
    EnregistrerLaBaseSous(fiche ? fiche->NomNouvelleBase() : QString());
  }
}

void TGestionnaireFichierClients::MAJApresChargementDeBase()
{
  TGestionnaireFichier::MAJApresChargementDeBase();
  if (IPtr<ISessionDeTravail> session = NetBase()->GetSessionDeTravail()) session->Terminer();
  FNomAffiche = NomBaseSansSuffixe(QFileInfo(NetBase()->NomFichier()).fileName());
  ReinitialiserCriteresExtraction();
}

} // namespace kol
