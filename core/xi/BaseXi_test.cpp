// The base built in steps, over a small school: establishments (with built-in ones), classes, contact details and
// pupils, one settings block, one query object and one display query.
#include "core/xi/BaseXi.h"
#include "core/testing/Essais.h"
#include "core/serial/InfosChamps.h"
#include "core/serial/ProxyServiceInvocable.h"
#include "core/serial/ProxyServiceLocal.h"
#include <gtest/gtest.h>
#include <functional>

namespace kol::basexi_test {

KOL_ENUMERATION(TypeOrigineEtab, uint8_t, (OE_Utilisateur)(OE_Principal)(OE_Annexe))
KOL_ENUMERATION(TypeGenreLieu, uint8_t, (GL_Classe)(GL_Etablissement)(GL_Aucun))

struct TypeEtab {
  uint32_t Ident = 0;
  QString Nom;
  TypeOrigineEtab Origine = TypeOrigineEtab::OE_Utilisateur;
};
KOL_DECRIRE_ENREGISTREMENT(TypeEtab, (Ident)(Nom)(Origine))

struct TypeClasse {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t NumeroEtab = 0;
  bool Active = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeClasse, (Ident)(Nom)(NumeroEtab)(Active))

struct TypeCoord {
  uint32_t Ident = 0;
  QString Ville;
};
KOL_DECRIRE_ENREGISTREMENT(TypeCoord, (Ident)(Ville))

struct TypeEleve {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroCoord = 0;
  TypeGenreLieu GenreLieu = TypeGenreLieu::GL_Aucun;
  uint32_t Lieu = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeEleve, (Ident)(Nom)(NumeroClasse)(NumeroCoord)(GenreLieu)(Lieu))

// Refuses the deletion of one number.
class THookGardien : public THookXi {
public:
  using THookXi::THookXi;
  bool AvantSuppression(uint32_t n, const void*) override { return n != FGarde; }
  std::unique_ptr<TObject> InitTransaction() override { return nullptr; }
  void Rollback(TObject*) override {}
  void Commit(TObject*) override {}
  uint32_t FGarde = 0;
};

// Built-in establishments (origin other than the user's): at most one per origin, neither modified nor deleted.
class TXiEtab : public TXiClientServeur<TypeEtab> {
  KOL_CLASSE(TXiEtab, TXiClientServeur_)
  TXiEtab() { FTriOrigine = DeclarerIndexFiltre({"Origine"}, TFiltreIndex{&FiltreOrigine, nullptr}, nullptr); }
  static TypeModeIndexation FiltreOrigine(const void*, const void* AEnregistrement)
  {
    return static_cast<const TypeEtab*>(AEnregistrement)->Origine == TypeOrigineEtab::OE_Utilisateur
               ? TypeModeIndexation::modeNonIndexe
               : TypeModeIndexation::modeUnique;
  }
  bool ArticleSupprimable(uint32_t ANumero) override
  {
    const TypeEtab* e = EnregistrementType(ANumero);
    return !e || e->Origine == TypeOrigineEtab::OE_Utilisateur;
  }
  bool ArticleModifiable(uint32_t ANumero) override { return ArticleSupprimable(ANumero); }
  TIndexComparaison<TypeEtab>* FTriOrigine;
};

// The shared part of the classes table, and the school's view of it.
class TXiClasseCommune : public TXiClientServeur<TypeClasse> {
  KOL_CLASSE(TXiClasseCommune, TXiClientServeur_)
  TXiClasseCommune(TXiEtab* AEtabs, QStringList* AJournal) : FEtabs(AEtabs), FJournal(AJournal)
  {
    FTriNom = DeclarerIndex(true, {"NumeroEtab", "Nom"});
    FTriActives = DeclarerIndexFiltre({"!NumeroEtab", "Nom"}, "Active", false);
  }
  void DeclarerReferencements() override
  {
    *FJournal << ClassName();
    DeclarerReference("NumeroEtab", FEtabs, false);
  }
  TXiEtab* FEtabs;
  QStringList* FJournal;
  TIndexComparaison<TypeClasse>* FTriNom;
  TIndexComparaison<TypeClasse>* FTriActives;
};

class TXiClasse : public TXiClasseCommune {
  KOL_CLASSE(TXiClasse, TXiClasseCommune)
  using TXiClasseCommune::TXiClasseCommune;
};

class TXiCoord : public TXiClientServeur<TypeCoord> {
  KOL_CLASSE(TXiCoord, TXiClientServeur_)
  TXiCoord() : FGardien(new THookGardien(this)) { AjouterHook(FGardien); }
  THookGardien* FGardien;
};

class TXiEleve : public TXiClientServeur<TypeEleve> {
  KOL_CLASSE(TXiEleve, TXiClientServeur_)
  TXiEleve(TXiClasse* AClasses, TXiCoord* ACoords, QStringList* AJournal)
      : FClasses(AClasses), FCoords(ACoords), FJournal(AJournal)
  {}
  void DeclarerReferencements() override
  {
    *FJournal << ClassName();
    DeclarerReference("NumeroClasse", FClasses, true);
    DeclarerReference("NumeroCoord", FCoords, true);
    DeclarerReferenceParGenre<TypeGenreLieu>(false, true, "GenreLieu", "Lieu");
  }
  void DeclarerValeursInterdites() override
  {
    *FJournal << QStringLiteral("interdites");
    DeclarerValeurInterdite("NumeroClasse", FClasseFermee);
  }
  TXiClasse* FClasses;
  TXiCoord* FCoords;
  QStringList* FJournal;
  uint32_t FClasseFermee = 0;
};

class TParametresEcole : public TParametresBase {
  KOL_CLASSE(TParametresEcole, TParametresBase)
  void InitialiserValeursParDefaut() override {}
  void AppliquerModification(int32_t, const TDictionnaireParametres&) override {}
};

class TRequetesEleve : public TRequetesXi {
  KOL_CLASSE(TRequetesEleve, TRequetesXi)
  explicit TRequetesEleve(TXiEleve* AEleves) : FEleves(AEleves) {}
  TXiEleve* FEleves;
};

class TRequetesVisuEleve : public TRequetesVisu {
  KOL_CLASSE(TRequetesVisuEleve, TRequetesVisu)
};

class TXiAbsente : public TXiClientServeur<TypeCoord> {
  KOL_CLASSE(TXiAbsente, TXiClientServeur_)
};

// The school base: each step records itself, then does what the school base does in it.
class TBaseEcole : public TBaseXi {
  KOL_CLASSE(TBaseEcole, TBaseXi)
  explicit TBaseEcole(int32_t ANumero) : TBaseXi(ANumero) {}

