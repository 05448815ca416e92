#pragma once
// The contact details of the base: every entity with an address (pupils, guardians, teachers, staff, inspectors,
// establishments, companies) points to one of these articles.
#include "data/tables/TableBri.h"
#include "data/values/Type_TelephonePortable.h"

namespace kol {

class TParametresContact;
class TXiDepartement;
class TXiPays;
class TXiVille;

struct TypeCoordonnees {
  uint32_t Ident = 0;
  QString Adresse1;
  QString Adresse2;
  QString Adresse3;
  QString Adresse4;
  QString CodePostal;
  uint32_t NumeroVille = 0;       // 0: none
  uint32_t NumeroDepartement = 0; // 0: none
  uint32_t NumeroPays = 0;        // 0: none
  bool AdressePrivee = false;     // not to be published
  QString TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  bool SMSAutorise = false;
  QString AutreTelephone;
  QString Email;
  bool EmailAutorise = false;
  bool CourrierPapierAutorise = false;
  QString SiteInternet;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeCoordonnees,
    (Ident)(Adresse1)(Adresse2)(Adresse3)(Adresse4)(CodePostal)(NumeroVille)(NumeroDepartement)(NumeroPays)(AdressePrivee)(TelephoneFixe)(TelephonePortable)(SMSAutorise)(AutreTelephone)(Email)(EmailAutorise)(CourrierPapierAutorise)(SiteInternet))
KOL_TABLE_BRI_EXTERNE(TypeCoordonnees)

class TXiCoordonnees_Base : public TXiBri<TypeCoordonnees> {
  KOL_CLASSE(TXiCoordonnees_Base, TXiClientServeur_)
  TXiCoordonnees_Base(TParametresContact* AParametresContact, TXiVille* AVilles, TXiPays* APays,
                      TXiDepartement* ADepartements);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeCoordonnees>* TriCodePostal;
  TIndexComparaison<TypeCoordonnees>* TriDepartement;
  TIndexComparaison<TypeCoordonnees>* TriPays;
  TIndexComparaison<TypeCoordonnees>* TriVille;

protected:
  TParametresContact* FParametresContact;
  TXiVille* FVilles;
  TXiPays* FPays;
  TXiDepartement* FDepartements;
};

class TXiCoordonnees : public TXiCoordonnees_Base {
  KOL_CLASSE(TXiCoordonnees, TXiCoordonnees_Base)
  using TXiCoordonnees_Base::TXiCoordonnees_Base;
  // Paper mail allowed, the other consents not, and the mobile dialling code of the settings in force.
  void InitialiserEnregistrementType(TypeCoordonnees& AEnregistrement) override;

  // Its own department, else its town's; 0 when neither. Raises EExceptionArticleInexistant for a number not live.
  uint32_t DepartementDesCoordonnees(uint32_t ACoordonnees) const;
  std::vector<uint32_t> CoordonneesDuDepartement(uint32_t ADepartement) const;
  std::vector<uint32_t> CoordonneesDuPays(uint32_t APays) const;
  std::vector<uint32_t> CoordonneesDeLaVille(uint32_t AVille) const;
  // 0 or empty when the number is not live.
  uint32_t VilleDesCoordonnees(uint32_t ACoordonnees) const;
  uint32_t PaysDesCoordonnees(uint32_t ACoordonnees) const;
  QString EmailDesCoordonnees(uint32_t ACoordonnees) const;
  QString LibelleVilleDesCoordonnees(uint32_t ACoordonnees) const;
  QString NomPaysDesCoordonnees(uint32_t ACoordonnees) const;
};

} // namespace kol
