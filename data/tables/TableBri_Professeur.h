#pragma once
// The teachers of the year: identity, career, weekly service and its counters, timetable constraints, access profile,
// logins, ReriRuz account, contact details and publication choices. Two built-in teachers are remembered: the empty
// teacher, which stands for "no teacher" where a reference may not be 0, and, in bases of the timetabling product's
// kind only, the placeholder teacher not designated yet.
#include "core/object/DateTime.h"
#include "core/serial/Duree.h"
#include "core/xi/ArticlesInitiaux.h"
#include "data/tables/TableBri.h"
#include "data/values/Type_EtatReriRuz.h"
#include "data/values/Type_Support.h"
#include <array>
#include <vector>

namespace kol {

class TParametresRessources;
class TXiAuthentifiant;
class TXiAutorisationProfesseur;
class TXiCivilite;
class TXiContraintesProfesseur;
class TXiCoordonnees;
class TXiDiscipline;
class TXiEtablissement;
class TXiFonctionProf;
class TXiGrade;
class TXiInspecteurPedagogique;
class TXiReriRuz;
class TXiMatiere;
class TXiModaliteAffectation;
class TXiModaliteService;
class TXiNatureSupport;
class TXiStatut;
class TXiVille;
struct TypeAutorisationProfesseur;
struct TypeCoordonnees;
struct TypeMotDePasseCrypte;
struct TypeTelephonePortable;

KOL_RS_DECLARER(TableBri_Professeur_RS_NonEncoreDesigne);

// Failed login attempts, one counter per connection space.
using TypeTableauTentativeConnexionCompte = std::array<uint16_t, 11>;

struct TypeProfesseur {
  uint32_t Ident = 0;
  QString Nom;
  QString Prenom;
  QString AbreviationNom;
  QString Infos;
  int32_t NombreDOccurences = 0;
  uint32_t NumeroCivilite = 0;   // 0: none
  uint32_t NumeroDiscipline = 0; // 0: none
  QString NumeroIndividu;
  uint32_t NumeroStatut = 0;
  TypeDuree QuotiteAnnuelle;
  TypeDuree QuotiteService;
  TypeDuree QuotiteServiceRendu;
  TypeDuree MaxHeuresServices;
  TypeDuree OccupationPonderee;
  TypeDuree AHE;
  TypeDuree Decharge;
  TypeDuree DureeRestante;
  bool EstExtrait = false;
  bool RemplacantPotentiel = false;
  uint32_t NombreHeuresP1 = 0;
  uint32_t DemiJourneesAbsence = 0;
  TDateTime DateNaissance;           // 0: not set
  uint32_t NumeroVilleNaissance = 0; // 0: none
  QString Diplome;
  uint32_t NumeroEtablissementVS = 0; // 0: none
  QString Commentaire;
  QString NumeroInsee;
  TDateTime DateEntreeEchelon;
  double NoteInspection = 0;
  uint32_t NumeroInspecteur = 0; // 0: none
  uint32_t NumeroMatierePref = 0;
  uint32_t NumeroAutorisation = 0;
  uint32_t NumeroContraintes = 0;
  uint32_t NumeroCoordonnees = 0; // 0: none
  uint32_t NumeroReriRuz = 0;     // 0: none
  uint32_t NumeroAuthentifiant = 0;
  uint32_t NumeroAuthentifiantENT = 0;
  uint32_t NumeroAuthentifiantMarvik = 0;
  uint32_t NumeroAuthentifiantCAS = 0; // 0: none
  QString NomJeuneFille;
  uint32_t NumeroGrade = 0; // 0: none
  uint32_t EchelonGrade = 0;
  uint32_t NumeroModaliteAffectation = 0; // 0: none
  uint32_t NumeroModaliteService = 0;     // 0: none
  uint32_t NumeroFonctionProf = 0;        // 0: none
  uint32_t NumeroNatureSupport = 0;       // 0: none
  uint32_t NumeroDisciplineRecrut = 0;    // 0: none
  TypeSupport Support = TypeSupport::Principal;
  TDateTime DateGrade;
  TDateTime DateAffectation;
  TDateTime DateInspection;
  uint32_t NumeroGeneration = 0;
  QString NUMEN;
  QString ParametresInternet;
  bool ConsultationCDTAutorisee = false;
  QString CodeProfesseur;
  TDateTime DateDerniereTentativeAuthentification;
  TypeTableauTentativeConnexionCompte TentativeConnexionCompteAvecEchec{};
  bool DestinataireInfosGenerales = false;
  bool DestinataireInfosParent = false;
};
// clang-format off
KOL_DECRIRE_ENREGISTREMENT(
    TypeProfesseur,
    (Ident)(Nom)(Prenom)(AbreviationNom)(Infos)(NombreDOccurences)(NumeroCivilite)(NumeroDiscipline)(NumeroIndividu)(
        NumeroStatut)(QuotiteAnnuelle)(QuotiteService)(QuotiteServiceRendu)(MaxHeuresServices)(OccupationPonderee)(AHE)(
        Decharge)(DureeRestante)(EstExtrait)(RemplacantPotentiel)(NombreHeuresP1)(DemiJourneesAbsence)(DateNaissance)(
        NumeroVilleNaissance)(Diplome)(NumeroEtablissementVS)(Commentaire)(NumeroInsee)(DateEntreeEchelon)(
        NoteInspection)(NumeroInspecteur)(NumeroMatierePref)(NumeroAutorisation)(NumeroContraintes)(NumeroCoordonnees)(
        NumeroReriRuz)(NumeroAuthentifiant)(NumeroAuthentifiantENT)(NumeroAuthentifiantMarvik)(NumeroAuthentifiantCAS)(
        NomJeuneFille)(NumeroGrade)(EchelonGrade)(NumeroModaliteAffectation)(NumeroModaliteService)(
        NumeroFonctionProf)(NumeroNatureSupport)(NumeroDisciplineRecrut)(Support)(DateGrade)(DateAffectation)(
        DateInspection)(NumeroGeneration)(NUMEN)(ParametresInternet)(ConsultationCDTAutorisee)(CodeProfesseur)(
        DateDerniereTentativeAuthentification)(TentativeConnexionCompteAvecEchec)(DestinataireInfosGenerales)(
        DestinataireInfosParent))
// clang-format on
KOL_TABLE_BRI_EXTERNE(TypeProfesseur)

class TXiProfesseur_Base : public TXiBri<TypeProfesseur> {
  KOL_CLASSE(TXiProfesseur_Base, TXiClientServeur_)
  TXiProfesseur_Base(TParametresRessources* ARessources, TXiAuthentifiant* AAuthentifiants,
                     TXiAutorisationProfesseur* AAutorisations, TXiCivilite* ACivilites,
                     TXiContraintesProfesseur* AContraintes, TXiCoordonnees* ACoordonnees, TXiDiscipline* ADisciplines,
                     TXiEtablissement* AEtablissements, TXiFonctionProf* AFonctions, TXiGrade* AGrades,
                     TXiInspecteurPedagogique* AInspecteurs, TXiReriRuz* AReriRuz, TXiMatiere* AMatieres,
                     TXiModaliteAffectation* AModalitesAffectation, TXiModaliteService* AModalitesService,
                     TXiNatureSupport* ANaturesSupport, TXiStatut* AStatuts, TXiVille* AVilles);
  void DeclarerReferencements() override;

