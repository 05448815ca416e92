#pragma once
// Serialisable arrays of one element type, sorted and searched by a chosen comparison and traced as text; one
// template for every element type, driven by the type's methods class. Also the string-keyed associations.
#include "core/object/Traceur.h"
#include "core/serial/Parametres.h"
#include "core/values/Associations.h"
#include "core/values/EnsembleCardinal.h"
#include "core/serial/Domaine.h"
#include <vector>

namespace kol {

KOL_RS_DECLARER(Tableaux_RS_ParametreIncompatible_S);

// On an array class's meta-information: the element type's (counted).
struct IAvecMetaInfoTypeElements : virtual IInterface {
  KOL_IID("{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}");
  virtual IPtr<IMetaInfo> GetMetaInfoTypeElements() = 0;

protected:
  ~IAvecMetaInfoTypeElements() = default;
};

// On an element type's meta-information: the array class of that type (not counted).
struct IAvecClasseArray : virtual IInterface {
  KOL_IID("{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}");
  virtual IMetaInfoClasse* GetMetaInfoClasseArray() = 0;
  virtual void SetMetaInfoClasseArray(IMetaInfoClasse* metaInfo) = 0;

protected:
  ~IAvecClasseArray() = default;
};

struct IInstanciateurArray : virtual IInterface {
  KOL_IID("{B9AD983F-083C-4B52-9A4A-45B3A69D1595}");

protected:
  ~IInstanciateurArray() = default;
};

class TCustomArray;

// Creates arrays of its class with capacity 0 and increment 100 (their default construction).
class TInstanciateurArray : public TInstanciateurObjetSerialisable, public virtual IInstanciateurArray {
  KOL_CLASSE(TInstanciateurArray, TInstanciateurObjetSerialisable)
  KOL_INTERFACES(TInstanciateurObjetSerialisable, IInstanciateurArray)
  using TInstanciateurObjetSerialisable::TInstanciateurObjetSerialisable;
};

class TAvecMetaInfoTypeElements : public TObjetInterfacable, public virtual IAvecMetaInfoTypeElements {
  KOL_CLASSE(TAvecMetaInfoTypeElements, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IAvecMetaInfoTypeElements)
  TAvecMetaInfoTypeElements(IMetaInfo* typeElements, IMetaInfoClasse* metaInfoArray)
      : TObjetInterfacable(true), FTypeElements(typeElements), FMetaInfoArray(metaInfoArray)
  {}
  // Clears the element type's link when it still names the array class that holds this extension.
  ~TAvecMetaInfoTypeElements() override;
  IPtr<IMetaInfo> GetMetaInfoTypeElements() override { return FTypeElements; }

private:
  IPtr<IMetaInfo> FTypeElements;
  IMetaInfoClasse* FMetaInfoArray = nullptr;
};

class TAvecClasseArray : public TObjetInterfacable, public virtual IAvecClasseArray {
  KOL_CLASSE(TAvecClasseArray, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IAvecClasseArray)
  explicit TAvecClasseArray(IMetaInfoClasse* metaInfoArray) : TObjetInterfacable(true), FMetaInfoArray(metaInfoArray) {}
  IMetaInfoClasse* GetMetaInfoClasseArray() override { return FMetaInfoArray; }
  void SetMetaInfoClasseArray(IMetaInfoClasse* metaInfo) override { FMetaInfoArray = metaInfo; }

private:
  IMetaInfoClasse* FMetaInfoArray = nullptr;
};

class TCustomArray : public TObjetSerialisable {
  KOL_SERIALISABLE(TCustomArray, TObjetSerialisable)
  explicit TCustomArray(int32_t capacite = 0, int32_t increment = 100);
  ~TCustomArray() override;

  // Settings, then the count and every element through the element type's methods.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  // Two TInstanciateurArray, then (once) the link between the array class and its element type.
  template <class C>
  static void DeclarerInstanciateurs(IInterfaceExtensible* metaInfo)
  {
    metaInfo->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurArray>(C::Classe())->AsIInterface());
    metaInfo->AjouterExtension(IInstanciateurArray::IID, Nouveau<TInstanciateurArray>(C::Classe())->AsIInterface());
  }
  template <class C>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseDe()
  {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> m = TObjetSerialisable::DeclarerMetaInfoClasseDe<C>();
    if (m && !Supports<IAvecMetaInfoTypeElements>(m)) LierTypeElements(m.get(), C::MetaInfoTypeElements());
    return m;
  }
  static IPtr<IMetaInfo> MetaInfoTypeElements() { return {}; }

