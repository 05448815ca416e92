#pragma once
// The classes planned for next year, each of a level; the class with the empty name stands for "no class" and is
// kept from changes.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiNiveau;

struct TypeClassePrev {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t NumeroNiveau = 0; // 0: none
};
KOL_DECRIRE_ENREGISTREMENT(TypeClassePrev, (Ident)(Nom)(NumeroNiveau))
KOL_TABLE_BRI_EXTERNE(TypeClassePrev)

class TXiClassePrev_Base : public TXiBri<TypeClassePrev> {
  KOL_CLASSE(TXiClassePrev_Base, TXiClientServeur_)
  explicit TXiClassePrev_Base(TXiNiveau* ANiveaux);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeClassePrev>* TriNom;
  TIndexComparaison<TypeClassePrev>* TriNiveau;

protected:
  TXiNiveau* FNiveaux;
};

class TXiClassePrev : public TXiClassePrev_Base {
  KOL_CLASSE(TXiClassePrev, TXiClassePrev_Base)
  using TXiClassePrev_Base::TXiClassePrev_Base;
  // The class of empty name; 0 until the initial articles are made.
  uint32_t NumeroClassePrevInitiale() const { return ArticleReserve(); }
  void FixerClassePrevInitiale(uint32_t ANumero) { RetenirArticle(ANumero); }

  std::vector<uint32_t> ClassesDuNiveau(uint32_t ANiveau) const;
  // Exact name; 0 when none.
  uint32_t NumeroParNom(const QString& ANom) const;
  // Raises EExceptionArticleInexistant when the number has no article.
  uint32_t NiveauDeLaClasse(uint32_t ANumero) const;
};

// The class of empty name, found, or made on a new base (a refused creation leaves none).
class TGestionnaireArticlesInitiauxClassePrev : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxClassePrev, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxClassePrev(TXiClassePrev* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiClassePrev* FTable;
};

} // namespace kol
