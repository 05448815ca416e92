// Tables of a single-file base: the 8-byte header, the publication of changes and the application of article
// commands.
#include "net/base/NetXiTrans.h"
#include "core/xi/BaseXi.h"
#include "net/testing/BaseMonoFichierEssai.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::monofichier_test;

namespace {

QByteArray Octets(std::initializer_list<uint8_t> o)
{
  return QByteArray(reinterpret_cast<const char*>(o.begin()), int(o.size()));
}

struct Monde {
  std::unique_ptr<TBaseEssai> base = TBaseXi::Creer<TBaseEssai>(0);
  TNetXiFicheMono netXi{nullptr, TypeVersion(), 0, QStringLiteral("FICHES"), base->Fiches, base.get()};
};

// Records every table notification as "path [record]".
class TAbonne : public TObject {
public:
  void Recevoir(TPublisher*, const TypeCheminEvenement& chemin, void* arg)
  {
    QString ligne = chemin.join('/');
    if (arg) ligne += QStringLiteral(" ") + static_cast<const TypeFicheEssai*>(arg)->Nom;
    Journal.append(ligne);
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TAbonne::Recevoir); }
  QStringList Journal;
};

// An "MA" command built the way the server's arrive: written, then read back undecoded.
Possede<TCommandeModificationArticle> CommandeRecue(TNetXi& netXi, TypeNetCommande genre, const TypeFicheEssai& fiche)
{
  TCommandeModificationArticle envoyee(&netXi, genre, new TArticleNetXiSerialise(&netXi, &fiche));
  auto contexte = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
  contexte->EnregistrerObjet(netXi.Nom(), &netXi);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  f->SetContexte(contexte);
  TFSFichierCommandes::Classe()->Serialiser(envoyee.AsIInterface(), f.get());
  f->Flux()->seek(0);
  Possede<TCommandeModificationArticle> recue(Nouveau<TCommandeModificationArticle>());
  TFSFichierCommandes::Classe()->Deserialiser(recue->AsIInterface(), f.get());
  return recue;
}

} // namespace

TEST(NetXiMonoFichier, EnteteDernierIdentPuisCompte)
{
  Monde m;
  TypeFicheEssai a = Fiche(3, QStringLiteral("Dupré"), 1), b = Fiche(7, QStringLiteral("Léa"), 2);
  m.base->Fiches->Creer(&a);
  m.base->Fiches->Creer(&b);
  m.base->Fiches->FixerCompteurIdent(7);
  m.netXi.SetCompte(2);

  struct Cas {
    const char* nom;
    bool avecTaille;
    QByteArray attendu;
  };
  const Cas cas[] = {
      {"brut", false, Octets({7, 0, 0, 0, 2, 0, 0, 0})},
      {"avec taille", true, Octets({8, 0, 0, 0, 7, 0, 0, 0, 2, 0, 0, 0})},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Possede<TBinaryFormatter> f(c.avecTaille ? Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true)
                                             : Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
    IPtr<IResultat> e;
    m.netXi.EcrireEnteteDonnee(f.get(), e);
    EXPECT_FALSE(e);
    EXPECT_EQ(OctetsMemoire(*f), c.attendu);

    // Read into a fresh table: the last ident is kept, so the next article follows it.
    Monde lu;
    f->Flux()->seek(0);
    lu.netXi.LireEnteteDonnee(f.get(), e);
    EXPECT_FALSE(e);
    EXPECT_EQ(lu.base->Fiches->CompteurIdent(), 7u);
    EXPECT_EQ(lu.netXi.Compte(), 2u);
  }
}

TEST(NetXiMonoFichier, EnteteEnEchecLeveAvecLeNomDeLaDonnee)
{
  Monde m;
  IPtr<IResultat> e;
  {
    QBuffer court;
    court.setData(QByteArray(5, '\0'));
    court.open(QIODevice::ReadOnly);
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, false, &court, false));
    try {
      m.netXi.LireEnteteDonnee(f.get(), e);
      ADD_FAILURE() << "pas d'exception";
    } catch (EExceptionLectureStream& x) {
      ASSERT_TRUE(x.GetResultat());
      EXPECT_EQ(x.GetResultat()->Message(), QStringLiteral("FICHES : Erreur lecture entête"));
    }
    EXPECT_EQ(m.base->Fiches->CompteurIdent(), 0u);
  }
  {
    QBuffer lecture;
    lecture.open(QIODevice::ReadOnly);
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, false, &lecture, false));
    try {
      m.netXi.EcrireEnteteDonnee(f.get(), e);
      ADD_FAILURE() << "pas d'exception";
    } catch (EExceptionEcritureFichier& x) {
      ASSERT_TRUE(x.GetResultat());
      EXPECT_EQ(x.GetResultat()->Message(), QStringLiteral("FICHES : Erreur écriture entête"));
    }
  }
}

