#include "data/tables/assessment/TableBri_ConseilDeClasse.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/assessment/TableBri_SessionConseil.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeConseilDeClasse)

TXiConseilDeClasse_Base::TXiConseilDeClasse_Base(TXiCours* ACours, TXiSessionConseil* ASessions)
    : FCours(ACours), FSessions(ASessions)
{
  TriSessionCours = DeclarerIndex(false, {"NumeroSession", "NumeroCours"});
  TriCours = DeclarerIndex(true, {"NumeroCours"});
  TriSessionExtrait = DeclarerIndex(false, {"NumeroSession", "!EstExtrait"});
}

void TXiConseilDeClasse_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCours", FCours, false);
  DeclarerReference("NumeroSession", FSessions, false);
}

uint32_t TXiConseilDeClasse_Base::NumeroConseilDuCours(uint32_t ACours) const
{
  TypeConseilDeClasse clef;
  clef.NumeroCours = ACours;
  return TriCours->Chercher(clef, 1);
}

void TXiConseilDeClasse::InitialiserEnregistrementType(TypeConseilDeClasse& AEnregistrement)
{
  TXiConseilDeClasse_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.EstExtrait = true;
  AEnregistrement.CouleurConseil = cCouleurParDefaut;
}

std::vector<uint32_t> TXiConseilDeClasse::ConseilsDeLaSession(uint32_t ASession) const
{
  TypeConseilDeClasse clef;
  clef.NumeroSession = ASession;
  return TriSessionExtrait->ListeNumerosCle(clef, 1);
}

uint32_t TXiConseilDeClasse::SessionDuConseil(uint32_t AConseil) const
{
  const TypeConseilDeClasse* c = EnregistrementType(AConseil);
  return c ? c->NumeroSession : 0;
}

void TXiConseilDeClasse::AffecterEstExtraitATous(bool AValeur)
{
  for (uint32_t n : ListeNumeros()) {
    TypeConseilDeClasse c;
    LireArticle(n, c);
    c.EstExtrait = AValeur;
    Modifier(n, c);
  }
}

} // namespace kol
