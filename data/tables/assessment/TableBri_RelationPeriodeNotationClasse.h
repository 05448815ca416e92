#pragma once
// A class marked in a marking period: its report-card layout, coefficient and rounding, the closing of marks,
// appreciations and competences, and the publication of report cards and mark statements.
#include "core/object/DateTime.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_Arrondi.h"
#include "data/values/Type_Note.h"
#include <vector>

namespace kol {

class TXiBulletin;
class TXiClasse;
class TXiPeriodeNotation;

struct TypeRelationPeriodeNotationClasse {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NumeroBulletin = 0;
  TypeNote Coefficient = 0;
  type_arrondi::TypeArrondi Arrondi = type_arrondi::TypeArrondi::PasDArrondi;
  bool NoteCloturee = false;
  bool AppCloturee = false;
  bool B2ICloture = false;
  TDateTime DateClotureVS;
  TDateTime DatePublicationReleve;
  TDateTime DatePublicationBulletin;
  bool BulletinPublie = false;
  bool RelevePublie = false;
  TDateTime DateConseilSaisie;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeRelationPeriodeNotationClasse,
    (Ident)(NumeroClasse)(NumeroPeriodeNotation)(NumeroBulletin)(Coefficient)(Arrondi)(NoteCloturee)(AppCloturee)(B2ICloture)(DateClotureVS)(DatePublicationReleve)(DatePublicationBulletin)(BulletinPublie)(RelevePublie)(DateConseilSaisie))
KOL_TABLE_BRI_EXTERNE(TypeRelationPeriodeNotationClasse)

class TXiRelationPeriodeNotationClasse_Base : public TXiBri<TypeRelationPeriodeNotationClasse> {
  KOL_CLASSE(TXiRelationPeriodeNotationClasse_Base, TXiClientServeur_)
  TXiRelationPeriodeNotationClasse_Base(TXiBulletin* ABulletins, TXiClasse* AClasses, TXiPeriodeNotation* APeriodes);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeRelationPeriodeNotationClasse>* TriClassePeriode;
  TIndexComparaison<TypeRelationPeriodeNotationClasse>* TriPeriodeClasse;
  TIndexComparaison<TypeRelationPeriodeNotationClasse>* TriBulletin;

protected:
  TXiBulletin* FBulletins;
  TXiClasse* FClasses;
  TXiPeriodeNotation* FPeriodes;
};

class TXiRelationPeriodeNotationClasse : public TXiRelationPeriodeNotationClasse_Base {
  KOL_CLASSE(TXiRelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse_Base)
  using TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base;

  // The standard layout, a coefficient of 1.00, published, nothing closed.
  void InitialiserEnregistrementType(TypeRelationPeriodeNotationClasse& AEnregistrement) override;

  // 0 when none.
  uint32_t NumeroRelation(uint32_t AClasse, uint32_t APeriode) const;
  std::vector<uint32_t> RelationsDuBulletin(uint32_t ABulletin) const;
  // By period.
  std::vector<uint32_t> RelationsDeLaClasse(uint32_t AClasse) const;
  // By class.
  std::vector<uint32_t> RelationsDeLaPeriode(uint32_t APeriode) const;
  // False when the class has no relation with the period.
  bool NotesCloturees(uint32_t APeriode, uint32_t AClasse) const;
  bool AppreciationsCloturees(uint32_t APeriode, uint32_t AClasse) const;
  // 0 for a predefined period of another notation kind than the class's (no term report card for a class marked
  // by semesters), or when the class has no relation with the period.
  uint32_t BulletinDeLaClasse(uint32_t AClasse, uint32_t APeriode) const;
};

} // namespace kol
