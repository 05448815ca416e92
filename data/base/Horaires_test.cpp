// Right precisions, resource modification marks and the availability of meeting participants in a school base: one
// record per key, and references chosen by a kind field, nested ones included.
#include "data/tables/TableBri_AutorisationProfesseur.h"
#include "data/tables/TableBri_Cours.h"
#include "data/tables/TableBri_Eleve.h"
#include "data/tables/TableBri_Professeur.h"
#include "data/tables/assessment/TableBri_PeriodeCalendrier.h"
#include "data/tables/TableBri_Calendrier.h"
#include "data/tables/assessment/TableBri_Salle.h"
#include "data/tables/publishing/TableBri_Publication.h"
#include "data/tables/schoollife/TableBri_Responsable.h"
#include "data/tables/timetable/TableBri_DisponibiliteRencontre.h"
#include "data/tables/timetable/TableBri_ModificationRessource.h"
#include "data/tables/timetable/TableBri_PrecisionDroit.h"
#include "data/tables/timetable/TableBri_Rencontre.h"
#include "data/tables/timetable/TableBri_SessionRencontre.h"
#include "data/testing/ElevesEssai.h"
#include "data/testing/EvaluationEssai.h"
#include "data/testing/TablesEssai.h"
#include "data/values/LongSet.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

using TNumerosHoraires = std::vector<uint32_t>;

// A school with two teachers, a room, a course, a guardian and a meeting session.
class THorairesEssai : public TEvaluationEssai {
public:
  const uint32_t ProfA = Professeur(QStringLiteral("ARNAUD"));
  const uint32_t ProfB = Professeur(QStringLiteral("BERGER"));
  const uint32_t Salle = [this] {
    TypeSalle s;
    Base->XiSalle->InitialiserEnregistrementType(s);
    s.Nom = QStringLiteral("B12");
    return Base->XiSalle->CreerArticle(s);
  }();
  const uint32_t Cours = [this] {
    TypeCours c;
    Base->XiCours->InitialiserEnregistrementType(c);
    c.NumeroMatiere = Matiere(QStringLiteral("MATHS"));
    c.Duree = 2;
    return Base->XiCours->CreerArticle(c);
  }();
  const uint32_t Responsable = [this] {
    TypeResponsable r;
    Base->XiResponsable->InitialiserEnregistrementType(r);
    r.Nom = QStringLiteral("LEROY");
    r.Prenoms = QStringLiteral("Anne");
    r.NumeroAuthentifiant = CreerLoginEleve(*Base, QStringLiteral("anne"));
    r.NumeroAuthentifiantENT = CreerLoginEleve(*Base, QStringLiteral("anne-ent"));
    return Base->XiResponsable->CreerArticle(r);
  }();
  const uint32_t Session = [this] {
    TypeSessionRencontre s;
    Base->XiSessionRencontre->InitialiserEnregistrementType(s);
    s.Libelle = QStringLiteral("Rencontres parents-professeurs");
    return Base->XiSessionRencontre->CreerArticle(s);
  }();
};

