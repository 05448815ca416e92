#pragma once
// The mentions a class council may award; four examples (congratulations, encouragements, the two warnings) are
// made on a new base and stay the users' to change.
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"

namespace kol {

KOL_ENUMERATION(
    TypeOrigineCreationMention, uint8_t,
    (OCMent_Utilisateur)(OCMent_Expl_Felicitations)(OCMent_Expl_Encouragements)(OCMent_Expl_AvertissementDeTravail)(OCMent_Expl_AvertissementDeConduite))

struct TypeMention {
  uint32_t Ident = 0;
  QString Libelle;
  TypeOrigineCreationMention OrigineCreation = TypeOrigineCreationMention::OCMent_Utilisateur;
};
KOL_DECRIRE_ENREGISTREMENT(TypeMention, (Ident)(Libelle)(OrigineCreation))
KOL_TABLE_BRI_EXTERNE(TypeMention)

class TXiMention_Base : public TXiBri<TypeMention> {
  KOL_CLASSE(TXiMention_Base, TXiClientServeur_)
  TXiMention_Base();
  // Which articles the origin index holds: the examples, each once.
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeMention& AEnregistrement) const = 0;
  TIndexComparaison<TypeMention>* TriLibelle;
  // TriOrigine, the origin index, is the common layer's.
};

class TXiMention : public TXiMention_Base {
  KOL_CLASSE(TXiMention, TXiMention_Base)
  using TXiMention_Base::TXiMention_Base;

  TypeModeIndexation FiltreOrigineCreation(const TypeMention& AEnregistrement) const override;
  // The examples are the users' to change: any live mention may be changed or deleted.
  bool ArticleModifiable(uint32_t ANumero) override { return EstMention(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return EstMention(ANumero); }

  // Empty when ANumero is not live.
  QString LibelleMention(uint32_t ANumero) const;
  // The example label equal to ALibelle ignoring case (not trimmed) gives its origin; any other, the user's. Older
  // files name the examples only by their labels.
  static TypeOrigineCreationMention OrigineDuLibelle(const QString& ALibelle);
  // The label of an example; empty for the user's origin.
  static QString LibelleDOrigine(TypeOrigineCreationMention AOrigine);

private:
  bool EstMention(uint32_t ANumero) const;
};

// The four example mentions, made when a new base's table is empty; never on a base read from the server.
class TGestionnaireArticlesInitiauxMention : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxMention, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxMention(TXiMention* ATable) : FTable(ATable) {}
  void CreerArticlesSiTableVide(int32_t ANombreArticles) override;

private:
  TXiMention* FTable;
};

} // namespace kol
