#pragma once
// The sectors of activity of the specialities; five examples are made on a new base and stay the users' to change.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"

namespace kol {

KOL_ENUMERATION(
    TypeOrigineCreationSecteurDActivite, uint8_t,
    (OCSDA_Utilisateur)(OCSDA_Expl_EnsAgricole)(OCSDA_Expl_EnsGeneral)(OCSDA_Expl_EnsTechHotelier)(OCSDA_Expl_EnsTechIndustriel)(OCSDA_Expl_EnsTechTertiaire))

struct TypeSecteurDActivite {
  uint32_t Ident = 0;
  TypeOrigineCreationSecteurDActivite OrigineCreation = TypeOrigineCreationSecteurDActivite::OCSDA_Utilisateur;
  QString Libelle;
  uint32_t Ordre = 0;
};
KOL_DECRIRE_ENREGISTREMENT(TypeSecteurDActivite, (Ident)(OrigineCreation)(Libelle)(Ordre))
KOL_TABLE_BRI_EXTERNE(TypeSecteurDActivite)

class TXiSecteurDActivite_Base : public TXiBri<TypeSecteurDActivite> {
  KOL_CLASSE(TXiSecteurDActivite_Base, TXiClientServeur_)
  TXiSecteurDActivite_Base();
  // Which sectors the origin index holds: the examples, each once.
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeSecteurDActivite& AEnregistrement) const = 0;
  TIndexComparaison<TypeSecteurDActivite>* TriLibelle;
  TIndexComparaison<TypeSecteurDActivite>* TriOrdreLibelle;
  // TriOrigine, the origin index, is the common layer's.
};

class TXiSecteurDActivite : public TXiSecteurDActivite_Base {
  KOL_CLASSE(TXiSecteurDActivite, TXiSecteurDActivite_Base)
  using TXiSecteurDActivite_Base::TXiSecteurDActivite_Base;

  TypeModeIndexation FiltreOrigineCreation(const TypeSecteurDActivite& AEnregistrement) const override;
  // The examples are the users' to change, as any sector.
  bool ArticleModifiable(uint32_t) override { return true; }
  bool ArticleSupprimable(uint32_t) override { return true; }

  // 0 for the user's origin, and when no sector has that origin.
  uint32_t NumeroParOrigine(TypeOrigineCreationSecteurDActivite AOrigine) const;
  // An example label (trimmed, ignoring case) gives its origin; any other, the user's. Older files name the
  // examples only by their labels.
  static TypeOrigineCreationSecteurDActivite OrigineDuLibelle(const QString& ALibelle);
  // The label of an example; empty for the user's origin.
  static QString LibelleDOrigine(TypeOrigineCreationSecteurDActivite AOrigine);
};

// The five example sectors, made when a new base's table is empty; never on a base read from the server.
class TGestionnaireArticlesInitiauxSecteurDActivite : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxSecteurDActivite, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxSecteurDActivite(TXiSecteurDActivite* ATable) : FTable(ATable) {}
  void CreerArticlesSiTableVide(int32_t ANombreArticles) override;

private:
  TXiSecteurDActivite* FTable;
};

} // namespace kol
