#pragma once
// Current-article managers: each table of this kind holds a current article and a window, a copy of its record that
// callers read and edit in place before writing it back, plus a small stack of saved positions. The outcome of the
// last access through any manager of the thread is kept in a thread-local status.
#include "core/xi/Xi.h"
#include <memory>
#include <vector>

namespace kol {

class TXiCourant;
class TIndexXi;
class TIndexComparaison_;

class TGestionCourant_ : public TObject {
  KOL_CLASSE(TGestionCourant_, TObject)
  TGestionCourant_(TXiCourant* ATable, void* AFenetre) : FXi(ATable), FPointeurFenetre(AFenetre) {}

  // 0 no article, 1 article reached (same key), 2 reached through an index with another key; or a table status.
  static int32_t StatutDernierAcces();
  static void FixerStatutDernierAcces(int32_t AStatut);

  bool Acceder(uint32_t ANumeroArticle);
  bool AccederParRang(TIndexXi* AIndex, uint32_t ARang);
  bool AccederAuPremier(TIndexXi* AIndex) { return AccederParRang(AIndex, 1); }
  bool AccederAuDernier(TIndexXi* AIndex);
  bool Avancer(TIndexXi* AIndex);
  bool Reculer(TIndexXi* AIndex);
  // Searches the window's key; returns the rank reached.
  uint32_t Chercher(TIndexComparaison_* AIndex);
  uint32_t CreerEtAcceder();
  void Sauver();
  bool Restaurer();
  bool AnnulerModifications();
  bool NonModifie() const;

  uint32_t NumeroArticleCourant() const { return FNumeroArticleCourant; }
  TIndexXi* IndexCourant() const { return FIndexCourant; }
  void* Fenetre() const { return FPointeurFenetre; }
  uint32_t HauteurPile() const { return FCountPile; }
  size_t CapacitePile() const { return FItemsPile.size(); }

  // For the table: forget the index; copy a record into the window; reset the window with no current article.
  void OublierIndex() { FIndexCourant = nullptr; }
  void CopierDansFenetre(const void* AEnregistrement);
  void Reinitialiser();

protected:
  // AArticle: the live article of ANumero when the caller has it, else read from the slots.
  bool Positionner(uint32_t ANumero, const TArticleXi_* AArticle = nullptr);

  std::vector<uint32_t> FItemsPile;
  uint32_t FCountPile = 0;
  TXiCourant* FXi;
  TIndexXi* FIndexCourant = nullptr;
  uint32_t FNumeroArticleCourant = 0;
  void* FPointeurFenetre;
};

// A table that owns a current-article manager (none here; the typed tables make theirs).
class TXiCourant : public TXi {
  KOL_CLASSE(TXiCourant, TXi)
  explicit TXiCourant(const TypeDescriptionArticle& ADescription) : TXi(ADescription) {}
  ~TXiCourant() override;

  virtual std::unique_ptr<TGestionCourant_> CreerGestionCourant() { return nullptr; }
  TGestionCourant_* GestionCourant() const { return FGestionCourant.get(); }

  uint32_t Creer(const void* AEnregistrement) override;
  bool Modifier(uint32_t ANumero, const void* AEnregistrement) override;
  bool Supprimer(uint32_t ANumero) override;
  void Rollback() override;
  void Vider() override;

protected:
  // Called by the most derived constructor, once CreerGestionCourant answers for the final class.
  void InstallerGestionCourant() { FGestionCourant = CreerGestionCourant(); }
  void StatutVersAcces();

  std::unique_ptr<TGestionCourant_> FGestionCourant;
};

} // namespace kol
