#include "data/parameters/ParametresIdentite.h"
#include "core/serial/FSComplet.h"
#include "core/serial/Parametres.h"
#include "data/testing/CycleParametres.h"
#include "data/values/FluxSerialisable.h"
#include "net/testing/Binaire.h"
#include <QBuffer>
#include <QImageWriter>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace kol {
namespace {

using namespace data_test;
using PI = TParametresIdentite;

QImage ImageEssai(int largeur, int hauteur, QImage::Format format = QImage::Format_RGB32)
{
  QImage image(largeur, hauteur, format);
  for (int y = 0; y < hauteur; ++y)
    for (int x = 0; x < largeur; ++x) image.setPixel(x, y, qRgba(x * 40, y * 30, (x + y) * 10, 255 - x));
  return image;
}

// The bytes that the stream of a sent image holds.
QByteArray OctetsEnvoyes(const TPersistanceParametresEnregistree::TypeModification& m)
{
  EXPECT_EQ(m.Valeurs.size(), 1u);
  auto* objet = dynamic_cast<TParametreObject*>(m.Valeurs.at(0).get());
  EXPECT_NE(objet, nullptr);
  EXPECT_TRUE(objet->Proprietaire());
  EXPECT_EQ(objet->Nom(), QString());
  auto* flux = dynamic_cast<TFluxSerialisable*>(objet->GetValeur());
  EXPECT_NE(flux, nullptr);
  EXPECT_EQ(flux->Position(), 0);
  return flux ? flux->Contenu() : QByteArray();
}

TEST(ParametresIdentite, ImagesEnvoyeesEtRejouees)
{
  const QImage signature = ImageEssai(5, 3);
  const QImage cachet = ImageEssai(2, 7, QImage::Format_ARGB32);
  const struct {
    const char* Nom;
    void (PI::*Modifier)(const QImage&);
    const QImage& (PI::*Lire)() const;
    int32_t Numero;
    const QImage& Image;
  } cas[] = {
      {"signature", &PI::ModifierBitmapSignature, &PI::BitmapSignature, 15, signature},
      {"signature adjointe", &PI::ModifierBitmapSignatureAdj, &PI::BitmapSignatureAdj, 16, signature},
      {"cachet", &PI::ModifierBitmapCachet, &PI::BitmapCachet, 17, cachet},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    PI a, b;
    TPersistanceParametresEnregistree envoi(&a), reception(&b);
    reception.Locale = true;
    (a.*c.Modifier)(c.Image);
    ASSERT_EQ(envoi.Modifications.size(), 1u);
    EXPECT_EQ(envoi.Modifications[0].Numero, c.Numero);
    EXPECT_EQ(envoi.AvantModifications, 1);
    const QByteArray octets = OctetsEnvoyes(envoi.Modifications[0]);
    EXPECT_TRUE(octets.startsWith("BM"));
    EXPECT_EQ((a.*c.Lire)().size(), c.Image.size());
    // a bitmap file keeps the colours, not the transparency
    EXPECT_EQ((a.*c.Lire)().pixel(1, 2) & 0xFFFFFFu, c.Image.pixel(1, 2) & 0xFFFFFFu);
    // no comparison: the same image is sent again
    (a.*c.Modifier)(c.Image);
    EXPECT_EQ(envoi.Modifications.size(), 2u);

    envoi.Rejouer(b);
    EXPECT_TRUE(data_test::Etat(a) == data_test::Etat(b));
    EXPECT_TRUE(reception.Modifications.empty());

    // an empty image travels as an empty stream
    (a.*c.Modifier)(QImage());
    EXPECT_TRUE((a.*c.Lire)().isNull());
    EXPECT_TRUE(OctetsEnvoyes(envoi.Modifications.back()).isEmpty());
    b.AppliquerModification(c.Numero, envoi.Dictionnaire(envoi.Modifications.size() - 1));
    EXPECT_TRUE((b.*c.Lire)().isNull());
  }
}

// The sent value written by the binary formatter and read back, as another base receives it.
TEST(ParametresIdentite, ImageLueDuFormatter)
{
  PI a, b;
  TPersistanceParametresEnregistree envoi(&a);
  a.ModifierBitmapCachet(ImageEssai(4, 3));
  ASSERT_EQ(envoi.Modifications.size(), 1u);
  essai::Binaire f;
  f->EcrireObjet(static_cast<IInterface*>(envoi.Modifications[0].Valeurs[0].get()), TFSComplet::Classe());
  f.Relire();
  IPtr<IInterface> lu;
  f->LireObjet(TFSComplet::Classe(), lu);
  auto* parametre = dynamic_cast<ICustomParametre*>(lu.get());
  ASSERT_NE(parametre, nullptr);
  b.AppliquerModification(17, Valeurs({IPtr<ICustomParametre>(parametre)}));
  EXPECT_TRUE(data_test::Etat(a) == data_test::Etat(b));
  EXPECT_EQ(b.BitmapCachet().size(), QSize(4, 3));
}

TEST(ParametresIdentite, ModificationSansValeurIgnoree)
{
  PI p;
  p.ModifierBitmapSignatureAdj(ImageEssai(3, 3));
  const auto avant = data_test::Etat(p);
  TPersistanceParametresEnregistree envoi(&p);
  p.AppliquerModification(16, {});
  p.AppliquerModification(16, Valeurs({TParametresBase::ParametreBooleen("X", true)}));
  EXPECT_TRUE(data_test::Etat(p) == avant);
  EXPECT_EQ(envoi.AvantModifications, 0);
  p.InitialiserValeursParDefaut();
  EXPECT_TRUE(p.BitmapSignatureAdj().isNull());
}

TEST(ParametresIdentite, ImagesRefusees)
{
  // A bitmap header announcing 100000 x 100000 pixels, and bytes of another format.
  QByteArray geante = EcrireImageIdentite(ImageEssai(2, 2));
  ASSERT_GE(geante.size(), 26);
  const int32_t cote = 100000;
  std::memcpy(geante.data() + 18, &cote, 4);
  std::memcpy(geante.data() + 22, &cote, 4);
  QByteArray png;
  {
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    QImageWriter(&b, "png").write(ImageEssai(2, 2));
  }
  QImage image = ImageEssai(1, 1);
  for (const QByteArray& octets : {geante, png, QByteArray("BM"), EcrireImageIdentite(ImageEssai(2, 2)).left(40)}) {
    EXPECT_FALSE(LireImageIdentite(octets, image));
    EXPECT_TRUE(image.isNull());
  }
  EXPECT_TRUE(LireImageIdentite(QByteArray(), image));
  EXPECT_TRUE(image.isNull());

  auto flux = [](const QByteArray& octets) {
    auto* f = Nouveau<TFluxSerialisable>();
    f->Charger(octets);
    IPtr<TParametreObject> p(TParametreObject::Creer(QString(), f));
    p->SetProprietaire(true);
    return IPtr<ICustomParametre>(p);
  };
  using B = TParametresBase;
  const TCasRefus cas[] = {
      {"image geante", 15, Valeurs({flux(geante)}),
       "Valeur \"\" hors limites dans la modification 15 des paramètres TParametresIdentite"},
      {"autre format", 17, Valeurs({flux(png)})},
      {"pas un flux", 15, Valeurs({B::ParametreString({}, "BM")}),
       "Valeur \"\" de type incorrect dans la modification 15 des paramètres TParametresIdentite"},
      {"objet vide", 16, Valeurs({IPtr<ICustomParametre>(TParametreObject::Creer(QString(), nullptr))})},
      {"propriete inconnue", 14, Valeurs({flux(QByteArray())}),
       "Propriété 14 inconnue dans une modification des paramètres TParametresIdentite"},
  };
  PI p;
  for (const auto& c : cas) VerifierRefus(c, p, [](const PI& x) { return data_test::Etat(x); });

  // The setter refuses an image that no base could receive.
  EXPECT_THROW(p.ModifierBitmapCachet(QImage(DimensionMaxImageIdentite + 1, 1, QImage::Format_RGB32)),
               EModificationParametresIncorrecte);
}

} // namespace
} // namespace kol
