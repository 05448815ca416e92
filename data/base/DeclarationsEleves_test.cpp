// The declarations of the ministry pupil records, formation modules, pupils, staff functions, staff profiles and
// copies of users against their descriptions, and the built-in articles a new base gets.
#include "data/base/BaseXiKol.h"
#include "data/tables/TableBri_AutorisationPersonnel.h"
#include "data/tables/TableBri_FonctionPersonnel.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesEleves[] = {
    {"TXiMEF",
     {"Ident:Cardinal", "Matricule:string", "Code:string", "Code2:string", "Libelle:string", "LibelleLong:string",
      "NumeroNiveau:Cardinal", "NumeroMEFGEP:Cardinal", "EffectifParClasse:Cardinal", "EffectifMEF:Cardinal",
      "CreationManuelle:Boolean"},
     {"unique [Ident]", "unique [Code, Code2]", "[NumeroMEFGEP]", "[LibelleLong]", "[NumeroNiveau, Code]"},
     {"(null_ok) NumeroMEFGEP -> TXiMEFGEP", "(null_ok) NumeroNiveau -> TXiNiveau"}},
    {"TXiEleveGEP",
     {"Ident:Cardinal", "Nom:string", "Prenom:string", "Prenom2:string", "Prenom3:string",
      "NumeroDansEtablissement:string", "NumeroNational:string", "InfoNaissance:TypeInfoNaissance",
      "InfoAnneeEnCours:TypeInfoAnneeEnCoursGEP", "InfoAnneePrecedente:TypeInfoAnneePrecedenteGEP",
      "NumeroDivision:Cardinal", "NumeroCoordonneesMemoire:Cardinal", "NumeroProvenance:Cardinal",
      "NumeroMotifDeSortie:Cardinal", "DateSortieEtablissement:TDateTime", "ATraiter:Boolean",
      "AdhesionTransport:Boolean", "IdPrv:Cardinal", "IdentSconet:Cardinal", "NumeroEtablissementBase:Cardinal",
      "DateModifSconet:TDateTime"},
     {"unique [Ident]", "unique [Nom, Prenom, InfoNaissance.Date]", "[NumeroDansEtablissement]", "[NumeroNational]",
      "[NumeroEtablissementBase]", "[IdentSconet]", "[NumeroCoordonneesMemoire]", "[NumeroDivision]",
      "[InfoAnneePrecedente.NumeroEtablissement]", "[InfoAnneeEnCours.NumeroMEFGEP]",
      "[InfoAnneePrecedente.NumeroMEFGEP]", "[NumeroMotifDeSortie]", "[InfoNaissance.NumeroPaysNaissance]",
      "[InfoNaissance.NumeroPaysNat]", "[NumeroProvenance]", "[InfoAnneeEnCours.NumeroRegimeEleve]",
      "[InfoAnneeEnCours.NumeroRegimeSortie]", "[InfoAnneeEnCours.NumeroStatutEleve]",
      "[InfoNaissance.NumeroVilleNaissance]"},
     {"(null_ok) NumeroCoordonneesMemoire -> TXiCoordonneesMemoire", "(null_ok) NumeroDivision -> TXiDivisionGEP",
      "(null_ok) InfoAnneePrecedente.NumeroEtablissement -> TXiEtablissement",
      "NumeroEtablissementBase -> TXiEtablissementBase", "(null_ok) InfoAnneeEnCours.NumeroMEFGEP -> TXiMEFGEP",
      "(null_ok) InfoAnneePrecedente.NumeroMEFGEP -> TXiMEFGEP", "(null_ok) NumeroMotifDeSortie -> TXiMotifDeSortie",
      "(null_ok) InfoNaissance.NumeroPaysNaissance -> TXiPays", "(null_ok) InfoNaissance.NumeroPaysNat -> TXiPays",
      "(null_ok) NumeroProvenance -> TXiProvenance",
      "(null_ok) InfoAnneeEnCours.NumeroRegimeEleve -> TXiRegimeEleve",
      "InfoAnneeEnCours.NumeroRegimeSortie -> TXiRegimeSortie",
      "(null_ok) InfoAnneeEnCours.NumeroStatutEleve -> TXiStatutEleve",
      "(null_ok) InfoNaissance.NumeroVilleNaissance -> TXiVille"}},
    {"TXiEleve",
     {"Ident:Cardinal", "NumeroCivilite:Cardinal", "Nom:string", "Prenom:string", "Prenom2:string", "Prenom3:string",
      "NumeroNational:string", "InfoNaissance:TypeInfoNaissance", "NumeroCoordonnees:Cardinal",
      "ScolariteActive:TypeScolariteActive", "ScolaritePrecedente:TypeScolaritePrecedente",
      "NumeroDefautEtablissementBase:Cardinal", "DateEntreeEtablissement:TDateTime",
      "DateSortieEtablissement:TDateTime", "NumeroDernierEtablissement:Cardinal", "NumeroProvenance:Cardinal",
      "NumeroMotifDeSortie:Cardinal", "InfoParents:TypeInfoParents", "EstDelegue:Boolean",
      "AdhesionTransport:Boolean", "NumeroExamenScolaire:Cardinal", "OptionHistoireDesArts:Boolean",
      "OptionLangueRegionaleA2:Boolean", "RegimeHebdomadaire:array", "NumeroDossierMedical:Cardinal",
      "Appel:Boolean", "NumeroAuthentifiant:Cardinal", "NumeroAuthentifiantENT:Cardinal",
      "NumeroAuthentifiantCAS:Cardinal", "RencontresSepareesDesResponsables:Boolean", "APER:TypeEtatAttestation",
      "DateAPER:TDateTime", "ASSR1:TypeEtatAttestation", "DateASSR1:TDateTime", "ASSR2:TypeEtatAttestation",
      "DateASSR2:TDateTime", "APS:TypeEtatAttestation", "DateAPS:TDateTime", "PSC1:TypeEtatAttestation",
      "DatePSC1:TDateTime", "NumeroCompagnieAssurance:Cardinal", "PoliceAssurance:string", "NomDivisionGEP:string",
      "NumeroEleveGEP:Cardinal", "IdentSconet:Cardinal", "NumeroDansEtablissement:string", "IdPrv:Cardinal",
      "DateModifSconet:TDateTime", "EstExportePostBac:Boolean", "EstExtrait:Boolean", "NumeroReriRuz:Cardinal"},
     {"unique [Ident]", "unique [Nom, Prenom, InfoNaissance.Date]", "[IdentSconet, NumeroDefautEtablissementBase]",
      "[!EstExportePostBac, Nom, Prenom]", "[NumeroEleveGEP]", "[!EstExtrait, Nom, Prenom]",
      "filtre [NumeroNational]", "[NumeroDansEtablissement]", "[IdPrv]", "[NumeroAuthentifiantENT]",
      "[NumeroAuthentifiant]", "filtre [NumeroAuthentifiantCAS]", "[NumeroCivilite]", "[NumeroCompagnieAssurance]",
      "[NumeroCoordonnees]", "[NomDivisionGEP]", "[NumeroDossierMedical]", "[NumeroDernierEtablissement]",
      "[ScolaritePrecedente.NumeroEtablissement]", "[NumeroDefautEtablissementBase]", "[NumeroExamenScolaire]",
      "[NumeroReriRuz]", "[ScolariteActive.NumeroMEF]", "[ScolaritePrecedente.NumeroMEF]", "[NumeroMotifDeSortie]",
      "[InfoNaissance.NumeroPaysNaissance]", "[InfoNaissance.NumeroPaysNat]", "[NumeroProvenance]",
      "[ScolariteActive.NumeroRegimeEleve]", "[ScolariteActive.NumeroRegimeSortie]",
      "[ScolariteActive.NumeroStatutEleve]", "[ScolaritePrecedente.NumeroStatutEleve]",
      "[InfoNaissance.NumeroVilleNaissance]"},
     {"NumeroAuthentifiant -> TXiAuthentifiant", "(null_ok) NumeroAuthentifiantCAS -> TXiAuthentifiant",
      "NumeroAuthentifiantENT -> TXiAuthentifiant", "(null_ok) NumeroCivilite -> TXiCivilite",
      "(null_ok) NumeroCompagnieAssurance -> TXiCompagnieAssurance", "(null_ok) NumeroCoordonnees -> TXiCoordonnees",
      "(null_ok) NumeroDossierMedical -> TXiDossierMedical", "(null_ok) NumeroEleveGEP -> TXiEleveGEP",
      "(null_ok) NumeroDernierEtablissement -> TXiEtablissement",
      "(null_ok) ScolaritePrecedente.NumeroEtablissement -> TXiEtablissement",
      "(null_ok) NumeroDefautEtablissementBase -> TXiEtablissementBase",
      "(null_ok) NumeroExamenScolaire -> TXiExamenScolaire", "(null_ok) NumeroReriRuz -> TXiReriRuz",
      "(null_ok) ScolariteActive.NumeroMEF -> TXiMEF", "(null_ok) ScolaritePrecedente.NumeroMEF -> TXiMEF",
      "(null_ok) NumeroMotifDeSortie -> TXiMotifDeSortie", "(null_ok) InfoNaissance.NumeroPaysNaissance -> TXiPays",
      "(null_ok) InfoNaissance.NumeroPaysNat -> TXiPays", "(null_ok) NumeroProvenance -> TXiProvenance",
      "(null_ok) ScolariteActive.NumeroRegimeEleve -> TXiRegimeEleve",
      "ScolariteActive.NumeroRegimeSortie -> TXiRegimeSortie",
      "(null_ok) ScolariteActive.NumeroStatutEleve -> TXiStatutEleve",
      "(null_ok) ScolaritePrecedente.NumeroStatutEleve -> TXiStatutEleve",
      "(null_ok) InfoNaissance.NumeroVilleNaissance -> TXiVille"}},
    {"TXiFonctionPersonnel",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationFonctionPersonnel", "Nom:string",
      "GenreFonction:TypeGenreFonctionPersonnel"},
     {"unique [Ident]", "unique [Nom]", "filtre [OrigineCreation]"},
     {}},
    {"TXiAutorisationPersonnel",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationAutorisationPersonnel", "Libelle:string",
      "Autorisations:array"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiCopieGroupeUtilisateur",
     {"Ident:Cardinal", "Nom:string", "NumeroOriginal:Cardinal"},
     {"unique [Ident]", "[Nom]", "filtre [NumeroOriginal]"},
     {}},
    {"TXiCopieUtilisateur",
     {"Ident:Cardinal", "Nom:string", "NumeroOriginal:Cardinal", "NumeroCopieGroupe:Cardinal"},
     {"unique [Ident]", "[Nom]", "filtre [NumeroOriginal]", "[NumeroCopieGroupe]"},
     {"(null_ok) NumeroCopieGroupe -> TXiCopieGroupeUtilisateur"}},
};
// clang-format on

