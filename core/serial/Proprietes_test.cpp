#include "core/serial/Proprietes.h"
#include "core/object/Exception.h"
#include <gtest/gtest.h>

namespace kol::Proprietes {
namespace {

class TOptionsEssai : public TObject {
  KOL_CLASSE(TOptionsEssai, TObject)
};
class TOptionsDerivees : public TOptionsEssai {
  KOL_CLASSE(TOptionsDerivees, TOptionsEssai)
};
class TSansProprietes : public TObject {
  KOL_CLASSE(TSansProprietes, TObject)
};
class TProprieteNumerotee : public TProprietePubliee {
  KOL_CLASSE(TProprieteNumerotee, TProprietePubliee)
  using TProprietePubliee::TProprietePubliee;
};

class ProprietesPubliees : public ::testing::Test {
protected:
  void SetUp() override
  {
    DeclarerProprietesPubliees(TOptionsEssai::Classe(),
                               {{"Nombre", "Integer", TGenreType::tkInteger, nullptr, 0, true},
                                {"Nom", "string", TGenreType::tkUString, nullptr, 1, true},
                                {"Objet", "TOptionsEssai", TGenreType::tkClass, TOptionsEssai::Classe(), 3, false}});
    // The derived class's first property has an index already taken: it goes to the next position.
    DeclarerProprietesPubliees(TOptionsDerivees::Classe(),
                               {{"Rang", "Word", TGenreType::tkInteger, nullptr, 2, true},
                                {"Fin", "Boolean", TGenreType::tkEnumeration, nullptr, 6, true}});
  }
};

TEST_F(ProprietesPubliees, PositionsSuiventLesIndex)
{
  struct Cas {
    TClasse classe;
    std::vector<QString> libelles; // "" for an empty property
  };
  const Cas cas[] = {
      {TOptionsEssai::Classe(), {"Nombre", "Nom", "", "Objet"}},
      {TOptionsDerivees::Classe(), {"Nombre", "Nom", "", "Objet", "Rang", "", "Fin"}},
      {TSansProprietes::Classe(), {}},
      {nullptr, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe ? c.classe->Nom : "nil");
    TListeProprietesPubliees liste(c.classe);
    ASSERT_EQ(liste.Count(), int(c.libelles.size()));
    for (int i = 0; i < liste.Count(); ++i) {
      EXPECT_EQ(liste[i]->Libelle(), c.libelles[size_t(i)]) << i;
      EXPECT_EQ(liste[i]->ClassName(), QStringLiteral("TProprietePubliee"));
    }
  }
}

TEST_F(ProprietesPubliees, AttributsEtTrace)
{
  TListeProprietesPubliees liste(TOptionsEssai::Classe(), TProprieteNumerotee::Classe());
  ASSERT_EQ(liste.Count(), 4);
  EXPECT_EQ(liste[0]->ClassName(), QStringLiteral("TProprieteNumerotee"));
  EXPECT_EQ(liste[0]->NomDuType(), QStringLiteral("INTEGER"));
  EXPECT_EQ(liste[0]->ClasseType(), TObject::Classe());
  EXPECT_TRUE(liste[0]->Stockee());
  EXPECT_EQ(liste[0]->Classe_(), TOptionsEssai::Classe());
  EXPECT_EQ(liste[2]->Genre(), TGenreType::tkUnknown);
  EXPECT_FALSE(liste[2]->Stockee());
  EXPECT_EQ(liste[3]->ClasseType(), TOptionsEssai::Classe());
  EXPECT_FALSE(liste[3]->Stockee());

  TTraceurTexte traceur;
  const QString trace = liste[3]->Tracer(true, &traceur);
  for (const char* attendu :
       {"TProprieteNumerotee", "Libelle", "Objet", "NomDuType", "TOPTIONSESSAI", "tkClass", "Classe"})
    EXPECT_TRUE(trace.contains(QLatin1String(attendu))) << attendu << "\n" << trace.toStdString();
  EXPECT_FALSE(liste[0]->Tracer(true, &traceur).contains(QStringLiteral("Classe")));
  EXPECT_FALSE(liste[0]->TexteResume().isEmpty());
  liste[0]->SetTracable(false);
  EXPECT_TRUE(liste[0]->TexteResume().isEmpty());
  EXPECT_EQ(TProprietePubliee::TexteResumeDe(nullptr), QStringLiteral("NULL"));

  TProprietePubliee* vide = liste.AjouterProprieteVide();
  EXPECT_EQ(liste.Count(), 5);
  EXPECT_EQ(vide->ClassName(), QStringLiteral("TProprieteNumerotee"));
  EXPECT_TRUE(vide->Libelle().isEmpty());
}

TEST_F(ProprietesPubliees, ClasseDElementsIncorrecte)
{
  EXPECT_THROW(TListeProprietesPubliees(TOptionsEssai::Classe(), TOptionsEssai::Classe()), Exception);
}

} // namespace
} // namespace kol::Proprietes
