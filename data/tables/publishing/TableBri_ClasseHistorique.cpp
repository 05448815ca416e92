#include "data/tables/publishing/TableBri_ClasseHistorique.h"
#include "data/tables/RechercheSansAccents.h"
#include "core/text/Utilitaires.h"
#include "data/tables/TableBri_Niveau.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeClasseHistorique)

TXiClasseHistorique_Base::TXiClasseHistorique_Base(TXiNiveau* ANiveaux) : FNiveaux(ANiveaux)
{
  TriNom = DeclarerIndex(true, {"Nom"});
  TriNiveau = DeclarerIndex(false, {"NumeroNiveau"});
}

void TXiClasseHistorique_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroNiveau", FNiveaux, false);
}

uint32_t TXiClasseHistorique::NumeroParNom(const QString& ANom, bool AApproche) const
{
  TypeClasseHistorique clef;
  if (!AApproche) {
    clef.Nom = ANom;
    return TriNom->Chercher(clef);
  }
  return NumeroSansAccents(*this, TriNom, std::array{&TypeClasseHistorique::Nom}, {ANom}, TypeRognage::Aucun);
}

std::vector<uint32_t> TXiClasseHistorique::ClassesDuNiveau(uint32_t ANiveau) const
{
  TypeClasseHistorique clef;
  clef.NumeroNiveau = ANiveau;
  return TriNiveau->ListeNumerosCle(clef);
}

} // namespace kol
