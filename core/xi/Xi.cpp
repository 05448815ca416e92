#include "core/xi/Xi.h"
#include "core/serial/InfosChamps.h"
#include "core/object/OptionsLibrairies.h"
#include "core/xi/Index.h"
#include "core/xi/Transactions.h"
#include <algorithm>
#include <new>

namespace kol {

KOL_RS(XiObj_RS_ArticleInexistant, u"Article inexistant");
KOL_RS(XiObj_RS_AucuneTransaction, u"Aucune transaction en cours sur la table");

namespace {

QString MessageArticleInexistant(const TXi* ATable)
{
  QString m = ChargerChaineRessource(XiObj_RS_ArticleInexistant);
  if (ATable && OptionsLibrairies().debug) m = ATable->ClassName() + u' ' + m;
  return m;
}

// The hooks of a step, copied when it starts so that a hook may add or remove hooks while it runs; no allocation
// for the usual few hooks.
class TCopieHooks {
public:
  [[gnu::always_inline]] explicit TCopieHooks(const std::vector<THookXi*>& AHooks)
      : FNombre(AHooks.size()), FDebut(FLocal)
  {
    // many tables have none: nothing to copy
    if (FNombre != 0) Copier(AHooks);
  }
  THookXi* const* begin() const { return FDebut; }
  THookXi* const* end() const { return FDebut + FNombre; }

private:
  [[gnu::noinline]] void Copier(const std::vector<THookXi*>& AHooks)
  {
    if (FNombre <= std::size(FLocal)) {
      std::copy(AHooks.begin(), AHooks.end(), FLocal);
    } else {
      FTas = AHooks;
      FDebut = FTas.data();
    }
  }

