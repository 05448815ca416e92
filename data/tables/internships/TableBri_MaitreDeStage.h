#pragma once
// The internship supervisors: the people of companies who take trainees, with their logins to the web space and
// the documents they receive.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiAuthentifiant;
class TXiCivilite;
class TXiCoordonnees;
class TXiEntreprise;
class TXiFonctionEntreprise;
struct TypeCoordonnees;
struct TypeLoginCrypte;

struct TypeMaitreDeStage {
  uint32_t Ident = 0;
  QString Nom;
  QString Prenoms;
  bool DestinataireBulletin = false;
  bool DestinataireLettre = false;
  bool EstExtrait = false;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroFonctionEntreprise = 0;
  uint32_t NumeroEntreprise = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeMaitreDeStage,
    (Ident)(Nom)(Prenoms)(DestinataireBulletin)(DestinataireLettre)(EstExtrait)(NumeroAuthentifiant)(NumeroAuthentifiantENT)(NumeroAuthentifiantCAS)(NumeroCivilite)(NumeroCoordonnees)(NumeroFonctionEntreprise)(NumeroEntreprise))
KOL_TABLE_BRI_EXTERNE(TypeMaitreDeStage)

class TXiMaitreDeStage_Base : public TXiBri<TypeMaitreDeStage> {
  KOL_CLASSE(TXiMaitreDeStage_Base, TXiClientServeur_)
  TXiMaitreDeStage_Base(TXiAuthentifiant* AAuthentifiants, TXiFonctionEntreprise* AFonctions,
                        TXiEntreprise* AEntreprises, TXiCoordonnees* ACoordonnees, TXiCivilite* ACivilites);
  void DeclarerReferencements() override;

  // The contact table's initial record when the supervisor or its contact article is missing.
  void LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const;
  // Exactly those names in that company; 0 when none.
  uint32_t NumeroParEntrepriseNomPrenoms(uint32_t AEntreprise, const QString& ANom, const QString& APrenoms) const;
  // AReplier: any company, found through the names' ASCII best fit and kept only when both names equal the given
  // ones ignoring case and accents.
  uint32_t ChercherMaitreDeStage(uint32_t AEntreprise, const QString& ANom, bool AReplier,
                                 const QString& APrenoms) const;
  // The first supervisor, by article number, whose own login (supervisors' connection) is that one; 0 when none.
  uint32_t NumeroParLogin(const TypeLoginCrypte& ALogin) const;

  TIndexComparaison<TypeMaitreDeStage>* TriEntrepriseNomPrenoms;
  TIndexComparaison<TypeMaitreDeStage>* TriNomPrenoms;
  TIndexComparaison<TypeMaitreDeStage>* TriAuthentifiant;
  TIndexComparaison<TypeMaitreDeStage>* TriAuthentifiantCAS;
  TIndexComparaison<TypeMaitreDeStage>* TriAuthentifiantENT;
  TIndexComparaison<TypeMaitreDeStage>* TriCivilite;
  TIndexComparaison<TypeMaitreDeStage>* TriCoordonnees;
  TIndexComparaison<TypeMaitreDeStage>* TriFonction;

protected:
  TXiAuthentifiant* FAuthentifiants;
  TXiFonctionEntreprise* FFonctions;
  TXiEntreprise* FEntreprises;
  TXiCoordonnees* FCoordonnees;
  TXiCivilite* FCivilites;
};

class TXiMaitreDeStage : public TXiMaitreDeStage_Base {
  KOL_CLASSE(TXiMaitreDeStage, TXiMaitreDeStage_Base)
  using TXiMaitreDeStage_Base::TXiMaitreDeStage_Base;
  // Extracted, receiving report cards and letters.
  void InitialiserEnregistrementType(TypeMaitreDeStage& AEnregistrement) override;

  bool AvecEmailAutorise(uint32_t ANumero) const;
  // Its e-mail, trimmed of blanks and control characters, is not empty.
  bool AvecEmail(uint32_t ANumero) const;
  // By surname then first names.
  std::vector<uint32_t> MaitresDeLEntreprise(uint32_t AEntreprise) const;
  // By article number.
  std::vector<uint32_t> MaitresDeLAuthentifiant(uint32_t AAuthentifiant) const;
  std::vector<uint32_t> MaitresDeLAuthentifiantCAS(uint32_t AAuthentifiant) const;
  std::vector<uint32_t> MaitresDeLAuthentifiantENT(uint32_t AAuthentifiant) const;
  std::vector<uint32_t> MaitresDeLaCivilite(uint32_t ACivilite) const;
  // Only the flag moves: no reference check, no write delegate.
  void AffecterEstExtraitATous(bool AValeur);
};

} // namespace kol
