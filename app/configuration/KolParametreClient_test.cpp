#include "app/configuration/KolParametreClient.h"
#include "app/testing/EssaisApplication.h"
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <map>

namespace kol {
namespace {

TypeServeursIP Serveur(bool hors, uint32_t numero, const char* machine, const char* port, const char* designation)
{
  TypeServeursIP s;
  s.HorsEtablissement = hors;
  s.NumeroEtablissement = numero;
  s.NomMachine = QString::fromUtf8(machine);
  s.NomPort = QString::fromUtf8(port);
  s.Designation = QString::fromUtf8(designation);
  return s;
}

// "address:port:designation:outside" of each record in order 1.
QStringList Contenu(TXiServeursIP& t)
{
  QStringList r;
  for (uint32_t n : t.FTriCle->ListeNumeros()) {
    const TypeServeursIP* s = t.EnregistrementType(n);
    r += QStringLiteral("%1:%2:%3:%4%5")
             .arg(s->NomMachine.VersChaine(), s->NomPort.VersChaine(), s->Designation.VersChaine())
             .arg(s->HorsEtablissement ? "H" : "T")
             .arg(s->NumeroEtablissement);
  }
  return r;
}

template <class T>
void Ajouter(QByteArray& o, T v)
{
  uint8_t b[sizeof(T)];
  qToLittleEndian(v, b);
  o.append(reinterpret_cast<const char*>(b), sizeof(T));
}

// An ANSI short string of `taille` bytes (length byte first).
QByteArray Ansi(const QByteArray& texte, int taille, int longueur = -1)
{
  QByteArray o(taille, '\0');
  o[0] = char(longueur < 0 ? texte.size() : longueur);
  o.replace(1, texte.size(), texte);
  return o;
}

// A file of a version before 11: ANSI ports and 156-byte records.
QByteArray FichierAncien(uint8_t version, int longueurPort = -1)
{
  QByteArray o;
  Ajouter<int16_t>(o, -2);
  QByteArray bloc(64, '\0');
  bloc[0] = char(version);
  bloc[8] = 1; // access mode
  o += bloc;
  o += char(1); // choice
  o += Ansi("55010", 256, longueurPort);
  Ajouter<uint16_t>(o, 1);
  o += Ansi("49210", 256);
  Ajouter<uint32_t>(o, 1);
  QByteArray r(156, '\0');
  r[0] = 0;
  r.replace(8, 61, Ansi("serveur.lycee", 61));
  r.replace(69, 33, Ansi("49200", 33));
  r.replace(102, 51, Ansi("Coll\xE8ge", 51)); // Windows-1252
  o += r;
  return o;
}

class ParametresClient : public ::testing::Test {
protected:
  void SetUp() override
  {
    ReinitialiserServeursIP();
    ParametresPoste = false;
    ParametresPosteStockes = 0;
    ClientCfgAbsent = false;
    e.RepertoireProgramme = programme.path();
    e.RepertoirePoste = poste.path();
    e.Programme = QStringLiteral("/opt/kolvane/kolvane");
    e.LireValeurClient = [this](const QString& nom) { return registre.count(nom) ? registre[nom] : QString(); };
    QDir(Bureau()).removeRecursively();
  }
  void TearDown() override
  {
    LibererServeursIP();
    QDir(Bureau()).removeRecursively();
  }
  static QString Bureau() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }
  void EcrireFichier(const QString& chemin, const QByteArray& contenu)
  {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenu);
  }
  QString ClientCfg() const { return programme.filePath(QStringLiteral("Client.cfg")); }

  essai::TInformationApplicationEnregistree info;
  QTemporaryDir programme, poste;
  TEmplacementsParametresClient e;
  std::map<QString, QString> registre;
};

TEST_F(ParametresClient, OrdreUniqueSurLesQuatreCles)
{
  TXiServeursIP& t = *ServeursIP();
  EXPECT_NE(t.Creer(Serveur(false, 0, "10.0.0.1", "49200", "a")), 0u);
  EXPECT_EQ(t.Creer(Serveur(false, 0, "10.0.0.1", "49200", "autre désignation")), 0u) << "same four keys";
  EXPECT_NE(t.Creer(Serveur(false, 0, "10.0.0.1", "49201", "b")), 0u);
  EXPECT_NE(t.Creer(Serveur(true, 1, "10.0.0.1", "49200", "c")), 0u);
  EXPECT_EQ(t.NombreArticles(), 3u);
  EnregistrerServeurHorsEtablissement(1, Serveur(true, 1, "externe", "1", "modifié"));
  EnregistrerServeurHorsEtablissement(2, Serveur(true, 2, "externe2", "2", "créé"));
  EXPECT_EQ(t.NombreArticles(), 4u);
  EXPECT_TRUE(AccederServeurHorsEtablissement(2));
  EXPECT_EQ(t.Courant().Contenu.NomMachine.VersChaine(), QStringLiteral("externe2"));
  EXPECT_FALSE(AccederServeurHorsEtablissement(3));
}