  // Given by each element type.
  virtual int32_t NombreElements() const = 0;
  virtual void SetNombreElements(int32_t n) = 0;
  int32_t Taille() const { return FCapacite; }
  // Ignored when smaller than the count.
  void SetTaille(int32_t capacite);
  virtual void LibererElement(int32_t indice) = 0;
  // -1, 0 or 1 (any other answer stops a sort or a search).
  virtual TypeResultatComparaison ComparerElements(int32_t i, int32_t j, TObject* param, int32_t mode) = 0;
  virtual QString TexteElement(int32_t indice, bool complet, TCustomTraceur* traceur) = 0;
  virtual void EcrireElement(int32_t indice, IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;
  virtual void LireElement(int32_t indice, IFormatter* formatter, TypeClasseFormatSerialisation format) = 0;
  // Ignored out of range.
  virtual void SupprimerA(int32_t indice) = 0;
  // True out of range.
  virtual bool EstVide(int32_t indice) = 0;
  // Settings, then the elements.
  virtual void Copier(TCustomArray* autre);
  // A new array of the same class (capacity 0, increment 100) holding a copy; owned by the caller.
  TCustomArray* Cloner();
  virtual void AjouterTout(TCustomArray* autre) = 0;
  virtual void RetirerTout(TCustomArray* autre) = 0;
  virtual void Echanger(int32_t i, int32_t j) = 0;
  virtual void Deplacer(int32_t de, int32_t vers) = 0;
  // Bridges with typed parameters: EInvalidCast when the parameter is not of the element type's kind.
  virtual void LireDansParametre(int32_t indice, TCustomParametre* parametre) = 0;
  virtual void RemplacerParParametre(int32_t indice, TCustomParametre* parametre) = 0;
  virtual void InsererParametre(TCustomParametre* parametre, int32_t indice) = 0;
  virtual int32_t AjouterParametre(TCustomParametre* parametre) = 0;
  virtual bool RetirerParametre(TCustomParametre* parametre) = 0;
  virtual bool ChercherParametre(TCustomParametre* parametre, int32_t& indice) = 0;

  void SetModeComparaison(int32_t mode);
  void SetToujoursTrie(bool toujours);
  void SetAvecDoublons(bool avec);
  void Trier(int32_t mode, TObject* param);
  void Retrier() { Trier(FModeComparaison, FParamComparaison); }
  void InvaliderTri() { FTrie = false; }
  bool ContientDoublons(int32_t mode, TObject* param);
  void AjusterTaille() { FCapacite = NombreElements(); }
  // Empties the array.
  void LibererElements();

  QString Texte(bool complet, TCustomTraceur* traceur = nullptr);
  QString TexteAttributs(TCustomTraceur* traceur = nullptr);
  QString TexteElements(bool complet, TCustomTraceur* traceur = nullptr);

  int32_t IncrementTaille() const { return FIncrementTaille; }
  // Kept positive.
  void SetIncrementTaille(int32_t n) { FIncrementTaille = n > 0 ? n : 1; }
  bool LibererElementsActif() const { return FLibererElements; }
  void SetLibererElements(bool v) { FLibererElements = v; }
  bool Trie() const { return FTrie; }
  int32_t ModeComparaison() const { return FModeComparaison; }
  TObject* ParamComparaison() const { return FParamComparaison; }
  // Not owned (a parameter read from a stream is owned by the array).
  void SetParamComparaison(TObject* param);
  bool ToujoursTrie() const { return FToujoursTrie; }
  bool DoublonsAutorises() const { return FDoublonsAutorises; }
  bool AvecTexte() const { return FAvecTexte; }
  void SetAvecTexte(bool v) { FAvecTexte = v; }

  // A count read from a stream is bounded by the bytes left and by this cap.
  static constexpr int32_t NombreMaximalLu = 1 << 24;

protected:
  static void LierTypeElements(IMetaInfoClasse* metaInfoArray, const IPtr<IMetaInfo>& typeElements);
  [[noreturn]] static void LeverParametreIncompatible(TCustomParametre* p);
  void TrierPlage(int32_t bas, int32_t haut);
  // Room for one more element: the capacity grows by the increment when full.
  void PreparerInsertion();

  int32_t FCapacite = 0;
  int32_t FIncrementTaille = 100;
  bool FLibererElements = false;
  bool FTrie = true;
  int32_t FModeComparaison = 0;
  TObject* FParamComparaison = nullptr;
  bool FToujoursTrie = false;
  bool FDoublonsAutorises = true;
  bool FAvecTexte = true;

private:
  Possede<TObject> FParamLu;
};

// The array of one element type: Derived the concrete class, M the element type's methods, P its parameter class.
template <class Derived, class M, class P>
class TArrayDe : public TCustomArray {
public:
  using T = typename M::TValeur;
  using TCustomArray::TCustomArray;
  ~TArrayDe() override { LibererElements(); }

