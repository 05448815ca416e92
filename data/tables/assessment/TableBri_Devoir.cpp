#include "data/tables/assessment/TableBri_Devoir.h"
#include "core/object/Sources.h"
#include "data/tables/assessment/TableBri_Service.h"
#include "net/format/VHFactoryGUID.h"
#include <QThread>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeDevoir)

TXiDevoir_Base::TXiDevoir_Base(TXiService* AServices) : FServices(AServices)
{
  TriServiceDate = DeclarerIndex(false, {"NumeroService", "DateDevoir"});
  TriDate = DeclarerIndex(false, {"DateDevoir"});
  TriExtraits = DeclarerIndex(false, {"!EstExtraitPeriode", "!EstExtraitListe"});
  TriDateCreationService = DeclarerIndex(false, {"DateCreation", "NumeroService"});
  TriGUID = DeclarerIndex(true, {"IdentifiantGUID"});
}

void TXiDevoir_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroService", FServices, false);
}

void TXiDevoir::InitialiserEnregistrementType(TypeDevoir& AEnregistrement)
{
  TXiDevoir_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.IdentifiantGUID = TVHFactoryGUID::CreateTGUID();
  AEnregistrement.Moyenne = cNoteIndeterminee;
  AEnregistrement.EcartSup = 0;
  AEnregistrement.EcartInf = 0;
  AEnregistrement.EstExtraitListe = true;
  AEnregistrement.EstExtraitPeriode = true;
}

std::vector<uint32_t> TXiDevoir::DevoirsDuService(uint32_t AService) const
{
  TypeDevoir clef;
  clef.NumeroService = AService;
  return TriServiceDate->ListeNumerosCle(clef, 1);
}

int32_t TXiDevoir::NombreDevoirsDuService(uint32_t AService) const
{
  return int32_t(DevoirsDuService(AService).size());
}

uint32_t TXiDevoir::NumeroParDateCreation(uint32_t AService, TDateTime ADateCreation) const
{
  TypeDevoir clef;
  clef.DateCreation = ADateCreation;
  clef.NumeroService = AService;
  return TriDateCreationService->Chercher(clef, 2);
}

TDateTime TXiDevoir::DateDuDevoir(uint32_t ADevoir) const
{
  const TypeDevoir* d = EnregistrementType(ADevoir);
  return d ? d->DateDevoir : TDateTime();
}

uint32_t TXiDevoir::ServiceDuDevoir(uint32_t ADevoir) const
{
  const TypeDevoir* d = EnregistrementType(ADevoir);
  return d ? d->NumeroService : 0;
}

bool TXiDevoir::ServiceADesDevoirs(uint32_t AService) const
{
  const tablebri_service::TypeService* s = FServices->EnregistrementType(AService);
  if (!s) return false;
  TypeDevoir clef;
  clef.NumeroService = AService;
  if (TriServiceDate->Chercher(clef, 1)) return true;
  if (!TXiService::EstGenreServiceMatiere(*s)) return false;
  for (uint32_t sous : FServices->SousServices(AService)) {
    clef.NumeroService = sous;
    if (TriServiceDate->Chercher(clef, 1)) return true;
  }
  return false;
}

void TXiDevoir::RendreDateCreationUnique(TypeDevoir& AEnregistrement, uint32_t ADevoir) const
{
  for (;;) {
    const uint32_t n = NumeroParDateCreation(AEnregistrement.NumeroService, AEnregistrement.DateCreation);
    if (n == 0 || n == ADevoir) return;
    AEnregistrement.DateCreation = Maintenant();
    QThread::msleep(1);
  }
}

} // namespace kol
