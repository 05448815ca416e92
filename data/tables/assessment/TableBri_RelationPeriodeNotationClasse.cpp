#include "data/tables/assessment/TableBri_RelationPeriodeNotationClasse.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/assessment/TableBri_Bulletin.h"
#include "data/tables/assessment/TableBri_PeriodeNotation.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeRelationPeriodeNotationClasse)

TXiRelationPeriodeNotationClasse_Base::TXiRelationPeriodeNotationClasse_Base(TXiBulletin* ABulletins,
                                                                             TXiClasse* AClasses,
                                                                             TXiPeriodeNotation* APeriodes)
    : FBulletins(ABulletins), FClasses(AClasses), FPeriodes(APeriodes)
{
  TriClassePeriode = DeclarerIndex(true, {"NumeroClasse", "NumeroPeriodeNotation"});
  TriPeriodeClasse = DeclarerIndex(false, {"NumeroPeriodeNotation", "NumeroClasse"});
  TriBulletin = DeclarerIndex(false, {"NumeroBulletin"});
}

void TXiRelationPeriodeNotationClasse_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroBulletin", FBulletins, false);
  DeclarerReference("NumeroClasse", FClasses, false);
  DeclarerReference("NumeroPeriodeNotation", FPeriodes, true);
}

void TXiRelationPeriodeNotationClasse::InitialiserEnregistrementType(TypeRelationPeriodeNotationClasse& AEnregistrement)
{
  TXiRelationPeriodeNotationClasse_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NumeroBulletin = FBulletins->NumeroBulletinStandard();
  AEnregistrement.Coefficient = cNoteUn;
  AEnregistrement.BulletinPublie = true;
  AEnregistrement.RelevePublie = true;
}

uint32_t TXiRelationPeriodeNotationClasse::NumeroRelation(uint32_t AClasse, uint32_t APeriode) const
{
  TypeRelationPeriodeNotationClasse clef;
  clef.NumeroClasse = AClasse;
  clef.NumeroPeriodeNotation = APeriode;
  return TriClassePeriode->Chercher(clef, 2);
}

std::vector<uint32_t> TXiRelationPeriodeNotationClasse::RelationsDuBulletin(uint32_t ABulletin) const
{
  TypeRelationPeriodeNotationClasse clef;
  clef.NumeroBulletin = ABulletin;
  return TriBulletin->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationPeriodeNotationClasse::RelationsDeLaClasse(uint32_t AClasse) const
{
  TypeRelationPeriodeNotationClasse clef;
  clef.NumeroClasse = AClasse;
  return TriClassePeriode->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiRelationPeriodeNotationClasse::RelationsDeLaPeriode(uint32_t APeriode) const
{
  TypeRelationPeriodeNotationClasse clef;
  clef.NumeroPeriodeNotation = APeriode;
  return TriPeriodeClasse->ListeNumerosCle(clef, 1);
}

bool TXiRelationPeriodeNotationClasse::NotesCloturees(uint32_t APeriode, uint32_t AClasse) const
{
  const uint32_t n = NumeroRelation(AClasse, APeriode);
  return n && EnregistrementType(n)->NoteCloturee;
}

bool TXiRelationPeriodeNotationClasse::AppreciationsCloturees(uint32_t APeriode, uint32_t AClasse) const
{
  const uint32_t n = NumeroRelation(AClasse, APeriode);
  return n && EnregistrementType(n)->AppCloturee;
}

uint32_t TXiRelationPeriodeNotationClasse::BulletinDeLaClasse(uint32_t AClasse, uint32_t APeriode) const
{
  if (FPeriodes->EstPeriodePredefinie(APeriode)) {
    const TypeClasse* c = FClasses->EnregistrementType(AClasse);
    const TypeGenreNotation genre = c ? c->GenreNotation : TypeGenreNotation::Aucun;
    if (genre != FPeriodes->GenreNotationDeLaPeriode(APeriode)) return 0;
  }
  const uint32_t n = NumeroRelation(AClasse, APeriode);
  return n ? EnregistrementType(n)->NumeroBulletin : 0;
}

} // namespace kol