  TIndexComparaison<TypeProfesseur>* TriNomPrenom;
  // The extracted teachers first.
  TIndexComparaison<TypeProfesseur>* TriExtraitNomPrenom;
  TIndexComparaison<TypeProfesseur>* TriDureeRestante;
  TIndexComparaison<TypeProfesseur>* TriNom;
  TIndexComparaison<TypeProfesseur>* TriNUMEN;
  TIndexComparaison<TypeProfesseur>* TriAuthentifiant;
  TIndexComparaison<TypeProfesseur>* TriAuthentifiantCAS;
  TIndexComparaison<TypeProfesseur>* TriAuthentifiantENT;
  TIndexComparaison<TypeProfesseur>* TriAuthentifiantMarvik;
  TIndexComparaison<TypeProfesseur>* TriAutorisation;
  TIndexComparaison<TypeProfesseur>* TriCivilite;
  TIndexComparaison<TypeProfesseur>* TriContraintes;
  TIndexComparaison<TypeProfesseur>* TriCoordonnees;
  TIndexComparaison<TypeProfesseur>* TriDiscipline;
  TIndexComparaison<TypeProfesseur>* TriDisciplineRecrut;
  TIndexComparaison<TypeProfesseur>* TriEtablissementVS;
  TIndexComparaison<TypeProfesseur>* TriFonctionProf;
  TIndexComparaison<TypeProfesseur>* TriGrade;
  TIndexComparaison<TypeProfesseur>* TriInspecteur;
  TIndexComparaison<TypeProfesseur>* TriReriRuz;
  TIndexComparaison<TypeProfesseur>* TriMatierePref;
  TIndexComparaison<TypeProfesseur>* TriModaliteAffectation;
  TIndexComparaison<TypeProfesseur>* TriModaliteService;
  TIndexComparaison<TypeProfesseur>* TriNatureSupport;
  TIndexComparaison<TypeProfesseur>* TriStatut;
  TIndexComparaison<TypeProfesseur>* TriVilleNaissance;

protected:
  friend class TGestionnaireArticlesInitiauxProfesseur;
  TParametresRessources* FRessources;
  TXiAuthentifiant* FAuthentifiants;
  TXiAutorisationProfesseur* FAutorisations;
  TXiCivilite* FCivilites;
  TXiContraintesProfesseur* FContraintes;
  TXiCoordonnees* FCoordonnees;
  TXiDiscipline* FDisciplines;
  TXiEtablissement* FEtablissements;
  TXiFonctionProf* FFonctions;
  TXiGrade* FGrades;
  TXiInspecteurPedagogique* FInspecteurs;
  TXiReriRuz* FReriRuz;
  TXiMatiere* FMatieres;
  TXiModaliteAffectation* FModalitesAffectation;
  TXiModaliteService* FModalitesService;
  TXiNatureSupport* FNaturesSupport;
  TXiStatut* FStatuts;
  TXiVille* FVilles;
};

class TXiProfesseur : public TXiProfesseur_Base {
  KOL_CLASSE(TXiProfesseur, TXiProfesseur_Base)
  using TXiProfesseur_Base::TXiProfesseur_Base;

