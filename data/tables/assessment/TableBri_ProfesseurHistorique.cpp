#include "data/tables/assessment/TableBri_ProfesseurHistorique.h"
#include "data/tables/RechercheSansAccents.h"
#include "core/text/Utilitaires.h"
#include "data/tables/TableBri_Civilite.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeProfesseurHistorique)

TXiProfesseurHistorique_Base::TXiProfesseurHistorique_Base(TXiCivilite* ACivilites) : FCivilites(ACivilites)
{
  TriNomPrenom = DeclarerIndex(true, {"Nom", "Prenom"});
  TriCivilite = DeclarerIndex(false, {"NumeroCivilite"});
}

void TXiProfesseurHistorique_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCivilite", FCivilites, true);
}

uint32_t TXiProfesseurHistorique::NumeroParNomEtPrenom(const QString& ANom, const QString& APrenom) const
{
  TypeProfesseurHistorique clef;
  clef.Nom = ANom;
  clef.Prenom = APrenom;
  return TriNomPrenom->Chercher(clef);
}

uint32_t TXiProfesseurHistorique::NumeroParNomEtPrenomApproche(const QString& ANom, const QString& APrenom,
                                                               bool AApproche) const
{
  if (!AApproche) return NumeroParNomEtPrenom(ANom, APrenom);
  return NumeroSansAccents(*this, TriNomPrenom,
                           std::array{&TypeProfesseurHistorique::Nom, &TypeProfesseurHistorique::Prenom},
                           {ANom, APrenom}, TypeRognage::Aucun);
}

} // namespace kol
