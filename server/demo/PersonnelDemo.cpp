#include "server/demo/PersonnelDemo.h"
#include "data/base/BaseXiBri.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_AutorisationPersonnel.h"
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_FonctionPersonnel.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_RelationPersonnelRessource.h"
#include "server/demo/AleaDemo.h"
#include "server/demo/NomsDemo.h"
#include <algorithm>

namespace kol::demo {

namespace {

using enum TypeGenreFonctionPersonnel;

// The share of each kind of function among the staff, in thousandths; the first member heads the school.
struct TypePartFonction {
  TypeGenreFonctionPersonnel Genre;
  uint32_t PourMille;
};
const TypePartFonction cParts[] = {
    {FP_Direction, 60}, {FP_VieScolaire, 120}, {FP_Encadrement, 450}, {FP_Administratif, 250}, {FP_Autre, 120},
};

// The profiles beside the built-in "Profil 1": management may do everything, school life what its work needs.
struct TProfilsDemo {
  uint32_t Direction = 0;
  uint32_t VieScolaire = 0;
  uint32_t Initial = 0;
};

TProfilsDemo CreerProfils(TXiAutorisationPersonnel& AProfils)
{
  TProfilsDemo r;
  r.Initial = AProfils.ProfilInitial();
  for (bool direction : {true, false}) {
    TypeAutorisationPersonnel p;
    AProfils.InitialiserEnregistrementType(p);
    p.Libelle = direction ? QStringLiteral("Direction") : QStringLiteral("Vie scolaire");
    for (TypeModeConnectionPersonnel mode :
         {TypeModeConnectionPersonnel::MCP_Kolvane, TypeModeConnectionPersonnel::MCP_Net}) {
      TypeRubriqueAutorisation& a = p.Autorisations[mode];
      a.AutAbsence.ConsulterAbsence = true;
      a.AutAbsence.AutoriserSaisie_Absence = true;
      a.AutAbsence.ModifierMotifs_Absence = true;
      a.AutAbsence.AutoriserSaisie_Suivi = true;
      a.AutAbsence.ConsulterDispense = true;
      a.AutAbsence.AutoriserSaisie_Dispense = direction;
      a.AutAbsence.AutoriserEnvoi_Courrier = true;
      a.AutAbsence.AutoriserEnvoi_SMS = direction;
      a.AutPunition.ConsulterRetenuesEtTIG = true;
      a.AutVieEtablissement.ConsulterAgenda = true;
      a.AutVieEtablissement.SaisirActualites = direction;
      a.AutInfos.EstAutoriseAEnvoyerMailEtablissement = true;
    }
    (direction ? r.Direction : r.VieScolaire) = AProfils.CreerArticle(p);
  }
  return r;
}

// The staff functions of a kind, teaching left out.
std::vector<uint32_t> FonctionsDeGenre(TXiFonctionPersonnel& AFonctions, TypeGenreFonctionPersonnel AGenre)
{
  std::vector<uint32_t> r = AFonctions.FonctionsDuGenre(AGenre);
  std::erase(r, AFonctions.FonctionProfesseur());
  return r;
}

TypeGenreFonctionPersonnel GenreTire(TAleaDemo& AAlea)
{
  uint32_t tirage = AAlea.Entier(1000);
  size_t k = 0;
  while (k + 1 < std::size(cParts) && tirage >= cParts[k].PourMille) tirage -= cParts[k++].PourMille;
  return cParts[k].Genre;
}

uint32_t Login(TXiAuthentifiant& AAuthentifiants, TypeGenreAuthentifiant AGenre, int32_t& ACompteur)
{
  TypeAuthentifiant a;
  AAuthentifiants.InitialiserAuthentifiant(TypeGenreConnexion::GConnex_PersonnelProfs, AGenre, a);
  a.Login = EcrireLoginCrypte(QStringLiteral("perso.") + QString::number(++ACompteur));
  return AAuthentifiants.CreerArticle(a);
}

} // namespace

void CreerPersonnels(TBaseXiBri& ABase, TAleaDemo& AAlea, int32_t ANombre, const std::vector<uint32_t>& AClasses)
{
  TXiPersonnel& personnels = *ABase.XiPersonnel;
  TXiFonctionPersonnel& fonctions = *ABase.XiFonctionPersonnel;
  const TProfilsDemo profils = CreerProfils(*ABase.XiAutorisationPersonnel);
  const uint32_t monsieur = ABase.XiCivilite->ArticleDOrigine(TypeOrigineCreationCivilite::OCC_Pre_Monsieur);
  const uint32_t madame = ABase.XiCivilite->ArticleDOrigine(TypeOrigineCreationCivilite::OCC_Pre_Madame);
  int32_t logins = 0;
  std::vector<uint32_t> vieScolaire;
  personnels.PrevoirArticles(uint32_t(ANombre));
  for (int32_t i = 0; i < ANombre; ++i) {
    const TypeGenreFonctionPersonnel genre = i == 0 ? FP_Direction : GenreTire(AAlea);
    const std::vector<uint32_t> possibles = FonctionsDeGenre(fonctions, genre);
    const uint8_t sexe = uint8_t(1 + AAlea.Entier(2));
    TypePersonnel p;
    personnels.InitialiserEnregistrementType(p);
    p.Nom = NomDeFamille(AAlea);
    p.Prenom = Prenom(AAlea, sexe);
    // the staff's names are unique: a homonym takes a compound first name
    for (int32_t essai = 0; essai < 64 && personnels.NumeroParNomPrenom(p.Nom, p.Prenom) != 0; ++essai) {
      // one draw per statement: the order of an expression's operands is the compiler's
      const QString premier = Prenom(AAlea, sexe);
      p.Prenom = premier + u'-' + Prenom(AAlea, sexe);
    }
    p.NumeroCivilite = sexe == 2 ? madame : monsieur;
    p.NumeroFonction = possibles.empty() ? 0 : AAlea.Choisir(std::span<const uint32_t>(possibles));
    const bool direction = genre == FP_Direction;
    const bool encadre = genre == FP_VieScolaire || genre == FP_Encadrement;
    p.NumeroAutorisation = direction ? profils.Direction : encadre ? profils.VieScolaire : profils.Initial;
    p.AutoriseSanction = direction || genre == FP_VieScolaire;
    p.PresidentConseil = direction;
    p.DestinataireInfosParent = direction || genre == FP_VieScolaire;
    p.NumeroAuthentifiant = Login(*ABase.XiAuthentifiant, TypeGenreAuthentifiant::GAut_Brivel, logins);
    p.NumeroAuthentifiantENT = Login(*ABase.XiAuthentifiant, TypeGenreAuthentifiant::GAut_ENT, logins);
    const uint32_t n = personnels.CreerArticle(p);
    if (genre == FP_VieScolaire) vieScolaire.push_back(n);
  }
  // the school-life officers share the classes out, in order
  TXiRelationPersonnelRessource& relations = *ABase.XiRelationPersonnelRessource;
  for (size_t k = 0; k < AClasses.size() && !vieScolaire.empty(); ++k)
    relations.CreerArticle(TypeRelationPersonnelRessource{0, vieScolaire[k * vieScolaire.size() / AClasses.size()],
                                                          TypeGenreRessource::Classe, AClasses[k]});
}

} // namespace kol::demo
