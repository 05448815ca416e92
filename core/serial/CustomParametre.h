#pragma once
// Typed parameters: named values of one primitive kind that write, read, compare and trace themselves and are
// re-created by their type's name. The links between a parameter class and its value type live on their
// meta-information.
#include "core/object/Traceur.h"
#include "core/serial/FSElements.h"
#include "core/serial/ObjetSerialisable.h"

namespace kol {

struct ICustomParametre : virtual IInterface {
  KOL_IID("{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}");
  virtual QString GetNom() = 0;

protected:
  ~ICustomParametre() = default;
};

struct IInstanciateurParametre : virtual IInterface {
  KOL_IID("{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}");
  virtual IPtr<ICustomParametre> Instancier(const QString& nom) = 0;

protected:
  ~IInstanciateurParametre() = default;
};

// On a parameter class's meta-information: its value type's (counted).
struct IAvecMetaInfoTypeDonnee : virtual IInterface {
  KOL_IID("{562E19EB-E9DE-4043-8C4C-C79148289B61}");
  virtual IPtr<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
  virtual void SetMetaInfoTypeDonnee(IMetaInfo* metaInfo) = 0;

protected:
  ~IAvecMetaInfoTypeDonnee() = default;
};

// On a value type's meta-information: the parameter class that serves it (not counted).
struct IAvecClasseParametre : virtual IInterface {
  KOL_IID("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}");
  virtual IMetaInfoClasse* GetMetaInfoClasseParametre() = 0;
  virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* metaInfo) = 0;

protected:
  ~IAvecClasseParametre() = default;
};

class TCustomParametre : public TObjetSerialisable,
                         public virtual ICustomParametre,
                         public virtual IFSElements,
                         public virtual ITracable {
  KOL_SERIALISABLE(TCustomParametre, TObjetSerialisable)
  KOL_INTERFACES(TObjetSerialisable, ICustomParametre, IFSElements, ITracable)
  // Parameters release themselves with their last reference.
  explicit TCustomParametre(bool liberationAutomatique = true) : TObjetSerialisable(liberationAutomatique) {}
  TCustomParametre(const QString& nom, bool liberationAutomatique)
      : TObjetSerialisable(liberationAutomatique), FNom(nom)
  {}

  // The complete form: header, name, owner flag, complementary value, then the value.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  // The value alone.
  void SerialiserElements(IFormatter* formatter, TypeClasseFormatSerialisation format) override = 0;
  void DeserialiserElements(IFormatter* formatter, TypeClasseFormatSerialisation format) override = 0;

  // Name and owner flag; each kind then copies the value.
  virtual void Affecter(TCustomParametre* autre);

  virtual QString TracerEntete(TCustomTraceur* traceur);
  QString TracerContenu(bool complet, TCustomTraceur* traceur) override;
  QString Tracer(bool complet, TCustomTraceur* traceur) override;
  virtual QString EnTexte();
  bool GetTracable() override { return FTracable; }
  void SetTracable(bool v) override { FTracable = v; }
  QString TracerAttributs(TCustomTraceur* traceur) override { return TracerEntete(traceur); }
  QString TexteResume() override { return EnTexte(); }

  QString GetNom() override { return FNom; }
  const QString& Nom() const { return FNom; }
  void SetNom(const QString& nom) { FNom = nom; }
  bool Proprietaire() const { return FProprietaire; }
  void SetProprietaire(bool v) { FProprietaire = v; }
  int32_t ValeurComplementaire() const { return FValeurComplementaire; }
  void SetValeurComplementaire(int32_t v) { FValeurComplementaire = v; }

  // The value type's meta-information; none here.
  static IPtr<IMetaInfo> MetaInfoTypeValeur() { return {}; }

  template <class C>
  static void DeclarerInstanciateurs(IInterfaceExtensible* metaInfo)
  {
    DeclarerInstanciateursParametre(C::Classe(), metaInfo);
  }
  // Also links the parameter class and its value type, the first class declared for a type keeping it.
  template <class C>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseDe()
  {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> m = TObjetSerialisable::DeclarerMetaInfoClasseDe<C>();
    if (m && !Supports<IAvecMetaInfoTypeDonnee>(m)) LierTypeValeur(m.get(), C::MetaInfoTypeValeur());
    return m;
  }

protected:
  static void DeclarerInstanciateursParametre(TClasse classe, IInterfaceExtensible* metaInfo);
  static void LierTypeValeur(IMetaInfoClasse* metaInfoClasse, const IPtr<IMetaInfo>& typeValeur);

private:
  QString FNom;
  bool FProprietaire = false;
  int32_t FValeurComplementaire = 0;
  bool FTracable = true;
};

