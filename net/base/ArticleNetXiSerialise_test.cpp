// The wire form of one article and the "MA" command: its written forms, the article held as bytes until asked for,
// and the older command-file forms decoded while reading.
#include "net/base/ArticleNetXiSerialise.h"
#include "core/serial/FSModeRequete.h"
#include "core/xi/BaseXi.h"
#include "net/testing/BaseMonoFichierEssai.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::monofichier_test;

namespace {

class ArticleNetXiSerialise : public ::testing::Test {
protected:
  void SetUp() override
  {
    TypeFicheEssai a;
    a.Ident = 41;
    a.Nom = QStringLiteral("Élodie");
    a.Valeur = 9;
    Numero = base->Fiches->Creer(&a);
    ASSERT_NE(Numero, 0u);
    contexte->EnregistrerObjet(netXi.Nom(), &netXi);
  }
  Possede<TBinaryFormatter> Formatter()
  {
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true));
    f->SetContexte(contexte);
    return f;
  }
  // The article form written by hand: ident, record size, wire record.
  QByteArray FormeArticle(uint32_t ident, const QString& nom, int32_t valeur)
  {
    auto f = Formatter();
    f->Write(ident);
    f->Write(netXi.TailleEnregistrement());
    // The typed wire record: ident, name as length and UTF-8, value, parent.
    const QByteArray utf8 = nom.toUtf8();
    f->Write(ident);
    f->Write(uint32_t(utf8.size()));
    f->Write(utf8.constData(), int32_t(utf8.size()));
    f->Write(valeur);
    f->Write(uint32_t(0));
    return OctetsMemoire(*f);
  }
  const TypeNetFicheEssai& Reseau(TConteneurParametre* c)
  {
    return *static_cast<const TypeNetFicheEssai*>(c->FAdresseValeur);
  }

  std::unique_ptr<TBaseEssai> base = TBaseXi::Creer<TBaseEssai>(0);
  TNetXiFicheMono netXi{nullptr, TypeVersion(), 0, QStringLiteral("FICHES"), base->Fiches, base.get()};
  IPtr<IContexteSerialisation> contexte = NouvelleInterface<IContexteSerialisation, TContexteSerialisation>();
  uint32_t Numero = 0;
};

} // namespace

TEST_F(ArticleNetXiSerialise, FormeIdentTailleEnregistrement)
{
  const QByteArray attendu = FormeArticle(41, QStringLiteral("Élodie"), 9);
  struct Cas {
    const char* nom;
    std::function<TArticleNetXiSerialise*()> creer;
  };
  TypeFicheEssai fiche = *static_cast<const TypeFicheEssai*>(base->Fiches->EnregistrementDe(Numero));
  const Cas cas[] = {
      {"par numéro", [&] { return new TArticleNetXiSerialise(&netXi, Numero); }},
      {"par enregistrement", [&] { return new TArticleNetXiSerialise(&netXi, static_cast<const void*>(&fiche)); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::unique_ptr<TArticleNetXiSerialise> article(c.creer());
    EXPECT_EQ(article->Ident, 41u);
    auto f = Formatter();
    article->Serialiser(f.get(), nullptr);
    EXPECT_EQ(OctetsMemoire(*f), attendu);

    TArticleNetXiSerialise lu(&netXi, uint32_t(0));
    EXPECT_EQ(lu.Ident, 0u);
    f->Flux()->seek(0);
    lu.Deserialiser(f.get(), nullptr);
    EXPECT_EQ(lu.Ident, 41u);
    EXPECT_EQ(Reseau(lu.Conteneur).Nom, QStringLiteral("Élodie"));
    EXPECT_EQ(Reseau(lu.Conteneur).Valeur, 9);
    EXPECT_EQ(f->Flux()->pos(), f->Flux()->size());
  }
}

TEST_F(ArticleNetXiSerialise, CommandeMADansSesFormesEcrites)
{
  const QByteArray article = FormeArticle(41, QStringLiteral("Élodie"), 9);
  const TypeClasseFormatSerialisation formes[] = {TFSModeRequete::Classe(), TFSFichierCommandes::Classe()};
  for (auto forme : formes) {
    SCOPED_TRACE(forme->NomFormat());
    TCommandeModificationArticle c(&netXi, TypeNetCommande::M, new TArticleNetXiSerialise(&netXi, Numero));
    auto f = Formatter();
    forme->Serialiser(c.AsIInterface(), f.get());
    // The command's own part ends the form: the kind, then the article as one stream value.
    auto propre = Formatter();
    propre->Write(int32_t(1));
    propre->Write(uint32_t(article.size()));
    propre->Write(article.constData(), int32_t(article.size()));
    EXPECT_TRUE(OctetsMemoire(*f).endsWith(OctetsMemoire(*propre)));
    if (forme == TFSFichierCommandes::Classe()) {
      auto entete = Formatter();
      entete->Write(QStringLiteral("FICHES"));
      EXPECT_EQ(OctetsMemoire(*f), OctetsMemoire(*entete) + OctetsMemoire(*propre));
    }

    // Read back: the article stays bytes until it is asked for.
    f->Flux()->seek(0);
    TCommandeModificationArticle lue;
    forme->Deserialiser(lue.AsIInterface(), f.get());
    EXPECT_EQ(f->Flux()->pos(), f->Flux()->size());
    EXPECT_EQ(lue.Cible(), &netXi);
    EXPECT_EQ(lue.GetGenre(), TypeNetCommande::M);
    EXPECT_FALSE(lue.Article);
    ASSERT_TRUE(lue.FluxArticle);
    EXPECT_EQ(lue.FormatArticle, forme);
    EXPECT_EQ(lue.GetIdent(), 41u);
    ASSERT_TRUE(lue.Article);
    EXPECT_EQ(Reseau(lue.GetConteneur()).Nom, QStringLiteral("Élodie"));
  }
}

TEST_F(ArticleNetXiSerialise, FormesAnciennesDecodeesALaLecture)
{
  const QByteArray article = FormeArticle(41, QStringLiteral("Élodie"), 9);
  struct Cas {
    TypeClasseFormatSerialisation forme;
    bool avecMotFormat;
  };
  const Cas cas[] = {{TFSFichierCommandesPlusFormat::Classe(), true},
                     {TFSFichierCommandesAvantArticleNetXiSerialise::Classe(), false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.forme->NomFormat());
    auto f = Formatter();
    if (c.avecMotFormat) f->Write(QStringLiteral("binaire"));
    f->Write(false);
    f->Write(QStringLiteral("FICHES"));
    f->Write(int32_t(2));
    f->Write(article.constData(), int32_t(article.size()));
    f->Flux()->seek(0);
    TCommandeModificationArticle lue;
    c.forme->Deserialiser(lue.AsIInterface(), f.get());
    EXPECT_EQ(f->Flux()->pos(), f->Flux()->size());
    EXPECT_EQ(lue.GetGenre(), TypeNetCommande::S);
    EXPECT_FALSE(lue.FluxArticle);
    ASSERT_TRUE(lue.Article);
    EXPECT_EQ(lue.Article->Ident, 41u);
  }
}

TEST_F(ArticleNetXiSerialise, GenreInconnuRefuseALaLecture)
{
  for (int32_t genre : {-1, 3}) {
    SCOPED_TRACE(genre);
    auto f = Formatter();
    f->Write(QStringLiteral("FICHES"));
    f->Write(genre);
    f->Write(uint32_t(0));
    f->Flux()->seek(0);
    TCommandeModificationArticle lue;
    EXPECT_THROW(TFSFichierCommandes::Classe()->Deserialiser(lue.AsIInterface(), f.get()), EReadError);
  }
}