  size_t FNombre;
  THookXi** FDebut;
  THookXi* FLocal[8];
  std::vector<THookXi*> FTas;
};

} // namespace

EExceptionArticleInexistant::EExceptionArticleInexistant(const TXi* ATable, uint32_t ANumero)
    : Exception(MessageArticleInexistant(ATable)), FTable(ATable), FNumero(ANumero)
{}

TXi::TXi(const TypeDescriptionArticle& ADescription)
    : FAllocateurSauvegardes(ADescription.Article, 5),
      FAllocateurArticles(ADescription.Article, 10, uint32_t(sizeof(TArticleXi_))),
      FAllocateurTampons(ADescription.Enregistrement.Taille, 1, ADescription.Enregistrement.Alignement),
      FDescription(ADescription)
{
  FIndexCreation = std::make_unique<TIndexCreation_>(this);
  void* p = ::operator new(FDescription.Article.Taille, std::align_val_t(FDescription.Article.Alignement));
  FDescription.Article.Construire(p);
  FArticleParDefaut = static_cast<TArticleXi_*>(p);
}

TXi::~TXi()
{
  RollbackTout();
  for (auto h = FHooks.rbegin(); h != FHooks.rend(); ++h) delete *h;
  FHooks.clear();
  FIndexCreation.reset();
  if (FDescription.Article.Detruire) FDescription.Article.Detruire(FArticleParDefaut);
  ::operator delete(FArticleParDefaut, std::align_val_t(FDescription.Article.Alignement));
}

void TXi::RollbackTout()
{
  while (FInfosTransaction) {
    FNbTransactionsDemandees = 0;
    TXi::Rollback();
  }
  FNbTransactionsDemandees = 0;
}

TArticleXi_* TXi::NouvelArticle()
{
  return static_cast<TArticleXi_*>(FAllocateurArticles.AllouerObjet());
}

void TXi::VerifierNumero(uint32_t ANumero, bool AZeroAutorise) const
{
  VerifierNumero(this, ANumero, AZeroAutorise);
}

void TXi::VerifierNumero(const TXi* ATable, uint32_t ANumero, bool AZeroAutorise)
{
  if (ATable && ((AZeroAutorise && ANumero == 0) || ATable->NumeroValide(ANumero))) return;
  throw EExceptionArticleInexistant(ATable, ANumero);
}

TArticleXi_* TXi::ArticleParNumero(uint32_t ANumero, int32_t AModeAbsent) const
{
  if (NumeroValide(ANumero)) return ArticleValide(ANumero);
  switch (AModeAbsent) {
  case cAbsentNil: return nullptr;
  case cAbsentException: throw EExceptionArticleInexistant(this, ANumero);
  default: return FArticleParDefaut;
  }
}

bool TXi::LireEnregistrement(uint32_t ANumero, void* ABuffer) const
{
  const bool vivant = NumeroValide(ANumero);
  FDescription.Copier(Enregistrement(vivant ? ArticleValide(ANumero) : FArticleParDefaut), ABuffer);
  return vivant;
}

std::vector<uint32_t> TXi::ListeNumeros() const
{
  std::vector<uint32_t> r;
  r.reserve(FNombreArticles);
  if (FNumerosLibres.Count() == 0) {
    for (uint32_t n = 1; n <= FNombreArticles; ++n) r.push_back(n);
  } else {
    const uint32_t max = NumeroMaximum();
    for (uint32_t n = 1; n <= max; ++n)
      if (FArticles[int32_t(n - 1)]) r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> TXi::NumerosValides(std::span<const uint32_t> ANumeros) const
{
  std::vector<uint32_t> r;
  r.reserve(ANumeros.size());
  for (uint32_t n : ANumeros)
    if (NumeroValide(n)) r.push_back(n);
  return r;
}

void* TXi::AllouerEnregistrement(bool /*AEffacer*/)
{
  // a record here is always a constructed value: the zero record
  void* p = FAllocateurTampons.Allouer();
  FDescription.Enregistrement.Construire(p);
  return p;
}

void TXi::LibererEnregistrement(void* ABuffer, bool /*AFinaliser*/)
{
  if (!ABuffer) return;
  if (FDescription.Enregistrement.Detruire) FDescription.Enregistrement.Detruire(ABuffer);
  FAllocateurTampons.Liberer(ABuffer);
}

const TInfosChamps& TXi::GetInfosChamps() const
{
  if (!FInfosChamps) FInfosChamps = &TInfosChamps::Pour(FDescription.TypeInfo);
  return *FInfosChamps;
}

std::vector<TInfoChamp*> TXi::ComparerContenus(const void* AContenu1, const void* AContenu2) const
{
  const auto comparateur = TComparateurChamps::CreerDepuisInfosChamps(GetInfosChamps().GetListeChamps());
  return comparateur->CompareContenus_(AContenu1, AContenu2);
}

void TXi::AjouterHook(THookXi* AHook)
{
  FHooks.push_back(AHook);
}

void TXi::RetirerHook(THookXi* AHook)
{
  const auto it = std::find(FHooks.begin(), FHooks.end(), AHook);
  if (it != FHooks.end()) FHooks.erase(it);
  // the open levels must not call back a hook that may be freed next
  for (TInfosTransaction* t = FInfosTransaction; t; t = t->Englobante())
    std::erase_if(t->FEtatsHooks, [AHook](const TInfosTransaction::TypeEtatHook& e) { return e.Hook == AHook; });
}

std::vector<THookXi*> TXi::HooksRefusantCreation(const void* AEnregistrement) const
{
  const uint32_t n = FNumerosLibres.Count() > 0 ? FNumerosLibres[0] : FNombreArticles + 1;
  std::vector<THookXi*> r;
  for (THookXi* h : TCopieHooks(FHooks))
    if (!h->AvantCreation(n, AEnregistrement)) r.push_back(h);
  return r;
}

TIndexXi* TXi::IndexCreation() const
{
  return FIndexCreation.get();
}

uint32_t TXi::Creer(const void* AEnregistrement)
{
  FHookRefus = nullptr;
  const bool libre = FNumerosLibres.Count() > 0;
  const uint32_t n = libre ? FNumerosLibres[0] : FNombreArticles + 1;
  const TCopieHooks hooks(FHooks);
  for (THookXi* h : hooks)
    if (!h->AvantCreation(n, AEnregistrement)) {
      FHookRefus = h;
      FStatut = cStatutXiCreationRefusee;
      return 0;
    }
  OuvrirTransactionSiDemandee();
  if (libre) FNumerosLibres.Delete(0);
  TArticleXi_* a = NouvelArticle();
  if (FInfosTransaction) {
    a->FTransaction = FInfosTransaction->FTag + 1;
    FInfosTransaction->FCrees.push_back(a);
  }
  a->FNumero = n;
  FDescription.Copier(AEnregistrement, Enregistrement(a));
  if (int32_t(n - 1) < FArticles.Count())
    FArticles.SetItem(int32_t(n - 1), a);
  else
    FArticles.Append(a);
  ++FNombreArticles;
  for (THookXi* h : hooks) h->ApresCreation(n);
  FStatut = cStatutXiCree;
  return n;
}

void TXi::SauvegarderAvantModification(TArticleXi_* AArticle)
{
  auto* b = static_cast<TArticleXi_*>(FAllocateurSauvegardes.AllouerObjet());
  b->FTransaction = AArticle->FTransaction;
  b->FNumero = AArticle->FNumero;
  FDescription.Copier(Enregistrement(AArticle), Enregistrement(b));
  AArticle->FTransaction = FInfosTransaction->FTag + 2;
  FInfosTransaction->FSauvegardes.push_back({b, AArticle});
}

bool TXi::Modifier(uint32_t ANumero, const void* AEnregistrement)
{
  FHookRefus = nullptr;
  TArticleXi_* a = NumeroValide(ANumero) ? ArticleValide(ANumero) : nullptr;
  if (!a) {
    FStatut = cStatutXiModificationInexistant;
    return false;
  }
  void* stocke = Enregistrement(a);
  const TCopieHooks hooks(FHooks);
  for (THookXi* h : hooks)
    if (!h->AvantModification(ANumero, stocke, AEnregistrement)) {
      FHookRefus = h;
      FStatut = cStatutXiModificationRefusee;
      return false;
    }
  OuvrirTransactionSiDemandee();
  if (FInfosTransaction && !FInfosTransaction->TouchePar(a)) SauvegarderAvantModification(a);
  if (AEnregistrement != stocke) FDescription.Copier(AEnregistrement, stocke);
  for (THookXi* h : hooks) h->ApresModification(ANumero);
  FStatut = cStatutXiFait;
  return true;
}

void TXi::ReleaserArticle(TArticleXi_* AArticle)
{
  if (!FInfosTransaction) {
    DetruireArticle(AArticle);
  } else if (FInfosTransaction->CreeDans(AArticle)) {
    auto& crees = FInfosTransaction->FCrees;
    const auto it = std::find(crees.rbegin(), crees.rend(), AArticle);
    if (it != crees.rend()) crees.erase(std::next(it).base());
    DetruireArticle(AArticle);
  } else {
    FInfosTransaction->FSupprimes.push_back(AArticle);
  }
}

bool TXi::Supprimer(uint32_t ANumero)
{
  FHookRefus = nullptr;
  if (!NumeroValide(ANumero)) {
    FStatut = cStatutXiSuppressionInexistant;
    return false;
  }
  TArticleXi_* a = ArticleValide(ANumero);
  const TCopieHooks hooks(FHooks);
  for (THookXi* h : hooks)
    if (!h->AvantSuppression(ANumero, Enregistrement(a))) {
      FHookRefus = h;
      FStatut = cStatutXiSuppressionRefusee;
      return false;
    }
  OuvrirTransactionSiDemandee();
  const uint32_t plusHaut = NumeroMaximum();
  if (ANumero < plusHaut) {
    FNumerosLibres.Add(ANumero);
  } else {
    // the range shrinks to the next live number below: free numbers just under it go with it
    uint32_t h = plusHaut - 1;
    while (FNumerosLibres.Count() > 0 && FNumerosLibres[FNumerosLibres.Count() - 1] == h) {
      FNumerosLibres.Delete(FNumerosLibres.Count() - 1);
      --h;
    }
  }
  FArticles.SetItem(int32_t(ANumero - 1), nullptr);
  ReleaserArticle(a);
  for (THookXi* h : hooks) h->ApresSuppression(ANumero);
  --FNombreArticles;
  FStatut = cStatutXiFait;
  return true;
}

void TXi::Vider()
{
  OuvrirTransactionSiDemandee();
  for (THookXi* h : TCopieHooks(FHooks)) h->ApresVidage();
  if (FInfosTransaction) {
    for (TArticleXi_* a : FArticles)
      if (a) ReleaserArticle(a);
  } else {
    FAllocateurArticles.Clear();
  }
  FNumerosLibres.Clear();
  FArticles.Clear();
  FNombreArticles = 0;
}

bool TXi::AvancerParcoursArticles(TypeParcoursArticles& AParcours)
{
  const TXi* t = AParcours.Table;
  if (!t) return false;
  const uint32_t max = t->NumeroMaximum();
  uint32_t n = AParcours.Numero;
  while (++n <= max)
    if (t->FNumerosLibres.Count() == 0 || t->FArticles[int32_t(n - 1)]) {
      AParcours.Numero = n;
      return true;
    }
  AParcours.Numero = max + 1;
  return false;
}

namespace {
QByteArray BlocDebug(const QByteArray& ATexte)
{
  QByteArray r;
  const auto mot = [&r](uint32_t v) {
    for (int i = 0; i < 4; ++i) r.append(char((v >> (8 * i)) & 0xFF));
  };
  mot(0xDEADBEEFu);
  mot(uint32_t(ATexte.size()));
  r.append(ATexte);
  return r;
}
} // namespace

QByteArray TDbgXi::DumpChamps(const TXi* ATable)
{
  try {
    if (!ATable) return {};
    TDebugStream flux;
    ATable->GetInfosChamps().AjouterNomsChamps(flux, TypeModeFiltreChamps::mfStd);
    return BlocDebug(flux.Octets());
  } catch (...) {
    return {};
  }
}

QByteArray TDbgXi::DumpArticles(const TXi* ATable, TIndexXi* AIndex, int32_t ANombre, int32_t APremierRang)
{
  try {
    if (!ATable) return {};
    TDebugStream flux;
    TIndexXi* index = AIndex ? AIndex : ATable->IndexCreation();
    const TInfosChamps& infos = ATable->GetInfosChamps();
    for (int32_t i = 0; i < ANombre; ++i) {
      const int64_t rang = int64_t(APremierRang) + i;
      const uint32_t n = rang > 0 && rang <= UINT32_MAX ? index->NumeroDeRang(uint32_t(rang)) : 0;
      flux.AjouterChaine(QString::number(n));
      if (const void* r = ATable->EnregistrementDe(n))
        infos.AjouterStrContenu(r, flux, TypeModeFiltreChamps::mfStd);
      else
        infos.AjouterContenuInexistant(flux, TypeModeFiltreChamps::mfStd);
    }
    return BlocDebug(flux.Octets());
  } catch (...) {
    return {};
  }
}

} // namespace kol
