// Tables shared by the products: the stored layout chosen by product kind and base version, and the entry count of a
// school table from a single-file header or from the marks product's older formatter.
#include "net/base/NetXiCommunProduits.h"
#include "net/base/NetDatabaseFormatter.h"
#include "net/testing/BaseMultiFichierEssai.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::multifichier_test;

namespace {

using P = TypeProduitVarnholt;

TEST(NetXiCommunProduits, OptionsParProduitEtVersion)
{
  struct Cas {
    P Produit;
    std::vector<uint8_t> Version;
    TypeOptionsNetTable Attendu; // own reader, tags, typed records, 0xFF slots empty
  };
  const Cas cas[] = {
      {P::PVH_KOLVANE, {10, 5}, {0, 0, 0, 1}},
      {P::PVH_KOLVANE, {11}, {0, 1, 1, 1}},
      {P::PVH_KOLVANE, {11, 9, 9, 9}, {0, 1, 1, 1}},
      {P::PVH_KOLVANE, {12}, {0, 1, 1, 0}},
      {P::PVH_KOLVANE, {12, 0, 1}, {0, 1, 1, 0}},
      {P::PVH_ZRT, {15, 2}, {0, 0, 1, 1}},
      {P::PVH_ZRT, {14, 9}, {0, 0, 0, 1}},
      {P::PVH_ZRT, {16}, {0, 1, 1, 0}},
      {P::PVH_VX, {7, 9}, {0, 0, 0, 1}},
      {P::PVH_VX, {8}, {0, 0, 1, 0}},
      {P::PVH_VX, {8, 0, 1, 9}, {0, 0, 1, 0}},
      {P::PVH_VX, {8, 0, 2}, {0, 1, 1, 0}},
      {P::PVH_BRIVEL, {1}, {0, 1, 1, 0}},
      {P::PVH_CSTEST, {3}, {0, 1, 1, 0}},
      {P::PVH_NONASSIGNE, {5}, {0, 1, 1, 0}},
  };
  for (const Cas& c : cas) {
    const TypeVersion version = TypeVersion::Creer(TTableauOuvert<uint8_t>(c.Version.data(), c.Version.size()));
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(int(c.Produit)).arg(version.EnChaine()).toStdString());
    TMondeAncien monde(TTableauOuvert<uint8_t>(c.Version.data(), c.Version.size()), c.Produit);
    Possede<TNetXiFicheAncienne> table(
        Nouveau<TNetXiFicheAncienne>(monde.Net.get(), TypeVersion(), 0, QStringLiteral("FICHES"), nullptr, nullptr));
    EXPECT_EQ(table->OptionsTable(), c.Attendu);
    // Raw records are the wire record's stored size.
    if (!c.Attendu[SerialisationParType]) {
      EXPECT_EQ(table->TailleEnregistrement(), cTailleFicheAncienne);
    }
  }
}

class TBaseAutreEssai : public TBaseXi {
  KOL_CLASSE(TBaseAutreEssai, TBaseXi)
  explicit TBaseAutreEssai(int32_t ANumero) : TBaseXi(ANumero) {}
  void CreerTables() override { AjouterTable(new TXiFicheEssai); }
};

TEST(NetXiBri, BaseEcolePriseParSaClasse)
{
  TMondeAncien monde;
  ASSERT_NE(monde.Table(), nullptr);
  EXPECT_EQ(static_cast<TBaseXi*>(monde.Table()->BaseXiBri()), monde.BaseXi.get());
  auto autre = TBaseXi::Creer<TBaseAutreEssai>(0);
  Possede<TNetXiFicheAncienne> table(
      Nouveau<TNetXiFicheAncienne>(monde.Net.get(), TypeVersion(), 0, QStringLiteral("FICHES"), nullptr, autre.get()));
  EXPECT_EQ(table->BaseXiBri(), nullptr);
}

// A single-file base formatter, as far as the count goes.
class TFormatterMonoEssai : public TBinaryFormatter, public virtual INetFormatterMonoFichier {
  KOL_CLASSE(TFormatterMonoEssai, TBinaryFormatter)
  KOL_INTERFACES(TBinaryFormatter, INetFormatterMonoFichier)
  using TBinaryFormatter::TBinaryFormatter;
  std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(IDecoupeurDonneesBrutes*) override { return nullptr; }
  void EcrireDepuisSquelette(const TSqueletteNetFichier&, IFormatter*, const TypeGenresElementSquelette&,
                             const QStringList&) override
  {}
};

class TFormatterMarvikEssai : public TBinaryFormatter, public virtual IFormatterMarvikAncien {
  KOL_CLASSE(TFormatterMarvikEssai, TBinaryFormatter)
  KOL_INTERFACES(TBinaryFormatter, IFormatterMarvikAncien)
  using TBinaryFormatter::TBinaryFormatter;
  uint32_t NombreArticlesDonnee(const QString& nom) override { return nom == QLatin1String("FICHES") ? 5 : 0; }
};

TEST(NetXiBri, CompteSelonLeFormatter)
{
  struct Cas {
    const char* Nom;
    int Genre; // 0 single file, 1 marks product
    QByteArray Octets;
    uint32_t Compte;
    uint32_t DernierIdent;
  };
  const Cas cas[] = {
      {"monofichier", 0, QByteArray::fromHex("0900000002000000"), 2, 9},
      {"ancien formatter du produit de notes", 1, QByteArray(), 5, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TMondeAncien monde;
    QByteArray octets = c.Octets;
    QBuffer flux(&octets);
    flux.open(QIODevice::ReadOnly);
    TBinaryFormatter* formatter = nullptr;
    if (c.Genre == 0)
      formatter = Nouveau<TFormatterMonoEssai>(TEncodage::Ansi, true, &flux, false);
    else
      formatter = Nouveau<TFormatterMarvikEssai>(TEncodage::Ansi, true, &flux, false);
    Possede<TBinaryFormatter> f(formatter);
    IPtr<IResultat> erreur;
    monde.Table()->LireEnteteDonnee(f.get(), erreur);
    EXPECT_FALSE(erreur);
    EXPECT_EQ(monde.Table()->Compte(), c.Compte);
    EXPECT_EQ(monde.BaseXi->Fiches->CompteurIdent(), c.DernierIdent);
  }
}

} // namespace