  static IPtr<IMetaInfo> MetaInfoTypeElements() { return M::DeclarerMetaInfo(); }

  int32_t NombreElements() const override { return int32_t(FElements.size()); }
  void SetNombreElements(int32_t n) override
  {
    if (n < 0) n = 0;
    while (int32_t(FElements.size()) > n) {
      M::Vider(FElements.back().Valeur, FLibererElements);
      FElements.pop_back();
    }
    if (n > FCapacite) FCapacite = n;
    FElements.resize(std::size_t(n), TCase{Vide()});
  }
  void LibererElement(int32_t i) override
  {
    if (Dans(i)) M::Vider(FElements[std::size_t(i)].Valeur, FLibererElements);
  }
  TypeResultatComparaison ComparerElements(int32_t i, int32_t j, TObject* param, int32_t mode) override
  {
    return M::Comparer(Element(i), Element(j), mode, param);
  }
  QString TexteElement(int32_t i, bool complet, TCustomTraceur* traceur) override
  {
    return M::Tracer(Element(i), complet, traceur);
  }
  void EcrireElement(int32_t i, IFormatter* formatter, TypeClasseFormatSerialisation format) override
  {
    M::Serialiser(Element(i), formatter, format);
  }
  void LireElement(int32_t i, IFormatter* formatter, TypeClasseFormatSerialisation format) override
  {
    if (Dans(i)) FElements[std::size_t(i)].Valeur = M::Deserialiser(formatter, format);
  }
  void SupprimerA(int32_t i) override
  {
    if (!Dans(i)) return;
    M::Vider(FElements[std::size_t(i)].Valeur, FLibererElements);
    FElements.erase(FElements.begin() + i);
  }
  bool EstVide(int32_t i) override { return !Dans(i) || M::EstValeurNulle(FElements[std::size_t(i)].Valeur); }
  void Copier(TCustomArray* autre) override
  {
    TCustomArray::Copier(autre);
    if (auto* a = dynamic_cast<TArrayDe*>(autre); a && a != this) {
      FElements = a->FElements;
      if (FCapacite < NombreElements()) FCapacite = NombreElements();
    }
  }
  void AjouterTout(TCustomArray* autre) override
  {
    if (auto* a = dynamic_cast<TArrayDe*>(autre)) {
      const std::vector<TCase> copie = a->FElements; // the other may be this one
      for (const TCase& c : copie) Ajouter(c.Valeur);
    }
  }
  void RetirerTout(TCustomArray* autre) override
  {
    if (auto* a = dynamic_cast<TArrayDe*>(autre)) {
      const std::vector<TCase> copie = a->FElements;
      for (const TCase& c : copie) Retirer(c.Valeur);
    }
  }
  void Echanger(int32_t i, int32_t j) override
  {
    if (Dans(i) && Dans(j)) std::swap(FElements[std::size_t(i)].Valeur, FElements[std::size_t(j)].Valeur);
  }
  void Deplacer(int32_t de, int32_t vers) override
  {
    // A move that could not put the element back is refused before anything is removed, so that nothing is lost.
    if (de == vers || !Dans(de) || !Dans(vers) || FToujoursTrie) return;
    T v = FElements[std::size_t(de)].Valeur;
    FElements.erase(FElements.begin() + de);
    InsererA(vers, v);
    FTrie = false;
  }
  void LireDansParametre(int32_t i, TCustomParametre* p) override { ParametreDe(p)->SetValeur(Element(i)); }
  void RemplacerParParametre(int32_t i, TCustomParametre* p) override { SetElement(i, ParametreDe(p)->GetValeur()); }
  void InsererParametre(TCustomParametre* p, int32_t i) override { Inserer(ParametreDe(p)->GetValeur(), i); }
  int32_t AjouterParametre(TCustomParametre* p) override { return Ajouter(ParametreDe(p)->GetValeur()); }
  bool RetirerParametre(TCustomParametre* p) override { return Retirer(ParametreDe(p)->GetValeur()); }
  bool ChercherParametre(TCustomParametre* p, int32_t& indice) override
  {
    return ChercherPosition(ParametreDe(p)->GetValeur(), true, 0, indice);
  }

