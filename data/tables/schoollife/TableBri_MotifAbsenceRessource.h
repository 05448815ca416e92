#pragma once
// The motives of resource absences (illness, training, school outing ...), each with a colour, a status per kind of
// resource and its category for the ministry survey. The fifteen predefined motives cannot be deleted; the table
// keeps the number of each.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreRessource.h"
#include "data/values/Type_StatutMotif.h"

namespace kol {

KOL_ENUMERATION(TypeOrigineCreationMotifAbsenceRessource, uint8_t,
                (OCMAR_Utilisateur)(OCMAR_Pre_Maladie)(OCMAR_Pre_GardeEnfant)(OCMAR_Pre_EvenementFamilial)(OCMAR_Pre_ConvenancePersonnel)(OCMAR_Pre_Examens)(OCMAR_Pre_Autres)(OCMAR_Pre_FormationEtConcours)(OCMAR_Pre_Syndicat)(OCMAR_Pre_FunctionsElectives)(OCMAR_Pre_ReunionsInternes)(OCMAR_Pre_SortiePedagogique)(OCMAR_Pre_ActiviteSportive)(OCMAR_Pre_ActiviteCulturelle)(OCMAR_Pre_Metierama)(OCMAR_Pre_Stage))
KOL_ENUMERATION(TypeStatutDEP, uint8_t, (depAucun)(depFormationContinue)(depSystemeEducatif)(depRaisonIndividuelle))

using TypeTableauStatutsMotifs = TTableauEnum<TypeGenreRessource, TypeStatutMotif>;

struct TypeMotifAbsenceRessource {
  uint32_t Ident = 0;
  TypeOrigineCreationMotifAbsenceRessource OrigineCreation =
      TypeOrigineCreationMotifAbsenceRessource::OCMAR_Utilisateur;
  int32_t CouleurMotif = 0; // 0x00BBGGRR
  TypeTableauStatutsMotifs StatutMotif;
  QString Libelle; // unique
  TypeStatutDEP StatutDEP = TypeStatutDEP::depAucun;
};
KOL_DECRIRE_ENREGISTREMENT(TypeMotifAbsenceRessource,
                           (Ident)(OrigineCreation)(CouleurMotif)(StatutMotif)(Libelle)(StatutDEP))
KOL_TABLE_BRI_EXTERNE(TypeMotifAbsenceRessource)

class TXiMotifAbsenceRessource : public TXiBri<TypeMotifAbsenceRessource> {
  KOL_CLASSE(TXiMotifAbsenceRessource, TXiClientServeur_)
  static constexpr int32_t cCouleurAbsente = 0xFFFFFF;

  TXiMotifAbsenceRessource();
  // A predefined motive may be changed, not deleted.
  bool ArticleModifiable(uint32_t) override { return true; }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstMotifPredefini(ANumero); }

  // The number kept for an origin (0 when none, or for an origin out of range); follows the table's state.
  uint32_t NumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource AOrigine) const;
  // An origin out of range is ignored.
  void DefinirNumeroMotifPredefini(TypeOrigineCreationMotifAbsenceRessource AOrigine, uint32_t ANumero);
  bool EstMotifPredefini(uint32_t ANumero) const;
  // SMAucun when the number is no motive or the kind is out of range.
  TypeStatutMotif StatutMotifPour(uint32_t ANumero, TypeGenreRessource AGenre) const;
  int32_t CouleurDuMotif(uint32_t ANumero) const;
  QString LibelleDuMotif(uint32_t ANumero) const;
  QString LibelleStatutMotif(uint32_t ANumero, TypeGenreRessource AGenre) const;

  TIndexComparaison<TypeMotifAbsenceRessource>* TriLibelle;
};

// The default record of a predefined origin (label, colour and statuses); the user's origin gives the empty label.
void MotifAbsenceRessourcePredefini(TXiMotifAbsenceRessource& ATable, TypeOrigineCreationMotifAbsenceRessource AOrigine,
                                    TypeMotifAbsenceRessource& AMotif);

// Makes sure of the fifteen predefined motives (found by origin, else by label, else made) and hands the table the
// number of each.
class TGestionnaireArticlesInitiauxMotifAbsenceRessource : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxMotifAbsenceRessource, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxMotifAbsenceRessource(TXiMotifAbsenceRessource* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiMotifAbsenceRessource* FTable;
};

} // namespace kol
