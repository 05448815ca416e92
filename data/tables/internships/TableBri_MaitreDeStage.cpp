#include "data/tables/internships/TableBri_MaitreDeStage.h"
#include "data/tables/RechercheSansAccents.h"
#include "core/text/Utilitaires.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_Coordonnees.h"
#include "data/tables/internships/TableBri_Entreprise.h"
#include "data/tables/internships/TableBri_FonctionEntreprise.h"

namespace kol {

KOL_TABLE_BRI_INSTANCIEE(TypeMaitreDeStage)

TXiMaitreDeStage_Base::TXiMaitreDeStage_Base(TXiAuthentifiant* AAuthentifiants, TXiFonctionEntreprise* AFonctions,
                                             TXiEntreprise* AEntreprises, TXiCoordonnees* ACoordonnees,
                                             TXiCivilite* ACivilites)
    : FAuthentifiants(AAuthentifiants), FFonctions(AFonctions), FEntreprises(AEntreprises), FCoordonnees(ACoordonnees),
      FCivilites(ACivilites)
{
  TriEntrepriseNomPrenoms = DeclarerIndex(true, {"NumeroEntreprise", "Nom", "Prenoms"});
  TriNomPrenoms = DeclarerIndex(false, {"Nom", "Prenoms"});
  TriAuthentifiant = DeclarerIndex(false, {"NumeroAuthentifiant"});
  TriAuthentifiantCAS = DeclarerIndex(false, {"NumeroAuthentifiantCAS"});
  TriAuthentifiantENT = DeclarerIndex(false, {"NumeroAuthentifiantENT"});
  TriCivilite = DeclarerIndex(false, {"NumeroCivilite"});
  TriCoordonnees = DeclarerIndex(false, {"NumeroCoordonnees"});
  TriFonction = DeclarerIndex(false, {"NumeroFonctionEntreprise"});
}

void TXiMaitreDeStage_Base::DeclarerReferencements()
{
  DeclarerReference("NumeroAuthentifiant", FAuthentifiants, false);
  DeclarerReference("NumeroAuthentifiantENT", FAuthentifiants, false);
  DeclarerReference("NumeroAuthentifiantCAS", FAuthentifiants, true);
  DeclarerReference("NumeroCivilite", FCivilites, true);
  DeclarerReference("NumeroCoordonnees", FCoordonnees, true);
  DeclarerReference("NumeroFonctionEntreprise", FFonctions, true);
  DeclarerReference("NumeroEntreprise", FEntreprises, false);
}

void TXiMaitreDeStage_Base::LireCoordonnees(uint32_t ANumero, TypeCoordonnees& ACoordonnees) const
{
  const TypeMaitreDeStage* m = EnregistrementType(ANumero);
  if (!m || m->NumeroCoordonnees == 0 || !FCoordonnees->LireArticle(m->NumeroCoordonnees, ACoordonnees))
    FCoordonnees->InitialiserEnregistrementType(ACoordonnees);
}

uint32_t TXiMaitreDeStage_Base::NumeroParEntrepriseNomPrenoms(uint32_t AEntreprise, const QString& ANom,
                                                              const QString& APrenoms) const
{
  TypeMaitreDeStage clef;
  clef.NumeroEntreprise = AEntreprise;
  clef.Nom = ANom;
  clef.Prenoms = APrenoms;
  return TriEntrepriseNomPrenoms->Chercher(&clef, 3);
}

uint32_t TXiMaitreDeStage_Base::ChercherMaitreDeStage(uint32_t AEntreprise, const QString& ANom, bool AReplier,
                                                      const QString& APrenoms) const
{
  if (!AReplier) return NumeroParEntrepriseNomPrenoms(AEntreprise, ANom, APrenoms);
  return NumeroSansAccents(*this, TriNomPrenoms, std::array{&TypeMaitreDeStage::Nom, &TypeMaitreDeStage::Prenoms},
                           {ANom, APrenoms}, TypeRognage::Aucun);
}

uint32_t TXiMaitreDeStage_Base::NumeroParLogin(const TypeLoginCrypte& ALogin) const
{
  const uint32_t login = FAuthentifiants->NumeroAuthentifiantParLogin(ALogin, TypeGenreAuthentifiant::GAut_Brivel,
                                                                      TypeGenreConnexion::GConnex_MaitresStages);
  if (login == 0) return 0;
  for (uint32_t n : ListeNumeros())
    if (const TypeMaitreDeStage* m = EnregistrementType(n); m && m->NumeroAuthentifiant == login) return n;
  return 0;
}

void TXiMaitreDeStage::InitialiserEnregistrementType(TypeMaitreDeStage& AEnregistrement)
{
  TXiMaitreDeStage_Base::InitialiserEnregistrementType(AEnregistrement);
  AEnregistrement.EstExtrait = true;
  AEnregistrement.DestinataireBulletin = true;
  AEnregistrement.DestinataireLettre = true;
}

bool TXiMaitreDeStage::AvecEmailAutorise(uint32_t ANumero) const
{
  TypeCoordonnees c;
  LireCoordonnees(ANumero, c);
  return c.EmailAutorise;
}

bool TXiMaitreDeStage::AvecEmail(uint32_t ANumero) const
{
  TypeCoordonnees c;
  LireCoordonnees(ANumero, c);
  return !Rogner(c.Email).isEmpty();
}

namespace {

template <class F>
std::vector<uint32_t> ListeMaitresDuChamp(TIndexComparaison<TypeMaitreDeStage>* AIndex, F AAffecter)
{
  TypeMaitreDeStage clef;
  AAffecter(clef);
  return AIndex->ListeNumerosCle(&clef, 1);
}

} // namespace

std::vector<uint32_t> TXiMaitreDeStage::MaitresDeLEntreprise(uint32_t AEntreprise) const
{
  return ListeMaitresDuChamp(TriEntrepriseNomPrenoms, [&](TypeMaitreDeStage& c) { c.NumeroEntreprise = AEntreprise; });
}

std::vector<uint32_t> TXiMaitreDeStage::MaitresDeLAuthentifiant(uint32_t AAuthentifiant) const
{
  return ListeMaitresDuChamp(TriAuthentifiant, [&](TypeMaitreDeStage& c) { c.NumeroAuthentifiant = AAuthentifiant; });
}

std::vector<uint32_t> TXiMaitreDeStage::MaitresDeLAuthentifiantCAS(uint32_t AAuthentifiant) const
{
  return ListeMaitresDuChamp(TriAuthentifiantCAS,
                             [&](TypeMaitreDeStage& c) { c.NumeroAuthentifiantCAS = AAuthentifiant; });
}

std::vector<uint32_t> TXiMaitreDeStage::MaitresDeLAuthentifiantENT(uint32_t AAuthentifiant) const
{
  return ListeMaitresDuChamp(TriAuthentifiantENT,
                             [&](TypeMaitreDeStage& c) { c.NumeroAuthentifiantENT = AAuthentifiant; });
}

std::vector<uint32_t> TXiMaitreDeStage::MaitresDeLaCivilite(uint32_t ACivilite) const
{
  return ListeMaitresDuChamp(TriCivilite, [&](TypeMaitreDeStage& c) { c.NumeroCivilite = ACivilite; });
}

void TXiMaitreDeStage::AffecterEstExtraitATous(bool AValeur)
{
  for (uint32_t n : ListeNumeros()) {
    TypeMaitreDeStage m;
    if (!LireArticle(n, m)) continue;
    m.EstExtrait = AValeur;
    Modifier(n, m);
  }
}

} // namespace kol
