// Whole bases over the network: a base written into one stream and read back, the stream fetched by request, and
// the empty base made by request, through the in-process channel.
#include "net/base/OrdresStreamBase.h"
#include "core/object/ListeNetBases.h"
#include "net/base/NetBaseTestFixture.h"
#include "core/object/OptionsLibrairies.h"
#include "net/format/BinaryFormatter.h"
#include "net/remote/CanalEssai_test.h"
#include <QBuffer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kol;
using namespace kol::essai;
using namespace kol::netbase_test;

namespace {

class TInfoEssai : public TInformationApplication {
public:
  TInfoEssai() : TInformationApplication(QStringLiteral("Kolvane"), TypeVersion::Creer({11, 0, 0, 0})) {}
};

class TSignalementEssai : public TObjetInterfacable, public virtual ISignalementChargementBase {
  KOL_CLASSE(TSignalementEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ISignalementChargementBase)
  TSignalementEssai() : TObjetInterfacable(true) {}
  void SignalerChargementBase(int32_t, int32_t ACharge, const QString& ANomBase) override
  {
    Signalements.append(QStringLiteral("%1 %2").arg(ACharge).arg(ANomBase));
  }
  QStringList Signalements;
};

std::vector<QString> Noms(TXi* table)
{
  std::vector<QString> r;
  for (uint32_t n : table->ListeNumeros())
    r.push_back(static_cast<const TypeFicheEssai*>(table->EnregistrementDe(n))->Nom);
  return r;
}

class OrdresStreamBase : public ::testing::Test {
protected:
  void SetUp() override
  {
    Info = IPtr<IInformationApplication>(static_cast<IInformationApplication*>(Nouveau<TInfoEssai>()));
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, Info.get());
    TOrdreCreerBaseVide::DeclarerMetaInfoClasse();
    TOrdreGetStreamBase::DeclarerMetaInfoClasse();
    Serveur = IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Nouveau<TInterlocuteur>(1, TComportementLocal::Classe())));
    Canal = Nouveau<TCanalEssai>(Serveur.get());
    CanalRef = IPtr<ICommuniquantReseau>(static_cast<ICommuniquantReseau*>(Canal));
    Client = IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(Nouveau<TInterlocuteurClient>(1, 1, Canal)));
    InstallerGestionnaireInterlocuteurs()->Ajouter({1}, Client.get());
  }
  void TearDown() override
  {
    RetirerGestionnaireInterlocuteurs();
    TSingletonListeNetBases::GetListeNetBases()->Vider();
    FinaliserOrdresStreamBase();
    TSingletonDictionnaireExtensions::SupprimerExtension(ISignalementChargementBase::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }

  // A net base of the fixture's kind over one of the in-memory bases kept here.
  TNetBaseEssai* NouvelleNetBase(int32_t numero)
  {
    BasesXi.push_back(TBaseXi::Creer<TBaseEssai>(0));
    auto* perso = Nouveau<TPersonnalisationEssai>();
    IPtr<IPersonnalisationNetBase> persoRef(static_cast<IPersonnalisationNetBase*>(perso));
    return Nouveau<TNetBaseEssai>(numero, nullptr, ClasseNetFichier<TFichierParametresEssai>(), nullptr, persoRef,
                                  nullptr, 0, BasesXi.back().get());
  }

  // The fixture base: two articles in the first table and the settings block, filed under the number.
  TNetBaseEssai* BaseRemplie(int32_t numero)
  {
    TNetBaseEssai* net = NouvelleNetBase(numero);
    TSingletonListeNetBases::GetListeNetBases()->AssignerNetBase(numero, net);
    IPtr<IResultat> e;
    net->CreerNouvelleBase(Dossier.filePath(QStringLiteral("college.kol")), {}, e, nullptr, 0, 0, nullptr,
                           TRappelInitialisationBase::Fonction([](TNetBase* b) {
                             auto* x = static_cast<TBaseEssai*>(b->BaseXi());
                             TypeFicheEssai a, c;
                             a.Ident = 1;
                             a.Nom = QStringLiteral("Dupré");
                             a.Valeur = 12;
                             c.Ident = 2;
                             c.Nom = QStringLiteral("Léa");
                             c.Valeur = 15;
                             x->Fiches->Creer(&a);
                             x->Fiches->Creer(&c);
                             static_cast<TNetBaseEssai*>(b)->Parametres()->Nombre = 2026;
                           }));
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
    return net;
  }

  // Reads the name, then the base, from a stream as EcrireStreamBase and the fetch request write it.
  QString Relire(const QByteArray& octets, TNetBaseEssai* cible)
  {
    QByteArray copie = octets;
    QBuffer flux(&copie);
    flux.open(QIODevice::ReadOnly);
    Possede<TBinaryFormatterWithSize> f(Nouveau<TBinaryFormatterWithSize>(TEncodage::UTF8, true, &flux, false));
    QString nom;
    f->Read(nom);
    IPtr<IResultat> e;
    cible->InitialiserBaseVide({}, false, e);
    cible->BaseXi()->Vider();
    cible->LireDepuisFluxAgglomere(f.get(), nullptr, e);
    EXPECT_FALSE(e) << (e ? e->Message().toStdString() : "");
    return nom;
  }

  IPtr<IInformationApplication> Info;
  IPtr<IInterlocuteur> Serveur, Client;
  TCanalEssai* Canal = nullptr;
  IPtr<ICommuniquantReseau> CanalRef;
  std::vector<std::unique_ptr<TBaseEssai>> BasesXi;
  QTemporaryDir Dossier;
};

} // namespace