  void CreerParametres() override
  {
    Journal << "parametres";
    Parametres = static_cast<TParametresEcole*>(AjouterParametres(new TParametresEcole));
  }
  void CreerTables() override
  {
    Journal << "tables";
    Etabs = AjouterTable(new TXiEtab);
    Classes = AjouterTable(new TXiClasse(Etabs, &Journal));
    Coords = AjouterTable(new TXiCoord);
    Eleves = AjouterTable(new TXiEleve(Classes, Coords, &Journal));
  }
  void DeclarerAssociations() override
  {
    Journal << "associations";
    Associations()->Declarer(TypeGenreLieu::GL_Classe, Classes);
    Associations()->Declarer(TypeGenreLieu::GL_Etablissement, Etabs);
  }
  void CreerRequetes() override
  {
    Journal << "requetes";
    AjouterRequetes(new TRequetesEleve(Eleves));
  }
  void CreerRequetesVisu() override
  {
    Journal << "visu";
    AjouterRequetes(new TRequetesVisuEleve);
  }
  void SetServices(TListeProxiesServicesInvocables* AServices) override
  {
    ++NombreSetServices;
    TBaseXi::SetServices(AServices);
  }
  std::vector<TClasse> ClassesTablesANettoyer() const override { return {TXiAbsente::Classe(), TXiCoord::Classe()}; }

