#include "data/tables/TableBri_MEF.h"
#include "data/parameters/ParametresPrevisionnel.h"
#include "data/tables/TableBri_MEFGEP.h"
#include "data/tables/TableBri_Niveau.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeMEF)

TXiMEF_Base::TXiMEF_Base(TParametresPrevisionnel* AParametresPrevisionnel, TXiNiveau* ANiveaux, TXiMEFGEP* AMEFGEP)
    : FParametresPrevisionnel(AParametresPrevisionnel), FNiveaux(ANiveaux), FMEFGEP(AMEFGEP)
{
  TriCode = DeclarerIndex(true, {"Code", "Code2"});
  TriMEFGEP = DeclarerIndex(false, {"NumeroMEFGEP"});
  TriLibelleLong = DeclarerIndex(false, {"LibelleLong"});
  TriNiveauCode = DeclarerIndex(false, {"NumeroNiveau", "Code"});
}

void TXiMEF_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroMEFGEP", FMEFGEP, true);
  DeclarerReference("NumeroNiveau", FNiveaux, true);
}

void TXiMEF::InitialiserEnregistrementType(TypeMEF& AEnregistrement)
{
  TXiMEF_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.EffectifParClasse = FParametresPrevisionnel->NombreElevesParClasseParDefaut();
}

uint32_t TXiMEF::NumeroParCode(const QString& ACode, const QString& ACode2) const
{
  TypeMEF clef;
  clef.Code = ACode;
  clef.Code2 = ACode2;
  return TriCode->Chercher(clef);
}

std::vector<uint32_t> TXiMEF::MEFsDuMEFGEP(uint32_t AMEFGEP) const
{
  TypeMEF clef;
  clef.NumeroMEFGEP = AMEFGEP;
  return TriMEFGEP->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiMEF::MEFsDuNiveau(uint32_t ANiveau) const
{
  TypeMEF clef;
  clef.NumeroNiveau = ANiveau;
  return TriNiveauCode->ListeNumerosCle(clef, 1);
}

uint32_t TXiMEF::NiveauDuMEF(uint32_t AMEF) const
{
  const TypeMEF* m = EnregistrementType(AMEF);
  return m ? m->NumeroNiveau : 0;
}

} // namespace kol
