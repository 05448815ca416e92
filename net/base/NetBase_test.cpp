// Net base: creating, writing, reading back and converting a small base of two tables and a settings block; its
// state flags, events, texts, file names and the fallback of opening modes while another process holds the files.
#include "net/base/NetBase.h"
#include "core/object/Journaux.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "core/object/Ressources.h"
#include "core/xi/BaseXi.h"
#include "net/testing/BaseEssai.h"
#include "platform/files/FichierPartage.h"
#include "core/testing/Essais.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace kol;
using kol::essai::Contenu;
using namespace kol::netxi_test;
using namespace kol::netbase_test;

namespace {

class TProgressionEssai : public IProgressionNetBase {
public:
  void Total(int32_t n) override { Maximum = n; }
  void Avancer(int32_t pas) override { Position += pas; }
  void SetTitre(const QString& t) override { Titres.append(t); }
  void SetPosition(int32_t p) override { Position = p; }
  void Terminer() override { ++Fins; }
  QStringList Titres;
  int32_t Maximum = 0, Position = 0, Fins = 0;
};

class TReceveurEssai : public TObjetInterfacable, public virtual IGestionnaireResultatVerrouillage {
  KOL_CLASSE(TReceveurEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionnaireResultatVerrouillage)
  TReceveurEssai() : TObjetInterfacable(false) {}
  void EchecOuverture(TNetBase*, TypeModeOuvertureFichier m, const QStringList& echecs,
                      TypeModeOuvertureFichier suivant) override
  {
    Journal.append(QStringLiteral("échec %1 (%2) puis %3").arg(int(m)).arg(echecs.join(',')).arg(int(suivant)));
  }
  void OuvertureReussie(TNetBase*, TypeModeOuvertureFichier m) override
  {
    Journal.append(QStringLiteral("ouvert %1").arg(int(m)));
  }
  QStringList Journal;
};

class TGestionnaireAutres : public TGestionnaireArticlesInitiaux {
public:
  TGestionnaireAutres() : TGestionnaireArticlesInitiaux(false) {}
  void GererArticlesFixes(bool) override { ++Appels; }
  int Appels = 0;
};

std::vector<QString> Noms(TXi* table)
{
  std::vector<QString> r;
  for (uint32_t n : table->ListeNumeros())
    r.push_back(static_cast<const TypeFicheEssai*>(table->EnregistrementDe(n))->Nom);
  return r;
}

class NetBase : public ::testing::Test {
protected:
  netbase_test::TProgrammeEssai Programme;

  void VersionProgramme(TTableauOuvert<uint8_t> n) { Programme.Version(TypeVersion::Creer(n)); }

  // One in-memory base and its net base.
  struct Monde {
    std::unique_ptr<TBaseEssai> baseXi = TBaseXi::Creer<TBaseEssai>(0);
    TPersonnalisationEssai* perso = Nouveau<TPersonnalisationEssai>();
    IPtr<IPersonnalisationNetBase> persoRef{static_cast<IPersonnalisationNetBase*>(perso)};
    Possede<TNetBaseEssai> net;
    explicit Monde(int32_t numero = 0, uint32_t etats = 0)
        : net(Nouveau<TNetBaseEssai>(numero, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr, persoRef,
                                     nullptr, etats, baseXi.get()))
    {}
    TNetXiEssai* Table(const char* nom) const
    {
      return dynamic_cast<TNetXiEssai*>(net->TableParNom(QString::fromLatin1(nom)));
    }
  };

  // Creates the fixture base: two articles in the first table, one in the second, and the settings block.
  void CreerFixture(Monde& m, const QString& chemin)
  {
    IPtr<IResultat> e;
    const auto remplir = TRappelInitialisationBase::Fonction([](TNetBase* b) {
      auto* x = static_cast<TBaseEssai*>(b->BaseXi());
      TypeFicheEssai a = Fiche(1, QStringLiteral("Dupré"), 12), c = Fiche(2, QStringLiteral("Léa"), 15),
                     d = Fiche(1, QStringLiteral("salle B"), 3);
      x->Fiches->Creer(&a);
      x->Fiches->Creer(&c);
      if (x->Autres) x->Autres->Creer(&d);
      auto* p = static_cast<TNetBaseEssai*>(b)->Parametres();
      p->Texte = QStringLiteral("Collège Jean Moulin");
      p->Nombre = 2026;
    });
    m.net->CreerNouvelleBase(chemin, {}, e, nullptr, 0, 0, nullptr, remplir);
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
  }

