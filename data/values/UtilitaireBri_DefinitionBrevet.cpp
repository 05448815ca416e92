#include "data/values/UtilitaireBri_DefinitionBrevet.h"

namespace kol {

namespace {

using M = TypeEnumereMetaMatiereBrevet;

constexpr uint8_t cFacultatif = 1, cNonCalculee = 2, cDansSocle = 4;

struct TypeEpreuve {
  uint32_t Ordre;
  uint16_t Code;
  M MetaMatiere;
  uint16_t Coefficient;
  uint8_t Marques;
};

struct TypeSerie {
  TypeBrevet Brevet;
  std::initializer_list<TypeEpreuve> Epreuves;
};

// clang-format off
const TypeSerie cSeries[] = {
    {TypeBrevet::BrevetSCLV2_LATIN, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 104, M::SVT, 256, 0},
      {5, 105, M::Physique_Chimie, 256, 0},
      {6, 106, M::EPS, 256, 0},
      {7, 107, M::Arts_plastiques, 256, 0},
      {8, 108, M::Education_musicale, 256, 0},
      {9, 109, M::Technologie, 256, 0},
      {10, 110, M::LV2, 256, 0},
      {11, 112, M::Vie_Scolaire, 256, 0},
      {12, 113, M::Option_facultative_Latin, 256, cFacultatif},
      {13, 121, M::Histoire_Geographie, 256, cNonCalculee},
      {14, 122, M::Education_civique, 256, cNonCalculee},
      {15, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSCLV2_GREC, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 104, M::SVT, 256, 0},
      {5, 105, M::Physique_Chimie, 256, 0},
      {6, 106, M::EPS, 256, 0},
      {7, 107, M::Arts_plastiques, 256, 0},
      {8, 108, M::Education_musicale, 256, 0},
      {9, 109, M::Technologie, 256, 0},
      {10, 110, M::LV2, 256, 0},
      {11, 112, M::Vie_Scolaire, 256, 0},
      {12, 113, M::Option_facultative_Grec, 256, cFacultatif},
      {13, 121, M::Histoire_Geographie, 256, cNonCalculee},
      {14, 122, M::Education_civique, 256, cNonCalculee},
      {15, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSCLV2_LANGUE, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 104, M::SVT, 256, 0},
      {5, 105, M::Physique_Chimie, 256, 0},
      {6, 106, M::EPS, 256, 0},
      {7, 107, M::Arts_plastiques, 256, 0},
      {8, 108, M::Education_musicale, 256, 0},
      {9, 109, M::Technologie, 256, 0},
      {10, 110, M::LV2, 256, 0},
      {11, 112, M::Vie_Scolaire, 256, 0},
      {12, 113, M::Option_facultative_LangueRegionale, 256, cFacultatif},
      {13, 121, M::Histoire_Geographie, 256, cNonCalculee},
      {14, 122, M::Education_civique, 256, cNonCalculee},
      {15, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSCDPRO_LV2, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 104, M::SVT, 256, 0},
      {5, 105, M::Physique_Chimie, 256, 0},
      {6, 106, M::EPS, 256, 0},
      {7, 107, M::Arts_plastiques, 256, 0},
      {8, 108, M::Education_musicale, 256, 0},
      {9, 109, M::Technologie, 256, 0},
      {10, 110, M::Decouverte_Professionnelle_6h, 512, 0},
      {11, 112, M::Vie_Scolaire, 256, 0},
      {12, 113, M::LV2, 256, cFacultatif},
      {13, 121, M::Histoire_Geographie, 256, cNonCalculee},
      {14, 122, M::Education_civique, 256, cNonCalculee},
      {15, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSCDPRO_LANGUE, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 104, M::SVT, 256, 0},
      {5, 105, M::Physique_Chimie, 256, 0},
      {6, 106, M::EPS, 256, 0},
      {7, 107, M::Arts_plastiques, 256, 0},
      {8, 108, M::Education_musicale, 256, 0},
      {9, 109, M::Technologie, 256, 0},
      {10, 110, M::Decouverte_Professionnelle_6h, 512, 0},
      {11, 112, M::Vie_Scolaire, 256, 0},
      {12, 113, M::LV2, 256, cFacultatif},
      {13, 121, M::Histoire_Geographie, 256, cNonCalculee},
      {14, 122, M::Education_civique, 256, cNonCalculee},
      {15, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSP_LV1, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 105, M::Prevention_Sante_Environnement, 256, 0},
      {5, 106, M::EPS, 256, 0},
      {6, 107, M::Education_artistique, 256, 0},
      {7, 108, M::Technologie, 768, 0},
      {8, 112, M::Vie_Scolaire, 256, 0},
      {9, 121, M::Hist_Geo_Ed_civique, 256, cNonCalculee},
      {10, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSP_SCP, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 104, M::Sciences_physiques, 256, 0},
      {4, 105, M::Prevention_Sante_Environnement, 256, 0},
      {5, 106, M::EPS, 256, 0},
      {6, 107, M::Education_artistique, 256, 0},
      {7, 108, M::Technologie, 768, 0},
      {8, 112, M::Vie_Scolaire, 256, 0},
      {9, 121, M::Hist_Geo_Ed_civique, 256, cNonCalculee},
      {10, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSPA, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 105, M::Economie_familiale_et_sociale, 256, 0},
      {5, 106, M::EPS, 256, 0},
      {6, 107, M::Education_socioculturelle, 256, 0},
      {7, 109, M::SPA_Techno_SciencesBio_SciencesPhys, 768, 0},
      {8, 112, M::Vie_Scolaire, 256, 0},
      {9, 121, M::Hist_Geo_Ed_civique, 256, cNonCalculee},
      {10, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetST, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 104, M::Sciences_physiques, 256, 0},
      {5, 105, M::Economie_familiale_et_sociale, 256, 0},
      {6, 106, M::EPS, 256, 0},
      {7, 107, M::Education_artistique, 256, 0},
      {8, 108, M::Technologie, 512, 0},
      {9, 112, M::Vie_Scolaire, 256, 0},
      {10, 121, M::Hist_Geo_Ed_civique, 256, cNonCalculee},
      {11, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSTA, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 104, M::Sciences_physiques, 256, 0},
      {5, 105, M::Economie_familiale_et_sociale, 256, 0},
      {6, 106, M::EPS, 256, 0},
      {7, 107, M::Education_socioculturelle, 256, 0},
      {8, 109, M::STA_Sect_techn_agricoles_tert, 512, 0},
      {9, 112, M::Vie_Scolaire, 256, 0},
      {10, 121, M::Hist_Geo_Ed_civique, 256, cNonCalculee},
      {11, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSCLV2_SANSOPTION, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 104, M::SVT, 256, 0},
      {5, 105, M::Physique_Chimie, 256, 0},
      {6, 106, M::EPS, 256, 0},
      {7, 107, M::Arts_plastiques, 256, 0},
      {8, 108, M::Education_musicale, 256, 0},
      {9, 109, M::Technologie, 256, 0},
      {10, 110, M::LV2, 256, 0},
      {11, 112, M::Vie_Scolaire, 256, 0},
      {12, 121, M::Histoire_Geographie, 256, cNonCalculee},
      {13, 122, M::Education_civique, 256, cNonCalculee},
      {14, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSCDPRO_SANSOPTION, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 104, M::SVT, 256, 0},
      {5, 105, M::Physique_Chimie, 256, 0},
      {6, 106, M::EPS, 256, 0},
      {7, 107, M::Arts_plastiques, 256, 0},
      {8, 108, M::Education_musicale, 256, 0},
      {9, 109, M::Technologie, 256, 0},
      {10, 110, M::Decouverte_Professionnelle_6h, 512, 0},
      {11, 112, M::Vie_Scolaire, 256, 0},
      {12, 121, M::Histoire_Geographie, 256, cNonCalculee},
      {13, 122, M::Education_civique, 256, cNonCalculee},
      {14, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 104, M::SVT, 256, 0},
      {5, 105, M::Physique_Chimie, 256, 0},
      {6, 106, M::EPS, 256, 0},
      {7, 107, M::Arts_plastiques, 256, 0},
      {8, 108, M::Education_musicale, 256, 0},
      {9, 109, M::Technologie, 256, 0},
      {10, 110, M::LV2, 256, 0},
      {11, 112, M::Vie_Scolaire, 256, 0},
      {12, 113, M::Decouverte_Professionnelle_3h, 256, cFacultatif},
      {13, 121, M::Histoire_Geographie, 256, cNonCalculee},
      {14, 122, M::Education_civique, 256, cNonCalculee},
      {15, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSCDPRO_LATIN, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 104, M::SVT, 256, 0},
      {5, 105, M::Physique_Chimie, 256, 0},
      {6, 106, M::EPS, 256, 0},
      {7, 107, M::Arts_plastiques, 256, 0},
      {8, 108, M::Education_musicale, 256, 0},
      {9, 109, M::Technologie, 256, 0},
      {10, 110, M::Decouverte_Professionnelle_6h, 512, 0},
      {11, 112, M::Vie_Scolaire, 256, 0},
      {12, 113, M::Option_facultative_Latin, 256, cFacultatif},
      {13, 121, M::Histoire_Geographie, 256, cNonCalculee},
      {14, 122, M::Education_civique, 256, cNonCalculee},
      {15, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSCDPRO_GREC, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 104, M::SVT, 256, 0},
      {5, 105, M::Physique_Chimie, 256, 0},
      {6, 106, M::EPS, 256, 0},
      {7, 107, M::Arts_plastiques, 256, 0},
      {8, 108, M::Education_musicale, 256, 0},
      {9, 109, M::Technologie, 256, 0},
      {10, 110, M::Decouverte_Professionnelle_6h, 512, 0},
      {11, 112, M::Vie_Scolaire, 256, 0},
      {12, 113, M::Option_facultative_Grec, 256, cFacultatif},
      {13, 121, M::Histoire_Geographie, 256, cNonCalculee},
      {14, 122, M::Education_civique, 256, cNonCalculee},
      {15, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSPDPRO_LV1, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 105, M::Prevention_Sante_Environnement, 256, 0},
      {5, 106, M::EPS, 256, 0},
      {6, 107, M::Education_artistique, 256, 0},
      {7, 108, M::Technologie, 512, 0},
      {8, 111, M::Decouverte_Professionnelle_6h, 768, 0},
      {9, 112, M::Vie_Scolaire, 256, 0},
      {10, 121, M::Hist_Geo_Ed_civique, 256, cNonCalculee},
      {11, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSPDPRO_SCP, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 104, M::Sciences_physiques, 256, 0},
      {4, 105, M::Prevention_Sante_Environnement, 256, 0},
      {5, 106, M::EPS, 256, 0},
      {6, 107, M::Education_artistique, 256, 0},
      {7, 108, M::Technologie, 512, 0},
      {8, 111, M::Decouverte_Professionnelle_6h, 768, 0},
      {9, 112, M::Vie_Scolaire, 256, 0},
      {10, 121, M::Hist_Geo_Ed_civique, 256, cNonCalculee},
      {11, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
    {TypeBrevet::BrevetSTDPRO, {
      {1, 101, M::Francais, 256, 0},
      {2, 102, M::Mathematiques, 256, 0},
      {3, 103, M::LV1, 256, 0},
      {4, 104, M::Sciences_physiques, 256, 0},
      {5, 105, M::Economie_familiale_et_sociale, 256, 0},
      {6, 106, M::EPS, 256, 0},
      {7, 107, M::Education_artistique, 256, 0},
      {8, 108, M::Technologie, 256, 0},
      {9, 110, M::Decouverte_Professionnelle_6h, 512, 0},
      {10, 112, M::Vie_Scolaire, 256, 0},
      {11, 121, M::Hist_Geo_Ed_civique, 256, cNonCalculee},
      {12, 130, M::Socle_Niveau_A2_Langue_Regionale, 256, cNonCalculee | cDansSocle},
    }},
};
// clang-format on

} // namespace

void TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(TypeTableauEpreuveBrevet& ATableauEpreuvesBrevet)
{
  for (auto& ligne : ATableauEpreuvesBrevet.Elements)
    for (int32_t b = 0; b <= int32_t(TypeBrevet::BrevetSTDPRO); ++b) {
      TypeDonneesEpreuve& e = ligne.Elements[size_t(b)];
      e.Code.clear();
      e.Ordre = 0;
      e.Coefficient = 256;
      e.Facultatif = e.NonCalculee = e.DansSocle = false;
    }
  for (const TypeSerie& s : cSeries)
    for (const TypeEpreuve& t : s.Epreuves) {
      TypeDonneesEpreuve& e = ATableauEpreuvesBrevet[t.MetaMatiere][s.Brevet];
      e.Ordre = t.Ordre;
      e.Code = QString::number(t.Code);
      e.Coefficient = t.Coefficient;
      e.Facultatif = t.Marques & cFacultatif;
      e.NonCalculee = t.Marques & cNonCalculee;
      e.DansSocle = t.Marques & cDansSocle;
    }
}

const std::array<TypeMetaMatierePredefinie, NombreValeurs<TypeEnumereMetaMatiereBrevet>>& MetaMatieresPredefinies()
{
  using O = TypeOrigineCreationMetaMatiere;
  // clang-format off
  static const std::array<TypeMetaMatierePredefinie, NombreValeurs<TypeEnumereMetaMatiereBrevet>> t = {{
      {O::OCMM_Pre_Francais, u"FRANCAIS", u"FRANCAIS", u"LANGFRANC"},
      {O::OCMM_Pre_Mathematiques, u"MATHEMATIQUES", u"MATHEMATIQUES", u"MATH"},
      {O::OCMM_Pre_LV1, u"LV1", u"PREMIERE LANGUE VIVANTE", u"LVE-A2"},
      {O::OCMM_Pre_SVT, u"SVT", u"SCIENCES DE LA VIE ET DE LA TERRE", u"MATH"},
      {O::OCMM_Pre_PhysiqueChimie, u"PHYSIQUE-CHIMIE", u"PHYSIQUE-CHIMIE", u"MATH"},
      {O::OCMM_Pre_EPS, u"EPS", u"EDUCATION PHYSIQUE ET SPORTIVE", u"AUTOINI"},
      {O::OCMM_Pre_ArtsPlastiques, u"ARTS PLASTIQUES", u"ARTS PLASTIQUES", u"HUMAN"},
      {O::OCMM_Pre_EducationMusicale, u"EDUCATION MUSICALE", u"EDUCATION MUSICALE", u"HUMAN"},
      {O::OCMM_Pre_Technologie, u"TECHNOLOGIE", u"TECHNOLOGIE", u"INFCOM"},
      {O::OCMM_Pre_LV2, u"LV2", u"DEUXIEME LANGUE VIVANTE", u"LVE-A2"},
      {O::OCMM_Pre_Latin, u"LATIN", u"OPTION FACULTATIVE", u"AUTOINI"},
      {O::OCMM_Pre_Grec, u"GREC", u"OPTION FACULTATIVE", u"AUTOINI"},
      {O::OCMM_Pre_LangueRegionale, u"LANGUE REGIONALE", u"OPTION FACULTATIVE", u"AUTOINI"},
      {O::OCMM_Pre_HistoireGeographie, u"HISTOIRE-GEOGRAPHIE", u"HISTOIRE-GEOGRAPHIE", u"HUMAN"},
      {O::OCMM_Pre_EducationCivique, u"EDUCATION CIVIQUE", u"EDUCATION CIVIQUE", u"CIVIQ"},
      {O::OCMM_Pre_SciencesPhysiques, u"SCIENCES PHYSIQUES", u"SCIENCES PHYSIQUES", u"MATH"},
      {O::OCMM_Pre_VieSocialeEtPprofessionnelle, u"PREVENTION SANTE ENVIRONNEMENT", u"PREVENTION SANTE ENVIRONNEMENT", u"CIVIQ"},
      {O::OCMM_Pre_EducationArtistique, u"EDUCATION ARTISTIQUE", u"EDUCATION ARTISTIQUE", u"HUMAN"},
      {O::OCMM_Pre_HistGeoEdCivique, u"HIST-GEO-ED.CIVIQUE", u"HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE", u"HUMAN"},
      {O::OCMM_Pre_EconomieFamillialeEtSociale, u"ECONOMIE FAMILIALE ET SOCIALE", u"ECONOMIE FAMILIALE ET SOCIALE", u"CIVIQ"},
      {O::OCMM_Pre_EducationSocioCulturelle, u"EDUCATION SOCIO-CULTURELLE", u"EDUCATION SOCIO-CULTURELLE", u"CIVIQ"},
      {O::OCMM_Pre_SciencesBiologiques, u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES", u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES", u"MATH"},
      {O::OCMM_Pre_SectTechnAgricTert, u"SECT.TECHN.AGRIC.TERT.", u"TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES", u"INFCOM"},
      {O::OCMM_Pre_DecouvProfession6H, u"DECOUV. PROFESSION. 6H", u"DECOUVERTE PROFESSIONNELLE 6H", u"AUTOINI"},
      {O::OCMM_Pre_DecouvProfession3H, u"DECOUV. PROFESSION. 3H", u"OPTION FACULTATIVE", u"AUTOINI"},
      {O::OCMM_Pre_VieScolaire, u"VIE SCOLAIRE", u"VIE SCOLAIRE", u"CIVIQ"},
      {O::OCMM_Pre_B2I, u"B2I", u"B2I", u"INFCOM"},
      {O::OCMM_Pre_NiveauA2EnLangueEtrangere, u"NIVEAU A2 EN LANGUE ETRANGERE", u"NIVEAU A2 EN LANGUE", u"LVE-A2"},
      {O::OCMM_Pre_NiveauA2EnLangueRegionale, u"NIVEAU A2 EN LANGUE REGIONALE", u"NIVEAU A2 EN LANGUE REGIONALE", u"LVE-A2"},
  }};
  // clang-format on
  return t;
}

const std::array<TypeExamenPredefini, NombreValeurs<TypeBrevet>>& ExamensPredefinis()
{
  using O = TypeOrigineCreationExamenScolaire;
  // clang-format off
  static const std::array<TypeExamenPredefini, NombreValeurs<TypeBrevet>> t = {{
      {O::OCES_Pre_BrevetSCLV2_LATIN, u"SC-LV2", u"collège option LV2", u"collège, option LV2, option facultative Latin", u"Option facultative Latin"},
      {O::OCES_Pre_BrevetSCLV2_GREC, u"SC-LV2", u"collège option LV2", u"collège, option LV2, option facultative Grec", u"Option facultative Grec"},
      {O::OCES_Pre_BrevetSCLV2_LANGUE, u"SC-LV2", u"collège option LV2", u"collège, option LV2, option facultative Langue régionale", u"Option facultative Langue régionale"},
      {O::OCES_Pre_BrevetSCDPRO_LV2, u"SC DP6", u"collège option découverte professionnelle", u"collège, option découverte professionnelle, option facultative LV2", u"Option facultative LV2"},
      {O::OCES_Pre_BrevetSCDPRO_LANGUE, u"SC DP6", u"collège option découverte professionnelle", u"collège, option découverte professionnelle, option facultative Langue régionale", u"Option facultative Langue régionale"},
      {O::OCES_Pre_BrevetSP_LV1, u"SP", u"professionnelle sans option", u"professionnelle LV1 sans option ", u"Candidat inscrit en LV1"},
      {O::OCES_Pre_BrevetSP_SCP, u"SP", u"professionnelle sans option", u"professionnelle Sciences Physiques sans option", u"Candidat inscrit en Sc. Physiques"},
      {O::OCES_Pre_BrevetSPA, u"SPA", u"professionnelle, option agricole", u"professionnelle, option agricole", u""},
      {O::OCES_Pre_BrevetST, u"ST", u"technologique, sans option", u"technologique, sans option", u""},
      {O::OCES_Pre_BrevetSTA, u"STA", u"technologique, option agricole", u"technologique, option agricole", u""},
      {O::OCES_Pre_BrevetSCLV2_SANSOPTION, u"SC-LV2", u"collège option LV2", u"collège, option LV2, sans option facultative", u"Sans option facultative"},
      {O::OCES_Pre_BrevetSCDPRO_SANSOPTION, u"SC DP6", u"collège option découverte professionnelle", u"collège, option découverte professionnelle, sans option facultative", u"Sans option facultative"},
      {O::OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE, u"SC-LV2", u"collège option LV2", u"collège, option LV2, option facultative découverte professionnelle", u"Option facultative découverte professionnelle 3h"},
      {O::OCES_Pre_BrevetSCDPRO_LATIN, u"SC DP6", u"collège option découverte professionnelle", u"collège, option découverte professionnelle, option facultative Latin", u"Option facultative Latin"},
      {O::OCES_Pre_BrevetSCDPRO_GREC, u"SC DP6", u"collège option découverte professionnelle", u"collège, option découverte professionnelle, option facultative Grec", u"Option facultative Grec"},
      {O::OCES_Pre_BrevetSPDPRO_LV1, u"SP DP6", u"professionnelle, option découverte professionnelle", u"professionnelle LV1 option découverte professionnelle", u"Candidat inscrit en LV1"},
      {O::OCES_Pre_BrevetSPDPRO_SCP, u"SP DP6", u"professionnelle, option découverte professionnelle", u"professionnelle Sciences Physiques option découverte professionnelle", u"Candidat inscrit en Sc. Physiques"},
      {O::OCES_Pre_BrevetSTDPRO, u"ST DP6", u"technologique, option découverte professionnelle", u"technologique, option découverte professionnelle", u""},
      {O::OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS, u"SC-LV2", u"collège option LV2", u"collège, option LV2, option facultative Histoire des Arts", u"Option facultative Histoire des Arts"},
      {O::OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS, u"SC DP6", u"collège option découverte professionnelle", u"collège, option découverte professionnelle, option facultative Histoire des Arts", u"Option facultative Histoire des Arts"},
  }};
  // clang-format on
  return t;
}

} // namespace kol
