#include "data/base/BaseXiBri.h"
#include "data/base/BaseXiBriListes.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_DossierProgression.h"
#include "data/tables/TableBri_JourFerie.h"
#include "data/testing/BaseEssai.h"
#include <gtest/gtest.h>
#include <QSet>
#include <algorithm>
#include <cstring>

namespace kol::data_test {

namespace {

QStringList Noms(std::span<const TypeLigneCreation> ALignes)
{
  QStringList r;
  for (const TypeLigneCreation& l : ALignes) r << QString::fromLatin1(l.Classe);
  return r;
}

} // namespace

TEST(BaseXiBri, EtapesDeConstructionDansLeurOrdre)
{
  const auto base = TBaseXi::Creer<TBaseEssai>(0);
  EXPECT_EQ(base->EtapesConstruction(),
            (QStringList{"CreerParametres", "CreerTables", "DeclarerAssociations", "DeclarerReferences",
                         "CreerRequetes", "CreerRequetesEleve", "CreerRequetesGroupe", "CreerRequetesVisu"}));
  // the tables whose class is built, in the order of the list, then the test's
  QStringList attendues;
  for (const TypeLigneCreation& l : basexibri::ListeTables())
    if (l.Creer) attendues << l.Classe;
  attendues << "TXiClasseEssai";
  QStringList faites;
  for (int32_t i = 0; i < base->NombreTables(); ++i) faites << base->GetTableParIndice(i)->ClassName();
  EXPECT_EQ(faites, attendues);
  EXPECT_EQ(base->GetTable(TXiCalendrier::Classe()), static_cast<TXiClientServeur_*>(base->XiCalendrier));
  EXPECT_EQ(base->TableParNom("TXiJourFerie"), static_cast<TXiClientServeur_*>(base->XiJourFerie));
  EXPECT_EQ(base->TableParNom("TXiStatsPageInternet"), nullptr);
  // the references of the genre were declared once the associations were there
  const uint32_t cal = base->XiCalendrier->CreerArticle(CalendrierEssai("A", TypeModeleCalendrier::Trimestriel, 1));
  TypeClasseEssai c = ClasseEssai("6A", cal);
  c.NumeroCible = 7;
  EXPECT_THROW(base->Classes->CreerArticle(c), EExceptionReferencementInvalide);
  c.NumeroCible = cal;
  base->Classes->CreerArticle(c);
  EXPECT_EQ(base->XiCalendrier->NombreReferencements(cal), 2u);
}

// Only the rows whose class is built make an object.
int32_t Faits(std::span<const TypeLigneCreation> ALignes)
{
  return int32_t(std::count_if(ALignes.begin(), ALignes.end(), [](const TypeLigneCreation& l) { return l.Creer; }));
}

TEST(BaseXiKol, LaBaseDuProduitFaitCeQuiExiste)
{
  const auto base = TBaseXi::Creer<TBaseXiKol>(2);
  EXPECT_EQ(base->Numero(), 2);
  EXPECT_EQ(base->NombreTables(), Faits(basexibri::ListeTables()));
  EXPECT_NE(base->XiCalendrier, nullptr);
  EXPECT_NE(base->XiJourFerie, nullptr);
  EXPECT_EQ(base->NombreParametres(), Faits(basexibri::ListeParametres()));
  for (int32_t i = 0; i < base->NombreParametres(); ++i) EXPECT_EQ(base->Parametres(i)->Publisher(), base->Publisher());
  EXPECT_EQ(base->NombreRequetes(), 0);
  // those of the six classes to clean whose table is built
  std::vector<TClasse> aNettoyer;
  for (const char* c : basexibri::ListeClassesTablesANettoyer())
    if (const TXiClientServeur_* t = base->TableParNom(c)) aNettoyer.push_back(t->ClassType());
  EXPECT_EQ(base->ClassesTablesANettoyer(), aNettoyer);
  EXPECT_EQ(base->EtapesConstruction(),
            (QStringList{"CreerParametres", "CreerTables", "DeclarerAssociations", "CreerRequetes",
                         "CreerRequetesEleve", "CreerRequetesGroupe", "CreerRequetesVisu"}));
}

// The lists hold every row in its place, and what one list names exists in the others.
TEST(BaseXiBri, ListesDeCreation)
{
  using namespace basexibri;
  EXPECT_EQ(ListeParametres().size(), 22u);
  EXPECT_EQ(ListeTables().size(), 323u);
  EXPECT_EQ(ListeAssociationsGenre().size(), 29u);
  EXPECT_EQ(ListeRequetes().size(), 72u);
  EXPECT_EQ(ListeRequetesVisu().size(), 45u);
  EXPECT_EQ(ListeRequetesVisuKol().size(), 10u);
  const QStringList tables = Noms(ListeTables());
  EXPECT_EQ(tables.indexOf("TXiCalendrier"), 11);
  EXPECT_EQ(tables.indexOf("TXiJourFerie"), 52);
  EXPECT_EQ(tables.last(), "TXiVisaCahierDeTexte");
  EXPECT_EQ(QSet<QString>(tables.begin(), tables.end()).size(), tables.size());
  const QStringList requetes = Noms(ListeRequetes());
  EXPECT_EQ(requetes.indexOf("TRequetesEleveKol"), 38);
  EXPECT_EQ(requetes.indexOf("TRequetesGroupeKol"), 41);
  EXPECT_EQ(Noms(ListeParametres()).indexOf("TParametresAnnee"),
            Noms(ListeParametres()).indexOf("TParametresGrille") + 1);

  for (const TypeAssociationGenre& a : ListeAssociationsGenre())
    for (const TypeLigneGenre& v : a.Valeurs) EXPECT_TRUE(tables.contains(v.Table)) << a.Enumeration << " " << v.Valeur;
  for (const char* c : ListeClassesTablesANettoyer()) EXPECT_TRUE(tables.contains(c)) << c;
  QStringList defauts;
  for (const TypeLigneInitialisation& l : ListeInitialisationParametres()) defauts << l.Classe;
  QStringList parametres = Noms(ListeParametres());
  EXPECT_EQ(defauts.first(), "TParametresAbsenceEleve");
  EXPECT_EQ(defauts[1], "TParametresGrille");
  std::sort(defauts.begin(), defauts.end());
  std::sort(parametres.begin(), parametres.end());
  EXPECT_EQ(defauts, parametres);
}

TEST(BaseXiBri, TableDUnGenre)
{
  const auto base = TBaseXi::Creer<TBaseEssai>(0);
  EXPECT_EQ(base->TableDuGenre(TypeGenreCibleEssai::gcCalendrier), static_cast<TXiClientServeur_*>(base->XiCalendrier));
  EXPECT_EQ(base->TableDuGenre(TypeGenreCibleEssai::gcClasse), static_cast<TXiClientServeur_*>(base->Classes));
  // a value never declared
  EXPECT_EQ(base->TableDuGenre(TypeGenreCibleEssai::gcAucune), nullptr);
  EXPECT_EQ(base->TableDuGenre(TypeGenreClasseurEdition::GCE_Progression),
            static_cast<TXiClientServeur_*>(base->XiDossierProgression));
}

TEST(BaseXiBri, NettoyageDesArticlesNonReferences)
{
  const auto base = TBaseXi::Creer<TBaseEssai>(0);
  EXPECT_EQ(base->ClassesTablesANettoyer().back(), TXiCalendrier::Classe());
  TXiCalendrier& cals = *base->XiCalendrier;
  const uint32_t seul = cals.CreerArticle(CalendrierEssai("Seul", TypeModeleCalendrier::Trimestriel, 1));
  const uint32_t garde = cals.CreerArticle(CalendrierEssai("Gardé", TypeModeleCalendrier::Trimestriel, 2));
  const uint32_t parIdent = cals.CreerArticle(CalendrierEssai("Par ident", TypeModeleCalendrier::Semestriel, 3));
  TypeClasseEssai c = ClasseEssai("6A", garde);
  c.IdentCalendrier = cals.IdentParNumero(parIdent);
  base->Classes->CreerArticle(c);
  base->SupprimerArticlesNonReferences();
  EXPECT_EQ(cals.ListeNumeros(), (std::vector<uint32_t>{garde, parIdent}));
  EXPECT_FALSE(cals.NumeroValide(seul));
}

TEST(BaseXiBri, ViderRemetLesParametresAuxDefauts)
{
  const auto base = TBaseXi::Creer<TBaseEssai>(0);
  base->XiJourFerie->CreerArticle(TypeJourFerie{0, TDateTime(1), TDateTime(2), "A"});
  base->Vider();
  EXPECT_EQ(base->XiJourFerie->NombreArticles(), 0u);
  EXPECT_EQ(base->EtapesConstruction().last(), "InitialiserParametres");
}

// The base of the current number, as the list of net bases opens and closes it.
TEST(BaseXiKol, BaseCouranteSuitLaListeDesBases)
{
  struct TInstanciateur : TObjetInterfacable, virtual IInstanciateurBase {
    KOL_INTERFACES(TObjetInterfacable, IInstanciateurBase)
    TInstanciateur() : TObjetInterfacable(true) {}
    void Instancier(int32_t ANumero, Possede<TObject>& ABaseXi, Possede<TObject>& ANetBase) override
    {
      ABaseXi.reset(TBaseXi::Creer<TBaseEssai>(ANumero).release());
      ANetBase.reset(new TObject);
    }
    TObject* GetNetBasePubliee() override { return nullptr; }
  };
  TListeNetBases liste;
  liste.SetInstanciateurBase(IPtr<IInstanciateurBase>(Nouveau<TInstanciateur>()));
  liste.SetMajGlobalesTablesXi(NouvelleMajGlobales<TMajGlobalesTablesXiKolvane>());
  EmpilerNumeroBaseCourante();
  SetNumeroBaseCourante(1);

  EXPECT_EQ(BaseCourante(), nullptr);
  liste.GetNetBase(0);
  EXPECT_EQ(BaseCourante(), nullptr);
  liste.GetNetBase(1);
  ASSERT_NE(BaseCourante(), nullptr);
  EXPECT_EQ(static_cast<TObject*>(BaseCourante()), liste.GetBaseXi(1));
  EXPECT_EQ(BaseCourante()->Numero(), 1);
  EXPECT_EQ(static_cast<TObject*>(BaseDeNumero(0)), liste.GetBaseXi(0));
  EXPECT_EQ(static_cast<TObject*>(basexikol::BaseNumeroZero), liste.GetBaseXi(0));
  EXPECT_EQ(BaseDeNumero(2), nullptr);
  EXPECT_EQ(BaseDeNumero(-1), nullptr);

  liste.FreeNetBase(1);
  EXPECT_EQ(BaseCourante(), nullptr);
  EXPECT_EQ(basexikol::BasesOuvertes.size(), 2u);
  EXPECT_NE(BaseDeNumero(0), nullptr);
  liste.FreeNetBase(0);
  EXPECT_EQ(BaseDeNumero(0), nullptr);
  EXPECT_EQ(basexikol::BaseNumeroZero, nullptr);
  DepilerNumeroBaseCourante();
}

} // namespace kol::data_test