  QStringList Journal;
  int NombreSetServices = 0;
  TParametresEcole* Parametres = nullptr;
  TXiEtab* Etabs = nullptr;
  TXiClasse* Classes = nullptr;
  TXiCoord* Coords = nullptr;
  TXiEleve* Eleves = nullptr;
};

// A base whose tables step fails half way (an index on a field the record lacks).
class TBaseRatee : public TBaseXi {
  KOL_CLASSE(TBaseRatee, TBaseXi)
  explicit TBaseRatee(bool* ARequetes) : TBaseXi(0), FRequetes(ARequetes) {}
  void CreerTables() override
  {
    AjouterTable(new TXiCoord);
    auto* t = AjouterTable(new TXiCoord);
    t->DeclarerIndex(false, {"Inconnu"});
  }
  void CreerRequetes() override { *FRequetes = true; }
  bool* FRequetes;
};

// The transactions of a network base, reduced to what the base asks of them.
class TTransactionEssai : public TObjetInterfacable, public virtual ITransactionBase {
  KOL_CLASSE(TTransactionEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ITransactionBase)
  explicit TTransactionEssai(bool ASimulation) : TObjetInterfacable(true), FSimulation(ASimulation) {}
  int32_t Niveau() override { return 1; }
  void Rollback() override {}
  void Commit() override {}
  void DemarrerSousTransaction(IPtr<ITransactionBase>&) override {}
  void AjouterInfosSupplementaires(std::vector<TInfosTransactionSupplementaire*>) override {}
  TInfosTransactionSupplementaire* GetInfosSupplementaires(const QString&) override { return nullptr; }
  void GetTransactionParente(IPtr<ITransactionBase>& ATransaction) override { ATransaction = nullptr; }
  bool EstSimulation() override { return FSimulation; }
  bool FSimulation;
};

class TBaseTransEssai : public TObjetInterfacable, public virtual IBaseTrans {
  KOL_CLASSE(TBaseTransEssai, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IBaseTrans)
  TBaseTransEssai() : TObjetInterfacable(true) {}
  void DemarrerTransaction(bool ASimulation, IPtr<ITransactionBase>& ATransaction) override
  {
    ATransaction = NouvelleInterface<ITransactionBase, TTransactionEssai>(ASimulation);
    FCourante = ATransaction;
  }
  void GetTransaction(IPtr<ITransactionBase>& ATransaction) override { ATransaction = FCourante; }
  void SetTransaction(ITransactionBase* ATransaction) override { FCourante = IPtr<ITransactionBase>(ATransaction); }
  bool EstEnSimulation() override
  {
    ++Questions;
    return FCourante && FCourante->EstSimulation();
  }
  IPtr<ITransactionBase> FCourante;
  int Questions = 0;
};

TypeEleve Eleve(const char* ANom, uint32_t AClasse = 0, uint32_t ACoord = 0)
{
  TypeEleve e;
  e.Nom = QString::fromLatin1(ANom);
  e.NumeroClasse = AClasse;
  e.NumeroCoord = ACoord;
  return e;
}

class BaseXi : public ::testing::Test {
protected:
  std::unique_ptr<TBaseEcole> base = TBaseXi::Creer<TBaseEcole>(3);
  uint32_t Etab(const char* ANom, TypeOrigineEtab AOrigine = TypeOrigineEtab::OE_Utilisateur)
  {
    return base->Etabs->CreerArticle(TypeEtab{0, QString::fromLatin1(ANom), AOrigine});
  }
  uint32_t Classe(const char* ANom, uint32_t AEtab, bool AActive = false)
  {
    return base->Classes->CreerArticle(TypeClasse{0, QString::fromLatin1(ANom), AEtab, AActive});
  }
};

TEST_F(BaseXi, ConstruiteParEtapesDansLOrdre)
{
  // references are declared table by table, after the associations, before the queries
  EXPECT_EQ(base->Journal,
            (QStringList{"parametres", "tables", "associations", "TXiClasse", "TXiEleve", "requetes", "visu"}));
  EXPECT_EQ(base->Numero(), 3);
  EXPECT_EQ(base->BaseXi(), base.get());
  ASSERT_EQ(base->NombreParametres(), 1);
  EXPECT_EQ(base->Parametres->Publisher(), base->Publisher());
  ASSERT_EQ(base->NombreRequetes(), 2);
  EXPECT_EQ(base->Requetes(0)->ClassName(), "TRequetesEleve");
  EXPECT_TRUE(base->Requetes(1)->InheritsFrom(TRequetesVisu::Classe()));
  for (int32_t i = 0; i < base->NombreTables(); ++i)
    EXPECT_EQ(base->GetTableParIndice(i)->AssocGenre(), base->Associations()) << i;
  EXPECT_EQ(base->Associations()->TableDuGenre(TypeGenreLieu::GL_Etablissement), base->Etabs);
  EXPECT_EQ(base->Associations()->TableDuGenre(TypeGenreLieu::GL_Aucun), nullptr);
}

TEST_F(BaseXi, TablesParClasseEtParAncetre)
{
  struct Cas {
    const char* nom;
    TClasse classe;
    TXiClientServeur_* exacte;
    TXiClientServeur_* deClasse;
  };
  const std::vector<Cas> cas = {
      {"classe exacte", TXiEleve::Classe(), base->Eleves, base->Eleves},
      {"ancetre propre", TXiClasseCommune::Classe(), nullptr, base->Classes},
      {"ancetre commun: la premiere dans l'ordre", TXiClientServeur_::Classe(), nullptr, base->Etabs},
      {"classe sans table", TXiAbsente::Classe(), nullptr, nullptr},
  };
  for (int passe = 0; passe < 2; ++passe) // the second pass answers from the cache
    for (const Cas& c : cas) {
      SCOPED_TRACE(c.nom);
      EXPECT_EQ(base->GetTable(c.classe), c.exacte);
      EXPECT_EQ(base->TableDeClasse(c.classe), c.deClasse);
    }
  EXPECT_EQ(base->Table<TXiCoord>(), base->Coords);
  EXPECT_EQ(base->NombreTables(), 4);
  EXPECT_EQ(base->GetTableParIndice(1), base->Classes);
  EXPECT_EQ(base->GetTableParIndice(4), nullptr);
  EXPECT_EQ(base->GetTableParIndice(-1), nullptr);
}

TEST(BaseXiConstruction, EtapeEnEchecNeGardeRien)
{
  bool requetes = false;
  EXPECT_THROW(TBaseXi::Creer<TBaseRatee>(&requetes), EExceptionErreurCreationIndex);
  EXPECT_FALSE(requetes);
}

TEST_F(BaseXi, ReferencesEtValeursInterdites)
{
  const uint32_t e1 = Etab("Lycée");
  const uint32_t c1 = Classe("2A", e1), c2 = Classe("2B", e1);
  const QString refus = "EExceptionReferencementInvalide|Erreur de référencement : ";
  struct Cas {
    const char* nom;
    std::function<void(TypeEleve&)> changer;
    QString attendu;
  };
  const std::vector<Cas> cas = {
      {"sans lieu", [](TypeEleve&) {}, {}},
      {"lieu etablissement",
       [&](TypeEleve& e) {
         e.GenreLieu = TypeGenreLieu::GL_Etablissement;
         e.Lieu = e1;
       },
       {}},
      {"lieu classe absente",
       [](TypeEleve& e) {
         e.GenreLieu = TypeGenreLieu::GL_Classe;
         e.Lieu = 7;
       },
       refus + "TXiEleve : (null_ok) Lieu -> Table du genre GenreLieu"},
      {"classe fermee, pas encore interdite", [&](TypeEleve& e) { e.NumeroClasse = c2; }, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeEleve e = Eleve("x", c1);
    c.changer(e);
    EXPECT_EQ(essai::ClasseEtMessage([&] { base->Eleves->CreerArticle(e); }), c.attendu.toStdString());
  }
  // forbidden values come once the data are read
  base->Eleves->FClasseFermee = c2;
  base->Journal.clear();
  base->DeclarerValeursInterditesTables();
  EXPECT_EQ(base->Journal, QStringList{"interdites"});
  EXPECT_EQ(essai::ClasseEtMessage([&] { base->Eleves->CreerArticle(Eleve("y", c2)); }),
            (refus + "TXiEleve : (null_ok) NumeroClasse -> TXiClasse").toStdString());
  EXPECT_EQ(essai::ClasseEtMessage([&] { base->Etabs->SupprimerArticle(e1); }),
            "EExceptionReferencementArticleSurSuppression|Tentative de suppression d'un article référencé");
  // a later read forbids another class: the first one is free again
  base->Eleves->FClasseFermee = c1;
  base->DeclarerValeursInterditesTables();
  EXPECT_EQ(essai::ClasseEtMessage([&] { base->Eleves->CreerArticle(Eleve("z", c2)); }), "");
  EXPECT_EQ(essai::ClasseEtMessage([&] { base->Eleves->CreerArticle(Eleve("w", c1)); }),
            (refus + "TXiEleve : (null_ok) NumeroClasse -> TXiClasse").toStdString());
}

// A manager of initial articles that makes the principal establishment of an empty table.
class TGestionnaireEtabs : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireEtabs, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireEtabs(TXiEtab* ATable) : FTable(ATable) {}
  void CreerArticlesSiTableVide(int32_t ANombre) override
  {
    if (ANombre == 0) FTable->CreerArticle(TypeEtab{0, QStringLiteral("Principal"), TypeOrigineEtab::OE_Principal});
  }
  TXiEtab* FTable;
};

TEST_F(BaseXi, ArticlesProtegesEtIndexFiltres)
{
  base->DeclarerGestionnaireArticlesInitiaux(
      TXiEtab::Classe(), NouvelleInterface<IGestionnaireArticlesInitiaux, TGestionnaireEtabs>(base->Etabs));
  base->GererArticlesInitiaux(nullptr, false);
  base->GererArticlesInitiaux(TXiEtab::Classe(), false); // the table is no longer empty
  ASSERT_EQ(base->Etabs->NombreArticles(), 1u);
  const uint32_t principal = 1;
  const uint32_t annexe = Etab("Annexe", TypeOrigineEtab::OE_Annexe), libre = Etab("Collège");
  // one built-in article per origin
  EXPECT_EQ(essai::ClasseEtMessage([&] { Etab("Second principal", TypeOrigineEtab::OE_Principal); }),
            "EExceptionCreationImpossible|Erreur : création de l'article impossible\n\rTXiEtab");
  EXPECT_EQ(base->Etabs->FTriOrigine->ListeNumeros(), (std::vector<uint32_t>{principal, annexe}));
  struct Cas {
    uint32_t numero;
    bool protege;
  };
  for (const Cas& c : {Cas{principal, true}, Cas{annexe, true}, Cas{libre, false}, Cas{99, false}}) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(base->Etabs->ArticleSupprimable(c.numero), !c.protege);
    EXPECT_EQ(base->Etabs->ArticleModifiable(c.numero), !c.protege);
  }

