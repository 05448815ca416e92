// The external-file service of a base being cleaned: it rewrites the files of existing articles under their kind's
// root only, keeps the content from before the first rewrite of a transaction, puts it back on a rollback, and
// refuses everything a clean-up does not need.
#include "app/client/ServiceFichierExterneKolPourNettoyage.h"
#include "core/testing/Essais.h"
#include "data/tables/TableCP_FichierExterne.h"
#include "data/testing/NouvelleBaseEssai.h"
#include "data/values/AssociationCardinalObjet.h"
#include "data/values/FluxSerialisable.h"
#include "data/values/Type_GestionFichiersExternes.h"
#include "net/platform/Hachage.h"
#include "platform/paths/Chemins.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;

namespace {

// Kind 2 in "Courrier" under the given root, which is also the general one.
class TConfigurationNettoyageEssai : public TObjetInterfacable, public virtual IConfigurationFichierExterne {
  KOL_CLASSE(TConfigurationNettoyageEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IConfigurationFichierExterne)
public:
  explicit TConfigurationNettoyageEssai(const QString& ARacine) : TObjetInterfacable(true), FRacine(ARacine)
  {
    auto* infos = new TInfosGenreFichierExterne;
    infos->Genre = 2;
    infos->RepertoireRacinePrincipal = FRacine;
    infos->SousRepertoireGenre = QStringLiteral("Courrier");
    FGenres.Associer(2, infos);
  }
  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre) override
  {
    return static_cast<TInfosGenreFichierExterne*>(FGenres.Objet(AGenre));
  }
  TAssociationCardinalObjet* Genres() override { return &FGenres; }
  void Initialiser(IInterface*) override {}
  void RepertoireGeneral(QString& ARepertoire) override { ARepertoire = FRacine; }

private:
  QString FRacine;
  TAssociationCardinalObjet FGenres{true, false};
};

class TInstanciateurNettoyageEssai : public TInstanciateurConfigurationFichierExterne {
  KOL_CLASSE(TInstanciateurNettoyageEssai, TInstanciateurConfigurationFichierExterne)
public:
  explicit TInstanciateurNettoyageEssai(const QString& ARacine)
      : TInstanciateurConfigurationFichierExterne(nullptr), FRacine(ARacine)
  {}
  void CreerConfiguration(IPtr<IConfigurationFichierExterne>& AConfiguration) override
  {
    AConfiguration = NouvelleInterface<IConfigurationFichierExterne, TConfigurationNettoyageEssai>(FRacine);
  }

private:
  QString FRacine;
};

class NettoyageFichiersExternes : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(Dossier.isValid());
    Racine = Dossier.filePath(QStringLiteral("Base"));
    Base->XiFichierExterne->SetInstanciateurConfiguration(
        NouvelleInterface<IInstanciateurConfigurationFichierExterne, TInstanciateurNettoyageEssai>(
            platform::VersCheminDonnees(Racine)));
    Service = NouvelleInterface<IServiceFichierExterne, TServiceFichierExterneKolPourNettoyage>(Base->XiFichierExterne,
                                                                                                nullptr);
  }
  // The article and its file on disk, in agreement.
  uint32_t Fichier(const QString& ARelatif, const QByteArray& AContenu)
  {
    TypeFichierExterne f;
    f.Genre = 2;
    f.CheminRelatif = ARelatif;
    f.Taille = AContenu.size();
    f.Checksum = MD5EnHexa(CalculerMD5Octets(AContenu));
    const QString chemin = platform::CheminSousRacine(Racine + QStringLiteral("/Courrier"), ARelatif);
    if (!chemin.isEmpty()) {
      QDir().mkpath(QFileInfo(chemin).absolutePath());
      QFile fichier(chemin);
      EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
      fichier.write(AContenu);
    }
    return Base->XiFichierExterne->CreerArticle(f);
  }
  void Ecrire(uint32_t ANumero, const QByteArray& AContenu, bool APhysiqueSeulement = false)
  {
    TFluxSerialisable flux;
    flux.Charger(AContenu);
    Service->ModifierFichier(ANumero, &flux, APhysiqueSeulement);
  }
  QString Transaction() const { return Racine + QStringLiteral("/_SysTransaction"); }
  QByteArray Disque(const QString& ARelatif) const
  {
    return essai::Contenu(Racine + QStringLiteral("/Courrier/") + ARelatif);
  }

  QTemporaryDir Dossier;
  QString Racine;
  std::unique_ptr<TBaseXiKol> Base = data_test::NouvelleBaseEcole();
  IPtr<IServiceFichierExterne> Service;
};

} // namespace

