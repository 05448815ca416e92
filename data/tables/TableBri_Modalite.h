#pragma once
// The modalities of a course (each may stand for a ministry modality). The empty one and the predefined "CG" are
// remembered and kept from changes.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiModaliteGEP;

KOL_RS_DECLARER(TableBri_Modalite_RS_CodeCG);

KOL_ENUMERATION(TypeOrigineCreationModalite, uint8_t, (OCMod_Utilisateur)(OCMod_Vide)(OCMod_Pre_CG))

struct TypeModalite {
  uint32_t Ident = 0;
  TypeOrigineCreationModalite OrigineCreation = TypeOrigineCreationModalite::OCMod_Utilisateur;
  uint32_t NumeroModaliteGEP = 0; // 0: none
  QString Code;                   // unique
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeModalite, (Ident)(OrigineCreation)(NumeroModaliteGEP)(Code)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeModalite)

class TXiModalite_Base : public TXiBri<TypeModalite> {
  KOL_CLASSE(TXiModalite_Base, TXiClientServeur_)
  explicit TXiModalite_Base(TXiModaliteGEP* AModalitesGEP);
  void DeclarerReferencements() override;
  // How TriOrigine holds an article of that origin.
  virtual TypeModeIndexation ModeIndexOrigine(TypeOrigineCreationModalite AOrigine) const = 0;
  TIndexComparaison<TypeModalite>* TriCode;
  TIndexComparaison<TypeModalite>* TriModaliteGEP;

protected:
  TXiModaliteGEP* FModalitesGEP;
};

class TXiModalite : public TXiModalite_Base {
  KOL_CLASSE(TXiModalite, TXiModalite_Base)
  using TXiModalite_Base::TXiModalite_Base;

  // At once for the empty and the "CG" origins, not at all for the user's.
  TypeModeIndexation ModeIndexOrigine(TypeOrigineCreationModalite AOrigine) const override;
  // Only the two remembered modalities are kept from changes.
  bool ArticleModifiable(uint32_t ANumero) override { return !EstArticleRetenu(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstArticleRetenu(ANumero); }

  // The modality of that code (0 when none), its record copied into ARecord when found.
  uint32_t ModaliteDeCode(const QString& ACode, TypeModalite& AEnregistrement);
  // The first of that origin in TriOrigine; 0 for an origin TriOrigine does not hold.
  uint32_t ModaliteDOrigine(TypeOrigineCreationModalite AOrigine) const;
  void ModalitesDeLaModaliteGEP(uint32_t AModaliteGEP, std::vector<uint32_t>& ANumeros);

  uint32_t ModaliteVide() const { return ArticleReserve(); }
  void FixerModaliteVide(uint32_t ANumero) { RetenirArticle(ANumero); }
  uint32_t ModaliteCG() const { return ArticleRetenu(cEmplacementCG); }
  void FixerModaliteCG(uint32_t ANumero) { RetenirArticle(cEmplacementCG, ANumero); }

private:
  static constexpr size_t cEmplacementCG = 1;
};

// Finds, or on a new base makes, the empty modality and the "CG" one, and remembers them.
class TGestionnaireArticlesInitiauxModalite : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxModalite, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxModalite(TXiModalite* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  uint32_t Assurer(TypeOrigineCreationModalite AOrigine, const QString& ACode, bool ASansCreation);
  TXiModalite* FTable;
};

} // namespace kol
