#include "server/demo/EcoleDemo.h"
#include "core/object/Sources.h"
#include <QScopeGuard>
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Entete.h"
#include "data/tables/TableBri_Etablissement.h"
#include "data/tables/TableBri_EtablissementBase.h"
#include "data/tables/TableBri_Matiere.h"
#include "server/demo/AleaDemo.h"
#include "server/demo/StructureDemo.h"
#include <algorithm>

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
};
// clang-format on

void CreerMatieres(TBaseXiBri& ABase, TAleaDemo& AAlea, int32_t ANombre)
{
  TXiMatiere& matieres = *ABase.XiMatiere;
  const int32_t n = std::min<int32_t>(ANombre, int32_t(std::size(cMatieres)));
  for (int32_t i = 0; i < n; ++i) {
    TypeMatiere m;
    matieres.InitialiserEnregistrementType(m);
    m.Code = QString::fromUtf16(cMatieres[i].Code);
    m.Libelle = QString::fromUtf16(cMatieres[i].Libelle);
    m.LibelleLong = m.Libelle;
    m.CouleurMatiere = int32_t(AAlea.Entier(0x1000000));
    m.EstSpecialite = cMatieres[i].Specialite;
    m.EstLVE = cMatieres[i].LangueVivante;
    m.ValeurTriMatiere = i + 1;
    matieres.CreerArticle(m);
  }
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
  TAleaDemo alea(AGraine);
  // the tables draw their own random values (login salts): from the seed too
  TAleaDemo aleaBase(AGraine ^ 0x5EED5EED5EED5EEDull);
  DefinirSourceAleatoire([&aleaBase](void* ADestination, size_t ALongueur) {
    auto* d = static_cast<unsigned char*>(ADestination);
    for (size_t i = 0; i < ALongueur; ++i) d[i] = static_cast<unsigned char>(aleaBase.Suivant() >> 56);
  });
  const auto retablir = qScopeGuard([] { DefinirSourceAleatoire({}); });
  const TypeEffectifsDemo& effectifs = EffectifsDemo(AEcole);
  CreerMatieres(ABase, alea, effectifs.Matieres);
  CreerPartiesEtGroupes(ABase, alea, CreerClasses(ABase, alea, effectifs.Classes), effectifs.Groupes);
}

std::unique_ptr<TBaseXiKol> CreerEcoleDemo(TypeEcoleDemo AEcole, uint64_t AGraine, int32_t ANumeroBase)
{
  auto base = TBaseXi::Creer<TBaseXiKol>(ANumeroBase);
  // the school's own establishment first: classes, the reserved one included, belong to it
  base->GererArticlesInitiaux(TXiEntete::Classe(), false);
  TypeEtablissement e;
  base->XiEtablissement->InitialiserEnregistrementType(e);
  e.Nom = QStringLiteral("Lycée de démonstration");
  TypeEtablissementBase b;
  base->XiEtablissementBase->InitialiserEnregistrementType(b);
  b.NumeroEtablissement = base->XiEtablissement->CreerArticle(e);
  base->XiEtablissementBase->CreerArticle(b);
  base->GererArticlesInitiaux(nullptr, false);
  RemplirEcoleDemo(*base, AEcole, AGraine);
  return base;
}

} // namespace kol::demo
