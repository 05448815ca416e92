#include "data/parameters/ParametresMarvik.h"
#include "core/testing/XiEssai.h"
#include "core/xi/XiClientServeur.h"
#include "data/parameters/ModificationParametres.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <gtest/gtest.h>

namespace kol {
namespace {

using xi_test::TypeFiche;

class TXiFicheSupprimee : public TXiClientServeur<TypeFiche> {
  KOL_CLASSE(TXiFicheSupprimee, TXiClientServeur_)
public:
  TXiFicheSupprimee() { DeclarerIndex(true, {"Rang"}); }
};
class TXiAutreFicheSupprimee : public TXiClientServeur<TypeFiche> {
  KOL_CLASSE(TXiAutreFicheSupprimee, TXiClientServeur_)
};

QByteArray EcrireCompteurs(TCompteurIdentBaseDOrigine& ACompteurs)
{
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &tampon));
  ACompteurs.Serialiser(f.get(), nullptr);
  return octets;
}

void LireCompteurs(QByteArray AOctets, TCompteurIdentBaseDOrigine& ACompteurs)
{
  QBuffer tampon(&AOctets);
  tampon.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &tampon));
  ACompteurs.Deserialiser(f.get(), nullptr);
}

TEST(CompteurIdentBaseDOrigine, CompteursEcritsEtRelus)
{
  TCompteurIdentBaseDOrigine c;
  c.DefinirIdentDeLaBase(QStringLiteral("B"), 40);
  c.DefinirIdentDeLaBase(QStringLiteral("A"), 12);
  c.DefinirIdentDeLaBase(QStringLiteral("C"), 7);
  c.DefinirIdentDeLaBase(QStringLiteral("C"), 0);
  const QByteArray octets = EcrireCompteurs(c);
  // count, then the names in order with their counters
  EXPECT_EQ(octets.left(4), QByteArray("\x02\0\0\0", 4));
  EXPECT_EQ(octets.right(4), QByteArray("\x28\0\0\0", 4));

  TCompteurIdentBaseDOrigine relu;
  relu.DefinirIdentDeLaBase(QStringLiteral("Z"), 3);
  LireCompteurs(octets, relu);
  EXPECT_EQ(relu.IdentDeLaBase(QStringLiteral("B")), 40u);
  EXPECT_EQ(relu.IdentDeLaBase(QStringLiteral("A")), 12u);
  EXPECT_EQ(relu.IdentDeLaBase(QStringLiteral("C")), 0u);
  EXPECT_EQ(relu.IdentDeLaBase(QStringLiteral("Z")), 0u);
  EXPECT_EQ(EcrireCompteurs(relu), octets);
  EXPECT_EQ(relu.ViderCompteurs().NombreClefs(), 0);
}

TEST(CompteurIdentBaseDOrigine, ObjetNommeParLeFlux)
{
  TCompteurIdentBaseDOrigine c;
  c.DefinirIdentDeLaBase(QStringLiteral("A"), 12);
  QByteArray octets;
  {
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &tampon));
    f->EcrireObjet(static_cast<TObject*>(&c), TFSComplet::Classe());
  }
  QBuffer tampon(&octets);
  tampon.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &tampon));
  Possede<TObject> lu(f->LireObjet(TFSComplet::Classe(), TCompteurIdentBaseDOrigine::Classe()));
  auto* compteurs = dynamic_cast<TCompteurIdentBaseDOrigine*>(lu.get());
  ASSERT_NE(compteurs, nullptr);
  EXPECT_EQ(compteurs->IdentDeLaBase(QStringLiteral("A")), 12u);
}

TEST(CompteurIdentBaseDOrigine, FluxIncorrectsRefuses)
{
  TCompteurIdentBaseDOrigine c;
  c.DefinirIdentDeLaBase(QStringLiteral("A"), 12);
  const QByteArray valide = EcrireCompteurs(c);
  const struct {
    const char* Nom;
    QByteArray Octets;
  } cas[] = {
      {"compte negatif", QByteArray("\xFF\xFF\xFF\xFF", 4)},
      {"compte demesure", QByteArray("\xFF\xFF\xFF\x7F", 4)},
      {"compte au-dela du flux", QByteArray("\x10\0\0\0", 4) + valide.mid(4)},
      {"compteur tronque", valide.left(valide.size() - 1)},
      {"vide", QByteArray()},
  };
  for (const auto& x : cas) {
    SCOPED_TRACE(x.Nom);
    TCompteurIdentBaseDOrigine lu;
    lu.DefinirIdentDeLaBase(QStringLiteral("garde"), 5);
    EXPECT_THROW(LireCompteurs(x.Octets, lu), EReadError);
    EXPECT_EQ(lu.IdentDeLaBase(QStringLiteral("garde")), 5u);
    EXPECT_EQ(lu.Compteurs().NombreClefs(), 1);
  }
}

