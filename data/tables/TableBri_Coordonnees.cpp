#include "data/tables/TableBri_Coordonnees.h"
#include "data/parameters/ParametresContact.h"
#include "data/tables/TableBri_Departement.h"
#include "data/tables/TableBri_Pays.h"
#include "data/tables/TableBri_Ville.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeCoordonnees)

TXiCoordonnees_Base::TXiCoordonnees_Base(TParametresContact* AParametresContact, TXiVille* AVilles, TXiPays* APays,
                                         TXiDepartement* ADepartements)
    : FParametresContact(AParametresContact), FVilles(AVilles), FPays(APays), FDepartements(ADepartements)
{
  TriCodePostal = DeclarerIndex(false, {"CodePostal"});
  TriDepartement = DeclarerIndex(false, {"NumeroDepartement"});
  TriPays = DeclarerIndex(false, {"NumeroPays"});
  TriVille = DeclarerIndex(false, {"NumeroVille"});
}

void TXiCoordonnees_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroDepartement", FDepartements, true);
  DeclarerReference("NumeroPays", FPays, true);
  DeclarerReference("NumeroVille", FVilles, true);
}

void TXiCoordonnees::InitialiserEnregistrementType(TypeCoordonnees& AEnregistrement)
{
  TXiCoordonnees_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.CourrierPapierAutorise = true;
  AEnregistrement.SMSAutorise = false;
  AEnregistrement.EmailAutorise = false;
  AEnregistrement.AdressePrivee = false;
  AEnregistrement.TelephonePortable.Indicatif = FParametresContact->IndicatifTelephonique();
  AEnregistrement.NumeroVille = 0;
  AEnregistrement.NumeroDepartement = 0;
  AEnregistrement.NumeroPays = 0;
}

uint32_t TXiCoordonnees::DepartementDesCoordonnees(uint32_t ACoordonnees) const
{
  TypeCoordonnees c;
  LireArticleExistant(ACoordonnees, c);
  if (c.NumeroDepartement != 0) return c.NumeroDepartement;
  const TypeVille* v = FVilles->EnregistrementType(c.NumeroVille);
  return v ? v->NumeroDepartement : 0;
}

std::vector<uint32_t> TXiCoordonnees::CoordonneesDuDepartement(uint32_t ADepartement) const
{
  TypeCoordonnees clef;
  clef.NumeroDepartement = ADepartement;
  return TriDepartement->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiCoordonnees::CoordonneesDuPays(uint32_t APays) const
{
  TypeCoordonnees clef;
  clef.NumeroPays = APays;
  return TriPays->ListeNumerosCle(clef, 1);
}

std::vector<uint32_t> TXiCoordonnees::CoordonneesDeLaVille(uint32_t AVille) const
{
  TypeCoordonnees clef;
  clef.NumeroVille = AVille;
  return TriVille->ListeNumerosCle(clef, 1);
}

uint32_t TXiCoordonnees::VilleDesCoordonnees(uint32_t ACoordonnees) const
{
  const TypeCoordonnees* c = EnregistrementType(ACoordonnees);
  return c ? c->NumeroVille : 0;
}

uint32_t TXiCoordonnees::PaysDesCoordonnees(uint32_t ACoordonnees) const
{
  const TypeCoordonnees* c = EnregistrementType(ACoordonnees);
  return c ? c->NumeroPays : 0;
}

QString TXiCoordonnees::EmailDesCoordonnees(uint32_t ACoordonnees) const
{
  const TypeCoordonnees* c = EnregistrementType(ACoordonnees);
  return c ? c->Email : QString();
}

QString TXiCoordonnees::LibelleVilleDesCoordonnees(uint32_t ACoordonnees) const
{
  return FVilles->LibelleDeLaVille(VilleDesCoordonnees(ACoordonnees));
}

QString TXiCoordonnees::NomPaysDesCoordonnees(uint32_t ACoordonnees) const
{
  return FPays->NomDuPays(PaysDesCoordonnees(ACoordonnees));
}

} // namespace kol
