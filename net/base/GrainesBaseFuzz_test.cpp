// The seeds of the whole-base fuzz targets are streams that a base reads to the end: fuzzing starts past the header.
#include "core/testing/Essais.h"
#include "net/testing/GrainesBaseFuzz.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace kol {
namespace {

using namespace kol::netbase_test;

TEST(GrainesBaseFuzz, SeLisentJusquAuBoutSansErreur)
{
  TProgrammeEssai programme;
  for (const bool avecArticles : {false, true}) {
    SCOPED_TRACE(avecArticles);
    const QByteArray graine =
        fuzz::FluxBaseValide(NouvelleInterface<IPersonnalisationNetBase, TPersonnalisationEssai>(), avecArticles);
    auto baseXi = TBaseXi::Creer<TBaseEssai>(0);
    Possede<TNetBaseEssai> net(Nouveau<TNetBaseEssai>(
        0, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr,
        NouvelleInterface<IPersonnalisationNetBase, TPersonnalisationEssai>(), nullptr, 0u, baseXi.get()));
    IPtr<IResultat> e;
    net->InitialiserBaseVide({}, false, e);
    ASSERT_FALSE(e);
    QByteArray octets = graine;
    QBuffer flux(&octets);
    flux.open(QIODevice::ReadOnly);
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
    net->LireDepuisFluxAgglomere(f.get(), nullptr, e);
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
    EXPECT_TRUE(flux.atEnd());
    EXPECT_TRUE(net->EstChargee());
    EXPECT_EQ(net->Parametres()->Texte, avecArticles ? QStringLiteral("Collège Jean Moulin") : QString());
  }
}

// Inputs that once broke the whole-base reader stay as cases: each read ends, the base out of its reading states and
// its files given back their objects.
TEST(GrainesBaseFuzz, RejouerLesEntreesConservees)
{
  TProgrammeEssai programme;
  const auto entrees = essai::EntreesFuzz("lire_base_agglomeree");
  ASSERT_FALSE(entrees.empty());
  for (const essai::TypeEntreeFuzz& entree : entrees) {
    SCOPED_TRACE(entree.Nom.toStdString());
    QByteArray octets = entree.Octets;
    auto baseXi = TBaseXi::Creer<TBaseEssai>(0);
    Possede<TNetBaseEssai> net(Nouveau<TNetBaseEssai>(
        0, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr,
        NouvelleInterface<IPersonnalisationNetBase, TPersonnalisationEssai>(), nullptr, 0u, baseXi.get()));
    IPtr<IResultat> e;
    net->InitialiserBaseVide({}, false, e);
    QBuffer flux(&octets);
    flux.open(QIODevice::ReadOnly);
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &flux, false));
    try {
      net->LireDepuisFluxAgglomere(f.get(), nullptr, e);
    } catch (const Exception&) {}
    EXPECT_FALSE(net->Etat(cEtatNetBaseChargement));
    EXPECT_FALSE(net->Etat(cEtatNetBaseLectureFluxAgrege));
    for (int32_t i = 0; i < net->NombreFichiers(); ++i) EXPECT_FALSE(net->Fichier(i)->GetFichierReseau());
  }
}

} // namespace
} // namespace kol
