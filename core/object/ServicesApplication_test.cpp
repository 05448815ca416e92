#include "core/object/ServicesApplication.h"
#include "core/object/ApplicationVarnholt.h"
#include <QScopeGuard>
#include <QStringList>
#include <gtest/gtest.h>
#include <future>
#include <thread>

namespace kol::services_application_test {

class TServiceEssai : public TServiceApplication {
  KOL_CLASSE(TServiceEssai, TServiceApplication)
  TServiceEssai(const QString& ANom, QStringList* AJournal, TServicesApplication* AListe = nullptr,
                TServiceApplication* AARetirer = nullptr)
      : TServiceApplication(ANom), FJournal(AJournal), FListe(AListe), FARetirer(AARetirer)
  {}
  void Executer() override
  {
    *FJournal << Nom();
    if (FListe) FListe->Enlever(FARetirer);
  }
  QStringList* FJournal;
  TServicesApplication* FListe;
  TServiceApplication* FARetirer;
};

TEST(ServicesApplication, InvocationParGenrePrioriteEtActivite)
{
  QStringList journal;
  TServicesApplication liste;
  TServiceEssai c(QStringLiteral("c"), &journal), a(QStringLiteral("a"), &journal), b(QStringLiteral("b"), &journal);
  TServiceEssai d(QStringLiteral("d"), &journal, &liste, &c); // removes c, which has not run yet
  TServiceEssai e(QStringLiteral("e"), &journal);
  EXPECT_TRUE(liste.Ajouter(&c, TypeService::S_Defaut, true, TypePrioriteService::PS_3));
  EXPECT_TRUE(liste.Ajouter(&a, TypeService::S_Defaut, false, TypePrioriteService::PS_2));
  EXPECT_TRUE(liste.Ajouter(&d, TypeService::S_Defaut, true, TypePrioriteService::PS_2));
  EXPECT_TRUE(liste.Ajouter(&b, TypeService::S_Defaut, true, TypePrioriteService::PS_3));
  EXPECT_FALSE(liste.Ajouter(&b, TypeService::S_Defaut, true, TypePrioriteService::PS_1)); // moved
  EXPECT_TRUE(liste.Ajouter(&e, TypeService::S_OnIdle, true, TypePrioriteService::PS_1));
  liste.Invoquer(TypeService::S_Defaut);
  EXPECT_EQ(journal, (QStringList{"b", "d"})); // a inactive, c removed by d
  EXPECT_FALSE(liste.Contient(&c));
  liste.Invoquer(TypeService::S_OnIdle);
  EXPECT_EQ(journal.last(), QStringLiteral("e"));
  EXPECT_TRUE(liste.Enlever(&b));
  EXPECT_FALSE(liste.Enlever(&b));
  EXPECT_FALSE(liste.Contient(&b));
  liste.Arreter();
  EXPECT_FALSE(d.Actif());
  EXPECT_FALSE(e.Actif());
}

TEST(ServicesApplication, UnServiceDetruitQuitteSaListe)
{
  QStringList journal;
  TServicesApplication liste;
  {
    TServiceEssai a(QStringLiteral("a"), &journal);
    liste.Ajouter(&a, TypeService::S_Defaut, true, TypePrioriteService::PS_1);
  }
  liste.Invoquer(TypeService::S_Defaut);
  EXPECT_TRUE(journal.isEmpty());
}

// Runs itself again through the list, then gives an error.
class TServiceErreur : public TServiceApplication {
  KOL_CLASSE(TServiceErreur, TServiceApplication)
  TServiceErreur(TServicesApplication& AListe) : TServiceApplication(QStringLiteral("erreur")), FListe(AListe) {}
  void ExecuterService(IPtr<IInterface>& AErreur) override
  {
    ++Executions;
    FListe.Invoquer(TypeService::S_Defaut);
    AErreur = IPtr<IInterface>(Nouveau<TObjetInterfacable>(true)->AsIInterface());
  }
  TServicesApplication& FListe;
  int Executions = 0;
};

TEST(ServicesApplication, ErreurPublieeSansReentreeEtUneSeuleFois)
{
  std::vector<std::pair<TServiceApplication*, bool>> activations;
  std::vector<TServiceApplication*> erreurs;
  TMulticastEventsManager* m = MulticastEventsManager();
  ASSERT_NE(m, nullptr);
  const TActivationServiceEvent a = m->Event<TActivationServiceEvent>().Add(
      [&](TServiceApplication* s, bool actif) { activations.emplace_back(s, actif); });
  const TErreurServiceEvent e =
      m->Event<TErreurServiceEvent>().Add([&](TServiceApplication* s, const IPtr<IInterface>& erreur) {
        if (erreur) erreurs.push_back(s);
      });
  {
    TServicesApplication liste;
    TServiceErreur service(liste);
    service.SetInvoquerUneSeuleFois(true);
    liste.Ajouter(&service, TypeService::S_Defaut, true, TypePrioriteService::PS_1);
    liste.Ajouter(&service, TypeService::S_Defaut, true, TypePrioriteService::PS_2); // already on: no event
    liste.Invoquer(TypeService::S_Defaut);
    EXPECT_EQ(service.Executions, 1); // the inner run found the outer one under way
    EXPECT_EQ(erreurs, std::vector<TServiceApplication*>{&service});
    EXPECT_FALSE(service.Actif()); // invoked once, failed or not
    liste.Invoquer(TypeService::S_Defaut);
    EXPECT_EQ(service.Executions, 1);
    EXPECT_EQ(activations, (std::vector<std::pair<TServiceApplication*, bool>>{{&service, true}, {&service, false}}));
  }
  m->Event<TActivationServiceEvent>().Remove(a);
  m->Event<TErreurServiceEvent>().Remove(e);
}

TEST(ServicesApplication, SaisieEnAttente)
{
  EXPECT_FALSE(SaisieEnAttente());
  SetSaisieEnAttente(true);
  EXPECT_TRUE(SaisieEnAttente());
  SetSaisieEnAttente(false);
  EXPECT_FALSE(SaisieEnAttente());
}

// Tells when it is freed.
class TObjetSuivi : public TObject {
  KOL_CLASSE(TObjetSuivi, TObject)
  explicit TObjetSuivi(int* ALiberations = nullptr) : FLiberations(ALiberations) {}
  ~TObjetSuivi() override
  {
    if (FLiberations) ++*FLiberations;
  }
  int* FLiberations;
};

class TServiceObjetsEssai : public TServiceObjets {
  KOL_CLASSE(TServiceObjetsEssai, TServiceObjets)
  explicit TServiceObjetsEssai(bool AOwnsObjects = true)
      : TServiceObjets(QStringLiteral("objets"), std::make_unique<TStockageObjetsParThread>(AOwnsObjects))
  {}
  int NombreThreads() { return static_cast<TStockageParThread*>(GetStockage())->GetNombreThreads(); }
};

TEST(ServiceObjets, AjouterEnleverChercher)
{
  enum class Op { Ajouter, Enlever, Chercher };
  struct Cas {
    Op Operation;
    int Objet;
    int Attendu; // Boolean as 0 / 1, or the position
  };
  const Cas cas[] = {
      {Op::Chercher, 0, -1}, {Op::Enlever, 0, 0},  {Op::Ajouter, 0, 1},   {Op::Ajouter, 1, 1},   {Op::Ajouter, 0, 0},
      {Op::Chercher, 1, 1},  {Op::Enlever, 0, 1},  {Op::Enlever, 0, 0},   {Op::Chercher, 0, -1}, {Op::Chercher, 1, 0},
      {Op::Ajouter, 0, 1},   {Op::Chercher, 0, 1}, {Op::Chercher, 2, -1},
  };
  int liberations = 0;
  TObjetSuivi* objets[] = {new TObjetSuivi(&liberations), new TObjetSuivi(&liberations), new TObjetSuivi(&liberations)};
  {
    TServiceObjetsEssai service; // its lists own their objects
    int n = 0;
    for (const Cas& c : cas) {
      SCOPED_TRACE(n++);
      switch (c.Operation) {
      case Op::Ajouter: EXPECT_EQ(service.Ajouter(objets[c.Objet]), bool(c.Attendu)); break;
      case Op::Enlever: EXPECT_EQ(service.Enlever(objets[c.Objet]), bool(c.Attendu)); break;
      case Op::Chercher: EXPECT_EQ(service.Chercher(objets[c.Objet]), c.Attendu); break;
      }
      EXPECT_EQ(liberations, 0); // taken out, never freed
    }
  }
  EXPECT_EQ(liberations, 2); // the two still listed went with the service
  delete objets[2];
}

TEST(ServiceObjets, ListeParThreadEtThreadsTermines)
{
  for (const bool possede : {true, false}) {
    SCOPED_TRACE(possede);
    int liberations = 0;
    auto* a = new TObjetSuivi(&liberations);
    auto* b = new TObjetSuivi(&liberations);
    {
      TServiceObjetsEssai service(possede);
      service.Ajouter(a);
      std::thread([&] {
        EXPECT_EQ(service.Chercher(a), -1); // each thread its own list
        EXPECT_TRUE(service.Ajouter(a));
        EXPECT_TRUE(service.Ajouter(b));
      }).join();
      // The system may give the ended thread's id again: the new thread still starts empty.
      std::thread([&] { EXPECT_EQ(service.Chercher(b), -1); }).join();
      EXPECT_EQ(service.NombreThreads(), 3);
      IPtr<IInterface> erreur;
      service.Invoquer(erreur); // cleans the store
      EXPECT_EQ(service.NombreThreads(), 1);
      EXPECT_EQ(liberations, 0);
      // Owned objects of ended threads join the calling thread's list, once each.
      EXPECT_EQ(service.Objets().Count(), possede ? 2 : 1);
      EXPECT_EQ(service.Chercher(b), possede ? 1 : -1);
    }
    EXPECT_EQ(liberations, possede ? 2 : 0);
    if (!possede) {
      delete a;
      delete b;
    }
  }
}

TEST(ServiceObjets, LesObjetsDUnThreadEnCoursLuiRestent)
{
  int liberations = 0;
  auto* a = new TObjetSuivi(&liberations);
  std::promise<void> ajoute, fin;
  std::thread t;
  {
    TServiceObjetsEssai service;
    t = std::thread([&] {
      service.Ajouter(a);
      ajoute.set_value();
      fin.get_future().wait();
    });
    ajoute.get_future().wait();
  }
  EXPECT_EQ(liberations, 0);
  fin.set_value();
  t.join();
  delete a;
}

TEST(ServiceInterfaces, AjouterEnleverParThread)
{
  TServiceInterfaces service(QStringLiteral("interfaces"));
  auto* objet = Nouveau<TObjetInterfacable>(true);
  const IPtr<IInterface> i(objet->AsIInterface());
  EXPECT_TRUE(service.Ajouter(i.get()));
  EXPECT_FALSE(service.Ajouter(i.get()));
  const int references = objet->CompteurReferences();
  std::thread([&] {
    EXPECT_FALSE(service.Enlever(i.get()));
    EXPECT_TRUE(service.Ajouter(i.get()));
  }).join();
  IPtr<IInterface> erreur;
  service.Invoquer(erreur); // the ended thread's reference goes
  EXPECT_EQ(objet->CompteurReferences(), references);
  EXPECT_TRUE(service.Enlever(i.get()));
  EXPECT_FALSE(service.Enlever(i.get()));
  EXPECT_TRUE(service.Interfaces().empty());
}

// A singleton service of objects, listed among the finalisable classes when made.
class TSingletonEssai : public TSingletonServiceObjets<TSingletonEssai> {
public:
  static std::unique_ptr<TServiceObjets> CreerService()
  {
    ++Creations;
    return std::make_unique<TServiceObjetsEssai>();
  }
  static inline int Creations = 0;
};

TEST(SingletonService, CreeALaDemandeEtLibereALaFinalisation)
{
  auto programme = DetacherClassesFinalisables();
  const auto restaurer = qScopeGuard([&] { RestaurerClassesFinalisables(std::move(programme)); });
  TObjetSuivi objet;
  // What only reads or switches off makes nothing.
  EXPECT_FALSE(TSingletonEssai::GetServiceActif());
  EXPECT_FALSE(TSingletonEssai::GetInvoquerUneSeuleFois());
  EXPECT_FALSE(TSingletonEssai::Enlever(&objet));
  EXPECT_EQ(TSingletonEssai::Chercher(&objet), -1);
  TSingletonEssai::SetServiceActif(false);
  TSingletonEssai::SetInvoquerUneSeuleFois(false);
  EXPECT_EQ(TSingletonEssai::GetService(false), nullptr);
  EXPECT_EQ(NombreClassesFinalisables(), 0);

  EXPECT_TRUE(TSingletonEssai::Ajouter(&objet));
  TSingletonEssai::SetServiceActif(true);
  TSingletonEssai::SetInvoquerUneSeuleFois(true);
  EXPECT_EQ(TSingletonEssai::Creations, 1);
  EXPECT_EQ(NombreClassesFinalisables(), 1);
  EXPECT_EQ(TSingletonEssai::GetNom(), QStringLiteral("objets"));
  EXPECT_TRUE(TSingletonEssai::GetServiceActif());
  EXPECT_TRUE(TSingletonEssai::GetService(false)->InvoquerUneSeuleFois());
  EXPECT_EQ(TSingletonEssai::Chercher(&objet), 0);
  IPtr<IInterface> erreur;
  TSingletonEssai::Invoquer(erreur);
  EXPECT_FALSE(TSingletonEssai::GetServiceActif()); // invoked once
  EXPECT_TRUE(TSingletonEssai::Enlever(&objet));    // the list owns its objects: this one is not its to free

  FinaliserClasses();
  EXPECT_EQ(TSingletonEssai::GetService(false), nullptr);
  EXPECT_EQ(TSingletonEssai::Creations, 1);
}

} // namespace kol::services_application_test
