// The product's labels, and the library options read and written by name.
#include "app/application/InformationApplicationKV.h"
#include "app/application/OptionsWrapperLibrairies.h"
#include "core/object/Extensions.h"
#include "core/object/OptionsLibrairies.h"
#include <gtest/gtest.h>

namespace kol::information_application_kv_test {

TEST(InformationApplicationKV, Libelles)
{
  IPtr<IInformationApplicationKV> info = NouvelleInterface<IInformationApplicationKV, TInformationApplicationKV>(
      QStringLiteral("KOLVANE"), QStringLiteral("CLIENT"), QStringLiteral(" Client KOLVANE"),
      TypeInfoBaseTypeApplication::IBTA_Client, true);
  const struct {
    TypeVersion version;
    bool client;
    int32_t nombre;
    bool vs;
    const char* attendu;
  } cas[] = {
      {TypeVersion::Creer({21, 0, 0, 15}), false, 2, false, "KOLVANE 2011 - 0"},
      {TypeVersion::Creer({21, 0, 0, 15}), false, 4, false, "KOLVANE 2011 - 0.0.15"},
      {TypeVersion::Creer({21, 0, 0, 15}), true, 0, false, " Client KOLVANE"},
      {TypeVersion::Creer({21, 0, 0, 15}), false, 1, true, "KOLVANE VS  2011"},
      {TypeVersion::Creer({14, 2}), false, 1, false, "KOLVANE 2012"},
      {TypeVersion::Creer({13}), false, 1, false, "KOLVANE 2011"},
      {TypeVersion::Creer({8, 3}), false, 2, false, "KOLVANE 8.3"},
      {TypeVersion::Creer({8, 3}), true, 0, false, "KOLVANE 8"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.attendu);
    QString texte;
    info->LibelleProduit(c.version, c.client, c.nombre, c.vs, texte);
    EXPECT_EQ(texte, QString::fromUtf8(c.attendu));
  }
  QString titre, version, annee, produitAnnee;
  info->LibelleProduitCourant(0, false, true, titre);
  EXPECT_EQ(titre, QStringLiteral(" Client KOLVANE"));
  info->LibelleVersion(TypeVersion::Creer({21, 0, 0, 15}), 2, QStringLiteral("ignoré"), version);
  EXPECT_EQ(version, QStringLiteral("KOLVANE 2011 - 0"));
  info->GetLibelleProduitAnnee(produitAnnee);
  EXPECT_EQ(produitAnnee, QStringLiteral("KOLVANE 2011"));
  EXPECT_EQ(info->GetProduit(), TypeProduitVarnholt::PVH_KOLVANE);
  EXPECT_EQ(info->GetGenreApplication(), TypeInfoBaseTypeApplication::IBTA_Client);

  // reached through both interfaces once registered
  EXPECT_FALSE(GetInformationApplicationKV());
  TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationKV::IID},
                                                     info.identite());
  EXPECT_EQ(GetInformationApplicationKV(), info);
  EXPECT_EQ(GetInformationApplication().identite(), info.identite());
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationKV::IID);
  EXPECT_FALSE(GetInformationApplication());

  // the base class: no name part without an application name
  TInformationApplication base(QStringLiteral("KOLVANE"), TypeVersion::Creer({21, 0, 0, 15}), QStringLiteral("FR"),
                               false);
  base.LibelleVersion(TypeVersion::Creer({3, 1, 4}), 2, QStringLiteral("bêta"), version);
  EXPECT_EQ(version, QStringLiteral("3.1"));
  base.LibelleVersion(TypeVersion::Creer({3, 1, 4}, QStringLiteral("KOLVANE")), 3, QStringLiteral("bêta"), version);
  EXPECT_EQ(version, QStringLiteral("KOLVANE bêta 3.1.4"));
}

TEST(OptionsWrapperLibrairies, LectureEtEcritureParNom)
{
  const TypeOptionsLibrairies avant = OptionsLibrairies();
  EXPECT_EQ(TOptionsWrapperLibrairies::NomOptions(), QStringLiteral("Options Librairies"));
  EXPECT_EQ(TOptionsWrapperLibrairies::Champs().size(), 17);
  for (const QString& champ : TOptionsWrapperLibrairies::Champs()) {
    SCOPED_TRACE(champ.toStdString());
    EXPECT_TRUE(TOptionsWrapperLibrairies::Lire(champ).isValid());
    EXPECT_FALSE(TOptionsWrapperLibrairies::Description(champ).isEmpty());
  }
  EXPECT_EQ(TOptionsWrapperLibrairies::Lire(QStringLiteral("xi.IgnoreCheckCurrent")), QVariant(true));
  EXPECT_EQ(TOptionsWrapperLibrairies::Lire(QStringLiteral("reseau.TaillePaquetsFlux")).toUInt(), 64u);
  EXPECT_EQ(TOptionsWrapperLibrairies::Description(QStringLiteral("reseau.TaillePaquetsFlux")),
            QStringLiteral("Taille des \"paquets\" lors de l'envoi de flux (en Ko)"));

  const struct {
    const char* champ;
    QVariant valeur;
    bool accepte;
  } cas[] = {
      {"trace.actif", true, true},
      {"assertions.asm_int_3", 2, true},
      {"assertions.asm_int_3", 3, false},
      {"resultatbase.profondeurpileappels", -1, true},
      {"reseau.TaillePaquetsFlux", 128, true},
      {"reseau.TaillePaquetsFlux", -5, false},
      {"reseau.TaillePaquetsFlux", QStringLiteral("beaucoup"), false},
      {"inconnu", true, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.champ);
    const QVariant ancienne = TOptionsWrapperLibrairies::Lire(QString::fromLatin1(c.champ));
    EXPECT_EQ(TOptionsWrapperLibrairies::Ecrire(QString::fromLatin1(c.champ), c.valeur), c.accepte);
    const QVariant lue = TOptionsWrapperLibrairies::Lire(QString::fromLatin1(c.champ));
    if (c.accepte)
      EXPECT_EQ(lue.toLongLong(), c.valeur.toLongLong());
    else
      EXPECT_EQ(lue, ancienne);
  }
  EXPECT_TRUE(OptionsLibrairies().trace.actif);
  EXPECT_EQ(OptionsLibrairies().assertions.asm_int_3, TypeOptionAssert::cAssertDialogue);
  OptionsLibrairies() = avant;
}

} // namespace kol::information_application_kv_test
