// The declarations of the companies, internships and their people against their descriptions.
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesStages[] = {
    {"TXiDomaineProfessionnel", {"Ident:Cardinal", "Libelle:string"}, {"unique [Ident]", "unique [Libelle]"}, {}},
    {"TXiFonctionEntreprise", {"Ident:Cardinal", "Nom:string"}, {"unique [Ident]", "unique [Nom]"}, {}},
    {"TXiSiegeSocial",
     {"Ident:Cardinal", "Nom:string", "NumeroCoordonnees:Cardinal", "NoSIRET:string", "NoURSSAF:string",
      "NumeroCompagnieAssurance:Cardinal", "PoliceAssurance:string"},
     {"unique [Ident]", "[Nom]", "[NumeroCompagnieAssurance]", "[NumeroCoordonnees]"},
     {"(null_ok) NumeroCompagnieAssurance -> TXiCompagnieAssurance", "(null_ok) NumeroCoordonnees -> TXiCoordonnees"}},
    {"TXiEntreprise",
     {"Ident:Cardinal", "NumeroCoordonnees:Cardinal", "RaisonSociale:string", "NumeroDomaineProfessionnel:Cardinal",
      "NumeroCiviliteResponsable:Cardinal", "NomResponsable:string", "PrenomResponsable:string",
      "NumeroFonctionResponsable:Cardinal", "TelephoneFixeResponsable:string", "FaxResponsable:string",
      "EmailResponsable:string", "Commentaire:string", "NoSIRET:string", "NoURSSAF:string", "NoAPE:string",
      "EstExtrait:Boolean", "NumeroCompagnieAssurance:Cardinal", "PoliceAssurance:string", "Hebergement:Boolean",
      "TelephoneMobileResponsable:TypeTelephonePortable", "NumeroSiegeSocial:Cardinal"},
     {"unique [Ident]", "[RaisonSociale]", "[!EstExtrait]", "[NumeroSiegeSocial]", "[NumeroCiviliteResponsable]",
      "[NumeroCompagnieAssurance]", "[NumeroCoordonnees]", "[NumeroDomaineProfessionnel]",
      "[NumeroFonctionResponsable]"},
     {"(null_ok) NumeroCiviliteResponsable -> TXiCivilite",
      "(null_ok) NumeroCompagnieAssurance -> TXiCompagnieAssurance", "(null_ok) NumeroCoordonnees -> TXiCoordonnees",
      "(null_ok) NumeroDomaineProfessionnel -> TXiDomaineProfessionnel",
      "(null_ok) NumeroFonctionResponsable -> TXiFonctionEntreprise", "(null_ok) NumeroSiegeSocial -> TXiSiegeSocial"}},
    {"TXiSujetDeStage", {"Ident:Cardinal", "Libelle:string"}, {"unique [Ident]", "unique [Libelle]"}, {}},
    {"TXiTypeDeStage", {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationTypeDeStage", "Libelle:string"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"}, {}},
    {"TXiOffreDeStage",
     {"Ident:Cardinal", "NumeroEntreprise:Cardinal", "NumeroTypeDeStage:Cardinal", "NumeroSujetDeStage:Cardinal",
      "SujetDetaille:string", "Commentaire:string", "Nombre:Integer"},
     {"unique [Ident]", "[NumeroEntreprise, NumeroTypeDeStage]", "[NumeroTypeDeStage, NumeroEntreprise]",
      "[NumeroSujetDeStage]"},
     {"NumeroEntreprise -> TXiEntreprise", "NumeroSujetDeStage -> TXiSujetDeStage",
      "NumeroTypeDeStage -> TXiTypeDeStage"}},
    {"TXiSessionDeStage", {"Ident:Cardinal", "Libelle:string", "NumeroTypeDeStage:Cardinal"},
     {"unique [Ident]", "[NumeroTypeDeStage, Libelle]", "[Libelle]"}, {"NumeroTypeDeStage -> TXiTypeDeStage"}},
    {"TXiStage",
     {"Ident:Cardinal", "NumeroEleve:Cardinal", "NumeroSessionDeStage:Cardinal", "NumeroOffreDeStage:Cardinal",
      "NumeroEntreprise:Cardinal", "NumeroSujetDeStage:Cardinal", "SujetDetaille:string", "Etat:TypeEtatStage",
      "SignatureConvention:Boolean", "DateInterruption:TDateTime"},
     {"unique [Ident]", "[NumeroSessionDeStage, NumeroEleve]", "[NumeroEntreprise]", "[NumeroOffreDeStage]",
      "[NumeroEleve]", "[NumeroSujetDeStage]"},
     {"NumeroEleve -> TXiEleve", "NumeroEntreprise -> TXiEntreprise", "NumeroSessionDeStage -> TXiSessionDeStage",
      "NumeroSujetDeStage -> TXiSujetDeStage", "(null_ok) NumeroOffreDeStage -> TXiOffreDeStage"}},
    {"TXiDatesStage", {"Ident:Cardinal", "NumeroStage:Cardinal", "DateDebut:TDateTime", "DateFin:TDateTime"},
     {"unique [Ident]", "[NumeroStage, DateDebut]"}, {"NumeroStage -> TXiStage"}},
    {"TXiRelationSessionDeStageRessource",
     {"Ident:Cardinal", "NumeroSessionDeStage:Cardinal", "GenreRessource:TypeGenreRessource",
      "NumeroRessource:Cardinal"},
     {"unique [Ident]", "unique [NumeroSessionDeStage, GenreRessource, NumeroRessource]",
      "[GenreRessource, NumeroRessource, NumeroSessionDeStage]"},
     {"NumeroSessionDeStage -> TXiSessionDeStage", "NumeroRessource -> Table du genre GenreRessource"}},
    {"TXiMaitreDeStage",
     {"Ident:Cardinal", "Nom:string", "Prenoms:string", "DestinataireBulletin:Boolean",
      "DestinataireLettre:Boolean", "EstExtrait:Boolean", "NumeroAuthentifiant:Cardinal",
      "NumeroAuthentifiantENT:Cardinal", "NumeroAuthentifiantCAS:Cardinal", "NumeroCivilite:Cardinal",
      "NumeroCoordonnees:Cardinal", "NumeroFonctionEntreprise:Cardinal", "NumeroEntreprise:Cardinal"},
     {"unique [Ident]", "unique [NumeroEntreprise, Nom, Prenoms]", "[Nom, Prenoms]", "[NumeroAuthentifiant]",
      "[NumeroAuthentifiantCAS]", "[NumeroAuthentifiantENT]", "[NumeroCivilite]", "[NumeroCoordonnees]",
      "[NumeroFonctionEntreprise]"},
     {"NumeroAuthentifiant -> TXiAuthentifiant", "NumeroAuthentifiantENT -> TXiAuthentifiant",
      "(null_ok) NumeroAuthentifiantCAS -> TXiAuthentifiant", "(null_ok) NumeroCivilite -> TXiCivilite",
      "(null_ok) NumeroCoordonnees -> TXiCoordonnees", "(null_ok) NumeroFonctionEntreprise -> TXiFonctionEntreprise",
      "NumeroEntreprise -> TXiEntreprise"}},
    {"TXiRelationStageMaitreDeStage",
     {"Ident:Cardinal", "NumeroStage:Cardinal", "NumeroMaitreDeStage:Cardinal", "Appreciation:string",
      "OrdreHierarchique:Integer"},
     {"unique [Ident]", "unique [NumeroStage, NumeroMaitreDeStage]", "[NumeroMaitreDeStage, NumeroStage]",
      "[NumeroStage, OrdreHierarchique]"},
     {"NumeroMaitreDeStage -> TXiMaitreDeStage", "NumeroStage -> TXiStage"}},
    {"TXiRelationStageProfesseur",
     {"Ident:Cardinal", "NumeroStage:Cardinal", "NumeroProfesseur:Cardinal", "OrdreHierarchique:Integer",
      "Appreciation:string"},
     {"unique [Ident]", "unique [NumeroStage, NumeroProfesseur]", "[NumeroStage, OrdreHierarchique]",
      "[NumeroProfesseur, NumeroStage]"},
     {"NumeroProfesseur -> TXiProfesseur", "NumeroStage -> TXiStage"}},
    {"TXiDatesSession", {"Ident:Cardinal", "NumeroSession:Cardinal", "DateDebut:TDateTime", "DateFin:TDateTime"},
     {"unique [Ident]", "[NumeroSession, DateDebut]"}, {"NumeroSession -> TXiSessionDeStage"}},
    {"TXiMetier", {"Ident:Cardinal", "Libelle:string"}, {"unique [Ident]", "unique [Libelle]"}, {}},
    {"TXiRelationEntrepriseMetier", {"Ident:Cardinal", "NumeroEntreprise:Cardinal", "NumeroMetier:Cardinal"},
     {"unique [Ident]", "unique [NumeroEntreprise, NumeroMetier]", "[NumeroMetier]"},
     {"NumeroEntreprise -> TXiEntreprise", "NumeroMetier -> TXiMetier"}},
};
// clang-format on

} // namespace

TEST(DeclarationsStages, CommeDecrites)
{
  VerifierDeclarations(cAttenduesStages);
}

} // namespace kol::data_test
