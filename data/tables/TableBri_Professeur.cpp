#include "data/tables/TableBri_Professeur.h"
#include "data/tables/ListeParChamp.h"
#include "core/text/Utilitaires.h"
#include "core/values/InformationApplication.h"
#include "data/parameters/ParametresRessources.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_AutorisationProfesseur.h"
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_ContraintesProfesseur.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/TableBri_Discipline.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_FonctionProf.h"
#include "data/tables/TableBri_Grade.h"
#include "data/tables/TableBri_InspecteurPedagogique.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_ModaliteAffectation.h"
#include "data/tables/TableBri_ModaliteService.h"
#include "data/tables/TableBri_NatureSupport.h"
#include "data/tables/TableBri_Statut.h"
#include "data/tables/TableBri_Ville.h"
#include "data/tables/TableCP_ReriRuz.h"
#include <QScopeGuard>
#include <algorithm>

namespace kol {

KOL_RS(TableBri_Professeur_RS_NonEncoreDesigne, u"- Non encore désigné -");

KOL_TABLE_BRI_INSTANCIEE(TypeProfesseur)

TXiProfesseur_Base::TXiProfesseur_Base(TParametresRessources* ARessources, TXiAuthentifiant* AAuthentifiants,
                                       TXiAutorisationProfesseur* AAutorisations, TXiCivilite* ACivilites,
                                       TXiContraintesProfesseur* AContraintes, TXiCoordonnees* ACoordonnees,
                                       TXiDiscipline* ADisciplines, TXiEtablissement* AEtablissements,
                                       TXiFonctionProf* AFonctions, TXiGrade* AGrades,
                                       TXiInspecteurPedagogique* AInspecteurs, TXiReriRuz* AReriRuz,
                                       TXiMatiere* AMatieres, TXiModaliteAffectation* AModalitesAffectation,
                                       TXiModaliteService* AModalitesService, TXiNatureSupport* ANaturesSupport,
                                       TXiStatut* AStatuts, TXiVille* AVilles)
    : FRessources(ARessources), FAuthentifiants(AAuthentifiants), FAutorisations(AAutorisations),
      FCivilites(ACivilites), FContraintes(AContraintes), FCoordonnees(ACoordonnees), FDisciplines(ADisciplines),
      FEtablissements(AEtablissements), FFonctions(AFonctions), FGrades(AGrades), FInspecteurs(AInspecteurs),
      FReriRuz(AReriRuz), FMatieres(AMatieres), FModalitesAffectation(AModalitesAffectation),
      FModalitesService(AModalitesService), FNaturesSupport(ANaturesSupport), FStatuts(AStatuts), FVilles(AVilles)
{
  TriNomPrenom = DeclarerIndex(true, {"Nom", "Prenom"});
  TriExtraitNomPrenom = DeclarerIndex(false, {"!EstExtrait", "Nom", "Prenom"});
  TriDureeRestante = DeclarerIndex(false, {"DureeRestante"});
  TriNom = DeclarerIndex(false, {"Nom"});
  TriNUMEN = DeclarerIndex(false, {"NUMEN"});
  TriAuthentifiant = DeclarerIndex(false, {"NumeroAuthentifiant"});
  TriAuthentifiantCAS = DeclarerIndex(false, {"NumeroAuthentifiantCAS"});
  TriAuthentifiantENT = DeclarerIndex(false, {"NumeroAuthentifiantENT"});
  TriAuthentifiantMarvik = DeclarerIndex(false, {"NumeroAuthentifiantMarvik"});
  TriAutorisation = DeclarerIndex(false, {"NumeroAutorisation"});
  TriCivilite = DeclarerIndex(false, {"NumeroCivilite"});
  TriContraintes = DeclarerIndex(false, {"NumeroContraintes"});
  TriCoordonnees = DeclarerIndex(false, {"NumeroCoordonnees"});
  TriDiscipline = DeclarerIndex(false, {"NumeroDiscipline"});
  TriDisciplineRecrut = DeclarerIndex(false, {"NumeroDisciplineRecrut"});
  TriEtablissementVS = DeclarerIndex(false, {"NumeroEtablissementVS"});
  TriFonctionProf = DeclarerIndex(false, {"NumeroFonctionProf"});
  TriGrade = DeclarerIndex(false, {"NumeroGrade"});
  TriInspecteur = DeclarerIndex(false, {"NumeroInspecteur"});
  TriReriRuz = DeclarerIndex(false, {"NumeroReriRuz"});
  TriMatierePref = DeclarerIndex(false, {"NumeroMatierePref"});
  TriModaliteAffectation = DeclarerIndex(false, {"NumeroModaliteAffectation"});
  TriModaliteService = DeclarerIndex(false, {"NumeroModaliteService"});
  TriNatureSupport = DeclarerIndex(false, {"NumeroNatureSupport"});
  TriStatut = DeclarerIndex(false, {"NumeroStatut"});
  TriVilleNaissance = DeclarerIndex(false, {"NumeroVilleNaissance"});
}

void TXiProfesseur_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference("NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference("NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference("NumeroAuthentifiantMarvik", FAuthentifiants, false);
  DeclarerReference("NumeroAutorisation", FAutorisations, false);
  DeclarerReference("NumeroCivilite", FCivilites, true);
  DeclarerReference("NumeroContraintes", FContraintes, false);
  DeclarerReference("NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference("NumeroDiscipline", FDisciplines, true);
  DeclarerReference("NumeroDisciplineRecrut", FDisciplines, true);
  DeclarerReference("NumeroEtablissementVS", FEtablissements, true);
  DeclarerReference("NumeroFonctionProf", FFonctions, true);
  DeclarerReference("NumeroGrade", FGrades, true);
  DeclarerReference("NumeroInspecteur", FInspecteurs, true);
  DeclarerReference("NumeroReriRuz", FReriRuz, true);
  DeclarerReference("NumeroMatierePref", FMatieres, false);
  DeclarerReference("NumeroModaliteAffectation", FModalitesAffectation, true);
  DeclarerReference("NumeroModaliteService", FModalitesService, true);
  DeclarerReference("NumeroNatureSupport", FNaturesSupport, true);
  DeclarerReference("NumeroStatut", FStatuts, false);
  DeclarerReference("NumeroVilleNaissance", FVilles, true);
}

void TXiProfesseur::InitialiserEnregistrementType(TypeProfesseur& AEnregistrement)
{
  TXiProfesseur_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NombreDOccurences = 1;
  AEnregistrement.QuotiteService = FRessources->QuotiteProfesseurParDefaut();
  AEnregistrement.MaxHeuresServices = TypeDuree::De(24, 1);
  AEnregistrement.NumeroStatut = FStatuts->StatutDefinitif();
  AEnregistrement.NumeroMatierePref = FMatieres->MatiereVide();
  AEnregistrement.NumeroAutorisation = FAutorisations->Profil1();
  AEnregistrement.DestinataireInfosGenerales = true;
}

// ---- built-in teachers ----

void TXiProfesseur::FixerProfesseurNonDesigne(uint32_t ANumero)
{
  RetenirArticle(cEmplacementNonDesigne, ANumero);
}

bool TXiProfesseur::ArticleModifiable(uint32_t ANumero)
{
  return EstProfesseurReel(ANumero) && TXiProfesseur_Base::ArticleModifiable(ANumero);
}

bool TXiProfesseur::ArticleSupprimable(uint32_t ANumero)
{
  return EstProfesseurReel(ANumero) && TXiProfesseur_Base::ArticleSupprimable(ANumero);
}

bool TXiProfesseur::EstProfesseurReel(uint32_t ANumero) const
{
  return ANumero != ProfesseurVide() && ANumero != ProfesseurNonDesigne();
}

int32_t TXiProfesseur::NombreProfesseurs() const
{
  return int32_t(NombreArticles()) - (ProfesseurVide() != 0 ? 1 : 0) - (ProfesseurNonDesigne() != 0 ? 1 : 0);
}

// ---- lookups ----

uint32_t TXiProfesseur::NumeroParNomPrenom(const QString& ANom, const QString& APrenom)
{
  TypeProfesseur clef;
  clef.Nom = ANom;
  clef.Prenom = APrenom;
  return TriNomPrenom->Chercher(clef);
}

uint32_t TXiProfesseur::ProfesseurParIdentite(const QString& ANom, const QString& APrenom, bool AViaAscii)
{
  if (!AViaAscii) return NumeroParNomPrenom(ANom, APrenom);
  TypeProfesseur clef;
  clef.Nom = ConvertirEncodage(ANom, TEncoding::ASCII());
  clef.Prenom = ConvertirEncodage(APrenom, TEncoding::ASCII());
  bool trouve = false;
  const uint32_t numero = TriNomPrenom->NumeroDeRang(TriNomPrenom->RangCle(&clef, 0, trouve));
  const TypeProfesseur* p = EnregistrementType(numero);
  return p && ComparerSansAccents(p->Nom, ANom) == 0 && ComparerSansAccents(p->Prenom, APrenom) == 0 ? numero : 0;
}

std::vector<uint32_t> TXiProfesseur::ProfesseursDeLAuthentifiant(uint32_t AValeur)
{
  return ListeNumerosChamp(TriAuthentifiant, &TypeProfesseur::NumeroAuthentifiant, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLAuthentifiantCAS(uint32_t AValeur)
{
  return ListeNumerosChamp(TriAuthentifiantCAS, &TypeProfesseur::NumeroAuthentifiantCAS, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLAuthentifiantENT(uint32_t AValeur)
{
  return ListeNumerosChamp(TriAuthentifiantENT, &TypeProfesseur::NumeroAuthentifiantENT, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLAuthentifiantMarvik(uint32_t AValeur)
{
  return ListeNumerosChamp(TriAuthentifiantMarvik, &TypeProfesseur::NumeroAuthentifiantMarvik, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLAutorisation(uint32_t AValeur)
{
  return ListeNumerosChamp(TriAutorisation, &TypeProfesseur::NumeroAutorisation, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLaCivilite(uint32_t AValeur)
{
  return ListeNumerosChamp(TriCivilite, &TypeProfesseur::NumeroCivilite, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDesCoordonnees(uint32_t AValeur)
{
  return ListeNumerosChamp(TriCoordonnees, &TypeProfesseur::NumeroCoordonnees, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLaDiscipline(uint32_t AValeur)
{
  return ListeNumerosChamp(TriDiscipline, &TypeProfesseur::NumeroDiscipline, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLaDisciplineRecrut(uint32_t AValeur)
{
  return ListeNumerosChamp(TriDisciplineRecrut, &TypeProfesseur::NumeroDisciplineRecrut, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLaFonction(uint32_t AValeur)
{
  return ListeNumerosChamp(TriFonctionProf, &TypeProfesseur::NumeroFonctionProf, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDuGrade(uint32_t AValeur)
{
  return ListeNumerosChamp(TriGrade, &TypeProfesseur::NumeroGrade, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLInspecteur(uint32_t AValeur)
{
  return ListeNumerosChamp(TriInspecteur, &TypeProfesseur::NumeroInspecteur, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLaMatierePref(uint32_t AValeur)
{
  return ListeNumerosChamp(TriMatierePref, &TypeProfesseur::NumeroMatierePref, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLaModaliteAffectation(uint32_t AValeur)
{
  return ListeNumerosChamp(TriModaliteAffectation, &TypeProfesseur::NumeroModaliteAffectation, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLaModaliteService(uint32_t AValeur)
{
  return ListeNumerosChamp(TriModaliteService, &TypeProfesseur::NumeroModaliteService, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLaNatureSupport(uint32_t AValeur)
{
  return ListeNumerosChamp(TriNatureSupport, &TypeProfesseur::NumeroNatureSupport, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDuStatut(uint32_t AValeur)
{
  return ListeNumerosChamp(TriStatut, &TypeProfesseur::NumeroStatut, AValeur);
}
std::vector<uint32_t> TXiProfesseur::ProfesseursDeLaVilleDeNaissance(uint32_t AValeur)
{
  return ListeNumerosChamp(TriVilleNaissance, &TypeProfesseur::NumeroVilleNaissance, AValeur);
}

// ---- lists without the built-in teachers ----

std::vector<uint32_t> TXiProfesseur::ProfesseursExtraits()
{
  TypeProfesseur clef;
  clef.EstExtrait = true;
  std::vector<uint32_t> r = TriExtraitNomPrenom->ListeNumerosCle(clef, 1);
  std::erase_if(r, [this](uint32_t n) { return !EstProfesseurReel(n); });
  std::sort(r.begin(), r.end());
  return r;
}

std::vector<uint32_t> TXiProfesseur::ProfesseursParNom()
{
  std::vector<uint32_t> r = TriNomPrenom->ListeNumeros();
  std::erase_if(r, [this](uint32_t n) { return !EstProfesseurReel(n); });
  return r;
}

std::vector<uint32_t> TXiProfesseur::ParCoordonnees(uint32_t TypeCoordonnees::*AChamp, uint32_t AValeur)
{
  std::vector<uint32_t> r;
  for (uint32_t n : ListeNumeros()) {
    TypeCoordonnees c;
    LireCoordonneesDuProfesseur(n, c);
    if (c.*AChamp == AValeur) r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> TXiProfesseur::ProfesseursDeLaVille(uint32_t AVille)
{
  return ParCoordonnees(&TypeCoordonnees::NumeroVille, AVille);
}

int32_t TXiProfesseur::NombreProfesseursDeLaVille(uint32_t AVille)
{
  return int32_t(ProfesseursDeLaVille(AVille).size());
}

std::vector<uint32_t> TXiProfesseur::ProfesseursDuPays(uint32_t APays)
{
  return ParCoordonnees(&TypeCoordonnees::NumeroPays, APays);
}

void TXiProfesseur::MarquerTousExtraits(bool AValeur)
{
  TypeProfesseur clef;
  clef.EstExtrait = !AValeur;
  for (uint32_t n : TriExtraitNomPrenom->ListeNumerosCle(clef, 1)) {
    if (!EstProfesseurReel(n)) continue;
    TypeProfesseur p;
    LireArticle(n, p);
    p.EstExtrait = AValeur;
    ModifierArticle(n, p);
  }
}

// ---- readers of related records ----

void TXiProfesseur::AutorisationDuProfesseur(uint32_t ANumero, TypeAutorisationProfesseur& AEnregistrement)
{
  const TypeProfesseur* p = EnregistrementType(ANumero);
  if (!p || !FAutorisations->LireArticle(p->NumeroAutorisation, AEnregistrement))
    FAutorisations->InitialiserEnregistrementType(AEnregistrement);
}

uint32_t TXiProfesseur::NumeroAutorisationDuProfesseur(uint32_t ANumero) const
{
  const TypeProfesseur* p = EnregistrementType(ANumero);
  return p ? p->NumeroAutorisation : FAutorisations->Profil1();
}

void TXiProfesseur::LireCoordonnees(const TypeProfesseur& AProfesseur, TypeCoordonnees& ACoordonnees)
{
  if (AProfesseur.NumeroCoordonnees == 0 || !FCoordonnees->LireArticle(AProfesseur.NumeroCoordonnees, ACoordonnees))
    FCoordonnees->InitialiserEnregistrementType(ACoordonnees);
}

void TXiProfesseur::LireCoordonneesDuProfesseur(uint32_t ANumero, TypeCoordonnees& ACoordonnees)
{
  const TypeProfesseur* p = EnregistrementType(ANumero);
  if (p)
    LireCoordonnees(*p, ACoordonnees);
  else
    FCoordonnees->InitialiserEnregistrementType(ACoordonnees);
}

uint32_t TXiProfesseur::VilleDeProfesseur(uint32_t ANumero)
{
  if (!NumeroValide(ANumero)) return 0;
  TypeCoordonnees c;
  LireCoordonneesDuProfesseur(ANumero, c);
  return c.NumeroVille;
}

uint32_t TXiProfesseur::PaysDeProfesseur(uint32_t ANumero)
{
  if (!NumeroValide(ANumero)) return 0;
  TypeCoordonnees c;
  LireCoordonneesDuProfesseur(ANumero, c);
  return c.NumeroPays;
}

bool TXiProfesseur::SMSAutoriseDeProfesseur(uint32_t ANumero)
{
  TypeCoordonnees c;
  LireCoordonneesDuProfesseur(ANumero, c);
  return c.SMSAutorise;
}

bool TXiProfesseur::EmailAutoriseDeProfesseur(uint32_t ANumero)
{
  TypeCoordonnees c;
  LireCoordonneesDuProfesseur(ANumero, c);
  return c.EmailAutorise;
}

bool TXiProfesseur::CourrierAutoriseDeProfesseur(uint32_t ANumero)
{
  TypeCoordonnees c;
  LireCoordonneesDuProfesseur(ANumero, c);
  return c.CourrierPapierAutorise;
}

bool TXiProfesseur::AEmail(uint32_t ANumero)
{
  return !Rogner(EmailDeProfesseur(ANumero)).isEmpty();
}

bool TXiProfesseur::APortable(uint32_t ANumero)
{
  TypeTelephonePortable t;
  PortableDeProfesseur(ANumero, t);
  return !Rogner(t.Numero).isEmpty();
}

QString TXiProfesseur::EmailDeProfesseur(uint32_t ANumero)
{
  TypeCoordonnees c;
  LireCoordonneesDuProfesseur(ANumero, c);
  return c.Email;
}

void TXiProfesseur::PortableDeProfesseur(uint32_t ANumero, TypeTelephonePortable& APortable)
{
  TypeCoordonnees c;
  LireCoordonneesDuProfesseur(ANumero, c);
  APortable = c.TelephonePortable;
}

bool TXiProfesseur::EmailInfosGeneralesAutorise(uint32_t ANumero)
{
  return EmailAutoriseDeProfesseur(ANumero) && DestinataireInfosGeneralesDe(ANumero);
}

bool TXiProfesseur::EmailInfosParentAutorise(uint32_t ANumero)
{
  return EmailAutoriseDeProfesseur(ANumero) && DestinataireInfosParentDe(ANumero);
}

bool TXiProfesseur::DestinataireInfosGeneralesDe(uint32_t ANumero) const
{
  const TypeProfesseur* p = EnregistrementType(ANumero);
  return p && p->DestinataireInfosGenerales;
}

bool TXiProfesseur::DestinataireInfosParentDe(uint32_t ANumero) const
{
  const TypeProfesseur* p = EnregistrementType(ANumero);
  return p && p->DestinataireInfosParent;
}

bool TXiProfesseur::ConsultationCDTAutoriseeDe(uint32_t ANumero) const
{
  const TypeProfesseur* p = EnregistrementType(ANumero);
  return p && p->ConsultationCDTAutorisee;
}

bool TXiProfesseur::EstRemplacantPotentiel(uint32_t ANumero) const
{
  const TypeProfesseur* p = EnregistrementType(ANumero);
  return p && p->RemplacantPotentiel;
}

TypeEtatReriRuz TXiProfesseur::EtatReriRuz(uint32_t ANumero) const
{
  const TypeProfesseur* p = EnregistrementType(ANumero);
  return p ? FReriRuz->EtatReriRuz(p->NumeroReriRuz) : TypeEtatReriRuz(0);
}

void TXiProfesseur::EmailReriRuz(uint32_t ANumero, QString& ATexte) const
{
  const TypeProfesseur* p = EnregistrementType(ANumero);
  ATexte = p ? FReriRuz->EmailReriRuz(p->NumeroReriRuz) : QString();
}

void TXiProfesseur::MotDePasseReriRuz(uint32_t ANumero, TypeMotDePasseCrypte& ABloc) const
{
  // A block of zeros would read as the keystream: the account table's empty password stands for none.
  const TypeProfesseur* p = EnregistrementType(ANumero);
  FReriRuz->MotDePasseReriRuz(p ? p->NumeroReriRuz : 0, ABloc);
}

// ---- initial articles ----

uint32_t TGestionnaireArticlesInitiauxProfesseur::TrouverOuCreer(const QString& ANom, bool ASansCreation)
{
  TypeProfesseur p;
  FTable->InitialiserEnregistrementType(p);
  p.Nom = ANom;
  if (const uint32_t n = FTable->TriNomPrenom->Chercher(p)) return n;
  if (ASansCreation) return 0;
  // The constraints and logins made for it go when the teacher cannot be made.
  std::vector<std::pair<TXiClientServeur_*, uint32_t>> crees;
  auto defaire = qScopeGuard([&] {
    for (auto it = crees.rbegin(); it != crees.rend(); ++it) it->first->SupprimerArticle(it->second);
  });
  TypeContraintesProfesseur c;
  FTable->FContraintes->InitialiserEnregistrementType(c);
  p.NumeroContraintes = FTable->FContraintes->CreerArticle(c);
  crees.emplace_back(FTable->FContraintes, p.NumeroContraintes);
  const auto login = [&](TypeGenreAuthentifiant AGenre) {
    TXiAuthentifiant* t = FTable->FAuthentifiants;
    TypeAuthentifiant a;
    t->InitialiserAuthentifiant(TypeGenreConnexion::GConnex_PersonnelProfs, AGenre, a);
    if (const uint32_t n = t->NumeroAuthentifiantParLogin(a.Login, AGenre, a.GenreConnexion)) return n;
    const uint32_t n = t->CreerArticle(a);
    crees.emplace_back(t, n);
    return n;
  };
  p.NumeroAuthentifiant = login(TypeGenreAuthentifiant::GAut_Brivel);
  p.NumeroAuthentifiantENT = login(TypeGenreAuthentifiant::GAut_ENT);
  p.NumeroAuthentifiantMarvik = login(TypeGenreAuthentifiant::GAut_Marvik);
  const uint32_t n = FTable->CreerArticle(p);
  defaire.dismiss();
  return n;
}

void TGestionnaireArticlesInitiauxProfesseur::GererArticlesFixes(bool ASansCreation)
{
  FTable->FixerProfesseurVide(TrouverOuCreer(QString(), ASansCreation));
}

void TGestionnaireArticlesInitiauxProfesseur::GererArticlesStandards(bool ASansCreation)
{
  const IPtr<IInformationApplication> info = GetInformationApplication();
  if (!info || info->GetProduit() != TypeProduitVarnholt::PVH_ZRT) return;
  FTable->FixerProfesseurNonDesigne(
      TrouverOuCreer(ChargerChaineRessource(TableBri_Professeur_RS_NonEncoreDesigne), ASansCreation));
}

} // namespace kol
