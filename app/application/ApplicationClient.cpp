#include "app/application/ApplicationClient.h"
#include "app/application/InformationApplicationKV.h"
#include "core/object/Extensions.h"

namespace kol {

TApplicationClientGraphique::TApplicationClientGraphique(const QString& ANomApplication, const TypeVersion& AVersion,
                                                         std::unique_ptr<IInstallationClient> AInstallation)
    : TApplicationNoteBase(ANomApplication, AVersion), FInstallation(std::move(AInstallation))
{}

TApplicationClientGraphique::~TApplicationClientGraphique() = default;

void TApplicationClientGraphique::InitialiserServices()
{
  TApplicationNoteBase::InitialiserServices();
  if (FInstallation) FInstallation->InitialiserServicesGraphiques();
}

void TApplicationClientGraphique::Finaliser()
{
  if (FInstallation) FInstallation->FinaliserServicesGraphiques();
  TApplicationNoteBase::Finaliser();
}

TApplicationClient::TApplicationClient(std::unique_ptr<IInstallationClient> AInstallation)
    : TApplicationClientGraphique(QStringLiteral("KOLVANE"),
                                  TypeVersion::Creer({21, 0, 0, 15}, QStringLiteral("KOLVANE")),
                                  std::move(AInstallation))
{}

void TApplicationClient::InitialiserServices()
{
  if (Installation()) {
    IPtr<IInterface> information(Nouveau<TInformationApplicationKV>(QStringLiteral("KOLVANE"), QStringLiteral("CLIENT"),
                                                                    QStringLiteral(" Client KOLVANE"),
                                                                    TypeInfoBaseTypeApplication::IBTA_Client)
                                     ->AsIInterface());
    TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationKV::IID},
                                                       information.get());
  }
  TApplicationClientGraphique::InitialiserServices();
  if (Installation()) Installation()->InitialiserServices();
}

void TApplicationClient::InitialiserIHM()
{
  TApplicationClientGraphique::InitialiserIHM();
  if (Installation()) Installation()->InitialiserIHM();
}

void TApplicationClient::Finaliser()
{
  // The installation removes the application information in its place in the order.
  if (Installation()) Installation()->Finaliser();
  TApplicationClientGraphique::Finaliser();
}

bool TApplicationClient::EtatApplication(uint8_t AGenre)
{
  return Installation() ? Installation()->EtatApplication(AGenre) : AGenre == 0;
}

bool TApplicationClient::ChangerUsageExclusif(bool AExclusif, int32_t AValeur, bool, int32_t, bool ASansConfirmation)
{
  return Installation() && Installation()->ChangerUsageExclusif(AExclusif, AValeur, ASansConfirmation);
}

} // namespace kol
