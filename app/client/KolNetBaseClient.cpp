#include "app/client/KolNetBaseClient.h"
#include "app/client/NotifiablesClient.h"
#include "app/client/VerificateurBaseKol.h"
#include "data/base/BaseXiKol.h"
#include "app/client/ProfesseurCourant.h"
#include "app/client/UtilitairesTransfertBase.h"
#include "core/object/ListeNetBases.h"
#include "data/base/BaseXiBri.h"
#include "data/tables/TableBri_Professeur.h"
#include "core/object/Extensions.h"
#include "net/base/UtilisateurConnecte.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/client/VhClient.h"
#include "net/files/InfosTransfert.h"
#include "net/transfert/InfosFluxParametresUtilisateur.h"
#include <QBuffer>
#include <exception>

namespace kol {

bool TKolSessionDeTravailClient::PeutDemarrer()
{
  if (!TKolSessionDeTravail::PeutDemarrer()) return false;
  auto* client = dynamic_cast<TVhClient*>(ClientBaseUtilisateur::GetClient());
  return client && !client->EstDisponible();
}

TKolNetBaseClient::~TKolNetBaseClient()
{
  // The net base tells its last events after this part of it is gone: nothing of it may be reached then.
  if (FAbonneEvenements) EvenementNetBase().Remove(TEvenementNetBase(this, &TKolNetBaseClient::SurEvenementNetBase));
  Notifiable.reset();
}

void TKolNetBaseClient::AbonnerEvenementsNetBase()
{
  if (std::exchange(FAbonneEvenements, true)) return;
  EvenementNetBase().Add(TEvenementNetBase(this, &TKolNetBaseClient::SurEvenementNetBase));
}

void TKolNetBaseClient::SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement)
{
  if (ANetBase != this) return;
  switch (AEvenement) {
  case TypeEvenementNetBase::evt_ChargementBaseChange:
    if (NumeroBase() != 0) return;
    if (EstChargee()) {
      if (!Notifiable) Notifiable = std::make_unique<TNotifiableKOL_ClientLourd>(this);
      Notifiable->AAbonner(true);
    } else if (Notifiable) {
      Notifiable->AAbonner(false);
    }
    return;
  case TypeEvenementNetBase::evt_FinLectureDonnees:
    if (auto* base = dynamic_cast<TBaseXiKol*>(BaseXi()))
      SetVerificateur(TVerificateurBase::Creer<TVerificateurBaseKol>(base, OptionsVerificateurBaseClient()).release());
    return;
  case TypeEvenementNetBase::evt_FinLectureBase:
    if (NumeroBase() == 0 && Notifiable) Notifiable->InitialiserCriteresExtraction();
    return;
  default: return;
  }
}

QStringList TKolNetBaseClient::NomsTablesAPart(uint8_t AModeDeLogin)
{
  if (AModeDeLogin != 1) return {};
  return {QStringLiteral("LETTREENVOYEE"), QStringLiteral("SMSENVOYE"), QStringLiteral("SUIVIABSENCERETARD")};
}

void TKolNetBaseClient::ApresLecture(IProgressionNetBase* AProgression, IPtr<IResultat>& AErreur)
{
  TKolNetBasesUtilisateur::ApresLecture(AProgression, AErreur);
  if (!AErreur) LierProfesseurCourant();
}

void TKolNetBaseClient::LierProfesseurCourant()
{
  if (NumeroBase() != 0) return;
  auto* baseXi = dynamic_cast<TBaseXiBri*>(BaseXi());
  const uint32_t ident = professeur_courant::Ident();
  professeur_courant::DefinirNumero(
      baseXi && baseXi->XiProfesseur && ident != 0 ? baseXi->XiProfesseur->NumeroParIdent(ident) : 0u);
}

void TKolNetBaseClient::LierProfesseurCourantBase0()
{
  // asking the list for a base it has not would make one
  auto* base = listenetbases::EstNetBaseAssignee(0) ? dynamic_cast<TKolNetBaseClient*>(listenetbases::NetBaseNumero(0))
                                                    : nullptr;
  if (base && base->EstChargee())
    base->LierProfesseurCourant();
  else
    professeur_courant::DefinirNumero(0);
}

void TKolNetBaseClient::EnvoyerParametresUtilisateur()
{
  const auto utilisateur = GetExtensionDe<IGestionUtilisateurConnecte>();
  IPtr<IGestionnaireTransfertFluxClient> transfert;
  GetGestionnaireTransfertFluxClient(transfert);
  if (!utilisateur || !transfert) return;
  QBuffer flux;
  flux.open(QIODevice::ReadWrite);
  IPtr<IResultat> erreur;
  EcrireInfosUtilisateurDansStream(&flux, false, erreur);
  if (erreur) return;
  Possede<TInfosFluxParametresUtilisateur> infos(Nouveau<TInfosFluxParametresUtilisateur>());
  infos->GenreUtilisateur = utilisateur->GetModeDeLogin();
  infos->IdentifiantBase = SansNom ? QString() : NomAffichage();
  infos->GenreBaseDemandee = GenreBase;
  infos->IdentUtilisateurEtendu = utilisateur->GetIdentUtilisateurEtendu();
  infos->IdentUtilisateur = utilisateur->GetIdentUtilisateur();
  transfert->EmettreFlux(infos.get(), LienTransfertBase, AttenteTransfertBase, nullptr, &flux);
}

void TKolNetBaseClient::Fermer(bool ASauverParametresUtilisateur, int32_t AGenreUtilisateur,
                               IProgressionNetBase* AProgression, uint32_t AIdentUtilisateur)
{
  std::exception_ptr echec;
  if (EstChargee() && (GenreBase == TypeGenreBaseDemandee::GBD_BasePubliee ||
                       GenreBase == TypeGenreBaseDemandee::GBD_BaseAnneePrecedente)) {
    try {
      EnvoyerParametresUtilisateur();
    } catch (const std::exception&) {
      echec = std::current_exception();
    }
  }
  TKolNetBasesUtilisateur::Fermer(ASauverParametresUtilisateur, AGenreUtilisateur, AProgression, AIdentUtilisateur);
  if (echec) std::rethrow_exception(echec);
}

} // namespace kol
