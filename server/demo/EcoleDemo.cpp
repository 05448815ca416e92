#include "server/demo/EcoleDemo.h"
#include "core/object/Sources.h"
#include "data/base/BaseXiKol.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresGrille.h"
#include "data/tables/TableBri_Authentifiant.h"
#include "data/tables/TableBri_Civilite.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_ContraintesClasse.h"
#include "data/tables/TableBri_ContraintesProfesseur.h"
#include "core/object/DateFinOuverte.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Entete.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_Filiere.h"
#include "data/tables/TableBri_FonctionPersonnel.h"
#include "data/tables/TableBri_Grade.h"
#include "data/tables/TableBri_Matiere.h"
#include "data/tables/TableBri_Niveau.h"
#include "data/tables/TableBri_PartieDeClasse.h"
#include "data/tables/TableBri_Partition.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableBri_RegimeEleve.h"
#include "data/tables/TableBri_RelationGroupeComposante.h"
#include "data/tables/TableBri_RelationRessourceEleve.h"
#include "data/tables/TableBri_Statut.h"
#include "server/demo/AbsencesDemo.h"
#include "server/demo/AleaDemo.h"
#include "server/demo/AppreciationsDemo.h"
#include "server/demo/ConseilsDemo.h"
#include "server/demo/CompetencesDemo.h"
#include "server/demo/CoursDemo.h"
#include "server/demo/CourriersDemo.h"
#include "server/demo/CahierDemo.h"
#include "server/demo/NomsDemo.h"
#include "server/demo/NotesDemo.h"
#include "server/demo/PersonnelDemo.h"
#include "server/demo/ResponsablesDemo.h"
#include "server/demo/PunitionsDemo.h"
#include "server/demo/StructureDemo.h"
#include <QDate>
#include <QUuid>
#include <algorithm>
#include <array>
#include <tuple>

