#pragma once
// What the tables of the users base share: their synchronisation with the same table of another users base (a base
// read from a stream replacing the one in memory) and the snapshot of a table's own state beside the engine's.
// Synchronisation uses the raw operations: no reference check, the idents of the source kept, and an article that
// an index refuses is left out without error.
#include "core/xi/XiClientServeur.h"
#include <QString>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace kol::uti {

// The number that the target table gives to the ident that the source table gives to the number; 0 when either
// side has none.
inline uint32_t TraduireReference(const TXiClientServeur_* ACible, const TXiClientServeur_* ASource, uint32_t ANumero)
{
  if (ANumero == 0 || !ACible || !ASource) return 0;
  const uint32_t ident = ASource->IdentParNumero(ANumero);
  return ident == 0 ? 0 : ACible->NumeroParIdent(ident);
}

template <EnregistrementDecrit T>
void MarquerNonSynchronises(TXiClientServeur<T>& ATable)
{
  for (uint32_t n : ATable.ListeNumeros()) {
    T r;
    ATable.LireArticleExistant(n, r);
    r.Synchronise = false;
    ATable.Modifier(n, r);
  }
}

// A reference that the source fills and that must not stay empty: False when this base has no counterpart yet.
inline bool TraduireReferenceRequise(const TXiClientServeur_* ACible, const TXiClientServeur_* ASource,
                                     uint32_t& ANumero)
{
  ANumero = TraduireReference(ACible, ASource, ANumero);
  return ANumero != 0;
}

// ATraduire(record) turns the source's reference fields into this base's numbers; False leaves the article out of
// this pass. An article that an index refuses may only wait for another one to move or go: the refused ones are tried
// again while a pass takes at least one of them. When none moves (two users swapping logins), AGarer, given a
// record, makes its unique keys ones that no real article holds: the refused articles held here step aside that way
// and are tried again; one still refused gets its former record back. One refused for good that this table holds
// keeps its former record but counts as synchronised: it is still in the source, and deleting it would lose a user to
// make room for another.
template <EnregistrementDecrit T, class F, class G>
void SynchroniserDepuis(TXiClientServeur<T>& ATable, const TXiClientServeur<T>& ASource, F&& ATraduire, G&& AGarer)
{
  const auto synchroniser = [&](uint32_t ANumeroSource) {
    T r;
    ASource.LireArticleExistant(ANumeroSource, r);
    if (!ATraduire(r)) return false;
    if (const uint32_t ici = r.Ident == 0 ? 0 : ATable.NumeroParIdent(r.Ident)) return ATable.Modifier(ici, r);
    if (ATable.Creer(r) == 0) return false;
    // idents given later by this table must not meet the ones taken over
    if (r.Ident > ATable.CompteurIdent()) ATable.FixerCompteurIdent(r.Ident);
    return true;
  };
  const auto ici = [&](uint32_t ANumeroSource) {
    const uint32_t ident = ASource.IdentParNumero(ANumeroSource);
    return ident == 0 ? 0 : ATable.NumeroParIdent(ident);
  };
  const auto tenter = [&](std::vector<uint32_t> AFaire) {
    while (!AFaire.empty()) {
      std::vector<uint32_t> refuses;
      for (uint32_t n : AFaire)
        if (!synchroniser(n)) refuses.push_back(n);
      const bool progres = refuses.size() < AFaire.size();
      AFaire = std::move(refuses);
      if (!progres) break;
    }
    return AFaire;
  };
  std::vector<uint32_t> aFaire = tenter(ASource.ListeNumeros());
  if constexpr (!std::is_same_v<std::decay_t<G>, std::nullptr_t>) {
    std::vector<std::pair<uint32_t, T>> gares;
    for (uint32_t n : aFaire) {
      const uint32_t local = ici(n);
      if (local == 0) continue;
      T ancien;
      ATable.LireArticleExistant(local, ancien);
      T gare = ancien;
      AGarer(gare);
      if (ATable.Modifier(local, gare)) gares.emplace_back(local, std::move(ancien));
    }
    if (!gares.empty()) {
      aFaire = tenter(std::move(aFaire));
      for (const auto& [local, ancien] : gares)
        for (uint32_t n : aFaire)
          if (ici(n) == local) ATable.Modifier(local, ancien);
    }
  }
  for (uint32_t n : aFaire) {
    const uint32_t local = ici(n);
    if (local == 0) continue;
    T garde;
    ATable.LireArticleExistant(local, garde);
    garde.Synchronise = true;
    ATable.Modifier(local, garde);
  }
}

template <EnregistrementDecrit T, class F>
void SynchroniserDepuis(TXiClientServeur<T>& ATable, const TXiClientServeur<T>& ASource, F&& ATraduire)
{
  SynchroniserDepuis(ATable, ASource, std::forward<F>(ATraduire), nullptr);
}

// A text that no real name or login holds, to step aside under: a private-use character and the article's ident.
inline QString TexteDeCote(uint32_t AIdent)
{
  return QString(QChar(0xE000)) + QString::number(AIdent);
}

template <EnregistrementDecrit T>
void SynchroniserDepuis(TXiClientServeur<T>& ATable, const TXiClientServeur<T>& ASource)
{
  SynchroniserDepuis(ATable, ASource, [](T&) { return true; });
}

template <EnregistrementDecrit T>
void SupprimerNonSynchronises(TXiClientServeur<T>& ATable)
{
  for (uint32_t n : ATable.ListeNumeros())
    if (!ATable.EnregistrementType(n)->Synchronise) ATable.Supprimer(n);
}

// A table's snapshot: the engine's, with the table's own state X beside it.
template <class X>
class TEtatXiEtendu : public TEtatXi {
public:
  std::unique_ptr<TEtatXi> FEngine;
  X FPropre;
};

template <class X>
std::unique_ptr<TEtatXi> EtatEtendu(std::unique_ptr<TEtatXi> AEtatEngine, X APropre)
{
  auto e = std::make_unique<TEtatXiEtendu<X>>();
  // the transactions read the common fields of the snapshot itself
  static_cast<TEtatXi&>(*e) = *AEtatEngine;
  e->FEngine = std::move(AEtatEngine);
  e->FPropre = std::move(APropre);
  return e;
}

// The engine's part of the snapshot; APropre is the table's own state, none when the snapshot has none.
template <class X>
const TEtatXi& PartieEngine(const TEtatXi& AEtat, const X*& APropre)
{
  const auto* e = dynamic_cast<const TEtatXiEtendu<X>*>(&AEtat);
  APropre = nullptr;
  if (!e) return AEtat;
  APropre = &e->FPropre;
  static_cast<TEtatXi&>(*e->FEngine) = AEtat;
  return *e->FEngine;
}

} // namespace kol::uti
