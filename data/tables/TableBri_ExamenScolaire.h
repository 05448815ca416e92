#pragma once
// The school exams a class or pupil prepares: the twenty built-in series of the national exam and the exams users
// add. The built-in ones are protected by their manager, not by their origin.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/UtilitaireBri_DefinitionBrevet.h"
#include <memory>

namespace kol {

class TEnsembleNumerosArticles;

struct TypeExamenScolaire {
  uint32_t Ident = 0;
  TypeOrigineCreationExamenScolaire OrigineCreation = TypeOrigineCreationExamenScolaire::OCES_Utilisateur;
  QString Abreviation;
  QString LibelleCourt;
  QString LibelleLong;
  QString LibelleOption;
};
KOL_DECRIRE_ENREGISTREMENT(TypeExamenScolaire,
                           (Ident)(OrigineCreation)(Abreviation)(LibelleCourt)(LibelleLong)(LibelleOption))
KOL_TABLE_BRI_EXTERNE(TypeExamenScolaire)

class TXiExamenScolaire_Base : public TXiBri<TypeExamenScolaire> {
  KOL_CLASSE(TXiExamenScolaire_Base, TXiClientServeur_)
  TXiExamenScolaire_Base();
  TIndexComparaison<TypeExamenScolaire>* TriAbreviation;
};

class TXiExamenScolaire : public TXiExamenScolaire_Base {
  KOL_CLASSE(TXiExamenScolaire, TXiExamenScolaire_Base)
  TXiExamenScolaire();
  ~TXiExamenScolaire() override;

  void InitialiserEnregistrementType(TypeExamenScolaire& AEnregistrement) override;
  // Only the protected exams are kept from changes.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;

  // 0 for the user's origin or when the base has none of that origin.
  uint32_t NumeroExamenPredefini(TypeOrigineCreationExamenScolaire AOrigine) const;
  void ProtegerExamen(uint32_t AExamen);
  // False for a number that is not a live exam.
  bool EstSerieGrecOuDecouvertePro(uint32_t AExamen) const;
  bool EstSerieProfessionnelleSCP(uint32_t AExamen) const;
  bool EstSerieHistoireDesArts(uint32_t AExamen) const;
  uint32_t NumeroExamenHistoireDesArtsLV2() const;
  uint32_t NumeroExamenHistoireDesArtsDPro() const;

private:
  bool OrigineParmi(uint32_t AExamen, std::initializer_list<TypeOrigineCreationExamenScolaire> AOrigines) const;
  // Emptied with the table, follows its transactions.
  std::unique_ptr<TEnsembleNumerosArticles> FExamensProteges;
};

// Finds or (on a new base) creates the twenty built-in exams and protects each.
class TGestionnaireArticlesInitiauxExamenScolaire : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxExamenScolaire, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxExamenScolaire(TXiExamenScolaire* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiExamenScolaire* FTable;
};

} // namespace kol
