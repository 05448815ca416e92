#include "app/client/GestionnaireFichier.h"
#include "core/serial/Resultat.h"
#include "net/base/NetBase.h"

namespace kol {

TGestionnaireFichier::TGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase, IPtr<IInterface> AInterface)
    : FNomFichier(ANomFichier), FNetBase(ANetBase), FInterface(std::move(AInterface))
{}

TGestionnaireFichier::~TGestionnaireFichier() = default;

void TGestionnaireFichier::Ouvrir(bool ALectureSeule, const QString& ANomFichier)
{
  FNomFichier = ANomFichier;
  const TypeModesOuverture modes{ALectureSeule ? TypeModeOuvertureFichier::GOF_LectureSeule
                                               : TypeModeOuvertureFichier::GOF_LectureEcriture};
  IPtr<IResultat> erreur;
  FNetBase->OuvrirBase(ANomFichier, modes, erreur, nullptr, 0, 0, nullptr);
  if (erreur && erreur->EstErreur()) erreur->Lever();
}

bool TGestionnaireFichier::EnregistrerLaBaseSous(const QString& ANomPropose)
{
  const QString avant = FNetBase->NomFichier();
  TypeCibleEnregistrerSous cible;
  cible.ModeChoix = 1;
  cible.NomPropose = ANomPropose;
  IPtr<IResultat> erreur;
  FNetBase->EnregistrerSous({}, nullptr, erreur, nullptr, &cible, true, false, {}, 0, 0);
  if (erreur && erreur->EstErreur()) return false;
  FNomFichier = FNetBase->NomFichier();
  return FNomFichier != avant;
}

void TGestionnaireFichier::MAJApresChargementDeBase() {}

std::unique_ptr<TGestionnaireFichier>
TInstanciateurGestionnaireFichier::Creer(const QString& ANomFichier, TNetBase* ANetBase, IPtr<IInterface> AInterface)
{
  return std::make_unique<TGestionnaireFichier>(ANomFichier, ANetBase, std::move(AInterface));
}

std::unique_ptr<TGestionnaireFichier> CreerGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase,
                                                               IPtr<IInterface> AInterface)
{
  auto* instanciateur = dynamic_cast<TInstanciateurGestionnaireFichier*>(GetInstanciateurGestionnaireFichier().get());
  return instanciateur ? instanciateur->Creer(ANomFichier, ANetBase, std::move(AInterface)) : nullptr;
}

} // namespace kol