  // active classes only, by establishment (descending) then name
  const uint32_t a = Classe("B", principal, true), b = Classe("A", libre, true), c = Classe("C", principal, false),
                 d = Classe("A", principal, true);
  EXPECT_EQ(essai::ClasseEtMessage([&] { Classe("A", libre); }),
            "EExceptionCreationImpossible|Erreur : création de l'article impossible\n\rTXiClasse");
  EXPECT_EQ(base->Classes->FTriActives->ListeNumeros(), (std::vector<uint32_t>{b, d, a}));
  EXPECT_EQ(base->Classes->FTriNom->ListeNumeros(), (std::vector<uint32_t>{d, a, c, b}));
  TypeClasse r = *base->Classes->EnregistrementType(c);
  r.Active = true;
  base->Classes->ModifierArticle(c, r);
  EXPECT_EQ(base->Classes->FTriActives->ListeNumeros(), (std::vector<uint32_t>{b, d, a, c}));
}

TEST_F(BaseXi, NettoyageDesArticlesNonReferences)
{
  auto* coords = base->Coords;
  for (const char* v : {"Lyon", "Nice", "Metz", "Caen", "Dole"}) coords->CreerArticle(TypeCoord{0, v});
  base->Eleves->CreerArticle(Eleve("a", 0, 1));
  base->Eleves->CreerArticle(Eleve("b", 0, 4));
  coords->FGardien->FGarde = 3; // its deletion is refused: it stays, the others go on
  base->SupprimerArticlesNonReferences();
  EXPECT_EQ(coords->ListeNumeros(), (std::vector<uint32_t>{1, 3, 4}));
  EXPECT_EQ(base->Eleves->NombreArticles(), 2u);
}