TEST_F(NettoyageFichiersExternes, PremierContenuGardeJusquAuRetourArriere)
{
  const uint32_t n = Fichier(QStringLiteral("Lettres\\a.txt"), "avant");
  Ecrire(n, "pendant");
  Ecrire(n, "apres!");
  EXPECT_EQ(Disque(QStringLiteral("Lettres/a.txt")), QByteArray("apres!"));
  const TypeFichierExterne* f = Base->XiFichierExterne->EnregistrementType(n);
  EXPECT_EQ(f->Taille, 6);
  EXPECT_EQ(f->Checksum, MD5EnHexa(CalculerMD5Octets(QByteArray("apres!"))));
  EXPECT_EQ(essai::Contenu(Transaction() + u'/' + QString::number(f->Ident)), QByteArray("avant"));

  Service->RollBack();
  EXPECT_EQ(Disque(QStringLiteral("Lettres/a.txt")), QByteArray("avant"));
  EXPECT_TRUE(QDir(Transaction()).isEmpty());
  // the file only: the article stays as the transaction left it, for the base's own rollback to mend
  EXPECT_EQ(Base->XiFichierExterne->EnregistrementType(n)->Taille, 6);
}

TEST_F(NettoyageFichiersExternes, RetourArriereSansRienAGarder)
{
  const uint32_t n = Fichier(QStringLiteral("b.txt"), "b");
  Service->RollBack();
  EXPECT_FALSE(QDir(Transaction()).exists());
  // the physical file alone is written without a copy
  Ecrire(n, "bb", true);
  EXPECT_EQ(Disque(QStringLiteral("b.txt")), QByteArray("bb"));
  EXPECT_EQ(Base->XiFichierExterne->EnregistrementType(n)->Taille, 1);
  EXPECT_TRUE(!QDir(Transaction()).exists() || QDir(Transaction()).isEmpty());
  // a file in the folder that names no ident is dropped with the rest
  QDir().mkpath(Transaction());
  QFile autre(Transaction() + QStringLiteral("/abc"));
  ASSERT_TRUE(autre.open(QIODevice::WriteOnly));
  autre.close();
  Service->RollBack();
  EXPECT_TRUE(QDir(Transaction()).isEmpty());
  EXPECT_EQ(Disque(QStringLiteral("b.txt")), QByteArray("bb"));
}

// A relative path from the base never leads the write out of its kind's root.
TEST_F(NettoyageFichiersExternes, CheminHorsDeLaRacineRefuse)
{
  const uint32_t n = Fichier(QStringLiteral("..\\..\\dehors.txt"), "x");
  EXPECT_THROW(Ecrire(n, "y"), EResultat);
  EXPECT_FALSE(QFile::exists(Dossier.filePath(QStringLiteral("dehors.txt"))));
  EXPECT_FALSE(QFile::exists(Racine + QStringLiteral("/dehors.txt")));
}

TEST_F(NettoyageFichiersExternes, ArticlesEtRefus)
{
  const uint32_t n = Fichier(QStringLiteral("c.txt"), "c");
  Service->SupprimerArticle(n);
  EXPECT_FALSE(Base->XiFichierExterne->NumeroValide(n));
  EXPECT_EQ(Disque(QStringLiteral("c.txt")), QByteArray("c"));
  EXPECT_THROW(Service->SupprimerArticle(n), EResultat);
  EXPECT_THROW(Ecrire(n, "z"), EResultat);

  TFluxSerialisable flux;
  TFluxSerialisable* lu = nullptr;
  uint32_t cree = 0;
  const std::function<void()> refuses[] = {
      [&] { Service->CreerFichier(QStringLiteral("d.txt"), 2, &flux, cree); },
      [&] { Service->CreerEnregistrement(QStringLiteral("d.txt"), 2, 0, QString(), cree); },
      [&] { Service->CreerEnregistrementFichier(QStringLiteral("d.txt"), 2, &flux, cree); },
      [&] { Service->ModifierNomFichier(n, QStringLiteral("e.txt")); },
      [&] { Service->ModifierEnregistrement(n, &flux); },
      [&] { Service->RenommerFichierPhysique(QStringLiteral("c.txt"), QStringLiteral("e.txt"), 2); },
      [&] { Service->GestionFichierPhysiqueAbsent(n); },
      [&] { Service->SupprimerFichier(n, true); },
      [&] { Service->SupprimerFichierPhysique(n); },
      [&] { Service->GetStreamFichier(n, lu); },
  };
  for (const auto& f : refuses)
    EXPECT_EQ(essai::MessageDe(f), QStringLiteral("Ce service ne devrait pas être appelé en mode exclusif"));
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(Disque(QStringLiteral("c.txt")), QByteArray("c"));
}
