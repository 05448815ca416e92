// The checker installed on a school base read by the client finds the articles whose references lead nowhere.
#include "app/client/VerificateurBaseKol.h"
#include "data/tables/TableBri_Ville.h"
#include "data/testing/NouvelleBaseEssai.h"
#include <gtest/gtest.h>

using namespace kol;

TEST(VerificateurBaseKol, ReferencesVersRien)
{
  const std::unique_ptr<TBaseXiKol> base = data_test::NouvelleBaseEcole();
  const auto verifier = [&] {
    Possede<TVerificateurBaseKol> verificateur =
        TVerificateurBase::Creer<TVerificateurBaseKol>(base.get(), OptionsVerificateurBaseClient());
    EXPECT_TRUE(verificateur->VerificateurTable(TXiVille::Classe()->NomClasse()));
    IPtr<IErreur> erreur;
    verificateur->Verifier(nullptr, erreur);
    QString rapport;
    if (erreur)
      for (const IPtr<IResultat>& r : erreur->TousLesSousResultats()) rapport += r->Message() + u'\n';
    return erreur ? erreur->Message() + u'\n' + rapport : QString();
  };
  EXPECT_EQ(verifier(), QString());

  // as a base received from outside may hold it: a town in a department that does not exist
  TypeVille ville;
  ville.Libelle = QStringLiteral("NULLE PART");
  ville.NumeroDepartement = 9999;
  const uint32_t numero = base->XiVille->Creer(&ville);
  ASSERT_NE(numero, 0u);
  const QString rapport = verifier();
  EXPECT_TRUE(rapport.contains(QStringLiteral("TXiVille"))) << rapport.toStdString();
  EXPECT_TRUE(rapport.contains(QString::number(numero))) << rapport.toStdString();
}