TEST_F(BaseXi, SuppressionRefuseeParUnHook)
{
  const uint32_t n = base->Coords->CreerArticle(TypeCoord{0, "Lyon"});
  base->Coords->FGardien->FGarde = n;
  EXPECT_EQ(essai::ClasseEtMessage([&] { base->Coords->SupprimerArticle(n); }),
            "EExceptionSuppressionImpossible|Erreur : suppression de l'article impossible");
  EXPECT_EQ(base->Coords->Statut(), cStatutXiSuppressionRefusee);
  EXPECT_TRUE(base->Coords->NumeroValide(n));
  // still what callers of a failed deletion catch
  EXPECT_THROW(base->Coords->SupprimerArticle(n), EExceptionArticleInexistant);
  base->Coords->FGardien->FGarde = 0;
  base->Coords->SupprimerArticle(n);
  EXPECT_FALSE(base->Coords->NumeroValide(n));
}

struct IServiceEcole : virtual IInterface {
  KOL_IID("{3C1E7B52-0D94-4F6A-9E21-6B8D2A4C7F10}");
  virtual int32_t Valeur() = 0;

protected:
  ~IServiceEcole() = default;
};
struct IServiceAbsent : virtual IInterface {
  KOL_IID("{8A2F4C61-7B35-4E09-A1D8-5C3E9F2B6D47}");

protected:
  ~IServiceAbsent() = default;
};
class TServiceEcole : public TObjetInterfacable, public virtual IServiceEcole {
  KOL_CLASSE(TServiceEcole, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IServiceEcole)
  TServiceEcole() : TObjetInterfacable(true) {}
  int32_t Valeur() override { return 12; }
};