  // One occurrence, the resources' default quota, one hour beyond it at most, the definitive status, the empty
  // subject, profile 1, and the school's general information by e-mail.
  void InitialiserEnregistrementType(TypeProfesseur& AEnregistrement) override;

  // ---- built-in teachers ----
  // The empty teacher is the table's reserved article, the placeholder the one remembered beside it.
  static constexpr size_t cEmplacementNonDesigne = 1;
  uint32_t ProfesseurVide() const { return ArticleReserve(); }
  void FixerProfesseurVide(uint32_t ANumero) { RetenirArticle(ANumero); }
  uint32_t ProfesseurNonDesigne() const { return ArticleRetenu(cEmplacementNonDesigne); }
  void FixerProfesseurNonDesigne(uint32_t ANumero);
  bool ArticleModifiable(uint32_t ANumero) override;
  bool ArticleSupprimable(uint32_t ANumero) override;
  bool EstProfesseurReel(uint32_t ANumero) const;
  // Without the built-in teachers.
  int32_t NombreProfesseurs() const;

  // ---- lookups ----
  // Exact search in TriNomPrenom; 0 when none.
  uint32_t NumeroParNomPrenom(const QString& ANom, const QString& APrenom);
  // AViaAscii: found through the names' ASCII best fit, and kept only when both names equal the given ones ignoring
  // case and accents; one article is looked at.
  uint32_t ProfesseurParIdentite(const QString& ANom, const QString& APrenom, bool AViaAscii);