  int32_t Ajouter(const T& v)
  {
    if (!FToujoursTrie) {
      InsererA(NombreElements(), v);
      FTrie = false;
      return NombreElements() - 1;
    }
    int32_t i = 0;
    const bool trouve = Chercher(v, FModeComparaison, true, 0, FParamComparaison, i);
    if (!trouve || FDoublonsAutorises) InsererA(i, v);
    return i;
  }
  void Inserer(const T& v, int32_t i)
  {
    if (FToujoursTrie || i < 0 || i > NombreElements()) return;
    InsererA(i, v);
    FTrie = false;
  }
  // The empty value out of range.
  T Element(int32_t i) const { return Dans(i) ? FElements[std::size_t(i)].Valeur : Vide(); }
  void SetElement(int32_t i, const T& v)
  {
    if (FToujoursTrie || !Dans(i)) return;
    M::Vider(FElements[std::size_t(i)].Valeur, FLibererElements);
    FElements[std::size_t(i)].Valeur = v;
    FTrie = false;
  }
  // Removes up to n occurrences (-1: all); answers how many went.
  int32_t Supprimer(const T& v, int32_t n)
  {
    int32_t retires = 0;
    while (n != 0) {
      int32_t i = 0;
      if (!Chercher(v, FModeComparaison, true, 0, FParamComparaison, i)) break;
      SupprimerA(i);
      ++retires;
      --n;
    }
    return retires;
  }
  bool Retirer(const T& v) { return Supprimer(v, -1) > 0; }
  bool Contient(const T& v) const
  {
    int32_t i = 0;
    return ChercherPosition(v, true, 0, i);
  }
  bool Chercher(const T& v, int32_t mode, bool enAvant, int32_t debut, TObject* param, int32_t& indice) const
  {
    const int32_t n = NombreElements();
    indice = debut;
    if (debut < 0 || debut >= n) return false;
    auto cmp = [&](int32_t i) { return M::Comparer(FElements[std::size_t(i)].Valeur, v, mode, param); };
    if (FTrie && mode == FModeComparaison && param == FParamComparaison) {
      bool trouve = false;
      if (enAvant) {
        int32_t bas = debut, haut = n;
        while (bas < haut) {
          const int32_t milieu = bas + (haut - bas) / 2;
          const auto c = cmp(milieu);
          if (c == -1)
            bas = milieu + 1;
          else if (c == 0 || c == 1) {
            trouve = trouve || c == 0;
            haut = milieu;
          } else {
            indice = milieu;
            return false;
          }
        }
        indice = bas;
      } else {
        int32_t bas = 0, haut = debut + 1;
        while (bas < haut) {
          const int32_t milieu = bas + (haut - bas) / 2;
          const auto c = cmp(milieu);
          if (c == 1)
            haut = milieu;
          else if (c == 0 || c == -1) {
            trouve = trouve || c == 0;
            bas = milieu + 1;
          } else {
            indice = milieu;
            return false;
          }
        }
        indice = bas - 1;
      }
      return trouve;
    }
    const int32_t pas = enAvant ? 1 : -1;
    for (int32_t i = debut; i >= 0 && i < n; i += pas) {
      const auto c = cmp(i);
      if (c == 0) {
        indice = i;
        return true;
      }
      if (c != -1 && c != 1) {
        indice = i;
        return false;
      }
    }
    indice = enAvant ? n : -1;
    return false;
  }
  bool ChercherPosition(const T& v, bool enAvant, int32_t debut, int32_t& indice) const
  {
    return Chercher(v, FModeComparaison, enAvant, debut, FParamComparaison, indice);
  }

  std::vector<T> VersTableauDynamique() const
  {
    std::vector<T> r;
    r.reserve(FElements.size());
    for (const TCase& c : FElements) r.push_back(c.Valeur);
    return r;
  }
  // The values as given, unsorted unless the array keeps itself sorted; the capacity becomes their number.
  void AffecterTableau(TTableauOuvert<T> valeurs)
  {
    std::vector<TCase> nouveaux;
    nouveaux.reserve(valeurs.size());
    for (const T& v : valeurs) nouveaux.push_back(TCase{v});
    LibererElements();
    FElements = std::move(nouveaux);
    FCapacite = NombreElements();
    if (!FToujoursTrie) FTrie = false;
  }
  void AjouterTableau(TTableauOuvert<T> valeurs)
  {
    const std::vector<T> copie(valeurs.begin(), valeurs.end()); // the values may be this array's own
    for (const T& v : copie) Ajouter(v);
  }

