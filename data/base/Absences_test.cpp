// Pupil absences, lateness, canteen and boarding absences and their follow-ups in a new school's base: the unique
// keys, the look-ups per pupil and per period, and the references between them.
#include "core/testing/Essais.h"
#include "data/tables/TableBri_Personnel.h"
#include "data/tables/schoollife/TableBri_AbsenceEleve.h"
#include "data/tables/schoollife/TableBri_AbsenceInternat.h"
#include "data/tables/schoollife/TableBri_AbsenceRepas.h"
#include "data/tables/schoollife/TableBri_ControleDemiPension.h"
#include "data/tables/schoollife/TableBri_MotifAbsenceEleve.h"
#include "data/tables/schoollife/TableBri_MotifRetard.h"
#include "data/tables/schoollife/TableBri_Retard.h"
#include "data/tables/schoollife/TableBri_SuiviAbsenceRetard.h"
#include "data/testing/ElevesEssai.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

class AbsencesRetards : public ::testing::Test {
protected:
  AbsencesRetards()
      : absences(*ecole.Base->XiAbsenceEleve), motifs(*ecole.Base->XiMotifAbsenceEleve), retards(*ecole.Base->XiRetard),
        motifsRetard(*ecole.Base->XiMotifRetard), suivis(*ecole.Base->XiSuiviAbsenceRetard),
        internat(*ecole.Base->XiAbsenceInternat), repas(*ecole.Base->XiAbsenceRepas),
        controles(*ecole.Base->XiControleDemiPension)
  {
    ecole.Base->DeclarerValeursInterditesTables();
    alice = ecole.Creer("MARTIN", "Alice");
    bruno = ecole.Creer("PETIT", "Bruno");
  }
  uint32_t Absence(uint32_t AEleve, uint32_t ADebut, uint32_t AFin, uint32_t AMotif = 0)
  {
    TypeAbsenceEleve a;
    absences.InitialiserEnregistrementType(a);
    a.NumeroEleve = AEleve;
    a.PlaceDebut = ADebut;
    a.PlaceFin = AFin;
    a.NumeroMotif = AMotif;
    return absences.CreerArticle(a);
  }
  uint32_t Retard(uint32_t AEleve, uint32_t APlace, uint32_t AMotif = 0)
  {
    TypeRetard r;
    retards.InitialiserEnregistrementType(r);
    r.NumeroEleve = AEleve;
    r.Place = APlace;
    r.NumeroMotif = AMotif;
    return retards.CreerArticle(r);
  }
  TypeSuiviAbsenceRetard Suivi(TypeGenreAbsenceRetard AGenre, uint32_t AElement, uint32_t AMedia)
  {
    TypeSuiviAbsenceRetard s;
    suivis.InitialiserEnregistrementType(s);
    s.GenreAbsenceRetard = AGenre;
    s.NumeroElement = AElement;
    s.Envoi.NumeroMedia = AMedia;
    return s;
  }
  uint32_t MotifRetardDeLibelle(const char* ALibelle)
  {
    TypeMotifRetard clef;
    clef.Libelle = ALibelle;
    return motifsRetard.TriLibelle->Chercher(clef, 1);
  }
  static TDateTime Jour(int AJour, double AHeure = 0)
  {
    return TDateTime(TElevesEssai::Date(2026, 11, AJour).Valeur + AHeure);
  }

  TElevesEssai ecole;
  TXiAbsenceEleve& absences;
  TXiMotifAbsenceEleve& motifs;
  TXiRetard& retards;
  TXiMotifRetard& motifsRetard;
  TXiSuiviAbsenceRetard& suivis;
  TXiAbsenceInternat& internat;
  TXiAbsenceRepas& repas;
  TXiControleDemiPension& controles;
  uint32_t alice = 0, bruno = 0;
};

const std::string cCreationRefuseeAbsences = "EExceptionCreationImpossible";

std::string ClasseDeLException(const std::function<void()>& AAction)
{
  const std::string s = essai::ClasseEtMessage(AAction);
  return s.substr(0, s.find('|'));
}

