#include "data/tables/publishing/TableBri_AppreciationAnnuelle.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_MetaMatiere.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/assessment/TableBri_Service.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeAppreciationAnnuelle)

TXiAppreciationAnnuelle_Base::TXiAppreciationAnnuelle_Base(TXiEleve* AEleves, TXiMetaMatiere* AMetaMatieres,
                                                           TXiNiveau* ANiveaux, TXiService* AServices)
    : FEleves(AEleves), FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux), FServices(AServices)
{
  TriCle = DeclarerIndex(true, {"NumeroEleve", "NumeroNiveau", "NumeroMetaMatiere", "NumeroService"});
  TriEleveNiveauMetaMatiere = DeclarerIndex(false, {"NumeroEleve", "NumeroNiveau", "NumeroMetaMatiere"});
  TriService = DeclarerIndex(false, {"NumeroService"});
  TriEleveServiceMetaMatiere = DeclarerIndex(false, {"NumeroEleve", "NumeroService", "NumeroMetaMatiere"});
  TriMetaMatiere = DeclarerIndex(false, {"NumeroMetaMatiere"});
  TriNiveau = DeclarerIndex(false, {"NumeroNiveau"});
}

void TXiAppreciationAnnuelle_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroMetaMatiere", FMetaMatieres, true);
  DeclarerReference("NumeroNiveau", FNiveaux, false);
  DeclarerReference("NumeroService", FServices, true);
}

void TXiAppreciationAnnuelle::AppreciationsAnnuellesDeLEleve(uint32_t AEleve, std::vector<uint32_t>& ANumeros) const
{
  TypeAppreciationAnnuelle clef;
  clef.NumeroEleve = AEleve;
  ANumeros = TriEleveServiceMetaMatiere->ListeNumerosCle(clef, 1);
}

void TXiAppreciationAnnuelle::AppreciationsAnnuellesDeLaMetaMatiere(uint32_t AMetaMatiere,
                                                                    std::vector<uint32_t>& ANumeros) const
{
  TypeAppreciationAnnuelle clef;
  clef.NumeroMetaMatiere = AMetaMatiere;
  ANumeros = TriMetaMatiere->ListeNumerosCle(clef, 1);
}

void TXiAppreciationAnnuelle::AppreciationsAnnuellesDuNiveau(uint32_t ANiveau, std::vector<uint32_t>& ANumeros) const
{
  TypeAppreciationAnnuelle clef;
  clef.NumeroNiveau = ANiveau;
  ANumeros = TriNiveau->ListeNumerosCle(clef, 1);
}

void TXiAppreciationAnnuelle::AppreciationsAnnuellesDuService(uint32_t AService, std::vector<uint32_t>& ANumeros) const
{
  TypeAppreciationAnnuelle clef;
  clef.NumeroService = AService;
  ANumeros = TriService->ListeNumerosCle(clef, 1);
}

} // namespace kol
