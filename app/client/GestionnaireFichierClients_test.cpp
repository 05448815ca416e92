// The client's base-file manager: what opening a base made by an older version does, the name shown once a base is
// loaded, and the manager the registered instanciator makes.
#include "app/client/GestionnaireFichierClients.h"
#include "app/testing/CriteresEnregistres.h"
#include "app/client/FicheNetClientEssai.h"
#include "app/client/InstanciateursClient.h"
#include "app/client/NetBaseClientEssai.h"
#include "app/client/NotifiablesClient.h"
#include "app/testing/EssaisApplication.h"
#include "core/object/Extensions.h"
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

TEST(GestionnaireFichierClients, SuiteOuvertureSelonVersion)
{
  struct Cas {
    bool LectureSeule;
    std::vector<uint8_t> Origine;
    bool Conversion, EnregistrerSous;
  };
  const Cas cas[] = {
      {false, {20, 9, 3, 1}, true, true}, // an older major version: recorded, and saved under a new name
      {false, {21, 0, 0, 15}, false, false},
      {false, {21, 0, 1}, false, false},
      {false, {21, 1}, false, false},
      {false, {22}, false, false},
      {true, {20, 9, 3, 1}, false, false}, // read-only: nothing is written
      {false, {}, true, true},             // no version known reads as the oldest
  };
  for (const Cas& c : cas) {
    const TypeSuiteOuverture s = SuiteOuverture(c.LectureSeule, TypeVersion{c.Origine, {}});
    EXPECT_EQ(s.EnregistrerConversion, c.Conversion) << TypeVersion{c.Origine, {}}.EnChaine().toStdString();
    EXPECT_EQ(s.EnregistrerSous, c.EnregistrerSous) << TypeVersion{c.Origine, {}}.EnChaine().toStdString();
  }
}

// Loaded, a copy of a ".vkm" base shows the base's own name, and the lists' criteria start again in order.
TEST(GestionnaireFichierClients, NomAfficheEtCriteresApresChargement)
{
  essai::TInformationApplicationEnregistree info;
  essai::TFicheNetClientEssai fiche;
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInstanciateurGestionnaireFichier::IID, Nouveau<TInstanciateurGestionnaireFichierClients>()->AsIInterface());
  const auto retirer = qScopeGuard([] {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionnaireFichier::IID);
    CriteresClient() = {};
  });
  QStringList criteres;
  essai::JournaliserCriteresClient(criteres);

  auto baseXi = TBaseXi::Creer<netbase_test::TBaseEssai>(0);
  auto base = essai::NouvelleNetBaseClient(1, baseXi.get());
  QTemporaryDir dossier;
  const QString nom = dossier.filePath(QStringLiteral("Lycée Hugo - copie du 3 mai.vkm"));
  IPtr<IResultat> erreur;
  base->CreerNouvelleBase(nom, {}, erreur, nullptr, 0, 0, nullptr);
  ASSERT_FALSE(erreur) << erreur->Message().toStdString();

  std::unique_ptr<TGestionnaireFichier> gestionnaire = CreerGestionnaireFichier(nom, base.get(), {});
  auto* client = dynamic_cast<TGestionnaireFichierClients*>(gestionnaire.get());
  ASSERT_TRUE(client);
  criteres.clear();
  client->MAJApresChargementDeBase();
  EXPECT_EQ(client->NomAffiche(), QStringLiteral("Lycée Hugo.vkm"));
  EXPECT_EQ(criteres, (QStringList{"classes", "courriers", "punitions", "sanctions", "appels"}));
  base->FermerBase();
}