TEST_F(ParametresClient, AllerRetourDansLaDisposition21)
{
  TXiServeursIP& t = *ServeursIP();
  t.Creer(Serveur(true, 2, "etab2.fr", "443", "Établissement 2"));
  t.Creer(Serveur(false, 0, "zeta", "49200", "Z"));
  t.Creer(Serveur(false, 0, "alpha", "49201", "A"));
  TypeParametresLien lien;
  lien.PortUdp = QStringLiteral("55123");
  lien.PortTcp = QStringLiteral("49299");
  lien.ModeConnexion = 1;
  lien.ModeAcces = 0x85; // kept on 7 bits
  const QByteArray octets = ClientCfg::Ecrire(lien, 1, t);
  EXPECT_EQ(octets.size(), 2 + 64 + 1 + 512 + 2 + 512 + 4 + 3 * 300);
  EXPECT_EQ(octets.mid(2, 10), QByteArray("\x15\0\0\0\0\0\x0F\0\x05\0", 10)) << "21.0.0.15 then the access mode";

  TXiServeursIP relue;
  TypeParametresLien l;
  uint8_t choix = 0;
  ASSERT_EQ(ClientCfg::Lire(octets, l, choix, relue), TypeResultatLectureClientCfg::Lu);
  EXPECT_EQ(l.PortUdp, lien.PortUdp);
  EXPECT_EQ(l.PortTcp, lien.PortTcp);
  EXPECT_EQ(l.ModeConnexion, 1);
  EXPECT_EQ(l.ModeAcces, 5);
  EXPECT_EQ(choix, 1);
  EXPECT_EQ(Contenu(relue), Contenu(t));
  EXPECT_EQ(Contenu(relue).first(), QStringLiteral("alpha:49201:A:T0")) << "typed servers first, by address";
}

TEST_F(ParametresClient, DispositionAncienneConvertie)
{
  TXiServeursIP t;
  t.Creer(Serveur(false, 0, "effacé", "1", "x"));
  TypeParametresLien l;
  uint8_t choix = 0;
  ASSERT_EQ(ClientCfg::Lire(FichierAncien(10), l, choix, t), TypeResultatLectureClientCfg::Lu);
  EXPECT_EQ(l.PortUdp, QStringLiteral("55010"));
  EXPECT_EQ(l.PortTcp, QStringLiteral("49210"));
  EXPECT_EQ(l.ModeAcces, 1);
  EXPECT_EQ(Contenu(t), QStringList{QStringLiteral("serveur.lycee:49200:Collège:T0")}) << "emptied, then read";
  // Written back in the current layout, it reads the same.
  TXiServeursIP relue;
  TypeParametresLien l2;
  uint8_t choix2 = 0;
  ASSERT_EQ(ClientCfg::Lire(ClientCfg::Ecrire(l, choix, t), l2, choix2, relue), TypeResultatLectureClientCfg::Lu);
  EXPECT_EQ(Contenu(relue), Contenu(t));
  EXPECT_EQ(l2.PortUdp, l.PortUdp);
  EXPECT_EQ(l2.PortTcp, l.PortTcp);
  EXPECT_EQ(l2.ModeAcces, l.ModeAcces);
  EXPECT_EQ(choix2, choix);
}