class TInstanciateurParametre : public TCustomInstanciateur, public virtual IInstanciateurParametre {
  KOL_CLASSE(TInstanciateurParametre, TCustomInstanciateur)
  KOL_INTERFACES(TCustomInstanciateur, IInstanciateurParametre)
  explicit TInstanciateurParametre(TClasse classe) : TCustomInstanciateur(classe, true) {}
  // A new parameter without a name, for a reader (LireObjet): owned, not self-releasing.
  TObject* Instancier() override;
  IPtr<ICustomParametre> Instancier(const QString& nom) override;
};

class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public virtual IAvecMetaInfoTypeDonnee {
  KOL_CLASSE(TAvecMetaInfoTypeDonnee, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IAvecMetaInfoTypeDonnee)
  TAvecMetaInfoTypeDonnee(IMetaInfo* typeValeur, IMetaInfoClasse* metaInfoClasse)
      : TObjetInterfacable(true), FTypeValeur(typeValeur), FMetaInfoClasse(metaInfoClasse)
  {}
  explicit TAvecMetaInfoTypeDonnee(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}
  // Clears the value type's link when it still names our class.
  ~TAvecMetaInfoTypeDonnee() override;
  IPtr<IMetaInfo> GetMetaInfoTypeDonnee() override { return FTypeValeur; }
  void SetMetaInfoTypeDonnee(IMetaInfo* metaInfo) override { FTypeValeur = IPtr<IMetaInfo>(metaInfo); }

private:
  IPtr<IMetaInfo> FTypeValeur;
  IMetaInfoClasse* FMetaInfoClasse = nullptr;
};

class TAvecClasseParametre : public TObjetInterfacable, public virtual IAvecClasseParametre {
  KOL_CLASSE(TAvecClasseParametre, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IAvecClasseParametre)
  explicit TAvecClasseParametre(IMetaInfoClasse* metaInfoClasse)
      : TObjetInterfacable(true), FMetaInfoClasse(metaInfoClasse)
  {}
  explicit TAvecClasseParametre(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}
  IMetaInfoClasse* GetMetaInfoClasseParametre() override { return FMetaInfoClasse; }
  void SetMetaInfoClasseParametre(IMetaInfoClasse* metaInfo) override { FMetaInfoClasse = metaInfo; }

private:
  IMetaInfoClasse* FMetaInfoClasse = nullptr;
};

// A parameter class over a methods class M: Derived is the concrete class, T its value.
template <class Derived, class T, class M>
class TParametreDe : public TCustomParametre {
public:
  using TValeur = T;
  using TMethodesValeur = M;
  explicit TParametreDe(bool liberationAutomatique = true) : TCustomParametre(liberationAutomatique)
  {
    M::Vider(FValeur, false);
  }
  TParametreDe(const QString& nom, bool liberationAutomatique) : TCustomParametre(nom, liberationAutomatique)
  {
    M::Vider(FValeur, false);
  }
  ~TParametreDe() override { M::Vider(FValeur, Proprietaire()); }

  // Create (name, value): a self-releasing parameter, held by the reference answered.
  static IPtr<Derived> Creer(const QString& nom, const T& valeur)
  {
    IPtr<Derived> p(Nouveau<Derived>(nom, true));
    p->FValeur = valeur;
    return p;
  }

  const T& GetValeur() const { return FValeur; }
  // The former value is emptied first (an owned object is freed).
  void SetValeur(const T& valeur)
  {
    M::Vider(FValeur, Proprietaire());
    FValeur = valeur;
  }

  void SerialiserElements(IFormatter* formatter, TypeClasseFormatSerialisation format) override
  {
    M::Serialiser(FValeur, formatter, format);
  }
  // Replaces the value without emptying the former one.
  void DeserialiserElements(IFormatter* formatter, TypeClasseFormatSerialisation format) override
  {
    FValeur = M::Deserialiser(formatter, format);
  }
  void Affecter(TCustomParametre* autre) override
  {
    if (autre == this) return;
    M::Vider(FValeur, Proprietaire());
    TCustomParametre::Affecter(autre);
    if (auto* p = dynamic_cast<TParametreDe*>(autre)) FValeur = p->FValeur;
  }
  QString TracerEntete(TCustomTraceur* traceur) override
  {
    if (!GetTracable()) return QString();
    return TCustomParametre::TracerEntete(traceur) + M::Tracer(FValeur, false, traceur);
  }
  static IPtr<IMetaInfo> MetaInfoTypeValeur() { return M::DeclarerMetaInfo(); }

protected:
  T FValeur{};
};

} // namespace kol
