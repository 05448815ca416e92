#include "core/object/ServicesApplication.h"
#include "core/object/ApplicationVarnholt.h"
#include <QStringList>
#include <gtest/gtest.h>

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

} // namespace kol::services_application_test
