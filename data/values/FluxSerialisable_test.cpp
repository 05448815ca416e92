#include "data/values/FluxSerialisable.h"
#include "net/format/BinaryFormatter.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

QByteArray Ecrire(TFluxSerialisable& AFlux)
{
  QByteArray octets;
  QBuffer tampon(&octets);
  tampon.open(QIODevice::WriteOnly);
  {
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &tampon));
    AFlux.Serialiser(f.get(), nullptr);
  }
  return octets;
}

void Lire(const QByteArray& AOctets, TFluxSerialisable& AFlux)
{
  QByteArray copie = AOctets;
  QBuffer tampon(&copie);
  tampon.open(QIODevice::ReadOnly);
  Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &tampon));
  AFlux.Deserialiser(f.get(), nullptr);
}

} // namespace

TEST(FluxSerialisable, FormeEcrite)
{
  TFluxSerialisable vide;
  EXPECT_EQ(Ecrire(vide), QByteArray(12, '\0'));

  TFluxSerialisable flux;
  flux.Charger("abc");
  flux.SetPosition(2);
  const QByteArray octets = Ecrire(flux);
  EXPECT_EQ(octets, QByteArray("\x03\0\0\0abc\x02\0\0\0\0\0\0\0", 15));
  EXPECT_EQ(flux.Position(), 2);

  TFluxSerialisable relu;
  Lire(octets, relu);
  EXPECT_EQ(relu.Contenu(), "abc");
  EXPECT_EQ(relu.Position(), 2);

  // read into a stream that holds bytes: written over them from its position
  TFluxSerialisable plein;
  plein.Charger("xyz123");
  plein.SetPosition(3);
  Lire(QByteArray("\x02\0\0\0ab\x01\0\0\0\0\0\0\0", 14), plein);
  EXPECT_EQ(plein.Contenu(), "xyzab3");
  EXPECT_EQ(plein.Position(), 1);
}

TEST(FluxSerialisable, LongueursImpossiblesRefusees)
{
  // longer than what follows, and negative: nothing allocated, nothing kept
  for (const QByteArray& octets : {QByteArray("\xff\xff\xff\x7f"
                                              "abc",
                                              7),
                                   QByteArray("\xfe\xff\xff\xff", 4)}) {
    TFluxSerialisable flux;
    EXPECT_ANY_THROW(Lire(octets, flux));
    EXPECT_EQ(flux.Taille(), 0);
  }
}

TEST(FluxSerialisable, InstancieParSaMetaInformation)
{
  IPtr<IMetaInfoClasse> meta = TFluxSerialisable::DeclarerMetaInfoClasse();
  ASSERT_TRUE(meta);
  IPtr<IInstanciateur> instanciateur = Supports<IInstanciateur>(meta);
  ASSERT_TRUE(instanciateur);
  Possede<TObject> objet(instanciateur->Instancier());
  ASSERT_TRUE(objet);
  EXPECT_TRUE(objet->InheritsFrom(TFluxSerialisable::Classe()));
}

} // namespace kol::data_test
