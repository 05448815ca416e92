#include "data/tables/GestionnairesArticlesInitiaux_Structure.h"
#include "data/tables/TableBri_Contrat.h"
#include "data/tables/TableBri_GenreEtablissement.h"
#include "data/tables/TableBri_MaquetteReleve.h"
#include "data/tables/TableBri_Zone.h"
#include "data/tables/TableCP_Entete.h"

namespace kol {

namespace {

// The built-in article of that origin, else the article of that name; made with that origin and name when neither
// exists, unless ASansCreation. 0 when none.
template <class X, class E>
uint32_t ArticleIntegre(X& ATable, E AOrigine, const QString& ALibelle, bool ASansCreation)
{
  if (const uint32_t n = ATable.ArticleDOrigine(AOrigine)) return n;
  typename X::TypeEnregistrement r;
  ATable.InitialiserEnregistrementType(r);
  r.Libelle = ALibelle;
  if (const uint32_t n = ATable.TriLibelle->Chercher(r, 1)) return n;
  if (ASansCreation) return 0;
  r.OrigineCreation = AOrigine;
  return ATable.CreerArticle(r);
}

} // namespace

void TGestionnaireArticlesInitiauxZone::GererArticlesFixes(bool ASansCreation)
{
  using enum TypeOrigineCreationZone;
  const struct {
    TypeOrigineCreationZone Origine;
    const char16_t* Libelle;
  } zones[] = {{OCZ_Pre_PRAcademie, u"PR Académie"},        {OCZ_Pre_Etranger, u"Étranger"},
               {OCZ_Pre_PUAcademie, u"PU Académie"},        {OCZ_Pre_PUHorsAcademie, u"PU Hors Académie"},
               {OCZ_Pre_PUHorsSecteur, u"PU Hors Secteur"}, {OCZ_Pre_PUSecteur, u"PU Secteur"}};
  for (const auto& z : zones) ArticleIntegre(*FTable, z.Origine, QString::fromUtf16(z.Libelle), ASansCreation);
}

void TGestionnaireArticlesInitiauxGenreEtablissement::GererArticlesFixes(bool ASansCreation)
{
  using enum TypeOrigineCreationGenreEtablissement;
  FTable->FixerGenreVide(ArticleIntegre(*FTable, OCGE_Vide, QString(), ASansCreation));
  ArticleIntegre(*FTable, OCGE_Pre_College, QStringLiteral("COLLEGE"), ASansCreation);
  ArticleIntegre(*FTable, OCGE_Pre_Lycee, QStringLiteral("LYCEE"), ASansCreation);
}

void TGestionnaireArticlesInitiauxEntete::GererArticlesFixes(bool ASansCreation)
{
  FTable->FixerEnteteParDefaut(ArticleIntegre(*FTable, TypeOrigineCreationEntete::OCE_Pre_Principal,
                                              QStringLiteral("Principal"), ASansCreation));
}

void TGestionnaireArticlesInitiauxMaquetteReleve::GererArticlesFixes(bool ASansCreation)
{
  FTable->FixerMaquetteStandard(ArticleIntegre(*FTable, TypeOrigineCreationMaquetteReleve::OCMR_Pre_Standard,
                                               QStringLiteral("Standard"), ASansCreation));
}

void TGestionnaireArticlesInitiauxContrat::GererArticlesFixes(bool ASansCreation)
{
  uint32_t n = FTable->NumeroParCode(QString());
  if (n == 0 && !ASansCreation) {
    TypeContrat c;
    FTable->InitialiserEnregistrementType(c);
    n = FTable->CreerArticle(c);
  }
  FTable->FixerContratParDefaut(n);
}

} // namespace kol
