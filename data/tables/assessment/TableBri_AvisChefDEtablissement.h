#pragma once
// The opinions the head of the school gives for the national exam: the five every base has, kept from changes once
// the base is loaded, and those a school adds.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_OrigineCreationAvisChefDEtablissement.h"
#include <set>

namespace kol {

struct TypeAvisChefDEtablissement {
  uint32_t Ident = 0;
  TypeOrigineCreationAvisChefDEtablissement OrigineCreation =
      TypeOrigineCreationAvisChefDEtablissement::OCACDE_NonRempli;
  QString Libelle;
  int32_t Ordre = 0; // display order, may repeat
  bool Actif = false;
};
KOL_DECRIRE_ENREGISTREMENT(TypeAvisChefDEtablissement, (Ident)(OrigineCreation)(Libelle)(Ordre)(Actif))
KOL_TABLE_BRI_EXTERNE(TypeAvisChefDEtablissement)

class TXiAvisChefDEtablissement_Base : public TXiBri<TypeAvisChefDEtablissement> {
  KOL_CLASSE(TXiAvisChefDEtablissement_Base, TXiClientServeur_)
  TXiAvisChefDEtablissement_Base();
  virtual bool FiltreOrigineCreation(const TypeAvisChefDEtablissement& AEnregistrement) const = 0;
  TIndexComparaison<TypeAvisChefDEtablissement>* TriLibelle;
  TIndexComparaison<TypeAvisChefDEtablissement>* TriOrdre;
};

class TXiAvisChefDEtablissement : public TXiAvisChefDEtablissement_Base {
  KOL_CLASSE(TXiAvisChefDEtablissement, TXiAvisChefDEtablissement_Base)
  bool FiltreOrigineCreation(const TypeAvisChefDEtablissement& AEnregistrement) const override
  {
    return AEnregistrement.OrigineCreation != TypeOrigineCreationAvisChefDEtablissement::OCACDE_NonRempli;
  }
  // 0 when none.
  uint32_t NumeroParLibelle(const QString& ALibelle) const;
  // Only a live opinion; the set lives in memory and is made again on every load.
  void ProtegerArticle(uint32_t ANumero);
  bool ArticleModifiable(uint32_t ANumero) override { return !FProteges.contains(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !FProteges.contains(ANumero); }
  void Vider() override;

private:
  std::set<uint32_t> FProteges;
};

// On every load: each predefined opinion found by its origin, else by its label, else made; then protected.
class TGestionnaireArticlesInitiauxAvisChefDEtablissement : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxAvisChefDEtablissement, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxAvisChefDEtablissement(TXiAvisChefDEtablissement* ATable) : FTable(ATable) {}
  void GererArticlesStandards(bool ARechercheSeule) override;

private:
  TXiAvisChefDEtablissement* FTable;
};

} // namespace kol
