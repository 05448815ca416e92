#include "app/programme/EcransProgramme.h"
#include "app/client/InterfacesConnexion.h"
#include "net/transfert/GenreBaseDemandee.h"
#include "core/object/Extensions.h"
#include "net/client/VhClient.h"
#include <QTimer>

namespace kol {

TEcransProgramme::TEcransProgramme(const QString& ALogin, QString AMotDePasse)
    : FLogin(ALogin), FMotDePasse(std::move(AMotDePasse))
{}

TEcransProgramme::~TEcransProgramme()
{
  FMotDePasse.fill(u'\0');
}

void TEcransProgramme::AfficherIdentification(bool aVisible)
{
  TEcransConnexionSansFenetre::AfficherIdentification(aVisible);
  if (!aVisible) return;
  ++FIdentifications;
  if (FIdentifications == 1)
    // Not from inside the state's arrival: the machine takes the login at its next idle call.
    QTimer::singleShot(0, [this, garde = IPtr<IInterface>(AsIInterface())] { Identifier(); });
  if (SurIdentification) SurIdentification(FIdentifications);
}

void TEcransProgramme::AfficherEcranPrincipal(bool aVisible)
{
  TEcransConnexionSansFenetre::AfficherEcranPrincipal(aVisible);
  if (aVisible && SurEcranPrincipal) SurEcranPrincipal();
}

void TEcransProgramme::Identifier()
{
  IPtr<IGestionVerificationMDPAvecMode> verification = GetExtensionDe<IGestionVerificationMDPAvecMode>();
  if (!verification) return;
  uint8_t mode = 0;
  QString identifiant;
  TArrayInfosBaseAnneePrecedente precedentes;
  verification->InformationsIdentification(mode, identifiant, precedentes);
  const QString motDePasse = std::exchange(FMotDePasse, QString());
  verification->Identifier(FLogin, motDePasse, {}, {}, uint8_t(TypeGenreBaseDemandee::GBD_BasePubliee), identifiant, 0,
                           uint8_t(TypeModeDeLogin::ML_ModeAdministratif), TypeStatutConnection::DemandeModif);
}

TEcransProgramme* CreerEcransProgramme(const QString& ALogin, QString AMotDePasse)
{
  return Nouveau<TEcransProgramme>(ALogin, std::move(AMotDePasse));
}

} // namespace kol
