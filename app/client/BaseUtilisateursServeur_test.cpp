// The users base fetched from the stand-in server at login and kept by the client's users-base service, both ends
// in this process, over 127.0.0.1.
#include "app/client/GestionBaseUtilisateurs.h"
#include "core/object/Extensions.h"
#include "core/testing/Essais.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/tables/TableUTI_AffectationUtilisateur.h"
#include "data/tables/TableUTI_Utilisateur.h"
#include "net/client/TableUTI_ProfilServeur.h"
#include "net/client/VhClient.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include "net/remote/InterlocuteurReseau.h"
#include "net/remote/InterlocuteurServeur.h"
#include "net/testing/DoublesClientServeur.h"
#include "server/serveur/ServeurKolvane.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace kol;
using kol::essai::Attendre;

namespace {

// Logs "dupont" in against a stand-in server running the script; true when the users base the server sent was
// taken: both users are then in the client's users base.
bool BaseRecueAuLogin(const QString& AScript)
{
  DefinirAdresseDiffusionUdp(QStringLiteral("127.255.255.255"));
  Possede<TGestionBaseUtilisateurs> gestion{Nouveau<TGestionBaseUtilisateurs>(QString(), false)};
  gestion->CreerBase();
  TSingletonDictionnaireExtensions::AjouterExtension({IGestionNetBaseUtilisateurs::IID, IGestionBaseUtilisateurs::IID},
                                                     gestion->AsIInterface());
  IPtr<IInterface> connecte(Nouveau<doubles_cs::TBaseUtilisateursEssai>()->AsIInterface());
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, connecte.get());
  auto retirer = qScopeGuard([] {
    for (const TGUID& g :
         {IGestionNetBaseUtilisateurs::IID, IGestionBaseUtilisateurs::IID, IGestionUtilisateurConnecte::IID})
      TSingletonDictionnaireExtensions::SupprimerExtension(g);
  });

  serveur::TUtilisateursServeur u;
  u.Ajouter(QStringLiteral("dupont"), QStringLiteral("s3cret"));
  u.Ajouter(QStringLiteral("martin"), QStringLiteral("m4rtin"));
  serveur::TOptionsServeur o;
  o.Version = TypeVersion::Creer({2, 3, 4, 0});
  auto serveur = std::make_unique<serveur::TServeurKolvane>(o, std::move(u));
  serveur->Script = serveur::TScriptServeur::DepuisTexte(AScript);
  serveur->Demarrer();

  TMulticastEventsManager evenements;
  TGestionnaireInterlocuteurs* interlocuteurs = InstallerGestionnaireInterlocuteurs();
  auto client = std::make_unique<TVhClientDonnees>();
  // the interlocutors go before the client they speak through
  auto retirerInterlocuteurs = qScopeGuard([] { RetirerGestionnaireInterlocuteurs(); });
  client->GestionnaireEvenements = &evenements;
  client->OnVerifierVersionServeur = TVhClient::TVerifierVersion::Fonction([](const TypeVersion&) { return true; });
  bool logue = false;
  client->SurReponseLogin = TVhClient::TTraitementReponseLogin::Fonction(
      [&](int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection, TypeResultatReponseLogin r) {
        logue = r == TypeResultatReponseLogin::LoginOk;
      });
  IPtr<IInterlocuteur> i;
  CreerInterlocuteurServeur(InterlocuteurBaseUtilisateurs,
                            {IPtr<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(client.get()))}, i,
                            &evenements, 0);
  interlocuteurs->Ajouter({InterlocuteurBaseUtilisateurs}, i.get());
  i.reset();
  client->ConnecterA(QStringLiteral("127.0.0.1"), QString::number(serveur->Port()));
  EXPECT_TRUE(Attendre([&] {
    return client->ConnecteEnTcp() && client->IdentConnexion() != 0 && !client->VersionServeur().Numeros.empty();
  }));
  client->StatutDemande = TypeStatutConnection::DemandeModif;
  client->Identifier(client->IdentConnexion(), TypeModeDeLogin::ML_ModeAdministratif,
                     EcrireLoginCrypte(QStringLiteral("dupont")), EcrireMotDePasseCrypte(QStringLiteral("s3cret")),
                     EcrireLoginCrypte({}), EcrireMotDePasseCrypte({}));
  // the login is reported whatever became of the users base
  EXPECT_TRUE(Attendre([&] { return logue; }));

  TBaseXiUtilisateurs& b = *gestion->GetBase();
  const uint32_t profil = b.XiProfilServeur()->NumeroProfilInitial();
  bool recue = profil != 0;
  for (const char16_t* login : {u"DUPONT", u"MARTIN"}) {
    const uint32_t n = b.XiUtilisateur()->NumeroParLogin(EcrireLoginCrypte(login));
    recue = recue && n != 0 && b.XiAffectationUtilisateur()->PeutSeConnecter(n, profil);
  }
  if (recue) {
    EXPECT_NE(b.XiUtilisateur()->NumeroSuperviseur(), 0u);
    EXPECT_NE(b.XiGroupeUtilisateurs()->NumeroGroupeAdministration(), 0u);
  }

  retirerInterlocuteurs.dismiss();
  RetirerGestionnaireInterlocuteurs();
  client.reset();
  serveur.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return recue;
}

} // namespace

TEST(BaseUtilisateursServeur, RecueAuLoginEtGardee)
{
  const struct {
    const char* cas;
    const char* script;
    bool recue;
  } cas[] = {
      {"disposition actuelle", "", true},
      {"disposition ancienne", "base-utilisateurs-ancienne", true},
      {"autre format: rien n'est pris", "base-utilisateurs-format 342", false},
  };
  for (const auto& c : cas) EXPECT_EQ(BaseRecueAuLogin(QString::fromLatin1(c.script)), c.recue) << c.cas;
}
