#pragma once
// The guardians: the adults responsible for pupils. Most of what letters, mail-merges and SMS need of a guardian is
// read here through its contact-details article; the searches by name are how imports recognise a guardian.
#include "data/tables/TableBri.h"
#include "data/values/Type_EtatReriRuz.h"
#include "net/platform/Type_MotDePasseCrypte.h"
#include <functional>

namespace kol {

class TXiAuthentifiant;
class TXiCivilite;
class TXiCoordonnees;
class TXiProfession;
class TXiReriRuz;
class TXiSituation;
class TypeListeCardinal;
enum class TypeRognage : uint8_t;
struct TypeCoordonnees;

struct TypeResponsable {
  uint32_t Ident = 0;
  QString Nom;
  QString Prenoms;
  uint32_t NumeroSituation = 0;  // 0: none
  uint32_t NumeroCivilite = 0;   // 0: none
  bool EstExtrait = false;       // in the selection that lists and printouts work on
  uint32_t NumeroProfession = 0; // 0: none
  uint32_t IdPrv = 0;            // cSansIdPrv: none
  bool EstDelegue = false;       // parents' delegate
  bool DestinataireInfosGenerales = false;
  uint32_t NbEnfantsACharge = 0;
  uint32_t NbEnfantsSecondDegre = 0;
  uint32_t NbEnfantsEtablissement = 0;
  uint32_t NumeroCoordonnees = 0;
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantCAS = 0;
  uint32_t NumeroReriRuz = 0;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeResponsable,
    (Ident)(Nom)(Prenoms)(NumeroSituation)(NumeroCivilite)(EstExtrait)(NumeroProfession)(IdPrv)(EstDelegue)(DestinataireInfosGenerales)(NbEnfantsACharge)(NbEnfantsSecondDegre)(NbEnfantsEtablissement)(NumeroCoordonnees)(NumeroAuthentifiant)(NumeroAuthentifiantENT)(NumeroAuthentifiantCAS)(NumeroReriRuz))
KOL_TABLE_BRI_EXTERNE(TypeResponsable)

class TXiResponsable_Base : public TXiBri<TypeResponsable> {
  KOL_CLASSE(TXiResponsable_Base, TXiClientServeur_)
  static constexpr uint32_t cSansIdPrv = 0xFFFFFFFF;

  TXiResponsable_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites, TXiCoordonnees* ACoordonnees,
                      TXiReriRuz* AReriRuz, TXiProfession* AProfessions, TXiSituation* ASituations);
  void DeclarerReferencements() override;
  // How the IdPrv index holds an article.
  virtual TypeModeIndexation DeclarationIndexIdPrv(const TypeResponsable& AEnregistrement) const = 0;

  // 0 for cSansIdPrv, which any number of guardians may have.
  uint32_t NumeroParIdPrv(uint32_t AIdPrv);

  TIndexComparaison<TypeResponsable>* TriNom;
  TIndexComparaison<TypeResponsable>* TriIdPrv;
  TIndexComparaison<TypeResponsable>* TriAuthentifiantENT;
  TIndexComparaison<TypeResponsable>* TriAuthentifiant;
  TIndexComparaison<TypeResponsable>* TriAuthentifiantCAS;
  TIndexComparaison<TypeResponsable>* TriCivilite;
  TIndexComparaison<TypeResponsable>* TriCoordonnees;
  TIndexComparaison<TypeResponsable>* TriReriRuz;
  TIndexComparaison<TypeResponsable>* TriProfession;
  TIndexComparaison<TypeResponsable>* TriSituation;

protected:
  TXiAuthentifiant* FAuthentifiants;
  TXiCivilite* FCivilites;
  TXiCoordonnees* FCoordonnees;
  TXiReriRuz* FReriRuz;
  TXiProfession* FProfessions;
  TXiSituation* FSituations;
};

class TXiResponsable : public TXiResponsable_Base {
  KOL_CLASSE(TXiResponsable, TXiResponsable_Base)
  using TXiResponsable_Base::TXiResponsable_Base;
  // Extracted, receiving the general information, without external ident.
  void InitialiserEnregistrementType(TypeResponsable& AEnregistrement) override;
  // Repeats allowed for the guardians without external ident only.
  TypeModeIndexation DeclarationIndexIdPrv(const TypeResponsable& AEnregistrement) const override;