TEST_F(OrdresStreamBase, BaseEcriteDansUnFluxEtRelue)
{
  TNetBaseEssai* source = BaseRemplie(3);
  QBuffer flux;
  flux.open(QIODevice::ReadWrite);
  EcrireStreamBase(source, {}, &flux);
  // Named data objects: this program's layouts write the whole base instead.
  QBuffer nommes;
  nommes.open(QIODevice::ReadWrite);
  EcrireStreamBase(source, {QStringLiteral("FICHES")}, &nommes);
  EXPECT_EQ(nommes.data(), flux.data());

  Possede<TNetBaseEssai> cible(NouvelleNetBase(4));
  EXPECT_EQ(Relire(flux.data(), cible.get()), source->NomFichier());
  EXPECT_TRUE(cible->EstChargee());
  EXPECT_EQ(Noms(static_cast<TBaseEssai*>(cible->BaseXi())->Fiches),
            (std::vector<QString>{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
  EXPECT_EQ(cible->Parametres()->Nombre, 2026);
}

TEST_F(OrdresStreamBase, PreparerFluxNomme)
{
  QBuffer flux;
  flux.open(QIODevice::ReadWrite);
  flux.write("ancien contenu plus long");
  PreparerFluxNomme(QByteArray("abc"), &flux, QStringLiteral("N"));
  EXPECT_EQ(flux.pos(), 0);
  EXPECT_EQ(flux.data(), QByteArray::fromHex("01000000") + "N" + QByteArray::fromHex("03000000") + "abc");
}

TEST_F(OrdresStreamBase, FluxDeBaseParRequete)
{
  TNetBaseEssai* source = BaseRemplie(5);
  auto* signalement = Nouveau<TSignalementEssai>();
  IPtr<ISignalementChargementBase> signalementRef(static_cast<ISignalementChargementBase*>(signalement));
  TSingletonDictionnaireExtensions::AjouterExtension(ISignalementChargementBase::IID, signalementRef.get());
  for (uint32_t mode : {0u, 1u}) {
    SCOPED_TRACE(mode);
    OptionsLibrairies().netbase.affichageTrace = true;
    Possede<TOrdreGetStreamBase> ordre(TOrdreGetStreamBase::Creer(5, mode));
    IPtr<IResultat> r;
    ordre->Executer(TComportementSynchrone::Classe(), 0, r);
    EXPECT_FALSE(r);
    EXPECT_TRUE(OptionsLibrairies().netbase.affichageTrace);
    OptionsLibrairies().netbase.affichageTrace = false;
    ASSERT_FALSE(ordre->Flux.isEmpty());
    // The state flag of a fresh write is the request's only.
    EXPECT_FALSE(source->Etat(cEtatNetBaseSansIdentifiantCopie));

    Possede<TNetBaseEssai> cible(NouvelleNetBase(6));
    EXPECT_EQ(Relire(ordre->Flux, cible.get()), source->NomFichier());
    EXPECT_EQ(Noms(static_cast<TBaseEssai*>(cible->BaseXi())->Fiches),
              (std::vector<QString>{QStringLiteral("Dupré"), QStringLiteral("Léa")}));
  }
  EXPECT_EQ(signalement->Signalements,
            QStringList(2, QStringLiteral("1 %1").arg(source->NomFichier())));
  ASSERT_EQ(Canal->Envois.size(), 2u);
  EXPECT_EQ(Canal->Envois[0].Classe, QStringLiteral("TOrdreGetStreamBase"));

  // An unknown base answers an empty stream.
  Possede<TOrdreGetStreamBase> inconnue(TOrdreGetStreamBase::Creer(9, 0));
  IPtr<IResultat> r;
  inconnue->Executer(TComportementSynchrone::Classe(), 0, r);
  EXPECT_TRUE(inconnue->Flux.isEmpty());
}

TEST_F(OrdresStreamBase, BaseVideParRequete)
{
  TNetBaseEssai* ancienne = BaseRemplie(7);
  ancienne->SetEcritureDirecteEtDiffusionActives(true);
  std::vector<TNetBase*> faites;
  SetFabriqueNetBase([&](int32_t numero) {
    faites.push_back(NouvelleNetBase(numero));
    return faites.back();
  });

  Possede<TOrdreCreerBaseVide> ordre(TOrdreCreerBaseVide::Creer(7, true));
  IPtr<IResultat> r;
  ordre->Executer(TComportementSynchrone::Classe(), 0, r);
  EXPECT_FALSE(r) << (r ? r->Message().toStdString() : "");
  ASSERT_EQ(faites.size(), 1u);
  auto* nouvelle = dynamic_cast<TNetBase*>(TSingletonListeNetBases::GetListeNetBases()->NetBaseNumero(7));
  ASSERT_EQ(nouvelle, faites[0]);
  EXPECT_TRUE(nouvelle->EstChargee());
  EXPECT_TRUE(nouvelle->NomFichier().endsWith(QStringLiteral("/BaseVideTests.kol")));
  EXPECT_TRUE(nouvelle->EcritureDirecteEtDiffusionActives());
  EXPECT_TRUE(static_cast<TBaseEssai*>(nouvelle->BaseXi())->Fiches->ListeNumeros().empty());

  // From the cache: the same base is read again, nothing new is made.
  Possede<TOrdreCreerBaseVide> encore(TOrdreCreerBaseVide::Creer(7, true));
  encore->Executer(TComportementSynchrone::Classe(), 0, r);
  EXPECT_FALSE(r);
  EXPECT_EQ(faites.size(), 1u);
  EXPECT_TRUE(nouvelle->EstChargee());

  // Without a base filed under the number and without a maker, the request fails back to the sender.
  SetFabriqueNetBase(nullptr);
  Possede<TOrdreCreerBaseVide> sans(TOrdreCreerBaseVide::Creer(8, false));
  EXPECT_THROW(sans->Executer(TComportementSynchrone::Classe(), 0, r), Exception);
}
