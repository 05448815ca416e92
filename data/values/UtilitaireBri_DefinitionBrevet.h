#pragma once
// The lower-secondary national exam: its series, the meta-subjects its tests are tied to, the built-in origins of
// the school exams and meta-subjects, and the table of tests per series and meta-subject.
#include "core/serial/Description.h"
#include <QString>
#include <array>

namespace kol {

KOL_ENUMERATION(TypeBrevet, uint8_t,
                (BrevetSCLV2_LATIN)(BrevetSCLV2_GREC)(BrevetSCLV2_LANGUE)(BrevetSCDPRO_LV2)(BrevetSCDPRO_LANGUE)(BrevetSP_LV1)(BrevetSP_SCP)(BrevetSPA)(BrevetST)(BrevetSTA)(BrevetSCLV2_SANSOPTION)(BrevetSCDPRO_SANSOPTION)(BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE)(BrevetSCDPRO_LATIN)(BrevetSCDPRO_GREC)(BrevetSPDPRO_LV1)(BrevetSPDPRO_SCP)(BrevetSTDPRO)(BrevetSCLV2_HISTOIRE_DES_ARTS)(BrevetSCDPRO_HISTOIRE_DES_ARTS))

KOL_ENUMERATION(TypeEnumereMetaMatiereBrevet, uint8_t,
                (
                    Francais)(Mathematiques)(LV1)(SVT)(Physique_Chimie)(EPS)(Arts_plastiques)(Education_musicale)(Technologie)(LV2)(Option_facultative_Latin)(Option_facultative_Grec)(Option_facultative_LangueRegionale)(Histoire_Geographie)(Education_civique)(Sciences_physiques)(Prevention_Sante_Environnement)(Education_artistique)(Hist_Geo_Ed_civique)(Economie_familiale_et_sociale)(Education_socioculturelle)(SPA_Techno_SciencesBio_SciencesPhys)(STA_Sect_techn_agricoles_tert)(Decouverte_Professionnelle_6h)(Decouverte_Professionnelle_3h)(Vie_Scolaire)(Socle_B2I)(Socle_Niveau_A2)(Socle_Niveau_A2_Langue_Regionale))

// The origin of a series' built-in exam is the series' ordinal plus 1.
KOL_ENUMERATION(TypeOrigineCreationExamenScolaire, uint8_t, (OCES_Utilisateur)(OCES_Pre_BrevetSCLV2_LATIN)(OCES_Pre_BrevetSCLV2_GREC)(OCES_Pre_BrevetSCLV2_LANGUE)(OCES_Pre_BrevetSCDPRO_LV2)(OCES_Pre_BrevetSCDPRO_LANGUE)(OCES_Pre_BrevetSP_LV1)(OCES_Pre_BrevetSP_SCP)(OCES_Pre_BrevetSPA)(OCES_Pre_BrevetST)(OCES_Pre_BrevetSTA)(OCES_Pre_BrevetSCLV2_SANSOPTION)(OCES_Pre_BrevetSCDPRO_SANSOPTION)(OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE)(OCES_Pre_BrevetSCDPRO_LATIN)(OCES_Pre_BrevetSCDPRO_GREC)(OCES_Pre_BrevetSPDPRO_LV1)(OCES_Pre_BrevetSPDPRO_SCP)(OCES_Pre_BrevetSTDPRO)(OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS)(OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS))

// The built-in meta-subject of an exam meta-subject has its ordinal plus 1; the last has no exam meta-subject.
KOL_ENUMERATION(TypeOrigineCreationMetaMatiere, uint8_t,
                (
                    OCMM_Utilisateur)(OCMM_Pre_Francais)(OCMM_Pre_Mathematiques)(OCMM_Pre_LV1)(OCMM_Pre_SVT)(OCMM_Pre_PhysiqueChimie)(OCMM_Pre_EPS)(OCMM_Pre_ArtsPlastiques)(OCMM_Pre_EducationMusicale)(OCMM_Pre_Technologie)(OCMM_Pre_LV2)(OCMM_Pre_Latin)(OCMM_Pre_Grec)(OCMM_Pre_LangueRegionale)(OCMM_Pre_HistoireGeographie)(OCMM_Pre_EducationCivique)(OCMM_Pre_SciencesPhysiques)(OCMM_Pre_VieSocialeEtPprofessionnelle)(OCMM_Pre_EducationArtistique)(OCMM_Pre_HistGeoEdCivique)(OCMM_Pre_EconomieFamillialeEtSociale)(OCMM_Pre_EducationSocioCulturelle)(OCMM_Pre_SciencesBiologiques)(OCMM_Pre_SectTechnAgricTert)(OCMM_Pre_DecouvProfession6H)(OCMM_Pre_DecouvProfession3H)(OCMM_Pre_VieScolaire)(OCMM_Pre_B2I)(OCMM_Pre_NiveauA2EnLangueEtrangere)(OCMM_Pre_NiveauA2EnLangueRegionale)(OCMM_Pre_HistoireDesArts))

KOL_ENUMERATION(TypeAnneeBrevet, uint8_t, (Quatrieme)(Troisieme))

struct TypeDonneesEpreuve {
  uint32_t Ordre = 0;       // in its series, from 1
  QString Code;             // empty: the meta-subject has no test in the series
  uint16_t Coefficient = 0; // 256 for the plain weight
  bool Facultatif = false;
  bool NonCalculee = false; // left out of the computed total
  bool DansSocle = false;
};

using TypeTableauEpreuveBrevet =
    TTableauEnum<TypeEnumereMetaMatiereBrevet, TTableauEnum<TypeBrevet, TypeDonneesEpreuve>>;

struct TUtilitaireDefinitionBrevet {
  // Resets the entries of every series but the last two (left as the caller gave them), then writes the tests.
  static void InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableauEpreuvesBrevet);
};

// The built-in meta-subjects, one per exam meta-subject, and the built-in exams, one per series.
struct TypeMetaMatierePredefinie {
  TypeOrigineCreationMetaMatiere Origine;
  const char16_t* Libelle;
  const char16_t* LibelleLong;
  const char16_t* CodePilier; // of the competence pillar it belongs to
};
struct TypeExamenPredefini {
  TypeOrigineCreationExamenScolaire Origine;
  const char16_t* Abreviation;
  const char16_t* LibelleCourt;
  const char16_t* LibelleLong;
  const char16_t* LibelleOption;
};
const std::array<TypeMetaMatierePredefinie, NombreValeurs<TypeEnumereMetaMatiereBrevet>>& MetaMatieresPredefinies();
const std::array<TypeExamenPredefini, NombreValeurs<TypeBrevet>>& ExamensPredefinis();

} // namespace kol