TEST(PrecisionsDroit, UneParDroitBeneficiaireEtObjetSurDesReferencesParGenre)
{
  using enum TypeGenrePrecisionDroit;
  using enum TypeGenrePrecisionDroitPour;
  using enum TypeGenrePrecisionDroitSur;
  THorairesEssai essai;
  TXiPrecisionDroit& precisions = *essai.Base->XiPrecisionDroit;
  auto precision = [&](TypeGenrePrecisionDroit ADroit, TypeGenrePrecisionDroitPour APour, uint32_t ANumeroPour,
                       TypeGenrePrecisionDroitSur ASur, uint32_t ANumeroSur) {
    TypePrecisionDroit p;
    precisions.InitialiserEnregistrementType(p);
    p.Genre = ADroit;
    p.Pour = {APour, ANumeroPour};
    p.Sur = {ASur, ANumeroSur};
    return precisions.CreerArticle(p);
  };
  const uint32_t profil = essai.Base->XiAutorisationProfesseur->ListeNumeros().front();

  const uint32_t salleA = precision(GPD_ReservationSalleHebdo, GPDP_Professeur, essai.ProfA, GPDS_Salle, essai.Salle);
  const uint32_t coursA = precision(GPD_SuppressionCours, GPDP_Professeur, essai.ProfA, GPDS_Cours, essai.Cours);
  const uint32_t salleProfil =
      precision(GPD_ReservationSalleHebdo, GPDP_ProfilProfesseur, profil, GPDS_Salle, essai.Salle);
  // the same beneficiary and object for the other right
  const uint32_t suppressionSalleA =
      precision(GPD_SuppressionCours, GPDP_Professeur, essai.ProfA, GPDS_Salle, essai.Salle);
  EXPECT_THROW(precision(GPD_ReservationSalleHebdo, GPDP_Professeur, essai.ProfA, GPDS_Salle, essai.Salle), Exception);

  EXPECT_EQ(precisions.PrecisionsPour(essai.ProfA, GPDP_Professeur),
            (TNumerosHoraires{salleA, coursA, suppressionSalleA}));
  EXPECT_EQ(precisions.PrecisionsSur(essai.Salle, GPDS_Salle),
            (TNumerosHoraires{salleProfil, salleA, suppressionSalleA}));
  EXPECT_EQ(precisions.PrecisionsSur(essai.Salle, GPDS_Cours), TNumerosHoraires{});
  EXPECT_EQ(precisions.PrecisionsPour(essai.ProfB, GPDP_Professeur), TNumerosHoraires{});

  // each nested number is checked in the table its own kind names
  const struct {
    const char* Cas;
    TypeGenrePrecisionDroitPour Pour;
    uint32_t NumeroPour;
    TypeGenrePrecisionDroitSur Sur;
    uint32_t NumeroSur;
  } refusees[] = {
      {"a teacher that does not exist", GPDP_Professeur, essai.ProfB + 1000, GPDS_Salle, essai.Salle},
      {"no object", GPDP_Professeur, essai.ProfB, GPDS_Salle, 0},
      {"no beneficiary", GPDP_Utilisateur, 0, GPDS_Cours, essai.Cours},
      {"a teacher number read as a user", GPDP_Utilisateur, essai.ProfB, GPDS_Cours, essai.Cours},
  };
  for (const auto& k : refusees) {
    SCOPED_TRACE(k.Cas);
    EXPECT_THROW(precision(GPD_SuppressionCours, k.Pour, k.NumeroPour, k.Sur, k.NumeroSur),
                 EExceptionReferencementInvalide);
  }
  // a teacher named by a precision stays while it does
  EXPECT_THROW(essai.Base->XiProfesseur->SupprimerArticle(essai.ProfA), Exception);
}

// One publication of each kind per resource and calendar; a resource's list is that of its kind only.
TEST(PublicationsEmploiDuTemps, UneParGenreRessourceEtCalendrier)
{
  using enum TypeGenreRessourceEx;
  using enum TypeGenrePublication;
  THorairesEssai essai;
  TXiPublication& publications = *essai.Base->XiPublication;
  const uint32_t calendrier =
      essai.Base->XiCalendrier->CreerArticle(CalendrierEssai("Année", TypeModeleCalendrier::Trimestriel, 1));
  auto publier = [&](TypeGenrePublication AGenre, TypeGenreRessourceEx AGenreRessource, uint32_t ARessource,
                     uint32_t ACalendrier) {
    TypePublication p;
    publications.InitialiserEnregistrementType(p);
    p.GenrePublication = AGenre;
    p.GenreRessourceEx = AGenreRessource;
    p.NumeroRessource = ARessource;
    p.NumeroCalendrier = ACalendrier;
    p.DatesPublication[51] = TDateTime(45400.25);
    return publications.CreerArticle(p);
  };
  // a room with the number of a teacher
  uint32_t salle = essai.Salle;
  for (int i = 0; i < 64 && salle < essai.ProfA; ++i) {
    TypeSalle s;
    essai.Base->XiSalle->InitialiserEnregistrementType(s);
    s.Nom = QStringLiteral("S%1").arg(i);
    salle = essai.Base->XiSalle->CreerArticle(s);
  }
  ASSERT_EQ(salle, essai.ProfA) << "the rooms are numbered past the teacher";

  const uint32_t html = publier(gpZrtHTML, ProfesseurEx, essai.ProfA, calendrier);
  const uint32_t imprime = publier(gpZrtImpression, ProfesseurEx, essai.ProfA, calendrier);
  EXPECT_THROW(publier(gpZrtHTML, ProfesseurEx, essai.ProfA, calendrier), Exception);
  const uint32_t sansCalendrier = publier(gpZrtHTML, ProfesseurEx, essai.ProfA, 0);
  const uint32_t deLaSalle = publier(gpZrtHTML, SalleEx, salle, calendrier);
  EXPECT_THROW(publier(gpZrtActualiseHTML, SalleEx, 0, calendrier), EExceptionReferencementInvalide);
  EXPECT_THROW(publier(gpZrtActualiseHTML, ClasseEx, essai.ProfB + 1000, calendrier), EExceptionReferencementInvalide);

  const TNumerosHoraires duProfesseur = publications.PublicationsDeLaRessource(essai.ProfA, ProfesseurEx);
  EXPECT_EQ(TNumerosHoraires(duProfesseur.begin(), duProfesseur.end()).size(), 3u);
  for (uint32_t n : {html, imprime, sansCalendrier})
    EXPECT_NE(std::find(duProfesseur.begin(), duProfesseur.end(), n), duProfesseur.end()) << n;
  EXPECT_EQ(publications.PublicationsDeLaRessource(salle, SalleEx), TNumerosHoraires{deLaSalle});
  EXPECT_TRUE(publications.PublicationsDeLaRessource(essai.ProfB, ProfesseurEx).empty());
  TNumerosHoraires duCalendrier = publications.PublicationsDuCalendrier(calendrier);
  std::sort(duCalendrier.begin(), duCalendrier.end());
  EXPECT_EQ(duCalendrier, (TNumerosHoraires{html, imprime, deLaSalle}));
  EXPECT_EQ(publications.EnregistrementType(html)->DatesPublication[51].Valeur, 45400.25);
}

