#pragma once
// What every table of the school base has beyond the client-server table of its record: built-in articles (a
// one-byte origin field, 0 for an article made by a user, and their filtered index TriOrigine, one article per
// origin), one remembered article (the reserved one that stands for "none"), both kept from changes by
// ArticleModifiable and ArticleSupprimable. A table unit then reads like its description:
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

namespace kol {

namespace tablebri {
// A table's snapshot with its remembered article; the engine's part read back by PartieEngine.
std::unique_ptr<TEtatXi> EtatAvecArticleReserve(std::unique_ptr<TEtatXi> AEtatEngine, uint32_t AArticleReserve);
const TEtatXi& PartieEngine(const TEtatXi& AEtat, uint32_t& AArticleReserve);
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

  // ---- the remembered (reserved) article ----
  uint32_t ArticleReserve() const { return FArticleReserve; }
  // Follows the transactions: a rollback gives the previous one back.
  void RetenirArticle(uint32_t ANumero)
  {
    this->OuvrirTransactionSiDemandee();
    FArticleReserve = ANumero;
  }

  bool ArticleModifiable(uint32_t ANumero) override { return !EstProtege(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstProtege(ANumero); }
  void Vider() override
  {
    TXiClientServeur<T>::Vider();
    FArticleReserve = 0;
  }
  std::unique_ptr<TEtatXi> CreerEtat() const override
  {
    return tablebri::EtatAvecArticleReserve(TXiClientServeur<T>::CreerEtat(), FArticleReserve);
  }
  void CopierEtat(const TEtatXi& ASource) override
  {
    TXiClientServeur<T>::CopierEtat(tablebri::PartieEngine(ASource, FArticleReserve));
  }

  TIndexComparaison<T>* TriOrigine = nullptr;

protected:
  bool EstProtege(uint32_t ANumero) const
  {
    return (ANumero != 0 && ANumero == FArticleReserve) || EstArticleIntegre(ANumero);
  }

private:
  std::ptrdiff_t FDecalageOrigine = 0;
  uint32_t FArticleReserve = 0;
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