TEST_F(AbsencesRetards, UneAbsenceParEleveEtPlaceDeDebut)
{
  const uint32_t a = Absence(alice, 10, 12);
  EXPECT_EQ(ClasseDeLException([&] { Absence(alice, 10, 14); }), cCreationRefuseeAbsences);
  const uint32_t b = Absence(bruno, 10, 12);
  EXPECT_NE(b, 0u);
  EXPECT_EQ(ClasseDeLException([&] { Absence(0, 20, 21); }), "EExceptionReferencementInvalide");
  TypeAbsenceEleve neuve;
  absences.InitialiserEnregistrementType(neuve);
  EXPECT_TRUE(neuve.HorsEtablissement);
  EXPECT_EQ(neuve.NumeroEleve, 0u);
  // a pupil's absences come in the order of their first place, whatever their numbers
  const uint32_t c = Absence(alice, 4, cPlaceFinAbsenceOuverte);
  EXPECT_EQ(absences.NumerosAbsencesDeLEleve(alice), (std::vector<uint32_t>{c, a}));
  EXPECT_TRUE(absences.EstAbsenceOuverte(c));
  EXPECT_FALSE(absences.EstAbsenceOuverte(a));
  EXPECT_FALSE(absences.EstAbsenceOuverte(99));
}

// Each row an absence of Alice (first place, last place) and whether it meets the places 10 to 12.
TEST_F(AbsencesRetards, AbsencesDeLElevePendantUnePeriode)
{
  struct Cas {
    uint32_t Debut, Fin;
    bool Retenue;
  };
  const Cas cas[] = {{5, 10, true},  {12, 20, true}, {8, cPlaceFinAbsenceOuverte, true}, {13, 15, false}, {2, 9, false},
                     {11, 11, true}, {0, 40, true}};
  std::vector<std::pair<uint32_t, uint32_t>> attendues; // (first place, number)
  for (const Cas& k : cas) {
    const uint32_t n = Absence(alice, k.Debut, k.Fin);
    if (k.Retenue) attendues.emplace_back(k.Debut, n);
  }
  Absence(bruno, 10, 12);
  std::sort(attendues.begin(), attendues.end());
  std::vector<uint32_t> numeros;
  for (const auto& [debut, n] : attendues) numeros.push_back(n);
  EXPECT_EQ(absences.NumerosAbsencesDeLElevePendant(alice, 10, 12), numeros);
  EXPECT_TRUE(absences.NumerosAbsencesDeLElevePendant(ecole.Creer("SANS", "Absence"), 0, 100).empty());
}

TEST_F(AbsencesRetards, MotifsDAbsence)
{
  using enum TypeOrigineCreationMotifAbsenceEleve;
  struct Cas {
    const char* Libelle;
    TypeOrigineCreationMotifAbsenceEleve Origine;
  };
  for (const Cas& k : {Cas{"Infirmerie", OCMAE_Expl_Infirmerie},
                       Cas{"CONVOCATION ADMINISTRATIV", OCMAE_Expl_ConvocationAdministrative},
                       Cas{"CONVOCATION ADMINISTRATIVE", OCMAE_Utilisateur},
                       Cas{"stage en entreprise", OCMAE_Expl_StageEntreprise}, Cas{"", OCMAE_Utilisateur}}) {
    SCOPED_TRACE(k.Libelle);
    EXPECT_EQ(TXiMotifAbsenceEleve::OrigineCreationDuLibelle(k.Libelle), k.Origine);
  }
  // each example origin once; user motives without limit
  const uint32_t divers = motifs.ArticleDOrigine(OCMAE_Expl_Divers);
  ASSERT_NE(divers, 0u);
  TypeMotifAbsenceEleve m;
  motifs.InitialiserEnregistrementType(m);
  m.Libelle = "Autre divers";
  m.OrigineCreation = OCMAE_Expl_Divers;
  EXPECT_EQ(ClasseDeLException([&] { motifs.CreerArticle(m); }), cCreationRefuseeAbsences);
  for (const char* libelle : {"Perso 1", "Perso 2"}) {
    m.OrigineCreation = OCMAE_Utilisateur;
    m.Libelle = libelle;
    EXPECT_NE(motifs.CreerArticle(m), 0u);
  }
  // a motive in use cannot go
  Absence(alice, 3, 4, divers);
  EXPECT_EQ(ClasseDeLException([&] { motifs.SupprimerArticle(divers); }), "EExceptionReferencementArticleSurSuppression");
}