TEST(DeclarationsEleves, CommeDecrites)
{
  VerifierDeclarations(cAttenduesEleves);
}

// Each row a predefined staff function: its origin, name and kind on a new base.
TEST(DeclarationsEleves, FonctionsEtProfilPredefinisSurUneBaseNeuveSeulement)
{
  using enum TypeOrigineCreationFonctionPersonnel;
  using enum TypeGenreFonctionPersonnel;
  struct Attendue {
    TypeOrigineCreationFonctionPersonnel Origine;
    const char16_t* Nom;
    TypeGenreFonctionPersonnel Genre;
  };
  const Attendue attendues[] = {{OCFP_Professeur, u"Professeur", FP_Autre},
                                {OCFP_AssistanteSociale, u"Assistante sociale", FP_Administratif},
                                {OCFP_Proviseur, u"Proviseur", FP_Direction},
                                {OCFP_Surveillant, u"Surveillant", FP_Encadrement},
                                {OCFP_CPE, u"CPE", FP_VieScolaire}};
  for (const bool telechargee : {false, true}) {
    SCOPED_TRACE(telechargee);
    const auto base = TBaseXi::Creer<TBaseXiKol>(0);
    TXiFonctionPersonnel& fonctions = *base->XiFonctionPersonnel;
    TXiAutorisationPersonnel& profils = *base->XiAutorisationPersonnel;
    // a user's function holds the name of a predefined one: it takes the origin instead of a second one
    TypeFonctionPersonnel cpe;
    fonctions.InitialiserEnregistrementType(cpe);
    cpe.Nom = "CPE";
    cpe.GenreFonction = FP_VieScolaire;
    const uint32_t numeroCpe = fonctions.CreerArticle(cpe);
    base->GererArticlesInitiaux(nullptr, telechargee);
    EXPECT_EQ(fonctions.NombreArticles(), telechargee ? 1u : 5u);
    EXPECT_EQ(profils.NombreArticles(), telechargee ? 0u : 1u);
    if (telechargee) {
      EXPECT_EQ(fonctions.FonctionProfesseur(), 0u);
      EXPECT_TRUE(fonctions.ArticleModifiable(numeroCpe));
      continue;
    }
    for (const Attendue& a : attendues) {
      SCOPED_TRACE(QString::fromUtf16(a.Nom).toStdString());
      const uint32_t n = fonctions.FonctionParOrigine(a.Origine);
      ASSERT_NE(n, 0u);
      EXPECT_EQ(fonctions.NomDeFonction(n), QString::fromUtf16(a.Nom));
      EXPECT_EQ(fonctions.GenreDeFonction(n), a.Genre);
      EXPECT_FALSE(fonctions.ArticleModifiable(n));
      EXPECT_FALSE(fonctions.ArticleSupprimable(n));
    }
    EXPECT_EQ(fonctions.FonctionParOrigine(OCFP_CPE), numeroCpe);
    EXPECT_EQ(fonctions.FonctionProfesseur(), fonctions.FonctionParOrigine(OCFP_Professeur));
    const uint32_t profil = profils.ProfilInitial();
    EXPECT_EQ(profils.LibelleDuProfil(profil), "Profil 1");
    EXPECT_EQ(profils.ArticleDOrigine(TypeOrigineCreationAutorisationPersonnel::OCAPe_Pre_Profil1), profil);
    EXPECT_FALSE(profils.ArticleSupprimable(profil));
    // a second pass finds them and makes no other
    base->GererArticlesInitiaux(nullptr, false);
    EXPECT_EQ(fonctions.NombreArticles(), 5u);
    EXPECT_EQ(profils.NombreArticles(), 1u);
    EXPECT_EQ(profils.ProfilInitial(), profil);
  }
}

} // namespace

} // namespace kol::data_test