TEST_F(BaseXi, ServicesDeLaListeDeProxies)
{
  TListeProxiesServicesInvocables liste;
  IPtr<IServiceEcole> service;
  base->GetService(service);
  EXPECT_FALSE(service); // no list yet
  RecenserProxy(liste, IServiceEcole::IID, IPtr<IProxyServiceInvocable>(Nouveau<TProxyServiceLocal>()).get(),
                NouvelleInterface<IServiceEcole, TServiceEcole>().get(), TypesClientServiceLocal);
  TSetupBaseXi::FixerServices(base.get(), &liste);
  TSetupBaseXi::FixerServices(base.get(), &liste);
  EXPECT_EQ(base->NombreSetServices, 1);
  EXPECT_EQ(base->Services(), &liste);
  base->GetService(service);
  ASSERT_TRUE(service);
  EXPECT_EQ(service->Valeur(), 12);
  IPtr<IServiceAbsent> absent;
  base->GetService(absent);
  EXPECT_FALSE(absent);
  TSetupBaseXi::FixerServices(base.get(), nullptr);
  EXPECT_EQ(base->NombreSetServices, 2);
}

TEST_F(BaseXi, TransactionsDeLaBase)
{
  IPtr<ITransactionBase> t;
  base->DemarrerTransaction(false, t);
  EXPECT_FALSE(t); // no transaction manager
  EXPECT_FALSE(TSetupBaseXi::EnTransaction(base.get()));
  auto gestion = NouvelleInterface<IBaseTrans, TBaseTransEssai>();
  TSetupBaseXi::FixerTransactions(base.get(), gestion);
  base->DemarrerTransaction(true, t);
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->EstSimulation());
  EXPECT_TRUE(TSetupBaseXi::EnTransaction(base.get()));
  gestion->SetTransaction(nullptr);
  EXPECT_FALSE(TSetupBaseXi::EnTransaction(base.get()));

  // the base-wide transaction over every table: articles and ident counters come back
  const uint32_t e1 = Etab("Lycée");
  TypeTransactionBaseXi tr;
  TSetupBaseXi::DemarrerTransactionTables(base.get(), tr);
  EXPECT_EQ(tr.Tables.size(), 4u);
  const uint32_t c1 = Classe("2A", e1);
  Etab("Collège");
  base->Eleves->CreerArticle(Eleve("a", c1));
  TSetupBaseXi::RollbackTables(tr);
  EXPECT_EQ(base->Etabs->NombreArticles(), 1u);
  EXPECT_EQ(base->Classes->NombreArticles(), 0u);
  EXPECT_EQ(base->Eleves->NombreArticles(), 0u);
  EXPECT_EQ(base->Etabs->CompteurIdent(), 1u);
  EXPECT_EQ(base->Classes->CompteurIdent(), 0u);
  EXPECT_EQ(base->Eleves->CompteurIdent(), 0u);
  for (TXi* table : base->Tables()) EXPECT_FALSE(table->EnTransaction());

  TSetupBaseXi::DemarrerTransactionTables(base.get(), tr);
  Classe("2B", e1);
  TSetupBaseXi::CommitTables(tr);
  EXPECT_EQ(base->Classes->CompteurIdent(), 1u);
  TSetupBaseXi::FixerTransactions(base.get(), {});
}

