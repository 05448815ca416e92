// The declarations of the homework, homework templates, external files and attached documents against their
// descriptions.
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_ModeleTravailAFaire.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesDevoirs[] = {
    {"TXiTravailAFaire",
     {"Ident:Cardinal", "Date:TDateTime", "Libelle:string", "GenreTAF:TypeGenreTravailAFaire", "Titre:string"},
     {"unique [Ident]", "[Date]"},
     {}},
    {"TXiModeleTravailAFaire",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationModeleTravailAFaire", "NumeroProfesseur:Cardinal",
      "Libelle:string", "GenreTAF:TypeGenreTravailAFaire"},
     {"unique [Ident]", "unique [NumeroProfesseur, Libelle]", "filtre [OrigineCreation]"},
     {"(null_ok) NumeroProfesseur -> TXiProfesseur"}},
    {"TXiFichierExterne",
     {"Ident:Cardinal", "Genre:Cardinal", "CheminRelatif:string", "Taille:Int64", "Checksum:string"},
     {"unique [Ident]", "unique [Genre, CheminRelatif]"},
     {}},
    {"TXiDocumentJoint",
     {"Ident:Cardinal", "LienExterne:TypeLienExterne", "NumeroProfesseur:Cardinal"},
     {"unique [Ident]", "unique [NumeroProfesseur, LienExterne.LibellePublie]", "[LienExterne.NumeroFichierExterne]"},
     {"(null_ok) LienExterne.NumeroFichierExterne -> TXiFichierExterne", "NumeroProfesseur -> TXiProfesseur"}},
};
// clang-format on

TEST(DeclarationsDevoirs, CommeDecrites)
{
  VerifierDeclarations(cAttenduesDevoirs);
}

// The five predefined templates are made on a new base, never on one read from the server.
TEST(DeclarationsDevoirs, ModelesIntegres)
{
  for (bool telechargee : {false, true}) {
    SCOPED_TRACE(telechargee);
    const auto base = TBaseXi::Creer<TBaseXiKol>(0);
    base->GererArticlesInitiaux(TXiModeleTravailAFaire::Classe(), telechargee);
    TXiModeleTravailAFaire* modeles = base->XiModeleTravailAFaire;
    EXPECT_EQ(modeles->NombreArticles(), telechargee ? 0u : 5u);
    const uint32_t lecon = modeles->ArticleDOrigine(TypeOrigineCreationModeleTravailAFaire::OCMTAF_Pre_LeconDuJour);
    EXPECT_EQ(lecon != 0, !telechargee);
    if (lecon) {
      EXPECT_EQ(modeles->ModeleDuProfesseur(0, "Leçon du jour"), lecon);
    }
  }
}

} // namespace

} // namespace kol::data_test
