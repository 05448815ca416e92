#pragma once
// Fixture record and table shared by the tests of the article engine.
#include "core/xi/XiTypee.h"
#include <QString>

namespace kol::xi_test {

struct TypeFiche {
  uint32_t Ident = 0;
  QString Nom;
  int32_t Rang = 0;
  int32_t Groupe = 0;
  bool Actif = false;
  friend bool operator==(const TypeFiche&, const TypeFiche&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeFiche, (Ident)(Nom)(Rang)(Groupe)(Actif))

inline TypeFiche Fiche(int32_t ARang, int32_t AGroupe = 0, bool AActif = false, const QString& ANom = {})
{
  TypeFiche f;
  f.Rang = ARang;
  f.Groupe = AGroupe;
  f.Actif = AActif;
  f.Nom = ANom;
  return f;
}

// A unique index on Rang, a non-unique one on Groupe, and the active ones by (Groupe, Rang).
class TXiFiche : public TXiC<TypeFiche> {
public:
  TXiFiche()
  {
    FIndexRang = DeclarerIndex(true, {"Rang"});
    FIndexGroupe = DeclarerIndex(false, {"Groupe"});
    FIndexActifs = DeclarerIndexFiltre({"Groupe", "Rang"}, "Actif", false);
  }
  TIndexComparaison<TypeFiche>* FIndexRang;
  TIndexComparaison<TypeFiche>* FIndexGroupe;
  TIndexComparaison<TypeFiche>* FIndexActifs;
};

} // namespace kol::xi_test
