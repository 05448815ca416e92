// The list of open net bases with its instanciator, publisher, globals updater and net-base access, the current
// base number with its stack, and the image cache.
#include "app/application/GestionCacheImages.h"
#include "app/application/PublisherListeBases.h"
#include "core/xi/BaseXi.h"
#include <gtest/gtest.h>

namespace kol::publisher_liste_bases_test {

// Everything that happens to the pairs, in order.
struct TJournal {
  QStringList Lignes;
};

struct TBaseEssai : TBaseXi {
  TBaseEssai(int32_t n, TJournal& j) : TBaseXi(n), Journal(j), Numero(n) {}
  ~TBaseEssai() override { Journal.Lignes << QStringLiteral("base %1 libérée").arg(Numero); }
  void CreerTables() override {}
  TJournal& Journal;
  int32_t Numero;
};

struct TNetBaseEssai : TObject {
  TNetBaseEssai(int32_t n, TJournal& j) : Journal(j), Numero(n) {}
  ~TNetBaseEssai() override { Journal.Lignes << QStringLiteral("net %1 libérée").arg(Numero); }
  TJournal& Journal;
  int32_t Numero;
  bool Chargee = false;
};

class TInstanciateurEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
  KOL_CLASSE(TInstanciateurEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInstanciateurBase)
  explicit TInstanciateurEssai(TJournal& j) : TObjetInterfacable(true), Journal(j) {}
  void Instancier(int32_t ANumero, Possede<TObject>& ABaseXi, Possede<TObject>& ANetBase) override
  {
    Journal.Lignes << QStringLiteral("instancier %1").arg(ANumero);
    ABaseXi.reset(TBaseXi::Creer<TBaseEssai>(ANumero, Journal).release());
    ANetBase.reset(new TNetBaseEssai(ANumero, Journal));
  }
  TObject* GetNetBasePubliee() override { return nullptr; }
  TJournal& Journal;
};

class TAccesEssai : public TAccesNetBases {
public:
  explicit TAccesEssai(TJournal& j) : Journal(j) {}
  void LierBase(TObject* n, TObject* b) override
  {
    Journal.Lignes << QStringLiteral("lier %1 %2").arg(static_cast<TNetBaseEssai*>(n)->Numero).arg(b ? "base" : "nil");
  }
  bool EstChargee(TObject* n) override { return static_cast<TNetBaseEssai*>(n)->Chargee; }
  QString NomFichier(TObject* n) override
  {
    return QStringLiteral("base%1.kol").arg(static_cast<TNetBaseEssai*>(n)->Numero);
  }
  TJournal& Journal;
};

class TPublicationEssai : public TPublisherListeBases {
public:
  explicit TPublicationEssai(TJournal& j) : Journal(j) {}
  void NotifierEvenementListeBases(TypeEvenementListeBase e, const TypeCoupleBaseXiNetBase& c) override
  {
    Journal.Lignes << QStringLiteral("publier %1 %2")
                          .arg(EvenementListeBases(e).join(u'.'))
                          .arg(static_cast<TNetBaseEssai*>(c.NetBase)->Numero);
    TPublisherListeBases::NotifierEvenementListeBases(e, c);
  }
  TJournal& Journal;
};

class TMajEssai : public TMajGlobalesTablesXi {
public:
  void DeclarerGlobales() override
  {
    AjouterGlobale(1, &Une);
    AjouterTableauBases(&Toutes);
  }
  TBaseXi* Une = nullptr;
  std::vector<TBaseXi*> Toutes;
};

struct TListe {
  TJournal Journal;
  TListeNetBases Liste;
  TMajEssai* Maj = nullptr;
  TListe()
  {
    Liste.SetInstanciateurBase(IPtr<IInstanciateurBase>(Nouveau<TInstanciateurEssai>(Journal)));
    Liste.SetAcces(std::make_unique<TAccesEssai>(Journal));
    Liste.SetPublisher(std::make_unique<TPublicationEssai>(Journal));
    IPtr<IMajGlobalesTablesXi> maj = NouvelleMajGlobales<TMajEssai>();
    Maj = dynamic_cast<TMajEssai*>(maj.get());
    Liste.SetMajGlobalesTablesXi(maj);
  }
};

