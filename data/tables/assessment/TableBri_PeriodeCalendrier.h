#pragma once
// Calendar periods: named sets of weeks of the year (the whole year, a term, a half-year, a week). The whole-year
// period is built in and kept from changes.
#include "core/serial/Domaine.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include <span>

namespace kol {

class TParametresAnnee;

KOL_RS_DECLARER(TableBri_PeriodeCalendrier_RS_AnneeComplete);
KOL_RS_DECLARER(TableBri_PeriodeCalendrier_RS_AbreviationAnneeComplete);

KOL_ENUMERATION(TypeOrigineCreationPeriodeCalendrier, uint8_t,
                (OCPC_Utilisateur)(OCPC_Pre_AnneeComplete)(OCPC_Expl_Trimestriel)(OCPC_Expl_Semestriel)(OCPC_Expl_Hebdo))

struct TypePeriodeCalendrier {
  uint32_t Ident = 0;
  TypeOrigineCreationPeriodeCalendrier OrigineCreation = TypeOrigineCreationPeriodeCalendrier::OCPC_Utilisateur;
  QString Libelle;
  TypeDomaine DomainePeriode;
  QString Abreviation;
  QString LibelleRacine;
  int32_t Couleur = 0; // 0x00BBGGRR
  bool EstCloturee = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypePeriodeCalendrier, (Ident)(OrigineCreation)(Libelle)(DomainePeriode)(Abreviation)(
                                                      LibelleRacine)(Couleur)(EstCloturee))
KOL_TABLE_BRI_EXTERNE(TypePeriodeCalendrier)

class TXiPeriodeCalendrier : public TXiBri<TypePeriodeCalendrier> {
  KOL_CLASSE(TXiPeriodeCalendrier, TXiClientServeur_)
  static constexpr int32_t cCouleurParDefaut = 0x0066CC;

  TXiPeriodeCalendrier();
  TIndexComparaison<TypePeriodeCalendrier>* TriDomaineLibelle;
  TIndexComparaison<TypePeriodeCalendrier>* TriDomaine;
  TIndexComparaison<TypePeriodeCalendrier>* TriLibelle;

  void InitialiserEnregistrementType(TypePeriodeCalendrier& AEnregistrement) override;
  // Only the whole-year period is kept: the example periods stay the user's to change.
  bool ArticleModifiable(uint32_t ANumero) override { return !EstArticleRetenu(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstArticleRetenu(ANumero); }

  // 0 when none.
  uint32_t NumeroParDomaineEtLibelle(const TypeDomaine& ASemaines, const QString& ALibelle) const;
  // The union of the periods' weeks; each must exist (EExceptionArticleInexistant).
  TypeDomaine DomaineDesPeriodes(std::span<const uint32_t> APeriodes) const;
  void SetNumeroPeriodeAnneeComplete(uint32_t ANumero) { RetenirArticle(1, ANumero); }
  uint32_t NumeroPeriodeAnneeComplete() const { return ArticleRetenu(1); }
  uint32_t PeriodeDOrigine(TypeOrigineCreationPeriodeCalendrier AOrigine) const { return ArticleDOrigine(AOrigine); }
};

// Finds, or on a new base makes, the whole-year period and remembers it.
class TGestionnaireArticlesInitiauxPeriodeCalendrier : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxPeriodeCalendrier, TGestionnaireArticlesInitiaux)
  TGestionnaireArticlesInitiauxPeriodeCalendrier(TXiPeriodeCalendrier* ATable, TParametresAnnee* AAnnee)
      : FTable(ATable), FAnnee(AAnnee)
  {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiPeriodeCalendrier* FTable;
  TParametresAnnee* FAnnee;
};

} // namespace kol
