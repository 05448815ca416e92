#pragma once
// The stand-in server and one client logged in to it ("dupont"), both in this process over 127.0.0.1, with the
// client's interlocutors 1 and 8 and the users-base doubles registered while the object lives.
#include "core/object/Extensions.h"
#include "core/testing/Essais.h"
#include "net/client/UtilisateurConnecte.h"
#include "net/client/VhClient.h"
#include "net/platform/Type_LoginCrypte.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include "net/remote/InterlocuteurServeur.h"
#include "net/testing/DoublesClientServeur.h"
#include "server/serveur/ServeurKolvane.h"
#include <QCoreApplication>
#include <memory>

namespace kol::essai {

class TClientServeurEssai {
public:
  TClientServeurEssai()
  {
    DefinirAdresseDiffusionUdp(QStringLiteral("127.255.255.255"));
    FBase = IPtr<IInterface>(Nouveau<doubles_cs::TBaseUtilisateursEssai>()->AsIInterface());
    TSingletonDictionnaireExtensions::AjouterExtension(
        {IGestionNetBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID}, FBase.get());
    serveur::TUtilisateursServeur u;
    u.Ajouter(QStringLiteral("dupont"), QStringLiteral("s3cret"));
    serveur::TOptionsServeur o;
    o.Version = TypeVersion::Creer({2, 3, 4, 0});
    Serveur = std::make_unique<serveur::TServeurKolvane>(o, std::move(u));
    Serveur->Demarrer();
    FInterlocuteurs = InstallerGestionnaireInterlocuteurs();
    Client = std::make_unique<TVhClientDonnees>();
    Client->GestionnaireEvenements = &Evenements;
    Client->OnVerifierVersionServeur = TVhClient::TVerifierVersion::Fonction([](const TypeVersion&) { return true; });
    Client->SurReponseLogin = TVhClient::TTraitementReponseLogin::Fonction(
        [this](int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection, TypeResultatReponseLogin r) {
          Logue = r == TypeResultatReponseLogin::LoginOk;
        });
    for (int32_t n : {1, InterlocuteurBaseUtilisateurs}) {
      IPtr<IInterlocuteur> i;
      CreerInterlocuteurServeur(n, {IPtr<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(Client.get()))}, i,
                                &Evenements, 0);
      FInterlocuteurs->Ajouter({n}, i.get());
    }
  }
  ~TClientServeurEssai()
  {
    RetirerGestionnaireInterlocuteurs();
    Client.reset();
    Serveur.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
  }
  TClientServeurEssai(const TClientServeurEssai&) = delete;
  TClientServeurEssai& operator=(const TClientServeurEssai&) = delete;

  // Connects and logs in; false when that did not happen in time.
  bool Connecter()
  {
    Client->ConnecterA(QStringLiteral("127.0.0.1"), QString::number(Serveur->Port()));
    if (!Attendre([&] {
          return Client->ConnecteEnTcp() && Client->IdentConnexion() != 0 && !Client->VersionServeur().Numeros.empty();
        }))
      return false;
    Client->StatutDemande = TypeStatutConnection::DemandeModif;
    Client->Identifier(Client->IdentConnexion(), TypeModeDeLogin::ML_ModeAdministratif,
                       EcrireLoginCrypte(QStringLiteral("dupont")), EcrireMotDePasseCrypte(QStringLiteral("s3cret")),
                       EcrireLoginCrypte({}), EcrireMotDePasseCrypte({}));
    return Attendre([&] { return Logue; });
  }

  std::unique_ptr<serveur::TServeurKolvane> Serveur;
  TMulticastEventsManager Evenements;
  std::unique_ptr<TVhClientDonnees> Client;
  bool Logue = false;

private:
  IPtr<IInterface> FBase;
  TGestionnaireInterlocuteurs* FInterlocuteurs = nullptr;
};

} // namespace kol::essai
