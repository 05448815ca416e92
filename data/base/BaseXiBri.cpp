#include "data/base/BaseXiBri.h"
#include "data/values/Type_GenreFamille.h"
#include "data/base/BaseXiBriListes.h"
#include "data/tables/assessment/TableBri_Disponibilite.h"
#include "data/tables/timetable/TableBri_DisponibiliteRencontre.h"
#include "data/values/Type_RessourceEx.h"
#include <cstring>

namespace kol {

// ---- build steps ----

void TBaseXiBri::CreerParametres()
{
  NoterEtape(QStringLiteral("CreerParametres"));
  basexibri::Creer(*this, basexibri::ListeParametres());
}

void TBaseXiBri::CreerTables()
{
  NoterEtape(QStringLiteral("CreerTables"));
  basexibri::Creer(*this, basexibri::ListeTables());
}

void TBaseXiBri::DeclarerAssociations()
{
  NoterEtape(QStringLiteral("DeclarerAssociations"));
  for (const TypeAssociationGenre& a : basexibri::ListeAssociationsGenre())
    if (a.Declarer) a.Declarer(*this, a.Valeurs);
}

void TBaseXiBri::CreerRequetes()
{
  NoterEtape(QStringLiteral("CreerRequetes"));
  basexibri::Creer(*this, basexibri::ListeRequetes());
}

void TBaseXiBri::CreerRequetesVisu()
{
  NoterEtape(QStringLiteral("CreerRequetesVisu"));
  basexibri::Creer(*this, basexibri::ListeRequetesVisu());
}

// ---- objects by class name ----

TXiClientServeur_* TBaseXiBri::TableDeGenreArticleDispo(TypeGenreArticleDispo AGenre) const
{
  return TableDuGenre(AGenre);
}

TXiClientServeur_* TBaseXiBri::TableDeGenreRessourceEx(TypeGenreRessourceEx AGenre) const
{
  return TableDuGenre(AGenre);
}

TXiClientServeur_* TBaseXiBri::TableDeGenreRencontre(TypeGenreRencontre AGenre) const
{
  return TableDuGenre(AGenre);
}

TXiClientServeur_* TBaseXiBri::TableDeGenreFamille(TypeGenreFamille AGenre) const
{
  return TableDuGenre(AGenre);
}

TXiClientServeur_* TBaseXiBri::TableParNom(const char* AClasse) const
{
  for (int32_t i = 0; i < NombreTables(); ++i) {
    TXiClientServeur_* t = GetTableParIndice(i);
    if (std::strcmp(t->ClassType()->Nom, AClasse) == 0) return t;
  }
  return nullptr;
}

TParametresBase* TBaseXiBri::ParametresParNom(const char* AClasse) const
{
  for (int32_t i = 0; i < NombreParametres(); ++i)
    if (std::strcmp(Parametres(i)->ClassType()->Nom, AClasse) == 0) return Parametres(i);
  return nullptr;
}

TRequetesXi* TBaseXiBri::RequetesParNom(const char* AClasse) const
{
  for (int32_t i = 0; i < NombreRequetes(); ++i)
    if (std::strcmp(Requetes(i)->ClassType()->Nom, AClasse) == 0) return Requetes(i);
  return nullptr;
}

// ---- clean-up and defaults ----

std::vector<TClasse> TBaseXiBri::ClassesTablesANettoyer() const
{
  std::vector<TClasse> classes;
  for (const char* nom : basexibri::ListeClassesTablesANettoyer())
    if (const TXiClientServeur_* t = TableParNom(nom)) classes.push_back(t->ClassType());
  return classes;
}

void TBaseXiBri::SupprimerArticlesNonReferences()
{
  TBaseXi::SupprimerArticlesNonReferences();
  TXiClientServeur_* dossiers = TableParNom("TXiDossierMedical");
  const TXiClientServeur_* eleves = TableParNom("TXiEleve");
  TXiClientServeur_* relations = TableParNom("TXiRelationDossierInfoMedical");
  if (dossiers && eleves && relations) SupprimerDossiersOrphelins(dossiers, eleves, relations);
}

void TBaseXiBri::SupprimerDossiersOrphelins(TXiClientServeur_* ADossiers, const TXiClientServeur_* AEleves,
                                            TXiClientServeur_* ARelations)
{
  for (uint32_t dossier : ADossiers->ListeNumeros()) {
    if (ADossiers->EstReferenceParTable(dossier, AEleves)) continue;
    // the relations of the file, found through the index of their reference to it
    for (uint32_t r : ADossiers->ListeNumerosReferencantDepuisTable(dossier, ARelations))
      ARelations->SupprimerArticle(r);
    ADossiers->SupprimerArticle(dossier);
  }
}

void TBaseXiBri::InitialiserParametres()
{
  for (const TypeLigneInitialisation& l : basexibri::ListeInitialisationParametres()) {
    TParametresBase* p = ParametresParNom(l.Classe);
    if (!p) continue;
    if (l.Initialiser)
      l.Initialiser(*this, *p);
    else
      p->InitialiserValeursParDefaut();
  }
}

} // namespace kol
