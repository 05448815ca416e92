#include "net/files/InfosTransfert.h"
#include "core/object/Exception.h"
#include "core/object/Extensions.h"
#include "net/format/BinaryFormatter.h"
#include <QBuffer>
#include <gtest/gtest.h>

namespace kol {
namespace {

Possede<TBinaryFormatter> Formatter(const QByteArray& octets = {})
{
  TBinaryFormatter* f = Nouveau<TBinaryFormatter>(TEncodage::UTF8, true);
  if (!octets.isEmpty()) {
    f->Flux()->write(octets);
    f->Flux()->seek(0);
  }
  return Possede<TBinaryFormatter>(f);
}

QByteArray Octets(TBinaryFormatter& f)
{
  return static_cast<QBuffer*>(f.Flux())->data();
}

TEST(InfosTransfert, FormesBinaires)
{
  struct Cas {
    const char* nom;
    std::function<TInfosFlux*()> creer;
    QByteArray attendu;
  };
  const Cas cas[] = {
      {"base", [] { return Nouveau<TInfosFlux>(); }, QByteArray::fromHex("00")},
      {"sans noms", [] { return Nouveau<TInfosExploitationFluxNetBase>(TTableauOuvert<QString>{}); },
       QByteArray::fromHex("00 00000000 00")},
      {"deux noms",
       [] {
         auto* i = Nouveau<TInfosExploitationFluxNetBase>(TTableauOuvert<QString>{u"Élèves"_qs, u"P"_qs});
         i->SetDrapeau(true);
         return i;
       },
       QByteArray::fromHex("00 02000000 08000000 C389 6CC3A8 766573 01000000 50 01")},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Possede<TInfosFlux> infos(c.creer());
    auto f = Formatter();
    infos->Serialiser(f.get(), {});
    EXPECT_EQ(Octets(*f).toHex(), c.attendu.toHex());
    // Round trip through the class name.
    auto g = Formatter();
    g->EcrireObjet(static_cast<TObject*>(infos.get()), TFSComplet::Classe());
    auto h = Formatter(Octets(*g));
    Possede<TObject> relu(h->LireObjet(TFSComplet::Classe(), TInfosFlux::Classe()));
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->ClassName(), infos->ClassName());
    if (auto* e = dynamic_cast<TInfosExploitationFluxNetBase*>(relu.get())) {
      EXPECT_EQ(e->NomsNetDonnees(), dynamic_cast<TInfosExploitationFluxNetBase*>(infos.get())->NomsNetDonnees());
    }
  }
}

TEST(InfosTransfert, LectureRemplaceLesNoms)
{
  TInfosExploitationFluxNetBase infos(TTableauOuvert<QString>{u"A"_qs, u"B"_qs, u"C"_qs});
  auto f = Formatter(QByteArray::fromHex("01 01000000 01000000 5A 01"));
  infos.Deserialiser(f.get(), {});
  EXPECT_EQ(infos.NomsNetDonnees(), QStringList{u"Z"_qs});
  EXPECT_TRUE(infos.FluxBrut());
  EXPECT_TRUE(infos.Drapeau());
  // A count the bytes left cannot hold, or a negative one, is a read error; the names stay.
  for (const char* hex : {"00 FFFFFF7F", "00 FFFFFFFF", "00 03000000 01000000 5A"}) {
    SCOPED_TRACE(hex);
    auto g = Formatter(QByteArray::fromHex(hex));
    EXPECT_THROW(infos.Deserialiser(g.get(), {}), EReadError);
    EXPECT_EQ(infos.NomsNetDonnees(), QStringList{u"Z"_qs});
  }
}

TEST(InfosTransfert, TextesDeProgression)
{
  TInfosFlux base;
  TInfosExploitationFluxNetBase netBase;
  QString debut, cours;
  base.GetLibelleInitialisation(debut);
  base.GetLibelleTransfert(cours);
  EXPECT_EQ(debut, QStringLiteral("Initialisation du transfert ..."));
  EXPECT_EQ(cours, QStringLiteral("Transfert en cours ..."));
  netBase.GetLibelleInitialisation(debut);
  netBase.GetLibelleTransfert(cours);
  EXPECT_EQ(debut, QStringLiteral("Initialisation du transfert ..."));
  EXPECT_EQ(cours, QStringLiteral("Transfert de la base en cours ..."));
}

TEST(InfosTransfert, GestionnaireDuRegistre)
{
  IPtr<IGestionnaireTransfertFluxClient> g;
  GetGestionnaireTransfertFluxClient(g);
  EXPECT_FALSE(g);
  struct Gestionnaire : TObjetInterfacable, virtual IGestionnaireTransfertFluxClient {
    KOL_INTERFACES(TObjetInterfacable, IGestionnaireTransfertFluxClient)
    Gestionnaire() : TObjetInterfacable(true) {}
    void RecevoirFlux(TInfosFlux*, int32_t, uint32_t, IProgression*, Possede<TInfosFlux>&, QByteArray&) override {}
    void EmettreFlux(TInfosFlux*, int32_t, uint32_t, IProgression*, QIODevice*) override {}
  };
  IPtr<IGestionnaireTransfertFluxClient> enregistre =
      NouvelleInterface<IGestionnaireTransfertFluxClient, Gestionnaire>();
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireTransfertFluxClient::IID, enregistre.get());
  GetGestionnaireTransfertFluxClient(g);
  EXPECT_TRUE(g == enregistre);
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireTransfertFluxClient::IID);
}

} // namespace
} // namespace kol