namespace kol::demo {

namespace {

// clang-format off
const TypeEffectifsDemo cEffectifs[] = {
    // classes, pupils, teachers, staff, subjects, groups, weekly courses, pupil relations, workbook entries
    {3,   60,   8,   3,  10,  4,   40,   200,   300},
    {76,  2400, 180, 50, 60,  300, 3000, 12000, 60000},
    {110, 3500, 260, 70, 70,  430, 4400, 17500, 87500},
};

struct TypeMatiereDemo {
  const char16_t* Code;
  const char16_t* Libelle;
  bool Specialite;
  bool LangueVivante;
};
// The usual subjects first: a small school takes the head of the list.
const TypeMatiereDemo cMatieres[] = {
    {u"FRANC", u"Français", false, false},                 {u"MATHS", u"Mathématiques", false, false},
    {u"HIGEO", u"Histoire-géographie", false, false},      {u"ANGL1", u"Anglais LV1", false, true},
    {u"ESPA2", u"Espagnol LV2", false, true},              {u"SVT", u"Sciences de la vie et de la Terre", false, false},
    {u"PHCHI", u"Physique-chimie", false, false},          {u"EPS", u"Éducation physique et sportive", false, false},
    {u"EMC", u"Enseignement moral et civique", false, false}, {u"SES", u"Sciences économiques et sociales", false, false},
    {u"ALLE2", u"Allemand LV2", false, true},              {u"ITAL2", u"Italien LV2", false, true},
    {u"SNT", u"Sciences numériques et technologie", false, false}, {u"PHILO", u"Philosophie", false, false},
    {u"ENSC", u"Enseignement scientifique", false, false}, {u"AP-FR", u"Accompagnement personnalisé français", false, false},
    {u"AP-MA", u"Accompagnement personnalisé mathématiques", false, false}, {u"HGGSP", u"Histoire-géo., géopolitique et sc. politiques", true, false},
    {u"HLP", u"Humanités, littérature et philosophie", true, false}, {u"LLCER", u"Langues, littératures et cultures étrangères", true, true},
    {u"SPMAT", u"Spécialité mathématiques", true, false},   {u"SPPC", u"Spécialité physique-chimie", true, false},
    {u"SPSVT", u"Spécialité sciences de la vie et de la Terre", true, false}, {u"SPSES", u"Spécialité sciences économiques et sociales", true, false},
    {u"NSI", u"Numérique et sciences informatiques", true, false}, {u"SI", u"Sciences de l'ingénieur", true, false},
    {u"ARTPL", u"Arts plastiques", true, false},            {u"MUSIQ", u"Éducation musicale", false, false},
    {u"LATIN", u"Latin", false, false},                     {u"GREC", u"Grec ancien", false, false},
    {u"MATEX", u"Mathématiques expertes", false, false},    {u"MATCO", u"Mathématiques complémentaires", false, false},
    {u"DGEMC", u"Droit et grands enjeux du monde contemporain", false, false}, {u"CHIN3", u"Chinois LV3", false, true},
    {u"PORT3", u"Portugais LV3", false, true},              {u"RUSS3", u"Russe LV3", false, true},
    {u"ARAB2", u"Arabe LV2", false, true},                  {u"EURO", u"Section européenne", false, false},
    {u"DNL", u"Discipline non linguistique", false, false}, {u"CINEM", u"Cinéma-audiovisuel", true, false},
    {u"THEAT", u"Théâtre", true, false},                    {u"DANSE", u"Danse", true, false},
    {u"HISTA", u"Histoire des arts", true, false},          {u"BIOEC", u"Biologie-écologie", true, false},
    {u"MGTSG", u"Management, sciences de gestion et numérique", true, false}, {u"STI2D", u"Innovation technologique", true, false},
    {u"EE", u"Ingénierie et développement durable", true, false}, {u"PCM", u"Physique-chimie et mathématiques", true, false},
    {u"ST2S", u"Sciences et techniques sanitaires et sociales", true, false}, {u"BPH", u"Biologie et physiopathologie humaines", true, false},
    {u"ECODR", u"Économie-droit", false, false},            {u"TECHN", u"Technologie", false, false},
    {u"VIECL", u"Heure de vie de classe", false, false},    {u"ORIEN", u"Orientation", false, false},
    {u"TPE", u"Travaux personnels encadrés", false, false}, {u"ATELR", u"Atelier scientifique", false, false},
    {u"CDI", u"Recherche documentaire", false, false},      {u"SOUT", u"Soutien", false, false},
    {u"TUTOR", u"Tutorat", false, false},                   {u"DEVF", u"Devoirs faits", false, false},
    {u"CHORA", u"Chorale", false, false},                   {u"ASSOC", u"Association sportive", false, false},
    {u"OPTEPS", u"Option EPS", false, false},               {u"ANGLS", u"Anglais, section internationale", false, true},
    // the collège's own, which only a "cité" reaches
    {u"PHYCO", u"Physique-chimie (collège)", false, false}, {u"SVTCO", u"SVT (collège)", false, false},
    {u"ARPLC", u"Arts plastiques (collège)", false, false}, {u"LCALA", u"Langues et cultures de l'Antiquité", false, false},
    {u"EPI", u"Enseignement pratique interdisciplinaire", false, false}, {u"FLS", u"Français langue seconde", false, false},
};
// clang-format on

// The levels a school of each kind teaches, with the year its pupils are mostly born in and the ministry streams
// (built-in, by origin) its classes follow.
struct TypeNiveauDemo {
  TypeOrigineCreationNiveau Niveau;
  const char16_t* Prefixe;
  int32_t AnneeNaissance;
  std::array<TypeOrigineCreationFiliere, 3> Filieres; // the user's origin: none
};
using enum TypeOrigineCreationFiliere;
// clang-format off
const TypeNiveauDemo cNiveaux[] = {
    {TypeOrigineCreationNiveau::OCN_Pre_6EME, u"6e", 2014, {OCF_Pre_College_6eme, OCF_Utilisateur, OCF_Utilisateur}},
    {TypeOrigineCreationNiveau::OCN_Pre_5EME, u"5e", 2013, {OCF_Pre_College_5eme, OCF_Utilisateur, OCF_Utilisateur}},
    {TypeOrigineCreationNiveau::OCN_Pre_4EME, u"4e", 2012, {OCF_Pre_College_4eme, OCF_Utilisateur, OCF_Utilisateur}},
    {TypeOrigineCreationNiveau::OCN_Pre_3EME, u"3e", 2011, {OCF_Pre_College_3eme, OCF_Utilisateur, OCF_Utilisateur}},
    {TypeOrigineCreationNiveau::OCN_Pre_2ND, u"2nde", 2010,
     {OCF_Pre_Lycee_2ndDetermination, OCF_Utilisateur, OCF_Utilisateur}},
    {TypeOrigineCreationNiveau::OCN_Pre_1ERE, u"1re", 2009, {OCF_Pre_Lycee_1ereS, OCF_Pre_Lycee_1ereL, OCF_Pre_Lycee_1ereES}},
    {TypeOrigineCreationNiveau::OCN_Pre_TERMINALE, u"Tle", 2008, {OCF_Pre_Lycee_TerS, OCF_Pre_Lycee_TerL, OCF_Pre_Lycee_TerES}},
};
// clang-format on

struct TypeEtablissementDemo {
  const char16_t* Nom;
  const char16_t* Sigle;
  const char16_t* RNE;
  size_t PremierNiveau; // in cNiveaux; a "cité" teaches from the first year of collège on
};
const TypeEtablissementDemo cEtablissements[] = {
    {u"Lycée Marie Curie", u"LMC", u"0690001A", 4},
    {u"Lycée Jean Jaurès", u"LJJ", u"0310024H", 4},
    {u"Cité scolaire Émile Zola", u"CSEZ", u"0130048K", 0},
};

struct TypeRegimeDemo {
  const char16_t* Court;
  const char16_t* Long;
  bool Midi;
  bool Soir;
  uint32_t PourMille; // of the pupils
};
const TypeRegimeDemo cRegimes[] = {
    {u"EXT", u"Externe", false, false, 300},
    {u"DP", u"Demi-pensionnaire", true, false, 620},
    {u"INT", u"Interne", true, true, 80},
};

struct TypeFonctionDemo {
  const char16_t* Nom;
  TypeGenreFonctionPersonnel Genre;
};
const TypeFonctionDemo cFonctions[] = {
    {u"Proviseur", TypeGenreFonctionPersonnel::FP_Direction},
    {u"Proviseur adjoint", TypeGenreFonctionPersonnel::FP_Direction},
    {u"Conseiller principal d'éducation", TypeGenreFonctionPersonnel::FP_VieScolaire},
    {u"Assistant d'éducation", TypeGenreFonctionPersonnel::FP_VieScolaire},
    {u"Secrétaire de direction", TypeGenreFonctionPersonnel::FP_Administratif},
    {u"Gestionnaire", TypeGenreFonctionPersonnel::FP_Administratif},
    {u"Infirmière scolaire", TypeGenreFonctionPersonnel::FP_Encadrement},
    {u"Professeur documentaliste", TypeGenreFonctionPersonnel::FP_Autre},
};

// The school year every demo school is in; "now" during generation is a day of its autumn, one per kind of school.
constexpr int32_t cAnneeRentree = 2025;

TDateTime Date(int32_t AAnnee, int32_t AMois, int32_t AJour)
{
  return TDateTime::DepuisQDate(QDate(AAnnee, AMois, AJour));
}

QDateTime MaintenantDemo(TypeEcoleDemo AEcole)
{
  return QDateTime(QDate(cAnneeRentree, 10, 6).addDays(int(AEcole)), QTime(8, 0));
}

// Routes the base's own draws (login salts, new GUIDs) and its clock to the seed and the kind of school while it
// is generated.
class TSourcesDemo {
public:
  TSourcesDemo(TypeEcoleDemo AEcole, uint64_t AGraine) : FAlea(AGraine ^ 0x5EED5EED5EED5EEDull)
  {
    DefinirSourceAleatoire([this](void* ADestination, size_t ALongueur) { Remplir(ADestination, ALongueur); });
    DefinirSourceGuid([this] {
      std::array<char, 16> octets;
      Remplir(octets.data(), octets.size());
      return QUuid::fromRfc4122(QByteArrayView(octets.data(), qsizetype(octets.size())));
    });
    DefinirSourceHorloge([maintenant = MaintenantDemo(AEcole)] { return maintenant; });
  }
  ~TSourcesDemo()
  {
    DefinirSourceHorloge({});
    DefinirSourceGuid({});
    DefinirSourceAleatoire({});
  }
  TSourcesDemo(const TSourcesDemo&) = delete;
  TSourcesDemo& operator=(const TSourcesDemo&) = delete;

private:
  void Remplir(void* ADestination, size_t ALongueur)
  {
    auto* d = static_cast<unsigned char*>(ADestination);
    for (size_t i = 0; i < ALongueur; ++i) d[i] = static_cast<unsigned char>(FAlea.Suivant() >> 56);
  }
  TAleaDemo FAlea;
};

// What the steps share: the base, the draws, and the articles made so far that later ones refer to.
struct TGeneration {
  TBaseXiBri& Base;
  TAleaDemo& Alea;
  TypeEcoleDemo Ecole;
  const TypeEffectifsDemo& Effectifs;
  std::vector<uint32_t> Matieres;
  std::vector<uint32_t> Professeurs;
  std::vector<uint32_t> Regimes;
  struct TClasseDemo {
    uint32_t Numero;
    size_t Niveau; // in cNiveaux
  };
  std::vector<TClasseDemo> Classes;
  int32_t Logins = 0;
  std::vector<uint32_t> Eleves{}; // the i-th in the i-th class, round the list

