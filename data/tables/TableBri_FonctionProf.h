#pragma once
// The teachers' functions (teaching, management, supervision ...); the built-in ones the program made are kept from
// changes.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_OrigineCreationFonctionProf.h"
#include <memory>

namespace kol {

class TEnsembleNumerosArticles;

struct TypeFonctionProf {
  uint32_t Ident = 0;
  TypeOrigineCreationFonctionProf OrigineCreation = TypeOrigineCreationFonctionProf::OCFP_Utilisateur;
  QString Libelle;
  friend bool operator==(const TypeFonctionProf&, const TypeFonctionProf&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeFonctionProf, (Ident)(OrigineCreation)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeFonctionProf)

class TXiFonctionProf_Base : public TXiBri<TypeFonctionProf> {
  KOL_CLASSE(TXiFonctionProf_Base, TXiClientServeur_)
  TXiFonctionProf_Base();
  TIndexComparaison<TypeFonctionProf>* TriLibelle;
};

class TXiFonctionProf : public TXiFonctionProf_Base {
  KOL_CLASSE(TXiFonctionProf, TXiFonctionProf_Base)
  TXiFonctionProf();
  ~TXiFonctionProf() override;

  // Only the protected functions are kept from changes, whatever their origin.
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;
  // Follows the table's transactions and forgets a deleted function.
  void ProtegerFonction(uint32_t ANumero);
  bool EstFonctionProtegee(uint32_t ANumero) const;

private:
  std::unique_ptr<TEnsembleNumerosArticles> FFonctionsProtegees;
};

// Protects the built-in functions the table holds.
class TGestionnaireArticlesInitiauxFonctionProf : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxFonctionProf, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxFonctionProf(TXiFonctionProf* ATable) : FTable(ATable) {}
  void GererArticlesStandards(bool ARechercheSeule) override;

private:
  TXiFonctionProf* FTable;
};

} // namespace kol
