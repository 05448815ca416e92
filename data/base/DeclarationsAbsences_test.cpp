// The declarations of the absence and lateness motives, pupil absences, lateness, canteen absences, half-board
// controls, boarding absences and follow-ups against their descriptions, and the example motives a new base gets.
#include "data/base/BaseXiKol.h"
#include "data/tables/schoollife/TableBri_MotifAbsenceEleve.h"
#include "data/tables/schoollife/TableBri_MotifRetard.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesAbsences[] = {
    {"TXiControleDemiPension",
     {"Ident:Cardinal", "Date:TDateTime", "Heure:TDateTime", "Verrouille:array", "NombreInscrits:array",
      "NombreAbsentsPrevus:array", "NombreRepasAPreparer:array", "NombreRepasAPreparerSup:array",
      "NombreRepasServis:array", "NombreRepasServisSup:array"},
     {"unique [Ident]", "unique [Date]"},
     {}},
    {"TXiAbsenceRepas",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "DateRepas:TDateTime", "GenreAbsenceRepas:array", "Reglee:Boolean",
      "NumeroLettreType:Cardinal", "DateEcheance:TDateTime", "EnvoyerLettre:Boolean", "NumeroSMSType:Cardinal",
      "EnvoyerSMS:Boolean"},
     {"unique [Ident]", "unique [NumeroEleve, DateRepas]", "[DateRepas]", "[NumeroLettreType]", "[NumeroSMSType]"},
     {"NumeroEleve -> TXiEleve", "(null_ok) NumeroLettreType -> TXiLettreType",
      "(null_ok) NumeroSMSType -> TXiSMSType"}},
    {"TXiMotifAbsenceEleve",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationMotifAbsenceEleve", "Code:string", "Libelle:string",
      "Couleur:Integer", "Sante:Boolean", "Recevable:Boolean", "HorsEtablissement:Boolean",
      "NumeroLettreType:Cardinal", "Dispense:Boolean", "NumeroSMSType:Cardinal"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]", "[NumeroLettreType]", "[NumeroSMSType]"},
     {"(null_ok) NumeroLettreType -> TXiLettreType", "(null_ok) NumeroSMSType -> TXiSMSType"}},
    {"TXiAbsenceEleve",
     {"Ident:Cardinal", "PlaceDebut:Cardinal", "PlaceFin:Cardinal", "NumeroEleve:Cardinal", "NumeroMotif:Cardinal",
      "DemiJourneesBulletin:Integer", "CauseSante:Boolean", "MotifRecevable:Boolean", "HorsEtablissement:Boolean",
      "Reglee:Boolean", "NumeroLettreType:Cardinal", "NumeroLettreTypeEntreprise:Cardinal",
      "DateEcheance:TDateTime", "EnvoyerLettre:Boolean", "EnvoyerLettreEntreprise:Boolean",
      "NumeroSMSType:Cardinal", "EnvoyerSMS:Boolean", "NumeroProfesseur:Cardinal"},
     {"unique [Ident]", "unique [NumeroEleve, PlaceDebut]", "[PlaceFin]", "[NumeroLettreType]",
      "[NumeroLettreTypeEntreprise]", "[NumeroMotif]", "[NumeroProfesseur]", "[NumeroSMSType]"},
     {"NumeroEleve -> TXiEleve", "(null_ok) NumeroLettreType -> TXiLettreType",
      "(null_ok) NumeroLettreTypeEntreprise -> TXiLettreType", "(null_ok) NumeroMotif -> TXiMotifAbsenceEleve",
      "(null_ok) NumeroProfesseur -> TXiProfesseur", "(null_ok) NumeroSMSType -> TXiSMSType"}},
    {"TXiAbsenceInternat",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroMotif:Cardinal", "DateDebut:TDateTime", "DateFin:TDateTime",
      "Reglee:Boolean", "NumeroLettreType:Cardinal", "DateEcheance:TDateTime", "EnvoyerLettre:Boolean",
      "NumeroSMSType:Cardinal", "EnvoyerSMS:Boolean"},
     {"unique [Ident]", "unique [NumeroEleve, DateDebut]", "[NumeroEleve, DateFin]", "[NumeroLettreType]",
      "[NumeroMotif]", "[NumeroSMSType]"},
     {"NumeroEleve -> TXiEleve", "(null_ok) NumeroLettreType -> TXiLettreType",
      "(null_ok) NumeroMotif -> TXiMotifAbsenceEleve", "(null_ok) NumeroSMSType -> TXiSMSType"}},
    {"TXiMotifRetard",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationMotifRetard", "Code:string", "Libelle:string",
      "Couleur:Integer", "NumeroLettreType:Cardinal", "NumeroSMSType:Cardinal", "Dispense:Boolean"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]", "[NumeroLettreType]", "[NumeroSMSType]"},
     {"(null_ok) NumeroLettreType -> TXiLettreType", "(null_ok) NumeroSMSType -> TXiSMSType"}},
    {"TXiRetard",
     {"Ident:Cardinal", "Place:Cardinal", "NumeroEleve:Cardinal", "NumeroMotif:Cardinal", "Regle:Boolean",
      "NumeroLettreType:Cardinal", "EnvoyerLettre:Boolean", "NumeroLettreTypeEntreprise:Cardinal",
      "EnvoyerLettreEntreprise:Boolean", "DateEcheance:TDateTime", "NumeroSMSType:Cardinal", "EnvoyerSMS:Boolean",
      "Duree:Cardinal", "NumeroProfesseur:Cardinal"},
     {"unique [Ident]", "unique [NumeroEleve, Place]", "[Place]", "[NumeroLettreType]",
      "[NumeroLettreTypeEntreprise]", "[NumeroMotif]", "[NumeroProfesseur]", "[NumeroSMSType]"},
     {"NumeroEleve -> TXiEleve", "(null_ok) NumeroLettreType -> TXiLettreType",
      "(null_ok) NumeroLettreTypeEntreprise -> TXiLettreType", "(null_ok) NumeroMotif -> TXiMotifRetard",
      "(null_ok) NumeroProfesseur -> TXiProfesseur", "(null_ok) NumeroSMSType -> TXiSMSType"}},
    {"TXiSuiviAbsenceRetard",
     {"Ident:Cardinal", "GenreAbsenceRetard:TypeGenreAbsenceRetard", "NumeroElement:Cardinal",
      "NumeroLettreType:Cardinal", "NumeroSMSType:Cardinal", "Commentaire:string", "Deploye:Boolean",
      "PublicationWeb:Boolean", "Envoi:TypeEchange", "Reponse:TypeEchange"},
     {"unique [Ident]",
      "unique [GenreAbsenceRetard, NumeroElement, Envoi.NumeroMedia, Reponse.NumeroMedia, NumeroLettreType, "
      "NumeroSMSType, Envoi.NumeroPersonnel, Envoi.Date, Envoi.Interlocuteur, Commentaire, "
      "Reponse.NumeroPersonnel, Reponse.Date, Reponse.Interlocuteur]",
      "[Envoi.Date]", "[NumeroLettreType]", "[Envoi.NumeroMedia]", "[Reponse.NumeroMedia]",
      "[Envoi.NumeroPersonnel]", "[Reponse.NumeroPersonnel]", "[NumeroSMSType]"},
     {"(null_ok) NumeroLettreType -> TXiLettreType", "(null_ok) Envoi.NumeroMedia -> TXiMedia",
      "(null_ok) Reponse.NumeroMedia -> TXiMedia", "(null_ok) Envoi.NumeroPersonnel -> TXiPersonnel",
      "(null_ok) Reponse.NumeroPersonnel -> TXiPersonnel", "(null_ok) NumeroSMSType -> TXiSMSType",
      "NumeroElement -> Table du genre GenreAbsenceRetard"}},
};
// clang-format on

