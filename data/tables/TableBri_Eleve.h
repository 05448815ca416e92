#pragma once
// The pupils of the school base for the year: identity, birth, contact details, current and previous schooling,
// entry into and exit from the establishment, family situation, weekly meals, certificates, insurance, logins,
// ministry identifiers and the working selection (extraction). Memberships of classes, groups and parts are held by
// the pupil-resource relations, not here.
#include "data/tables/TableBri.h"
#include "data/values/Type_EtatAttestation.h"
#include "data/values/Type_EtatReriRuz.h"
#include "data/values/Type_GenreRepasEleve.h"
#include "data/values/Type_InfoNaissance.h"
#include <array>
#include <vector>

namespace kol {

class TXiAuthentifiant;
class TXiCivilite;
class TXiCompagnieAssurance;
class TXiCoordonnees;
class TXiDivisionGEP;
class TXiDossierMedical;
class TXiEleveGEP;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiExamenScolaire;
class TXiMEF;
class TXiMotifDeSortie;
class TXiPays;
class TXiProvenance;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiReriRuz;
class TXiStatutEleve;
class TXiVille;
struct TypeCoordonnees;
struct TypeMotDePasseCrypte;

struct TypeScolariteActive {
  uint32_t NumeroMEF = 0;
  bool Redoublant = false;
  uint32_t NumeroRegimeEleve = 0;
  uint32_t NumeroRegimeSortie = 0; // never 0
  uint32_t NumeroStatutEleve = 0;
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
  friend bool operator==(const TypeScolariteActive&, const TypeScolariteActive&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeScolariteActive,
    (NumeroMEF)(Redoublant)(NumeroRegimeEleve)(NumeroRegimeSortie)(NumeroStatutEleve)(DateDebutScolarite)(DateFinScolarite))

struct TypeScolaritePrecedente {
  uint32_t NumeroMEF = 0;
  uint32_t NumeroStatutEleve = 0;
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
  uint32_t NumeroEtablissement = 0;
  QString NomClasse;
  friend bool operator==(const TypeScolaritePrecedente&, const TypeScolaritePrecedente&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeScolaritePrecedente,
    (NumeroMEF)(NumeroStatutEleve)(DateDebutScolarite)(DateFinScolarite)(NumeroEtablissement)(NomClasse))

struct TypeInfoParents {
  bool Orphelin = false;
  bool Pupille = false; // ward of the State
  friend bool operator==(const TypeInfoParents&, const TypeInfoParents&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInfoParents, (Orphelin)(Pupille))

// The meals taken on each grid day (index 0: the grid's first day of the week).
using TypeRegimeHebdomadaire = std::array<TypeRepasEleve, 7>;

struct TypeEleve {
  uint32_t Ident = 0;
  uint32_t NumeroCivilite = 0; // 0: none
  QString Nom;
  QString Prenom;
  QString Prenom2;
  QString Prenom3;
  QString NumeroNational; // empty: none recorded
  TypeInfoNaissance InfoNaissance;
  uint32_t NumeroCoordonnees = 0; // 0: none
  TypeScolariteActive ScolariteActive;
  TypeScolaritePrecedente ScolaritePrecedente;
  uint32_t NumeroDefautEtablissementBase = 0;
  TDateTime DateEntreeEtablissement; // 0: not set
  TDateTime DateSortieEtablissement; // 0: has not left
  uint32_t NumeroDernierEtablissement = 0;
  uint32_t NumeroProvenance = 0;
  uint32_t NumeroMotifDeSortie = 0;
  TypeInfoParents InfoParents;
  bool EstDelegue = false;
  bool AdhesionTransport = false;
  uint32_t NumeroExamenScolaire = 0;
  bool OptionHistoireDesArts = false;
  bool OptionLangueRegionaleA2 = false;
  TypeRegimeHebdomadaire RegimeHebdomadaire{};
  uint32_t NumeroDossierMedical = 0;
  bool Appel = false;
  uint32_t NumeroAuthentifiant = 0;    // never 0
  uint32_t NumeroAuthentifiantENT = 0; // never 0
  uint32_t NumeroAuthentifiantCAS = 0; // 0: none; unique otherwise
  bool RencontresSepareesDesResponsables = false;
  TypeEtatAttestation APER = TypeEtatAttestation::ATT_NonRempli;
  TDateTime DateAPER;
  TypeEtatAttestation ASSR1 = TypeEtatAttestation::ATT_NonRempli;
  TDateTime DateASSR1;
  TypeEtatAttestation ASSR2 = TypeEtatAttestation::ATT_NonRempli;
  TDateTime DateASSR2;
  TypeEtatAttestation APS = TypeEtatAttestation::ATT_NonRempli;
  TDateTime DateAPS;
  TypeEtatAttestation PSC1 = TypeEtatAttestation::ATT_NonRempli;
  TDateTime DatePSC1;
  uint32_t NumeroCompagnieAssurance = 0;
  QString PoliceAssurance;
  QString NomDivisionGEP; // matched by name against the ministry divisions
  uint32_t NumeroEleveGEP = 0;
  uint32_t IdentSconet = 0;
  QString NumeroDansEtablissement;
  uint32_t IdPrv = 0; // all bits set in a new record, reserved by the pupil services when first needed
  TDateTime DateModifSconet;
  bool EstExportePostBac = false;
  bool EstExtrait = false;
  uint32_t NumeroReriRuz = 0;
  friend bool operator==(const TypeEleve&, const TypeEleve&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(
    TypeEleve, (Ident)(NumeroCivilite)(Nom)(Prenom)(Prenom2)(Prenom3)(NumeroNational)(InfoNaissance)(NumeroCoordonnees)(ScolariteActive)(ScolaritePrecedente)(NumeroDefautEtablissementBase)(DateEntreeEtablissement)(DateSortieEtablissement)(NumeroDernierEtablissement)(NumeroProvenance)(NumeroMotifDeSortie)(InfoParents)(EstDelegue)(AdhesionTransport)(NumeroExamenScolaire)(OptionHistoireDesArts)(OptionLangueRegionaleA2)(RegimeHebdomadaire)(NumeroDossierMedical)(Appel)(NumeroAuthentifiant)(NumeroAuthentifiantENT)(NumeroAuthentifiantCAS)(RencontresSepareesDesResponsables)(APER)(DateAPER)(ASSR1)(DateASSR1)(ASSR2)(DateASSR2)(APS)(DateAPS)(PSC1)(DatePSC1)(NumeroCompagnieAssurance)(PoliceAssurance)(NomDivisionGEP)(NumeroEleveGEP)(IdentSconet)(NumeroDansEtablissement)(IdPrv)(DateModifSconet)(EstExportePostBac)(EstExtrait)(NumeroReriRuz))
KOL_TABLE_BRI_EXTERNE(TypeEleve)

class TXiEleve_Base : public TXiBri<TypeEleve> {
  KOL_CLASSE(TXiEleve_Base, TXiClientServeur_)
  TXiEleve_Base(TXiAuthentifiant* AAuthentifiants, TXiVille* AVilles, TXiStatutEleve* AStatuts,
                TXiRegimeSortie* ARegimesSortie, TXiRegimeEleve* ARegimes, TXiProvenance* AProvenances, TXiPays* APays,
                TXiMotifDeSortie* AMotifsDeSortie, TXiMEF* AMEF, TXiReriRuz* AReriRuz,
                TXiExamenScolaire* AExamensScolaires, TXiEtablissementBase* AEtablissementsBase,
                TXiEtablissement* AEtablissements, TXiEleveGEP* AElevesGEP, TXiDossierMedical* ADossiersMedicaux,
                TXiDivisionGEP* ADivisions, TXiCoordonnees* ACoordonnees, TXiCompagnieAssurance* ACompagnies,
                TXiCivilite* ACivilites);
  void DeclarerReferencements() override;
  // Filters of TriNumeroNational and TriAuthentifiantCAS: the pupils that have one, each value once.
  virtual TypeModeIndexation FiltreNumeroNational(const TypeEleve& AEnregistrement) const;
  virtual TypeModeIndexation FiltreAuthentifiantCAS(const TypeEleve& AEnregistrement) const;

  TIndexComparaison<TypeEleve>* TriIdentite;
  TIndexComparaison<TypeEleve>* TriIdentSconet;
  TIndexComparaison<TypeEleve>* TriExportePostBac;
  TIndexComparaison<TypeEleve>* TriEleveGEP;
  TIndexComparaison<TypeEleve>* TriExtrait;
  TIndexComparaison<TypeEleve>* TriNumeroNational;
  TIndexComparaison<TypeEleve>* TriNumeroDansEtablissement;
  TIndexComparaison<TypeEleve>* TriIdPrv;
  TIndexComparaison<TypeEleve>* TriAuthentifiantENT;
  TIndexComparaison<TypeEleve>* TriAuthentifiant;
  TIndexComparaison<TypeEleve>* TriAuthentifiantCAS;
  TIndexComparaison<TypeEleve>* TriCivilite;
  TIndexComparaison<TypeEleve>* TriCompagnieAssurance;
  TIndexComparaison<TypeEleve>* TriCoordonnees;
  TIndexComparaison<TypeEleve>* TriNomDivisionGEP;
  TIndexComparaison<TypeEleve>* TriDossierMedical;
  TIndexComparaison<TypeEleve>* TriDernierEtablissement;
  TIndexComparaison<TypeEleve>* TriEtablissementPrecedent;
  TIndexComparaison<TypeEleve>* TriEtablissementBase;
  TIndexComparaison<TypeEleve>* TriExamenScolaire;
  TIndexComparaison<TypeEleve>* TriReriRuz;
  TIndexComparaison<TypeEleve>* TriMEF;
  TIndexComparaison<TypeEleve>* TriMEFPrecedent;
  TIndexComparaison<TypeEleve>* TriMotifDeSortie;
  TIndexComparaison<TypeEleve>* TriPaysNaissance;
  TIndexComparaison<TypeEleve>* TriPaysNat;
  TIndexComparaison<TypeEleve>* TriProvenance;
  TIndexComparaison<TypeEleve>* TriRegimeEleve;
  TIndexComparaison<TypeEleve>* TriRegimeSortie;
  TIndexComparaison<TypeEleve>* TriStatutEleve;
  TIndexComparaison<TypeEleve>* TriStatutPrecedent;
  TIndexComparaison<TypeEleve>* TriVilleNaissance;

protected:
  TXiAuthentifiant* FAuthentifiants;
  TXiVille* FVilles;
  TXiStatutEleve* FStatuts;
  TXiRegimeSortie* FRegimesSortie;
  TXiRegimeEleve* FRegimes;
  TXiProvenance* FProvenances;
  TXiPays* FPays;
  TXiMotifDeSortie* FMotifsDeSortie;
  TXiMEF* FMEF;
  TXiReriRuz* FReriRuz;
  TXiExamenScolaire* FExamensScolaires;
  TXiEtablissementBase* FEtablissementsBase;
  TXiEtablissement* FEtablissements;
  TXiEleveGEP* FElevesGEP;
  TXiDossierMedical* FDossiersMedicaux;
  TXiDivisionGEP* FDivisions;
  TXiCoordonnees* FCoordonnees;
  TXiCompagnieAssurance* FCompagnies;
  TXiCivilite* FCivilites;
};

class TXiEleve : public TXiEleve_Base {
  KOL_CLASSE(TXiEleve, TXiEleve_Base)
  using TXiEleve_Base::TXiEleve_Base;
  // The reserved empty exit regime, the school's own establishment, and no private identifier yet (all bits set).
  void InitialiserEnregistrementType(TypeEleve& AEnregistrement) override;
  static constexpr uint32_t cIdPrvAucun = 0xFFFFFFFFu;
  // Beyond this many days since the birth date a pupil is of age.
  static constexpr double cJoursMajorite = 6575;

  // ---- searches by identity ----
  // Exact search in TriIdentite; 0 when none.
  uint32_t NumeroParIdentite(const QString& ANom, const QString& APrenom, TDateTime ADateNaissance) const;
  // ASansAccents: the first pupil, in TriIdentite order, whose names equal the given ones ignoring case and accents
  // and whose birth date is the given one; 0 when none.
  uint32_t EleveParIdentite(const QString& ANom, const QString& APrenom, TDateTime ADateNaissance,
                            bool ASansAccents) const;
  // 0 for an empty text.
  uint32_t NumeroParNumeroNational(const QString& ANumero) const;
  // The pupils whose names equal the given ones ignoring case and accents, in TriIdentite order.
  std::vector<uint32_t> ElevesHomonymes(const QString& ANom, const QString& APrenom) const;
  // The pupils of that surname (ignoring case and accents) born on that date, in TriIdentite order.
  std::vector<uint32_t> ElevesParNomEtDateNaissance(const QString& ANom, TDateTime ADateNaissance) const;
  // Mode 2 only (any other gives none): the pupils present today, extracted when asked, who have no homonym.
  std::vector<uint32_t> ElevesIdentifiablesParNomPrenom(int32_t AMode, bool AExtraitsSeulement) const;

  // ---- the pupils referring to an article, each in the order of its index ----
  std::vector<uint32_t> ElevesDeLAuthentifiant(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDeLAuthentifiantCAS(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDeLAuthentifiantENT(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDeLaCompagnieAssurance(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDesCoordonnees(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDuDossierMedical(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDeLEleveGEP(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDuDernierEtablissement(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDeLEtablissementPrecedent(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDeLExamenScolaire(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDuMEF(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDuMEFPrecedent(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDuMotifDeSortie(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDuPaysDeNaissance(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDuPaysDeNationalite(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDeLaProvenance(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDuRegime(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDuRegimeDeSortie(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDuStatut(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDuStatutPrecedent(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDeLaVilleDeNaissance(uint32_t ANumero) const;
  std::vector<uint32_t> ElevesDeLIdentSconet(uint32_t AIdentSconet) const;

  // ---- other lists and counts ----
  // The pupils whose division name is exactly that division's name; none when the division is not live.
  std::vector<uint32_t> ElevesDeLaDivisionGEP(uint32_t ADivision) const;
  std::vector<uint32_t> ElevesDelegues() const;
  int32_t NombreElevesDelegues() const { return int32_t(ElevesDelegues().size()); }
  // The town of the pupil's contact details; 0 when the pupil or the address is missing.
  uint32_t VilleDeEleve(uint32_t AEleve) const;
  // In number order.
  std::vector<uint32_t> ElevesDeLaVille(uint32_t AVille) const;
  bool ExisteEleveSansRegime() const;
  // False for a number that is neither 0 nor a live establishment.
  bool EtablissementEstDernierDUnEleve(uint32_t AEtablissement) const;
  // ASSR1, ASSR2 or PSC1 delivered (APER and APS do not count).
  int32_t NombreElevesAvecAttestation() const;

  // ---- readers of one pupil (False, 0 or empty for a number that is not a live pupil) ----
  // A record initialised by the contact-details table when the pupil or the address is missing.
  void LireCoordonnees(uint32_t AEleve, TypeCoordonnees& ACoordonnees) const;
  QString EmailDeEleve(uint32_t AEleve) const;
  // The e-mail, trimmed of blanks and control characters, is not empty.
  bool AEmail(uint32_t AEleve) const;
  bool EmailAutoriseDeEleve(uint32_t AEleve) const;
  // The birth date is set and now is more than cJoursMajorite days after it.
  bool EstMajeur(uint32_t AEleve) const;
  // ADate 0: today. Left strictly before ADate (a pupil leaving on ADate is still there that day); ADateSortie
  // receives the exit date then, 0 otherwise.
  bool EstSorti(uint32_t AEleve, TDateTime& ADateSortie, TDateTime ADate) const;
  // Not EstSorti (so True for a number that is not a live pupil).
  bool EstPresent(uint32_t AEleve, TDateTime ADate) const;
  bool APERDelivree(uint32_t AEleve) const;
  bool ASSR1Delivree(uint32_t AEleve) const;
  bool ASSR2Delivree(uint32_t AEleve) const;
  bool APSDelivree(uint32_t AEleve) const;
  bool PSC1Delivree(uint32_t AEleve) const;
  bool PSC1NonDelivree(uint32_t AEleve) const;
  bool RencontresSeparees(uint32_t AEleve) const;
  QString NumeroNationalDeEleve(uint32_t AEleve) const;
  uint32_t RegimeDeEleve(uint32_t AEleve) const;
  // The pupil's ReriRuz account: empty, 0 (ELE_DemandeCreation) and an all-zero block when none.
  QString EmailReriRuz(uint32_t AEleve) const;
  TypeEtatReriRuz EtatReriRuz(uint32_t AEleve) const;
  void MotDePasseReriRuz(uint32_t AEleve, TypeMotDePasseCrypte& ABloc) const;

  // ---- extraction ----
  // Every pupil whose mark differs gets AValeur.
  void MarquerTousExtraits(bool AValeur);
  // In the list's order, numbers that are not live pupils skipped; stops at the first refused modification and
  // answers False then.
  bool MarquerExtraits(const std::vector<uint32_t>& AEleves, bool AValeur);
  // The extraction becomes the pupils who have left (an exit date set).
  bool ExtraireElevesSortis();

private:
  const TypeEleve& Lu(uint32_t AEleve) const;
  // The pupils of TriIdentite whose surname (and first name when given) equal ANom (APrenom) ignoring case and
  // accents, those AChoisir keeps.
  template <class FChoisir>
  std::vector<uint32_t> ParcoursNom(const QString& ANom, const QString* APrenom, FChoisir&& AChoisir) const;
};

} // namespace kol
