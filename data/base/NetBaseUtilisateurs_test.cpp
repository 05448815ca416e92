#include "data/base/NetBaseUtilisateurs.h"
#include "core/testing/Essais.h"
#include "data/base/ArticlesInitiauxUtilisateurs.h"
#include "data/base/BaseXiUtilisateurs.h"
#include "data/testing/BaseUtilisateursEssai.h"
#include "core/object/Sources.h"
#include "data/tables/TableCP_ReriRuz.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace kol;

namespace {

std::unique_ptr<TBaseXiUtilisateurs> BaseRemplie()
{
  auto b = data_test::BaseUtilisateursEssai();
  const uint32_t reri = data_test::CreerReriRuz(*b, QStringLiteral("cpe@college.fr"));
  const uint32_t profil = data_test::CreerProfil(*b, QStringLiteral("MonoProfil"), QStringLiteral("49500"));
  const uint32_t u = data_test::CreerUtilisateur(*b, QStringLiteral("Léa Martin"), QStringLiteral("lmartin"),
                                                 TypeGenreUtilisateur::GU_Standard, reri);
  const uint32_t g = data_test::CreerGroupe(*b, QStringLiteral("Vie scolaire"), TypeGenreAutorisation::GA_Modif);
  data_test::CreerAffectation(*b, profil, g, u);
  return b;
}

QByteArray Ecrit(TBaseXiUtilisateurs& ABase)
{
  QBuffer flux;
  flux.open(QIODevice::ReadWrite);
  EcrireFluxBaseUtilisateurs(ABase, &flux);
  return flux.data();
}

std::unique_ptr<TBaseXiUtilisateurs> Lu(QByteArray AOctets)
{
  auto b = data_test::BaseUtilisateursEssai();
  QBuffer flux(&AOctets);
  flux.open(QIODevice::ReadOnly);
  LireFluxBaseUtilisateurs(*b, &flux);
  return b;
}

} // namespace

TEST(NetBaseUtilisateurs, FluxEcritEtRelu)
{
  auto source = BaseRemplie();
  const QByteArray octets = Ecrit(*source);
  ASSERT_GE(octets.size(), 2);
  EXPECT_EQ(qFromLittleEndian<uint16_t>(octets.constData() + 4), 341); // after the stream's own size
  auto lue = Lu(octets);
  for (int i = 0; i < source->NombreTables(); ++i)
    EXPECT_EQ(lue->GetTableParIndice(i)->NombreArticles(), source->GetTableParIndice(i)->NombreArticles()) << i;
  const TXiUtilisateur& u = *lue->XiUtilisateur();
  const uint32_t n = u.NumeroParLogin(EcrireLoginCrypte(u"LMARTIN"));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(u.EnregistrementType(n)->NomUtilisateur, QStringLiteral("Léa Martin"));
  EXPECT_NE(u.EnregistrementType(n)->NumeroReriRuz, 0u);
  EXPECT_TRUE(u.EnregistrementType(n)->Synchronise);
}

namespace {

// The failure's message and those of the results it carries.
QStringList Messages(const IPtr<IResultat>& AErreur)
{
  QStringList l;
  if (!AErreur) return l;
  l << AErreur->Message();
  for (const IPtr<IResultat>& s : AErreur->SousResultats()) l << s->Message();
  return l;
}

struct TNetBaseEssai {
  explicit TNetBaseEssai(TBaseXiUtilisateurs& ABase) : Net(Instanciateur->CreerNetBase(&ABase)) {}
  IPtr<TInstanciateurBaseUTI> Instanciateur{Nouveau<TInstanciateurBaseUTI>()};
  Possede<TNetBaseUtilisateurs> Net;
};

} // namespace

