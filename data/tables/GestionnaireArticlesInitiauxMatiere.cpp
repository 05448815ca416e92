#include "data/tables/GestionnaireArticlesInitiauxMatiere.h"
#include "data/tables/TableBri_Matiere.h"

namespace kol {

void TGestionnaireArticlesInitiauxMatiere::GererArticlesFixes(bool ASansCreation)
{
  TypeMatiere m;
  FTable->InitialiserEnregistrementType(m);
  uint32_t n = FTable->TriLibelleCode->Chercher(m, 2);
  if (n == 0 && !ASansCreation) {
    m.CouleurMatiere = TXiMatiere::cCouleurParDefaut;
    n = FTable->CreerArticle(m);
  }
  FTable->FixerMatiereVide(n);
}

} // namespace kol
