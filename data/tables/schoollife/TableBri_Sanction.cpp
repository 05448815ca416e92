#include "data/tables/schoollife/TableBri_Sanction.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableBri_NatureSanction.h"
#include "data/tables/schoollife/TableBri_ObjetDossier.h"
#include "data/tables/schoollife/TableBri_SMSType.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSanction)

TXiSanction_Base::TXiSanction_Base(TXiEleve* AEleves, TXiPersonnel* APersonnels, TXiNatureSanction* ANatures,
                                   TXiObjetDossier* AObjetsDossier, TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FEleves(AEleves), FPersonnels(APersonnels), FNatures(ANatures), FObjetsDossier(AObjetsDossier),
      FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes)
{
  TriEleveDateDemande = DeclarerIndex(false, {"NumeroEleve", "DateDemande"});
  TriEleveNature = DeclarerIndex(false, {"NumeroEleve", "NumeroNatureSanction"});
  TriLettreType = DeclarerIndex(false, {"NumeroLettreType"});
  TriNature = DeclarerIndex(false, {"NumeroNatureSanction"});
  TriObjetDossier = DeclarerIndex(false, {"NumeroObjetDossier"});
  TriPersonnel = DeclarerIndex(false, {"NumeroPersonnel"});
  TriSMSType = DeclarerIndex(false, {"NumeroSMSType"});
}

void TXiSanction_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroNatureSanction", FNatures, false);
  DeclarerReference("NumeroObjetDossier", FObjetsDossier, false);
  DeclarerReference("NumeroEleve", FEleves, true);
  DeclarerReference("NumeroLettreType", FLettresTypes, true);
  DeclarerReference("NumeroPersonnel", FPersonnels, true);
  DeclarerReference("NumeroSMSType", FSMSTypes, true);
}

std::vector<uint32_t> TXiSanction_Base::SanctionsDeLEleve(uint32_t AEleve) const
{
  return ListeNumerosChamp(TriEleveNature, &TypeSanction::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiSanction_Base::SanctionsDeLaLettreType(uint32_t ALettreType) const
{
  return ListeNumerosChamp(TriLettreType, &TypeSanction::NumeroLettreType, ALettreType);
}

std::vector<uint32_t> TXiSanction_Base::SanctionsDeLaNature(uint32_t ANature) const
{
  return ListeNumerosChamp(TriNature, &TypeSanction::NumeroNatureSanction, ANature);
}

std::vector<uint32_t> TXiSanction_Base::SanctionsDeLObjetDossier(uint32_t AObjetDossier) const
{
  return ListeNumerosChamp(TriObjetDossier, &TypeSanction::NumeroObjetDossier, AObjetDossier);
}

std::vector<uint32_t> TXiSanction_Base::SanctionsDuPersonnel(uint32_t APersonnel) const
{
  return ListeNumerosChamp(TriPersonnel, &TypeSanction::NumeroPersonnel, APersonnel);
}

std::vector<uint32_t> TXiSanction_Base::SanctionsDuSMSType(uint32_t ASMSType) const
{
  return ListeNumerosChamp(TriSMSType, &TypeSanction::NumeroSMSType, ASMSType);
}

bool TXiSanction::EstExclusionTemporaire(uint32_t ANumero) const
{
  const TypeSanction* s = EnregistrementType(ANumero);
  const TypeNatureSanction* n = s ? FNatures->EnregistrementType(s->NumeroNatureSanction) : nullptr;
  return n && n->GenreSanction == TypeGenreSanction::GS_ExclusionTemporaire;
}

float TXiSanction::DureeEnJours(TypeGenreDureeSanction AGenreDuree, float ADuree)
{
  switch (AGenreDuree) {
  case TypeGenreDureeSanction::DS_Jour: return ADuree;
  case TypeGenreDureeSanction::DS_Semaine: return ADuree * 7;
  case TypeGenreDureeSanction::DS_Mois: return ADuree * 30;
  }
  return 0;
}

} // namespace kol
