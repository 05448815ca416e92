#pragma once
// TSerializable: a serialisable object whose state is one typed parameter per published property, made afresh for
// every object from its class's declared parameter list.
#include "core/serial/CustomParametre.h"
#include <vector>

namespace kol {

KOL_RS_DECLARER(Serialisable_RS_TranstypageIncorrect);
KOL_RS_DECLARER(Serialisable_RS_IndexHorsLimites_D);

struct IInstanciateurParametres : virtual IInterface {
  KOL_IID("{AD956616-1388-44EB-856F-2999D8559100}");
  // One new parameter per declared name, in order.
  virtual std::vector<IPtr<ICustomParametre>> Instancier() = 0;
  virtual void Ajouter(const QString& nom, IInstanciateurParametre* instanciateur) = 0;

protected:
  ~IInstanciateurParametres() = default;
};

class TInstanciateurParametres : public TObjetInterfacable, public virtual IInstanciateurParametres {
  KOL_CLASSE(TInstanciateurParametres, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IInstanciateurParametres)
  explicit TInstanciateurParametres(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}
  std::vector<IPtr<ICustomParametre>> Instancier() override;
  void Ajouter(const QString& nom, IInstanciateurParametre* instanciateur) override;
  int Nombre() const { return int(FNoms.size()); }

private:
  std::vector<QString> FNoms;
  std::vector<IPtr<IInstanciateurParametre>> FInstanciateurs;
};

// A published property: its declared position, name and type. Simple types go by their type name ("CARDINAL",
// "STRING"...), interfaces by "IINTERFACE", objects by their class's meta-information.
enum class TGenrePropriete : uint8_t { Simple, Objet, Interface };
struct TProprietePubliee {
  int32_t Position = 0;
  QString Nom;
  QString NomType;
  TGenrePropriete Genre = TGenrePropriete::Simple;
  IPtr<IMetaInfoClasse> (*MetaInfoClasse)() = nullptr; // objects: the class's declaration
};
using TProprietesPubliees = std::vector<TProprietePubliee>;

inline TProprietePubliee Propriete(int32_t position, const QString& nom, const QString& nomType)
{
  return {position, nom, nomType, TGenrePropriete::Simple, nullptr};
}
inline TProprietePubliee ProprieteInterface(int32_t position, const QString& nom,
                                            const QString& nomType = QStringLiteral("IInterface"))
{
  return {position, nom, nomType, TGenrePropriete::Interface, nullptr};
}
template <class C>
TProprietePubliee ProprieteObjet(int32_t position, const QString& nom)
{
  IPtr<IMetaInfoClasse> (*declarer)() = nullptr;
  if constexpr (std::is_base_of_v<TObjetSerialisable, C>)
    declarer = &C::DeclarerMetaInfoClasse;
  else
    declarer = [] { return TSingletonMetaInfo::GetMetaInfoClasse(C::Classe()); };
  return {position, nom, C::Classe()->NomClasse(), TGenrePropriete::Objet, declarer};
}

class TSerializable : public TObjetSerialisable, public virtual ITracable {
  KOL_SERIALISABLE(TSerializable, TObjetSerialisable)
  KOL_INTERFACES(TObjetSerialisable, ITracable)
  explicit TSerializable(bool liberationAutomatique = false) : TObjetSerialisable(liberationAutomatique) {}
  ~TSerializable() override;

  // Each parameter in position order, in the format.
  void Serialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formatter, TypeClasseFormatSerialisation format) override;

  // The published properties of the class; a subclass declares its own table (its parent's included).
  static const TProprietesPubliees& ProprietesPubliees();
  // Makes sure the parameter classes have their meta-information.
  static void DeclarerClassesParametres();
  template <class C>
  static void DeclarerParametres(IInstanciateurParametres* instanciateurs)
  {
    DeclarerParametresDepuis(C::ProprietesPubliees(), instanciateurs);
  }
  // After the inherited declaration, the class's parameter list, once.
  template <class C>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseDe()
  {
    TVerrouMetaInfo verrou;
    IPtr<IMetaInfoClasse> m = TObjetSerialisable::DeclarerMetaInfoClasseDe<C>();
    if (!m || Supports<IInstanciateurParametres>(m)) return m;
    m->AjouterExtension(IInstanciateurParametres::IID, Nouveau<TInstanciateurParametres>()->AsIInterface());
    IPtr<IInstanciateurParametres> liste = Supports<IInstanciateurParametres>(m);
    C::DeclarerClassesParametres();
    C::template DeclarerParametres<C>(liste.get());
    return m;
  }

  virtual QString TracerEntete(TCustomTraceur* traceur);
  QString TracerContenu(bool complet, TCustomTraceur* traceur) override;
  QString Tracer(bool complet, TCustomTraceur* traceur) override;
  virtual QString EnTexte();
  bool GetTracable() override { return FTracable; }
  void SetTracable(bool v) override { FTracable = v; }
  QString TracerAttributs(TCustomTraceur* traceur) override { return TracerEntete(traceur); }
  QString TexteResume() override { return EnTexte(); }

  // The parameters, made from the class's declaration on first use (a constructor cannot reach the most derived
  // class's declaration); the instanciators make them at once.
  std::vector<IPtr<ICustomParametre>>& Parametres();
  int NombreParametres() { return int(Parametres().size()); }
  // EListError out of range.
  TCustomParametre* Parametre(int position);

  // Numbered accessors of published properties: EInvalidCast when the parameter is of another kind.
  uint32_t GetParametreCardinal(int position);
  void SetParametreCardinal(int position, uint32_t valeur);
  bool GetParametreBooleen(int position);
  void SetParametreBooleen(int position, bool valeur);
  QString GetParametreString(int position);
  void SetParametreString(int position, const QString& valeur);
  IPtr<IInterface> GetParametreInterface(int position);
  void SetParametreInterface(int position, const IPtr<IInterface>& valeur);

  void ApresInstanciation() override { Parametres(); }

protected:
  static void DeclarerParametresDepuis(const TProprietesPubliees& proprietes, IInstanciateurParametres* instanciateurs);
  template <class P>
  P* ParametreDe(int position);

private:
  std::vector<IPtr<ICustomParametre>> FParametres;
  bool FParametresFaits = false;
  bool FTracable = true;
};

} // namespace kol