TEST(ModificationsRessource, UneMarqueParRessourceEtGenre)
{
  using enum TypeGenreRessourceEx;
  using enum TypeGenreModificationRessource;
  THorairesEssai essai;
  TXiModificationRessource& marques = *essai.Base->XiModificationRessource;
  auto marque = [&](TypeGenreRessourceEx AGenre, uint32_t ARessource, TypeGenreModificationRessource AModification) {
    TypeModificationRessource m;
    marques.InitialiserEnregistrementType(m);
    m.GenreRessourceEx = AGenre;
    m.NumeroRessource = ARessource;
    m.GenreModification = AModification;
    m.DatesModification[3] = TDateTime(45300.5);
    return marques.CreerArticle(m);
  };
  const uint32_t actualise = marque(SalleEx, essai.Salle, gmrZrtActualise);
  const uint32_t change = marque(SalleEx, essai.Salle, gmrZrt);
  const uint32_t prof = marque(ProfesseurEx, essai.ProfA, gmrZrt);
  EXPECT_THROW(marque(SalleEx, essai.Salle, gmrZrt), Exception);
  EXPECT_THROW(marque(ProfesseurEx, essai.ProfB + 1000, gmrZrt), EExceptionReferencementInvalide);
  EXPECT_THROW(marque(ResponsableEx, essai.ProfB + 1000, gmrZrt), EExceptionReferencementInvalide);

  EXPECT_EQ(marques.NumeroParRessourceEtGenre(SalleEx, essai.Salle, gmrZrt), change);
  EXPECT_EQ(marques.NumeroParRessourceEtGenre(SalleEx, essai.Salle, gmrZrtActualise), actualise);
  EXPECT_EQ(marques.NumeroParRessourceEtGenre(ProfesseurEx, essai.ProfB, gmrZrt), 0u);
  EXPECT_EQ(marques.ModificationsDeLaRessource(essai.Salle, SalleEx), (TNumerosHoraires{change, actualise}));
  EXPECT_EQ(marques.ModificationsDeLaRessource(essai.ProfA, ProfesseurEx), TNumerosHoraires{prof});
  EXPECT_EQ(marques.EnregistrementType(change)->DatesModification[3].Valeur, 45300.5);

  EXPECT_EQ(essai.Base->TableDeGenreRessourceEx(ResponsableEx), essai.Base->XiResponsable);
  EXPECT_EQ(essai.Base->TableDeGenreRessourceEx(InvalideEx), nullptr);
}

TEST(ModificationsRessource, GenresDesRessourcesDeCoursEtDeToutesRessources)
{
  using enum TypeGenreRessource;
  using enum TypeGenreRessourceEx;
  const struct {
    TypeGenreRessource Genre;
    TypeGenreRessourceEx GenreEx;
  } allerRetour[] = {
      {Professeur, ProfesseurEx}, {Groupe, GroupeEx}, {Classe, ClasseEx}, {PartieDivision, PartieEx}, {Salle, SalleEx}};
  for (const auto& k : allerRetour) {
    SCOPED_TRACE(int(k.Genre));
    EXPECT_EQ(GenreRessourceVersGenreRessourceEx(k.Genre), k.GenreEx);
    EXPECT_EQ(GenreRessourceExVersGenreRessource(k.GenreEx), k.Genre);
    // the highest bit of the byte is not part of the kind
    EXPECT_EQ(GenreRessourceVersGenreRessourceEx(TypeGenreRessource(uint8_t(k.Genre) | 0x80)), k.GenreEx);
    EXPECT_EQ(GenreRessourceExVersGenreRessource(TypeGenreRessourceEx(uint8_t(k.GenreEx) | 0x80)), k.Genre);
  }
  for (TypeGenreRessourceEx sansCorrespondant : {EleveEx, ResponsableEx, PersonnelEx, InvalideEx})
    EXPECT_EQ(GenreRessourceExVersGenreRessource(sansCorrespondant), Professeur);
  EXPECT_EQ(GenreRessourceVersGenreRessourceEx(TypeGenreRessource(5)), InvalideEx);
}