TEST(DeclarationsAbsences, CommeDecrites)
{
  VerifierDeclarations(cAttenduesAbsences);
}

// Each example motive once on a new base, found again on a second pass; none on a downloaded base.
TEST(DeclarationsAbsences, MotifsExemplesSurUneBaseNeuveSeulement)
{
  for (const bool telechargee : {false, true}) {
    SCOPED_TRACE(telechargee);
    const auto base = TBaseXi::Creer<TBaseXiKol>(0);
    TXiMotifAbsenceEleve& absences = *base->XiMotifAbsenceEleve;
    TXiMotifRetard& retards = *base->XiMotifRetard;
    // a user's lateness motive holding an example's label stands for it
    TypeMotifRetard divers;
    retards.InitialiserEnregistrementType(divers);
    divers.Libelle = "DIVERS";
    const uint32_t numeroDivers = retards.CreerArticle(divers);
    base->GererArticlesInitiaux(nullptr, telechargee);
    EXPECT_EQ(absences.NombreArticles(), telechargee ? 0u : 18u);
    EXPECT_EQ(retards.NombreArticles(), telechargee ? 1u : 13u);
    if (telechargee) continue;
    for (const auto o : DescriptionDe<TypeOrigineCreationMotifAbsenceEleve>::Liste) {
      if (o == TypeOrigineCreationMotifAbsenceEleve::OCMAE_Utilisateur) continue;
      const uint32_t n = absences.ArticleDOrigine(o);
      ASSERT_NE(n, 0u) << NomValeur(o);
      EXPECT_EQ(TXiMotifAbsenceEleve::OrigineCreationDuLibelle(absences.EnregistrementType(n)->Libelle), o);
      EXPECT_TRUE(absences.ArticleModifiable(n));
      EXPECT_TRUE(absences.ArticleSupprimable(n));
    }
    // the lateness origin index holds none: each example is found by its label
    for (const uint32_t n : retards.ListeNumeros()) {
      const TypeMotifRetard& m = *retards.EnregistrementType(n);
      EXPECT_EQ(TXiMotifRetard::OrigineParLibelle(m.Libelle),
                n == numeroDivers ? TypeOrigineCreationMotifRetard::OCMR_Expl_Divers : m.OrigineCreation);
      EXPECT_EQ(retards.ArticleDOrigine(m.OrigineCreation), 0u);
      EXPECT_TRUE(retards.ArticleModifiable(n));
      EXPECT_TRUE(retards.ArticleSupprimable(n));
    }
    base->GererArticlesInitiaux(nullptr, false);
    EXPECT_EQ(absences.NombreArticles(), 18u);
    EXPECT_EQ(retards.NombreArticles(), 13u);
  }
}

} // namespace

} // namespace kol::data_test
