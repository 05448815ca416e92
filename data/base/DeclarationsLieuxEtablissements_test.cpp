// The declarations of the places, contact, establishment, letterhead, transcript-layout and ministry-nomenclature
// tables against their descriptions.
#include "data/base/BaseXiKol.h"
#include "data/testing/DeclarationsTable.h"
#include <gtest/gtest.h>

namespace kol::data_test {

namespace {

// clang-format off
const TypeDeclarationsTable cAttenduesLieux[] = {
    {"TXiDepartement",
     {"Ident:Cardinal", "Code:string", "Libelle:string"},
     {"unique [Ident]", "unique [Code]"},
     {}},
    {"TXiPays",
     {"Ident:Cardinal", "Code:string", "Nom:string", "Nationalite:string"},
     {"unique [Ident]", "unique [Nom]", "[Code]", "unique [Nationalite]"},
     {}},
    {"TXiVille",
     {"Ident:Cardinal", "Libelle:string", "NumeroDepartement:Cardinal", "CodeCommuneInsee:string"},
     {"unique [Ident]", "unique [Libelle, NumeroDepartement]", "[NumeroDepartement]"},
     {"(null_ok) NumeroDepartement -> TXiDepartement"}},
    {"TXiZone",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationZone", "Ordre:Cardinal", "Libelle:string"},
     {"unique [Ident]", "unique [Libelle]", "[Ordre, Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiCoordonnees",
     {"Ident:Cardinal", "Adresse1:string", "Adresse2:string", "Adresse3:string", "Adresse4:string",
      "CodePostal:string", "NumeroVille:Cardinal", "NumeroDepartement:Cardinal", "NumeroPays:Cardinal",
      "AdressePrivee:Boolean", "TelephoneFixe:string", "TelephonePortable:TypeTelephonePortable",
      "SMSAutorise:Boolean", "AutreTelephone:string", "Email:string", "EmailAutorise:Boolean",
      "CourrierPapierAutorise:Boolean", "SiteInternet:string"},
     {"unique [Ident]", "[CodePostal]", "[NumeroDepartement]", "[NumeroPays]", "[NumeroVille]"},
     {"(null_ok) NumeroDepartement -> TXiDepartement", "(null_ok) NumeroPays -> TXiPays",
      "(null_ok) NumeroVille -> TXiVille"}},
    {"TXiCoordonneesMemoire",
     {"Ident:Cardinal", "Adresse1:string", "Adresse2:string", "Adresse3:string", "Adresse4:string",
      "CodePostal:string", "NumeroVille:Cardinal", "NumeroDepartement:Cardinal", "NumeroPays:Cardinal",
      "AdressePrivee:Boolean", "TelephoneFixe:string", "TelephonePortable:TypeTelephonePortable",
      "SMSAutorise:Boolean", "AutreTelephone:string", "Email:string", "EmailAutorise:Boolean",
      "CourrierPapierAutorise:Boolean", "SiteInternet:string"},
     {"[Ident]", "[NumeroDepartement]", "[NumeroPays]", "[NumeroVille]"},
     {"(null_ok) NumeroDepartement -> TXiDepartement", "(null_ok) NumeroPays -> TXiPays",
      "(null_ok) NumeroVille -> TXiVille"}},
    {"TXiGenreEtablissement",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationGenreEtablissement", "Libelle:string"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiEtablissement",
     {"Ident:Cardinal", "Nom:string", "Abreviation:string", "Sigle:string", "Utilisation:set of",
      "NumeroCoordonnees:Cardinal", "NumeroGenreEtablissement:Cardinal", "NumeroRNE:string", "Academie:string",
      "NumeroZone:Cardinal", "Statut:TypeStatutEtablissement"},
     {"unique [Ident]", "filtre [NumeroRNE]", "[Nom]", "[NumeroCoordonnees]", "[NumeroGenreEtablissement]",
      "[NumeroZone]"},
     {"(null_ok) NumeroCoordonnees -> TXiCoordonnees", "(null_ok) NumeroGenreEtablissement -> TXiGenreEtablissement",
      "(null_ok) NumeroZone -> TXiZone"}},
    {"TXiEtablissementBase",
     {"Ident:Cardinal", "Rang:TypeRangEtablissement", "NumeroEtablissement:Cardinal", "Sensible:Boolean",
      "DateFichiersSconet:TDateTime", "NumeroRNESconet:string", "AnneeScolaireSconet:Integer",
      "OrigineConstruction:TypeOrigineConstruction", "CheminExportationKolvane:string", "NumeroHebergement:string",
      "CheminExportationSocleEnt:string", "NumeroEnteteParDefaut:Cardinal"},
     {"unique [Ident]", "filtre [Rang]", "[NumeroEnteteParDefaut]", "[NumeroEtablissement]"},
     {"NumeroEnteteParDefaut -> TXiEntete", "NumeroEtablissement -> TXiEtablissement"}},
    {"TXiEntete",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationEntete", "Libelle:string", "AfficherLeLogo:Boolean",
      "TailleR:Cardinal", "TailleB:Cardinal", "AfficherLeTexte:Boolean", "Proportions:Boolean",
      "AffichageADroite:Boolean", "AffichageCadre:Boolean", "Texte:array", "AutorisationTexte:array", "Police:array",
      "Height:array", "Style:array", "Couleur:array", "AlignementTexte:TypeAlignementTexte", "Logo:array of"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]"},
     {}},
    {"TXiMaquetteReleve",
     {"Ident:Cardinal", "OrigineCreation:TypeOrigineCreationMaquetteReleve", "Libelle:string", "TitreReleve:string",
      "AfficherEnteteEtablissement:Boolean", "NomEntete:string", "AfficherNaissance:Boolean",
      "AfficherRegime:Boolean", "AfficherEtabPrecedent:Boolean", "AfficherPhotoEleve:Boolean",
      "AfficherNoNational:Boolean", "AfficherRedoublant:Boolean", "AfficherEffectif:Boolean", "AfficherMEF:Boolean",
      "AfficherDate:Boolean", "AfficherProfPrincipal:Boolean", "AfficherConseilDeClasse:Boolean",
      "AfficherCadreAdresse:Boolean", "AfficherDestinataire:TypeAffichageDestinataire",
      "DestinataireFormatEnveloppe:Boolean", "DestinataireNomPlusPrenom:Boolean", "Afficher2ndPrenom:Boolean",
      "AfficherMention:Boolean", "TexteMention:string", "AjoutMentionNoDePage:Boolean", "AfficherCommentaire:Boolean",
      "AfficherCoefficients:Boolean", "AfficherDateDevoir:Boolean", "AfficherMoyenneGenerale:Boolean",
      "AfficherMoyenneClasse:Boolean", "AfficherClassement:Boolean", "AfficherMoyenneDevoirs:Boolean",
      "AfficheMoyennesInfEtSup:Boolean", "AfficheMoyennesAnneeEtPeriode:Boolean", "AfficherAppreciations:Boolean",
      "AfficherAppreciationParSousService:Boolean", "AfficherAbsence:Boolean", "AfficherHCoursManquees:Boolean",
      "AfficherAbsenceInjustifiees:Boolean", "AfficherRetard:Boolean", "AfficherPunition:Boolean",
      "AfficherSanction:Boolean", "AfficherNombreAbsence:Boolean", "AfficherNombreAbsenceInternat:Boolean",
      "AfficherNombreAbsenceDemiPension:Boolean", "AfficherCachetEtablissement:Boolean",
      "AfficherAppreciationPiedDeReleve:Boolean", "AppliquerOrdreMatiereBulletin:Boolean",
      "AfficherSignature:Boolean", "AfficherNomSignataire:Boolean", "AfficherNomCoSignataire:Boolean",
      "NomCoSignataire:string", "AfficherCoSignature:Boolean", "OrientationPortrait:Boolean", "NomSignataire:string",
      "EsthetiqueReleve:array", "AfficherCompetences:Boolean", "AfficherItemsValides:Boolean",
      "AfficherEvaluations:Boolean", "NumeroEntete:Cardinal"},
     {"unique [Ident]", "unique [Libelle]", "filtre [OrigineCreation]", "[NumeroEntete]"},
     {"NumeroEntete -> TXiEntete"}},
    {"TXiContrat",
     {"Ident:Cardinal", "Code:string", "CodeGestion:string", "LabelCourt:string", "LabelLong:string"},
     {"unique [Ident]", "unique [Code]"},
     {}},
    {"TXiDisciplineGEP",
     {"Ident:Cardinal", "Nom:string", "Libelle:string"},
     {"unique [Ident]", "unique [Nom]"},
     {}},
    {"TXiProfesseurGEP",
     {"Ident:Cardinal", "NumeroIndividu:string", "NumeroDiscipline:Cardinal", "Nom:string", "Prenom:string",
      "Abreviation:string", "Sexe:Cardinal", "Traite:Boolean", "NumeroEtablissementBase:Cardinal",
      "TypeRessourceProf:TypeRessourceProfesseur", "Fonction:string"},
     {"unique [Ident]", "[NumeroEtablissementBase, Nom, Prenom]", "unique [NumeroEtablissementBase, NumeroIndividu]",
      "[NumeroDiscipline]"},
     {"(null_ok) NumeroDiscipline -> TXiDisciplineGEP", "NumeroEtablissementBase -> TXiEtablissementBase"}},
    {"TXiDivisionGEP",
     {"Ident:Cardinal", "Nom:string", "Effectif:Cardinal", "Partie:Boolean", "NumeroProfPrincipal:Cardinal",
      "Traite:Boolean", "ANFF:string", "NumeroEtablissementBase:Cardinal", "NumeroContrat:Cardinal"},
     {"unique [Ident]", "unique [NumeroEtablissementBase, Partie, Nom]", "[Partie, Nom]", "[NumeroContrat]",
      "[NumeroProfPrincipal]"},
     {"NumeroContrat -> TXiContrat", "NumeroEtablissementBase -> TXiEtablissementBase",
      "(null_ok) NumeroProfPrincipal -> TXiProfesseurGEP"}},
    {"TXiMEFStat4GEP",
     {"Ident:Cardinal", "Code:string", "IndemnitePP:Boolean"},
     {"unique [Ident]", "unique [Code]"},
     {}},
    {"TXiMEFGEP",
     {"Ident:Cardinal", "Matricule:string", "Code:string", "Code2:string", "Libelle:string", "LibelleLong:string",
      "Effectif:Cardinal", "NumeroMEFStat4:Cardinal"},
     {"unique [Ident]", "unique [Code, Code2]", "[NumeroMEFStat4]"},
     {"(null_ok) NumeroMEFStat4 -> TXiMEFStat4GEP"}},
};
// clang-format on

} // namespace

TEST(DeclarationsDesLieuxEtEtablissements, CommeLeursDescriptions)
{
  const auto base = TBaseXi::Creer<TBaseXiKol>(0);
  for (const TypeDeclarationsTable& attendues : cAttenduesLieux) {
    const TXiClientServeur_* table = base->TableParNom(attendues.Table.toLatin1().constData());
    ASSERT_NE(table, nullptr) << attendues.Table.toStdString();
    EXPECT_EQ(Declarations(*table), attendues);
  }
}

} // namespace kol::data_test
