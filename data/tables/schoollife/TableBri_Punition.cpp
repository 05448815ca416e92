#include "data/tables/schoollife/TableBri_Punition.h"
#include "data/tables/ListeParChamp.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/schoollife/TableBri_LettreType.h"
#include "data/tables/schoollife/TableBri_NaturePunition.h"
#include "data/tables/schoollife/TableBri_ObjetDossier.h"
#include "data/tables/schoollife/TableBri_SMSType.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypePunition)

TXiPunition_Base::TXiPunition_Base(TXiEleve* AEleves, TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels,
                                   TXiNaturePunition* ANatures, TXiMatiere* AMatieres, TXiObjetDossier* AObjetsDossier,
                                   TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FEleves(AEleves), FProfesseurs(AProfesseurs), FPersonnels(APersonnels), FNatures(ANatures), FMatieres(AMatieres),
      FObjetsDossier(AObjetsDossier), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes)
{
  TriEleveDateDemande = DeclarerIndex(false, {"NumeroEleve", "DateDemande"});
  TriEleveNatureDateDemande = DeclarerIndex(false, {"NumeroEleve", "NumeroNaturePunition", "DateDemande"});
  TriEleveNaturePlaceExclusion = DeclarerIndex(false, {"NumeroEleve", "NumeroNaturePunition", "PlaceExclusion"});
  TriNatureDateDemandeEleve = DeclarerIndex(false, {"NumeroNaturePunition", "DateDemande", "NumeroEleve"});
  TriLettreType = DeclarerIndex(false, {"NumeroLettreType"});
  TriMatiere = DeclarerIndex(false, {"NumeroMatiere"});
  TriObjetDossier = DeclarerIndex(false, {"NumeroObjetDossier"});
  TriPersonnelDemandeur = DeclarerIndex(false, {"NumeroPersonnelDemandeur"});
  TriProfesseurDemandeur = DeclarerIndex(false, {"NumeroProfesseurDemandeur"});
  TriSMSType = DeclarerIndex(false, {"NumeroSMSType"});
}

void TXiPunition_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroNaturePunition", FNatures, false);
  DeclarerReference("NumeroEleve", FEleves, true);
  DeclarerReference("NumeroLettreType", FLettresTypes, true);
  DeclarerReference("NumeroMatiere", FMatieres, true);
  DeclarerReference("NumeroObjetDossier", FObjetsDossier, true);
  DeclarerReference("NumeroPersonnelDemandeur", FPersonnels, true);
  DeclarerReference("NumeroProfesseurDemandeur", FProfesseurs, true);
  DeclarerReference("NumeroSMSType", FSMSTypes, true);
}

std::vector<uint32_t> TXiPunition_Base::PunitionsDeLEleve(uint32_t AEleve) const
{
  return ListeNumerosChamp(TriEleveNaturePlaceExclusion, &TypePunition::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiPunition_Base::PunitionsDeLaNature(uint32_t ANature) const
{
  return ListeNumerosChamp(TriNatureDateDemandeEleve, &TypePunition::NumeroNaturePunition, ANature);
}

std::vector<uint32_t> TXiPunition_Base::PunitionsDeLaLettreType(uint32_t ALettreType) const
{
  return ListeNumerosChamp(TriLettreType, &TypePunition::NumeroLettreType, ALettreType);
}

std::vector<uint32_t> TXiPunition_Base::PunitionsDeLaMatiere(uint32_t AMatiere) const
{
  return ListeNumerosChamp(TriMatiere, &TypePunition::NumeroMatiere, AMatiere);
}

std::vector<uint32_t> TXiPunition_Base::PunitionsDeLObjetDossier(uint32_t AObjetDossier) const
{
  return ListeNumerosChamp(TriObjetDossier, &TypePunition::NumeroObjetDossier, AObjetDossier);
}

std::vector<uint32_t> TXiPunition_Base::PunitionsDuPersonnelDemandeur(uint32_t APersonnel) const
{
  return ListeNumerosChamp(TriPersonnelDemandeur, &TypePunition::NumeroPersonnelDemandeur, APersonnel);
}

std::vector<uint32_t> TXiPunition_Base::PunitionsDuProfesseurDemandeur(uint32_t AProfesseur) const
{
  return ListeNumerosChamp(TriProfesseurDemandeur, &TypePunition::NumeroProfesseurDemandeur, AProfesseur);
}

std::vector<uint32_t> TXiPunition_Base::PunitionsDuSMSType(uint32_t ASMSType) const
{
  return ListeNumerosChamp(TriSMSType, &TypePunition::NumeroSMSType, ASMSType);
}

TypeGenrePunition TXiPunition::GenreDeLEnregistrement(const TypePunition& APunition) const
{
  return FNatures->GenreDeLaNature(APunition.NumeroNaturePunition);
}

TypeGenrePunition TXiPunition::GenreDeLaPunition(uint32_t ANumero) const
{
  VerifierNumero(ANumero, false);
  return GenreDeLEnregistrement(*EnregistrementType(ANumero));
}

uint32_t TXiPunition::EleveDeLaPunition(uint32_t ANumero) const
{
  const TypePunition* p = EnregistrementType(ANumero);
  return p ? p->NumeroEleve : 0;
}

bool TXiPunition::DossierObligatoire(uint32_t ANumero) const
{
  const TypePunition* p = EnregistrementType(ANumero);
  return p && p->NumeroObjetDossier != 0 && FObjetsDossier->DossierObligatoire(p->NumeroObjetDossier);
}

} // namespace kol
