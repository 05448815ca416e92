#pragma once
// How the tables' initial-articles managers make sure of a predefined article: found by its origin,
// else by the label of its model (which may then take the origin), else made from the model unless the pass only
// looks. A creation the table refuses leaves the article missing: the base still loads.
#include "core/object/Exception.h"
#include "data/tables/TableBri.h"

namespace kol::articlespredefinis {

enum class TypeArticleTrouveParLibelle : uint8_t { GardeSonOrigine, PrendLOrigine };

namespace detail {

// ANumeroDOrigine: the article the origin's index gave, 0 when none.
template <class TTable, class T>
uint32_t Assurer(TTable& ATable, uint32_t ANumeroDOrigine, TIndexComparaison<T>* ATriLibelle, int32_t ANiveauLibelle,
                 T AModele, bool ASansCreation, TypeArticleTrouveParLibelle ATrouve)
{
  if (ANumeroDOrigine != 0) return ANumeroDOrigine;
  const uint32_t numero = ATriLibelle->Chercher(AModele, ANiveauLibelle);
  if (numero != 0) {
    if (ATrouve == TypeArticleTrouveParLibelle::PrendLOrigine && !ASansCreation) {
      T r;
      ATable.LireArticle(numero, r);
      r.OrigineCreation = AModele.OrigineCreation;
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

} // namespace detail

// The model carries the origin AOrigine; the table's origin index (TriOrigine) finds it, the label index on its
// first field.
template <class TTable, class T, class E>
uint32_t AssurerArticlePredefini(TTable& ATable, E AOrigine, TIndexComparaison<T>* ATriLibelle, T AModele,
                                 bool ASansCreation, TypeArticleTrouveParLibelle ATrouve)
{
  AModele.OrigineCreation = AOrigine;
  return detail::Assurer(ATable, ATable.ArticleDOrigine(AOrigine), ATriLibelle, 1, AModele, ASansCreation, ATrouve);
}

// The same where a built-in article is known by more than its origin (one per origin and direction, say): both
// indexes are searched on every key field they have, read from the model.
template <class TTable, class T>
uint32_t AssurerArticlePredefiniParCle(TTable& ATable, TIndexComparaison<T>* ATriOrigine,
                                       TIndexComparaison<T>* ATriLibelle, const T& AModele, bool ASansCreation,
                                       TypeArticleTrouveParLibelle ATrouve)
{
  return detail::Assurer(ATable, ATriOrigine->Chercher(AModele, 0), ATriLibelle, 0, AModele, ASansCreation, ATrouve);
}

} // namespace kol::articlespredefinis
