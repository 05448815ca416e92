// Where the product puts the external files of a base: the kinds it declares, their folders, and the kinds it
// leaves out while the base's number is not known.
#include "app/client/ConfigurationFichierExterneKol.h"
#include "data/values/AssociationCardinalObjet.h"
#include "data/values/Type_GestionFichiersExternes.h"
#include "platform/paths/Chemins.h"
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <span>

using namespace kol;

TEST(ConfigurationFichierExterneKol, DossiersDesGenres)
{
  const QString programme = platform::VersCheminDonnees(QCoreApplication::applicationDirPath());
  struct TCas {
    uint32_t Genre;
    const char* SousRepertoire; // nullptr: the kind is not declared
  };
  const TCas avecNumero[] = {{1, "DocJoint\\4711"},
                             {2, "Courrier\\"},
                             {3, "Archive\\4711"},
                             {4, nullptr},
                             {5, nullptr},
                             {6, "InternetCategorie\\4711"},
                             {7, "DocJointEtablissement\\4711"},
                             {8, "Rapports import"}};
  const TCas sansNumero[] = {{1, nullptr}, {2, "Courrier\\"}, {3, nullptr},
                             {6, nullptr}, {7, nullptr},      {8, "Rapports import"}};
  const auto verifier = [&](uint32_t numero, std::span<const TCas> cas) {
    const IPtr<IConfigurationFichierExterne> configuration =
        NouvelleInterface<IConfigurationFichierExterne, TConfigurationFichierExterneKol>(nullptr, numero);
    for (const TCas& c : cas) {
      SCOPED_TRACE(testing::Message() << numero << " genre " << c.Genre);
      TInfosGenreFichierExterne* infos = configuration->InfosGenre(c.Genre);
      ASSERT_EQ(infos != nullptr, c.SousRepertoire != nullptr);
      if (!infos) continue;
      EXPECT_EQ(infos->Genre, c.Genre);
      EXPECT_EQ(infos->RepertoireRacinePrincipal, programme);
      EXPECT_EQ(infos->SousRepertoireGenre, QString::fromUtf8(c.SousRepertoire));
    }
    QString racine;
    configuration->RepertoireGeneral(racine);
    EXPECT_EQ(racine, programme);
  };
  verifier(4711, avecNumero);
  verifier(0, sansNumero);
}

// The letters' originals are a whole path under the letters' root.
TEST(ConfigurationFichierExterneKol, OriginauxDesCourriers)
{
  IPtr<IConfigurationFichierExterne> configuration;
  const IPtr<IInstanciateurConfigurationFichierExterne> instanciateur =
      NouvelleInterface<IInstanciateurConfigurationFichierExterne, TInstanciateurConfigurationFichierExterneKol>(
          nullptr);
  instanciateur->CreerConfiguration(configuration);
  ASSERT_TRUE(configuration);
  const TInfosGenreFichierExterne* courriers = configuration->InfosGenre(2);
  ASSERT_TRUE(courriers);
  EXPECT_TRUE(courriers->SousRepertoireOriginaux.endsWith(QStringLiteral("\\Originaux\\")))
      << courriers->SousRepertoireOriginaux.toStdString();
  EXPECT_TRUE(courriers->SousRepertoireOriginaux.startsWith(courriers->RepertoireRacinePrincipal));
}
