#include "data/tables/TableBri_LibelleCours.h"

namespace kol {

KOL_RS(TableBri_LibelleCours_RS_CoursGeneral, u"Cours général");
KOL_RS(TableBri_LibelleCours_RS_TravauxDiriges, u"Travaux dirigés");
KOL_RS(TableBri_LibelleCours_RS_TravauxPratiques, u"Travaux pratiques");

KOL_TABLE_BRI_INSTANCIEE(TypeLibelleCours)

TXiLibelleCours_Base::TXiLibelleCours_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  DeclarerOrigineCreation();
}

uint32_t TXiLibelleCours::LibelleCoursParLibelle(const QString& ALibelle)
{
  TypeLibelleCours clef;
  clef.Libelle = ALibelle;
  return TriLibelle->Chercher(clef);
}

void TGestionnaireArticlesInitiauxLibelleCours::GererArticlesFixes(bool ASansCreation)
{
  using enum TypeOrigineCreationLibelleCours;
  struct Predefini {
    TypeOrigineCreationLibelleCours Origine;
    const TChaineRessource& Libelle;
  };
  const Predefini predefinis[] = {{OCLC_Pre_General, TableBri_LibelleCours_RS_CoursGeneral},
                                  {OCLC_Pre_TD, TableBri_LibelleCours_RS_TravauxDiriges},
                                  {OCLC_Pre_TP, TableBri_LibelleCours_RS_TravauxPratiques}};
  for (const Predefini& p : predefinis) {
    if (FTable->ArticleDOrigine(p.Origine) != 0) continue;
    const QString libelle = ChargerChaineRessource(p.Libelle);
    uint32_t numero = FTable->LibelleCoursParLibelle(libelle);
    if (ASansCreation) continue;
    if (numero == 0) {
      TypeLibelleCours l;
      FTable->InitialiserEnregistrementType(l);
      l.Libelle = libelle;
      try {
        numero = FTable->CreerArticle(l);
      } catch (const Exception&) {
        continue;
      }
    }
    TypeLibelleCours l;
    FTable->LireArticle(numero, l);
    l.OrigineCreation = p.Origine;
    // written in the table itself: the predefined label is what it now is, whatever the permissions say
    FTable->Modifier(numero, l);
  }
}

} // namespace kol
