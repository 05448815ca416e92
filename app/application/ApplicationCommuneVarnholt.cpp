#include "app/application/ApplicationCommuneVarnholt.h"
#include "app/application/FenetresMessages.h"
#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include "core/object/Format.h"
#include "core/serial/Resultat.h"
#include "net/remote/InterlocuteurReseau.h"

namespace kol {

KOL_RS(ApplicationCommuneVarnholt_RS_FinDeTraitement, u"Fin de traitement");
KOL_RS(ApplicationCommuneVarnholt_RS_Fermer, u"&Fermer");
KOL_RS(ApplicationCommuneVarnholt_RS_ErreurBaseDeDonnees, u"Erreur Base de données");
KOL_RS(ApplicationCommuneVarnholt_RS_ConversionInvalide_S, u"Transtypage incorrect : %s");

IPtr<IModeCommit> GetModeCommit() { return GetExtensionDe<IModeCommit>(); }

TApplicationCommuneVarnholt* GetApplicationCommune()
{
  TApplicationVarnholt* a = GetInstanceApplication();
  auto* c = dynamic_cast<TApplicationCommuneVarnholt*>(a);
  if (!c) throw EInvalidCast(Format(ApplicationCommuneVarnholt_RS_ConversionInvalide_S, {a->ClassName()}));
  return c;
}

TApplicationCommuneVarnholt::TApplicationCommuneVarnholt(const QString& ANomApplication, const TypeVersion& AVersion)
    : TApplicationDBVarnholt(ANomApplication, AVersion)
{
}

void TApplicationCommuneVarnholt::AfficherErreur(const QString& ATitre, const QString& AMessage)
{
  AfficherFenetreMessage(AMessage, ATitre, IconeErreur);
}

void TApplicationCommuneVarnholt::AfficherInformation(const QString& ATitre, const QString& AMessage)
{
  TFichePatience fiche(NomApplication(), ATitre);
  fiche.AjouterTexte(AMessage + QLatin1Char('\n'));
  fiche.AjouterTexte(ChargerChaineRessource(ApplicationCommuneVarnholt_RS_FinDeTraitement) + QLatin1Char('\n'));
  fiche.SetBouton(ChargerChaineRessource(ApplicationCommuneVarnholt_RS_Fermer));
  fiche.AttendreFermeture();
}

void TApplicationCommuneVarnholt::InitialiserServices()
{
  TApplicationDBVarnholt::InitialiserServices();
  VerifierVersionWindows();
  VerifierMSXML();
  InstallerGestionnaireInterlocuteurs();
}

void TApplicationCommuneVarnholt::InitialiserIHM()
{
  TApplicationDBVarnholt::InitialiserIHM();
  if (!GetModeCommit())
    TSingletonDictionnaireExtensions::AjouterExtension(
        IModeCommit::IID, NouvelleInterface<IModeCommit, TModeCommitApplication>(true).identite());
}

void TApplicationCommuneVarnholt::Finaliser()
{
  RetirerGestionnaireInterlocuteurs();
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
  TApplicationDBVarnholt::Finaliser();
}

void TApplicationCommuneVarnholt::SurErreurVerification(const IPtr<IErreur>& AErreur)
{
  if (!AErreur) return;
  AfficherInformation(ChargerChaineRessource(ApplicationCommuneVarnholt_RS_ErreurBaseDeDonnees), AErreur->Message());
}

bool TApplicationCommuneVarnholt::EtatApplication(uint8_t) { return false; }

bool TApplicationCommuneVarnholt::DemanderUsageExclusif(bool AExclusif, int32_t AParametre, bool ASansConfirmation)
{
  return ChangerUsageExclusif(AExclusif, 0, true, AParametre, ASansConfirmation);
}

bool TApplicationCommuneVarnholt::ChangerUsageExclusif(bool, int32_t, bool, int32_t, bool) { return true; }

} // namespace kol