TEST(ArticlesSupprimes, CopiesParTableAvecLeurIdent)
{
  TXiFicheSupprimee fiches;
  TXiAutreFicheSupprimee autres;
  TypeFiche f1 = xi_test::Fiche(1, 0, false, QStringLiteral("un"));
  TypeFiche f2 = xi_test::Fiche(2, 0, false, QStringLiteral("deux"));
  const uint32_t n1 = fiches.CreerArticle(f1);
  const uint32_t n2 = fiches.CreerArticle(f2);
  TypeFiche f3 = xi_test::Fiche(3);
  autres.CreerArticle(f3);

  TArticlesSupprimes registre;
  EXPECT_EQ(TArticlesSupprimes::NomDonnees(fiches), QStringLiteral("TXiFicheSupprimee"));
  registre.AjouterArticleSupprime(&fiches, n2);
  registre.AjouterArticleSupprime(&fiches, n1);
  EXPECT_EQ(registre.NombreTables(), 1u);
  TXiClientServeur_* copies = registre.GetArticles(&fiches);
  ASSERT_NE(copies, nullptr);
  EXPECT_EQ(copies->ClassName(), QStringLiteral("TXiFicheSupprimee"));
  EXPECT_EQ(copies->NombreArticles(), 2u);
  EXPECT_EQ(registre.GetArticles(&autres), nullptr);
  EXPECT_EQ(registre.GetArticles(nullptr), nullptr);
  // The copies keep the deleted articles' idents: the second deleted is found by its own.
  const auto* copie = static_cast<const TypeFiche*>(copies->EnregistrementDe(copies->NumeroParIdent(f2.Ident)));
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->Nom, QStringLiteral("deux"));

  // A number that is not live records nothing, but the companion exists.
  registre.AjouterArticleSupprime(&autres, 9);
  ASSERT_NE(registre.GetArticles(&autres), nullptr);
  EXPECT_EQ(registre.GetArticles(&autres)->NombreArticles(), 0u);

  registre.EnleverArticleSupprime(QStringLiteral("TXiFicheSupprimee"), f1.Ident);
  EXPECT_EQ(copies->NombreArticles(), 1u);
  EXPECT_EQ(copies->NumeroParIdent(f1.Ident), 0u);
  EXPECT_THROW(registre.EnleverArticleSupprime(QStringLiteral("TXiFicheSupprimee"), f1.Ident),
               EExceptionArticleInexistant);
  EXPECT_THROW(registre.EnleverArticleSupprime(QStringLiteral("TXiFicheSupprimee"), 0), EExceptionArticleInexistant);
  registre.EnleverArticleSupprime(QStringLiteral("TXiInconnue"), f2.Ident);

  registre.Vider();
  EXPECT_EQ(registre.GetArticles(&fiches), nullptr);
  EXPECT_EQ(registre.GetArticles(&autres), nullptr);
}

TEST(ParametresMarvik, InitialiserVideCompteursEtRegistre)
{
  TParametresMarvik p;
  TXiFicheSupprimee fiches;
  TypeFiche f = xi_test::Fiche(1);
  p.ArticlesSupprimes().AjouterArticleSupprime(&fiches, fiches.CreerArticle(f));
  p.CompteurIdentBaseDOrigine().DefinirIdentDeLaBase(QStringLiteral("A"), 4);
  p.SetIndicateurMarvik(1);
  p.SetValeurMarvik(2.5);
  p.InitialiserValeursParDefaut();
  EXPECT_EQ(p.ArticlesSupprimes().GetArticles(&fiches), nullptr);
  EXPECT_EQ(p.CompteurIdentBaseDOrigine().IdentDeLaBase(QStringLiteral("A")), 0u);
  EXPECT_EQ(p.IndicateurMarvik(), 1);
  EXPECT_EQ(p.ValeurMarvik(), 2.5);
  // Nothing is received for this block.
  EXPECT_THROW(p.AppliquerModification(0, {}), EModificationParametresIncorrecte);
}

} // namespace
} // namespace kol
