// Two clients on one stand-in server over 127.0.0.1: a change one of them makes reaches, through the server's relay,
// the other's base and the listener the loaded-base watch keeps subscribed there; unloading unsubscribes it.
#include "app/client/NotifiablesClient.h"
#include "app/testing/ClientServeurEssai.h"
#include "app/testing/EssaisApplication.h"
#include "core/serial/OrdreReseau.h"
#include "net/base/ArticleNetXiSerialise.h"
#include "net/testing/BaseMonoFichierEssai.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kol::changements_deux_clients_test {

using namespace kol::monofichier_test;

namespace {

// Follows the fixture's first table of a base as the graphical client's listener follows the school tables.
class TEcouteFiches : public INotifiableBase {
public:
  explicit TEcouteFiches(TBaseXi* ABase, std::vector<TChangementTable>& AChangements)
      : FBase(ABase), FChangements(AChangements)
  {}
  ~TEcouteFiches() override { AAbonner(false); }
  void AAbonner(bool AAbonner) override
  {
    if (AAbonner == FAbonne) return;
    FAbonne = AAbonner;
    TXi* fiches = static_cast<TBaseEssai*>(FBase)->Fiches;
    const TypeCallbackNotification rappel(this, &TEcouteFiches::Recevoir);
    if (AAbonner)
      FBase->Publisher()->AbonnerTable(fiches, TypeOperation::cNotifGenerique, 0, rappel);
    else
      FBase->Publisher()->DesabonnerTable(fiches, TypeOperation::cNotifGenerique, 0, rappel);
  }
  void Recevoir(TPublisher*, const TypeCheminEvenement& AChemin, void*)
  {
    FChangements.push_back(LireChangement(AChemin));
  }

private:
  TBaseXi* FBase;
  std::vector<TChangementTable>& FChangements;
  bool FAbonne = false;
};

} // namespace

TEST(ChangementsDeuxClients, ChangementRelayeJusquALEcouteDeLAutreClient)
{
  // Client A: the fixture's logged-in client, through whose interlocutor 1 the commands go and come.
  essai::TClientServeurEssai monde;
  monde.Serveur->Utilisateurs().Ajouter(QStringLiteral("martin"), QStringLiteral("autre"));
  ASSERT_TRUE(monde.Connecter());

  // The product's version decides which tables the base has.
  essai::TInformationApplicationEnregistree information;
  // Client B's loaded base, which the commands received on interlocutor 1 name.
  std::unique_ptr<TBaseEssai> baseXi = TBaseXi::Creer<TBaseEssai>(0);
  Possede<TNetBaseEcoleEssai> base(Nouveau<TNetBaseEcoleEssai>(
      0, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr,
      IPtr<IPersonnalisationNetBase>(static_cast<IPersonnalisationNetBase*>(Nouveau<TPersonnalisationMonoEssai>())),
      nullptr, 0, baseXi.get()));
  QTemporaryDir dossier;
  IPtr<IResultat> e;
  base->CreerNouvelleBase(dossier.filePath(QStringLiteral("ecole.kol")), {}, e, nullptr, 0, 0, nullptr,
                          TRappelInitialisationBase());
  ASSERT_FALSE(e && e->EstErreur()) << e->Message().toStdString();
  ASSERT_TRUE(base->EstChargee());
  IPtr<IInterlocuteur> interlocuteur;
  GestionnaireInterlocuteurs()->Chercher(1, interlocuteur);
  ASSERT_TRUE(interlocuteur);
  interlocuteur->SetContexte(base->ContexteSerialisation().get());

  std::vector<TChangementTable> changements;
  auto suivi =
      std::make_unique<TSuiviChargementBase>(base.get(), std::make_unique<TEcouteFiches>(baseXi.get(), changements));

  TVhClientDonnees b;
  b.GestionnaireEvenements = &monde.Evenements;
  b.OnVerifierVersionServeur = TVhClient::TVerifierVersion::Fonction([](const TypeVersion&) { return true; });
  bool bLogue = false;
  b.SurReponseLogin = TVhClient::TTraitementReponseLogin::Fonction(
      [&](int32_t, uint8_t, uint32_t, uint32_t, TypeStatutConnection, TypeResultatReponseLogin r) {
        bLogue = r == TypeResultatReponseLogin::LoginOk;
      });
  b.ConnecterA(QStringLiteral("127.0.0.1"), QString::number(monde.Serveur->Port()));
  ASSERT_TRUE(essai::Attendre([&] { return b.ConnecteEnTcp() && b.IdentConnexion() != 0; }));
  b.StatutDemande = TypeStatutConnection::DemandeModif;
  b.Identifier(b.IdentConnexion(), TypeModeDeLogin::ML_ModeAdministratif, EcrireLoginCrypte(u"martin"),
               EcrireMotDePasseCrypte(u"autre"), EcrireLoginCrypte({}), EcrireMotDePasseCrypte({}));
  ASSERT_TRUE(essai::Attendre([&] { return bLogue; }));

  // A creates an article: the command goes to the server, which relays it to B only.
  TNetXi* fiches = base->TableParNom(QStringLiteral("FICHES"));
  ASSERT_TRUE(fiches);
  TypeFicheEssai fiche;
  fiche.Ident = 9;
  fiche.Nom = QStringLiteral("Noé");
  fiche.Valeur = 20;
  {
    TCommandeModificationArticle commande(fiches, TypeNetCommande::C, new TArticleNetXiSerialise(fiches, &fiche));
    commande.SetInterlocuteur(interlocuteur.get());
    IPtr<IResultat> r;
    commande.Executer(TComportementAsynchrone::Classe(), 0, r);
  }
  ASSERT_TRUE(essai::Attendre([&] { return !changements.empty(); })) << "aucun changement reçu";
  EXPECT_EQ(baseXi->Fiches->ListeNumeros().size(), 1u);
  const auto creation = std::find_if(changements.begin(), changements.end(), [](const TChangementTable& c) {
    return c.Operation == TypeOperation::cNotifApresCreation;
  });
  ASSERT_NE(creation, changements.end());
  EXPECT_EQ(creation->Numero, baseXi->Fiches->ListeNumeros().front());

  // The watch gone, the listener is unsubscribed.
  suivi.reset();
  EXPECT_EQ(baseXi->Publisher()->NombreAbonnements(baseXi->Fiches), 0);
  interlocuteur->SetContexte(nullptr);
  b.Deconnecter();
  essai::Pomper(50);
  base->FermerBase();
}

} // namespace kol::changements_deux_clients_test
