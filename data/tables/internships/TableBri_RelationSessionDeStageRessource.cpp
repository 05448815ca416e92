#include "data/tables/internships/TableBri_RelationSessionDeStageRessource.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_Groupe.h"
#include "data/tables/internships/TableBri_SessionDeStage.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationSessionDeStageRessource)

TXiRelationSessionDeStageRessource_Base::TXiRelationSessionDeStageRessource_Base(TXiClasse* AClasses,
                                                                                 TXiSessionDeStage* ASessions,
                                                                                 TXiGroupe* AGroupes)
    : FClasses(AClasses), FSessions(ASessions), FGroupes(AGroupes)
{
  TriSessionRessource = DeclarerIndex(true, {"NumeroSessionDeStage", "GenreRessource", "NumeroRessource"});
  TriRessourceSession = DeclarerIndex(false, {"GenreRessource", "NumeroRessource", "NumeroSessionDeStage"});
}

void TXiRelationSessionDeStageRessource_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroSessionDeStage", FSessions, false);
  DeclarerReferenceParGenre<TypeGenreRessource>(false, false, "GenreRessource", "NumeroRessource");
}

void TXiRelationSessionDeStageRessource_Base::DeclarerValeursInterdites()
{
  if (const uint32_t vide = FClasses->ClasseVide())
    DeclarerValeurInterditeParGenre("NumeroRessource", int32_t(TypeGenreRessource::Classe), vide);
  if (const uint32_t vide = FGroupes->GroupeVide())
    DeclarerValeurInterditeParGenre("NumeroRessource", int32_t(TypeGenreRessource::Groupe), vide);
}

uint32_t TXiRelationSessionDeStageRessource_Base::NumeroRelation(uint32_t ASession, TypeGenreRessource AGenre,
                                                                 uint32_t ARessource) const
{
  TypeRelationSessionDeStageRessource clef;
  clef.NumeroSessionDeStage = ASession;
  clef.GenreRessource = AGenre;
  clef.NumeroRessource = ARessource;
  return TriSessionRessource->Chercher(&clef, 3);
}

std::vector<uint32_t> TXiRelationSessionDeStageRessource_Base::RelationsDeLaSession(uint32_t ASession) const
{
  TypeRelationSessionDeStageRessource clef;
  clef.NumeroSessionDeStage = ASession;
  return TriSessionRessource->ListeNumerosCle(&clef, 1);
}

std::vector<uint32_t> TXiRelationSessionDeStageRessource_Base::RessourcesDeLaSession(uint32_t ASession,
                                                                                     TypeGenreRessource AGenre) const
{
  TypeRelationSessionDeStageRessource clef;
  clef.NumeroSessionDeStage = ASession;
  clef.GenreRessource = AGenre;
  std::vector<uint32_t> r = TriSessionRessource->ListeNumerosCle(&clef, 2);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroRessource;
  return r;
}

std::vector<uint32_t> TXiRelationSessionDeStageRessource::RelationsDeLaRessource(uint32_t ARessource,
                                                                                 TypeGenreRessource AGenre) const
{
  TypeRelationSessionDeStageRessource clef;
  clef.GenreRessource = AGenre;
  clef.NumeroRessource = ARessource;
  return TriRessourceSession->ListeNumerosCle(&clef, 2);
}

std::vector<uint32_t> TXiRelationSessionDeStageRessource::SessionsDeLaRessource(uint32_t ARessource,
                                                                                TypeGenreRessource AGenre) const
{
  std::vector<uint32_t> r = RelationsDeLaRessource(ARessource, AGenre);
  for (uint32_t& n : r) n = EnregistrementType(n)->NumeroSessionDeStage;
  return r;
}

} // namespace kol
