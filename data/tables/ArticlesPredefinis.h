#pragma once
// How the tables' initial-articles managers make sure of a predefined article: found by its origin,
// else by the label of its model (which may then take the origin), else made from the model unless the pass only
// looks. A creation the table refuses leaves the article missing: the base still loads.
#include "core/object/Exception.h"
#include "data/tables/TableBri.h"

namespace kol::articlespredefinis {

enum class TypeArticleTrouveParLibelle : uint8_t { GardeSonOrigine, PrendLOrigine };

template <class TTable, class T, class E>
uint32_t AssurerArticlePredefini(TTable& ATable, E AOrigine, TIndexComparaison<T>* ATriLibelle, T AModele,
                                 bool ASansCreation, TypeArticleTrouveParLibelle ATrouve)
{
  if (const uint32_t n = ATable.ArticleDOrigine(AOrigine)) return n;
  uint32_t numero = ATriLibelle->Chercher(AModele, 1);
  if (numero != 0) {
    if (ATrouve == TypeArticleTrouveParLibelle::PrendLOrigine && !ASansCreation) {
      T r;
      ATable.LireArticle(numero, r);
      r.OrigineCreation = AOrigine;
      // written in the table itself: what the article now is, whatever the permissions say
      ATable.Modifier(numero, r);
    }
    return numero;
  }
  if (ASansCreation) return 0;
  try {
    return ATable.CreerArticle(AModele);
  } catch (const Exception&) {
    return 0;
  }
}

} // namespace kol::articlespredefinis
