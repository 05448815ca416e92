#pragma once
// The teachers' teaching disciplines, each tied to a ministry discipline.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiDisciplineGEP;

struct TypeDiscipline {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t NumeroDisciplineGEP = 0; // 0: none
  QString Libelle;
};
KOL_DECRIRE_ENREGISTREMENT(TypeDiscipline, (Ident)(Nom)(NumeroDisciplineGEP)(Libelle))
KOL_TABLE_BRI_EXTERNE(TypeDiscipline)

class TXiDiscipline_Base : public TXiBri<TypeDiscipline> {
  KOL_CLASSE(TXiDiscipline_Base, TXiClientServeur_)
  explicit TXiDiscipline_Base(TXiDisciplineGEP* ADisciplinesGEP);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeDiscipline>* TriNom;
  TIndexComparaison<TypeDiscipline>* TriDisciplineGEP;
  TIndexComparaison<TypeDiscipline>* TriLibelle;
  TIndexComparaison<TypeDiscipline>* TriLibelleNom;

protected:
  TXiDisciplineGEP* FDisciplinesGEP;
};

class TXiDiscipline : public TXiDiscipline_Base {
  KOL_CLASSE(TXiDiscipline, TXiDiscipline_Base)
  using TXiDiscipline_Base::TXiDiscipline_Base;

  // Exact search in TriNom; 0 when none.
  uint32_t NumeroParNom(const QString& ANom);
  // The discipline without name.
  uint32_t DisciplineVide() { return NumeroParNom(QString()); }
  void DisciplinesDeLaDisciplineGEP(uint32_t AGEP, std::vector<uint32_t>& AListe);
  // Empty for a number that is not live.
  void NomDiscipline(uint32_t ANumero, QString& ATexte) const;
  void LibelleDiscipline(uint32_t ANumero, QString& ATexte) const;
};

} // namespace kol
