#include "data/tables/GestionnairesArticlesInitiaux_Matieres.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_MetaMatiere.h"
#include "data/tables/TableBri_PilierDeCompetence.h"

namespace kol {

void TGestionnaireArticlesInitiauxMetaMatiere::GererArticlesFixes(bool ASansCreation)
{
  for (const TypeMetaMatierePredefinie& p : MetaMatieresPredefinies()) {
    if (FTable->ArticleDOrigine(p.Origine)) continue;
    TypeMetaMatiere m;
    FTable->InitialiserEnregistrementType(m);
    m.Libelle = QString::fromUtf16(p.Libelle);
    if (FTable->TriLibelle->Chercher(m, 1) || ASansCreation) continue;
    m.OrigineCreation = p.Origine;
    m.LibelleLong = QString::fromUtf16(p.LibelleLong);
    if (FTable->FPiliers)
      m.NumeroPilierDeCompetence = FTable->FPiliers->NumeroPilierParCode(QString::fromUtf16(p.CodePilier), false);
    FTable->CreerArticle(m);
  }
}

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