TEST_F(AbsencesRetards, AbsencesRecevables)
{
  using enum TypeOrigineCreationMotifAbsenceEleve;
  const uint32_t maladie = motifs.ArticleDOrigine(OCMAE_Expl_MaladieAvecCertificat);
  TypeMotifAbsenceEleve m;
  motifs.LireArticle(maladie, m);
  m.Recevable = true;
  motifs.ModifierArticle(maladie, m);
  const uint32_t parMotif = Absence(alice, 1, 2, maladie);
  const uint32_t parMotifReglee = Absence(bruno, 1, 2, maladie);
  const uint32_t sansMotif = Absence(alice, 5, 6);
  const uint32_t recevableElleMeme = Absence(alice, 7, 8, motifs.ArticleDOrigine(OCMAE_Expl_Divers));
  Absence(bruno, 9, 9);
  for (const auto& [n, reglee, recevable] :
       {std::tuple{parMotifReglee, true, false}, std::tuple{recevableElleMeme, false, true}}) {
    TypeAbsenceEleve a;
    absences.LireArticle(n, a);
    a.Reglee = reglee;
    a.MotifRecevable = recevable;
    absences.ModifierArticle(n, a);
  }
  (void)sansMotif;
  EXPECT_EQ(absences.NumerosAbsencesRecevables(false),
            (std::vector<uint32_t>{parMotif, parMotifReglee, recevableElleMeme}));
  EXPECT_EQ(absences.NumerosAbsencesRecevables(true), (std::vector<uint32_t>{parMotif, recevableElleMeme}));
}

TEST_F(AbsencesRetards, UnRetardParEleveEtPlace)
{
  const uint32_t a = Retard(alice, 30);
  EXPECT_EQ(ClasseDeLException([&] { Retard(alice, 30); }), cCreationRefuseeAbsences);
  const uint32_t b = Retard(bruno, 30);
  EXPECT_EQ(ClasseDeLException([&] { Retard(0, 31); }), "EExceptionReferencementInvalide");
  const uint32_t c = Retard(alice, 2);
  EXPECT_EQ(retards.RetardsDeLEleve(alice), (std::vector<uint32_t>{c, a}));
  EXPECT_EQ(retards.RetardsDeLEleve(bruno), (std::vector<uint32_t>{b}));
}

// Each row: the lateness's motive, whether it exempts, and the answer.
TEST_F(AbsencesRetards, RetardDispenseParSonMotif)
{
  using enum TypeOrigineCreationMotifRetard;
  const uint32_t reveil = MotifRetardDeLibelle("PROBLEME DE REVEIL");
  const uint32_t fse = MotifRetardDeLibelle("REUNION FSE");
  ASSERT_NE(reveil, 0u);
  ASSERT_NE(fse, 0u);
  TypeMotifRetard m;
  motifsRetard.LireArticle(fse, m);
  m.Dispense = true;
  motifsRetard.ModifierArticle(fse, m);
  const uint32_t sansMotif = Retard(alice, 1);
  const uint32_t dispense = Retard(alice, 2, fse);
  const uint32_t compte = Retard(alice, 3, reveil);
  EXPECT_FALSE(retards.MotifEstDispense(sansMotif));
  EXPECT_TRUE(retards.MotifEstDispense(dispense));
  EXPECT_FALSE(retards.MotifEstDispense(compte));
  EXPECT_FALSE(retards.MotifEstDispense(99));
  EXPECT_EQ(retards.RetardsDuMotif(fse), (std::vector<uint32_t>{dispense}));
  // an example motive may change and go like any other
  const uint32_t cop = MotifRetardDeLibelle("RDV COP");
  ASSERT_NE(cop, 0u);
  motifsRetard.LireArticle(cop, m);
  m.Libelle = "RDV PSY-EN";
  EXPECT_NO_THROW(motifsRetard.ModifierArticle(cop, m));
  EXPECT_NO_THROW(motifsRetard.SupprimerArticle(cop));
  for (const auto& [libelle, origine] :
       {std::pair{"SANS EXCUSES", OCMR_Expl_SansExcuses}, std::pair{"raisons familiales", OCMR_Expl_RaisonFamilliale},
        std::pair{"", OCMR_Utilisateur}, std::pair{"REUNION DELEGUES", OCMR_Utilisateur}})
    EXPECT_EQ(TXiMotifRetard::OrigineParLibelle(libelle), origine) << libelle;
}