namespace kol::data_test {

// Calendars stand for the medical files, a table of classes for the pupils, another for the files' relations.
TEST(BaseXiBri, DossiersQuAucunEleveNeReference)
{
  TAssocParGenreValeurEtTable assoc;
  TXiCalendrier dossiers;
  TXiClasseEssai eleves(&dossiers), relations(&dossiers);
  for (TXiClasseEssai* t : {&eleves, &relations}) {
    t->FixerAssocGenre(&assoc);
    t->DeclarerReferencements();
  }
  auto dossier = [&](uint32_t ARang) {
    return dossiers.CreerArticle(CalendrierEssai(QString::number(ARang), TypeModeleCalendrier::Personnalise, ARang));
  };
  auto referer = [](TXiClasseEssai& ATable, const QString& ANom, uint32_t ANotes, uint32_t ADossier) {
    TypeClasseEssai c = ClasseEssai(ANom, ANotes);
    c.NumeroCalendrier = ADossier;
    return ATable.CreerArticle(c);
  };
  const uint32_t commun = dossier(1), suivi = dossier(2), orphelin = dossier(3), vide = dossier(4);
  const uint32_t eleve = referer(eleves, "Élève", commun, suivi);
  const uint32_t relationSuivi = referer(relations, "Relation du suivi", commun, suivi);
  const uint32_t relationOrphelin = referer(relations, "Relation de l'orphelin", commun, orphelin);

  TBaseEssai::SupprimerDossiersOrphelins(&dossiers, &eleves, &relations);
  EXPECT_EQ(dossiers.ListeNumeros(), (std::vector<uint32_t>{commun, suivi}));
  EXPECT_FALSE(dossiers.NumeroValide(vide));
  EXPECT_EQ(relations.ListeNumeros(), std::vector<uint32_t>{relationSuivi});
  EXPECT_FALSE(relations.NumeroValide(relationOrphelin));
  EXPECT_TRUE(eleves.NumeroValide(eleve));
}

} // namespace kol::data_test