TEST(NetBaseUtilisateurs, ReferencesNonResolues)
{
  auto b = BaseRemplie();
  TNetBaseEssai n(*b);
  TNetXi* affectations = n.Net->TableParNom(QStringLiteral("AffectationUtilisateur"));
  TNetXi* utilisateurs = n.Net->TableParNom(QStringLiteral("Utilisateur"));
  ASSERT_TRUE(affectations && utilisateurs);
  const uint32_t lea = b->XiUtilisateur()->NumeroParLogin(EcrireLoginCrypte(u"LMARTIN"));
  const uint32_t identLea = b->XiUtilisateur()->IdentParNumero(lea);
  const struct {
    const char* cas;
    std::vector<std::pair<const TXiClientServeur_*, uint32_t>> references; // required ones
    QStringList messages;
  } cas[] = {
      {"résolue", {{b->XiUtilisateur(), identLea}}, {}},
      {"ident 0",
       {{b->XiUtilisateur(), 0}},
       {"Erreur conversion déserialisation TXiAffectationUtilisateur",
        "Article inexistant TXiUtilisateur - IDENT = 0"}},
      {"deux références, une erreur",
       {{b->XiUtilisateur(), 999}, {b->XiGroupeUtilisateurs(), 77}},
       {"Erreur conversion déserialisation TXiAffectationUtilisateur",
        "Article inexistant TXiUtilisateur - IDENT = 999", "Article inexistant TXiGroupeUtilisateurs - IDENT = 77"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    IPtr<IResultat> erreur;
    for (const auto& [table, ident] : c.references) ConvertirIdentEnNumero(table, ident, true, erreur, affectations);
    EXPECT_EQ(Messages(erreur), c.messages);
  }
  // not required: 0 is no reference at all
  IPtr<IResultat> erreur;
  EXPECT_EQ(ConvertirIdentEnNumero(b->XiReriRuz(), 0, false, erreur, utilisateurs), 0u);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(ConvertirNumeroEnIdent(b->XiUtilisateur(), lea, true, erreur, affectations), identLea);
  ConvertirNumeroEnIdent(b->XiUtilisateur(), 4242, true, erreur, affectations);
  EXPECT_EQ(Messages(erreur), (QStringList{"Erreur conversion sérialisation TXiAffectationUtilisateur",
                                           "Article inexistant TXiUtilisateur - Numero = 4242"}));
}

TEST(NetBaseUtilisateurs, BlocDesEtatsDesProfils)
{
  auto b = BaseRemplie();
  TXiProfilServeur& profils = *b->XiProfilServeur();
  const uint32_t second = data_test::CreerProfil(*b, QStringLiteral("Second"), QStringLiteral("49501"));
  TypeProfilServeur p;
  profils.LireArticle(second, p);
  p.Charge = true;
  p.EnService = true;
  p.HeureActivation = TDateTime(46082.5);
  profils.ModifierArticle(second, p);

  // written, then read back over the same profiles with their state cleared
  auto ecrire = [&] {
    auto f = FormatterMemoire();
    TNetBaseEssai(*b).Net->EcrireEtatsProfilsServeurs(f.get());
    return OctetsMemoire(*f);
  };
  const QByteArray bloc = ecrire();
  p.Charge = p.EnService = false;
  p.HeureActivation = TDateTime();
  profils.ModifierArticle(second, p);
  auto lire = [&](const QByteArray& AOctets) {
    auto f = FormatterMemoire(AOctets);
    TNetBaseEssai(*b).Net->LireEtatsProfilsServeurs(f.get());
  };
  lire(bloc);
  profils.LireArticle(second, p);
  EXPECT_TRUE(p.Charge);
  EXPECT_TRUE(p.EnService);
  EXPECT_EQ(p.HeureActivation, TDateTime(46082.5));

  QByteArray unDePlus = bloc;
  qToLittleEndian<int32_t>(3, unDePlus.data() + 4);
  QByteArray autreMarque = bloc;
  autreMarque[0] = 5;
  const struct {
    const char* cas;
    QByteArray octets;
    QString message;
  } cas[] = {{"un profil de plus", unDePlus, "décalage entre nombre d'articles"},
             {"autre marque", autreMarque, "décalage"}};
  for (const auto& c : cas) EXPECT_EQ(essai::MessageDe([&] { lire(c.octets); }), c.message) << c.cas;
}

// The file under testdata is this base written with fixed random and GUID sources (KOL_ECRIRE_REFERENCES=1 writes
// it again); the reader takes it back as a file.
TEST(NetBaseUtilisateurs, FichierDeReference)
{
  uint8_t compteur = 0;
  DefinirSourceAleatoire([&](void* d, size_t l) {
    for (size_t i = 0; i < l; ++i) static_cast<uint8_t*>(d)[i] = compteur++;
  });
  DefinirSourceGuid([] { return GuidDe("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}"); });
  const auto sources = qScopeGuard([] {
    DefinirSourceAleatoire({});
    DefinirSourceGuid({});
  });
  auto b = BaseRemplie();
  // the stream is the file's size, the file, then the profiles' state block
  const QByteArray flux = Ecrit(*b);
  const QByteArray fichier = flux.mid(4, qFromLittleEndian<uint32_t>(flux.constData()));
  EXPECT_EQ(flux.size(), 4 + fichier.size() + 46); // marker, count, one profile's state, each value with its size
  const QString chemin = QStringLiteral(KOL_TESTDATA "/utilisateurs/courante.profils");
  if (qEnvironmentVariableIsSet("KOL_ECRIRE_REFERENCES")) {
    // with the fuzz target's seeds of the current layout, as a file and as a stream
    const QString graines = QStringLiteral(KOL_TESTDATA "/fuzz/lire_base_utilisateurs/");
    for (const auto& [nom, octets] :
         {std::pair{chemin, fichier}, std::pair{graines + "valide-courante-fichier", fichier},
          std::pair{graines + "valide-courante-flux", flux}}) {
      QFile f(nom);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(octets);
    }
  }
  const QByteArray reference = essai::Contenu(chemin);
  EXPECT_EQ(reference, fichier);
  EXPECT_EQ(qFromLittleEndian<uint16_t>(reference.constData()), 341);

  auto lue = data_test::BaseUtilisateursEssai();
  LireBaseUtilisateurs(reference, *lue);
  const TXiUtilisateur& u = *lue->XiUtilisateur();
  const TypeUtilisateur* lea = u.EnregistrementType(u.NumeroParLogin(EcrireLoginCrypte(u"LMARTIN")));
  ASSERT_TRUE(lea);
  EXPECT_EQ(lea->NomUtilisateur, QStringLiteral("Léa Martin"));
  EXPECT_EQ(lue->XiReriRuz()->EmailReriRuz(lea->NumeroReriRuz), QStringLiteral("cpe@college.fr"));
  const TypeAffectationUtilisateur* a = lue->XiAffectationUtilisateur()->EnregistrementType(1);
  ASSERT_TRUE(a);
  EXPECT_EQ(lue->XiGroupeUtilisateurs()->EnregistrementType(a->NumeroGroupeUtilisateurs)->Nom,
            QStringLiteral("Vie scolaire"));
  EXPECT_EQ(lue->XiProfilServeur()->EnregistrementType(a->NumeroProfilServeur)->PortTcpEcoute, QStringLiteral("49500"));

  // a stream that fails leaves the base empty
  auto coupee = data_test::BaseUtilisateursEssai();
  EXPECT_THROW(LireBaseUtilisateurs(reference.chopped(5), *coupee), Exception);
  for (TXi* t : coupee->Tables()) EXPECT_EQ(t->NombreArticles(), 0u);
}

TEST(NetBaseUtilisateurs, FluxPartiel)
{
  auto b = BaseRemplie();
  QBuffer flux;
  flux.open(QIODevice::ReadWrite);
  EcrireFluxBaseUtilisateurs(*b, &flux, true);
  // the four tables of users and rights, in that order, and nothing after the file
  const QString octets = QString::fromLatin1(flux.data());
  QStringList noms;
  static const QRegularExpression nom(
      QStringLiteral("(?<![A-Za-z])(ReriRuz|GroupeUtilisateurs|Utilisateur|AffectationUtilisateur|ProfilServeur)"
                     "(?![A-Za-z])"));
  for (auto it = nom.globalMatch(octets); it.hasNext();) noms << it.next().captured(1);
  EXPECT_EQ(noms, (QStringList{"ReriRuz", "GroupeUtilisateurs", "Utilisateur", "AffectationUtilisateur"}));
  EXPECT_EQ(flux.size(), 4 + qFromLittleEndian<uint32_t>(flux.data().constData()));
}
