#include "core/xi/ChampsMaintenus.h"
#include "core/serial/InfosChamps.h"
#include "core/xi/MergeSort.h"
#include <algorithm>
#include <cstring>

namespace kol {

KOL_RS(ChampsMaintenus_RS_ChampInvalide, u"Le champ maintenu n'a pas la taille attendue");

namespace {

void VerifierChamp(const TInfoChamp* AChamp, int32_t ATaille)
{
  if (!AChamp || AChamp->FTailleMemoire != ATaille) throw Exception(ChampsMaintenus_RS_ChampInvalide);
}

int32_t LireEntier(const TInfoChamp* AChamp, const void* AEnregistrement)
{
  int32_t v;
  std::memcpy(&v, AChamp->Adresse(AEnregistrement), sizeof v);
  return v;
}

void EcrireEntier(const TInfoChamp* AChamp, void* AEnregistrement, int32_t AValeur)
{
  std::memcpy(AChamp->Adresse(AEnregistrement), &AValeur, sizeof AValeur);
}

bool LireBooleen(const TInfoChamp* AChamp, const void* AEnregistrement)
{
  return *static_cast<const uint8_t*>(AChamp->Adresse(AEnregistrement)) != 0;
}

// A scratch record given back on every way out.
class TBufferTable {
public:
  explicit TBufferTable(TXi* ATable) : FTable(ATable), FBuffer(ATable->AllouerEnregistrement(true)) {}
  ~TBufferTable() { FTable->LibererEnregistrement(FBuffer, true); }
  TBufferTable(const TBufferTable&) = delete;
  TBufferTable& operator=(const TBufferTable&) = delete;
  void* get() const { return FBuffer; }

private:
  TXi* FTable;
  void* FBuffer;
};

using TComparaisonNumeros = std::function<int32_t(uint32_t, const void*, uint32_t, const void*)>;

void TrierNumeros(const TXi* ATable, std::span<const uint32_t> ANumeros, std::vector<uint32_t>& AResultat,
                  bool ASansDoublons, const TFiltreNumero& AFiltre, const TComparaisonNumeros& AComparaison)
{
  std::vector<uint32_t> r;
  r.reserve(ANumeros.size());
  for (uint32_t n : ANumeros) {
    const void* e = ATable->EnregistrementDe(n);
    if (e && (!AFiltre || AFiltre(n, e))) r.push_back(n);
  }
  TMergeSort<uint32_t>::Sort(std::span<uint32_t>(r), [&](uint32_t a, uint32_t b) -> int32_t {
    if (a == b) return 0;
    const int32_t c = AComparaison(a, ATable->EnregistrementDe(a), b, ATable->EnregistrementDe(b));
    if (c != 0) return c;
    return a < b ? -1 : 1;
  });
  if (ASansDoublons) r.erase(std::unique(r.begin(), r.end()), r.end());
  AResultat = std::move(r);
}

} // namespace

void TrierNumerosParComparateur(const TXi* ATable, std::span<const uint32_t> ANumeros, std::vector<uint32_t>& AResultat,
                                bool ASansDoublons, const TFiltreNumero& AFiltre,
                                const TComparateurContenuSimple_& AComparateur)
{
  TrierNumeros(ATable, ANumeros, AResultat, ASansDoublons, AFiltre,
               [&](uint32_t, const void* a, uint32_t, const void* b) { return AComparateur(a, b); });
}

// TChampTri

TChampTri::TChampTri(TXi* ATable, const TInfoChamp* AChamp, TComparateurContenuSimple_ AComparateur)
    : TObjetInterfacable(true), FXi(ATable), FChamp(AChamp), FComparateur(std::move(AComparateur))
{
  VerifierChamp(AChamp, int32_t(sizeof(int32_t)));
}

int32_t TChampTri::Comparer(uint32_t, const void* A, uint32_t, const void* B)
{
  return FComparateur(A, B);
}

void TChampTri::Update()
{
  const uint32_t n = FXi->NombreArticles();
  if (n <= 1) return;
  const bool cacheValide =
      FCacheDernierTri.size() == n && std::all_of(FCacheDernierTri.begin(), FCacheDernierTri.end(),
                                                  [this](uint32_t x) { return FXi->NumeroValide(x); });
  if (!cacheValide) FCacheDernierTri = FXi->ListeNumeros();

  bool ordonne = true;
  for (size_t i = 1; ordonne && i < FCacheDernierTri.size(); ++i) {
    const uint32_t na = FCacheDernierTri[i - 1], nb = FCacheDernierTri[i];
    const void* a = FXi->EnregistrementDe(na);
    const void* b = FXi->EnregistrementDe(nb);
    const int32_t c = Comparer(na, a, nb, b);
    ordonne = LireEntier(FChamp, a) < LireEntier(FChamp, b) && (c < 0 || (c == 0 && na < nb));
  }
  if (ordonne) return;

  // the last order is the cheapest start for the merge sort
  const std::vector<uint32_t> numeros = FCacheDernierTri;
  TrierNumeros(FXi, numeros, FCacheDernierTri, false, nullptr,
               [this](uint32_t na, const void* a, uint32_t nb, const void* b) { return Comparer(na, a, nb, b); });
  TBufferTable buffer(FXi);
  for (size_t i = 0; i < FCacheDernierTri.size(); ++i) {
    const uint32_t num = FCacheDernierTri[i];
    if (!FXi->LireEnregistrement(num, buffer.get())) continue;
    EcrireEntier(FChamp, buffer.get(), int32_t(i + 1));
    // A refusal by a hook leaves that rank as it was.
    FXi->Modifier(num, buffer.get());
  }
}

// TChampTriAvecParente

TChampTriAvecParente::TChampTriAvecParente(TXi* ATable, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                                           TComparateurContenuSimple_ AComparateurSimple)
    : TChampTri(ATable, AChamp, nullptr), FComparateurSimple(std::move(AComparateurSimple)), FChampParent(AChampParent)
{
  VerifierChamp(AChampParent, int32_t(sizeof(int32_t)));
}

uint32_t TChampTriAvecParente::Parent(uint32_t ANumero) const
{
  const void* e = FXi->EnregistrementDe(ANumero);
  return e ? uint32_t(LireEntier(FChampParent, e)) : 0;
}

void TChampTriAvecParente::Chaine(uint32_t ANumero, std::vector<uint32_t>& AChaine) const
{
  AChaine.clear();
  // a parent that is no live article ends the chain like a root: there is no record to compare
  for (uint32_t n = ANumero;
       n != 0 && FXi->NumeroValide(n) && std::find(AChaine.begin(), AChaine.end(), n) == AChaine.end(); n = Parent(n))
    AChaine.push_back(n);
}

int32_t TChampTriAvecParente::Comparer(uint32_t ANumeroA, const void* A, uint32_t ANumeroB, const void* B)
{
  if (LireEntier(FChampParent, A) == LireEntier(FChampParent, B)) return FComparateurSimple(A, B);
  Chaine(ANumeroA, FCacheParents1);
  if (std::find(FCacheParents1.begin(), FCacheParents1.end(), ANumeroB) != FCacheParents1.end()) return 1;
  Chaine(ANumeroB, FCacheParents2);
  if (std::find(FCacheParents2.begin(), FCacheParents2.end(), ANumeroA) != FCacheParents2.end()) return -1;
  auto a = FCacheParents1.rbegin(), b = FCacheParents2.rbegin();
  for (; a != FCacheParents1.rend() && b != FCacheParents2.rend(); ++a, ++b) {
    if (*a == *b) continue;
    const int32_t c = FComparateurSimple(FXi->EnregistrementDe(*a), FXi->EnregistrementDe(*b));
    if (c != 0) return c;
    return *a < *b ? -1 : 1;
  }
  return 0;
}

void TChampTriAvecParente::Update()
{
  TChampTri::Update();
  FCacheParents1.clear();
  FCacheParents2.clear();
}

// TCalculChampBool

TCalculChampBool::TCalculChampBool(TXi* ATable, const TInfoChamp* AChampBool, TCalculBool ACalcul)
    : TObjetInterfacable(true), FXi(ATable), FChampBool(AChampBool), FCalcul(std::move(ACalcul))
{
  VerifierChamp(AChampBool, 1);
}

TCalculChampBool::~TCalculChampBool()
{
  RendreBuffer();
}

void TCalculChampBool::RendreBuffer()
{
  if (FBuffer) FXi->LibererEnregistrement(FBuffer, true);
  FBuffer = nullptr;
}

void TCalculChampBool::MettreAJour(uint32_t ANumero)
{
  const bool v = FCalcul(ANumero);
  const void* e = FXi->EnregistrementDe(ANumero);
  if (!e || LireBooleen(FChampBool, e) == v) return;
  if (!FBuffer) FBuffer = FXi->AllouerEnregistrement(true);
  FXi->LireEnregistrement(ANumero, FBuffer);
  *static_cast<uint8_t*>(FChampBool->Adresse(FBuffer)) = v ? 1 : 0;
  FXi->Modifier(ANumero, FBuffer);
}

void TCalculChampBool::Update()
{
  struct Rendre {
    TCalculChampBool* c;
    ~Rendre() { c->RendreBuffer(); }
  } rendre{this};
  for (uint32_t n : FXi->ListeNumeros()) MettreAJour(n);
}

// TCalculChampBoolAvecParente

TCalculChampBoolAvecParente::TCalculChampBoolAvecParente(TXi* ATable, const TInfoChamp* AChampBool,
                                                         const TInfoChamp* AChampParent, TCalculBool ACalcul)
    : TCalculChampBool(ATable, AChampBool, std::move(ACalcul)), FChampParent(AChampParent)
{
  VerifierChamp(AChampParent, int32_t(sizeof(int32_t)));
}

void TCalculChampBoolAvecParente::Update()
{
  struct Rendre {
    TCalculChampBool* c;
    ~Rendre() { c->RendreBuffer(); }
  } rendre{this};
  std::vector<bool> vus(size_t(FXi->NumeroMaximum()) + 1, false);
  std::vector<uint32_t> chaine;
  for (uint32_t n : FXi->ListeNumeros()) {
    // The ancestors not yet met, marked at once so that a cycle in the data ends the walk; then top down.
    chaine.clear();
    for (uint32_t p = n; p != 0 && p < vus.size() && !vus[p] && FXi->NumeroValide(p);) {
      vus[p] = true;
      chaine.push_back(p);
      p = uint32_t(LireEntier(FChampParent, FXi->EnregistrementDe(p)));
    }
    for (auto it = chaine.rbegin(); it != chaine.rend(); ++it) MettreAJour(*it);
  }
}

// Makers

IPtr<IChampTri> CreerChampTri(TXi* ATable, const TInfoChamp* AChamp, TComparateurContenuSimple_ AComparateur)
{
  return NouvelleInterface<IChampTri, TChampTri>(ATable, AChamp, std::move(AComparateur));
}

IPtr<IChampTri> CreerChampTriAvecParente(TXi* ATable, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                                         TComparateurContenuSimple_ AComparateurSimple)
{
  return NouvelleInterface<IChampTri, TChampTriAvecParente>(ATable, AChamp, AChampParent,
                                                            std::move(AComparateurSimple));
}

IPtr<IMajChampBool> CreerCalculChampBool(TXi* ATable, const TInfoChamp* AChampBool, TCalculBool ACalcul)
{
  return NouvelleInterface<IMajChampBool, TCalculChampBool>(ATable, AChampBool, std::move(ACalcul));
}

IPtr<IMajChampBool> CreerCalculChampBoolAvecParente(TXi* ATable, const TInfoChamp* AChampBool,
                                                    const TInfoChamp* AChampParent, TCalculBool ACalcul)
{
  return NouvelleInterface<IMajChampBool, TCalculChampBoolAvecParente>(ATable, AChampBool, AChampParent,
                                                                       std::move(ACalcul));
}

// TWrapperCollection

TWrapperCollection::TWrapperCollection(TXi* ATable, TCollection_Transactionnelle_Cardinal* ACollection)
    : THookXi(ATable), FCollection(ACollection)
{
  ATable->AjouterHook(this);
}

TWrapperCollection::~TWrapperCollection()
{
  if (!FCollection) return;
  if (FReference) *FReference = nullptr;
  delete FCollection;
}

void TWrapperCollection::Liberer()
{
  FTable->RetirerHook(this);
  delete this;
}

void TWrapperCollection::ApresSuppression(uint32_t ANumero)
{
  if (FCollection) FCollection->RetirerValeur(ANumero);
}

void TWrapperCollection::ApresVidage()
{
  if (FCollection) FCollection->Clear();
}

std::unique_ptr<TObject> TWrapperCollection::InitTransaction()
{
  if (FCollection) FCollection->InitTrans();
  return nullptr;
}

void TWrapperCollection::Commit(TObject*)
{
  if (FCollection && FCollection->EnTransaction()) FCollection->Commit();
}

void TWrapperCollection::Rollback(TObject*)
{
  if (FCollection && FCollection->EnTransaction()) FCollection->Rollback();
}

// Number lists

TListeNumerosArticles::TListeNumerosArticles(TXi* ATable) : FWrapper(new TWrapperCollection(ATable, this))
{
  FWrapper->SetReference(&FWrapper);
}

TListeNumerosArticles::~TListeNumerosArticles()
{
  if (!FWrapper) return;
  FWrapper->Detacher();
  FWrapper->Liberer();
}

TEnsembleNumerosArticles::TEnsembleNumerosArticles(TXi* ATable) : FWrapper(new TWrapperCollection(ATable, this))
{
  FWrapper->SetReference(&FWrapper);
}

TEnsembleNumerosArticles::~TEnsembleNumerosArticles()
{
  if (!FWrapper) return;
  FWrapper->Detacher();
  FWrapper->Liberer();
}

} // namespace kol
