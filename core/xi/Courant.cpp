#include "core/xi/Courant.h"
#include "core/object/OptionsLibrairies.h"
#include "core/xi/Index.h"

namespace kol {

namespace {
thread_local int32_t StatutAcces = 0;

// A walk in index order meets its records in no memory order, one cache miss after another: each step asks ahead
// for the slot of the article some ranks on, and for the record of a nearer one, whose slot an earlier step asked.
constexpr uint32_t cAvanceEmplacement = 8;
constexpr uint32_t cAvanceEnregistrement = 4;

void Anticiper(const TXi* ATable, TIndexXi* AIndex, uint32_t ARang, int32_t ASens)
{
  // an index whose list gives the articles needs no slot: the record some ranks on is asked for whole (the window
  // copies every field)
  TArticleXi_* article;
  const uint32_t loin = AIndex->NumeroEtArticleDeRang(ARang + uint32_t(ASens * int32_t(cAvanceEmplacement)), article);
  if (article) {
    const char* p = reinterpret_cast<const char*>(article);
    const TypeDescriptionArticle& d = ATable->Description();
    for (const char* fin = p + d.Decalage + d.Taille; p < fin; p += 64) __builtin_prefetch(p);
    return;
  }
  if (loin != 0 && loin <= ATable->NumeroMaximum()) __builtin_prefetch(ATable->AdresseEmplacement(loin));
  const uint32_t proche = AIndex->NumeroDeRang(ARang + uint32_t(ASens * int32_t(cAvanceEnregistrement)));
  if (ATable->NumeroValide(proche)) {
    const auto* r = static_cast<const char*>(ATable->Enregistrement(ATable->ArticleValide(proche)));
    __builtin_prefetch(r);
    __builtin_prefetch(r + 64);
  }
}

} // namespace

int32_t TGestionCourant_::StatutDernierAcces()
{
  return StatutAcces;
}

void TGestionCourant_::FixerStatutDernierAcces(int32_t AStatut)
{
  StatutAcces = AStatut;
}

void TGestionCourant_::CopierDansFenetre(const void* AEnregistrement)
{
  FXi->Description().Copier(AEnregistrement, FPointeurFenetre);
}

void TGestionCourant_::Reinitialiser()
{
  FNumeroArticleCourant = 0;
  FXi->Description().Finaliser(FPointeurFenetre, true);
}

bool TGestionCourant_::Positionner(uint32_t ANumero, const TArticleXi_* AArticle)
{
  FNumeroArticleCourant = ANumero;
  int32_t statut = 0;
  if (AArticle || FXi->NumeroValide(ANumero)) {
    const void* r = FXi->Enregistrement(AArticle ? AArticle : FXi->ArticleValide(ANumero));
    statut = FIndexCourant && FIndexCourant->ComparerEnregistrement(r, FPointeurFenetre) != 0 ? 2 : 1;
    CopierDansFenetre(r);
  } else {
    Reinitialiser();
  }
  FXi->FixerStatut(statut);
  StatutAcces = statut;
  return statut != 0;
}

bool TGestionCourant_::Acceder(uint32_t ANumeroArticle)
{
  FIndexCourant = nullptr;
  return Positionner(ANumeroArticle);
}

bool TGestionCourant_::AccederParRang(TIndexXi* AIndex, uint32_t ARang)
{
  FIndexCourant = AIndex;
  TArticleXi_* article;
  const uint32_t n = AIndex->NumeroEtArticleDeRang(ARang, article);
  return Positionner(n, article);
}

bool TGestionCourant_::AccederAuDernier(TIndexXi* AIndex)
{
  return AccederParRang(AIndex, FXi->NombreArticles());
}

bool TGestionCourant_::Avancer(TIndexXi* AIndex)
{
  const uint32_t rang = FNumeroArticleCourant ? AIndex->RangDeNumero(FNumeroArticleCourant) : 0;
  Anticiper(FXi, AIndex, rang + 1, 1);
  return AccederParRang(AIndex, rang + 1);
}

bool TGestionCourant_::Reculer(TIndexXi* AIndex)
{
  const uint32_t rang = FNumeroArticleCourant ? AIndex->RangDeNumero(FNumeroArticleCourant) : 0;
  const uint32_t vise = rang == 0 ? FXi->NombreArticles() : rang - 1;
  if (vise > cAvanceEmplacement) Anticiper(FXi, AIndex, vise, -1);
  return AccederParRang(AIndex, vise);
}

uint32_t TGestionCourant_::Chercher(TIndexComparaison_* AIndex)
{
  bool trouve;
  const uint32_t rang = AIndex->RangCle(FPointeurFenetre, 0, trouve);
  AccederParRang(AIndex, rang);
  return rang;
}

uint32_t TGestionCourant_::CreerEtAcceder()
{
  const uint32_t n = FXi->Creer(FPointeurFenetre);
  if (n) FNumeroArticleCourant = n;
  return n;
}

void TGestionCourant_::Sauver()
{
  if (FCountPile == FItemsPile.size()) FItemsPile.resize(FItemsPile.empty() ? 10 : FCountPile + FCountPile / 2 + 1);
  FItemsPile[FCountPile++] = FNumeroArticleCourant;
}

bool TGestionCourant_::Restaurer()
{
  if (FCountPile == 0) return false;
  return Acceder(FItemsPile[--FCountPile]);
}

bool TGestionCourant_::AnnulerModifications()
{
  return Acceder(FNumeroArticleCourant);
}

bool TGestionCourant_::NonModifie() const
{
  if (!OptionsLibrairies().xi.verifximodifie || FNumeroArticleCourant == 0) return true;
  if (!FXi->NumeroValide(FNumeroArticleCourant)) return false;
  return FXi->Description().Egaux(FPointeurFenetre, FXi->EnregistrementDe(FNumeroArticleCourant));
}

TXiCourant::~TXiCourant()
{
  FGestionCourant.reset();
}

void TXiCourant::StatutVersAcces()
{
  if (FGestionCourant) TGestionCourant_::FixerStatutDernierAcces(FStatut);
}

uint32_t TXiCourant::Creer(const void* AEnregistrement)
{
  const uint32_t n = TXi::Creer(AEnregistrement);
  if (FGestionCourant) FGestionCourant->OublierIndex();
  StatutVersAcces();
  return n;
}

bool TXiCourant::Modifier(uint32_t ANumero, const void* AEnregistrement)
{
  const bool fait = TXi::Modifier(ANumero, AEnregistrement);
  if (FGestionCourant) {
    if (fait && ANumero == FGestionCourant->NumeroArticleCourant() && AEnregistrement != FGestionCourant->Fenetre())
      FGestionCourant->CopierDansFenetre(AEnregistrement);
    FGestionCourant->OublierIndex();
  }
  StatutVersAcces();
  return fait;
}

bool TXiCourant::Supprimer(uint32_t ANumero)
{
  const bool fait = TXi::Supprimer(ANumero);
  if (FGestionCourant && fait && ANumero == FGestionCourant->NumeroArticleCourant()) FGestionCourant->Reinitialiser();
  StatutVersAcces();
  return fait;
}

void TXiCourant::Rollback()
{
  TXi::Rollback();
  if (FGestionCourant) {
    FGestionCourant->Acceder(FGestionCourant->NumeroArticleCourant());
    FGestionCourant->OublierIndex();
  }
}

void TXiCourant::Vider()
{
  TXi::Vider();
  if (FGestionCourant) FGestionCourant->Reinitialiser();
}

} // namespace kol
