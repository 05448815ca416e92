#include "data/tables/TableBri_InspecteurPedagogique.h"
#include "data/tables/RechercheSansAccents.h"
#include "data/tables/ListeParChamp.h"
#include "core/text/Utilitaires.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_Coordonnees.h"
#include <algorithm>

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeInspecteurPedagogique)

TXiInspecteurPedagogique_Base::TXiInspecteurPedagogique_Base(TXiAuthentifiant* AAuthentifiants, TXiCivilite* ACivilites,
                                                             TXiCoordonnees* ACoordonnees)
    : FAuthentifiants(AAuthentifiants), FCivilites(ACivilites), FCoordonnees(ACoordonnees)
{
  TriNomPrenom = DeclarerIndex(true, {"Nom", "Prenom"});
  TriExtraitNomPrenom = DeclarerIndex(false, {"!EstExtrait", "Nom", "Prenom"});
  TriAuthentifiant = DeclarerIndex(false, {"NumeroAuthentifiant"});
  TriAuthentifiantCAS = DeclarerIndex(false, {"NumeroAuthentifiantCAS"});
  TriAuthentifiantENT = DeclarerIndex(false, {"NumeroAuthentifiantENT"});
  TriCivilite = DeclarerIndex(false, {"NumeroCivilite"});
  TriCoordonnees = DeclarerIndex(false, {"NumeroCoordonnees"});
}

void TXiInspecteurPedagogique_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference("NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference("NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference("NumeroCivilite", FCivilites, true);
  DeclarerReference("NumeroCoordonnees", FCoordonnees, true);
}

void TXiInspecteurPedagogique::InitialiserEnregistrementType(TypeInspecteurPedagogique& AEnregistrement)
{
  TXiInspecteurPedagogique_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.EstExtrait = true;
}

uint32_t TXiInspecteurPedagogique::NumeroParNomPrenom(const QString& ANom, const QString& APrenom)
{
  TypeInspecteurPedagogique clef;
  clef.Nom = ANom;
  clef.Prenom = APrenom;
  return TriNomPrenom->Chercher(clef);
}

uint32_t TXiInspecteurPedagogique::InspecteurParIdentite(const QString& ANom, const QString& APrenom, bool AViaAscii)
{
  if (!AViaAscii) return NumeroParNomPrenom(ANom, APrenom);
  return NumeroSansAccents(*this, TriNomPrenom,
                           std::array{&TypeInspecteurPedagogique::Nom, &TypeInspecteurPedagogique::Prenom},
                           {ANom, APrenom}, TypeRognage::Rogner);
}

std::vector<uint32_t> TXiInspecteurPedagogique::InspecteursDeLAuthentifiant(uint32_t AAuthentifiant)
{
  return ListeNumerosChamp(TriAuthentifiant, &TypeInspecteurPedagogique::NumeroAuthentifiant, AAuthentifiant);
}

std::vector<uint32_t> TXiInspecteurPedagogique::InspecteursDeLAuthentifiantCAS(uint32_t AAuthentifiant)
{
  return ListeNumerosChamp(TriAuthentifiantCAS, &TypeInspecteurPedagogique::NumeroAuthentifiantCAS, AAuthentifiant);
}

std::vector<uint32_t> TXiInspecteurPedagogique::InspecteursDeLAuthentifiantENT(uint32_t AAuthentifiant)
{
  return ListeNumerosChamp(TriAuthentifiantENT, &TypeInspecteurPedagogique::NumeroAuthentifiantENT, AAuthentifiant);
}

std::vector<uint32_t> TXiInspecteurPedagogique::InspecteursDeLaCivilite(uint32_t ACivilite)
{
  return ListeNumerosChamp(TriCivilite, &TypeInspecteurPedagogique::NumeroCivilite, ACivilite);
}

void TXiInspecteurPedagogique::LireCoordonneesDeLInspecteur(uint32_t ANumero, TypeCoordonnees& ACoordonnees)
{
  TypeInspecteurPedagogique i;
  LireArticleExistant(ANumero, i);
  if (i.NumeroCoordonnees == 0 || !FCoordonnees->LireArticle(i.NumeroCoordonnees, ACoordonnees))
    FCoordonnees->InitialiserEnregistrementType(ACoordonnees);
}

