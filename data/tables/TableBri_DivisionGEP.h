#pragma once
// The ministry's divisions (classes and parts of classes as its files name them), per establishment of the base.
#include "data/tables/TableBri.h"

namespace kol {

class TXiContrat;
class TXiEtablissementBase;
class TXiProfesseurGEP;

struct TypeDivisionGEP {
  uint32_t Ident = 0;
  QString Nom;
  uint32_t Effectif = 0;
  bool Partie = false;              // a part of a class rather than a whole class
  uint32_t NumeroProfPrincipal = 0; // a ministry teacher; 0: none
  bool Traite = false;
  QString ANFF;
  uint32_t NumeroEtablissementBase = 0; // never 0
  uint32_t NumeroContrat = 0;           // never 0
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeDivisionGEP,
    (Ident)(Nom)(Effectif)(Partie)(NumeroProfPrincipal)(Traite)(ANFF)(NumeroEtablissementBase)(NumeroContrat))
KOL_TABLE_BRI_EXTERNE(TypeDivisionGEP)

class TXiDivisionGEP_Base : public TXiBri<TypeDivisionGEP> {
  KOL_CLASSE(TXiDivisionGEP_Base, TXiClientServeur_)
  TXiDivisionGEP_Base(TXiContrat* AContrats, TXiProfesseurGEP* AProfesseurs, TXiEtablissementBase* AEtablissementsBase);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeDivisionGEP>* TriNomDivision;
  TIndexComparaison<TypeDivisionGEP>* TriPartieNom;
  TIndexComparaison<TypeDivisionGEP>* TriContrat;
  TIndexComparaison<TypeDivisionGEP>* TriProfPrincipal;

protected:
  TXiContrat* FContrats;
  TXiProfesseurGEP* FProfesseurs;
  TXiEtablissementBase* FEtablissementsBase;
};

class TXiDivisionGEP : public TXiDivisionGEP_Base {
  KOL_CLASSE(TXiDivisionGEP, TXiDivisionGEP_Base)
  using TXiDivisionGEP_Base::TXiDivisionGEP_Base;
  // In the principal establishment, with the reserved empty contract.
  void InitialiserEnregistrementType(TypeDivisionGEP& AEnregistrement) override;
  // 0 when none.
  uint32_t NumeroParNom(uint32_t AEtablissementBase, bool APartie, const QString& ANom) const;
  std::vector<uint32_t> DivisionsDuContrat(uint32_t AContrat) const;
  std::vector<uint32_t> DivisionsDuProfPrincipal(uint32_t AProfesseurGEP) const;
  // The first of that name and part flag, whatever its establishment; 0 when none.
  uint32_t PremiereDivisionParNom(const QString& ANom, bool APartie) const;
};

} // namespace kol
