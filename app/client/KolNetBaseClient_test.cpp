// The client net base of number 0 links the connected teacher to its article in the school base's teachers table.
#include "app/client/KolNetBaseClient.h"
#include "app/client/NetBaseClientEssai.h"
#include "app/client/ProfesseurCourant.h"
#include "core/object/ListeNetBases.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/testing/EvaluationEssai.h"
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace kol;

namespace {

constexpr uint32_t NumeroAvant = 12345; // what a link that must not happen would leave untouched

} // namespace

TEST(KolNetBaseClient, ProfesseurCourantLieParSonIdent)
{
  data_test::TEvaluationEssai ecole;
  const uint32_t numero = ecole.Professeur(QStringLiteral("Martin"));
  const uint32_t ident = ecole.Base->XiProfesseur->IdentParNumero(numero);
  ASSERT_NE(ident, 0u);
  const auto remettre = qScopeGuard([] {
    professeur_courant::DefinirIdent(0);
    professeur_courant::DefinirNumero(0);
  });
  struct Cas {
    const char* nom;
    int32_t numeroBase;
    uint32_t ident;
    uint32_t attendu;
  };
  const Cas cas[] = {
      {"le professeur de l'ident", 0, ident, numero},
      {"sans professeur courant", 0, 0, 0},
      {"ident absent de la base", 0, ident + 1000, 0},
      {"une autre base ne touche à rien", 1, ident, NumeroAvant},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Possede<essai::TNetBaseClientEssai> base = essai::NouvelleNetBaseClient(c.numeroBase, ecole.Base.get());
    professeur_courant::DefinirIdent(c.ident);
    professeur_courant::DefinirNumero(NumeroAvant);
    base->LierProfesseurCourant();
    EXPECT_EQ(professeur_courant::Numero(), c.attendu);
  }
}

// A new connected person without a base of number 0 has no article: the last base's would designate nothing.
TEST(KolNetBaseClient, ProfesseurCourantSansBaseChargee)
{
  ASSERT_FALSE(listenetbases::EstNetBaseAssignee(0));
  const auto remettre = qScopeGuard([] { professeur_courant::DefinirNumero(0); });
  professeur_courant::DefinirNumero(NumeroAvant);
  TKolNetBaseClient::LierProfesseurCourantBase0();
  EXPECT_EQ(professeur_courant::Numero(), 0u);
  EXPECT_FALSE(listenetbases::EstNetBaseAssignee(0));
}
