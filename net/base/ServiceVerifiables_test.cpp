#include "net/base/ServiceVerifiables.h"
#include <gtest/gtest.h>
#include <thread>

namespace kol::service_verifiables_test {

using O = TypeOptionVerification;

// A checkable object that answers a given error.
class TVerifiableEssai : public TCustomVerifiable {
  KOL_CLASSE(TVerifiableEssai, TCustomVerifiable)
  explicit TVerifiableEssai(const QString& AErreur) : TCustomVerifiable({O::OV_AvecMessage}), FErreur(AErreur) {}
  void Verifier(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override
  {
    ++Appels;
    AvecOptions = AOptions != nullptr;
    AErreur = FErreur.isEmpty() ? IPtr<IErreur>() : NouvelleInterface<IErreur, TErreur>(FErreur);
  }
  int Appels = 0;
  bool AvecOptions = false;

private:
  QString FErreur;
};

class TSimpleObjet : public TObjetInterfacable {
  KOL_CLASSE(TSimpleObjet, TObjetInterfacable)
};

class ServiceVerifiables : public ::testing::Test {
protected:
  void SetUp() override
  {
    handler = MulticastEventsManager()->Event<TErreurVerificationEvent>().Add(
        [this](const IPtr<IErreur>& e) { publiees.push_back(e); });
  }
  void TearDown() override { MulticastEventsManager()->Event<TErreurVerificationEvent>().Remove(handler); }
  TErreurVerificationEvent handler;
  std::vector<IPtr<IErreur>> publiees;
};

TEST_F(ServiceVerifiables, SeulsLesVerifiablesSontPris)
{
  TServiceVerifiables service(QStringLiteral("essai"));
  Possede<TVerifiableEssai> v(Nouveau<TVerifiableEssai>(QString()));
  Possede<TSimpleObjet> autre(Nouveau<TSimpleObjet>());
  EXPECT_FALSE(service.Ajouter(autre->AsIInterface()));
  EXPECT_FALSE(service.Ajouter(nullptr));
  EXPECT_TRUE(service.Ajouter(static_cast<IVerifiable*>(v.get())));
  EXPECT_FALSE(service.Ajouter(static_cast<ITracable*>(v.get()))); // the same object under another face
  EXPECT_EQ(service.Interfaces().size(), 1u);
  EXPECT_FALSE(service.Enlever(autre->AsIInterface()));
  EXPECT_TRUE(service.Enlever(v->AsIInterface()));
  EXPECT_TRUE(service.Interfaces().empty());
}

TEST_F(ServiceVerifiables, ExecutionPublieLesErreurs)
{
  TServiceVerifiables service(QStringLiteral("essai"));
  Possede<TVerifiableEssai> sain(Nouveau<TVerifiableEssai>(QString()));
  Possede<TVerifiableEssai> a(Nouveau<TVerifiableEssai>(QStringLiteral("a")));
  Possede<TVerifiableEssai> b(Nouveau<TVerifiableEssai>(QStringLiteral("b")));
  service.Ajouter(sain->AsIInterface());
  service.Executer();
  EXPECT_EQ(sain->Appels, 1);
  EXPECT_FALSE(sain->AvecOptions);
  EXPECT_TRUE(publiees.empty()); // nothing found, nothing published

  service.Ajouter(a->AsIInterface());
  service.Ajouter(b->AsIInterface());
  service.Executer();
  ASSERT_EQ(publiees.size(), 1u);
  EXPECT_EQ(publiees[0]->Message(), QStringLiteral("TServiceVerifiables.Verifier"));
  ASSERT_EQ(publiees[0]->NombreSousResultats(), 2);
  EXPECT_EQ(publiees[0]->SousResultats()[0]->Message(), QStringLiteral("a"));
  EXPECT_EQ(publiees[0]->SousResultats()[1]->Message(), QStringLiteral("b"));
  service.Enlever(a->AsIInterface());
  service.Enlever(b->AsIInterface());
  service.Enlever(sain->AsIInterface());
}

TEST_F(ServiceVerifiables, ListesParThread)
{
  TServiceVerifiables service(QStringLiteral("essai"));
  Possede<TVerifiableEssai> v(Nouveau<TVerifiableEssai>(QString()));
  service.Ajouter(v->AsIInterface());
  size_t ailleurs = 99;
  bool ajoute = false;
  std::thread t([&] {
    ailleurs = service.Interfaces().size();
    ajoute = service.Ajouter(v->AsIInterface());
    service.Enlever(v->AsIInterface());
  });
  t.join();
  EXPECT_EQ(ailleurs, 0u);
  EXPECT_TRUE(ajoute);
  EXPECT_EQ(service.Interfaces().size(), 1u);
  service.Enlever(v->AsIInterface());

  // a store made after another one gone never answers the old list
  auto* s1 = new TStockageVerifiablesParThread;
  s1->ListeCourante().push_back(v->AsIInterface());
  delete s1;
  TStockageVerifiablesParThread s2;
  EXPECT_TRUE(s2.ListeCourante().empty());
}

TEST_F(ServiceVerifiables, SingletonParmiLesServicesDeLApplication)
{
  TServiceVerifiables* s = TSingletonVerifiables::GetService();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(TSingletonVerifiables::GetService(), s);
  EXPECT_EQ(s->Nom(), QStringLiteral("TSingletonVerifiables"));
  EXPECT_TRUE(TServicesApplication::Instance().Contient(s));
  EXPECT_FALSE(s->Actif());

  Possede<TVerifiableEssai> v(Nouveau<TVerifiableEssai>(QStringLiteral("x")));
  s->Ajouter(v->AsIInterface());
  TServicesApplication::Instance().Invoquer();
  EXPECT_EQ(v->Appels, 0); // inactive
  s->SetActif(true);
  TServicesApplication::Instance().Invoquer();
  EXPECT_EQ(v->Appels, 1);
  EXPECT_EQ(publiees.size(), 1u);
  s->Enlever(v->AsIInterface());

  FinaliserServiceVerifiables();
  EXPECT_FALSE(TSingletonVerifiables::ServiceCree());
  EXPECT_FALSE(TServicesApplication::Instance().Contient(s));
}

} // namespace kol::service_verifiables_test
