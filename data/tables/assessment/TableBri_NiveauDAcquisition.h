#pragma once
// The acquisition levels: the scale competences, items and evaluations are assessed on, its predefined levels known
// by their origin, and the levels a school adds.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

KOL_ENUMERATION(
    TypeOrigineCreationNiveauDAcquisition, uint8_t,
    (OCNDA_Utilisateur)(OCNDA_Expert)(OCNDA_Acquis)(OCNDA_PresqueAcquis)(OCNDA_EnCoursAcquisition)(OCNDA_DebutAcquisition)(OCNDA_NonAcquis)(OCNDA_Absent)(OCNDA_NonEvalue))
KOL_ENUMERATION(TypeGenreValidationCompetence, uint8_t, (tGVC_Evaluation)(tGVC_Item)(tGVC_Competence))
using TypeChoixValidationCompetence = TEnsemble<TypeGenreValidationCompetence>;

struct TypeNiveauDAcquisition {
  uint32_t Ident = 0;
  TypeOrigineCreationNiveauDAcquisition OrigineCreation = TypeOrigineCreationNiveauDAcquisition::OCNDA_Utilisateur;
  int32_t Ordre = 0; // place on the scale
  QString Abreviation;
  QString Libelle;
  int32_t Couleur = 0; // 0x00BBGGRR
  TypeChoixValidationCompetence ActifPour;
  bool Modifiable = true;
};
KOL_DECRIRE_ENREGISTREMENT(TypeNiveauDAcquisition,
                           (Ident)(OrigineCreation)(Ordre)(Abreviation)(Libelle)(Couleur)(ActifPour)(Modifiable))
KOL_TABLE_BRI_EXTERNE(TypeNiveauDAcquisition)

class TXiNiveauDAcquisition_Base : public TXiBri<TypeNiveauDAcquisition> {
  KOL_CLASSE(TXiNiveauDAcquisition_Base, TXiClientServeur_)
  TXiNiveauDAcquisition_Base();
  virtual bool FiltreOrigineCreation(const TypeNiveauDAcquisition& AEnregistrement) const = 0;
  TIndexComparaison<TypeNiveauDAcquisition>* TriOrdre;
  TIndexComparaison<TypeNiveauDAcquisition>* TriLibelle;
};

class TXiNiveauDAcquisition : public TXiNiveauDAcquisition_Base {
  KOL_CLASSE(TXiNiveauDAcquisition, TXiNiveauDAcquisition_Base)
  bool FiltreOrigineCreation(const TypeNiveauDAcquisition& AEnregistrement) const override
  {
    return AEnregistrement.OrigineCreation != TypeOrigineCreationNiveauDAcquisition::OCNDA_Utilisateur;
  }
  // The level's own flag says; a predefined level may be deleted all the same.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override { return NumeroValide(ANumero); }

  // 0 when none (always for the user's origin).
  uint32_t NumeroParLibelle(const QString& ALibelle) const;
  uint32_t NumeroParOrigineCreation(TypeOrigineCreationNiveauDAcquisition AOrigine) const
  {
    return ArticleDOrigine(AOrigine);
  }
  uint32_t NumeroNiveauAcquis() const
  {
    return NumeroParOrigineCreation(TypeOrigineCreationNiveauDAcquisition::OCNDA_Acquis);
  }
  uint32_t NumeroNiveauPresqueAcquis() const
  {
    return NumeroParOrigineCreation(TypeOrigineCreationNiveauDAcquisition::OCNDA_PresqueAcquis);
  }
  uint32_t NumeroNiveauEnCoursAcquisition() const
  {
    return NumeroParOrigineCreation(TypeOrigineCreationNiveauDAcquisition::OCNDA_EnCoursAcquisition);
  }
  uint32_t NumeroNiveauNonAcquis() const
  {
    return NumeroParOrigineCreation(TypeOrigineCreationNiveauDAcquisition::OCNDA_NonAcquis);
  }
  uint32_t NumeroNiveauAbsent() const
  {
    return NumeroParOrigineCreation(TypeOrigineCreationNiveauDAcquisition::OCNDA_Absent);
  }
  uint32_t NumeroNiveauNonEvalue() const
  {
    return NumeroParOrigineCreation(TypeOrigineCreationNiveauDAcquisition::OCNDA_NonEvalue);
  }
  // For a number that is not live: the user's origin, 0, empty.
  TypeOrigineCreationNiveauDAcquisition OrigineDuNiveau(uint32_t ANumero) const;
  int32_t OrdreDuNiveau(uint32_t ANumero) const;
  QString LibelleDuNiveau(uint32_t ANumero) const;
  QString AbreviationDuNiveau(uint32_t ANumero) const;
  TypeChoixValidationCompetence ActifPourDuNiveau(uint32_t ANumero) const;
  bool EstActifPourEvaluation(uint32_t ANumero) const
  {
    return ActifPourDuNiveau(ANumero).Contient(TypeGenreValidationCompetence::tGVC_Evaluation);
  }
  bool EstActifPourItem(uint32_t ANumero) const
  {
    return ActifPourDuNiveau(ANumero).Contient(TypeGenreValidationCompetence::tGVC_Item);
  }
  bool EstActifPourCompetence(uint32_t ANumero) const
  {
    return ActifPourDuNiveau(ANumero).Contient(TypeGenreValidationCompetence::tGVC_Competence);
  }
  // Expert or acquired.
  bool EstAcquis(uint32_t ANumero) const;
  bool EstNonAcquis(uint32_t ANumero) const;
  std::vector<uint32_t> NumerosParOrdre() const { return TriOrdre->ListeNumeros(); }
  // 0 when the table is empty.
  int32_t OrdreMax() const;
  // By order.
  std::vector<uint32_t> NiveauxActifsPourEvaluation() const;
  std::vector<uint32_t> NiveauxActifsPourItem() const;
  std::vector<uint32_t> NiveauxActifsPourCompetence() const;
  std::vector<uint32_t> NiveauxActifsPourEvaluationOuItem() const;
  std::vector<uint32_t> NiveauxAcquis() const;
  std::vector<uint32_t> NiveauxAcquisNonAcquisAbsent() const;
  // "ImageVide16x16" for a user level or a number that is not live.
  QString NomImage(uint32_t ANumero) const;
  // Empty for a user level or a number that is not live.
  QString NomImageImpression(uint32_t ANumero, bool ANoirEtBlanc) const;

private:
  template <class F>
  std::vector<uint32_t> NiveauxOu(F ACondition) const;
};

// Makes the eight predefined levels a base lacks; one found by its origin stays as it is.
class TGestionnaireArticlesInitiauxNiveauDAcquisition : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxNiveauDAcquisition, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxNiveauDAcquisition(TXiNiveauDAcquisition* ATable) : FTable(ATable) {}
  // ASansCreation: the levels come from the server.
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiNiveauDAcquisition* FTable;
};

} // namespace kol
