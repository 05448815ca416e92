#include "data/values/Type_GestionFichiersExternes.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <gtest/gtest.h>

namespace kol::data_test {

TEST(ResultatFichierExterne, Textes)
{
  const struct {
    uint8_t Code;
    const char* Detail;
    const char* Texte;
    bool Erreur;
  } cas[] = {
      {0, "", "Succès", false},
      {1, "", "Erreur indéterminée", true},
      {12, "", "Erreur indéterminée", true},
      {2, "", "Le fichier externe n'existe pas dans la base", true},
      {4, "Courrier\\x.doc", "Le fichier physique est desynchronisé des informations de la base (Courrier\\x.doc)",
       true},
      {6, "", "L'article n'existe pas dans la base", true},
      {9, "x", "Erreur lors de la suppression du fichier physique (x)", true},
  };
  for (const auto& c : cas) {
    TResultatFichierExterne r(c.Code, QString::fromUtf8(c.Detail));
    EXPECT_EQ(r.Message(), QString::fromUtf8(c.Texte)) << int(c.Code);
    EXPECT_EQ(r.EstErreur(), c.Erreur) << int(c.Code);
  }
}

TEST(ResultatFichierExterne, FormeEcriteEtLevee)
{
  QByteArray octets;
  {
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &tampon));
    TResultatFichierExterne r(5, "a.pdf");
    r.Serialiser(f.get(), nullptr);
  }
  // no child result, the code, then the detail
  EXPECT_TRUE(octets.startsWith(QByteArray("\0\0\0\0\x05", 5)));
  {
    QBuffer tampon(&octets);
    tampon.open(QIODevice::ReadOnly);
    Possede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncodage::UTF8, true, &tampon));
    TResultatFichierExterne relu;
    relu.Deserialiser(f.get(), nullptr);
    EXPECT_EQ(relu.CodeResultat(), 5);
    EXPECT_EQ(relu.Detail(), "a.pdf");
    EXPECT_EQ(f->OctetsRestants(), 0);
  }

  try {
    LeverResultatFichierExterne(RFE_FichierUtilise, "b.odt");
    FAIL();
  } catch (EResultat& e) {
    auto r = Supports<IResultatFichierExterne>(e.GetResultat());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->CodeResultat(), RFE_FichierUtilise);
    EXPECT_EQ(e.GetResultat()->Message(), "Le fichier externe est utilisé par un autre processus (b.odt)");
  }
}

} // namespace kol::data_test
