#pragma once
// The school's letter templates: the shared table, its stored Integers read back as the school's enumerations.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/schoollife/TableCP_LettreType.h"
#include "data/values/Type_CategorieMessage.h"
#include "data/values/Type_GenreIndividuMessage.h"
#include "data/values/Type_OrigineCreationLettreType.h"

namespace kol {

class TXiLettreType : public TXiLettreTypeCP {
  KOL_CLASSE(TXiLettreType, TXiLettreTypeCP)
  using TXiLettreTypeCP::TXiLettreTypeCP;
  using TXiLettreTypeCP::NumerosParGenreEtCategorie;

  // ERangeError "Valeur hors limites" for a value outside its type.
  std::vector<uint32_t> NumerosParGenreEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                   TypeCategorieMessage ACategorie);
  // The documents folder of the external files.
  QString RepertoireFichiersExternes();
  // The low byte of the stored Integer; ERangeError when it names no value of the type.
  static TypeCategorieMessage CategorieDeLaLettre(const TypeLettreTypeCP& ALettre);
  static TypeGenreIndividuMessage GenreDestinataireDeLaLettre(const TypeLettreTypeCP& ALettre);
};

// Protects the predefined templates the base holds. It makes none: a template is a document, which the server's
// letter service provides.
class TGestionnaireArticlesInitiauxLettreType : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxLettreType, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxLettreType(TXiLettreType* ATable) : FTable(ATable) {}
  void GererArticlesFixes(bool ASansCreation) override;

private:
  TXiLettreType* FTable;
};

} // namespace kol