  // ---- teachers that refer to an article, in index order ----
  std::vector<uint32_t> ProfesseursDeLAuthentifiant(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLAuthentifiantCAS(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLAuthentifiantENT(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLAuthentifiantMarvik(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLAutorisation(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLaCivilite(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDesCoordonnees(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLaDiscipline(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLaDisciplineRecrut(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLaFonction(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDuGrade(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLInspecteur(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLaMatierePref(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLaModaliteAffectation(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLaModaliteService(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLaNatureSupport(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDuStatut(uint32_t AValeur);
  std::vector<uint32_t> ProfesseursDeLaVilleDeNaissance(uint32_t AValeur);

  // ---- lists without the built-in teachers ----
  // In number order.
  std::vector<uint32_t> ProfesseursExtraits();
  // By name.
  std::vector<uint32_t> ProfesseursParNom();
  // Through the towns and countries of their contact details, in number order.
  std::vector<uint32_t> ProfesseursDeLaVille(uint32_t AVille);
  int32_t NombreProfesseursDeLaVille(uint32_t AVille);
  std::vector<uint32_t> ProfesseursDuPays(uint32_t APays);
  // Every teacher but the built-in ones ends with EstExtrait equal to AValeur.
  void MarquerTousExtraits(bool AValeur);

  // ---- readers of related records; neutral answers for a number that is not live ----
  // The new profile record when the teacher or the profile is not live.
  void AutorisationDuProfesseur(uint32_t ANumero, TypeAutorisationProfesseur& AEnregistrement);
  // Profile 1 when the teacher is not live.
  uint32_t NumeroAutorisationDuProfesseur(uint32_t ANumero) const;
  // The contact table's new record when there are none.
  void LireCoordonnees(const TypeProfesseur& AProfesseur, TypeCoordonnees& ACoordonnees);
  void LireCoordonneesDuProfesseur(uint32_t ANumero, TypeCoordonnees& ACoordonnees);
  uint32_t VilleDeProfesseur(uint32_t ANumero);
  uint32_t PaysDeProfesseur(uint32_t ANumero);
  bool SMSAutoriseDeProfesseur(uint32_t ANumero);
  bool EmailAutoriseDeProfesseur(uint32_t ANumero);
  bool CourrierAutoriseDeProfesseur(uint32_t ANumero);
  // The trimmed e-mail, or mobile number, is not empty.
  bool AEmail(uint32_t ANumero);
  bool APortable(uint32_t ANumero);
  QString EmailDeProfesseur(uint32_t ANumero);
  void PortableDeProfesseur(uint32_t ANumero, TypeTelephonePortable& APortable);
  bool EmailInfosGeneralesAutorise(uint32_t ANumero);
  bool EmailInfosParentAutorise(uint32_t ANumero);
  bool DestinataireInfosGeneralesDe(uint32_t ANumero) const;
  bool DestinataireInfosParentDe(uint32_t ANumero) const;
  bool ConsultationCDTAutoriseeDe(uint32_t ANumero) const;
  bool EstRemplacantPotentiel(uint32_t ANumero) const;
  // The ReriRuz account's readers on the teacher's account; the empty password block under a fresh head when there
  // is none.
  TypeEtatReriRuz EtatReriRuz(uint32_t ANumero) const;
  void EmailReriRuz(uint32_t ANumero, QString& ATexte) const;
  void MotDePasseReriRuz(uint32_t ANumero, TypeMotDePasseCrypte& ABloc) const;

private:
  std::vector<uint32_t> ParCoordonnees(uint32_t TypeCoordonnees::*AChamp, uint32_t AValeur);
};

// The empty teacher (empty names), found or made on a new base; and, in bases of the timetabling product's kind,
// the placeholder teacher. Each is made with its own constraints and the empty logins.
class TGestionnaireArticlesInitiauxProfesseur : public TGestionnaireArticlesInitiaux {
  KOL_CLASSE(TGestionnaireArticlesInitiauxProfesseur, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxProfesseur(TXiProfesseur* ATable) : FTable(ATable) {}
  // ASansCreation: the articles come from the server; only found.
  void GererArticlesFixes(bool ASansCreation) override;
  void GererArticlesStandards(bool ASansCreation) override;

private:
  uint32_t TrouverOuCreer(const QString& ANom, bool ASansCreation);
  TXiProfesseur* FTable;
};

} // namespace kol