TEST(ListeNetBases, CreationEtLiberationDansLOrdre)
{
  TListe l;
  TObject* net = l.Liste.GetNetBase(1);
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(l.Liste.GetNetBase(1), net); // made once
  EXPECT_EQ(l.Journal.Lignes, (QStringList{"instancier 1", "lier 1 base", "publier ELB_AjoutCreation 1"}));
  EXPECT_EQ(l.Maj->Une, l.Liste.GetBaseXi(1));
  EXPECT_EQ(l.Maj->Toutes, (std::vector<TBaseXi*>{nullptr, static_cast<TBaseXi*>(l.Liste.GetBaseXi(1))}));
  EXPECT_EQ(l.Liste.RangNetBase(net), 1);
  EXPECT_EQ(l.Liste.RangNetBase(nullptr), -1);

  l.Journal.Lignes.clear();
  l.Liste.FreeNetBase(1);
  EXPECT_EQ(l.Journal.Lignes,
            (QStringList{"publier ELB_Suppression 1", "lier 1 nil", "net 1 libérée", "base 1 libérée"}));
  EXPECT_EQ(l.Maj->Une, nullptr);
  EXPECT_EQ(l.Maj->Toutes[1], nullptr);
  l.Journal.Lignes.clear();
  l.Liste.FreeNetBase(1); // free already: nothing, nothing published
  l.Liste.FreeNetBase(-3);
  EXPECT_TRUE(l.Journal.Lignes.isEmpty());
}

TEST(ListeNetBases, RangsEtCroissance)
{
  TListe l;
  EXPECT_EQ(l.Liste.RangLibre(), 0);
  l.Liste.GetNetBase(0);
  l.Liste.GetNetBase(2);
  EXPECT_EQ(l.Liste.RangLibre(), 1);
  EXPECT_EQ(l.Liste.Longueur(), 3);
  EXPECT_EQ(l.Liste.Nombre(), 2);
  EXPECT_EQ(l.Liste.GetBaseXi(5), nullptr);
  EXPECT_EQ(l.Liste.Longueur(), 3);
  EXPECT_EQ(l.Liste.GetNetBase(5, nullptr), nullptr); // without instanciator: nil, the array has grown
  EXPECT_EQ(l.Liste.Longueur(), 6);
  l.Liste.GetNetBase(1);
  EXPECT_EQ(l.Liste.RangLibre(), 3);

  // names only of a loaded base
  auto* deux = static_cast<TNetBaseEssai*>(l.Liste.NetBaseNumero(2));
  EXPECT_TRUE(l.Liste.NomFichierNetBase(2).isEmpty());
  EXPECT_FALSE(l.Liste.NetBaseChargee(2));
  deux->Chargee = true;
  EXPECT_TRUE(l.Liste.NetBaseChargee(2));
  EXPECT_EQ(l.Liste.NomFichierNetBase(2), QStringLiteral("base2.kol"));
  EXPECT_TRUE(l.Liste.NomFichierNetBase(4).isEmpty());

  // emptied in number order, net base before base, nothing published
  l.Journal.Lignes.clear();
  l.Liste.Vider();
  EXPECT_EQ(l.Journal.Lignes, (QStringList{"net 0 libérée", "base 0 libérée", "net 1 libérée", "base 1 libérée",
                                           "net 2 libérée", "base 2 libérée"}));
  EXPECT_EQ(l.Liste.Longueur(), 0);
}

TEST(ListeNetBases, EvenementsParNom)
{
  EXPECT_EQ(TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase::ELB_AjoutManuel),
            QStringList{"ELB_AjoutManuel"});
  EXPECT_EQ(TPublisherListeBases::QuelEvenementListeBases(QStringLiteral("ELB_Suppression")), 2);
  EXPECT_EQ(TPublisherListeBases::QuelEvenementListeBases(QStringLiteral("ELB_Autre")), -1);

  TListe l;
  auto* publisher = static_cast<TPublicationEssai*>(l.Liste.Publisher());
  std::vector<int32_t> recus;
  publisher->Abonner(TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase::ELB_AjoutCreation),
                     TypeCallbackNotification::Fonction([&](TPublisher*, const TypeCheminEvenement&, void* arg) {
                       const auto* c = static_cast<TypeCoupleBaseXiNetBase*>(arg);
                       recus.push_back(static_cast<TNetBaseEssai*>(c->NetBase)->Numero);
                     }));
  l.Liste.GetNetBase(3);
  l.Liste.FreeNetBase(3);
  EXPECT_EQ(recus, std::vector<int32_t>{3});
  // the process-wide list got the application's publisher at load
  EXPECT_NE(PublisherListeBases(), nullptr);
  EXPECT_EQ(static_cast<TPublicationListeBases*>(PublisherListeBases()), ListeNetBases()->Publisher());
}

