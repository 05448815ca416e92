#pragma once
// The labels a course may carry (general lesson, tutorial, practical work, or a user's own). The three predefined
// ones carry their origin and are kept from changes.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"

namespace kol {

KOL_RS_DECLARER(TableBri_LibelleCours_RS_CoursGeneral);
KOL_RS_DECLARER(TableBri_LibelleCours_RS_TravauxDiriges);
KOL_RS_DECLARER(TableBri_LibelleCours_RS_TravauxPratiques);

KOL_ENUMERATION(TypeOrigineCreationLibelleCours, uint8_t,
                (OCLC_Utilisateur)(OCLC_Pre_General)(OCLC_Pre_TD)(OCLC_Pre_TP))

struct TypeLibelleCours {
  uint32_t Ident = 0;
  TypeOrigineCreationLibelleCours OrigineCreation = TypeOrigineCreationLibelleCours::OCLC_Utilisateur;
  QString Libelle; // unique
};
KOL_DECRIRE_ENREGISTREMENT(TypeLibelleCours, (Ident)(OrigineCreation)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeLibelleCours)

class TXiLibelleCours_Base : public TXiBri<TypeLibelleCours> {
  KOL_CLASSE(TXiLibelleCours_Base, TXiClientServeur_)
  TXiLibelleCours_Base();
  TIndexComparaison<TypeLibelleCours>* TriLibelle;
};

class TXiLibelleCours : public TXiLibelleCours_Base {
  KOL_CLASSE(TXiLibelleCours, TXiLibelleCours_Base)
  // Exact search in TriLibelle; 0 when none.
  uint32_t LibelleCoursParLibelle(const QString& ALibelle);
};

// Makes sure of the three predefined labels: found by origin, else by label (a user's label of that text takes the
// origin), else made on a new base.
class TGestionnaireArticlesInitiauxLibelleCours : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxLibelleCours, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxLibelleCours(TXiLibelleCours* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiLibelleCours* FTable;
};

} // namespace kol
