#include "app/programme/EcransProgramme.h"
#include "app/client/InterfacesConnexion.h"
#include "core/object/Extensions.h"
#include "net/client/VhClient.h"
#include "net/transfert/GenreBaseDemandee.h"
#include <QTimer>

namespace kol {

TEcransProgramme::TEcransProgramme(const QString& ALogin, QString AMotDePasse)
    : FLogin(ALogin), FMotDePasse(std::move(AMotDePasse)), FValidation(std::make_unique<QTimer>())
{
  FValidation->setSingleShot(true);
  FValidation->setInterval(0);
  QObject::connect(FValidation.get(), &QTimer::timeout, [this] {
    if (EnvoyerIdentification() && SurIdentificationEnvoyee) SurIdentificationEnvoyee();
  });
}

void TEcransProgramme::AfficherIdentification(bool aVisible)
{
  TEcransConnexionSansFenetre::AfficherIdentification(aVisible);
  // Once sent, the password is gone: a dialog shown again after a refusal sends nothing.
  if (aVisible && !FMotDePasse.isEmpty())
    FValidation->start();
  else if (!aVisible)
    FValidation->stop();
}

TEcransProgramme::~TEcransProgramme()
{
  FMotDePasse.fill(u'\0');
}

bool TEcransProgramme::EnvoyerIdentification()
{
  IPtr<IGestionVerificationMDPAvecMode> verification = GetExtensionDe<IGestionVerificationMDPAvecMode>();
  if (!verification || FMotDePasse.isEmpty()) return false;
  uint8_t mode = 0;
  QString identifiant;
  TArrayInfosBaseAnneePrecedente precedentes;
  verification->InformationsIdentification(mode, identifiant, precedentes);
  QString motDePasse = std::exchange(FMotDePasse, QString());
  verification->Identifier(FLogin, motDePasse, {}, {}, uint8_t(TypeGenreBaseDemandee::GBD_BasePubliee), identifiant, 0,
                           uint8_t(TypeModeDeLogin::ML_ModeAdministratif), TypeStatutConnection::DemandeModif);
  motDePasse.fill(u'\0');
  return true;
}

TEcransProgramme* CreerEcransProgramme(const QString& ALogin, QString AMotDePasse)
{
  return Nouveau<TEcransProgramme>(ALogin, std::move(AMotDePasse));
}

} // namespace kol