TEST_F(AbsencesRetards, SuivisParLaCleDeTreizeChamps)
{
  using enum TypeGenreAbsenceRetard;
  const uint32_t absence = Absence(alice, 10, 12);
  const uint32_t retard = Retard(alice, 10);
  TypeSuiviAbsenceRetard s = Suivi(GAR_Absence, absence, 3);
  s.Commentaire = "Appel";
  const uint32_t premier = suivis.CreerArticle(s);
  // the same thirteen fields: refused, even with other display flags
  s.Ident = 0;
  s.Deploye = true;
  s.PublicationWeb = true;
  EXPECT_EQ(ClasseDeLException([&] { suivis.CreerArticle(s); }), cCreationRefuseeAbsences);
  // one field of the key differs: accepted
  s.Reponse.Interlocuteur = "La mère";
  const uint32_t second = suivis.CreerArticle(s);
  EXPECT_FALSE(suivis.PossedeSuiviInitial(absence, GAR_Absence));
  // the initial follow-up has no sending medium; it comes first
  const uint32_t initial = suivis.CreerArticle(Suivi(GAR_Absence, absence, 0));
  EXPECT_TRUE(suivis.PossedeSuiviInitial(absence, GAR_Absence));
  EXPECT_EQ(suivis.SuivisDeLElement(absence, GAR_Absence), (std::vector<uint32_t>{initial, premier, second}));
  // the same number under another kind is another record
  EXPECT_FALSE(suivis.PossedeSuiviInitial(absence, GAR_Retard));
  EXPECT_TRUE(suivis.SuivisDeLElement(retard, GAR_Retard).empty());
  const uint32_t duRetard = suivis.CreerArticle(Suivi(GAR_Retard, retard, 3));
  EXPECT_FALSE(suivis.PossedeSuiviInitial(retard, GAR_Retard));
  EXPECT_EQ(suivis.SuivisDuMediaEnvoi(3), (std::vector<uint32_t>{premier, second, duRetard}));
  // the followed record is in the table of its kind
  EXPECT_EQ(ClasseDeLException([&] { suivis.CreerArticle(Suivi(GAR_Retard, retard + 5, 0)); }), "EExceptionReferencementInvalide");
  EXPECT_EQ(ClasseDeLException([&] { suivis.CreerArticle(Suivi(GAR_AbsenceInternat, 0, 0)); }), "EExceptionReferencementInvalide");
  EXPECT_EQ(ClasseDeLException([&] { retards.SupprimerArticle(retard); }), "EExceptionReferencementArticleSurSuppression");
  // the staff who sent it
  TypeSuiviAbsenceRetard parPersonnel = Suivi(GAR_Retard, retard, 0);
  parPersonnel.Envoi.NumeroPersonnel = 77;
  EXPECT_EQ(ClasseDeLException([&] { suivis.CreerArticle(parPersonnel); }), "EExceptionReferencementInvalide");
}

TEST_F(AbsencesRetards, AbsencesALInternatPendantUnePeriode)
{
  auto creer = [&](uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    TypeAbsenceInternat a;
    internat.InitialiserEnregistrementType(a);
    a.NumeroEleve = AEleve;
    a.DateDebut = ADebut;
    a.DateFin = AFin;
    return internat.CreerArticle(a);
  };
  const uint32_t finAuDebut = creer(alice, Jour(2), Jour(5));
  const uint32_t debutALaFin = creer(alice, Jour(9), Jour(12));
  creer(alice, Jour(9, 0.01), Jour(10));
  const uint32_t dedans = creer(alice, Jour(6), Jour(7));
  creer(alice, Jour(1), Jour(4, 0.99));
  EXPECT_EQ(ClasseDeLException([&] { creer(alice, Jour(6), Jour(8)); }), cCreationRefuseeAbsences);
  creer(bruno, Jour(6), Jour(8));
  std::vector<uint32_t> r;
  internat.AbsencesDeLElevePendant(alice, r, Jour(5), Jour(9));
  EXPECT_EQ(r, (std::vector<uint32_t>{finAuDebut, dedans, debutALaFin}));
  EXPECT_EQ(internat.AbsencesDeLEleve(bruno).size(), 1u);
}

