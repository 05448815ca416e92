#include "data/tables/forecast/TableBri_SecteurDActivite.h"
#include "core/text/Utilitaires.h"
#include "core/values/Comparateurs.h"

namespace kol {

KOL_RS(TableBri_SecteurDActivite_RS_EnsAgricole, u"Ens. agricole");
KOL_RS(TableBri_SecteurDActivite_RS_EnsGeneral, u"Ens. général");
KOL_RS(TableBri_SecteurDActivite_RS_EnsTechHotelier, u"Ens. techn. hôtelier");
KOL_RS(TableBri_SecteurDActivite_RS_EnsTechIndustriel, u"Ens. techn. industriel");
KOL_RS(TableBri_SecteurDActivite_RS_EnsTechTertiaire, u"Ens. techn. tertiaire");

KOL_TABLE_BRI_INSTANCIEE(TypeSecteurDActivite)

using enum TypeOrigineCreationSecteurDActivite;

namespace secteurdactivite {

constexpr TypeOrigineCreationSecteurDActivite cExemples[] = {OCSDA_Expl_EnsAgricole, OCSDA_Expl_EnsGeneral,
                                                             OCSDA_Expl_EnsTechHotelier, OCSDA_Expl_EnsTechIndustriel,
                                                             OCSDA_Expl_EnsTechTertiaire};

TypeModeIndexation FiltreOrigineSecteur(const void* ATable, const void* AEnregistrement)
{
  return static_cast<const TXiSecteurDActivite_Base*>(ATable)->FiltreOrigineCreation(
      *static_cast<const TypeSecteurDActivite*>(AEnregistrement));
}

} // namespace secteurdactivite

TXiSecteurDActivite_Base::TXiSecteurDActivite_Base()
{
  TriLibelle = DeclarerIndex(true, {"Libelle"});
  TriOrdreLibelle = DeclarerIndex(false, {"Ordre", "Libelle"});
  DeclarerOrigineCreation(TFiltreIndex{&secteurdactivite::FiltreOrigineSecteur, this});
}

TypeModeIndexation TXiSecteurDActivite::FiltreOrigineCreation(const TypeSecteurDActivite& AEnregistrement) const
{
  return AEnregistrement.OrigineCreation != OCSDA_Utilisateur ? TypeModeIndexation::modeUnique
                                                              : TypeModeIndexation::modeNonIndexe;
}

uint32_t TXiSecteurDActivite::NumeroParOrigine(TypeOrigineCreationSecteurDActivite AOrigine) const
{
  return ArticleDOrigine(AOrigine);
}

QString TXiSecteurDActivite::LibelleDOrigine(TypeOrigineCreationSecteurDActivite AOrigine)
{
  switch (AOrigine) {
  case OCSDA_Expl_EnsAgricole: return ChargerChaineRessource(TableBri_SecteurDActivite_RS_EnsAgricole);
  case OCSDA_Expl_EnsGeneral: return ChargerChaineRessource(TableBri_SecteurDActivite_RS_EnsGeneral);
  case OCSDA_Expl_EnsTechHotelier: return ChargerChaineRessource(TableBri_SecteurDActivite_RS_EnsTechHotelier);
  case OCSDA_Expl_EnsTechIndustriel: return ChargerChaineRessource(TableBri_SecteurDActivite_RS_EnsTechIndustriel);
  case OCSDA_Expl_EnsTechTertiaire: return ChargerChaineRessource(TableBri_SecteurDActivite_RS_EnsTechTertiaire);
  default: return QString();
  }
}

TypeOrigineCreationSecteurDActivite TXiSecteurDActivite::OrigineDuLibelle(const QString& ALibelle)
{
  const QString libelle = Rogner(ALibelle);
  for (const auto origine : secteurdactivite::cExemples) {
    int32_t r = 0;
    if (!ComparerTextes(libelle, LibelleDOrigine(origine), r)) return origine;
  }
  return OCSDA_Utilisateur;
}

void TGestionnaireArticlesInitiauxSecteurDActivite::CreerArticlesSiTableVide(int32_t ANombreArticles)
{
  if (ANombreArticles != 0) return;
  uint32_t ordre = 0;
  for (const auto origine : secteurdactivite::cExemples) {
    ++ordre;
    if (FTable->ArticleDOrigine(origine)) continue;
    TypeSecteurDActivite s;
    FTable->InitialiserEnregistrementType(s);
    s.OrigineCreation = origine;
    s.Libelle = TXiSecteurDActivite::LibelleDOrigine(origine);
    s.Ordre = ordre;
    FTable->CreerArticle(s);
  }
}

} // namespace kol