  class Iterateur {
  public:
    explicit Iterateur(const TArrayDe* tableau) : FTableau(tableau) {}
    bool MoveNext() { return ++FIndiceCourant < FTableau->NombreElements(); }
    T Courant() const { return FTableau->Element(FIndiceCourant); }
    int32_t IndiceCourant() const { return FIndiceCourant; }

  private:
    const TArrayDe* FTableau;
    int32_t FIndiceCourant = -1;
  };
  Iterateur GetEnumerator() const { return Iterateur(this); }

private:
  static T Vide()
  {
    T v{};
    M::Vider(v, false);
    return v;
  }
  bool Dans(int32_t i) const { return i >= 0 && i < NombreElements(); }
  void InsererA(int32_t i, const T& v)
  {
    PreparerInsertion();
    FElements.insert(FElements.begin() + i, TCase{v});
  }
  static P* ParametreDe(TCustomParametre* p)
  {
    auto* r = dynamic_cast<P*>(p);
    if (!r) LeverParametreIncompatible(p);
    return r;
  }

  // A box per element, so that Booleans are elements like any other (no packed vector).
  struct TCase {
    T Valeur;
  };
  std::vector<TCase> FElements; // the count is its size; the capacity is kept apart
};

#define KOL_ARRAY(Nom, Methodes, Parametre)                                                                            \
  class Nom : public TArrayDe<Nom, Methodes, Parametre> {                                                              \
    KOL_SERIALISABLE(Nom, TCustomArray)                                                                                \
    using TArrayDe::TArrayDe;                                                                                          \
    Nom() : TArrayDe(0, 100) {}                                                                                        \
  };

KOL_ARRAY(TArrayOfString, TMethodesString, TParametreString)
KOL_ARRAY(TArrayOfCardinal, TMethodesCardinal, TParametreCardinal)
KOL_ARRAY(TArrayOfInteger, TMethodesInteger, TParametreInteger)
KOL_ARRAY(TArrayOfBooleen, TMethodesBooleen, TParametreBooleen)
KOL_ARRAY(TArrayOfInt64, TMethodesInt64, TParametreInt64)
KOL_ARRAY(TArrayOfReal, TMethodesReal, TParametreReal)
KOL_ARRAY(TArrayOfSingle, TMethodesSingle, TParametreSingle)
KOL_ARRAY(TArrayOfDateTime, TMethodesDateTime, TParametreDateTime)
KOL_ARRAY(TArrayOfDuree, TMethodesDuree, TParametreDuree)
KOL_ARRAY(TArrayOfInterface, TMethodesInterface, TParametreInterface)
KOL_ARRAY(TArrayOfObject, TMethodesObject, TParametreObject)
KOL_ARRAY(TArrayOfDomaine, TMethodesValeurDomaine, TParametreDomaine)

// ---- string associations (keys in ordinal order, unique) ----

extern template class TAssociationBase<QString, uint32_t>;
extern template class TAssociationBase<QString, TObject*>;

class TAssociationStringCardinal_BASE : public TAssociationBase<QString, uint32_t> {
  KOL_CLASSE(TAssociationStringCardinal_BASE, TObjetInterfacable)
  explicit TAssociationStringCardinal_BASE(uint32_t defaut = 0) : TAssociationBase(defaut, true, false) {}
};
class TAssociationStringCardinal : public TAssociationStringCardinal_BASE {
  KOL_CLASSE(TAssociationStringCardinal, TAssociationStringCardinal_BASE)
  using TAssociationStringCardinal_BASE::TAssociationStringCardinal_BASE;
};

class TAssociationStringObject_BASE : public TAssociationBase<QString, TObject*> {
  KOL_CLASSE(TAssociationStringObject_BASE, TObjetInterfacable)
  explicit TAssociationStringObject_BASE(bool libererObjets = false)
      : TAssociationBase(nullptr, true, libererObjets), FLibererObjets(libererObjets)
  {}
  ~TAssociationStringObject_BASE() override { Vider(); }
  TObject* GetObjet(const QString& clef) const { return GetValeur(clef); }
  void SetObjet(const QString& clef, TObject* objet) { SetValeur(clef, objet); }

protected:
  void LibererValeur(TObject*& valeur) override
  {
    if (FLibererObjets && valeur) valeur->Free();
    valeur = nullptr;
  }

private:
  bool FLibererObjets;
};
class TAssociationStringObject : public TAssociationStringObject_BASE {
  KOL_CLASSE(TAssociationStringObject, TAssociationStringObject_BASE)
  using TAssociationStringObject_BASE::TAssociationStringObject_BASE;
};

// Declares the array classes and links them to their element types.
void InitialiserTableaux();

} // namespace kol
