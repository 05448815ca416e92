#include "core/values/EnsembleCardinal.h"
#include "core/values/TriRapide.h"
#include "core/object/Exception.h"
#include <algorithm>
#include <vector>

namespace kol {

KOL_RS(SysConst_RS_ErreurEtendue, u"Erreur de vérification d'étendue");

void ErreurEtendue()
{
  throw ERangeError(SysConst_RS_ErreurEtendue);
}

namespace detail {

TCardinalDynArray TBaseCardinaux::VersTableau() const
{
  return TCardinalDynArray(TTableauOuvertCardinal(FItems.data(), std::size_t(FCount)));
}

TCardinalDynArray TBaseCardinaux::Tableau()
{
  if (FItems.Length() != FCount) FItems.Redimensionner(FCount, FCount);
  return FItems;
}

uint32_t TBaseCardinaux::RetirerA(int32_t i)
{
  uint32_t* p = Ecriture();
  const uint32_t v = p[i];
  std::memmove(p + i, p + i + 1, std::size_t(FCount - i - 1) * sizeof(uint32_t));
  --FCount;
  return v;
}

} // namespace detail

// --- TypeEnsembleCardinal ---

bool TypeEnsembleCardinal::Chercher(uint32_t valeur, int32_t& indice, int32_t debut) const
{
  // Bisection without branches on the values (the values are unique, so the lower bound is the value's index or
  // its insertion position); random look-ups would otherwise pay a misprediction per step.
  debut = std::max(debut, 0);
  if (debut >= FCount) {
    indice = std::max(debut, FCount);
    return false;
  }
  const uint32_t* p = FItems.data();
  const uint32_t* b = p + debut;
  int32_t n = FCount - debut;
  while (n > 1) {
    const int32_t moitie = n / 2;
    b = b[moitie] < valeur ? b + moitie : b;
    n -= moitie;
  }
  indice = int32_t(b - p) + (*b < valeur);
  return indice < FCount && p[indice] == valeur;
}

bool TypeEnsembleCardinal::Contient(uint32_t valeur) const
{
  int32_t i;
  return Chercher(valeur, i);
}

bool TypeEnsembleCardinal::Ajouter(uint32_t valeur)
{
  // Numbers usually arrive in increasing order: append without searching.
  if (FCount == 0 || FItems[FCount - 1] < valeur) {
    uint32_t* p = PreparerInsertion();
    p[FCount++] = valeur;
    return true;
  }
  int32_t i;
  if (Chercher(valeur, i)) return false;
  uint32_t* p = PreparerInsertion();
  std::memmove(p + i + 1, p + i, std::size_t(FCount - i) * sizeof(uint32_t));
  p[i] = valeur;
  ++FCount;
  return true;
}

bool TypeEnsembleCardinal::Retirer(uint32_t valeur)
{
  int32_t i;
  if (!Chercher(valeur, i)) return false;
  RetirerA(i);
  return true;
}

uint32_t TypeEnsembleCardinal::Supprimer(int32_t indice)
{
  return RetirerA(IndiceVerifie(indice));
}

void TypeEnsembleCardinal::AjouterTableau(TTableauOuvertCardinal valeurs)
{
  for (uint32_t v : valeurs) Ajouter(v);
}

void TypeEnsembleCardinal::AffecterTableau(TTableauOuvertCardinal valeurs)
{
  Vider();
  Reserver(valeurs.Longueur());
  AjouterTableau(valeurs);
}

TypeEnsembleCardinal TypeEnsembleCardinal::DepuisTableau(TTableauOuvertCardinal valeurs)
{
  TypeEnsembleCardinal e;
  e.AffecterTableau(valeurs);
  return e;
}

TypeEnsembleCardinal operator+(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b)
{
  if (b.FCount == 0) return a;
  if (a.FCount == 0) return b;
  TypeEnsembleCardinal r;
  r.FItems.Redimensionner(a.FCount + b.FCount, 0);
  uint32_t* out = const_cast<uint32_t*>(r.FItems.data());
  const uint32_t *pa = a.begin(), *fa = a.end(), *pb = b.begin(), *fb = b.end();
  uint32_t* o = out;
  while (pa != fa && pb != fb) {
    if (*pa < *pb)
      *o++ = *pa++;
    else if (*pb < *pa)
      *o++ = *pb++;
    else {
      *o++ = *pa++;
      ++pb;
    }
  }
  o = std::copy(pa, fa, o);
  o = std::copy(pb, fb, o);
  r.FCount = int32_t(o - out);
  return r;
}

TypeEnsembleCardinal operator-(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b)
{
  if (a.FCount == 0 || b.FCount == 0) return a;
  TypeEnsembleCardinal r;
  r.FItems.Redimensionner(a.FCount, 0);
  uint32_t* out = const_cast<uint32_t*>(r.FItems.data());
  int32_t n = 0, position = 0;
  for (uint32_t v : a) {
    // Both sides ascend: each search starts where the previous one stopped.
    if (!b.Chercher(v, position, position)) out[n++] = v;
  }
  r.FCount = n;
  if (n == 0) r.Liberer();
  return r;
}

TypeEnsembleCardinal operator*(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b)
{
  TypeEnsembleCardinal r;
  if (a.FCount == 0 || b.FCount == 0) return r;
  r.FItems.Redimensionner(std::max(a.FCount, b.FCount), 0);
  uint32_t* out = const_cast<uint32_t*>(r.FItems.data());
  const uint32_t *pa = a.begin(), *fa = a.end(), *pb = b.begin(), *fb = b.end();
  int32_t n = 0;
  while (pa != fa && pb != fb) {
    if (*pa < *pb)
      ++pa;
    else if (*pb < *pa)
      ++pb;
    else {
      out[n++] = *pa++;
      ++pb;
    }
  }
  r.FCount = n;
  if (n == 0) r.Liberer();
  return r;
}

int32_t TypeEnsembleCardinal::Union(const TypeEnsembleCardinal& autre)
{
  if (autre.FCount == 0) return 0;
  const int32_t avant = FCount;
  if (FCount == 0) {
    *this = autre;
    return FCount;
  }
  if (FItems[FCount - 1] < autre.FItems[0]) {
    const TypeEnsembleCardinal source = autre; // autre may be *this's own storage holder
    if (Capacite() < FCount + source.FCount)
      FItems.Redimensionner(FCount + source.FCount, FCount);
    else
      RendreUnique();
    std::memcpy(const_cast<uint32_t*>(FItems.data()) + FCount, source.begin(),
                std::size_t(source.FCount) * sizeof(uint32_t));
    FCount += source.FCount;
    return source.FCount;
  }
  *this = *this + autre;
  return FCount - avant;
}

int32_t TypeEnsembleCardinal::Difference(const TypeEnsembleCardinal& autre)
{
  if (FCount == 0 || autre.FCount == 0) return 0;
  if (&autre == this) {
    const int32_t n = FCount;
    FCount = 0;
    return n;
  }
  // Nothing is written (nor the storage copied) before the first value to remove.
  int32_t i = 0, position = 0;
  const uint32_t* p = FItems.data();
  while (i < FCount && !autre.Chercher(p[i], position, position)) ++i;
  if (i == FCount) return 0;
  uint32_t* w = Ecriture();
  int32_t n = i;
  for (++i; i < FCount; ++i)
    if (!autre.Chercher(w[i], position, position)) w[n++] = w[i];
  const int32_t retires = FCount - n;
  FCount = n;
  return retires;
}

void TypeEnsembleCardinal::Intersection(const TypeEnsembleCardinal& autre)
{
  if (&autre == this || FCount == 0) return;
  if (autre.FCount == 0) {
    FCount = 0;
    return;
  }
  const TypeEnsembleCardinal source = autre;
  uint32_t* w = Ecriture();
  const uint32_t *pb = source.begin(), *fb = source.end();
  int32_t n = 0;
  for (int32_t i = 0; i < FCount && pb != fb;) {
    if (w[i] < *pb)
      ++i;
    else if (*pb < w[i])
      ++pb;
    else {
      w[n++] = w[i++];
      ++pb;
    }
  }
  FCount = n;
}

int32_t TypeEnsembleCardinal::UnionTableau(TTableauOuvertCardinal valeurs)
{
  return Union(DepuisTableau(valeurs));
}

int32_t TypeEnsembleCardinal::RetirerTableau(TTableauOuvertCardinal valeurs)
{
  return Difference(DepuisTableau(valeurs));
}

void TypeEnsembleCardinal::IntersectionTableau(TTableauOuvertCardinal valeurs)
{
  Intersection(DepuisTableau(valeurs));
}

bool TypeEnsembleCardinal::ContientUnDe(const TypeEnsembleCardinal& autre) const
{
  const TypeEnsembleCardinal& petit = FCount <= autre.FCount ? *this : autre;
  const TypeEnsembleCardinal& grand = FCount <= autre.FCount ? autre : *this;
  int32_t position = 0;
  for (uint32_t v : petit) {
    if (grand.Chercher(v, position, position)) return true;
    if (position >= grand.FCount) return false;
  }
  return false;
}

bool TypeEnsembleCardinal::EstInclusDans(const TypeEnsembleCardinal& autre) const
{
  if (autre.FCount < FCount) return false;
  int32_t position = 0;
  for (uint32_t v : *this)
    if (!autre.Chercher(v, position, position)) return false;
  return true;
}

bool TypeEnsembleCardinal::EgalTableau(TTableauOuvertCardinal valeurs) const
{
  return valeurs.Longueur() == FCount &&
         (FCount == 0 || std::memcmp(FItems.data(), valeurs.data(), std::size_t(FCount) * sizeof(uint32_t)) == 0);
}

int32_t TypeEnsembleCardinal::Comparer(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b)
{
  if (a.FCount != b.FCount) return a.FCount - b.FCount;
  for (int32_t i = 0; i < a.FCount; ++i) {
    const uint32_t x = a.FItems[i], y = b.FItems[i];
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

bool operator==(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b)
{
  return a.FCount == b.FCount &&
         (a.FCount == 0 || a.FItems.MemeStockage(b.FItems) ||
          std::memcmp(a.FItems.data(), b.FItems.data(), std::size_t(a.FCount) * sizeof(uint32_t)) == 0);
}

// --- TypeListeCardinal ---

int32_t TypeListeCardinal::Ajouter(uint32_t valeur)
{
  uint32_t* p = PreparerInsertion();
  p[FCount] = valeur;
  return FCount++;
}

void TypeListeCardinal::AjouterTableau(TTableauOuvertCardinal valeurs)
{
  for (uint32_t v : valeurs) Ajouter(v);
}

void TypeListeCardinal::AjouterListe(const TypeListeCardinal& autre)
{
  const TypeListeCardinal source = autre; // the list may be appended to itself
  for (uint32_t v : source) Ajouter(v);
}

void TypeListeCardinal::AjouterAbsents(TTableauOuvertCardinal valeurs)
{
  std::vector<uint32_t> liste(begin(), end());
  std::vector<uint32_t> tableau(valeurs.begin(), valeurs.end());
  std::sort(liste.begin(), liste.end());
  std::sort(tableau.begin(), tableau.end());
  auto l = liste.begin();
  for (uint32_t v : tableau) {
    while (l != liste.end() && *l < v) ++l;
    if (l == liste.end() || *l != v) Ajouter(v);
  }
}

void TypeListeCardinal::AffecterTableau(TTableauOuvertCardinal valeurs)
{
  Liberer();
  AjouterTableau(valeurs);
}

void TypeListeCardinal::AffecterTableauDynamique(const TCardinalDynArray& tableau)
{
  // The storage is shared and copied before any change, which is the same as taking a copy.
  FItems = tableau;
  FCount = tableau.Length();
}

void TypeListeCardinal::Copier(const TypeListeCardinal& autre)
{
  FItems = autre.FItems;
  FCount = autre.FCount;
}

void TypeListeCardinal::Inserer(int32_t indice, uint32_t valeur)
{
  indice = Normaliser(indice);
  if (indice < 0 || indice > FCount) ErreurEtendue();
  uint32_t* p = PreparerInsertion();
  std::memmove(p + indice + 1, p + indice, std::size_t(FCount - indice) * sizeof(uint32_t));
  p[indice] = valeur;
  ++FCount;
}

uint32_t TypeListeCardinal::Supprimer(int32_t indice)
{
  return RetirerA(IndiceVerifie(indice));
}

void TypeListeCardinal::Deplacer(int32_t de, int32_t vers)
{
  de = IndiceVerifie(de);
  vers = IndiceVerifie(vers);
  if (de == vers) return;
  uint32_t* p = Ecriture();
  const uint32_t v = p[de];
  if (de < vers)
    std::memmove(p + de, p + de + 1, std::size_t(vers - de) * sizeof(uint32_t));
  else
    std::memmove(p + vers + 1, p + vers, std::size_t(de - vers) * sizeof(uint32_t));
  p[vers] = v;
}

int32_t TypeListeCardinal::IndiceDe(uint32_t valeur, int32_t debut) const
{
  const uint32_t* p = FItems.data();
  for (int32_t i = std::max(Normaliser(debut), 0); i < FCount; ++i)
    if (p[i] == valeur) return i;
  return ~FCount;
}

int32_t TypeListeCardinal::IndiceDeArriere(uint32_t valeur, int32_t debut) const
{
  const uint32_t* p = FItems.data();
  const int32_t fin = debut == 0 ? FCount : std::min(Normaliser(debut), FCount);
  for (int32_t i = fin - 1; i >= 0; --i)
    if (p[i] == valeur) return i;
  return ~FCount;
}

int32_t TypeListeCardinal::Retirer(uint32_t valeur, bool depuisLaFin)
{
  const int32_t i = depuisLaFin ? IndiceDeArriere(valeur, 0) : IndiceDe(valeur, 0);
  if (i >= 0) RetirerA(i);
  return i;
}

void TypeListeCardinal::RetirerTableau(TTableauOuvertCardinal valeurs, bool depuisLaFin)
{
  for (uint32_t v : valeurs) Retirer(v, depuisLaFin);
}

int32_t TypeListeCardinal::RetirerValeur(uint32_t valeur)
{
  const int32_t premier = IndiceDe(valeur, 0);
  if (premier < 0) return 0;
  uint32_t* p = Ecriture();
  int32_t n = premier;
  for (int32_t i = premier + 1; i < FCount; ++i)
    if (p[i] != valeur) p[n++] = p[i];
  const int32_t retires = FCount - n;
  FCount = n;
  return retires;
}

void TypeListeCardinal::SetElement(int32_t indice, uint32_t valeur)
{
  indice = IndiceVerifie(indice);
  Ecriture()[indice] = valeur;
}

void TypeListeCardinal::SetCapacite(int32_t n)
{
  n = std::max(n, 0);
  FCount = std::min(FCount, n);
  FItems.Redimensionner(n, FCount);
}

void TypeListeCardinal::Trier(const TComparaisonCardinaux& comparaison)
{
  if (FCount <= 1) return;
  uint32_t* p = Ecriture();
  if (comparaison)
    TriRapide(p, 0, FCount - 1, comparaison);
  else
    TriRapide(p, 0, FCount - 1, [](uint32_t a, uint32_t b) { return a < b ? -1 : a > b ? 1 : 0; });
}

bool operator==(const TypeListeCardinal& a, const TypeListeCardinal& b)
{
  return a.FCount == b.FCount &&
         (a.FCount == 0 || a.FItems.MemeStockage(b.FItems) ||
          std::memcmp(a.FItems.data(), b.FItems.data(), std::size_t(a.FCount) * sizeof(uint32_t)) == 0);
}

} // namespace kol
