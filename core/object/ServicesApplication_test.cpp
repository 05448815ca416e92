#include "core/object/ServicesApplication.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace kol::services_application_test {

class TServiceEssai : public TServiceApplication {
  KOL_CLASSE(TServiceEssai, TServiceApplication)
  TServiceEssai(const QString& ANom, QStringList* AJournal, TServicesApplication* AListe = nullptr,
                TServiceApplication* AARetirer = nullptr)
      : TServiceApplication(ANom), FJournal(AJournal), FListe(AListe), FARetirer(AARetirer)
  {
  }
  void Executer() override
  {
    *FJournal << Nom();
    if (FListe) FListe->Enlever(FARetirer);
  }
  QStringList* FJournal;
  TServicesApplication* FListe;
  TServiceApplication* FARetirer;
};

TEST(ServicesApplication, InvocationParPrioriteEtActivite)
{
  QStringList journal;
  TServicesApplication liste;
  TServiceEssai c(QStringLiteral("c"), &journal), a(QStringLiteral("a"), &journal), b(QStringLiteral("b"), &journal);
  TServiceEssai d(QStringLiteral("d"), &journal, &liste, &c); // removes c, which has not run yet
  liste.Ajouter(&c, TypeService::S_Defaut, 0, TypePrioriteService::PS_3);
  liste.Ajouter(&a, TypeService::S_Defaut, 0, TypePrioriteService::PS_2);
  liste.Ajouter(&d, TypeService::S_OnIdle, 0, TypePrioriteService::PS_2);
  liste.Ajouter(&b, TypeService::S_Defaut, 0, TypePrioriteService::PS_1);
  liste.Ajouter(&b, TypeService::S_Defaut, 0, TypePrioriteService::PS_3); // already listed
  a.SetActif(false);
  liste.Invoquer();
  EXPECT_EQ(journal, (QStringList{"b", "d"}));
  EXPECT_FALSE(liste.Contient(&c));
  liste.Enlever(&b);
  EXPECT_FALSE(liste.Contient(&b));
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