uint32_t TXiInspecteurPedagogique::VilleDeLInspecteur(uint32_t ANumero)
{
  TypeCoordonnees c;
  LireCoordonneesDeLInspecteur(ANumero, c);
  return c.NumeroVille;
}

bool TXiInspecteurPedagogique::SMSAutoriseDeLInspecteur(uint32_t ANumero)
{
  TypeCoordonnees c;
  LireCoordonneesDeLInspecteur(ANumero, c);
  return c.SMSAutorise;
}

bool TXiInspecteurPedagogique::EmailAutoriseDeLInspecteur(uint32_t ANumero)
{
  TypeCoordonnees c;
  LireCoordonneesDeLInspecteur(ANumero, c);
  return c.EmailAutorise;
}

bool TXiInspecteurPedagogique::CourrierAutoriseDeLInspecteur(uint32_t ANumero)
{
  TypeCoordonnees c;
  LireCoordonneesDeLInspecteur(ANumero, c);
  return c.CourrierPapierAutorise;
}

void TXiInspecteurPedagogique::PortableDeLInspecteur(uint32_t ANumero, TypeTelephonePortable& APortable)
{
  TypeCoordonnees c;
  LireCoordonneesDeLInspecteur(ANumero, c);
  APortable = c.TelephonePortable;
}

QString TXiInspecteurPedagogique::NumeroPortableDeLInspecteur(uint32_t ANumero)
{
  TypeCoordonnees c;
  LireCoordonneesDeLInspecteur(ANumero, c);
  return c.TelephonePortable.Numero;
}

QString TXiInspecteurPedagogique::IndicatifPortableDeLInspecteur(uint32_t ANumero)
{
  TypeCoordonnees c;
  LireCoordonneesDeLInspecteur(ANumero, c);
  return c.TelephonePortable.Indicatif;
}

QString TXiInspecteurPedagogique::EmailDeLInspecteur(uint32_t ANumero)
{
  TypeCoordonnees c;
  LireCoordonneesDeLInspecteur(ANumero, c);
  return c.Email;
}

bool TXiInspecteurPedagogique::AEmailInspecteur(uint32_t ANumero)
{
  return !Rogner(EmailDeLInspecteur(ANumero)).isEmpty();
}

bool TXiInspecteurPedagogique::AuMoinsUnAvecEmail(const std::vector<uint32_t>& ANumeros)
{
  return std::any_of(ANumeros.begin(), ANumeros.end(),
                     [this](uint32_t n) { return NumeroValide(n) && AEmailInspecteur(n); });
}

std::vector<uint32_t> TXiInspecteurPedagogique::InspecteursDeLaVille(uint32_t AVille)
{
  std::vector<uint32_t> r;
  for (uint32_t n : ListeNumeros())
    if (VilleDeLInspecteur(n) == AVille) r.push_back(n);
  return r;
}

int32_t TXiInspecteurPedagogique::NombreInspecteursDeLaVille(uint32_t AVille)
{
  return int32_t(InspecteursDeLaVille(AVille).size());
}

int32_t TXiInspecteurPedagogique::NombreInspecteursExtraits()
{
  return int32_t(InspecteursExtraits().size());
}

std::vector<uint32_t> TXiInspecteurPedagogique::InspecteursExtraits()
{
  TypeInspecteurPedagogique clef;
  clef.EstExtrait = true;
  return TriExtraitNomPrenom->ListeNumerosCle(clef, 1);
}

void TXiInspecteurPedagogique::MarquerTousExtraits()
{
  for (uint32_t n : ListeNumeros()) {
    TypeInspecteurPedagogique i;
    LireArticle(n, i);
    if (i.EstExtrait) continue;
    i.EstExtrait = true;
    ModifierArticle(n, i);
  }
}

void TXiInspecteurPedagogique::ModifierExtraction(const std::vector<uint32_t>& ANumeros, bool ARemplacer)
{
  TypeEnsembleCardinal donnes;
  for (uint32_t n : ANumeros) donnes.Ajouter(n);
  for (uint32_t n : ListeNumerosParIdent()) {
    TypeInspecteurPedagogique i;
    LireArticle(n, i);
    const bool dans = donnes.Contient(n);
    if (ARemplacer ? dans == i.EstExtrait : !(i.EstExtrait && dans)) continue;
    i.EstExtrait = !i.EstExtrait;
    ModifierArticle(n, i);
  }
}

} // namespace kol
