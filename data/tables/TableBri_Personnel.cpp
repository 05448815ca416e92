#include "data/tables/TableBri_Personnel.h"
#include "data/tables/RechercheSansAccents.h"
#include "data/tables/ListeParChamp.h"
#include "core/text/Utilitaires.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_AutorisationPersonnel.h"
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/TableBri_CopieUtilisateur.h"
#include "data/tables/TableBri_FonctionPersonnel.h"
#include "data/tables/TableCP_ReriRuz.h"
#include <QScopeGuard>
#include <algorithm>

namespace kol {

KOL_RS(TableBri_Personnel_RS_ChefDEtab, u"Chef d'établissement");
KOL_RS(TableBri_Personnel_RS_CPE, u"CPE");
KOL_RS(TableBri_Personnel_RS_AssSociale, u"Ass. sociale");
KOL_RS(TableBri_Personnel_RS_Surveillant, u"Surveillant");
KOL_RS(TableBri_Personnel_RS_ConseilDiscipline, u"Conseil de discipline");

KOL_TABLE_BRI_INSTANCIEE(TypePersonnel)

namespace {

TypeModeIndexation FiltreOriginePersonnel(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiPersonnel_Base*>(ATable)->FiltreOrigineCreation(
      *static_cast<const TypePersonnel*>(AEnregistrement));
}

} // namespace

TXiPersonnel_Base::TXiPersonnel_Base(TXiAuthentifiant* AAuthentifiants, TXiReriRuz* AReriRuz,
                                     TXiFonctionPersonnel* AFonctions, TXiCopieUtilisateur* ACopiesUtilisateur,
                                     TXiCoordonnees* ACoordonnees, TXiCivilite* ACivilites,
                                     TXiAutorisationPersonnel* AAutorisations)
    : FAuthentifiants(AAuthentifiants), FReriRuz(AReriRuz), FFonctions(AFonctions),
      FCopiesUtilisateur(ACopiesUtilisateur), FCoordonnees(ACoordonnees), FCivilites(ACivilites),
      FAutorisations(AAutorisations)
{
  TriNomPrenom = DeclarerIndex(true, {"Nom", "Prenom"});
  TriFonctionNomPrenom = DeclarerIndex(false, {"NumeroFonction", "Nom", "Prenom"});
  TriExtraitNomPrenom = DeclarerIndex(false, {"!EstExtrait", "Nom", "Prenom"});
  TriSanctionFonctionNomPrenom = DeclarerIndex(false, {"!AutoriseSanction", "NumeroFonction", "Nom", "Prenom"});
  DeclarerOrigineCreation(TFiltreIndex{&FiltreOriginePersonnel, this});
  TriAuthentifiant = DeclarerIndex(false, {"NumeroAuthentifiant"});
  TriAuthentifiantCAS = DeclarerIndex(false, {"NumeroAuthentifiantCAS"});
  TriAuthentifiantENT = DeclarerIndex(false, {"NumeroAuthentifiantENT"});
  TriAutorisation = DeclarerIndex(false, {"NumeroAutorisation"});
  TriCivilite = DeclarerIndex(false, {"NumeroCivilite"});
  TriCoordonnees = DeclarerIndex(false, {"NumeroCoordonnees"});
  TriCopieUtilisateur = DeclarerIndex(false, {"NumeroCopieUtilisateur"});
  TriReriRuz = DeclarerIndex(false, {"NumeroReriRuz"});
}

void TXiPersonnel_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference("NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference("NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference("NumeroAutorisation", FAutorisations, true);
  DeclarerReference("NumeroCivilite", FCivilites, true);
  DeclarerReference("NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference("NumeroCopieUtilisateur", FCopiesUtilisateur, true);
  DeclarerReference("NumeroFonction", FFonctions, true);
  DeclarerReference("NumeroReriRuz", FReriRuz, true);
}

TypeModeIndexation TXiPersonnel_Base::FiltreOrigineCreation(const TypePersonnel& AEnregistrement) const
{
  const auto o = uint8_t(AEnregistrement.OrigineCreation);
  return o >= 1 && o <= 5 ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonIndexe;
}

void TXiPersonnel::InitialiserEnregistrementType(TypePersonnel& AEnregistrement)
{
  TXiPersonnel_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.NumeroAutorisation = FAutorisations->ProfilInitial();
  AEnregistrement.DestinataireInfosGenerales = true;
}

int32_t TXiPersonnel::NombrePersonnelsDeLaVille(uint32_t AVille)
{
  return int32_t(PersonnelsDeLaVille(AVille).size());
}

// ---- lookups ----

uint32_t TXiPersonnel::NumeroParNomPrenom(const QString& ANom, const QString& APrenom)
{
  TypePersonnel clef;
  clef.Nom = ANom;
  clef.Prenom = APrenom;
  return TriNomPrenom->Chercher(clef);
}

uint32_t TXiPersonnel::PersonnelParNom(const QString& ANom, const QString& APrenom, bool ASansAccents)
{
  if (!ASansAccents) return NumeroParNomPrenom(ANom, APrenom);
  return NumeroSansAccents(*this, TriNomPrenom, std::array{&TypePersonnel::Nom, &TypePersonnel::Prenom},
                           {ANom, APrenom}, TypeRognage::Aucun);
}

// ---- lists ----

std::vector<uint32_t> TXiPersonnel::PersonnelsDeLAuthentifiant(uint32_t AValeur)
{
  return ListeNumerosChamp(TriAuthentifiant, &TypePersonnel::NumeroAuthentifiant, AValeur);
}
std::vector<uint32_t> TXiPersonnel::PersonnelsDeLAuthentifiantCAS(uint32_t AValeur)
{
  return ListeNumerosChamp(TriAuthentifiantCAS, &TypePersonnel::NumeroAuthentifiantCAS, AValeur);
}
std::vector<uint32_t> TXiPersonnel::PersonnelsDeLAuthentifiantENT(uint32_t AValeur)
{
  return ListeNumerosChamp(TriAuthentifiantENT, &TypePersonnel::NumeroAuthentifiantENT, AValeur);
}
std::vector<uint32_t> TXiPersonnel::PersonnelsDuProfil(uint32_t AValeur)
{
  return ListeNumerosChamp(TriAutorisation, &TypePersonnel::NumeroAutorisation, AValeur);
}
std::vector<uint32_t> TXiPersonnel::PersonnelsDeLaCivilite(uint32_t AValeur)
{
  return ListeNumerosChamp(TriCivilite, &TypePersonnel::NumeroCivilite, AValeur);
}
std::vector<uint32_t> TXiPersonnel::PersonnelsDesCoordonnees(uint32_t AValeur)
{
  return ListeNumerosChamp(TriCoordonnees, &TypePersonnel::NumeroCoordonnees, AValeur);
}
std::vector<uint32_t> TXiPersonnel::PersonnelsDeLaFonction(uint32_t AValeur)
{
  return ListeNumerosChamp(TriFonctionNomPrenom, &TypePersonnel::NumeroFonction, AValeur);
}

uint32_t TXiPersonnel::PersonnelDeLaFonction(uint32_t AFonction, uint32_t APosition)
{
  TypePersonnel clef;
  clef.NumeroFonction = AFonction;
  uint32_t rang = 0;
  const uint32_t nombre = TriFonctionNomPrenom->PremierRangEtNombreCle(&clef, 1, rang);
  return APosition >= 1 && APosition <= nombre ? TriFonctionNomPrenom->NumeroDeRang(rang + APosition - 1) : 0;
}

uint32_t TXiPersonnel::PositionDansLaFonction(uint32_t ARang)
{
  if (ARang < 1 || ARang > NombreArticles()) return 0;
  const TypePersonnel* p = EnregistrementType(TriFonctionNomPrenom->NumeroDeRang(ARang));
  if (!p) return 0;
  TypePersonnel clef;
  clef.NumeroFonction = p->NumeroFonction;
  uint32_t premier = 0;
  TriFonctionNomPrenom->PremierRangEtNombreCle(&clef, 1, premier);
  return ARang - premier + 1;
}

std::vector<uint32_t> TXiPersonnel::RangsDesPersonnelsDuGenre(TypeGenreFonctionPersonnel AGenre)
{
  std::vector<uint32_t> r;
  for (uint32_t f : FFonctions->FonctionsDuGenre(AGenre))
    for (uint32_t n : PersonnelsDeLaFonction(f)) r.push_back(TriNomPrenom->RangDeNumero(n));
  return r;
}

std::vector<uint32_t> TXiPersonnel::PersonnelsExtraits()
{
  TypePersonnel clef;
  clef.EstExtrait = true;
  return TriExtraitNomPrenom->ListeNumerosCle(clef, 1);
}

int32_t TXiPersonnel::NombrePersonnelsExtraits()
{
  TypePersonnel clef;
  clef.EstExtrait = true;
  return int32_t(TriExtraitNomPrenom->NombreArticlesCle(&clef, 1));
}

int32_t TXiPersonnel::NombrePersonnelsAutorisesSanction()
{
  TypePersonnel clef;
  clef.AutoriseSanction = true;
  return int32_t(TriSanctionFonctionNomPrenom->NombreArticlesCle(&clef, 1));
}

uint32_t TXiPersonnel::PersonnelExtraitLePlusProche(const QString& ANom)
{
  const uint32_t nombre = NombreArticles();
  if (nombre == 0) return 0;
  TypePersonnel clef;
  clef.EstExtrait = true;
  clef.Nom = ANom;
  bool trouve = false;
  const uint32_t rang = TriExtraitNomPrenom->RangCle(&clef, 2, trouve);
  if (rang < 1 || rang > nombre) return TriExtraitNomPrenom->NumeroDeRang(nombre);
  const uint32_t numero = TriExtraitNomPrenom->NumeroDeRang(rang);
  const TypePersonnel* p = EnregistrementType(numero);
  if (p && p->EstExtrait) return numero;
  return rang > 1 ? TriExtraitNomPrenom->NumeroDeRang(rang - 1) : 0;
}

std::vector<uint32_t> TXiPersonnel::PersonnelsDeLaVille(uint32_t AVille)
{
  std::vector<uint32_t> r;
  for (uint32_t n : ListeNumeros()) {
    TypeCoordonnees c;
    LireCoordonnees(n, c);
    if (c.NumeroVille == AVille) r.push_back(n);
  }
  std::sort(r.begin(), r.end());
  return r;
}

// ---- readers of one member ----

void TXiPersonnel::LireCoordonnees(uint32_t APersonnel, TypeCoordonnees& ACoordonnees)
{
  const TypePersonnel* p = EnregistrementType(APersonnel);
  if (!p || p->NumeroCoordonnees == 0 || !FCoordonnees->LireArticle(p->NumeroCoordonnees, ACoordonnees))
    FCoordonnees->InitialiserEnregistrementType(ACoordonnees);
}

uint32_t TXiPersonnel::VilleDuPersonnel(uint32_t APersonnel)
{
  TypeCoordonnees c;
  LireCoordonnees(APersonnel, c);
  return c.NumeroVille;
}
bool TXiPersonnel::SMSAutoriseDuPersonnel(uint32_t APersonnel)
{
  TypeCoordonnees c;
  LireCoordonnees(APersonnel, c);
  return c.SMSAutorise;
}
bool TXiPersonnel::EmailAutoriseDuPersonnel(uint32_t APersonnel)
{
  TypeCoordonnees c;
  LireCoordonnees(APersonnel, c);
  return c.EmailAutorise;
}
bool TXiPersonnel::CourrierPapierAutoriseDuPersonnel(uint32_t APersonnel)
{
  TypeCoordonnees c;
  LireCoordonnees(APersonnel, c);
  return c.CourrierPapierAutorise;
}
QString TXiPersonnel::TelephoneFixeDuPersonnel(uint32_t APersonnel)
{
  TypeCoordonnees c;
  LireCoordonnees(APersonnel, c);
  return c.TelephoneFixe;
}
QString TXiPersonnel::EmailDuPersonnel(uint32_t APersonnel)
{
  TypeCoordonnees c;
  LireCoordonnees(APersonnel, c);
  return c.Email;
}
void TXiPersonnel::TelephonePortableDuPersonnel(uint32_t APersonnel, TypeTelephonePortable& APortable)
{
  TypeCoordonnees c;
  LireCoordonnees(APersonnel, c);
  APortable = c.TelephonePortable;
}
QString TXiPersonnel::NumeroPortableDuPersonnel(uint32_t APersonnel)
{
  TypeTelephonePortable t;
  TelephonePortableDuPersonnel(APersonnel, t);
  return t.Numero;
}
QString TXiPersonnel::IndicatifPortableDuPersonnel(uint32_t APersonnel)
{
  TypeTelephonePortable t;
  TelephonePortableDuPersonnel(APersonnel, t);
  return t.Indicatif;
}

bool TXiPersonnel::APortable(uint32_t APersonnel)
{
  return !Rogner(NumeroPortableDuPersonnel(APersonnel)).isEmpty();
}
bool TXiPersonnel::AEmail(uint32_t APersonnel)
{
  return !Rogner(EmailDuPersonnel(APersonnel)).isEmpty();
}

bool TXiPersonnel::RecoitInfosGeneralesParEmail(uint32_t APersonnel)
{
  return EmailAutoriseDuPersonnel(APersonnel) && EstDestinataireInfosGenerales(APersonnel);
}
bool TXiPersonnel::RecoitInfosParentsParEmail(uint32_t APersonnel)
{
  return EmailAutoriseDuPersonnel(APersonnel) && EstDestinataireInfosParents(APersonnel);
}
bool TXiPersonnel::EstDestinataireInfosGenerales(uint32_t APersonnel) const
{
  const TypePersonnel* p = EnregistrementType(APersonnel);
  return p && p->DestinataireInfosGenerales;
}
bool TXiPersonnel::EstDestinataireInfosParents(uint32_t APersonnel) const
{
  const TypePersonnel* p = EnregistrementType(APersonnel);
  return p && p->DestinataireInfosParent && FFonctions->EstFonctionHorsSurveillance(p->NumeroFonction);
}
bool TXiPersonnel::AUneFonctionHorsSurveillance(uint32_t APersonnel) const
{
  const TypePersonnel* p = EnregistrementType(APersonnel);
  return p && FFonctions->EstFonctionHorsSurveillance(p->NumeroFonction);
}

uint32_t TXiPersonnel::AutorisationDuPersonnel(uint32_t APersonnel) const
{
  const TypePersonnel* p = EnregistrementType(APersonnel);
  return p ? p->NumeroAutorisation : 0;
}

void TXiPersonnel::LireAutorisation(uint32_t APersonnel, TypeAutorisationPersonnel& AAutorisation) const
{
  const TypePersonnel* p = EnregistrementType(APersonnel);
  if (!p || !FAutorisations->LireArticle(p->NumeroAutorisation, AAutorisation)) AAutorisation = {};
}

TypeRubriqueAutorisation TXiPersonnel::Rubrique(uint32_t APersonnel) const
{
  TypeAutorisationPersonnel a;
  LireAutorisation(APersonnel, a);
  return a.Autorisations[TXiAutorisationPersonnel::ModeConnexionCourant()];
}

bool TXiPersonnel::PeutConsulterAbsences(uint32_t APersonnel) const
{
  return Rubrique(APersonnel).AutAbsence.ConsulterAbsence;
}
bool TXiPersonnel::PeutConsulterDispenses(uint32_t APersonnel) const
{
  return Rubrique(APersonnel).AutAbsence.ConsulterDispense;
}
bool TXiPersonnel::PeutConsulterRetenues(uint32_t APersonnel) const
{
  return Rubrique(APersonnel).AutPunition.ConsulterRetenuesEtTIG;
}
bool TXiPersonnel::PeutModifierMotifsAbsence(uint32_t APersonnel) const
{
  return Rubrique(APersonnel).AutAbsence.ModifierMotifs_Absence;
}
bool TXiPersonnel::PeutSaisirDispenses(uint32_t APersonnel) const
{
  return Rubrique(APersonnel).AutAbsence.AutoriserSaisie_Dispense;
}
bool TXiPersonnel::PeutSaisirSuivi(uint32_t APersonnel) const
{
  return Rubrique(APersonnel).AutAbsence.AutoriserSaisie_Suivi;
}

void TXiPersonnel::LireAuthentifiant(uint32_t APersonnel, TypeAuthentifiant& AAuthentifiant)
{
  const TypePersonnel* p = EnregistrementType(APersonnel);
  if (!p || !FAuthentifiants->LireArticle(p->NumeroAuthentifiant, AAuthentifiant))
    FAuthentifiants->InitialiserEnregistrementType(AAuthentifiant);
}

QString TXiPersonnel::EmailReriRuz(uint32_t APersonnel) const
{
  const TypePersonnel* p = EnregistrementType(APersonnel);
  return p ? FReriRuz->EmailReriRuz(p->NumeroReriRuz) : QString();
}
TypeEtatReriRuz TXiPersonnel::EtatReriRuz(uint32_t APersonnel) const
{
  const TypePersonnel* p = EnregistrementType(APersonnel);
  return p ? FReriRuz->EtatReriRuz(p->NumeroReriRuz) : TypeEtatReriRuz(0);
}
void TXiPersonnel::MotDePasseReriRuz(uint32_t APersonnel, TypeMotDePasseCrypte& ABloc) const
{
  const TypePersonnel* p = EnregistrementType(APersonnel);
  FReriRuz->MotDePasseReriRuz(p ? p->NumeroReriRuz : 0, ABloc);
}

bool TXiPersonnel::UnPersonnelJoignableParEmail(const std::vector<uint32_t>& APersonnels)
{
  for (uint32_t n : APersonnels) {
    const TypePersonnel* p = EnregistrementType(n);
    if (!p || p->NumeroCoordonnees == 0) continue;
    TypeCoordonnees c;
    if (FCoordonnees->LireArticle(p->NumeroCoordonnees, c) && c.EmailAutorise && !c.Email.isEmpty()) return true;
  }
  return false;
}

// ---- modifiers ----

void TXiPersonnel::ModifierExtraction(uint32_t APersonnel, bool AValeur)
{
  TypePersonnel p;
  if (!LireArticle(APersonnel, p)) return;
  p.EstExtrait = AValeur;
  ModifierArticle(APersonnel, p);
}

void TXiPersonnel::MarquerTousExtraits()
{
  TypePersonnel clef;
  clef.EstExtrait = false;
  for (uint32_t n : TriExtraitNomPrenom->ListeNumerosCle(clef, 1)) ModifierExtraction(n, true);
}

void TXiPersonnel::AppliquerExtraction(const std::vector<uint32_t>& APersonnels, bool ARemplacer)
{
  std::vector<uint32_t> liste = APersonnels;
  std::sort(liste.begin(), liste.end());
  const auto listee = [&](uint32_t n) { return std::binary_search(liste.begin(), liste.end(), n); };
  if (ARemplacer) {
    for (uint32_t n : ListeNumeros()) {
      const bool voulu = listee(n);
      if (EnregistrementType(n)->EstExtrait != voulu) ModifierExtraction(n, voulu);
    }
    return;
  }
  for (uint32_t n : liste) {
    const TypePersonnel* p = EnregistrementType(n);
    if (p && p->EstExtrait) ModifierExtraction(n, false);
  }
}

// ---- initial articles ----

namespace {

struct TypePersonnelPredefini {
  TypeOrigineCreationPersonnel Origine;
  const TChaineRessource* Nom;
  TypeOrigineCreationFonctionPersonnel Fonction; // OCFP_Utilisateur: none (the disciplinary council)
};

const TypePersonnelPredefini cPersonnelsPredefinis[] = {
    {TypeOrigineCreationPersonnel::OCPe_Expl_ChefDEtab, &TableBri_Personnel_RS_ChefDEtab,
     TypeOrigineCreationFonctionPersonnel::OCFP_Proviseur},
    {TypeOrigineCreationPersonnel::OCPe_Expl_CPE, &TableBri_Personnel_RS_CPE,
     TypeOrigineCreationFonctionPersonnel::OCFP_CPE},
    {TypeOrigineCreationPersonnel::OCPe_Expl_AssSociale, &TableBri_Personnel_RS_AssSociale,
     TypeOrigineCreationFonctionPersonnel::OCFP_AssistanteSociale},
    {TypeOrigineCreationPersonnel::OCPe_Expl_Surveillant, &TableBri_Personnel_RS_Surveillant,
     TypeOrigineCreationFonctionPersonnel::OCFP_Surveillant},
    {TypeOrigineCreationPersonnel::OCPe_Expl_ConseilDiscipline, &TableBri_Personnel_RS_ConseilDiscipline,
     TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur},
};

} // namespace

uint32_t TGestionnaireArticlesInitiauxPersonnel::Creer(TypeOrigineCreationPersonnel AOrigine, const QString& ANom)
{
  const TypePersonnelPredefini* d = nullptr;
  for (const TypePersonnelPredefini& l : cPersonnelsPredefinis)
    if (l.Origine == AOrigine) d = &l;
  TypePersonnel p;
  FTable->InitialiserEnregistrementType(p);
  p.Nom = ANom;
  p.OrigineCreation = AOrigine;
  if (d && d->Fonction != TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur)
    p.NumeroFonction = FTable->FFonctions->NumeroParNom(LibelleOrigineCreationFonctionPersonnel(d->Fonction));
  // The logins made for it go when the member cannot be made.
  std::vector<uint32_t> crees;
  auto defaire = qScopeGuard([&] {
    for (auto it = crees.rbegin(); it != crees.rend(); ++it) FTable->FAuthentifiants->SupprimerArticle(*it);
  });
  const auto login = [&](TypeGenreAuthentifiant AGenre) {
    TXiAuthentifiant* t = FTable->FAuthentifiants;
    TypeAuthentifiant a;
    t->InitialiserAuthentifiant(TypeGenreConnexion::GConnex_PersonnelProfs, AGenre, a);
    // the predefined members share the empty login, which no password opens
    if (const uint32_t n = t->NumeroAuthentifiantParLogin(a.Login, AGenre, a.GenreConnexion)) return n;
    const uint32_t n = t->CreerArticle(a);
    crees.push_back(n);
    return n;
  };
  p.NumeroAuthentifiant = login(TypeGenreAuthentifiant::GAut_Brivel);
  p.NumeroAuthentifiantENT = login(TypeGenreAuthentifiant::GAut_ENT);
  const uint32_t n = FTable->CreerArticle(p);
  defaire.dismiss();
  return n;
}

void TGestionnaireArticlesInitiauxPersonnel::GererArticlesFixes(bool ARechercheSeule)
{
  if (ARechercheSeule) return;
  for (const TypePersonnelPredefini& d : cPersonnelsPredefinis) {
    if (FTable->PersonnelParOrigine(d.Origine) != 0) continue;
    const QString nom = ChargerChaineRessource(*d.Nom);
    try {
      if (const uint32_t homonyme = FTable->NumeroParNomPrenom(nom, QString())) {
        TypePersonnel p;
        FTable->LireArticle(homonyme, p);
        p.OrigineCreation = d.Origine;
        FTable->ModifierArticle(homonyme, p);
      } else {
        Creer(d.Origine, nom);
      }
    } catch (const Exception&) {
      // the other origins are still provided
    }
  }
}

} // namespace kol