  // ---- contact details: a guardian that is not live, or whose article is missing, reads as the contact table's
  // initial record ----
  void LireCoordonnees(uint32_t AResponsable, TypeCoordonnees& ACoordonnees) const;
  QString LireAdresse1(uint32_t AResponsable) const;
  QString LireAdresse2(uint32_t AResponsable) const;
  QString LireAdresse3(uint32_t AResponsable) const;
  QString LireAdresse4(uint32_t AResponsable) const;
  QString LireCodePostal(uint32_t AResponsable) const;
  QString LireTelephoneFixe(uint32_t AResponsable) const;
  QString LireIndicatifPortable(uint32_t AResponsable) const;
  QString LireNumeroPortable(uint32_t AResponsable) const;
  QString LireAutreTelephone(uint32_t AResponsable) const;
  QString LireEmail(uint32_t AResponsable) const;
  uint32_t NumeroPaysDuResponsable(uint32_t AResponsable) const;
  bool AvecAdressePrivee(uint32_t AResponsable) const;
  bool AvecSMSAutorise(uint32_t AResponsable) const;
  bool AvecEmailAutorise(uint32_t AResponsable) const;
  bool AvecCourrierPapierAutorise(uint32_t AResponsable) const;
  // Not blank once trimmed.
  bool AvecTelephonePortable(uint32_t AResponsable) const;
  bool AvecEmail(uint32_t AResponsable) const;

  // ---- through the guardian's own article: 0, empty or the first state when it is not live ----
  uint32_t NumeroVilleDuResponsable(uint32_t AResponsable) const;
  QString LireVille(uint32_t AResponsable) const;
  QString LirePays(uint32_t AResponsable) const;
  TypeEtatReriRuz EtatReriRuz(uint32_t AResponsable) const;
  QString LireEmailReriRuz(uint32_t AResponsable) const;
  // The stored block as it is; all zeros for a guardian that is not live, the empty password's block for one
  // without account.
  void LireMotDePasseReriRuz(uint32_t AResponsable, TypeMotDePasseCrypte& ABloc) const;
  // Raises EExceptionArticleInexistant for a guardian that is not live.
  bool EstDestinataireInfosGenerales(uint32_t AResponsable) const;
  bool EstDelegue(uint32_t AResponsable) const;

  // ---- lists, in the order of the index read ----
  std::vector<uint32_t> ResponsablesDeLAuthentifiant(uint32_t AAuthentifiant);
  std::vector<uint32_t> ResponsablesDeLAuthentifiantCAS(uint32_t AAuthentifiant);
  std::vector<uint32_t> ResponsablesDeLAuthentifiantENT(uint32_t AAuthentifiant);
  std::vector<uint32_t> ResponsablesDeLaCivilite(uint32_t ACivilite);
  std::vector<uint32_t> ResponsablesDesCoordonnees(uint32_t ACoordonnees);
  std::vector<uint32_t> ResponsablesDeLaProfession(uint32_t AProfession);
  std::vector<uint32_t> ResponsablesDeLaSituation(uint32_t ASituation);
  // Ascending numbers; 0 gathers the guardians without town.
  std::vector<uint32_t> ResponsablesDeLaVille(uint32_t AVille) const;
  void ListeParNom(TypeListeCardinal& AListe) const;
  std::vector<uint32_t> ResponsablesAvecEmail() const;
  std::vector<uint32_t> ResponsablesSansEmail() const;
  int32_t NombreDeDelegues() const;

  // ---- searches by name; AReplier: from the place of the names' ASCII fold, every guardian of the surname (accents
  // and case aside) whose first names (and civility) match ----
  std::vector<uint32_t> ResponsablesParNomPrenomsCivilite(const QString& ANom, const QString& APrenoms,
                                                          uint32_t ACivilite, bool AReplier);
  std::vector<uint32_t> ResponsablesParNomPrenoms(const QString& ANom, const QString& APrenoms, bool AReplier);
  // One guardian of that name, civility and first address line; 0 when none.
  uint32_t ChercherResponsable(const QString& ANom, const QString& APrenoms, uint32_t ACivilite,
                               const QString& AAdresse1, bool AReplier);

  // Whether the second guardian's address, where it is filled in, differs from the first's.
  bool AdressesDifferentes(uint32_t APremier, uint32_t ASecond) const;

  // Every live guardian, without reference check nor write delegate.
  void AffecterEstExtraitATous(bool AValeur);

private:
  // The first guardian, among those whose names match the given ones ignoring case and accents (and the civility),
  // that AChoisir takes; 0 when none.
  uint32_t ParcourirHomonymesReplies(const QString& ANom, const QString& APrenoms, const uint32_t* ACivilite,
                                     TypeRognage ARognage, const std::function<bool(uint32_t)>& AChoisir);
  std::vector<uint32_t> ParNom(const QString& ANom, const QString& APrenoms, const uint32_t* ACivilite, bool AReplier);
  std::vector<uint32_t> ResponsablesAvecOuSansEmail(bool AAvec) const;
};

} // namespace kol
