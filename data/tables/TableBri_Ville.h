#pragma once
// The towns, each in a department: found by name and department, by name alone when it is the only town of that name,
// and shown with their department's code.
#include "data/tables/TableBri.h"

namespace kol {

class TXiDepartement;

struct TypeVille {
  uint32_t Ident = 0;
  QString Libelle;
  uint32_t NumeroDepartement = 0; // 0: none
  QString CodeCommuneInsee;
};
KOL_DECRIRE_ENREGISTREMENT(TypeVille, (Ident)(Libelle)(NumeroDepartement)(CodeCommuneInsee))
KOL_TABLE_BRI_EXTERNE(TypeVille)

class TXiVille_Base : public TXiBri<TypeVille> {
  KOL_CLASSE(TXiVille_Base, TXiClientServeur_)
  explicit TXiVille_Base(TXiDepartement* ADepartements);
  void DeclarerReferencements() override;
  // Two towns of one name in different departments, never in the same one.
  TIndexComparaison<TypeVille>* TriLibelle;
  TIndexComparaison<TypeVille>* TriDepartement;

protected:
  TXiDepartement* FDepartements;
};

class TXiVille : public TXiVille_Base {
  KOL_CLASSE(TXiVille, TXiVille_Base)
  using TXiVille_Base::TXiVille_Base;
  // 0 when none.
  uint32_t NumeroParLibelleEtDepartement(const QString& ALibelle, uint32_t ADepartement) const;
  std::vector<uint32_t> VillesDuDepartement(uint32_t ADepartement) const;
  // Empty when the number is not live.
  QString LibelleDeLaVille(uint32_t AVille) const;
  // "LYON (069)"; the name alone when the department has no code; empty when the town is not live.
  QString LibelleAvecCodeDepartement(uint32_t AVille) const;
  // "069 LYON", trimmed; empty when the town is not live.
  QString CodeDepartementEtLibelle(uint32_t AVille) const;
  // The only town of that name, accents and case aside; 0 when none, when the name is shared by the next town in
  // name order, or, with ASansDepartement, when the town found has a department.
  uint32_t NumeroVilleParLibelle(const QString& ALibelle, bool ASansDepartement) const;
};

} // namespace kol
