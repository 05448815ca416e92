// The demo schools: names and sizes, and one seed giving one school.
#include "server/demo/EcoleDemo.h"
#include "server/testing/LyceeDemoPartage.h"
#include "core/xi/BaseXi.h"
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_Matiere.h"
#include "server/demo/AleaDemo.h"
#include "server/demo/EmpreinteBase.h"
#include "server/demo/AbsencesDemo.h"
#include "data/tables/schoollife/TableBri_AbsenceEleve.h"
#include "data/tables/schoollife/TableBri_Retard.h"
#include "data/tables/assessment/TableBri_ConseilDeClasse.h"
#include "data/tables/assessment/TableBri_RelationCoursRessource.h"
#include "server/demo/NomsDemo.h"
#include "core/object/Sources.h"
#include "data/parameters/ParametresAnnee.h"
#include "data/parameters/ParametresGrille.h"
#include "data/tables/TableBri_AutorisationPersonnel.h"
#include "data/tables/TableBri_CahierDeTexte.h"
#include "data/tables/TableBri_CategorieCahierDeTexte.h"
#include "data/tables/TableBri_Classe.h"
#include "data/tables/TableBri_ContenuDeCours.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_FonctionPersonnel.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/TableBri_RelationCahierDeTexteElement.h"
#include "data/tables/TableBri_RelationDossierProgressionElement.h"
#include "data/tables/TableBri_RelationPersonnelRessource.h"
#include "data/tables/TableBri_RelationRessourceEleve.h"
#include "data/tables/TableBri_TravailAFaire.h"
#include "data/tables/TableBri_VisaCahierDeTexte.h"
#include "core/object/DateFinOuverte.h"
#include <QDate>
#include <QScopeGuard>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace kol::demo {