TEST_F(ParametresClient, FichiersCorrompus)
{
  const QByteArray bon = [] {
    TXiServeursIP t;
    t.Creer(Serveur(false, 0, "m", "p", "d"));
    return ClientCfg::Ecrire(TypeParametresLien{}, 0, t);
  }();
  auto modifie = [&](int position, QByteArray octets) {
    QByteArray r = bon;
    r.replace(position, octets.size(), octets);
    return r;
  };
  const int debutNombre = 2 + 64 + 1 + 512 + 2 + 512;
  using enum TypeResultatLectureClientCfg;
  struct Cas {
    const char* nom;
    QByteArray octets;
    TypeResultatLectureClientCfg attendu;
  };
  const Cas cas[] = {
      {"vide", QByteArray(), Illisible},
      {"un octet", QByteArray(1, '\xFE'), Illisible},
      {"autre marqueur", modifie(0, QByteArray("\xFF\xFE", 2)), MarqueurInconnu},
      {"bloc de version coupé", bon.left(40), Illisible},
      {"ports coupés", bon.left(600), Illisible},
      {"longueur du port au-delà de 255", modifie(67, QByteArray("\x00\x01", 2)), Illisible},
      {"nombre au-delà du fichier", modifie(debutNombre, QByteArray("\xFF\xFF\xFF\xFF", 4)), Illisible},
      {"enregistrement coupé", bon.left(bon.size() - 1), Illisible},
      {"longueur de machine au-delà de 60", modifie(debutNombre + 4 + 8, QByteArray("\x3D\x00", 2)), Illisible},
      {"longueur de désignation au-delà de 50", modifie(debutNombre + 4 + 196, QByteArray("\x33\x00", 2)), Illisible},
      {"ancien : coupé", FichierAncien(10).left(700), Illisible},
      {"ancien : port trop long", FichierAncien(10).left(2 + 64 + 1), Illisible},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TXiServeursIP t;
    t.Creer(Serveur(false, 0, "avant", "1", "x"));
    TypeParametresLien l;
    l.PortTcp = QStringLiteral("1234");
    uint8_t choix = 7;
    EXPECT_EQ(ClientCfg::Lire(c.octets, l, choix, t), c.attendu);
    // Nothing is applied from a file that is not read whole.
    EXPECT_EQ(l.PortTcp, QStringLiteral("1234"));
    EXPECT_EQ(choix, 7);
    EXPECT_EQ(Contenu(t), QStringList{QStringLiteral("avant:1:x:T0")});
  }
}

TEST_F(ParametresClient, ChargementDUnFichierIllisibleLeSupprime)
{
  EcrireFichier(ClientCfg(), QByteArray("\xFE\xFF\x15", 3)); // the marker, then a cut version block
  TypeParametresLien lien;
  lien.PortUdp = QStringLiteral("1");
  QString erreur;
  ChargerParametresConnexion(e, lien, &erreur);
  EXPECT_FALSE(QFile::exists(ClientCfg()));
  EXPECT_EQ(lien.PortUdp, TypeParametresLien::PortUdpDefaut);
  EXPECT_TRUE(erreur.contains(QStringLiteral("Client.cfg")));

  // Another marker changes nothing, and the file stays.
  EcrireFichier(ClientCfg(), QByteArray("\x01\x02 autre chose"));
  lien.PortUdp = QStringLiteral("1");
  ChargerParametresConnexion(e, lien, &erreur);
  EXPECT_TRUE(QFile::exists(ClientCfg()));
  EXPECT_EQ(lien.PortUdp, QStringLiteral("1"));
  EXPECT_TRUE(erreur.isEmpty());
}

TEST_F(ParametresClient, SauverPuisChargerSelonLEmplacement)
{
  ServeursIP()->Creer(Serveur(false, 0, "poste", "49200", "d"));
  TypeParametresLien lien;
  lien.PortUdp = QStringLiteral("55555");
  ParametresPosteStockes = 1;
  e.SurDisqueServeur = true;
  ASSERT_TRUE(SauverParametresConnexion(e, lien));
  EXPECT_TRUE(QFile::exists(poste.filePath(QStringLiteral("Client.cfg"))));
  EXPECT_FALSE(QFile::exists(ClientCfg()));
  EXPECT_EQ(QFile(poste.filePath(QStringLiteral("Client.cfg"))).permissions() & QFile::ReadOther, QFile::Permissions());
  ParametresPoste = true;
  ParametresPosteStockes = 0;
  ReinitialiserServeursIP();
  TypeParametresLien relu;
  ChargerParametresConnexion(e, relu);
  EXPECT_EQ(relu.PortUdp, QStringLiteral("55555"));
  EXPECT_EQ(ParametresPosteStockes, 1);
  EXPECT_EQ(Contenu(*ServeursIP()), QStringList{QStringLiteral("poste:49200:d:T0")});
}

