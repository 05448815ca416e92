#pragma once
// The companies that take trainees: contact details, professional domain, the person in charge, registration
// numbers, insurance and head office, and whether they are in the current extraction (what lists, printouts and
// mail-merges work on).
#include "data/tables/TableBri.h"
#include "data/values/Type_TelephonePortable.h"
#include <span>
#include <vector>

namespace kol {

class TXiCivilite;
class TXiCompagnieAssurance;
class TXiCoordonnees;
class TXiDomaineProfessionnel;
class TXiFonctionEntreprise;
class TXiSiegeSocial;
struct TypeCoordonnees;

struct TypeEntreprise {
  uint32_t Ident = 0;
  uint32_t NumeroCoordonnees = 0;
  QString RaisonSociale;
  uint32_t NumeroDomaineProfessionnel = 0;
  uint32_t NumeroCiviliteResponsable = 0;
  QString NomResponsable;
  QString PrenomResponsable;
  uint32_t NumeroFonctionResponsable = 0;
  QString TelephoneFixeResponsable;
  QString FaxResponsable;
  QString EmailResponsable;
  QString Commentaire;
  QString NoSIRET;
  QString NoURSSAF;
  QString NoAPE;
  bool EstExtrait = false;
  uint32_t NumeroCompagnieAssurance = 0;
  QString PoliceAssurance;
  bool Hebergement = false;
  TypeTelephonePortable TelephoneMobileResponsable;
  uint32_t NumeroSiegeSocial = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeEntreprise,
    (Ident)(NumeroCoordonnees)(RaisonSociale)(NumeroDomaineProfessionnel)(NumeroCiviliteResponsable)(NomResponsable)(PrenomResponsable)(NumeroFonctionResponsable)(TelephoneFixeResponsable)(FaxResponsable)(EmailResponsable)(Commentaire)(NoSIRET)(NoURSSAF)(NoAPE)(EstExtrait)(NumeroCompagnieAssurance)(PoliceAssurance)(Hebergement)(TelephoneMobileResponsable)(NumeroSiegeSocial))
KOL_TABLE_BRI_EXTERNE(TypeEntreprise)

class TXiEntreprise_Base : public TXiBri<TypeEntreprise> {
  KOL_CLASSE(TXiEntreprise_Base, TXiClientServeur_)
  TXiEntreprise_Base(TXiCivilite* ACivilites, TXiSiegeSocial* ASieges, TXiFonctionEntreprise* AFonctions,
                     TXiDomaineProfessionnel* ADomaines, TXiCoordonnees* ACoordonnees,
                     TXiCompagnieAssurance* ACompagnies);
  void DeclarerReferencements() override;
  // The contact table's initial record when the company or its contact article is missing.
  void LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;

  TIndexComparaison<TypeEntreprise>* TriRaisonSociale;
  TIndexComparaison<TypeEntreprise>* TriExtrait; // extracted first
  TIndexComparaison<TypeEntreprise>* TriSiegeSocial;
  TIndexComparaison<TypeEntreprise>* TriCivilite;
  TIndexComparaison<TypeEntreprise>* TriCompagnieAssurance;
  TIndexComparaison<TypeEntreprise>* TriCoordonnees;
  TIndexComparaison<TypeEntreprise>* TriDomaine;
  TIndexComparaison<TypeEntreprise>* TriFonction;

protected:
  TXiCivilite* FCivilites;
  TXiSiegeSocial* FSieges;
  TXiFonctionEntreprise* FFonctions;
  TXiDomaineProfessionnel* FDomaines;
  TXiCoordonnees* FCoordonnees;
  TXiCompagnieAssurance* FCompagnies;
};

class TXiEntreprise : public TXiEntreprise_Base {
  KOL_CLASSE(TXiEntreprise, TXiEntreprise_Base)
  using TXiEntreprise_Base::TXiEntreprise_Base;
  // A new company is in the extraction.
  void InitialiserEnregistrementType(TypeEntreprise& AEnregistrement) override;

  // 0 or False when the company does not exist.
  uint32_t SiegeSocialDeLEntreprise(uint32_t ANumero) const;
  bool EstExtraite(uint32_t ANumero) const;
  // AReplier: found through the text's ASCII best fit, and kept only when that one company's name equals the
  // given one (both trimmed) ignoring case and accents.
  uint32_t NumeroParRaisonSociale(const QString& ATexte, bool AReplier) const;
  // The type-ahead of the list: the first extracted company at or after the text in name order; 0 when none.
  uint32_t PremiereExtraiteAPartirDe(const QString& ATexte) const;
  // By article number.
  std::vector<uint32_t> EntreprisesDeLaCivilite(uint32_t ACivilite) const;
  std::vector<uint32_t> EntreprisesDeLaCompagnieAssurance(uint32_t ACompagnie) const;
  std::vector<uint32_t> EntreprisesDuDomaine(uint32_t ADomaine) const;
  std::vector<uint32_t> EntreprisesDuSiegeSocial(uint32_t ASiege) const;
  // In name order.
  std::vector<uint32_t> EntreprisesDuDomaineParRaisonSociale(uint32_t ADomaine) const;
  // Domain after domain, each company once.
  std::vector<uint32_t> EntreprisesDesDomaines(std::span<const uint32_t> ADomaines) const;
  uint32_t NombreDExtraites() const;

  // The extraction changes skip the reference checks and the write delegate: only the flag moves.
  void AffecterEstExtrait(uint32_t ANumero, bool AValeur);
  void ExtraireToutes();
  // AExclusif: exactly the given companies are extracted afterwards; otherwise they are taken out of it.
  void AffecterExtraction(std::span<const uint32_t> ANumeros, bool AExclusif);
};

} // namespace kol
