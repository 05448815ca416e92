#pragma once
// What every table of the school base has beyond the client-server table of its record: built-in articles (a
// one-byte origin field, 0 for an article made by a user, and their filtered index TriOrigine, one article per
// origin), remembered articles (the reserved one that stands for "none", and further ones by slot), both kept from
// changes by ArticleModifiable and ArticleSupprimable. A table unit then reads like its description:
//
//   struct TypeX { uint32_t Ident = 0; QString Libelle; uint32_t NumeroY = 0; };
//   KOL_DECRIRE_ENREGISTREMENT(TypeX, (Ident)(Libelle)(NumeroY))
//
//   class TXiX_Base : public TXiBri<TypeX> {
//     KOL_CLASSE(TXiX_Base, TXiClientServeur_)
//     explicit TXiX_Base(TXiY* AY) : FY(AY) { TriLibelle = DeclarerIndex(true, {"Libelle"}); }
//     void DeclarerReferencements() override { DeclarerReference("NumeroY", FY, true); }
//     TIndexComparaison<TypeX>* TriLibelle;
//     TXiY* FY;
//   };
//   class TXiX : public TXiX_Base { ... the table's own operations ... };
//   KOL_TABLE_BRI_EXTERNE(TypeX)          // in the header; KOL_TABLE_BRI_INSTANCIEE(TypeX) in the unit's .cpp
//
// A table whose ident index is not unique passes the mode to TXiBri's constructor.
#include "core/xi/XiClientServeur.h"
#include <QString>
#include <memory>
#include <vector>

namespace kol {

namespace tablebri {
// A table's snapshot with its remembered articles; the engine's part read back by PartieEngine.
std::unique_ptr<TEtatXi> EtatAvecArticlesRetenus(std::unique_ptr<TEtatXi> AEtatEngine,
                                                 const std::vector<uint32_t>& AArticlesRetenus);
const TEtatXi& PartieEngine(const TEtatXi& AEtat, std::vector<uint32_t>& AArticlesRetenus);
// The offset of a one-byte field (origin of creation); raises EExceptionErreurCreationIndex otherwise.
std::ptrdiff_t DecalageChampOctet(const TInfosChamps& AInfos, const QString& ANomChamp);
} // namespace tablebri

template <EnregistrementDecrit T>
class TXiBri : public TXiClientServeur<T> {
public:
  explicit TXiBri(TypeModeIndexation AModeIndexIdent = TypeModeIndexation::modeUnique)
      : TXiClientServeur<T>(AModeIndexIdent)
  {}

  // ---- built-in articles ----
  // Declares TriOrigine over the origin field: only the built-in articles, a second one of an origin refused.
  void DeclarerOrigineCreation(const QString& AChamp = QStringLiteral("OrigineCreation"))
  {
    FDecalageOrigine = tablebri::DecalageChampOctet(this->GetInfosChamps(), AChamp);
    TriOrigine = this->DeclarerIndexFiltre({AChamp}, AChamp, true);
  }
  // The same where a filter of the table's own gives each origin its mode (some origins not indexed, or several
  // articles of one origin allowed).
  void DeclarerOrigineCreation(TFiltreIndex AFiltre, const QString& AChamp = QStringLiteral("OrigineCreation"))
  {
    FDecalageOrigine = tablebri::DecalageChampOctet(this->GetInfosChamps(), AChamp);
    TriOrigine = this->DeclarerIndexFiltre({AChamp}, AFiltre, nullptr);
  }
  // The built-in article of that origin, 0 when none (or for the user's origin, 0).
  template <EnumerationDecrite E>
  uint32_t ArticleDOrigine(E AOrigine) const
  {
    if (!TriOrigine || uint8_t(AOrigine) == 0) return 0;
    T clef{};
    *(reinterpret_cast<uint8_t*>(&clef) + FDecalageOrigine) = uint8_t(AOrigine);
    return TriOrigine->Chercher(clef, 1);
  }
  bool EstArticleIntegre(uint32_t ANumero) const
  {
    const void* e = TriOrigine ? this->EnregistrementDe(ANumero) : nullptr;
    return e && *(static_cast<const uint8_t*>(e) + FDecalageOrigine) != 0;
  }

  // ---- the remembered articles: the reserved one in slot 0, others in further slots ----
  uint32_t ArticleReserve() const { return ArticleRetenu(0); }
  // Follows the transactions: a rollback gives the previous one back.
  void RetenirArticle(uint32_t ANumero) { RetenirArticle(0, ANumero); }
  uint32_t ArticleRetenu(size_t AEmplacement) const
  {
    return AEmplacement < FArticlesRetenus.size() ? FArticlesRetenus[AEmplacement] : 0;
  }
  void RetenirArticle(size_t AEmplacement, uint32_t ANumero)
  {
    this->OuvrirTransactionSiDemandee();
    if (AEmplacement >= FArticlesRetenus.size()) FArticlesRetenus.resize(AEmplacement + 1, 0);
    FArticlesRetenus[AEmplacement] = ANumero;
  }
  bool EstArticleRetenu(uint32_t ANumero) const
  {
    if (ANumero == 0) return false;
    for (uint32_t n : FArticlesRetenus)
      if (n == ANumero) return true;
    return false;
  }

  bool ArticleModifiable(uint32_t ANumero) override { return !EstProtege(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstProtege(ANumero); }
  void Vider() override
  {
    TXiClientServeur<T>::Vider();
    FArticlesRetenus.clear();
  }
  std::unique_ptr<TEtatXi> CreerEtat() const override
  {
    return tablebri::EtatAvecArticlesRetenus(TXiClientServeur<T>::CreerEtat(), FArticlesRetenus);
  }
  void CopierEtat(const TEtatXi& ASource) override
  {
    TXiClientServeur<T>::CopierEtat(tablebri::PartieEngine(ASource, FArticlesRetenus));
  }

  TIndexComparaison<T>* TriOrigine = nullptr;

protected:
  bool EstProtege(uint32_t ANumero) const { return EstArticleRetenu(ANumero) || EstArticleIntegre(ANumero); }

private:
  std::ptrdiff_t FDecalageOrigine = 0;
  std::vector<uint32_t> FArticlesRetenus;
};

// The generic code of a table's record, compiled once in the table's own unit.
#define KOL_TABLE_BRI_EXTERNE(T)                                                                                       \
  extern template class ::kol::TXiC<T, ::kol::TXiClientServeur_>;                                                      \
  extern template class ::kol::TXiClientServeur<T>;                                                                    \
  extern template class ::kol::TXiBri<T>;
#define KOL_TABLE_BRI_INSTANCIEE(T)                                                                                    \
  template class ::kol::TXiC<T, ::kol::TXiClientServeur_>;                                                             \
  template class ::kol::TXiClientServeur<T>;                                                                           \
  template class ::kol::TXiBri<T>;

} // namespace kol