TEST_F(AbsencesRetards, AbsencesAuRepasEtControles)
{
  using enum TypeGenreRepasEleve;
  using enum TypeEtatAbsenceRepas;
  auto creer = [&](uint32_t AEleve, TDateTime AJour, TypeSetEtatAbsenceRepas AMidi, TypeSetEtatAbsenceRepas ASoir) {
    TypeAbsenceRepas a;
    repas.InitialiserEnregistrementType(a);
    a.NumeroEleve = AEleve;
    a.DateRepas = AJour;
    a.GenreAbsenceRepas[RepasMidi] = AMidi;
    a.GenreAbsenceRepas[RepasSoir] = ASoir;
    return repas.CreerArticle(a);
  };
  creer(alice, Jour(3), {EAR_Prevue}, {});
  const uint32_t soir = creer(alice, Jour(4), {}, {EAR_Prevue, EAR_Validee});
  const uint32_t effective = creer(alice, Jour(5), {EAR_Effective}, {EAR_Effective});
  const uint32_t midi = creer(alice, Jour(6), {EAR_Prevue}, {});
  EXPECT_EQ(ClasseDeLException([&] { creer(alice, Jour(4), {}, {}); }), cCreationRefuseeAbsences);
  creer(bruno, Jour(4), {EAR_Prevue}, {});
  EXPECT_EQ(repas.AbsencesPrevuesDepuis(alice, Jour(4)), (std::vector<uint32_t>{soir, midi}));
  EXPECT_EQ(repas.AbsencesPrevuesDepuisPourRepas(alice, RepasSoir, Jour(4)), (std::vector<uint32_t>{soir}));
  EXPECT_EQ(repas.AbsencesPrevuesDepuisPourRepas(alice, RepasMidi, Jour(4)), (std::vector<uint32_t>{midi}));
  EXPECT_TRUE(repas.AbsencesPrevuesDepuisPourRepas(alice, TypeGenreRepasEleve(2), Jour(1)).empty());
  EXPECT_TRUE(repas.EstPrevue(alice, RepasSoir, Jour(4)));
  EXPECT_FALSE(repas.EstPrevue(alice, RepasMidi, Jour(4)));
  EXPECT_FALSE(repas.EstPrevue(alice, TypeGenreRepasEleve(7), Jour(4)));
  EXPECT_FALSE(repas.EstPrevue(alice, RepasMidi, Jour(4, 0.5)));
  EXPECT_TRUE(repas.EstValidee(soir));
  EXPECT_FALSE(repas.EstValidee(effective));
  EXPECT_FALSE(repas.MidiPrevu(effective) || repas.SoirPrevu(effective));
  EXPECT_EQ(repas.AbsencesDeLaDate(Jour(4)).size(), 2u);

  TypeControleDemiPension c;
  controles.InitialiserEnregistrementType(c);
  c.Date = Jour(4);
  c.Verrouille[RepasSoir] = true;
  const uint32_t controle = controles.CreerArticle(c);
  EXPECT_EQ(ClasseDeLException([&] { controles.CreerArticle(c); }), cCreationRefuseeAbsences);
  uint32_t n = 9;
  EXPECT_FALSE(controles.RepasRenseigne(RepasMidi, n, Jour(5)));
  EXPECT_EQ(n, 0u);
  EXPECT_FALSE(controles.RepasRenseigne(RepasMidi, n, Jour(4)));
  EXPECT_EQ(n, controle);
  controles.LireArticle(controle, c);
  c.NombreInscrits[RepasMidi] = 120;
  controles.ModifierArticle(controle, c);
  EXPECT_TRUE(controles.RepasRenseigne(RepasMidi, n, Jour(4)));
  EXPECT_FALSE(controles.RepasRenseigne(RepasSoir, n, Jour(4)));
  EXPECT_FALSE(controles.RepasRenseigne(TypeGenreRepasEleve(5), n, Jour(4)));
  EXPECT_TRUE(controles.RepasVerrouille(RepasSoir, Jour(4)));
  EXPECT_FALSE(controles.RepasVerrouille(RepasMidi, Jour(4)));
  EXPECT_FALSE(controles.RepasVerrouille(TypeGenreRepasEleve(3), Jour(4)));
}

} // namespace

} // namespace kol::data_test
