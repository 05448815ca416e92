#include "data/tables/publishing/TableBri_EleveHistorique.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeEleveHistorique)

TXiEleveHistorique_Base::TXiEleveHistorique_Base()
{
  TriIdentite = DeclarerIndex(true, {"Nom", "Prenom", "DateDeNaissance"});
}

uint32_t TXiEleveHistorique::NumeroParIdentite(const QString& ANom, const QString& APrenom,
                                               TDateTime ADateDeNaissance) const
{
  TypeEleveHistorique clef;
  clef.Nom = ANom;
  clef.Prenom = APrenom;
  clef.DateDeNaissance = ADateDeNaissance;
  return TriIdentite->Chercher(clef);
}

} // namespace kol
