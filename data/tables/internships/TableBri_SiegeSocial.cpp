#include "data/tables/internships/TableBri_SiegeSocial.h"
#include "data/tables/TableBri_CompagnieAssurance.h"
#include "data/tables/TableBri_Coordonnees.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeSiegeSocial)

TXiSiegeSocial_Base::TXiSiegeSocial_Base(TXiCompagnieAssurance* ACompagnies, TXiCoordonnees* ACoordonnees)
    : FCompagnies(ACompagnies), FCoordonnees(ACoordonnees)
{
  TriNom = DeclarerIndex(false, {"Nom"});
  TriCompagnieAssurance = DeclarerIndex(false, {"NumeroCompagnieAssurance"});
  TriCoordonnees = DeclarerIndex(false, {"NumeroCoordonnees"});
}

void TXiSiegeSocial_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroCompagnieAssurance", FCompagnies, true);
  DeclarerReference("NumeroCoordonnees", FCoordonnees, true);
}

void TXiSiegeSocial::LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const
{
  const TypeSiegeSocial* s = EnregistrementType(ANumero);
  if (!s || s->NumeroCoordonnees == 0 || !FCoordonnees->LireArticle(s->NumeroCoordonnees, ACoordonnees))
    FCoordonnees->InitialiserEnregistrementType(ACoordonnees);
}

} // namespace kol