namespace {

TEST(EcoleDemo, NomsDesEcoles)
{
  struct Cas {
    const char16_t* Nom;
    bool Connu;
    TypeEcoleDemo Ecole;
  };
  const Cas cas[] = {{u"minimale", true, TypeEcoleDemo::Minimale},
                     {u"lycée", true, TypeEcoleDemo::Lycee},
                     {u"cité", true, TypeEcoleDemo::Cite},
                     {u"lycee", false, {}},
                     {u"", false, {}},
                     {u"LYCÉE", false, {}}};
  for (const Cas& c : cas) {
    TypeEcoleDemo e = TypeEcoleDemo::Cite;
    const bool connu = EcoleDemoDepuisNom(QString::fromUtf16(c.Nom), e);
    EXPECT_EQ(connu, c.Connu) << QString::fromUtf16(c.Nom).toStdString();
    if (connu) {
      EXPECT_EQ(e, c.Ecole);
    }
  }
  EXPECT_EQ(EffectifsDemo(TypeEcoleDemo::Lycee).Eleves, 2400);
  EXPECT_EQ(EffectifsDemo(TypeEcoleDemo::Lycee).Classes, 76);
}

TEST(EcoleDemo, AleaReproductibleEtBorne)
{
  TAleaDemo a(42), b(42), c(43);
  bool different = false;
  for (int i = 0; i < 1000; ++i) {
    const uint32_t x = a.Entier(7);
    EXPECT_EQ(x, b.Entier(7));
    EXPECT_LT(x, 7u);
    different |= x != c.Entier(7);
    const int32_t y = a.Entre(-3, 3);
    b.Entre(-3, 3);
    c.Entre(-3, 3);
    EXPECT_GE(y, -3);
    EXPECT_LE(y, 3);
  }
  EXPECT_TRUE(different);
  EXPECT_EQ(a.Entier(0), 0u);
  EXPECT_EQ(a.Entre(5, 5), 5);
}

TEST(EcoleDemo, NomsAvecAccentsEtHomonymes)
{
  TAleaDemo alea(7);
  std::set<QString> vus;
  bool homonyme = false, accent = false;
  for (int i = 0; i < 400; ++i) {
    const QString nom = NomDeFamille(alea) + u' ' + Prenom(alea, uint8_t(1 + i % 2));
    homonyme |= !vus.insert(nom).second;
    for (QChar ch : nom) accent |= ch.unicode() > 0x7F;
  }
  EXPECT_TRUE(homonyme);
  EXPECT_TRUE(accent);
}

TEST(EcoleDemo, UneGraineUneEcole)
{
  const QByteArray a = EmpreinteBase(*CreerEcoleDemo(TypeEcoleDemo::Minimale, 2026));
  const QByteArray b = EmpreinteBase(*CreerEcoleDemo(TypeEcoleDemo::Minimale, 2026));
  const QByteArray c = EmpreinteBase(*CreerEcoleDemo(TypeEcoleDemo::Minimale, 2027));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  // the clock is the system's again
  EXPECT_NE(MaintenantQ().date(), QDate(2025, 10, 6));
}

// One field of one record, or one article gone, is another base.
TEST(EcoleDemo, EmpreinteChampParChamp)
{
  const auto base = CreerEcoleDemo(TypeEcoleDemo::Minimale, 3);
  const QByteArray avant = EmpreinteBase(*base);
  TXiEleve& eleves = *base->XiEleve;
  const uint32_t n = eleves.ListeNumeros().back();
  TypeEleve e = *eleves.EnregistrementType(n);
  e.Prenom2 = e.Prenom2 + u'e';
  eleves.ModifierArticle(n, e);
  const QByteArray modifiee = EmpreinteBase(*base);
  EXPECT_NE(modifiee, avant);
  TXiRelationCahierDeTexteElement& elements = *base->XiRelationCahierDeTexteElement;
  elements.SupprimerArticle(elements.ListeNumeros().back());
  EXPECT_NE(EmpreinteBase(*base), modifiee);
}

// Live articles of a table beyond those a new base holds, those of another kind (Autres) left out.
struct TComptesDemo {
  const char* Table;
  TXiClientServeur_* (*De)(TBaseXiKol&);
  int32_t TypeEffectifsDemo::*Attendu;
  int64_t (*Autres)(TBaseXiKol&) = nullptr;
};
const TComptesDemo cComptes[] = {
    {"classes", [](TBaseXiKol& b) -> TXiClientServeur_* { return b.XiClasse; }, &TypeEffectifsDemo::Classes},
    {"eleves", [](TBaseXiKol& b) -> TXiClientServeur_* { return b.XiEleve; }, &TypeEffectifsDemo::Eleves},
    {"professeurs", [](TBaseXiKol& b) -> TXiClientServeur_* { return b.XiProfesseur; },
     &TypeEffectifsDemo::Professeurs},
    {"matieres", [](TBaseXiKol& b) -> TXiClientServeur_* { return b.XiMatiere; }, &TypeEffectifsDemo::Matieres},
    {"cours", [](TBaseXiKol& b) -> TXiClientServeur_* { return b.XiCours; }, &TypeEffectifsDemo::CoursHebdomadaires,
     // the councils' courses
     [](TBaseXiKol& b) { return int64_t(b.XiConseilDeClasse->NombreArticles()); }},
    {"relations d'élèves", [](TBaseXiKol& b) -> TXiClientServeur_* { return b.XiRelationRessourceEleve; },
     &TypeEffectifsDemo::RelationsEleves},
    {"personnels", [](TBaseXiKol& b) -> TXiClientServeur_* { return b.XiPersonnel; }, &TypeEffectifsDemo::Personnels},
    {"cahier de textes", [](TBaseXiKol& b) -> TXiClientServeur_* { return b.XiCahierDeTexte; },
     &TypeEffectifsDemo::EntreesCahier},
};

class LyceeDemo : public ::testing::Test {
protected:
  static void SetUpTestSuite() { FBase = &LyceeDemoPartage(); }
  static void TearDownTestSuite() { FBase = nullptr; }
  static TBaseXiKol* FBase;
};
TBaseXiKol* LyceeDemo::FBase = nullptr;

void VerifierEcole(TypeEcoleDemo AEcole, TBaseXiKol& ABase)
{
  const auto vide = CreerBaseVideDemo(AEcole);
  for (const TComptesDemo& c : cComptes)
    EXPECT_EQ(int64_t(c.De(ABase)->NombreArticles()) - int64_t(c.De(*vide)->NombreArticles()) -
                  (c.Autres ? c.Autres(ABase) - c.Autres(*vide) : 0),
              EffectifsDemo(AEcole).*c.Attendu)
        << c.Table;
  const std::vector<QString> invalides = ReferencesInvalides(ABase);
  EXPECT_TRUE(invalides.empty()) << QStringList(invalides.begin(), invalides.end()).join(u", ").toStdString();
}

TEST(EcoleDemo, EffectifsEtReferences)
{
  for (TypeEcoleDemo e : {TypeEcoleDemo::Minimale, TypeEcoleDemo::Cite}) {
    SCOPED_TRACE(NomEcoleDemo(e).toStdString());
    VerifierEcole(e, *CreerEcoleDemo(e, 1));
  }
}

TEST_F(LyceeDemo, EffectifsEtReferences)
{
  VerifierEcole(TypeEcoleDemo::Lycee, *FBase);
}

// The staff as a school has them: a head, every member in a function of a kind other than teaching with the profile
// of that kind, and every class in the charge of one school-life officer.
TEST_F(LyceeDemo, Personnels)
{
  TXiPersonnel& personnels = *FBase->XiPersonnel;
  TXiFonctionPersonnel& fonctions = *FBase->XiFonctionPersonnel;
  TXiAutorisationPersonnel& profils = *FBase->XiAutorisationPersonnel;
  std::set<TypeGenreFonctionPersonnel> genres;
  for (uint32_t n : personnels.ListeNumeros()) {
    const TypePersonnel& p = *personnels.EnregistrementType(n);
    if (p.OrigineCreation != TypeOrigineCreationPersonnel::OCPe_Utilisateur) continue;
    SCOPED_TRACE(p.Nom.toStdString());
    ASSERT_NE(p.NumeroFonction, 0u);
    EXPECT_NE(p.NumeroFonction, fonctions.FonctionProfesseur());
    const TypeGenreFonctionPersonnel genre = fonctions.GenreDeFonction(p.NumeroFonction);
    genres.insert(genre);
    const QString profil = profils.LibelleDuProfil(p.NumeroAutorisation);
    if (genre == TypeGenreFonctionPersonnel::FP_Direction)
      EXPECT_EQ(profil, u"Direction");
    else if (genre == TypeGenreFonctionPersonnel::FP_VieScolaire || genre == TypeGenreFonctionPersonnel::FP_Encadrement)
      EXPECT_EQ(profil, u"Vie scolaire");
    else
      EXPECT_EQ(p.NumeroAutorisation, profils.ProfilInitial());
  }
  EXPECT_EQ(genres.size(), 5u);
  for (uint32_t c : FBase->XiClasse->ListeNumeros()) {
    if (FBase->XiClasse->EnregistrementType(c)->Nom.isEmpty()) continue;
    const std::vector<uint32_t> suivis =
        FBase->XiRelationPersonnelRessource->PersonnelsDeLaRessource(c, TypeGenreRessource::Classe);
    ASSERT_EQ(suivis.size(), 1u);
    EXPECT_EQ(fonctions.GenreDeFonction(personnels.EnregistrementType(suivis[0])->NumeroFonction),
              TypeGenreFonctionPersonnel::FP_VieScolaire);
  }
}

// Each entry is one session of its course, the year's sessions taken evenly; its content, its homework for the
// next week's session, its visas by the management, and the contents taken from a progression keep their link.
TEST_F(LyceeDemo, CahierDeTextes)
{
  const TParametresAnnee& annee = *FBase->ParametresAnnee;
  const uint32_t parJour = FBase->ParametresGrille->PlacesParJour();
  TXiCahierDeTexte& cahiers = *FBase->XiCahierDeTexte;
  TXiRelationCahierDeTexteElement& elements = *FBase->XiRelationCahierDeTexteElement;
  std::set<int32_t> semaines;
  std::set<uint32_t> categories;
  int32_t avecContenu = 0, avecTravail = 0, vises = 0, venantDeProgression = 0;
  for (uint32_t n : cahiers.ListeNumeros()) {
    const TypeCahierDeTexte& e = *cahiers.EnregistrementType(n);
    ASSERT_EQ(e.Domaine.NombreSemaines(), 1);
    const int32_t semaine = e.Domaine.PremiereSemaine();
    semaines.insert(semaine);
    const TypeCours& cours = *FBase->XiCours->EnregistrementType(e.NumeroCours);
    ASSERT_TRUE(cours.DomaineCours.Contient(semaine));
    const double seance =
        annee.DebutSemaineNumero(semaine).Valeur + FBase->XiCours->PlaceReelle(e.NumeroCours) / parJour;
    if (const uint32_t contenu = elements.PremierContenu(n)) {
      ++avecContenu;
      categories.insert(FBase->XiContenuDeCours->CategorieDuContenu(contenu));
      for (uint32_t r : elements.RelationsDuCahierDeTexteEtGenre(n, TypeGenreElementCDT::tGECDT_ContenuDeCours))
        if (const uint32_t rd = elements.RelationDossierDeLaRelation(r)) {
          ++venantDeProgression;
          const uint32_t modele = FBase->XiRelationDossierProgressionElement->ElementDeLaRelation(rd);
          EXPECT_EQ(FBase->XiContenuDeCours->EnregistrementType(contenu)->Titre,
                    FBase->XiContenuDeCours->EnregistrementType(modele)->Titre);
        }
    }
    std::vector<uint32_t> travaux;
    elements.ElementsDuCahierDeTexte(n, TypeGenreElementCDT::tGECDT_TravailAFaire, travaux);
    for (uint32_t t : travaux) {
      ++avecTravail;
      EXPECT_EQ(FBase->XiTravailAFaire->DateDuTravail(t).Valeur, seance + 7);
    }
    std::vector<uint32_t> visas;
    FBase->XiVisaCahierDeTexte->VisasDuCahierDeTexte(n, visas);
    for (uint32_t v : visas) {
      ++vises;
      EXPECT_TRUE(FBase->XiFonctionPersonnel->EstFonctionDeDirection(
          FBase->XiPersonnel->EnregistrementType(FBase->XiVisaCahierDeTexte->PersonnelDuVisa(v))->NumeroFonction));
      EXPECT_GT(FBase->XiVisaCahierDeTexte->DateDuVisa(v).Valeur, seance);
    }
  }
  const int32_t entrees = int32_t(cahiers.NombreArticles());
  // from September to the end of June
  EXPECT_EQ(*semaines.begin(), annee.DomaineAnnee().PremiereSemaine());
  EXPECT_GE(*semaines.rbegin(), annee.DomaineAnnee().DerniereSemaine() - 2);
  EXPECT_GT(avecContenu, entrees * 8 / 10);
  EXPECT_GT(avecTravail, entrees / 4);
  EXPECT_GT(vises, 0);
  EXPECT_LT(vises, entrees / 10);
  EXPECT_GT(venantDeProgression, 0);
  EXPECT_EQ(categories.size(), 7u);
  for (uint8_t o = 1; o <= 6; ++o)
    EXPECT_NE(FBase->XiCategorieCahierDeTexte->ArticleDOrigine(TypeOrigineCreationCategorieCahierDeTexte(o)), 0u);
}

// The school's people as a real one has them: homonyms, accents, adults, departures, every regime, and classes
// with their levels and principal teachers.
TEST(EcoleDemo, ElevesEtClasses)
{
  const auto base = CreerEcoleDemo(TypeEcoleDemo::Minimale, 11);
  const TXiEleve& eleves = *base->XiEleve;
  std::set<QString> noms;
  std::set<uint32_t> regimes;
  bool homonyme = false, accent = false, sorti = false, redoublant = false;
  for (uint32_t n : eleves.ListeNumeros()) {
    const TypeEleve& e = *eleves.EnregistrementType(n);
    homonyme |= !noms.insert(e.Nom).second;
    for (QChar ch : e.Nom + e.Prenom) accent |= ch.unicode() > 0x7F;
    sorti |= e.DateSortieEtablissement.Valeur > e.DateEntreeEtablissement.Valeur;
    redoublant |= e.ScolariteActive.Redoublant;
    regimes.insert(e.ScolariteActive.NumeroRegimeEleve);
    EXPECT_NE(e.InfoNaissance.Date.Valeur, 0);
  }
  EXPECT_TRUE(homonyme);
  EXPECT_TRUE(accent);
  EXPECT_TRUE(sorti);
  // on the school's own day, a few are adults and a few have already left
  DefinirSourceHorloge([] { return QDateTime(QDate(2025, 10, 6), QTime(8, 0)); });
  const auto horloge = qScopeGuard([] { DefinirSourceHorloge({}); });
  int32_t majeurs = 0, presents = 0;
  for (uint32_t n : eleves.ListeNumeros()) {
    majeurs += eleves.EstMajeur(n);
    presents += eleves.EstPresent(n, Maintenant());
  }
  EXPECT_GT(majeurs, 0);
  EXPECT_LT(majeurs, int32_t(eleves.NombreArticles()) / 10);
  EXPECT_LT(presents, int32_t(eleves.NombreArticles()));
  EXPECT_TRUE(redoublant);
  EXPECT_EQ(regimes.size(), 3u);
  const TXiClasse& classes = *base->XiClasse;
  int32_t principales = 0;
  for (uint32_t n : classes.ListeNumeros()) {
    const TypeClasse& c = *classes.EnregistrementType(n);
    if (n == classes.ClasseVide() || c.Nom.isEmpty()) continue;
    ++principales;
    EXPECT_NE(c.NumeroNiveau, 0u) << c.Nom.toStdString();
    EXPECT_NE(c.NumeroProfPrincipal, 0u) << c.Nom.toStdString();
  }
  EXPECT_EQ(principales, EffectifsDemo(TypeEcoleDemo::Minimale).Classes);
}

// On the school's day every pupil still at school is in exactly its one class, and some have moved to a sister part
// during the year.
TEST(EcoleDemo, ElevesDansLeursClasses)
{
  const auto base = CreerEcoleDemo(TypeEcoleDemo::Minimale, 3);
  const TXiEleve& eleves = *base->XiEleve;
  TXiRelationRessourceEleve& relations = *base->XiRelationRessourceEleve;
  const TDateTime jour = TDateTime::DepuisQDate(QDate(2025, 10, 6));
  for (uint32_t n : eleves.ListeNumeros()) {
    const TypeEleve& e = *eleves.EnregistrementType(n);
    const bool present = e.DateEntreeEtablissement <= jour &&
                         (e.DateSortieEtablissement <= e.DateEntreeEtablissement || e.DateSortieEtablissement >= jour);
    EXPECT_EQ(relations.RessourcesDeLEleveALaDate(TypeGenreRessource::Classe, n, jour).size(), present ? 1u : 0u)
        << e.Nom.toStdString();
  }
  const TDateTime janvier = TDateTime::DepuisQDate(QDate(2026, 1, 1));
  int32_t changements = 0;
  for (uint32_t n : relations.RelationsDuGenreSurPeriode(TypeGenreRessource::PartieDivision, janvier, DateFinOuverte))
    changements += relations.EnregistrementType(n)->DateDebut >= janvier;
  EXPECT_GT(changements, 0);
}

// Every course on a real subject, inside the grid's week and on weeks of the year; alternate weeks and parents with
// their children occur.
TEST(EcoleDemo, CoursDansLaGrille)
{
  const auto base = CreerEcoleDemo(TypeEcoleDemo::Minimale, 5);
  TXiCours& cours = *base->XiCours;
  const uint32_t parSemaine = base->ParametresGrille->PlacesParSemaine();
  const TypeDomaine annee = base->ParametresAnnee->DomaineAnnee();
  ASSERT_FALSE(annee.EstVide());
  bool alterne = false, fils = false;
  for (uint32_t n : cours.ListeNumeros()) {
    const TypeCours& c = *cours.EnregistrementType(n);
    // a council's course is placed in its session, not in the week
    if (c.StatutCours == TypeStatutCours::ConseilDeClasse) continue;
    EXPECT_NE(c.NumeroMatiere, base->XiMatiere->MatiereVide());
    EXPECT_FALSE(c.DomaineCours.EstVide());
    EXPECT_EQ((c.DomaineCours + annee).Semaines(), annee.Semaines());
    EXPECT_LE(cours.PlaceReelle(n) + c.Duree, parSemaine);
    alterne |= c.Periode != TypeGenrePeriode::SemaineAB;
    if (c.Parente == TypeParenteCours::CoursFils) {
      fils = true;
      EXPECT_EQ(cours.EnregistrementType(c.NumeroCoursPere)->Parente, TypeParenteCours::CoursPere);
    }
  }
  EXPECT_TRUE(alterne);
  EXPECT_TRUE(fils);
}

// The year's absences and lateness: as many as the school's kind has, at the places of its courses in the year's
// weeks, most pupils with a few and a small share with many, most with a motive.
TEST_F(LyceeDemo, AbsencesEtRetards)
{
  const TXiAbsenceEleve& absences = *FBase->XiAbsenceEleve;
  const TXiRetard& retards = *FBase->XiRetard;
  EXPECT_EQ(int32_t(absences.NombreArticles()), AbsencesDemo(TypeEcoleDemo::Lycee).Absences);
  EXPECT_EQ(int32_t(retards.NombreArticles()), AbsencesDemo(TypeEcoleDemo::Lycee).Retards);
  const uint32_t parSemaine = 7 * FBase->ParametresGrille->PlacesParJour();
  const TypeDomaine& annee = FBase->ParametresAnnee->DomaineAnnee();
  std::set<uint32_t> placesCours;
  for (uint32_t n : FBase->XiCours->ListeNumeros())
    if (FBase->XiCours->EnregistrementType(n)->Parente != TypeParenteCours::CoursFils)
      placesCours.insert(FBase->XiCours->EnregistrementType(n)->Place);
  std::map<uint32_t, int32_t> parEleve;
  int32_t avecMotif = 0, ouvertes = 0;
  auto verifierPlace = [&](uint32_t APlace) {
    EXPECT_TRUE(annee.Contient(int32_t(APlace / parSemaine) + 1)) << APlace;
    EXPECT_TRUE(placesCours.count(APlace % parSemaine)) << APlace;
  };
  for (uint32_t n : absences.ListeNumeros()) {
    const TypeAbsenceEleve& a = *absences.EnregistrementType(n);
    verifierPlace(a.PlaceDebut);
    EXPECT_GE(a.PlaceFin, a.PlaceDebut);
    ouvertes += a.PlaceFin == cPlaceFinAbsenceOuverte;
    avecMotif += a.NumeroMotif != 0;
    ++parEleve[a.NumeroEleve];
  }
  for (uint32_t n : retards.ListeNumeros()) {
    verifierPlace(retards.EnregistrementType(n)->Place);
    ++parEleve[retards.EnregistrementType(n)->NumeroEleve];
  }
  EXPECT_GT(ouvertes, 0);
  EXPECT_LT(ouvertes, 1000);
  EXPECT_GT(avecMotif, 55000);
  std::vector<int32_t> nombres;
  for (const auto& [eleve, nombre] : parEleve) nombres.push_back(nombre);
  std::sort(nombres.begin(), nombres.end());
  const int32_t mediane = nombres[nombres.size() / 2];
  EXPECT_LT(mediane, 40);
  EXPECT_GT(nombres[nombres.size() * 95 / 100], 3 * mediane);
}

} // namespace

} // namespace kol::demo