TEST_F(ParametresClient, ServeursDuRegistre)
{
  registre = {{QStringLiteral("Serveur 1 AdresseIP"), QStringLiteral("a1")},
              {QStringLiteral("Serveur 1 PortTCP"), QStringLiteral("1")},
              {QStringLiteral("Serveur 1 Desc"), QStringLiteral("un")},
              {QStringLiteral("Serveur 2 AdresseIP"), QStringLiteral(" ")},
              {QStringLiteral("Serveur 3 AdresseIP"), QStringLiteral("jamais lu")},
              {QStringLiteral("Parametres Ip Local Fixe"), QStringLiteral("local")},
              {QStringLiteral("Serveur Etab2 AdresseIP"), QStringLiteral("dehors")},
              {QStringLiteral("Serveur Etab2 PortTCP"), QStringLiteral("443")},
              {QStringLiteral("Port UDP Envoi"), QStringLiteral("55001")}};
  ParametresPoste = true;
  TypeParametresLien lien;
  ChargerParametresConnexion(e, lien);
  EXPECT_EQ(lien.PortUdp, QStringLiteral("55001"));
  EXPECT_EQ(Contenu(*ServeursIP()),
            (QStringList{QStringLiteral("a1:1:un:T0"), QStringLiteral("dehors:443:dehors:H2")}));
  // Without numbered servers, the fixed local address.
  registre.erase(QStringLiteral("Serveur 1 AdresseIP"));
  ReinitialiserServeursIP();
  LireServeursRegistre(e);
  EXPECT_EQ(Contenu(*ServeursIP()).first(), QStringLiteral("local:49300:Serveur local:T0"));
}

TEST_F(ParametresClient, ImportDeParamConnex)
{
  const QString ini = programme.filePath(QStringLiteral("ParamConnex.ini"));
  // Windows-1252 text, as the system writes it.
  EcrireFichier(ini, "Serveur=Lyc\xE9"
                     "e/Nord\x01:10.1.1.1:49200\r\nAutre=x:y:z\nServeur=Deux:10.1.1.2:49201\n");
  TypeParametresLien lien;
  ChargerParametresConnexion(e, lien);
  EXPECT_FALSE(QFile::exists(ini));
  EXPECT_TRUE(QFile::exists(ClientCfg())) << "saved since a server was added";
  EXPECT_EQ(ServeursIP()->NombreArticles(), 2u);
  // The designation's separator and control character do not reach the file name.
  QFile lanceur(Bureau() + QStringLiteral("/Connexion au serveur Lycée_Nord.desktop"));
  ASSERT_TRUE(lanceur.open(QIODevice::ReadOnly));
  const QString contenu = QString::fromUtf8(lanceur.readAll());
  EXPECT_TRUE(contenu.contains(QStringLiteral("Exec=\"/opt/kolvane/kolvane\" \"10.1.1.1\" \"49200\"\n")))
      << contenu.toStdString();
  EXPECT_TRUE(contenu.contains(QStringLiteral("Comment=Connexion à KOLVANE Serveur sur le poste \"10.1.1.1\"\n")));
  EXPECT_TRUE(QFile::exists(Bureau() + QStringLiteral("/Connexion au serveur Deux.desktop")));

  // Two values abandon the import: the file stays.
  EcrireFichier(ini, "Serveur=Trois:10.1.1.3:1\nServeur=Quatre:10.1.1.4\n");
  EXPECT_TRUE(ImporterParamConnex(e)) << "what came before the bad line stays";
  EXPECT_TRUE(QFile::exists(ini));
  EXPECT_EQ(ServeursIP()->NombreArticles(), 3u);
}

TEST_F(ParametresClient, Raccourcis)
{
  const QStringList args{QStringLiteral("a\"b$c"), QStringLiteral("50%")};
  EXPECT_EQ(CreerRaccourci(QStringLiteral("Essai"), QStringLiteral("/bin/prog"), args, QString(), QStringLiteral("d"),
                           QString(), Raccourci::Bureau, QStringLiteral("Kol/vane")),
            Raccourci::Cree);
  QFile f(Bureau() + QStringLiteral("/Kol_vane/Essai.desktop"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("Exec=\"/bin/prog\" \"a\\\\\"b\\\\$c\" \"50%%\"\n"));
  EXPECT_EQ(CreerRaccourci(QStringLiteral("Essai"), QStringLiteral("/bin/prog"), {}, {}, {}, {}, Raccourci::Bureau,
                           QStringLiteral("Kol/vane")),
            Raccourci::DejaPresent);
  EXPECT_EQ(CreerRaccourci(QStringLiteral("Essai"), QStringLiteral("/bin/prog"), {}, {}, {}, {},
                           Raccourci::LancementRapide, {}),
            Raccourci::NonCree);
  EXPECT_EQ(CreerRaccourci(QStringLiteral(".."), QStringLiteral("/bin/prog"), {}, {}, {}, {}, Raccourci::Bureau, {}),
            Raccourci::Cree);
  EXPECT_TRUE(QFile::exists(Bureau() + QStringLiteral("/_.desktop")));
}

} // namespace
} // namespace kol