  template <class T>
  uint32_t Choisir(const std::vector<T>& AValeurs)
  {
    return Alea.Choisir(std::span<const T>(AValeurs));
  }
  uint32_t Login(TypeGenreConnexion AConnexion, TypeGenreAuthentifiant AGenre, const QString& APrefixe)
  {
    TypeAuthentifiant a;
    Base.XiAuthentifiant->InitialiserAuthentifiant(AConnexion, AGenre, a);
    a.Login = EcrireLoginCrypte(APrefixe + QString::number(++Logins));
    return Base.XiAuthentifiant->CreerArticle(a);
  }
};

// Before the initial articles: the reserved class and teacher belong to the school's own establishment.
void CreerEtablissement(TBaseXiBri& ABase, TypeEcoleDemo AEcole)
{
  TXiEtablissementBase& bases = *ABase.XiEtablissementBase;
  if (bases.NumeroEtablissementPrincipal() != 0) return;
  const TypeEtablissementDemo& d = cEtablissements[size_t(AEcole)];
  TypeEtablissement e;
  ABase.XiEtablissement->InitialiserEnregistrementType(e);
  e.Nom = QString::fromUtf16(d.Nom);
  e.Sigle = QString::fromUtf16(d.Sigle);
  e.NumeroRNE = QString::fromUtf16(d.RNE);
  e.Academie = QStringLiteral("Académie de démonstration");
  TypeEtablissementBase b;
  bases.InitialiserEnregistrementType(b);
  b.Rang = TypeRangEtablissement::Et_Principal;
  b.NumeroRNESconet = e.NumeroRNE;
  b.AnneeScolaireSconet = cAnneeRentree;
  b.NumeroEtablissement = ABase.XiEtablissement->CreerArticle(e);
  bases.CreerArticle(b);
}

void FixerAnnee(TGeneration& G)
{
  TParametresAnnee& annee = *G.Base.ParametresAnnee;
  annee.ModifierAnneeScolaire(QStringLiteral("%1-%2").arg(cAnneeRentree).arg(cAnneeRentree + 1));
  annee.ModifierPremiereEtDerniereDate(true, Date(cAnneeRentree, 9, 1), Date(cAnneeRentree + 1, 7, 4));
  annee.ModifierDateNotationDebut(Date(cAnneeRentree, 9, 1));
  annee.ModifierDateNotationFin(Date(cAnneeRentree + 1, 6, 30));
}

void CreerMatieres(TGeneration& G)
{
  TXiMatiere& matieres = *G.Base.XiMatiere;
  const int32_t n = std::min<int32_t>(G.Effectifs.Matieres, int32_t(std::size(cMatieres)));
  for (int32_t i = 0; i < n; ++i) {
    TypeMatiere m;
    matieres.InitialiserEnregistrementType(m);
    m.Code = QString::fromUtf16(cMatieres[i].Code);
    m.Libelle = QString::fromUtf16(cMatieres[i].Libelle);
    m.LibelleLong = m.Libelle;
    m.CouleurMatiere = int32_t(G.Alea.Entier(0x1000000));
    m.EstSpecialite = cMatieres[i].Specialite;
    m.EstLVE = cMatieres[i].LangueVivante;
    m.ValeurTriMatiere = i + 1;
    G.Matieres.push_back(matieres.CreerArticle(m));
  }
}

void CreerFonctions(TGeneration& G)
{
  TXiFonctionPersonnel& fonctions = *G.Base.XiFonctionPersonnel;
  for (const TypeFonctionDemo& d : cFonctions) {
    const QString nom = QString::fromUtf16(d.Nom);
    if (fonctions.NumeroParNom(nom) != 0) continue;
    TypeFonctionPersonnel f;
    fonctions.InitialiserEnregistrementType(f);
    f.Nom = nom;
    f.GenreFonction = d.Genre;
    fonctions.CreerArticle(f);
  }
}

// The built-in statuses and grades, with the usual others beside them.
struct TCarrieresDemo {
  std::vector<uint32_t> Statuts;
  std::vector<uint32_t> Grades;
};

TCarrieresDemo CreerCarrieres(TGeneration& G)
{
  TCarrieresDemo r;
  TXiStatut& statuts = *G.Base.XiStatut;
  for (auto [origine, libelle, statut] : {std::tuple{TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif,
                                                     u"Définitif", TypeStatutProfesseur::STP_Definitif},
                                          std::tuple{TypeOrigineCreationStatutProfesseur::OCST_Pre_Provisoire,
                                                     u"Provisoire", TypeStatutProfesseur::STP_Provisoire},
                                          std::tuple{TypeOrigineCreationStatutProfesseur::OCST_Utilisateur,
                                                     u"Contractuel", TypeStatutProfesseur::STP_Provisoire}}) {
    uint32_t n = statuts.StatutPredefini(origine);
    for (uint32_t m : statuts.ListeNumeros())
      if (n == 0 && statuts.EnregistrementType(m)->Libelle == QString::fromUtf16(libelle)) n = m;
    if (n == 0) {
      TypeStatut s;
      statuts.InitialiserEnregistrementType(s);
      s.OrigineCreation = origine;
      s.Libelle = QString::fromUtf16(libelle);
      s.Statut = statut;
      n = statuts.CreerArticle(s);
    }
    r.Statuts.push_back(n);
  }
  TXiGrade& grades = *G.Base.XiGrade;
  for (TypeOrigineCreationGrade o : {TypeOrigineCreationGrade::OCG_Pre_AGREGE, TypeOrigineCreationGrade::OCG_Pre_AE})
    if (const uint32_t n = grades.ArticleDOrigine(o)) r.Grades.push_back(n);
  for (const char16_t* libelle : {u"Certifié", u"Professeur de lycée professionnel"}) {
    uint32_t n = grades.NumeroParLibelle(QString::fromUtf16(libelle));
    if (n == 0) {
      TypeGrade g;
      grades.InitialiserEnregistrementType(g);
      g.Libelle = QString::fromUtf16(libelle);
      n = grades.CreerArticle(g);
    }
    r.Grades.push_back(n);
  }
  return r;
}

// A first name not yet taken with that surname: homonyms share the surname only, as the table requires.
QString PrenomLibre(TGeneration& G, const QString& ANom, uint8_t ASexe)
{
  TXiProfesseur& profs = *G.Base.XiProfesseur;
  QString prenom = Prenom(G.Alea, ASexe);
  for (int32_t essai = 0; essai < 64 && profs.NumeroParNomPrenom(ANom, prenom) != 0; ++essai) {
    // one draw per statement: the order of an expression's operands is the compiler's
    prenom = Prenom(G.Alea, ASexe);
    if (essai >= 32) {
      prenom += u'-';
      prenom += Prenom(G.Alea, ASexe);
    }
  }
  return prenom;
}

void CreerProfesseurs(TGeneration& G)
{
  const TCarrieresDemo carrieres = CreerCarrieres(G);
  TXiProfesseur& profs = *G.Base.XiProfesseur;
  TXiCivilite& civilites = *G.Base.XiCivilite;
  const uint32_t monsieur = civilites.ArticleDOrigine(TypeOrigineCreationCivilite::OCC_Pre_Monsieur);
  const uint32_t madame = civilites.ArticleDOrigine(TypeOrigineCreationCivilite::OCC_Pre_Madame);
  profs.PrevoirArticles(uint32_t(G.Effectifs.Professeurs));
  for (int32_t i = 0; i < G.Effectifs.Professeurs; ++i) {
    const uint8_t sexe = uint8_t(1 + G.Alea.Entier(2));
    TypeProfesseur p;
    profs.InitialiserEnregistrementType(p);
    p.Nom = NomDeFamille(G.Alea);
    p.Prenom = PrenomLibre(G, p.Nom, sexe);
    p.NumeroCivilite = sexe == 2 ? madame : monsieur;
    p.NumeroMatierePref = G.Choisir(G.Matieres);
    p.NumeroStatut = carrieres.Statuts[G.Alea.Chance(850) ? 0 : 1 + G.Alea.Entier(2)];
    p.NumeroGrade = G.Choisir(carrieres.Grades);
    p.DateNaissance = Date(G.Alea.Entre(1960, 1999), G.Alea.Entre(1, 12), G.Alea.Entre(1, 28));
    TypeContraintesProfesseur c;
    G.Base.XiContraintesProfesseur->InitialiserEnregistrementType(c);
    p.NumeroContraintes = G.Base.XiContraintesProfesseur->CreerArticle(c);
    const QString prefixe = QStringLiteral("prof.");
    p.NumeroAuthentifiant =
        G.Login(TypeGenreConnexion::GConnex_PersonnelProfs, TypeGenreAuthentifiant::GAut_Brivel, prefixe);
    p.NumeroAuthentifiantENT =
        G.Login(TypeGenreConnexion::GConnex_PersonnelProfs, TypeGenreAuthentifiant::GAut_ENT, prefixe);
    p.NumeroAuthentifiantMarvik =
        G.Login(TypeGenreConnexion::GConnex_PersonnelProfs, TypeGenreAuthentifiant::GAut_Marvik, prefixe);
    G.Professeurs.push_back(profs.CreerArticle(p));
  }
}

// The classes spread evenly over the school's levels, each with its principal teacher.
void CreerClasses(TGeneration& G)
{
  TXiClasse& classes = *G.Base.XiClasse;
  const size_t premier = cEtablissements[size_t(G.Ecole)].PremierNiveau;
  const size_t niveaux = std::size(cNiveaux) - premier;
  const int32_t total = G.Effectifs.Classes;
  std::array<int32_t, std::size(cNiveaux)> rangs{};
  classes.PrevoirArticles(uint32_t(total));
  for (int32_t i = 0; i < total; ++i) {
    const size_t k = premier + size_t(i) * niveaux / size_t(total);
    const TypeNiveauDemo& niveau = cNiveaux[k];
    const int32_t rang = rangs[k]++;
    TypeClasse c;
    classes.InitialiserEnregistrementType(c);
    c.Nom = QString::fromUtf16(niveau.Prefixe) + u' ' + QString::number(rang + 1);
    c.NumeroNiveau = G.Base.XiNiveau->NumeroNiveauPredefini(niveau.Niveau);
    std::vector<uint32_t> filieres;
    for (TypeOrigineCreationFiliere f : niveau.Filieres)
      if (f != OCF_Utilisateur) filieres.push_back(G.Base.XiFiliere->ArticleDOrigine(f));
    c.NumeroFiliere = G.Choisir(filieres);
    c.NumeroProfPrincipal = G.Professeurs[size_t(i) % G.Professeurs.size()];
    c.Couleur = int32_t(G.Alea.Entier(0x1000000));
    c.Visible = true;
    TypeContraintesClasse k2;
    G.Base.XiContraintesClasse->InitialiserEnregistrementType(k2);
    c.NumeroContraintes = G.Base.XiContraintesClasse->CreerArticle(k2);
    G.Classes.push_back({classes.CreerArticle(c), k});
  }
}

void CreerRegimes(TGeneration& G)
{
  TXiRegimeEleve& regimes = *G.Base.XiRegimeEleve;
  for (const TypeRegimeDemo& d : cRegimes) {
    TypeRegimeEleve r;
    regimes.InitialiserEnregistrementType(r);
    r.LibelleCourt = QString::fromUtf16(d.Court);
    r.LibelleLong = QString::fromUtf16(d.Long);
    if (d.Midi) r.GenreRegime.Inclure(TypeGenreRepasEleve::RepasMidi);
    if (d.Soir) r.GenreRegime.Inclure(TypeGenreRepasEleve::RepasSoir);
    r.Internat = d.Soir;
    G.Regimes.push_back(regimes.CreerArticle(r));
  }
}

// A regime drawn by its share, and the meals it gives on the grid's days (no canteen on Wednesday evening).
void DonnerRegime(TGeneration& G, TypeEleve& AEleve)
{
  uint32_t tirage = G.Alea.Entier(1000);
  size_t r = 0;
  while (r + 1 < std::size(cRegimes) && tirage >= cRegimes[r].PourMille) tirage -= cRegimes[r++].PourMille;
  AEleve.ScolariteActive.NumeroRegimeEleve = G.Regimes[r];
  for (size_t jour = 0; jour < 5; ++jour) {
    if (cRegimes[r].Midi && jour != 2) AEleve.RegimeHebdomadaire[jour].Inclure(TypeGenreRepasEleve::RepasMidi);
    if (cRegimes[r].Soir && jour != 4) AEleve.RegimeHebdomadaire[jour].Inclure(TypeGenreRepasEleve::RepasSoir);
  }
}

// Born in the level's year mostly; some a year or two behind, so that adult pupils occur in the last years.
TDateTime NaissanceEleve(TGeneration& G, const TypeNiveauDemo& ANiveau, bool& ARedoublant)
{
  int32_t annee = ANiveau.AnneeNaissance;
  ARedoublant = G.Alea.Chance(120);
  if (ARedoublant) annee -= G.Alea.Chance(300) ? 2 : 1;
  return Date(annee, G.Alea.Entre(1, 12), G.Alea.Entre(1, 28));
}

void CreerEleves(TGeneration& G)
{
  TXiEleve& eleves = *G.Base.XiEleve;
  eleves.PrevoirArticles(uint32_t(G.Effectifs.Eleves));
  const TDateTime rentree = Date(cAnneeRentree, 9, 1);
  for (int32_t i = 0; i < G.Effectifs.Eleves; ++i) {
    const TypeNiveauDemo& niveau = cNiveaux[G.Classes[size_t(i) % G.Classes.size()].Niveau];
    const uint8_t sexe = uint8_t(1 + G.Alea.Entier(2));
    TypeEleve e;
    eleves.InitialiserEnregistrementType(e);
    e.Nom = NomDeFamille(G.Alea);
    e.Prenom = Prenom(G.Alea, sexe);
    if (G.Alea.Chance(150)) e.Prenom2 = Prenom(G.Alea, sexe);
    e.InfoNaissance.Sexe = sexe == 2;
    e.InfoNaissance.Date = NaissanceEleve(G, niveau, e.ScolariteActive.Redoublant);
    // homonyms born the same day are one identity: the day moves on
    while (eleves.NumeroParIdentite(e.Nom, e.Prenom, e.InfoNaissance.Date) != 0)
      e.InfoNaissance.Date = TDateTime(e.InfoNaissance.Date.Valeur + 1);
    e.ScolariteActive.DateDebutScolarite = rentree;
    e.DateEntreeEtablissement = G.Alea.Chance(900) ? rentree : Date(cAnneeRentree, 9, G.Alea.Entre(2, 30));
    // a few leave during the year, one at least
    if (G.Alea.Chance(30) || i == G.Effectifs.Eleves / 2)
      e.DateSortieEtablissement = TDateTime(e.DateEntreeEtablissement.Valeur + G.Alea.Entre(7, 30));
    DonnerRegime(G, e);
    e.NumeroAuthentifiant =
        G.Login(TypeGenreConnexion::GConnex_Eleves, TypeGenreAuthentifiant::GAut_Brivel, QStringLiteral("eleve."));
    e.NumeroAuthentifiantENT =
        G.Login(TypeGenreConnexion::GConnex_Eleves, TypeGenreAuthentifiant::GAut_ENT, QStringLiteral("eleve."));
    G.Eleves.push_back(eleves.CreerArticle(e));
  }
}

// Every pupil in its class, in one part of each of its class's partitions and in the groups of those, while it is
// at school; then, up to the kind of school's count, pupils who move to a sister part during the year.
void CreerRelationsEleves(TGeneration& G)
{
  TXiRelationRessourceEleve& relations = *G.Base.XiRelationRessourceEleve;
  const int32_t total = G.Effectifs.RelationsEleves;
  relations.PrevoirArticles(uint32_t(total));
  struct TAppartenance {
    size_t Eleve;
    TypeGenreRessource Genre;
    uint32_t Ressource;
  };
  std::vector<TAppartenance> classes, parties, groupes;
  for (size_t i = 0; i < G.Eleves.size(); ++i) {
    const uint32_t classe = G.Classes[i % G.Classes.size()].Numero;
    classes.push_back({i, TypeGenreRessource::Classe, classe});
    std::vector<TypeGenreRessourceEtNumero> composantes{{TypeGenreRessource::Classe, classe}};
    for (uint32_t partition : G.Base.XiPartition->PartitionsDeLaClasse(classe)) {
      const std::vector<uint32_t> soeurs = G.Base.XiPartieDeClasse->PartiesDeLaPartition(partition);
      if (soeurs.empty()) continue;
      const uint32_t partie = G.Choisir(soeurs);
      parties.push_back({i, TypeGenreRessource::PartieDivision, partie});
      composantes.push_back({TypeGenreRessource::PartieDivision, partie});
    }
    std::vector<uint32_t> siens;
    for (const TypeGenreRessourceEtNumero& c : composantes)
      for (uint32_t g : G.Base.XiRelationGroupeComposante->GroupesContenantLaComposante(c.Genre, c.Numero))
        siens.push_back(g);
    std::sort(siens.begin(), siens.end());
    siens.erase(std::unique(siens.begin(), siens.end()), siens.end());
    for (uint32_t g : siens) groupes.push_back({i, TypeGenreRessource::Groupe, g});
  }
  std::vector<TAppartenance> toutes = std::move(classes);
  toutes.insert(toutes.end(), parties.begin(), parties.end());
  toutes.insert(toutes.end(), groupes.begin(), groupes.end());
  std::vector<uint32_t> relationsParties;
  int32_t faites = 0;
  size_t suivante = 0;
  const auto creer = [&](int32_t AJusqua) {
    for (; suivante < toutes.size() && faites < AJusqua; ++suivante) {
      const TAppartenance& a = toutes[suivante];
      const TypeEleve& e = *G.Base.XiEleve->EnregistrementType(G.Eleves[a.Eleve]);
      TypeRelationRessourceEleve r;
      relations.InitialiserEnregistrementType(r);
      r.GenreRessource = a.Genre;
      r.NumeroRessource = a.Ressource;
      r.NumeroEleve = G.Eleves[a.Eleve];
      r.DateDebut = e.DateEntreeEtablissement;
      if (e.DateSortieEtablissement > e.DateEntreeEtablissement) r.DateFin = e.DateSortieEtablissement;
      const uint32_t n = relations.CreerArticle(r);
      if (a.Genre == TypeGenreRessource::PartieDivision && r.DateFin == DateFinOuverte) relationsParties.push_back(n);
      ++faites;
    }
  };
  // a twentieth of the count is kept for the moves
  creer(total - total / 20);
  // a move ends the part on its day and starts the sister part that same day
  for (size_t k = 0; faites < total && k < relationsParties.size(); ++k) {
    const uint32_t n = relationsParties[(k * 7919) % relationsParties.size()];
    TypeRelationRessourceEleve r = *relations.EnregistrementType(n);
    if (r.DateFin != DateFinOuverte) continue;
    const std::vector<uint32_t> soeurs = G.Base.XiPartieDeClasse->PartiesSoeurs(r.NumeroRessource);
    if (soeurs.empty()) continue;
    const TDateTime jour = Date(cAnneeRentree + 1, 1, G.Alea.Entre(5, 30));
    r.DateFin = jour;
    relations.ModifierArticle(n, &r);
    r.NumeroRessource = G.Choisir(soeurs);
    r.DateDebut = jour;
    r.DateFin = DateFinOuverte;
    relations.CreerArticle(r);
    ++faites;
  }
  creer(total);
}

// The weekly courses placed in the grid on the year's weeks: most every week, some on alternate weeks, a few
// parents whose children share their place.
void CreerCours(TGeneration& G)
{
  TXiCours& cours = *G.Base.XiCours;
  const TParametresGrille& grille = *G.Base.ParametresGrille;
  const TParametresAnnee& annee = *G.Base.ParametresAnnee;
  TypeDomaine semaines = annee.DomaineAnnee();
  TypeDomaine impaires, paires;
  for (int32_t s = semaines.PremiereSemaine(); s >= 1 && s <= semaines.DerniereSemaine(); ++s)
    if (semaines.Contient(s)) (s % 2 ? impaires : paires).Inclure(s);
  const uint32_t parJour = std::max<uint32_t>(grille.PlacesParJour(), 1);
  const uint32_t jours = std::max<uint32_t>(grille.NombreJoursOuvres(), 1);
  const uint32_t sequence = std::max<uint32_t>(grille.PlacesParSequence(), 1);
  cours.PrevoirArticles(uint32_t(G.Effectifs.CoursHebdomadaires));
  for (int32_t i = 0; i < G.Effectifs.CoursHebdomadaires;) {
    TypeCours c;
    cours.InitialiserEnregistrementType(c);
    c.NumeroMatiere = G.Choisir(G.Matieres);
    c.Duree = std::min(sequence * (G.Alea.Chance(250) ? 2 : 1), parJour);
    c.Place = G.Alea.Entier(jours) * parJour + G.Alea.Entier(parJour - c.Duree + 1);
    c.Etat = G.Alea.Chance(950) ? TypeEtatCours::Pose : TypeEtatCours::Impose;
    c.Periode = TypeGenrePeriode::SemaineAB;
    c.DomaineCours = semaines;
    if (G.Alea.Chance(120)) {
      const bool a = G.Alea.Chance(500);
      c.Periode = a ? TypeGenrePeriode::SemaineA : TypeGenrePeriode::SemaineB;
      c.DomaineCours = a ? impaires : paires;
    }
    const bool pere = i + 3 <= G.Effectifs.CoursHebdomadaires && G.Alea.Chance(50);
    if (pere) c.Parente = TypeParenteCours::CoursPere;
    const uint32_t numero = cours.CreerArticle(c);
    ++i;
    if (!pere) continue;
    for (int32_t f = 0; f < 2; ++f, ++i) {
      TypeCours fils = c;
      fils.Parente = TypeParenteCours::CoursFils;
      fils.NumeroCoursPere = numero;
      fils.Place = 0;
      fils.NumeroMatiere = G.Choisir(G.Matieres);
      cours.CreerArticle(fils);
    }
  }
}

void Remplir(TBaseXiBri& ABase, TypeEcoleDemo AEcole, uint64_t AGraine)
{
  TAleaDemo alea(AGraine);
  TGeneration g{ABase, alea, AEcole, EffectifsDemo(AEcole), {}, {}, {}, {}};
  CreerEtablissement(ABase, AEcole);
  FixerAnnee(g);
  CreerMatieres(g);
  CreerFonctions(g);
  CreerProfesseurs(g);
  CreerClasses(g);
  std::vector<uint32_t> classes;
  for (const TGeneration::TClasseDemo& c : g.Classes) classes.push_back(c.Numero);
  CreerPartiesEtGroupes(ABase, alea, classes, g.Effectifs.Groupes);
  CreerRegimes(g);
  CreerEleves(g);
  CreerCours(g);
  CreerSallesEtRessourcesDesCours(ABase, alea, AEcole);
  CreerRelationsEleves(g);
  CreerPersonnels(ABase, alea, g.Effectifs.Personnels, classes);
  CreerCahierDeTexte(ABase, alea, g.Effectifs.EntreesCahier, g.Professeurs);
  CreerServicesEtNotes(ABase, alea, classes, g.Eleves, g.Matieres, g.Professeurs);
  CreerAbsencesEtRetards(ABase, alea, AEcole, g.Professeurs);
  CreerResponsablesEtDossiers(ABase, alea, g.Effectifs.Eleves / 8);
  CreerPunitionsEtSanctions(ABase, alea, g.Effectifs.Eleves * 5 / 4, g.Effectifs.Eleves / 8, g.Professeurs);
  // last, so that what comes before keeps its draws
  CreerAppreciations(ABase, alea, classes, g.Eleves);
  CreerCourriers(ABase, alea, AEcole);
  CreerConseilsEtRencontres(ABase, alea, classes, g.Eleves);
  CreerCompetences(ABase, alea, classes, g.Eleves, g.Professeurs);
}

} // namespace

const TypeEffectifsDemo& EffectifsDemo(TypeEcoleDemo AEcole)
{
  return cEffectifs[size_t(AEcole)];
}

bool EcoleDemoDepuisNom(QStringView ANom, TypeEcoleDemo& AEcole)
{
  for (TypeEcoleDemo e : {TypeEcoleDemo::Minimale, TypeEcoleDemo::Lycee, TypeEcoleDemo::Cite})
    if (ANom == NomEcoleDemo(e)) {
      AEcole = e;
      return true;
    }
  return false;
}

QString NomEcoleDemo(TypeEcoleDemo AEcole)
{
  switch (AEcole) {
  case TypeEcoleDemo::Minimale: return QStringLiteral("minimale");
  case TypeEcoleDemo::Lycee: return QStringLiteral("lycée");
  case TypeEcoleDemo::Cite: return QStringLiteral("cité");
  }
  return {};
}

void RemplirEcoleDemo(TBaseXiBri& ABase, TypeEcoleDemo AEcole, uint64_t AGraine)
{
  const TSourcesDemo sources(AEcole, AGraine);
  Remplir(ABase, AEcole, AGraine);
}

std::unique_ptr<TBaseXiKol> CreerBaseVideDemo(TypeEcoleDemo AEcole, int32_t ANumeroBase)
{
  auto base = TBaseXi::Creer<TBaseXiKol>(ANumeroBase);
  base->GererArticlesInitiaux(TXiEntete::Classe(), false);
  CreerEtablissement(*base, AEcole);
  base->GererArticlesInitiaux(nullptr, false);
  return base;
}

std::unique_ptr<TBaseXiKol> CreerEcoleDemo(TypeEcoleDemo AEcole, uint64_t AGraine, int32_t ANumeroBase)
{
  // the initial articles draw too (their logins' salts)
  const TSourcesDemo sources(AEcole, AGraine);
  auto base = CreerBaseVideDemo(AEcole, ANumeroBase);
  Remplir(*base, AEcole, AGraine);
  return base;
}

} // namespace kol::demo
