#pragma once
// The groups: sets of pupils taught together across classes, made of whole classes and parts of classes (their
// composition is TableBri_RelationGroupeComposante). A group has two names, each unique: its name here and its
// name in the timetabling product, which also makes and updates groups. One reserved empty group stands for "no
// group" where a reference may not be 0; lists and counts leave it out.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_GenreNotation.h"
#include <vector>

namespace kol {

class TParametresNotation;
class TXiContrat;
class TXiGroupeGEP;
class TXiNiveau;

KOL_ENUMERATION(TypeOrigineCreationGroupe, uint8_t, (OCGr_Utilisateur)(OCGr_Vide))

struct TypeGroupe {
  uint32_t Ident = 0;
  TypeOrigineCreationGroupe OrigineCreation = TypeOrigineCreationGroupe::OCGr_Utilisateur;
  QString NomZRT;     // unique
  QString NomKOLVANE; // unique
  bool CreeDansZRT = false;
  uint32_t Effectif = 0;
  bool CreeParRepartition = false;
  uint32_t NumeroNiveau = 0;  // 0: none
  uint32_t NumeroContrat = 0; // 0: none
  TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
  uint32_t NumeroGroupeGEP = 0; // 0: none
  QString NomGroupeGEP;
  bool EstExtrait = false;
  bool Visible = false;
  bool MAJAutoDepuisZRT = false;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeGroupe,
    (Ident)(OrigineCreation)(NomZRT)(NomKOLVANE)(CreeDansZRT)(Effectif)(CreeParRepartition)(NumeroNiveau)(NumeroContrat)(GenreNotation)(NumeroGroupeGEP)(NomGroupeGEP)(EstExtrait)(Visible)(MAJAutoDepuisZRT))
KOL_TABLE_BRI_EXTERNE(TypeGroupe)

class TXiGroupe_Base : public TXiBri<TypeGroupe> {
  KOL_CLASSE(TXiGroupe_Base, TXiClientServeur_)
  TXiGroupe_Base(TParametresNotation* ANotation, TXiNiveau* ANiveaux, TXiGroupeGEP* AGroupesGEP, TXiContrat* AContrats);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeGroupe>* TriNomZRT;
  TIndexComparaison<TypeGroupe>* TriNomKOLVANE;
  // TriOrigine (the reserved group only) is declared here, in its place.
  // Not extracted first, then by name.
  TIndexComparaison<TypeGroupe>* TriExtraitNomZRT;
  // Visible groups first, then the extracted ones, then by name.
  TIndexComparaison<TypeGroupe>* TriVisibleExtraitNomKOLVANE;
  TIndexComparaison<TypeGroupe>* TriGroupeGEP;
  TIndexComparaison<TypeGroupe>* TriContrat;
  TIndexComparaison<TypeGroupe>* TriNiveau;

protected:
  TParametresNotation* FNotation;
  TXiNiveau* FNiveaux;
  TXiGroupeGEP* FGroupesGEP;
  TXiContrat* FContrats;
};

class TXiGroupe : public TXiGroupe_Base {
  KOL_CLASSE(TXiGroupe, TXiGroupe_Base)
  using TXiGroupe_Base::TXiGroupe_Base;

  // The longest name that NomKOLVANEUnique builds.
  static constexpr qsizetype cLongueurNomKOLVANE = 16;

  // Visible, the reserved empty contract and the default marking scheme.
  void InitialiserEnregistrementType(TypeGroupe& AEnregistrement) override;

  // The reserved empty group, remembered by the initial articles; 0 when not set.
  uint32_t GroupeVide() const { return ArticleReserve(); }
  void FixerGroupeVide(uint32_t ANumero) { RetenirArticle(ANumero); }

  // ---- lookups; 0 when nothing matches ----
  uint32_t NumeroParNomZRT(const QString& ANom);
  uint32_t NumeroParNomKOLVANE(const QString& ANom);
  // Only OCGr_Vide gives a group: the reserved one.
  uint32_t GroupeParOrigine(TypeOrigineCreationGroupe AOrigine) const { return ArticleDOrigine(AOrigine); }

  // ---- lists in index order, without the reserved group ----
  std::vector<uint32_t> GroupesDuContrat(uint32_t AContrat);
  std::vector<uint32_t> GroupesDuGroupeGEP(uint32_t AGroupeGEP);
  std::vector<uint32_t> GroupesDuNiveau(uint32_t ANiveau);
  // Visible, extracted and named, by name.
  std::vector<uint32_t> GroupesVisiblesExtraits();

  // ---- fields of a group; False for a number that is not live ----
  bool GroupeEstVisible(uint32_t AGroupe) const;
  bool GroupeEstExtrait(uint32_t AGroupe) const;
  bool MAJAutoDepuisZRTDeGroupe(uint32_t AGroupe) const;
  bool ExisteGroupeMAJAutoDepuisZRT() const;
  int32_t NombreGroupes() const;

  // OCGr_Vide for an empty name (older layouts name the reserved group so).
  static TypeOrigineCreationGroupe OrigineCreationDepuisNom(const QString& ANom);

  // ---- free names; AGroupe (0: none) may keep its own ----
  // "_" put in front until no other group has it.
  QString NomZRTUnique(const QString& ANom, uint32_t AGroupe);
  // At most 16 characters: the name slid right behind "_" then "-", then with a suffix "1" to "9" in front.
  QString NomKOLVANEUnique(const QString& ANom, uint32_t AGroupe);

  // ---- modifiers ----
  // False when the group cannot be read or the change is refused.
  bool ModifierVisibilite(uint32_t AGroupe, bool AVisible);
  // Stops at the first failure.
  bool ModifierVisibiliteListe(const std::vector<uint32_t>& AGroupes, bool AVisible);
  void MarquerTousExtraits(bool AValeur);

private:
  std::vector<uint32_t> ParChamp(TIndexComparaison<TypeGroupe>* AIndex, uint32_t TypeGroupe::*AChamp, uint32_t AValeur);
  std::vector<uint32_t> SansGroupeVide(std::vector<uint32_t> ANumeros) const;
  bool NomKOLVANEPrisParAutre(const QString& ANom, uint32_t AGroupe);
};

// The reserved empty group: the group of that origin, else one with an empty name, else a new one; given that
// origin and both names empty. Only looked up in a base read from the server.
class TGestionnaireArticlesInitiauxGroupe : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxGroupe, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxGroupe(TXiGroupe* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiGroupe* FTable;
};

} // namespace kol
