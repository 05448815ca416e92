#pragma once
// The marking periods: the six predefined periods of the school year (three terms, two semesters, the whole year),
// whose dates come from the year's settings, beside the periods users define with their own dates (mock exams,
// periods outside the terms). Marks, report cards, coefficients and councils all hang on one of them.
#include "core/object/DateTime.h"
#include "core/values/EnsembleCardinal.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_PeriodeDeNotation.h"
#include <array>
#include <initializer_list>

namespace kol {

class TParametresAnnee;

struct TypePeriodeNotation {
  uint32_t Ident = 0;
  TypeOrigineCreationPeriodeNotation OrigineCreation = TypeOrigineCreationPeriodeNotation::OCPN_Utilisateur;
  QString Libelle;
  QString Abreviation;
  TypePeriodeDeNotation InfosPeriodeNotation;
  bool Modifiable = false;
  // Only for the periods that are not predefined: the predefined ones take theirs from the year.
  TDateTime DateDebut;
  TDateTime DateFin;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypePeriodeNotation,
    (Ident)(OrigineCreation)(Libelle)(Abreviation)(InfosPeriodeNotation)(Modifiable)(DateDebut)(DateFin))
KOL_TABLE_BRI_EXTERNE(TypePeriodeNotation)

class TXiPeriodeNotation_Base : public TXiBri<TypePeriodeNotation> {
  KOL_CLASSE(TXiPeriodeNotation_Base, TXiClientServeur_)
  explicit TXiPeriodeNotation_Base(TParametresAnnee* AParametresAnnee);
  // Which articles the origin index holds: every origin but the user's, each once.
  virtual TypeModeIndexation FiltreOrigineCreation(const TypePeriodeNotation& AEnregistrement) const = 0;

  TIndexComparaison<TypePeriodeNotation>* TriLibelle;
  TIndexComparaison<TypePeriodeNotation>* TriModifiablesPuisLibelle;
  TIndexComparaison<TypePeriodeNotation>* TriInfosPeriodeNotation;
  // TriOrigine, the origin index, is the common layer's.
  TIndexComparaison<TypePeriodeNotation>* TriFixesPuisLibelle;

protected:
  TParametresAnnee* FParametresAnnee;
};

class TXiPeriodeNotation : public TXiPeriodeNotation_Base {
  KOL_CLASSE(TXiPeriodeNotation, TXiPeriodeNotation_Base)
  using TXiPeriodeNotation_Base::TXiPeriodeNotation_Base;

  void InitialiserEnregistrementType(TypePeriodeNotation& AEnregistrement) override;
  TypeModeIndexation FiltreOrigineCreation(const TypePeriodeNotation& AEnregistrement) const override;
  // Only the registered predefined periods are kept from changes; the example periods are the users' to change.
  bool ArticleModifiable(uint32_t ANumero) override { return !FProteges.Contient(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FProteges.Contient(ANumero); }
  // Forgets the protection only: the standard periods and the period of each kind stay known, for a base read
  // again into the table.
  void Vider() override;

  // ---- registration of the predefined periods ----
  void ProtegerPeriode(uint32_t ANumero) { FProteges.Ajouter(ANumero); }
  void DeclarerPeriodeStandard(uint32_t ANumero) { FStandards.Ajouter(ANumero); }
  void AffecterPeriodeParGenre(uint32_t ANumero, TypeGenrePeriodeNotationStd AGenre);

  // ---- kinds ----
  // 0 when no period of that kind is registered.
  uint32_t NumeroPeriodeParGenre(TypeGenrePeriodeNotationStd AGenre) const;
  std::vector<uint32_t> NumerosPeriodesParGenres(std::initializer_list<TypeGenrePeriodeNotationStd> AGenres) const;
  // By the registered numbers: pnUtilisateur for a number that is no live article or no registered one.
  TypeGenrePeriodeNotation GenrePeriode(uint32_t ANumero) const;
  bool EstPeriodePredefinie(uint32_t ANumero) const;
  // A live article that is not predefined.
  bool EstPeriodeUtilisateur(uint32_t ANumero) const;
  // By the article's standard period: pnAnnuelle for a number that is not live or not a standard period.
  TypeGenrePeriodeNotationStd GenreStandardDeLaPeriode(uint32_t ANumero) const;
  uint32_t NumeroParLibelle(const QString& ALibelle) const;
  // Aucun when the number is no article.
  TypeGenreNotation GenreNotationDeLaPeriode(uint32_t ANumero) const;
  uint32_t PremierePeriodeDuGenreNotation(TypeGenreNotation AGenre) const;
  // Ascending article numbers.
  std::vector<uint32_t> PeriodesPredefiniesDuGenreNotation(TypeGenreNotation AGenre) const;
  std::vector<uint32_t> PeriodesNonPredefinies() const;
  // Settings kept once for all the predefined periods are kept under the first term: 0 and a predefined period
  // become the first term's number; any other period stays itself.
  void PeriodeDeReference(uint32_t& ANumero) const;

  // ---- dates; 0 when the number is no article ----
  TDateTime DateDebutPeriode(uint32_t ANumero) const;
  TDateTime DateFinPeriode(uint32_t ANumero) const;
  TDateTime DateDebutPredefinie(TypeGenrePeriodeNotationStd AGenre) const;
  TDateTime DateFinPredefinie(TypeGenrePeriodeNotationStd AGenre) const;

private:
  TypeEnsembleCardinal FProteges;
  TypeEnsembleCardinal FStandards;
  std::array<uint32_t, cNombreGenresPeriodeNotationStd> FPeriodesParGenre{};
};

// Finds or makes the six predefined periods and registers them; a new base also gets the example periods.
class TGestionnaireArticlesInitiauxPeriodeNotation : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxPeriodeNotation, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxPeriodeNotation(TXiPeriodeNotation* ATable) : FTable(ATable) {}
  // ASansCreation: the periods come from the server; only found and registered.
  void GererArticlesFixes(bool ASansCreation) override;
  void CreerArticlesSiTableVide(int32_t ANombreArticles) override;

private:
  TXiPeriodeNotation* FTable;
};

} // namespace kol