  QTemporaryDir Dossier;
  QString Chemin(const char* nom) const { return Dossier.filePath(QString::fromLatin1(nom)); }
};

// ---- whole base ----

TEST_F(NetBase, FixtureEcriteRelueEtIdentiqueOctetPourOctet)
{
  const QString chemin = Chemin("college.kol");
  QByteArray parametres, tables;
  {
    Monde m;
    CreerFixture(m, chemin);
    EXPECT_TRUE(m.net->EstChargee());
    ASSERT_EQ(m.net->NombreFichiers(), 2);
    parametres = Contenu(chemin);
    tables = Contenu(Chemin("college.tab"));
    // The header carries the base's version.
    EXPECT_EQ(parametres.left(6), QByteArray("KL\x0b\x00\x00\x00", 6));
  }
  ASSERT_FALSE(tables.isEmpty());

  Monde m;
  IPtr<IResultat> e;
  TProgressionEssai progression;
  m.net->OuvrirBase(chemin, {}, e, nullptr, 0, 0, &progression);
  EXPECT_FALSE(e);
  EXPECT_TRUE(m.net->EstChargee());
  EXPECT_EQ(m.net->ModeOuvertureFichiers(), TypeModeOuvertureFichier::GOF_LectureEcriture);
  EXPECT_EQ(m.net->GenreProduit(), TypeProduitVarnholt::PVH_KOLVANE);
  EXPECT_EQ(Noms(m.baseXi->Fiches), (std::vector<QString>{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
  EXPECT_EQ(Noms(m.baseXi->Autres), std::vector<QString>{QStringLiteral("salle B")});
  EXPECT_EQ(m.net->Parametres()->Texte, QStringLiteral("Collège Jean Moulin"));
  EXPECT_EQ(m.net->Parametres()->Nombre, 2026);
  EXPECT_EQ(progression.Titres, QStringList{QStringLiteral("Lecture de la base %1").arg(chemin)});
  EXPECT_EQ(progression.Maximum, 2 + 2); // files and tables
  EXPECT_EQ(progression.Fins, 1);

  m.net->Enregistrer(0, 0, e, nullptr, 1, nullptr);
  EXPECT_FALSE(e);
  EXPECT_EQ(Contenu(chemin), parametres);
  EXPECT_EQ(Contenu(Chemin("college.tab")), tables);
  // Replaced through a temporary file: nothing is left beside the base.
  EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(NetBase, FluxAggloméréRelu)
{
  Monde source;
  CreerFixture(source, Chemin("college.kol"));
  Possede<TBinaryFormatter> flux(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  source.net->EcrireDansFormatter(flux.get(), true);
  flux->Flux()->seek(0);

  Monde cible;
  IPtr<IResultat> e;
  cible.net->InitialiserBaseVide({}, false, e);
  cible.baseXi->Vider();
  uint32_t etatsPendant = 0;
  auto h = cible.net->EvenementNetBase().Add([&](TNetBase* b, TypeEvenementNetBase ev) {
    if (ev == TypeEvenementNetBase::evt_FinLectureDonnees) etatsPendant = b->GetEtats();
  });
  cible.net->LireDepuisFluxAgglomere(flux.get(), nullptr, e);
  cible.net->EvenementNetBase().Remove(h);
  EXPECT_FALSE(e);
  EXPECT_TRUE(etatsPendant >> cEtatNetBaseLectureFluxAgrege & 1u);
  EXPECT_FALSE(cible.net->Etat(cEtatNetBaseLectureFluxAgrege));
  EXPECT_FALSE(cible.net->Etat(cEtatNetBaseChargement));
  EXPECT_TRUE(cible.net->EstChargee());
  EXPECT_EQ(Noms(cible.baseXi->Fiches), (std::vector<QString>{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
  EXPECT_EQ(cible.net->Parametres()->Nombre, 2026);
  // A stream read by a base of number 0 makes it the customisation's current base.
  EXPECT_EQ(cible.perso->BaseCourante(), cible.net.get());
}

TEST_F(NetBase, FichiersNonVerrouillesRefusesALaLecture)
{
  Monde m;
  CreerFixture(m, Chemin("college.kol"));
  m.net->FermerFichiers();
  IPtr<IResultat> e;
  auto fournisseur = NouvelleInterface<IFournisseurFluxLecture, TFournisseurFluxLectureFichiersVerrouilles>();
  try {
    m.net->LireBase(fournisseur.get(), nullptr, e);
    FAIL() << "lecture sans fichier ouvert";
  } catch (const EExceptionLectureFichier& x) {
    EXPECT_EQ(x.Message(), QStringLiteral("Fichier %1 non verrouillé").arg(Chemin("college.kol")));
  }
  EXPECT_FALSE(m.net->Etat(cEtatNetBaseChargement));
  EXPECT_EQ(m.net->FichierPrincipal()->GetFichierReseau(), nullptr);
}

TEST_F(NetBase, EcritureEnEchecLeveAvecSesErreurs)
{
  Monde m;
  QTemporaryDir sous(Dossier.filePath(QStringLiteral("XXXXXX")));
  CreerFixture(m, sous.filePath(QStringLiteral("college.kol")));
  ASSERT_TRUE(sous.remove());
  IPtr<IResultat> e;
  EXPECT_THROW(m.net->Ecrire(nullptr, nullptr, e, nullptr), EExceptionEcritureFichier);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Message(), QStringLiteral("Erreur écriture base"));
  EXPECT_FALSE(m.net->Etat(cEtatNetBaseEcriture));
}

// ---- opening modes ----

TEST_F(NetBase, ModeDeRepliQuandUnAutreProcessusTientLeFichier)
{
  const QString chemin = Chemin("college.kol");
  {
    Monde m;
    CreerFixture(m, chemin);
  }
  int tube[2];
  ASSERT_EQ(pipe(tube), 0);
  const pid_t enfant = fork();
  ASSERT_GE(enfant, 0);
  if (enfant == 0) {
    // Holds the file open for reading and writing, denying writes, until killed.
    platform::TFichierPartage f;
    const bool ouvert = f.Ouvrir(chemin, platform::AccesFichier::LectureEcriture,
                                 platform::PartageFichier::RefuserEcriture, platform::CreationFichier::OuvrirExistant);
    const char pret = ouvert ? '1' : '0';
    (void)!write(tube[1], &pret, 1);
    for (;;) pause();
  }
  char pret = 0;
  ASSERT_EQ(read(tube[0], &pret, 1), 1);
  ASSERT_EQ(pret, '1');

  Monde m;
  TReceveurEssai receveur;
  IPtr<IResultat> e;
  const TypeModesOuverture modes = {TypeModeOuvertureFichier::GOF_LectureEcritureExclusive,
                                    TypeModeOuvertureFichier::GOF_LectureSeule};
  m.net->OuvrirBase(chemin, modes, e, &receveur, 0, 0, nullptr);
  kill(enfant, SIGKILL);
  waitpid(enfant, nullptr, 0);
  close(tube[0]);
  close(tube[1]);

  EXPECT_EQ(receveur.Journal,
            (QStringList{QStringLiteral("échec 3 (%1) puis 1").arg(chemin), QStringLiteral("ouvert 1")}));
  EXPECT_EQ(m.net->ModeOuvertureFichiers(), TypeModeOuvertureFichier::GOF_LectureSeule);
  EXPECT_TRUE(m.net->EstChargee());
  EXPECT_EQ(Noms(m.baseXi->Fiches).size(), 2u);
}

TEST_F(NetBase, FichierAbsentNonRequisNiOuvertNiCree)
{
  Monde m;
  CreerFixture(m, Chemin("college.kol"));
  QFile::remove(Chemin("college.tab"));
  // Version 9 has no tables; a file for a later version is not needed by it.
  m.net->SetVersion(TypeVersion::Creer({9, 0, 0}), false);
  ASSERT_EQ(m.net->NombreFichiers(), 2); // the base and its older block
  m.net->AjouterNetDonneeAuFichier(QStringLiteral(".tab"), nullptr);
  m.net->FichierParExtension(QStringLiteral(".tab"))->SetVersion(TypeVersion::Creer({12}));
  m.net->OuvrirFichiers({TypeModeOuvertureFichier::GOF_LectureEcriture}, 0, nullptr);
  EXPECT_EQ(m.net->ModeOuvertureFichiers(), TypeModeOuvertureFichier::GOF_LectureEcriture);
  EXPECT_EQ(m.net->Absents, QStringList{Chemin("college.anc")});
  EXPECT_FALSE(QFile::exists(Chemin("college.anc")));
  EXPECT_FALSE(QFile::exists(Chemin("college.tab")));
  EXPECT_EQ(m.net->FichierParExtension(QStringLiteral(".tab"))->GetFichierReseau(), nullptr);
  EXPECT_NE(m.net->FichierPrincipal()->GetFichierReseau(), nullptr);
}

// ---- versions and conversion ----

TEST_F(NetBase, ConversionDUneBaseAncienne)
{
  VersionProgramme({10, 0, 0, 0});
  const QString chemin = Chemin("college.kol");
  {
    Monde m;
    CreerFixture(m, chemin);
    ASSERT_EQ(m.net->NombreFichiers(), 3);
  }
  ASSERT_TRUE(QFile::exists(Chemin("college.anc")));
  VersionProgramme({11, 0, 0, 0});

  TGestionnaireAutres autres; // outlives the base that refers to it
  Monde m;
  m.baseXi->DeclarerGestionnaireArticlesInitiaux(
      TXiAutreEssai::Classe(),
      IPtr<IGestionnaireArticlesInitiaux>(static_cast<IGestionnaireArticlesInitiaux*>(&autres)));
  uint32_t etatsALaLecture = 0;
  auto h = m.net->EvenementNetBase().Add([&](TNetBase* b, TypeEvenementNetBase ev) {
    if (ev == TypeEvenementNetBase::evt_FinLectureDonnees) etatsALaLecture = b->GetEtats();
  });
  TProgressionEssai progression;
  IPtr<IResultat> e;
  m.net->OuvrirBase(chemin, {}, e, nullptr, 0, 0, &progression);
  m.net->EvenementNetBase().Remove(h);
  EXPECT_EQ(m.net->GetVersionOrigine(), TypeVersion::Creer({10, 0, 0, 0}));
  EXPECT_EQ(m.net->GetVersion(), TypeVersion::Creer({11, 0, 0, 0}));
  EXPECT_TRUE(etatsALaLecture >> cEtatNetBaseConversionDue & 1u);
  EXPECT_FALSE(m.net->Etat(cEtatNetBaseConversionDue));
  EXPECT_EQ(progression.Titres, QStringList{QStringLiteral("Conversion de la base de 10.0.0.0 en 11.0.0.0")});
  // The table the old file lacks got its initial articles.
  EXPECT_EQ(autres.Appels, 1);
  ASSERT_TRUE(m.net->FichiersAvantConversion());
  EXPECT_EQ(*m.net->FichiersAvantConversion(), QStringList{Chemin("college.anc")});

  m.net->Enregistrer(0, 0, e, nullptr, 1, nullptr);
  EXPECT_FALSE(QFile::exists(Chemin("college.anc")));
  EXPECT_TRUE(QFile::exists(Chemin("college.tab")));
  EXPECT_EQ(Contenu(chemin).mid(2, 4), QByteArray("\x0b\x00\x00\x00", 4));
  EXPECT_FALSE(m.net->FichiersAvantConversion());
}

class TConversionEssai : public TObjetInterfacable, public virtual IGestionnaireConversion {
  KOL_CLASSE(TConversionEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IGestionnaireConversion)
  TConversionEssai(bool reponse, QString tables) : TObjetInterfacable(false), Reponse(reponse), Tables(tables) {}
  bool ReessayerApresConversion(const QString& nom, TypeProduitVarnholt, IProgressionNetBase*,
                                const TypeVersion& version) override
  {
    Appels.append(nom + QLatin1Char(' ') + version.EnChaine());
    if (Reponse) {
      // Converted: the commands are gone.
      QByteArray octets = Contenu(Tables);
      QFile f(Tables);
      f.open(QIODevice::WriteOnly);
      f.write(octets.left(octets.size() - 1));
    }
    return Reponse;
  }
  bool Reponse;
  QString Tables;
  QStringList Appels;
};

TEST_F(NetBase, CommandesSurConversionProposentUneNouvelleLecture)
{
  for (bool reponse : {false, true}) {
    SCOPED_TRACE(reponse);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("college.kol"));
    const QString tables = dossier.filePath(QStringLiteral("college.tab"));
    VersionProgramme({10, 0, 0, 0});
    {
      Monde m;
      CreerFixture(m, chemin);
    }
    {
      QFile f(tables);
      ASSERT_TRUE(f.open(QIODevice::Append));
      f.write("\x02", 1);
    }
    VersionProgramme({11, 0, 0, 0});
    Monde m;
    TConversionEssai conversion(reponse, tables);
    m.net->SetGestionnaireConversion(IPtr<IGestionnaireConversion>(static_cast<IGestionnaireConversion*>(&conversion)));
    IPtr<IResultat> e;
    if (!reponse) {
      try {
        m.net->OuvrirBase(chemin, {}, e, nullptr, 0, 0, nullptr);
        FAIL() << "lecture acceptée";
      } catch (const EExceptionAbandonLecture& x) {
        EXPECT_EQ(x.Cause(), TypeCauseAbandonLecture::ErreurInconnue);
      }
      EXPECT_FALSE(m.net->EstChargee());
      EXPECT_TRUE(m.net->NomFichier().isEmpty());
      EXPECT_EQ(m.net->FichierPrincipal()->GetFichierReseau(), nullptr);
    } else {
      m.net->OuvrirBase(chemin, {}, e, nullptr, 0, 0, nullptr);
      EXPECT_TRUE(m.net->EstChargee());
      EXPECT_EQ(Noms(m.baseXi->Fiches).size(), 2u);
    }
    EXPECT_EQ(conversion.Appels, QStringList{chemin + QStringLiteral(" 10.0.0.0")});
    m.net->SetGestionnaireConversion({});
  }
}

TEST_F(NetBase, NouvelIdentifiantAuChangementDeVersionMajeure)
{
  struct Cas {
    std::vector<uint8_t> avant, apres;
    bool nouveau;
  };
  const Cas cas[] = {
      {{}, {10, 0, 0}, false},            // a first version keeps the identifier
      {{10, 0, 0}, {10, 0, 0, 9}, false}, // same first three numbers
      {{10, 0, 0}, {10, 0, 5}, false},    // same major version
      {{10, 0, 5}, {11, 0, 1}, true},     // a newer major version
      {{10, 2, 0}, {10, 3, 0}, true},     // the second number counts too
      {{11, 0, 0}, {10, 0, 0}, false},    // an older version does not
  };
  for (const Cas& c : cas) {
    Monde m;
    SCOPED_TRACE((TypeVersion{c.avant, {}}.EnChaine() + QStringLiteral(" -> ") + TypeVersion{c.apres, {}}.EnChaine())
                     .toStdString());
    m.net->SetVersion(TypeVersion{c.avant, {}}, true);
    m.net->SetIdentifiantBase(QStringLiteral("X"));
    m.net->SetVersion(TypeVersion{c.apres, {}}, false);
    if (c.nouveau) {
      EXPECT_NE(m.net->IdentifiantBase(), QStringLiteral("X"));
      EXPECT_EQ(m.net->IdentifiantBase().size(), 38); // a GUID text
    } else {
      EXPECT_EQ(m.net->IdentifiantBase(), QStringLiteral("X"));
    }
    EXPECT_EQ(m.net->GetVersion(), (TypeVersion{c.apres, {}}));
    EXPECT_EQ(m.net->GetVersionOrigine(), (TypeVersion{c.avant, {}}));
  }
}

TEST_F(NetBase, TablesEtBlocsSelonLaVersion)
{
  Monde m;
  m.net->SetVersion(TypeVersion::Creer({10, 0, 0}), true);
  EXPECT_TRUE(m.net->TableParNom(QStringLiteral("FICHES")));
  EXPECT_FALSE(m.net->TableParNom(QStringLiteral("AUTRES")));
  EXPECT_TRUE(m.net->NetDonnee(QStringLiteral("ANCIEN")));
  EXPECT_TRUE(m.net->Etat(cEtatNetBaseConversionDue));
  // The table the version does not store still gets idents.
  EXPECT_TRUE(m.baseXi->Autres->GetPersistance());
  EXPECT_EQ(m.baseXi->Autres->GetPersistance()->NomTable(), QStringLiteral("TXiAutreEssai_tmp"));

  m.net->SetVersion(TypeVersion::Creer({11, 0, 0, 0}), true);
  EXPECT_TRUE(m.net->TableParNom(QStringLiteral("AUTRES")));
  EXPECT_FALSE(m.net->NetDonnee(QStringLiteral("ANCIEN")));
  EXPECT_EQ(m.net->NombreFichiers(), 2);
  EXPECT_FALSE(m.net->Etat(cEtatNetBaseConversionDue));
  EXPECT_EQ(m.baseXi->Autres->GetPersistance().get(),
            static_cast<IPersistanceXi*>(m.net->TableParNom(QStringLiteral("AUTRES"))));

  m.net->SetVersion(TypeVersion(), true);
  EXPECT_EQ(m.net->NombreTables(), 0);
  EXPECT_EQ(m.net->NombreFichiers(), 1);
}

// ---- states ----

TEST_F(NetBase, EtatsNeChangentQuUneFois)
{
  Monde m;
  m.net->SetVersion(TypeVersion::Creer({11, 0, 0}), true);
  TNetXiEssai* fiches = m.Table("FICHES");
  TNetXiEssai* autres = m.Table("AUTRES");
  TParametresEssai* parametres = m.net->Parametres();

  m.net->ActiverEtat(cEtatNetBaseEnvoiPartiel);
  m.net->ActiverEtat(cEtatNetBaseEnvoiPartiel);
  EXPECT_EQ(fiches->Activations, std::vector<int32_t>{8});
  EXPECT_EQ(autres->Activations, std::vector<int32_t>{8});
  EXPECT_EQ(parametres->Debuts, 1);
  EXPECT_TRUE(m.net->FichierPrincipal()->GetEnvoiPartiel());
  EXPECT_TRUE(fiches->GetEnvoiPartiel());

  m.net->DesactiverEtat(cEtatNetBaseEnvoiPartiel);
  m.net->DesactiverEtat(cEtatNetBaseEnvoiPartiel);
  m.net->DesactiverEtat(5); // never set
  EXPECT_EQ(fiches->Desactivations, std::vector<int32_t>{8});
  EXPECT_EQ(parametres->Fins, 1);
  EXPECT_FALSE(fiches->GetEnvoiPartiel());
  EXPECT_EQ(m.net->GetEtats(), 0u);

  m.net->ActiverEtat(17);
  EXPECT_EQ(m.net->GetEtats(), 1u << 17);
  EXPECT_EQ(fiches->Activations, (std::vector<int32_t>{8, 17}));
  EXPECT_EQ(parametres->Debuts, 1);
}

TEST_F(NetBase, SimulationSelonLeNumero)
{
  EXPECT_FALSE(Monde(0).net->EstEnSimulation());
  EXPECT_TRUE(Monde(3).net->EstEnSimulation());
}

// ---- names, files and texts ----

TEST_F(NetBase, NomsEtExtensions)
{
  Monde m;
  m.net->SetVersion(TypeVersion::Creer({11, 0, 0}), true);
  EXPECT_TRUE(m.net->TableParNom(QStringLiteral("FICHES")));
  EXPECT_FALSE(m.net->TableParNom(QStringLiteral("fiches")));
  EXPECT_FALSE(m.net->TableParNom(QStringLiteral("PARAMETRES"))); // a block, not a table
  EXPECT_TRUE(m.net->NetDonnee(QStringLiteral("PARAMETRES")));
  EXPECT_EQ(m.net->FichierParExtension(QStringLiteral(".TAB")), m.net->Fichier(1));
  EXPECT_EQ(m.net->FichierParExtension(QStringLiteral(".Kol")), m.net->FichierPrincipal());
  EXPECT_FALSE(m.net->FichierParExtension(QStringLiteral(".anc")));
}

TEST_F(NetBase, NomDeFichierEtSonEvenement)
{
  Monde m;
  m.net->SetVersion(TypeVersion::Creer({11, 0, 0}), true);
  std::vector<TypeEvenementNetBase> evenements;
  auto h = m.net->EvenementNetBase().Add([&](TNetBase*, TypeEvenementNetBase e) { evenements.push_back(e); });

  EXPECT_TRUE(m.net->SetNomFichier(Chemin("a.kol"), false));
  EXPECT_TRUE(m.net->SetNomFichier(Chemin("a.kol"), false));
  EXPECT_EQ(evenements.size(), 1u);
  EXPECT_EQ(m.net->NomFichier(), Chemin("a.kol"));
  EXPECT_EQ(m.net->Fichier(1)->GetNomFichier(), Chemin("a.tab"));

  EXPECT_TRUE(m.net->SetNomFichier(Chemin("b.kol"), true));
  EXPECT_EQ(evenements, (std::vector<TypeEvenementNetBase>(2, TypeEvenementNetBase::evt_NomBaseChange)));
  EXPECT_EQ(m.net->FichierPrincipal()->GetNomFichier(), Chemin("a.kol")); // the name only

  // A relative name is taken from the current folder, for every file.
  const QString courant = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(Dossier.path()));
  m.net->SetNomFichier(QStringLiteral("c.kol"), false);
  QDir::setCurrent(courant);
  EXPECT_EQ(m.net->Fichier(1)->GetNomFichier(), Chemin("c.tab"));
  QString affichage;
  m.net->NomAffichageBase(affichage);
  EXPECT_EQ(affichage, QStringLiteral("c.kol"));
  m.net->EvenementNetBase().Remove(h);
}

TEST_F(NetBase, ErreursDIdentification)
{
  struct Cas {
    int32_t code;
    std::vector<uint8_t> version;
    const char16_t* message; // nullptr: no error
  };
  const Cas cas[] = {
      {-3, {}, u"Le fichier n'existe pas !"},
      {-2, {}, u"Le fichier est utilisé par un autre processus"},
      {-1, {}, u"Fichier invalide"},
      {1, {11, 0, 0, 4}, u"Fichier invalide"},
      {1, {11, 1, 0}, u"Lecture de base ultérieure impossible"},
      {0, {}, nullptr},
  };
  Monde m;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    if (!c.message) {
      EXPECT_NO_THROW(m.net->LeverErreurIdentification(c.code, nullptr, TypeVersion{c.version, {}}));
      continue;
    }
    try {
      m.net->LeverErreurIdentification(c.code, nullptr, TypeVersion{c.version, {}});
      FAIL() << "pas d'erreur";
    } catch (const EExceptionNet& x) {
      EXPECT_EQ(x.Message(), QString::fromUtf16(c.message));
    }
  }
  // Through the identifier: a missing file, a file of another format, a later base.
  IPtr<IResultat> e;
  EXPECT_THROW(m.net->OuvrirBase(Chemin("absente.kol"), {}, e, nullptr, 0, 0, nullptr), EExceptionNet);
  {
    QFile f(Chemin("autre.kol"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK\x03\x04");
  }
  try {
    m.net->OuvrirBase(Chemin("autre.kol"), {}, e, nullptr, 0, 0, nullptr);
    FAIL();
  } catch (const EExceptionNet& x) {
    EXPECT_EQ(x.Message(), QStringLiteral("Fichier invalide"));
  }
  VersionProgramme({12, 0, 0, 0});
  CreerFixture(m, Chemin("future.kol"));
  VersionProgramme({11, 0, 0, 0});
  Monde autre;
  try {
    autre.net->OuvrirBase(Chemin("future.kol"), {}, e, nullptr, 0, 0, nullptr);
    FAIL();
  } catch (const EExceptionNet& x) {
    EXPECT_EQ(x.Message(), QStringLiteral("Lecture de base ultérieure impossible"));
  }
}

TEST_F(NetBase, TitresDeProgressionALaCreation)
{
  Monde m;
  TProgressionEssai progression;
  IPtr<IResultat> e;
  m.net->CreerNouvelleBase(Chemin("neuve.kol"), {}, e, nullptr, 0, 0, &progression);
  EXPECT_EQ(progression.Titres, (QStringList{QStringLiteral("Création de la base %1").arg(Chemin("neuve.kol")),
                                             QStringLiteral("Enregistrement base en cours"),
                                             QStringLiteral("Lecture de la base %1").arg(Chemin("neuve.kol")),
                                             QStringLiteral("Enregistrement base en cours")}));
  EXPECT_FALSE(m.net->Etat(cEtatNetBaseCreation));
  EXPECT_EQ(m.perso->Creations, 2); // empty base, then read back
}

TEST_F(NetBase, FermetureOublieLeNomEtVideLesTables)
{
  Monde m;
  CreerFixture(m, Chemin("college.kol"));
  std::vector<TypeEvenementNetBase> evenements;
  auto h = m.net->EvenementNetBase().Add([&](TNetBase*, TypeEvenementNetBase e) { evenements.push_back(e); });
  m.net->FermerBase();
  m.net->EvenementNetBase().Remove(h);
  EXPECT_FALSE(m.net->EstChargee());
  EXPECT_TRUE(m.net->NomFichier().isEmpty());
  EXPECT_EQ(m.baseXi->Fiches->NombreArticles(), 0);
  EXPECT_EQ(evenements, (std::vector<TypeEvenementNetBase>{TypeEvenementNetBase::evt_ChargementBaseChange,
                                                           TypeEvenementNetBase::evt_NomBaseChange}));
}

} // namespace

namespace {

TEST_F(NetBase, CopieLieeALaSource)
{
  for (bool sansIdentifiant : {false, true}) {
    SCOPED_TRACE(sansIdentifiant);
    Monde m(2);
    m.net->SetVersion(TypeVersion::Creer({11, 0, 0}), true);
    m.net->SetIdentifiantBase(QStringLiteral("{ID}"));
    if (sansIdentifiant) m.net->ActiverEtat(cEtatNetBaseSansIdentifiantCopie);
    const IPtr<IPersistanceXi> persistance = m.baseXi->Fiches->GetPersistance();
    Possede<TNetBase> copie(m.net->CreerCopie());
    EXPECT_EQ(copie->GetNumeroBase(), 2);
    EXPECT_EQ(copie->GetEtats(), 1u << cEtatNetBaseCopie);
    EXPECT_EQ(copie->BaseSource(), m.net.get());
    EXPECT_EQ(copie->GetVersion(), m.net->GetVersion());
    EXPECT_EQ(copie->IdentifiantBase(), sansIdentifiant ? QString() : QStringLiteral("{ID}"));
    EXPECT_EQ(copie->IdentificateurFichiers(), m.net->IdentificateurFichiers());
    // The copy binds nothing to the in-memory tables, which stay the original's.
    EXPECT_EQ(m.baseXi->Fiches->GetPersistance(), persistance);
  }
}

TEST_F(NetBase, ProxiesSelonLesListesEtLaSimulation)
{
  Monde m;
  auto* locaux = new TListeProxiesServicesInvocables();
  m.net->SetProxiesLocaux(locaux);
  EXPECT_EQ(m.net->ProxiesCourants(), locaux);
  EXPECT_EQ(m.baseXi->Services(), locaux);
  auto* clients = new TListeProxiesServicesInvocables();
  m.net->SetProxiesClients(clients);
  EXPECT_EQ(m.net->ProxiesCourants(), clients);
  EXPECT_EQ(m.baseXi->Services(), clients);
  m.net->SetCompteurSimulation(1);
  m.net->RafraichirProxies();
  EXPECT_EQ(m.baseXi->Services(), locaux);
  m.net->SetCompteurSimulation(0);
  m.net->RafraichirProxies();
  EXPECT_EQ(m.baseXi->Services(), clients);
  // Leaving the in-memory base takes our lists from it.
  m.net->SetBaseXi(nullptr);
  EXPECT_EQ(m.baseXi->Services(), nullptr);
}

class TObservateurEssai : public TObjetInterfacable, public virtual IObservateurEcritureDirecte {
  KOL_CLASSE(TObservateurEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IObservateurEcritureDirecte)
  TObservateurEssai() : TObjetInterfacable(false) {}
  void EcritureDirecteActive(TNetBase*) override { ++Appels; }
  int Appels = 0;
};

TEST_F(NetBase, EcritureDirecteObservee)
{
  Monde m;
  CreerFixture(m, Chemin("college.kol"));
  TObservateurEssai observateur;
  m.net->SetObservateurEcritureDirecte(
      IPtr<IObservateurEcritureDirecte>(static_cast<IObservateurEcritureDirecte*>(&observateur)));
  IPtr<IResultat> e;
  m.net->Enregistrer(0, 0, e, nullptr, 1, nullptr);
  EXPECT_EQ(observateur.Appels, 0);
  m.net->SetEcritureDirecteEtDiffusionActives(true);
  m.net->SetEcritureDirecteEtDiffusionActives(true);
  EXPECT_EQ(observateur.Appels, 1);
  m.net->Enregistrer(0, 0, e, nullptr, 1, nullptr);
  EXPECT_EQ(observateur.Appels, 2);
  // Writing into a stream is no direct write.
  Possede<TBinaryFormatter> flux(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  m.net->Ecrire(flux.get(), nullptr, e, nullptr);
  EXPECT_EQ(observateur.Appels, 2);
  m.net->SetObservateurEcritureDirecte({});
}

TEST_F(NetBase, FlushEnErreurArreteLeServeur)
{
  auto* journaux = Nouveau<TJournaux>();
  IPtr<IJournauxEvenements> ref(static_cast<IJournauxEvenements*>(journaux));
  journaux->OuvrirJournaux();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID, ref.get());
  QTemporaryDir sous(Dossier.filePath(QStringLiteral("XXXXXX")));
  Monde m;
  CreerFixture(m, sous.filePath(QStringLiteral("college.kol")));
  IPtr<IResultat> e;
  m.net->FichierPrincipal()->EcrireCommandes({}, e);
  ASSERT_TRUE(m.net->FichierPrincipal()->GetEcrit());
  m.net->DebuterTraitementReseau();
  EXPECT_TRUE(m.net->TraitementReseauEnCours());
  ASSERT_TRUE(sous.remove());
  try {
    m.net->TerminerTraitementReseau();
    FAIL() << "flush accepté";
  } catch (const EExceptionArretServeurNecessaire& x) {
    EXPECT_EQ(x.Message(), QStringLiteral("Erreur écriture fichier : Flush"));
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  EXPECT_FALSE(m.net->TraitementReseauEnCours());
  EXPECT_FALSE(m.net->EstChargee());
  IPtr<IJournalEvenements> systeme;
  journaux->GetJournal(TypeGenreJournalEvenement::GJE_Windows, systeme);
  const auto& entrees = dynamic_cast<TJournalEvenementsMemoire*>(systeme.get())->Entrees();
  ASSERT_EQ(entrees.size(), 1u);
  EXPECT_EQ(entrees[0].Categorie, QStringLiteral("Base"));
  EXPECT_EQ(entrees[0].Priorite, PrioriteJournal::Anomalie());
  EXPECT_EQ(entrees[0].Information, QStringLiteral("Erreur écriture fichier : fermeture base"));
  EXPECT_EQ(entrees[0].Detail, QStringLiteral("Flush en erreur"));
  EXPECT_EQ(entrees[0].Niveau, 1u);
}

TEST_F(NetBase, BaseLisible)
{
  {
    Monde m;
    CreerFixture(m, Chemin("college.kol"));
  }
  {
    QFile f(Chemin("autre.kol"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK\x03\x04");
  }
  Monde m;
  EXPECT_TRUE(m.net->EstLisible(Chemin("college.kol")));
  EXPECT_FALSE(m.net->EstLisible(Chemin("autre.kol")));
  EXPECT_FALSE(m.net->EstLisible(Chemin("absente.kol")));
  EXPECT_EQ(m.net->FichierPrincipal()->GetFichierReseau(), nullptr);
}

} // namespace

// Every file the base makes that is a parameter file gets the application's events manager, the first one included.
TEST(NetBaseFichiers, GestionnaireEvenementsDonneAuxFichiers)
{
  auto baseXi = TBaseXi::Creer<TBaseEssai>(0);
  TMulticastEventsManager gestionnaire;
  Possede<TNetBaseEssai> net(Nouveau<TNetBaseEssai>(0, nullptr, ClasseNetFichier<TFichierParametresEssai>(),
                                                    &gestionnaire, IPtr<IPersonnalisationNetBase>(), nullptr, 0,
                                                    baseXi.get()));
  auto* premier = dynamic_cast<TNetFichierParametres*>(net->Fichier(0));
  ASSERT_TRUE(premier);
  EXPECT_EQ(premier->GestionnaireEvenements(), &gestionnaire);
}
