#include "data/tables/assessment/TableBri_RelationNiveauMetaMatiere.h"
#include "data/tables/TableBri_MetaMatiere.h"
#include "data/tables/TableBri_Niveau.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationNiveauMetaMatiere)

TXiRelationNiveauMetaMatiere_Base::TXiRelationNiveauMetaMatiere_Base(TXiMetaMatiere* AMetaMatieres, TXiNiveau* ANiveaux)
    : FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux)
{
  TriMetaMatiereNiveau = DeclarerIndex(true, {"NumeroMetaMatiere", "NumeroNiveau"});
  TriNiveauAffichesOrdre = DeclarerIndex(false, {"NumeroNiveau", "!EstAffiche", "Ordre"});
  TriNiveauOrdreIdent = DeclarerIndex(false, {"NumeroNiveau", "Ordre", "Ident"});
}

void TXiRelationNiveauMetaMatiere_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroMetaMatiere", FMetaMatieres, false);
  DeclarerReference("NumeroNiveau", FNiveaux, false);
}

void TXiRelationNiveauMetaMatiere::InitialiserEnregistrementType(TypeRelationNiveauMetaMatiere& AEnregistrement)
{
  TXiRelationNiveauMetaMatiere_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.EstAffiche = true;
}

uint32_t TXiRelationNiveauMetaMatiere::NumeroRelation(uint32_t AMetaMatiere, uint32_t ANiveau) const
{
  TypeRelationNiveauMetaMatiere clef;
  clef.NumeroMetaMatiere = AMetaMatiere;
  clef.NumeroNiveau = ANiveau;
  return TriMetaMatiereNiveau->Chercher(clef, 2);
}

std::vector<uint32_t> TXiRelationNiveauMetaMatiere::RelationsDeLaMetaMatiere(uint32_t AMetaMatiere) const
{
  TypeRelationNiveauMetaMatiere clef;
  clef.NumeroMetaMatiere = AMetaMatiere;
  return TriMetaMatiereNiveau->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationNiveauMetaMatiere::RelationsDuNiveau(uint32_t ANiveau) const
{
  TypeRelationNiveauMetaMatiere clef;
  clef.NumeroNiveau = ANiveau;
  return TriNiveauOrdreIdent->ListeNumerosCle(clef, 1);
}

} // namespace kol
