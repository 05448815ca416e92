#pragma once
// Lists of strings and of object references: plain values whose storage is shared between copies until one of them
// changes it.
#include "core/values/EnsembleCardinal.h"
#include <QString>
#include <functional>

namespace kol {

class TObject;

using TStringDynArray = TTableauDynamique<QString>;
using TObjectDynArray = TTableauDynamique<TObject*>;

// Copies of open arrays into new dynamic arrays.
TCardinalDynArray TableauCardinaux(TTableauOuvert<uint32_t> valeurs);
TStringDynArray TableauChaines(TTableauOuvert<QString> valeurs);

namespace detail {
// Count, shared storage and growth rule of the lists.
template <class T>
class TListeValeurs {
public:
  int32_t Count() const noexcept { return FCount; }
  bool EstVide() const noexcept { return FCount == 0; }
  int32_t Capacite() const noexcept { return FItems.Length(); }
  const T* begin() const noexcept { return FItems.data(); }
  const T* end() const noexcept { return FItems.data() + FCount; }

  void Vider()
  {
    // Spare entries keep no value alive, unless another copy still reads them.
    if (!FItems.EstPartage()) std::fill_n(Ecriture(), FCount, T{});
    FCount = 0;
  }
  void Liberer() noexcept
  {
    FCount = 0;
    FItems = {};
  }
  TTableauDynamique<T> VersTableau() const
  {
    return TTableauDynamique<T>(TTableauOuvert<T>(FItems.data(), std::size_t(FCount)));
  }
  int32_t Ajouter(T valeur)
  {
    T* p = PreparerInsertion();
    p[FCount] = std::move(valeur);
    return FCount++;
  }
  void AjouterTableau(TTableauOuvert<T> valeurs)
  {
    for (const T& v : valeurs) Ajouter(v);
  }

  class TIterateurFwd {
  public:
    TIterateurFwd(TTableauDynamique<T> items, int32_t lim) : FItems(std::move(items)), FLimIndex(lim) {}
    bool ExisteSuivant() const noexcept { return FIndexCourant != FLimIndex; }
    const T& Suivant() noexcept { return FItems[FIndexCourant++]; }

  private:
    TTableauDynamique<T> FItems;
    int32_t FLimIndex;
    int32_t FIndexCourant = 0;
  };
  TIterateurFwd IterateurFwd() const { return TIterateurFwd(FItems, FCount); }

protected:
  int32_t Normaliser(int32_t i) const noexcept { return i < 0 ? i + FCount : i; }
  int32_t IndiceVerifie(int32_t i) const
  {
    i = Normaliser(i);
    if (i < 0 || i >= FCount) ErreurEtendue();
    return i;
  }
  T* Ecriture()
  {
    FItems.RendreUnique(FCount);
    return const_cast<T*>(FItems.data());
  }
  T* PreparerInsertion()
  {
    if (FItems.Length() == FCount) FItems.Redimensionner(FCount <= 7 ? 8 : FCount + FCount / 2, FCount);
    return Ecriture();
  }
  T Extraire(int32_t i)
  {
    T* p = Ecriture();
    T v = std::move(p[i]);
    std::move(p + i + 1, p + FCount, p + i);
    p[--FCount] = T{};
    return v;
  }
  int32_t RetirerTout(const T& valeur)
  {
    int32_t n = 0;
    for (const T& v : *this) n += v == valeur;
    if (n == 0) return 0;
    TListeValeurs autre;
    for (const T& v : *this)
      if (!(v == valeur)) autre.Ajouter(v);
    *this = std::move(autre);
    return n;
  }

  int32_t FCount = 0;
  TTableauDynamique<T> FItems;
};
} // namespace detail

// Negative, zero or positive; an empty one means ordinal order (code unit by code unit).
using TComparaisonChaines = std::function<int32_t(const QString&, const QString&)>;

class TypeListeString : public detail::TListeValeurs<QString> {
public:
  TypeListeString() = default;
  TypeListeString(std::initializer_list<QString> chaines) { AjouterTableau(chaines); }

  void AjouterListe(const TypeListeString& liste);
  void AffecterTableau(TTableauOuvert<QString> chaines);
  void Affecter(const TypeListeString& liste);
  void AffecterTableauDynamique(const TStringDynArray& tableau);
  void Inserer(int32_t indice, const QString& chaine);
  void Deplacer(int32_t de, int32_t vers);
  QString Extraire(int32_t indice);
  int32_t IndexDe(const QString& chaine, int32_t debut = 0) const;
  int32_t DernierIndexDe(const QString& chaine, int32_t fin = 0) const;
  bool Contient(const QString& chaine) const { return IndexDe(chaine, 0) >= 0; }
  int32_t Retirer(const QString& chaine, bool depuisLaFin = false);
  int32_t RetirerTout(const QString& chaine) { return TListeValeurs::RetirerTout(chaine); }
  bool Egal(const TypeListeString& liste) const;
  bool Different(const TypeListeString& liste) const { return !Egal(liste); }
  void Trier(const TComparaisonChaines& comparaison = {});
  const QString& GetElement(int32_t indice) const { return FItems[IndiceVerifie(indice)]; }
  const QString& operator[](int32_t indice) const { return GetElement(indice); }
  void SetElement(int32_t indice, const QString& chaine);
  QString Joindre(const QString& separateur) const;
  QString JoindreVirgule() const { return Joindre(QStringLiteral(", ")); }

  friend bool operator==(const TypeListeString& a, const TypeListeString& b) { return a.Egal(b); }
};

// Object references, not owned.
class TypeListeObjet : public detail::TListeValeurs<TObject*> {
public:
  int32_t RetirerTout(TObject* objet) { return TListeValeurs::RetirerTout(objet); }
  TObject* GetElement(int32_t indice) const { return FItems[IndiceVerifie(indice)]; }
  TObject* operator[](int32_t indice) const { return GetElement(indice); }
};

} // namespace kol