TEST(ListeNetBases, PileDuNumeroCourant)
{
  SetNumeroBaseCourante(0);
  EmpilerNumeroBaseCourante();
  SetNumeroBaseCourante(2);
  EmpilerNumeroBaseCourante();
  SetNumeroBaseCourante(5);
  EXPECT_EQ(GetNumeroBaseCourante(), 5);
  DepilerNumeroBaseCourante();
  EXPECT_EQ(GetNumeroBaseCourante(), 2);
  DepilerNumeroBaseCourante();
  EXPECT_EQ(GetNumeroBaseCourante(), 0);
  SetNumeroBaseCourante(4);
  DepilerNumeroBaseCourante(); // more restores than saves: the number stays
  EXPECT_EQ(GetNumeroBaseCourante(), 4);
  SetNumeroBaseCourante(0);
}

class TDessinCompteur : public TTraitementImage {
public:
  explicit TDessinCompteur(int& n) : N(n) {}
  void Dessiner(TGraphic& AImage) override
  {
    ++N;
    AImage.Octets = "dessin";
  }
  int& N;
};

int g_chargements = 0;
void ChargeurEssai(TGraphic& g, const QString& nom)
{
  ++g_chargements;
  g.Octets = nom.toUtf8();
}

TEST(GestionCacheImages, ChargeeUneFoisCopieAChaqueFois)
{
  const TChargeurRessourceImage avant = DefinirChargeurRessourceImage(&ChargeurEssai);
  g_chargements = 0;
  TGestionCacheImages cache(false);
  QString cle;
  cache.CleImage(QStringLiteral("AbsProfMotifPersonnel"), nullptr, cle);
  EXPECT_EQ(cle, QStringLiteral("TVHPngImage-#AbsProfMotifPersonnel"));

  TGraphic* a = cache.GetImage(nullptr, QStringLiteral("Valider"));
  EXPECT_EQ(cache.GetImage(nullptr, QStringLiteral("Valider")), a);
  EXPECT_EQ(g_chargements, 1);
  EXPECT_EQ(a->Octets, QByteArray("Valider"));
  Possede<TGraphic> c1 = cache.GetCopieImage(nullptr, QStringLiteral("Valider"));
  Possede<TGraphic> c2 = cache.GetCopieImage(nullptr, QStringLiteral("Valider"));
  EXPECT_NE(c1.get(), c2.get());
  EXPECT_NE(c1.get(), a);
  EXPECT_EQ(c1->Octets, a->Octets);
  EXPECT_EQ(c1->ClassName(), QStringLiteral("TVHPngImage"));
  EXPECT_EQ(g_chargements, 1);

  // a declared drawing draws instead of loading, once
  int dessins = 0;
  cache.CleImage(QStringLiteral("Lettre"), nullptr, cle);
  cache.DeclarerTraitement(cle, std::make_unique<TDessinCompteur>(dessins));
  EXPECT_EQ(cache.GetImage(nullptr, QStringLiteral("Lettre"))->Octets, QByteArray("dessin"));
  cache.GetImage(nullptr, QStringLiteral("Lettre"));
  EXPECT_EQ(dessins, 1);
  EXPECT_EQ(g_chargements, 1);

  // variable images are drawn again after a purge
  DefinirImagesVariables({QStringLiteral("Lettre")});
  cache.PurgerImagesVariables();
  cache.GetImage(nullptr, QStringLiteral("Lettre"));
  cache.GetImage(nullptr, QStringLiteral("Valider"));
  EXPECT_EQ(dessins, 2);
  EXPECT_EQ(g_chargements, 1);
  DefinirImagesVariables({});
  cache.ViderCache();
  cache.GetImage(nullptr, QStringLiteral("Lettre"));
  EXPECT_EQ(g_chargements, 2); // the drawing went with the cache
  DefinirChargeurRessourceImage(avant);
}

} // namespace kol::publisher_liste_bases_test
