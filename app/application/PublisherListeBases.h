#pragma once
// What the application gives the list of net bases: its publisher, the access to what a net base says of itself,
// and the updater of the global variables that point at the bases.
#include "core/object/ListeNetBases.h"
#include "core/xi/Publication.h"
#include <vector>

namespace kol {

class TBaseXi;

// Events named by the member's name ("ELB_AjoutCreation"...); the argument is the pair.
class TPublisherListeBases : public TPublisher, public TPublicationListeBases {
  KOL_CLASSE(TPublisherListeBases, TPublisher)
  static TypeCheminEvenement EvenementListeBases(TypeEvenementListeBase AEvenement);
  void NotifierEvenementListeBases(TypeEvenementListeBase AEvenement, const TypeCoupleBaseXiNetBase& ACouple) override;
  // -1 when the name is no member's.
  static int32_t QuelEvenementListeBases(const QString& ANom);
};

// The publisher given to the process-wide list; nil before the application's units are loaded.
TPublisherListeBases* PublisherListeBases();

// The net bases of the net library.
class TAccesNetBasesNet : public TAccesNetBases {
public:
  void LierBase(TObject* ANetBase, TObject* ABaseXi) override;
  bool EstChargee(TObject* ANetBase) override;
  bool EstModifiee(TObject* ANetBase) override;
  QString NomFichier(TObject* ANetBase) override;
  QString NomAffichage(TObject* ANetBase) override;
  QString Repertoire(TObject* ANetBase) override;
};

class TMajGlobalesTablesXi : public TObjetInterfacable, public virtual IMajGlobalesTablesXi {
  KOL_CLASSE(TMajGlobalesTablesXi, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, IMajGlobalesTablesXi)
  explicit TMajGlobalesTablesXi(bool liberationAutomatique = true) : TObjetInterfacable(liberationAutomatique) {}
  // The product registers its globals here; NouvelleMajGlobales calls it once the object is made.
  virtual void DeclarerGlobales() = 0;
  // A variable that holds the base of that number.
  void AjouterGlobale(int32_t ANumero, TBaseXi** AVariable);
  // An array with one element per base number, grown as numbers come.
  void AjouterTableauBases(std::vector<TBaseXi*>* ATableau);
  void MettreAJour(int32_t ANumero, TObject* ABaseXi) override;

private:
  struct TypeGlobaleXi {
    int32_t Infos; // a base number, or -2 for an array
    TBaseXi** Variable;
    std::vector<TBaseXi*>* Tableau;
  };
  std::vector<TypeGlobaleXi> FGlobales;
};

template <class T, class... A>
IPtr<IMajGlobalesTablesXi> NouvelleMajGlobales(A&&... a)
{
  T* maj = Nouveau<T>(std::forward<A>(a)...);
  IPtr<IMajGlobalesTablesXi> r(maj);
  maj->DeclarerGlobales();
  return r;
}

void InitialiserListeNetBasesApplication();

} // namespace kol
