#include "app/client/KolFormattersKolVane.h"
#include "net/format/BinaryFormatter.h"
#include "net/testing/SqueletteEssai.h"
#include <QtEndian>
#include <gtest/gtest.h>

using namespace kol;

// A base file of the product is told by its leading word: its version and product are read from its header without
// moving the stream; the container of another signature is not taken.
TEST(KolFormattersKolVane, BaseMonoFichierReconnue)
{
  const auto liste = NouvelleInterface<IListeNetFormatterClass, TListeNetFormatterClassKolVane>();
  EXPECT_EQ(liste->ClasseEcriture(), ClasseNetFormatter<TKolFormatterKOLMonoFichier>());
  struct TCas {
    const char* Nom;
    uint16_t Signature;
    int32_t Code;
  };
  const TCas cas[] = {{"product's single-file base", 0x0B50, 1}, {"another container", 0x4B56, -1}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    QByteArray octets = essai::TFichierBaseEssai().Octets();
    qToLittleEndian<uint16_t>(c.Signature, octets.data());
    auto f = FormatterMemoire(octets);
    f->Flux()->seek(5);
    TypeProduitVarnholt produit = TypeProduitVarnholt::PVH_NONASSIGNE;
    TypeVersion version;
    TypeClasseNetFormatter classe = nullptr;
    EXPECT_EQ(liste->LireVersionFlux(f.get(), QStringLiteral(".kol"), produit, version, classe), c.Code);
    EXPECT_EQ(f->PositionFlux(), 5);
    if (c.Code != 1) continue;
    EXPECT_EQ(classe, ClasseNetFormatter<TKolFormatterKOLMonoFichier>());
    EXPECT_EQ(produit, TypeProduitVarnholt::PVH_KOLVANE);
    EXPECT_EQ(version, TypeVersion::Creer({11, 0, 2, 3}, QStringLiteral("KOLVANE")));
  }
}