TEST_F(BaseXi, ViderGardeLesTables)
{
  const uint32_t e1 = Etab("Lycée");
  Classe("2A", e1);
  base->Vider();
  EXPECT_EQ(base->NombreTables(), 4);
  for (TXi* table : base->Tables()) EXPECT_EQ(table->NombreArticles(), 0u);
  EXPECT_EQ(Etab("Collège"), 1u);
}

// ---- the publisher of the base ----

struct Abonne {
  QString nom;
  QStringList* journal;
  void Recevoir(TPublisher*, const TypeCheminEvenement& AEvenement, void*)
  {
    journal->append(nom + u':' + AEvenement.join(u'/'));
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &Abonne::Recevoir); }
};

TEST_F(BaseXi, CheminsDesTables)
{
  struct Cas {
    const TXi* table;
    TypeOperation operation;
    uint32_t numero;
    const char* chemin;
  };
  const Cas cas[] = {
      {nullptr, TypeOperation::cNotifGenerique, 0, "XICS"},
      {base->Eleves, TypeOperation::cNotifGenerique, 0, "XICS/TXiEleve"},
      {base->Eleves, TypeOperation::cNotifApresCreation, 0, "XICS/TXiEleve/ApresCreation"},
      {base->Eleves, TypeOperation::cNotifAvantSuppression, 12, "XICS/TXiEleve/AvantSuppression/12"},
      {base->Eleves, TypeOperation::cNotifGenerique, 5, "XICS/TXiEleve/NotifGenerique/5"},
      {nullptr, TypeOperation::cNotifAvantModification, 3, "XICS/AvantModification/3"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TPublisherBaseXi::CheminTable(c.table, c.operation, c.numero).join(u'/'), c.chemin);
}

TEST_F(BaseXi, PublicationAuxAbonnesDesPrefixes)
{
  QStringList journal;
  Abonne tout{"tout", &journal}, table{"table", &journal}, creation{"creation", &journal}, article{"article", &journal},
      autre{"autre", &journal};
  TPublisherBaseXi* pub = base->Publisher();
  auto* essai = Nouveau<TBaseTransEssai>();
  IPtr<IBaseTrans> gestion(essai);
  TSetupBaseXi::FixerTransactions(base.get(), gestion);

  // one subscription on the pupils: the other tables' changes build nothing and ask nothing
  ASSERT_TRUE(pub->AbonnerTable(base->Eleves, TypeOperation::cNotifGenerique, 0, table.Callback()));
  EXPECT_FALSE(pub->AbonnerTable(base->Eleves, TypeOperation::cNotifGenerique, 0, table.Callback()));
  EXPECT_EQ(pub->NombreAbonnements(base->Eleves), 1);
  pub->NotifierTable(base->Classes, TypeOperation::cNotifApresCreation, nullptr, 1);
  EXPECT_TRUE(journal.isEmpty());
  EXPECT_EQ(essai->Questions, 0);

  ASSERT_TRUE(pub->AbonnerTable(base->Eleves, TypeOperation::cNotifApresCreation, 0, creation.Callback()));
  ASSERT_TRUE(pub->AbonnerTable(base->Eleves, TypeOperation::cNotifApresCreation, 4, article.Callback()));
  ASSERT_TRUE(pub->AbonnerTable(base->Classes, TypeOperation::cNotifGenerique, 0, autre.Callback()));
  pub->NotifierTable(base->Eleves, TypeOperation::cNotifApresCreation, nullptr, 4);
  EXPECT_EQ(journal, (QStringList{"article:", "creation:4", "table:ApresCreation/4"}));

  // withheld in simulation
  journal.clear();
  IPtr<ITransactionBase> t;
  base->DemarrerTransaction(true, t);
  pub->NotifierTable(base->Eleves, TypeOperation::cNotifApresCreation, nullptr, 4);
  EXPECT_TRUE(journal.isEmpty());
  gestion->SetTransaction(nullptr);

  // a subscription naming no table hears every table
  ASSERT_TRUE(pub->AbonnerTable(nullptr, TypeOperation::cNotifGenerique, 0, tout.Callback()));
  EXPECT_EQ(pub->NombreAbonnements(nullptr), 1);
  pub->NotifierTable(base->Coords, TypeOperation::cNotifApresSuppression, nullptr, 0);
  EXPECT_EQ(journal, QStringList{"tout:TXiCoord/ApresSuppression"});

  // the last subscription of a table gone, its entry goes
  EXPECT_FALSE(pub->DesabonnerTable(base->Eleves, TypeOperation::cNotifApresCreation, 5, article.Callback()));
  EXPECT_TRUE(pub->DesabonnerTable(base->Eleves, TypeOperation::cNotifGenerique, 0, table.Callback()));
  EXPECT_TRUE(pub->DesabonnerTable(base->Eleves, TypeOperation::cNotifApresCreation, 0, creation.Callback()));
  EXPECT_EQ(pub->NombreAbonnements(base->Eleves), 1);
  EXPECT_TRUE(pub->DesabonnerTable(base->Eleves, TypeOperation::cNotifApresCreation, 4, article.Callback()));
  EXPECT_EQ(pub->NombreAbonnements(base->Eleves), 0);
  EXPECT_TRUE(pub->DesabonnerTable(nullptr, TypeOperation::cNotifGenerique, 0, tout.Callback()));
  journal.clear();
  const int questions = essai->Questions;
  pub->NotifierTable(base->Eleves, TypeOperation::cNotifApresCreation, nullptr, 4);
  EXPECT_TRUE(journal.isEmpty());
  EXPECT_EQ(essai->Questions, questions);
  TSetupBaseXi::FixerTransactions(base.get(), {});
}

} // namespace kol::basexi_test
