#pragma once
// Published properties: one object per published property of a class, in a list whose positions follow the
// properties' index specifiers. The published properties of a class are declared once at start-up.
#include "core/object/Objet.h"
#include "core/object/Traceur.h"
#include "core/serial/InfoType.h"
#include <QString>
#include <cstdint>
#include <vector>

namespace kol {
// The serialisation unit has a TProprietePubliee of its own.
namespace Proprietes {

// What the run-time knows of one published property.
struct TInfoProprietePubliee {
  QString Nom;
  QString NomDuType;
  TGenreType Genre = TGenreType::tkUnknown;
  TClasse ClasseType = nullptr; // tkClass only
  int32_t Index = 0;            // the index specifier
  bool Stockee = true;
};

// Declares the properties a class publishes itself (its ancestors' come from their own declaration).
void DeclarerProprietesPubliees(TClasse classe, std::vector<TInfoProprietePubliee> proprietes);
// The published properties of a class, ancestors' first; empty for no class.
std::vector<TInfoProprietePubliee> ProprietesPubliees(TClasse classe);

class TProprietePubliee : public TObjetInterfacable, public virtual ITracable {
  KOL_CLASSE(TProprietePubliee, TObjetInterfacable)
  KOL_INTERFACES(TObjetInterfacable, ITracable)
  explicit TProprietePubliee(bool liberationAutomatique = false);
  ~TProprietePubliee() override;

  virtual void Create(TClasse classe, const QString& libelle, const QString& nomDuType, TGenreType genre,
                      TClasse classeType, bool stockee);
  virtual void CreateDepuisInfo(TClasse classe, const TInfoProprietePubliee& info);

  bool GetTracable() override;
  void SetTracable(bool v) override;
  QString TracerAttributs(TCustomTraceur* traceur) override;
  QString TracerContenu(bool complet, TCustomTraceur* traceur) override;
  QString Tracer(bool complet, TCustomTraceur* traceur) override;
  QString TexteResume() override;
  // "NULL" for no object.
  static QString TexteResumeDe(TProprietePubliee* propriete);

  TClasse Classe_() const { return FClasse; }
  const QString& Libelle() const { return FLibelle; }
  const QString& NomDuType() const { return FNomDuType; }
  TGenreType Genre() const { return FGenre; }
  TClasse ClasseType() const { return FClasseType; }
  bool Stockee() const { return FStockee; }

private:
  TCustomTracable& Tracable();
  TClasse FClasse = nullptr;
  QString FLibelle;
  QString FNomDuType;
  TGenreType FGenre = TGenreType::tkUnknown;
  TClasse FClasseType = TObject::Classe();
  bool FStockee = false;
  Possede<TCustomTracable> FTracable;
};

class TListeProprietesPubliees {
public:
  // Element class TProprietePubliee when none; filled from the class's published properties when one is given.
  explicit TListeProprietesPubliees(TClasse classeParente, TClasse classeElements = nullptr);
  TProprietePubliee* AjouterProprieteVide();
  int Count() const { return int(FElements.size()); }
  TProprietePubliee* operator[](int i) const { return FElements[size_t(i)].get(); }
  TClasse ClasseParente() const { return FClasseParente; }
  TClasse ClasseElements() const { return FClasseElements; }

private:
  TProprietePubliee* Nouvel();
  TClasse FClasseParente;
  TClasse FClasseElements;
  std::vector<Possede<TProprietePubliee>> FElements;
};

void FinaliserProprietes();

} // namespace Proprietes
} // namespace kol
