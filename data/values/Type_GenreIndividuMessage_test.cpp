#include "data/values/Type_CategorieMessage.h"
#include "data/values/Type_CategorieModeleMail.h"
#include "data/values/Type_GenreIndividuMessage.h"
#include "data/values/Type_OrigineCreationLettreType.h"
#include "data/values/OrdinalVerifie.h"
#include "core/testing/Essais.h"
#include <gtest/gtest.h>
#include <functional>

namespace kol::data_test {

TEST(MessagesEnumerations, LibellesEtCodes)
{
  using enum TypeCategorieMessage;
  EXPECT_EQ(LibelleCategorieMessage(CM_AbsenceEtRetard), "Récap. abs/ret");
  EXPECT_EQ(LibelleCategorieMessage(CM_Devoir), "Punitions > Devoir");
  EXPECT_EQ(LibelleCategorieMessage(CM_Punition), "Punitions > Récapitulatif");
  EXPECT_EQ(LibelleCategorieMessage(CM_Sanction), "Sanction");
  EXPECT_EQ(LibelleCategorieMessage(CM_MotDePasse), "Mot de passe");
  EXPECT_EQ(LibelleCategorieMessage(TypeCategorieMessage(23)), "");

  using enum TypeGenreIndividuMessage;
  EXPECT_EQ(LibelleGenreIndividuMessage(GIM_Eleve), "Elève");
  EXPECT_EQ(LibelleGenreIndividuMessage(GIM_RespEntreprise), "Responsable d'entreprise");
  EXPECT_EQ(LibelleGenreIndividuMessage(TypeGenreIndividuMessage(7)), "");
  EXPECT_EQ(CodeGenreIndividuMessage(GIM_Professeur), 100);
  EXPECT_EQ(CodeGenreIndividuMessage(GIM_RespEntreprise), 106);
  EXPECT_EQ(CodeGenreIndividuMessage(TypeGenreIndividuMessage(7)), 0);
}

// Each row: a conversion to the stored Integer, and its answer or failure.
TEST(MessagesEnumerations, OrdinauxVerifies)
{
  struct Cas {
    const char* nom;
    std::function<int32_t()> convertir;
    int32_t attendu;
  };
  const std::vector<Cas> cas = {
      {"categorie", [] { return CategorieMessageVersOrdinal(TypeCategorieMessage::CM_MotDePasse); }, 22},
      {"categorie hors limites", [] { return CategorieMessageVersOrdinal(TypeCategorieMessage(23)); }, -1},
      {"genre", [] { return GenreIndividuMessageVersOrdinal(TypeGenreIndividuMessage::GIM_RespEntreprise); }, 6},
      {"genre hors limites", [] { return GenreIndividuMessageVersOrdinal(TypeGenreIndividuMessage(7)); }, -1},
      {"origine", [] { return OrigineCreationLettreTypeVersOrdinal(TypeOrigineCreationLettreType::OCLT_Pre_ProfStage); },
       35},
      {"origine hors limites", [] { return OrigineCreationLettreTypeVersOrdinal(TypeOrigineCreationLettreType(36)); },
       -1},
      {"categorie de mail", [] { return CategorieModeleMailVersOrdinal(TypeCategorieModeleMail::CMM_Divers); }, 3},
      {"categorie de mail hors limites", [] { return CategorieModeleMailVersOrdinal(TypeCategorieModeleMail(4)); },
       -1},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    if (k.attendu >= 0)
      EXPECT_EQ(k.convertir(), k.attendu);
    else
      EXPECT_EQ(essai::ClasseEtMessage([&] { k.convertir(); }), "ERangeError|Valeur hors limites");
  }
}

// A stored Integer is read by its low byte, which must name a value of the type.
TEST(MessagesEnumerations, OctetBasDUnEntierStocke)
{
  EXPECT_EQ(ValeurDeLOctetBas<TypeGenreIndividuMessage>(2), TypeGenreIndividuMessage::GIM_Eleve);
  EXPECT_EQ(ValeurDeLOctetBas<TypeGenreIndividuMessage>(0x102), TypeGenreIndividuMessage::GIM_Eleve);
  EXPECT_EQ(ValeurDeLOctetBas<TypeCategorieMessage>(-256), TypeCategorieMessage::CM_AbsenceEtRetard);
  EXPECT_THROW(ValeurDeLOctetBas<TypeGenreIndividuMessage>(7), ERangeError);
  EXPECT_THROW(ValeurDeLOctetBas<TypeCategorieMessage>(-1), ERangeError);
}

} // namespace kol::data_test