TEST(DisponibilitesRencontre, UneParElementEtSessionDeToutGenre)
{
  using enum TypeGenreRencontre;
  THorairesEssai essai;
  TXiDisponibiliteRencontre& dispos = *essai.Base->XiDisponibiliteRencontre;
  auto dispo = [&](uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement,
                   std::initializer_list<uint16_t> AMinutes = {}) {
    TypeDisponibiliteRencontre d;
    dispos.InitialiserEnregistrementType(d);
    d.NumeroSessionRencontre = ASession;
    d.GenreElement = AGenre;
    d.NumeroElement = AElement;
    for (uint16_t m : AMinutes) TMethodesBitSet::IncludeBit(m, d.Indisponibilites);
    return dispos.CreerArticle(d);
  };
  TypeSessionRencontre s;
  essai.Base->XiSessionRencontre->InitialiserEnregistrementType(s);
  s.Libelle = QStringLiteral("Second trimestre");
  const uint32_t autreSession = essai.Base->XiSessionRencontre->CreerArticle(s);
  // a guardian and a teacher of the same article number; the second session another number
  ASSERT_TRUE(essai.Base->XiProfesseur->EnregistrementDe(essai.Responsable));
  ASSERT_NE(autreSession, essai.Responsable);

  const uint32_t resp = dispo(essai.Session, GR_Responsable, essai.Responsable, {1020, 1439});
  const uint32_t prof = dispo(essai.Session, GR_Professeur, essai.Responsable, {0});
  const uint32_t profAutre = dispo(autreSession, GR_Professeur, essai.Responsable);
  const uint32_t session = dispo(autreSession, GR_Session, autreSession);
  const uint32_t aucun = dispo(essai.Session, GR_Aucun, 123456);
  EXPECT_THROW(dispo(essai.Session, GR_Professeur, essai.Responsable), Exception);
  EXPECT_THROW(dispo(essai.Session, GR_Professeur, essai.ProfB + 1000), EExceptionReferencementInvalide);
  EXPECT_THROW(dispo(essai.Session, GR_Rencontre, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(dispo(0, GR_Aucun, 1), EExceptionReferencementInvalide);

  EXPECT_EQ(dispos.NumeroDisponibilite(essai.Session, GR_Responsable, essai.Responsable), resp);
  EXPECT_EQ(dispos.NumeroDisponibilite(autreSession, GR_Responsable, essai.Responsable), 0u);
  EXPECT_EQ(dispos.DisponibilitesDeLaSession(essai.Session), (TNumerosHoraires{aucun, prof, resp}));
  EXPECT_EQ(dispos.DisponibilitesDeLaSession(autreSession), (TNumerosHoraires{session, profAutre}));
  EXPECT_EQ(dispos.DisponibilitesDeLElement(essai.Responsable, GR_Professeur), (TNumerosHoraires{prof, profAutre}));
  EXPECT_EQ(dispos.DisponibilitesDuNumeroElement(essai.Responsable), (TNumerosHoraires{resp, prof, profAutre}));

  const TypeIndisponibiliteRencontre& bits = dispos.EnregistrementType(resp)->Indisponibilites;
  EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(1020, bits));
  EXPECT_TRUE(TMethodesBitSet::BitIsIncluded(1439, bits));
  EXPECT_FALSE(TMethodesBitSet::BitIsIncluded(1021, bits));

  EXPECT_EQ(essai.Base->TableDeGenreRencontre(GR_Responsable), essai.Base->XiResponsable);
  EXPECT_EQ(essai.Base->TableDeGenreRencontre(GR_Aucun), nullptr);
}

TEST(DisponibilitesRencontre, UneSessionEstDUnePeriodeDuCalendrier)
{
  THorairesEssai essai;
  TXiSessionRencontre& sessions = *essai.Base->XiSessionRencontre;
  const uint32_t annee = essai.Base->XiPeriodeCalendrier->NumeroPeriodeAnneeComplete();
  ASSERT_NE(annee, 0u);
  EXPECT_EQ(sessions.EnregistrementType(essai.Session)->NumeroPeriodeCalendrier, annee);
  EXPECT_EQ(sessions.SessionsDeLaPeriode(annee), TNumerosHoraires{essai.Session});
  TypeSessionRencontre s;
  sessions.InitialiserEnregistrementType(s);
  s.Libelle = QStringLiteral("Sans période");
  s.NumeroPeriodeCalendrier = 0;
  EXPECT_THROW(sessions.CreerArticle(s), EExceptionReferencementInvalide);
}

} // namespace

} // namespace kol::data_test