TEST(NetXiTrans, CommandeArticleAppliqueeEtPubliee)
{
  Monde m;
  TAbonne abonne;
  ASSERT_TRUE(m.base->Publisher()->AbonnerTable(m.base->Fiches, TypeOperation::cNotifGenerique, 0, abonne.Callback()));

  IPtr<IResultat> e;
  auto creation = CommandeRecue(m.netXi, TypeNetCommande::C, Fiche(12, QStringLiteral("Dupré"), 4));
  m.netXi.AppliquerCommande(creation.get(), e);
  EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
  const uint32_t n = m.base->Fiches->NumeroParIdent(12);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(static_cast<const TypeFicheEssai*>(m.base->Fiches->EnregistrementDe(n))->Nom, QStringLiteral("Dupré"));
  EXPECT_EQ(m.base->Fiches->CompteurIdent(), 12u);

  auto modification = CommandeRecue(m.netXi, TypeNetCommande::M, Fiche(12, QStringLiteral("Dupont"), 5));
  m.netXi.AppliquerCommande(modification.get(), e);
  EXPECT_FALSE(e);
  EXPECT_EQ(static_cast<const TypeFicheEssai*>(m.base->Fiches->EnregistrementDe(n))->Valeur, 5);

  auto suppression = CommandeRecue(m.netXi, TypeNetCommande::S, Fiche(12, QString(), 0));
  m.netXi.AppliquerCommande(suppression.get(), e);
  EXPECT_FALSE(e);
  EXPECT_EQ(m.base->Fiches->NumeroParIdent(12), 0u);

  const QString numero = QString::number(n);
  EXPECT_EQ(abonne.Journal.join(" | ").toStdString(),
            (QStringList{"AvantCreation Dupré", "ApresCreation/" + numero, "AvantModification/" + numero + " Dupont",
                         "ApresModification/" + numero, "AvantSuppression/" + numero + " Dupont", "ApresSuppression"})
                .join(" | ")
                .toStdString());
}

TEST(NetXiTrans, ChangementsLocauxPubliesSansCommande)
{
  Monde m;
  TAbonne abonne;
  ASSERT_TRUE(m.base->Publisher()->AbonnerTable(m.base->Fiches, TypeOperation::cNotifGenerique, 0, abonne.Callback()));
  TypeFicheEssai a = Fiche(1, QStringLiteral("Léa"), 1);
  const uint32_t n = m.base->Fiches->CreerArticle(&a);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(abonne.Journal, (QStringList{"AvantCreation Léa", "ApresCreation/" + QString::number(n)}));
}

TEST(NetXiTrans, EchecsDeCommandeRendusEnResultat)
{
  Monde m;
  IPtr<IResultat> e;

  // Not an article command.
  TCommandeModificationParametreBase parametre;
  parametre.SetCible(&m.netXi);
  m.netXi.AppliquerCommande(&parametre, e);
  EXPECT_TRUE(e);

  // An article whose bytes stop short: the decoding fails, nothing is raised and the table is unchanged.
  auto tronquee = CommandeRecue(m.netXi, TypeNetCommande::C, Fiche(4, QStringLiteral("Léa"), 1));
  QByteArray octets = static_cast<QBuffer*>(tronquee->FluxArticle->Flux())->data();
  octets.chop(3);
  tronquee->FluxArticle.reset(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  tronquee->FluxArticle->Flux()->write(octets);
  tronquee->FluxArticle->Flux()->seek(0);
  m.netXi.AppliquerCommande(tronquee.get(), e);
  EXPECT_TRUE(e);
  EXPECT_EQ(m.base->Fiches->NombreArticles(), 0u);
}

TEST(NetXiMonoFichier, TableVideEnteteSeul)
{
  Monde m;
  m.base->Fiches->FixerCompteurIdent(4);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
  m.netXi.Serialiser(f.get(), nullptr);
  EXPECT_EQ(OctetsMemoire(*f), Octets({4, 0, 0, 0, 0, 0, 0, 0}));

  Monde lu;
  f->Flux()->seek(0);
  lu.netXi.Deserialiser(f.get(), nullptr);
  EXPECT_EQ(lu.base->Fiches->NombreArticles(), 0u);
  EXPECT_EQ(f->Flux()->pos(), 8);
  // The next article created follows the stored ident.
  TypeFicheEssai a = Fiche(0, QStringLiteral("Léa"), 1);
  const uint32_t n = lu.base->Fiches->CreerArticle(&a);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(static_cast<const TypeFicheEssai*>(lu.base->Fiches->EnregistrementDe(n))->Ident, 5u);
}
