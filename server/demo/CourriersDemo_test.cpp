// The demo school's correspondence with families.
#include "data/base/BaseXiKol.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/schoollife/TableBri_Communication.h"
#include "data/tables/schoollife/TableBri_LettreEnvoyee.h"
#include "data/tables/schoollife/TableBri_Media.h"
#include "data/tables/schoollife/TableBri_RelationEleveResponsable.h"
#include "server/demo/EcoleDemo.h"
#include <gtest/gtest.h>

namespace kol::demo {

namespace {

// Each letter about a pupil went to its first legal guardian (to the pupil when it has none) on a day of the year,
// from a template of its category, and is followed by one communication about that pupil on that date, by letter
// or e-mail.
TEST(CourriersDemo, LettresEtCommunicationsDesFamilles)
{
  const auto base = CreerEcoleDemo(TypeEcoleDemo::Minimale, 7);
  TXiLettreEnvoyee& lettres = *base->XiLettreEnvoyee;
  TXiCommunication& communications = *base->XiCommunication;
  ASSERT_GT(lettres.NombreArticles(), 0u);
  EXPECT_GT(communications.NombreArticles(), lettres.NombreArticles());
  const TDateTime debut = base->ParametresAnnee->PremiereDate(), fin = base->ParametresAnnee->DerniereDate();
  uint32_t auxResponsables = 0;
  for (uint32_t n : lettres.ListeNumeros()) {
    const TypeLettreEnvoyeeCP& l = *lettres.EnregistrementType(n);
    ASSERT_EQ(TXiLettreEnvoyee::GenreCibleDuRecord(l), TypeGenreIndividuMessage::GIM_Eleve);
    ASSERT_TRUE(base->XiEleve->NumeroValide(l.NumeroCible));
    const uint32_t responsable = base->XiRelationEleveResponsable->PremierResponsableLegal(l.NumeroCible);
    if (responsable) {
      ++auxResponsables;
      EXPECT_EQ(TXiLettreEnvoyee::GenreDestinataireDuRecord(l), TypeGenreIndividuMessage::GIM_Responsable);
      EXPECT_EQ(l.NumeroDestinataire, responsable);
    } else {
      EXPECT_EQ(TXiLettreEnvoyee::GenreDestinataireDuRecord(l), TypeGenreIndividuMessage::GIM_Eleve);
      EXPECT_EQ(l.NumeroDestinataire, l.NumeroCible);
    }
    EXPECT_GE(l.DateEnvoi, debut);
    EXPECT_LE(l.DateEnvoi, fin);
    EXPECT_EQ(l._Categorie, base->XiLettreType->CategorieParNumero(l.NumeroLettreType));
    const std::vector<uint32_t> suivies = communications.CommunicationsDeLaLettre(n);
    ASSERT_EQ(suivies.size(), 1u);
    const TypeCommunication& c = *communications.EnregistrementType(suivies[0]);
    EXPECT_EQ(c.NumeroEleve, l.NumeroCible);
    EXPECT_EQ(c.Date, l.DateEnvoi);
    EXPECT_TRUE(c.NumeroMedia == base->XiMedia->MediaLettreEnvoyee() ||
                c.NumeroMedia == base->XiMedia->MediaMailEnvoye());
  }
  EXPECT_GT(auxResponsables, 0u);
}

} // namespace

} // namespace kol::demo
