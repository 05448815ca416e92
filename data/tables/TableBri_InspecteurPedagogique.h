#pragma once
// The teaching inspectors of the education authority who inspect the teachers, with their civility, logins and
// contact details, and the working selection (extraction) of the screens, printouts and mail merges.
#include "data/tables/TableBri.h"
#include <vector>

namespace kol {

class TXiAuthentifiant;
class TXiCivilite;
class TXiCoordonnees;
struct TypeCoordonnees;
struct TypeTelephonePortable;

struct TypeInspecteurPedagogique {
  uint32_t Ident = 0;
  uint32_t NumeroCivilite = 0; // 0: none
  QString Nom;
  QString Prenom;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0; // 0: none
  uint32_t NumeroCoordonnees = 0;      // 0: none
  bool EstExtrait = false;
  friend bool operator==(const TypeInspecteurPedagogique&, const TypeInspecteurPedagogique&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeInspecteurPedagogique,
    (Ident)(NumeroCivilite)(Nom)(Prenom)(NumeroAuthentifiant)(NumeroAuthentifiantENT)(NumeroAuthentifiantCAS)(NumeroCoordonnees)(EstExtrait))
KOL_TABLE_BRI_EXTERNE(TypeInspecteurPedagogique)

class TXiInspecteurPedagogique_Base : public TXiBri<TypeInspecteurPedagogique> {
  KOL_CLASSE(TXiInspecteurPedagogique_Base, TXiClientServeur_)
  TXiInspecteurPedagogique_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                TXiCoordonnees* ACoordonnees);
  void DeclarerReferencements() override;
  TIndexComparaison<TypeInspecteurPedagogique>* TriNomPrenom;
  // The extracted inspectors first.
  TIndexComparaison<TypeInspecteurPedagogique>* TriExtraitNomPrenom;
  TIndexComparaison<TypeInspecteurPedagogique>* TriAuthentifiant;
  TIndexComparaison<TypeInspecteurPedagogique>* TriAuthentifiantCAS;
  TIndexComparaison<TypeInspecteurPedagogique>* TriAuthentifiantENT;
  TIndexComparaison<TypeInspecteurPedagogique>* TriCivilite;
  TIndexComparaison<TypeInspecteurPedagogique>* TriCoordonnees;

protected:
  TXiAuthentifiant* FAuthentifiants;
  TXiCivilite* FCivilites;
  TXiCoordonnees* FCoordonnees;
};

class TXiInspecteurPedagogique : public TXiInspecteurPedagogique_Base {
  KOL_CLASSE(TXiInspecteurPedagogique, TXiInspecteurPedagogique_Base)
  using TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base;
  // A new inspector is extracted.
  void InitialiserEnregistrementType(TypeInspecteurPedagogique& AEnregistrement) override;

  // Exact search in TriNomPrenom; 0 when none.
  uint32_t NumeroParNomPrenom(const QString& ANom, const QString& APrenom);
  // AViaAscii: found through the names' ASCII best fit, and kept only when both names equal the given ones (each
  // trimmed) ignoring case and accents; one article is looked at.
  uint32_t InspecteurParIdentite(const QString& ANom, const QString& APrenom, bool AViaAscii);
  std::vector<uint32_t> InspecteursDeLAuthentifiant(uint32_t AAuthentifiant);
  std::vector<uint32_t> InspecteursDeLAuthentifiantCAS(uint32_t AAuthentifiant);
  std::vector<uint32_t> InspecteursDeLAuthentifiantENT(uint32_t AAuthentifiant);
  std::vector<uint32_t> InspecteursDeLaCivilite(uint32_t ACivilite);

  // Each raises EExceptionArticleInexistant for a number that is not a live inspector; an inspector without contact
  // details reads the contact table's new record.
  void LireCoordonneesDeLInspecteur(uint32_t ANumero, TypeCoordonnees& ACoordonnees);
  uint32_t VilleDeLInspecteur(uint32_t ANumero);
  bool SMSAutoriseDeLInspecteur(uint32_t ANumero);
  bool EmailAutoriseDeLInspecteur(uint32_t ANumero);
  bool CourrierAutoriseDeLInspecteur(uint32_t ANumero);
  void PortableDeLInspecteur(uint32_t ANumero, TypeTelephonePortable& APortable);
  QString NumeroPortableDeLInspecteur(uint32_t ANumero);
  QString IndicatifPortableDeLInspecteur(uint32_t ANumero);
  QString EmailDeLInspecteur(uint32_t ANumero);
  bool AEmailInspecteur(uint32_t ANumero);
  // One of the numbers is a live inspector whose contact details hold an e-mail.
  bool AuMoinsUnAvecEmail(const std::vector<uint32_t>& ANumeros);
  // The live inspectors whose contact details name that town, in number order.
  std::vector<uint32_t> InspecteursDeLaVille(uint32_t AVille);
  virtual int32_t NombreInspecteursDeLaVille(uint32_t AVille);

  // ---- extraction ----
  int32_t NombreInspecteursExtraits();
  // By name.
  std::vector<uint32_t> InspecteursExtraits();
  void MarquerTousExtraits();
  // ARemplacer: the extraction becomes exactly the given inspectors; otherwise the given ones leave it.
  void ModifierExtraction(const std::vector<uint32_t>& ANumeros, bool ARemplacer);
};

} // namespace kol
