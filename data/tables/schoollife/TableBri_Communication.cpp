#include "data/tables/schoollife/TableBri_Communication.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/schoollife/TableBri_LettreEnvoyee.h"
#include "data/tables/schoollife/TableBri_Media.h"
#include "data/tables/schoollife/TableBri_SMSType.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCommunication)

TXiCommunication_Base::TXiCommunication_Base(TXiEleve* AEleves, TXiLettreEnvoyee* ALettresEnvoyees,
                                             TXiMedia* AMedias, TXiPersonnel* APersonnels, TXiSMSType* ASMSTypes)
    : FEleves(AEleves), FLettresEnvoyees(ALettresEnvoyees), FMedias(AMedias), FPersonnels(APersonnels),
      FSMSTypes(ASMSTypes)
{
  TriDate = DeclarerIndex(false, {"Date"});
  TriNumeroEleveDate = DeclarerIndex(false, {"NumeroEleve", "Date"});
  TriNumeroEleveNumeroLettreEnvoyeeDate = DeclarerIndex(false, {"NumeroEleve", "NumeroLettreEnvoyee", "Date"});
  TriNumeroLettreEnvoyee = DeclarerIndex(false, {"NumeroLettreEnvoyee"});
  TriNumeroMedia = DeclarerIndex(false, {"NumeroMedia"});
  TriNumeroPersonnel = DeclarerIndex(false, {"NumeroPersonnel"});
  TriNumeroSMSType = DeclarerIndex(false, {"NumeroSMSType"});
}

void TXiCommunication_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroEleve", FEleves, false);
  DeclarerReference("NumeroLettreEnvoyee", FLettresEnvoyees, true);
  DeclarerReference("NumeroMedia", FMedias, true);
  DeclarerReference("NumeroPersonnel", FPersonnels, true);
  DeclarerReference("NumeroSMSType", FSMSTypes, true);
}

std::vector<uint32_t> TXiCommunication_Base::CommunicationsDeLaLettre(uint32_t ALettreEnvoyee)
{
  TypeCommunication clef;
  clef.NumeroLettreEnvoyee = ALettreEnvoyee;
  return TriNumeroLettreEnvoyee->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiCommunication::CommunicationsDeLEleve(uint32_t AEleve)
{
  TypeCommunication clef;
  clef.NumeroEleve = AEleve;
  return TriNumeroEleveNumeroLettreEnvoyeeDate->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiCommunication::CommunicationsDuMedia(uint32_t AMedia)
{
  TypeCommunication clef;
  clef.NumeroMedia = AMedia;
  return TriNumeroMedia->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiCommunication::CommunicationsDuPersonnel(uint32_t APersonnel)
{
  TypeCommunication clef;
  clef.NumeroPersonnel = APersonnel;
  return TriNumeroPersonnel->ListeNumerosCle(clef, 1);
}

bool TXiCommunication::EstRecue(uint32_t ANumero) const
{
  const TypeCommunication* c = EnregistrementType(ANumero);
  return c && FMedias && FMedias->NumeroValide(c->NumeroMedia) && !FMedias->EstEnvoi(c->NumeroMedia);
}

} // namespace kol
