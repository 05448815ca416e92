#pragma once
// The vocabulary of the base information journal: the operations done on the base as a whole, their result, the
// application that ran them and the versions involved.
#include "core/serial/Description.h"
#include "core/values/InformationApplication.h"
#include "core/values/Version.h"
#include "data/values/Type_ParametresCalculateur.h"
#include <QString>
#include <cstdint>

namespace kol {

// Stored by ordinal: new operations go at the end.
// clang-format off
KOL_ENUMERATION(
    TypeInfoBaseOperation, uint8_t,
    (IBO_NonDefini)(IBO_Creation)(IBO_CreationDepuisAncienneBase)(IBO_Conversion)(IBO_ImportAbsRetBase)(
        IBO_ImportAbsRetDBF)(IBO_ImportAutreBase)(IBO_ImportMoyenne)(IBO_ImportFichiersAppreciation)(IBO_ImportMaquette)(
        IBO_ImportAsciiEleve)(IBO_ImportAsciiLienGroupeEleve)(IBO_ImportOrientation)(IBO_ImportMotifAbsRet)(
        IBO_ImportAppreciation)(IBO_ImportInspecteurs)(IBO_ImportDisciplines)(IBO_ImportLoginsMDPProfs)(
        IBO_ImportLoginsMDPResponsables)(IBO_ImportLoginsMDPEleves)(IBO_ImportLoginsMDPPersonnels)(
        IBO_ImportLoginsMDPInspecteurs)(IBO_CreationGEP)(IBO_ImportGEPEleve)(IBO_ImportGEPMajEleve)(
        IBO_ImportGEPOrientation)(IBO_ImportGEPAbsRet)(IBO_ImportGEPMajProf)(IBO_ImportGEPProf)(IBO_CreationZRT)(
        IBO_ImportZRT)(IBO_ImportZRTMajEleve)(IBO_ImportZRTEleve)(IBO_ImportZRTMajProf)(IBO_ImportZRTAbsProf)(
        IBO_ImportZRTProf)(IBO_ImportZRTAuto)(IBO_ImportCOBAAbs)(IBO_CreationVX)(IBO_ImportVX)(IBO_ImportVXMajEleve)(
        IBO_ImportVXEleve)(IBO_ImportVXAuto)(IBO_CreationSCO)(IBO_ImportSCO)(IBO_ImportSCOMaj)(IBO_CreationSTS)(
        IBO_ImportSTSMaj)(IBO_CreationSTS2emeEtablissement)(IBO_ImportSTSCorrespondance)(IBO_ImportSTSMajEtNouveaux)(
        IBO_ImportSTSNouveaux)(IBO_STSFusionDesEtablissements)(IBO_ImportSCOCodification)(IBO_ImportSCOMajEtNouveaux)(
        IBO_CreationSCOEtAppartenance)(IBO_ImportSCOEtAppartenance)(IBO_ImportSCOMajEtAppartenance)(
        IBO_ImportSCOMajEtNouveauxEtAppartenance)(IBO_Fusion)(IBO_ConversionGrilleHoraire)(IBO_CreationPROECO)(
        IBO_ImportPROECOMaj)(IBO_CreationPROECO2emeEtablissement)(IBO_ImportPROECOCorrespondance)(
        IBO_ImportPROECOMajEtNouveaux)(IBO_ImportPROECONouveaux)(IBO_PROECOFusionDesEtablissements))
// clang-format on

KOL_ENUMERATION(TypeInfoBaseResultatOperation, uint8_t, (IBR_Ok)(IBR_Echec))

// clang-format off
KOL_DECRIRE_ENUMERATION(TypeInfoBaseTypeApplication,
                        (IBTA_Monoposte)(IBTA_Client)(IBTA_Serveur)(IBTA_Relais)(IBTA_ServeurHTTP)(IBTA_Controleur)(
                            IBTA_ServiceWeb)(IBTA_ClientAdministration)(IBTA_Marvik)(IBTA_NonDefini))
// clang-format on

struct TypeInfoBaseVersion {
  QString NomApplication;
  uint32_t NoVersion = 0;
  uint32_t NoSousVersion = 0;
  uint32_t NoRelease = 0;
  uint32_t NoSousRelease = 0;
  friend bool operator==(const TypeInfoBaseVersion&, const TypeInfoBaseVersion&) = default;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInfoBaseVersion, (NomApplication)(NoVersion)(NoSousVersion)(NoRelease)(NoSousRelease))

struct TypeInfoBaseApplication {
  TypeInfoBaseVersion Version;
  QString IDNomProduit;
  TypeInfoBaseTypeApplication TypeAppli = TypeInfoBaseTypeApplication::IBTA_Monoposte;
  TypeInfoBasePaysDistribution PaysDistribution = TypeInfoBasePaysDistribution::IBP_FRANCE;
  QString TitreApplication;
};
KOL_DECRIRE_ENREGISTREMENT(TypeInfoBaseApplication,
                           (Version)(IDNomProduit)(TypeAppli)(PaysDistribution)(TitreApplication))

// The four numbers in order, with the application's name (numbers above 255 keep their low byte, as versions hold).
TypeVersion VersionDepuisInfoBase(const TypeInfoBaseVersion& AInfoVersion);
// The version cut to its first four numbers.
void InfoBaseDepuisVersion(const TypeVersion& AVersion, TypeInfoBaseVersion& AInfoVersion);
// 1 to 7 name a country; anything else is France.
TypeInfoBasePaysDistribution PaysDistributionDepuisApplication(int32_t APays);
// 0 to 8 name a kind; anything else is undefined.
TypeInfoBaseTypeApplication TypeApplicationDepuisApplication(int32_t AType);

} // namespace kol
