#include "data/tables/assessment/TableBri_RelationProfMetaMatiere.h"
#include "data/tables/TableBri_MetaMatiere.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_Professeur.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationProfMetaMatiere)

TXiRelationProfMetaMatiere_Base::TXiRelationProfMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux,
                                                                 TXiProfesseur* AProfesseurs)
    : FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux), FProfesseurs(AProfesseurs)
{
  TriMetaMatiereNiveauProfesseur = DeclarerIndex(true, {"NumeroMetaMatiere", "NumeroNiveau", "NumeroProfesseur"});
  TriMetaMatiereProfesseurNiveau = DeclarerIndex(false, {"NumeroMetaMatiere", "NumeroProfesseur", "NumeroNiveau"});
  TriNiveauProfesseurMetaMatiere = DeclarerIndex(false, {"NumeroNiveau", "NumeroProfesseur", "NumeroMetaMatiere"});
  TriProfesseurMetaMatiere = DeclarerIndex(false, {"NumeroProfesseur", "NumeroMetaMatiere"});
}

void TXiRelationProfMetaMatiere_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroMetaMatiere", FMetaMatieres, false);
  DeclarerReference("NumeroNiveau", FNiveaux, false);
  DeclarerReference("NumeroProfesseur", FProfesseurs, false);
}

uint32_t TXiRelationProfMetaMatiere::NumeroRelation(uint32_t AMetaMatiere, uint32_t ANiveau, uint32_t AProfesseur) const
{
  TypeRelationProfMetaMatiere clef;
  clef.NumeroMetaMatiere = AMetaMatiere;
  clef.NumeroNiveau = ANiveau;
  clef.NumeroProfesseur = AProfesseur;
  return TriMetaMatiereNiveauProfesseur->Chercher(clef, 3);
}

std::vector<uint32_t> TXiRelationProfMetaMatiere::RelationsDeLaMetaMatiere(uint32_t AMetaMatiere) const
{
  TypeRelationProfMetaMatiere clef;
  clef.NumeroMetaMatiere = AMetaMatiere;
  return TriMetaMatiereProfesseurNiveau->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationProfMetaMatiere::RelationsDuNiveau(uint32_t ANiveau) const
{
  TypeRelationProfMetaMatiere clef;
  clef.NumeroNiveau = ANiveau;
  return TriNiveauProfesseurMetaMatiere->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationProfMetaMatiere::RelationsDuProfesseur(uint32_t AProfesseur) const
{
  TypeRelationProfMetaMatiere clef;
  clef.NumeroProfesseur = AProfesseur;
  return TriProfesseurMetaMatiere->ListeNumerosCle(clef, 1);
}

} // namespace kol
